/*
 * Turns the shared device table into the support file "DeviceList.txt". DeviceListText builds a
 * header row and one row per device from kColumns and pads each cell through AppendLine.
 * WriteDeviceList reads Gui() only when no refresh is running. It hands the text to
 * WritePrivateFile, which writes a temporary file and renames it over the target.
 */
#include "app/device_list.h"

#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include <cstring>

namespace {

// Device texts as every window reads them.
template <size_t N>
QString Field(const char (&text)[N])
{
    return DeviceText(text);
}

struct Column {
    const char* header;
    int width;
};

// The header text and minimum width of each column. Every row array must list its 13 values in
// this order.
constexpr Column kColumns[13] = {
    {"Device Name", 15}, {"Model Name", 15}, {"MAC Address", 20},     {"LED Status", 12},
    {"Firmware Version", 30}, {"Tx Rate", 10}, {"Rx Rate", 10},       {"Device Password", 22},
    {"IP", 20},          {"SSID", 64},       {"Security Type", 20}, {"Sub Version", 64},
    {"Network Type", 12},
};

// The file goes to support: the password column says whether one is kept,
// never what it is (the local device needs none; it keeps the mask).
QString PasswordColumn(int row, const DeviceRecord& r)
{
    // Row 0 is the local adapter, so it always shows the mask.
    if (row == 0)
        return QStringLiteral("xxxx-xxxx-xxxx-xxxx");
    // Only whether the first byte is set is shown; the password itself never enters the text.
    return r.password[0] ? QStringLiteral("(stored, hidden)") : QStringLiteral("(none stored)");
}

// A longer value is written whole and pushes the rest of the line along.
void AppendLine(QString* out, const QString (&values)[13])
{
    // leftJustified with truncation off only pads. For example, "Device Name" (11 characters) at
    // width 15 gets 4 spaces. There is no separator, so a value exactly as wide as its column
    // touches the next one.
    for (int c = 0; c < 13; ++c)
        *out += values[c].leftJustified(kColumns[c].width, QLatin1Char(' '), false);
    *out += QLatin1Char('\n');
}

}  // namespace

QByteArray DeviceListText(int count, const DeviceRecord* devices, const uint8_t defaultNmk[16])
{
    QString out;
    QString header[13];
    for (int c = 0; c < 13; ++c)
        header[c] = QString::fromLatin1(kColumns[c].header);
    AppendLine(&out, header);
    // Never reads past the table, whatever count says.
    if (count > static_cast<int>(PIPE_MAX_DEVICES))
        count = PIPE_MAX_DEVICES;
    // One decision for all rows: the local adapter's key equal to the default key marks every line
    // "Public". With count 0 the table is not read.
    const bool isPublic = count > 0 && std::memcmp(devices[0].nmk, defaultNmk, 16) == 0;
    for (int i = 0; i < count; ++i) {
        const DeviceRecord& r = devices[i];
        const QString name = Field(r.name);
        // Rows 0 shows "--" for both rates, as the local adapter has no link rate of its own.
        const QString row[13] = {
            name.isEmpty() ? QStringLiteral("un-named") : name,
            Field(r.model),
            Field(r.mac_text),
            r.led ? QStringLiteral("ON") : QStringLiteral("OFF"),
            QCoreApplication::translate("MainWidget", "ORBANEX %1 %2").arg(Field(r.model), Field(r.display_version)),
            i == 0 ? QStringLiteral("--") : QStringLiteral("%1 Mbps").arg(r.tx_rate),
            i == 0 ? QStringLiteral("--") : QStringLiteral("%1 Mbps").arg(r.rx_rate),
            PasswordColumn(i, r),
            Field(r.ip_text),
            Field(r.ssid),
            Field(r.security),
            Field(r.firmware),
            isPublic ? QStringLiteral("Public") : QStringLiteral("Private"),
        };
        AppendLine(&out, row);
    }
    return out.toUtf8();
}

DeviceListResult WriteDeviceList()
{
    const GuiState& g = Gui();
    // A busy value other than 0 means the refresh thread may be rewriting the table being read.
    if (g.busy)
        return {false, QCoreApplication::translate(
                           "MainWidget", "The device list can be written when the scan has finished.")};
    // After EnterDataDir the working directory is the data folder, so the file lands there.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("DeviceList.txt"));
    QString error;
    if (!WritePrivateFile(path, path + QStringLiteral(".new"),
                          DeviceListText(g.deviceCount, g.devices, g.defaultNmk()), &error)) {
        qDebug("vfnRecordDevices open file error");
        return {false, QCoreApplication::translate("MainWidget", "The device list could not be written to %1: %2")
                           .arg(path, error)};
    }
    // On success the text is the full path, for the caller to show.
    return {true, path};
}
