/*
 * Keeps PASSWORD.txt, one space-separated line per adapter: the MAC text twice, the password, and
 * TRUE or FALSE for whether wireless setup is still wanted. Every call reads the whole file,
 * matches lines by their second field through KeyOf, and edits the split lines. Any change is
 * written back through WritePrivateFile as a 0600 temporary file renamed over the old one. The
 * free functions at the end apply a default-constructed PasswordFile to the shared Gui() table or
 * to a given MAC text.
 */
#include "app/password_file.h"

#include "app/device_text.h"
#include "app/gui_state.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One hook shared by every caller of WritePrivateFile, the device list included. It runs after the
// temporary file is complete and before the rename.
void (*g_beforeRename)() = nullptr;

// The password of a newly recorded line. It holds no '-', so recordNewDevices never copies it into
// a record.
const QByteArray kPlaceholder = QByteArrayLiteral("XXXX_XXXX_XXXX_XXXX");

// The file's lines without their "\n"; a last line without one counts too.
QList<QByteArray> SplitLines(const QByteArray& data)
{
    // "a\nb\n" splits into "a", "b" and "", and the trailing empty piece is dropped. An empty file
    // gives no lines. Empty lines in the middle are kept.
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + '\n';
    return out;
}

// Field 2 of a line of four or more fields, or empty.
QByteArray KeyOf(const QList<QByteArray>& fields) { return fields.size() >= 4 ? fields[1] : QByteArray(); }

// A value that cannot break the line format: no separator, no line end.
bool FieldSafe(const QByteArray& value)
{
    if (value.isEmpty())
        return false;
    for (char c : value)
        if (c == ' ' || c == '\n' || c == '\r' || c == '\0')
            return false;
    return true;
}

bool WriteAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // Loops over partial writes and retries when a signal interrupts a write. A return of 0
        // ends the loop as a failure rather than looping forever.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Reads the file; a missing file reads as empty when missingIsEmpty.
bool ReadFile(const QString& path, bool missingIsEmpty, QByteArray* data)
{
    QFile f(path);
    // With missingIsEmpty false, a missing file fails at open and returns false.
    if (!f.exists() && missingIsEmpty) {
        data->clear();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *data = f.readAll();
    return f.error() == QFile::NoError;
}

}  // namespace

bool WritePrivateFile(const QString& path, const QString& tempPath, const QByteArray& data, QString* error)
{
    const QByteArray tmp = QFile::encodeName(tempPath);
    // O_NOFOLLOW refuses a symbolic link at the temporary path. The mode 0600 applies only when
    // the file is created, hence the fchmod below.
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A temporary left behind with other rights must not pass them on.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    // Saved before close, which could overwrite errno.
    const int savedErrno = errno;
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        *error = QString::fromLocal8Bit(std::strerror(savedErrno));
        ::unlink(tmp.constData());
        return false;
    }
    if (g_beforeRename)
        g_beforeRename();
    // rename replaces the target in one step. On failure the temporary file is removed and the old
    // file is left as it was.
    if (::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmp.constData());
        return false;
    }
    return true;
}

QByteArray MacTextOf(const DeviceRecord& record)
{
    // Reads up to the terminator or the field's end, whichever comes first.
    return QByteArray(record.mac_text, static_cast<qsizetype>(strnlen(record.mac_text, sizeof record.mac_text)));
}

PasswordFile::PasswordFile(QString dir) : dir_(std::move(dir)) {}

QString PasswordFile::path() const { return QDir(dir_).filePath(QStringLiteral("PASSWORD.txt")); }
// Kept in the same folder as the target, so the rename stays within one filesystem.
QString PasswordFile::tempPath() const { return QDir(dir_).filePath(QStringLiteral("bcPASSWORD.txt")); }

void PasswordFile::setBeforeRenameHook(void (*hook)()) { g_beforeRename = hook; }

bool PasswordFile::recordNewDevices(int count, DeviceRecord* devices) const
{
    // Creates the folder with 0700 when it is missing. An existing entry is accepted as it is.
    if (::mkdir(QFile::encodeName(dir_).constData(), 0700) != 0 && errno != EEXIST) {
        qDebug("vfnRecordDevices open file error");
        return false;
    }
    QByteArray data;
    // A missing file reads as empty, so the first scan starts a new file.
    if (!ReadFile(path(), true, &data)) {
        qDebug("vfnRecordDevices open file error");
        return false;
    }
    QList<QByteArray> lines = SplitLines(data);
    bool added = false;
    for (int i = 0; i < count && i < static_cast<int>(PIPE_MAX_DEVICES); ++i) {
        DeviceRecord& r = devices[i];
        const QByteArray mac = MacTextOf(r);
        // 17 is the length of six hex pairs with five separators. Anything else, or a value with a
        // space or line end, is skipped.
        if (mac.size() != 17 || !FieldSafe(mac))
            continue;   // not a MAC text: it must not become a line
        bool named = false;
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            if (KeyOf(fields) != mac)
                continue;
            named = true;
            const QByteArray& pwd = fields[2];
            // Copies the stored password only when it holds a '-' and is shorter than the field,
            // which leaves room for the terminator. Otherwise the record keeps its own password.
            if (pwd.contains('-') && pwd.size() < static_cast<qsizetype>(sizeof r.password)) {
                std::memset(r.password, 0, sizeof r.password);
                std::memcpy(r.password, pwd.constData(), static_cast<size_t>(pwd.size()));
            }
            break;
        }
        if (named)
            continue;
        // TRUE only for these two model families when the adapter reports that it is not
        // configured.
        const bool askWireless =
            (ModelStartsWith(r, "KLBW4100") || ModelStartsWith(r, "KWX6100")) &&
            r.not_configured != 0;
        lines.append(mac + ' ' + mac + ' ' + kPlaceholder + ' ' + (askWireless ? "TRUE" : "FALSE"));
        added = true;
    }
    // Nothing is written unless a line was appended.
    if (!added)
        return true;
    QString error;
    if (!WritePrivateFile(path(), tempPath(), JoinLines(lines), &error)) {
        qDebug("vfnRecordDevices open file error");
        return false;
    }
    return true;
}

bool PasswordFile::needsWirelessConfig(const QByteArray& macText) const
{
    QByteArray data;
    // An unreadable or missing file counts as needing setup.
    if (!ReadFile(path(), false, &data)) {
        qDebug("bCheckDeviceNeedCFG open file error");
        return true;
    }
    for (const QByteArray& line : SplitLines(data)) {
        const QList<QByteArray> fields = line.split(' ');
        if (KeyOf(fields) == macText)
            return fields[3] != "FALSE";
    }
    return true;
}

int PasswordFile::getPassword(const QByteArray& macText, QByteArray* password) const
{
    QByteArray data;
    if (!ReadFile(path(), false, &data)) {
        qDebug("iGetParaFromPWDtxt open file error");
        return 0;
    }
    for (const QByteArray& line : SplitLines(data)) {
        const QList<QByteArray> fields = line.split(' ');
        // The first match is returned as stored, which may be the placeholder.
        if (KeyOf(fields) == macText) {
            *password = fields[2];
            return 1;
        }
    }
    return 0;
}

bool PasswordFile::replaceField(const QByteArray& macText, int field, const QByteArray& value) const
{
    // Used only to label the debug messages.
    const char* const what = field == 2 ? "iSetParaFromPWDtxt" : "vSetWirelessConfig";
    // Checked before the file is read, so a bad value never leads to a write.
    if (!FieldSafe(value))
        return false;
    QByteArray data;
    if (!ReadFile(path(), false, &data)) {
        qDebug("%s%s open file error", what, field == 2 ? "1" : "");
        return false;
    }
    QList<QByteArray> lines = SplitLines(data);
    for (QByteArray& line : lines) {
        QList<QByteArray> fields = line.split(' ');
        // Every line with this key is changed, not just the first. When none matches, the file is
        // still rewritten unchanged and the result is true.
        if (KeyOf(fields) != macText)
            continue;   // short and foreign lines stay as they are
        fields[field] = value;
        line = fields.join(' ');
    }
    QString error;
    if (!WritePrivateFile(path(), tempPath(), JoinLines(lines), &error)) {
        qDebug("%s%s open file error", what, field == 2 ? "2" : "");
        return false;
    }
    return true;
}

bool PasswordFile::setPassword(const QByteArray& macText, const QByteArray& password) const
{
    return replaceField(macText, 2, password);
}

bool PasswordFile::setWirelessFlag(const QByteArray& macText, const QByteArray& flag) const
{
    // Only these two words may stand in the flag field, the words that needsWirelessConfig
    // compares against.
    if (flag != "TRUE" && flag != "FALSE")
        return false;
    return replaceField(macText, 3, flag);
}

void vRecordNewDevices()
{
    GuiState& g = Gui();
    // The result is dropped; a failure leaves only the debug message.
    PasswordFile().recordNewDevices(g.deviceCount, g.devices);
}

bool bCheckDeviceNeedCFG(int deviceIndex)
{
    const GuiState& g = Gui();
    // An index outside the table counts as needing setup.
    if (deviceIndex < 0 || deviceIndex >= g.deviceCount)
        return true;
    return PasswordFile().needsWirelessConfig(MacTextOf(g.devices[deviceIndex]));
}

int iGetParaFromPWDtxt(const QByteArray& macText, QByteArray* password)
{
    return PasswordFile().getPassword(macText, password);
}

bool iSetParaFromPWDtxt(const QByteArray& macText, const QByteArray& password)
{
    return PasswordFile().setPassword(macText, password);
}

bool vSetWirelessConfig(const QByteArray& macText, const QByteArray& flag)
{
    return PasswordFile().setWirelessFlag(macText, flag);
}

bool vSetWirelessConfig(const char (&macText)[20], const char* flag)
{
    // The fixed array is read up to its terminator or its 20th byte.
    return vSetWirelessConfig(QByteArray(macText, static_cast<qsizetype>(strnlen(macText, sizeof macText))),
                              QByteArray(flag));
}
