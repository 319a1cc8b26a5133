/*
 * Holds the key-change steps that the security dialogs share. These are the model-based pauses
 * after a device takes a key, and a one-off scan that finds which MAC texts dropped out of the
 * network. They also move single remotes to a key, or back to the local adapter's key, off the GUI
 * thread, and show the two message boxes about remotes that did not follow. Devices arrive either
 * as records or as indices into Gui().devices, where slot 0 serves as the local adapter.
 */
#include "security/key_steps.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "pipe_client.h"
#include "pipe_client_add.h"
#include "widgets/off_thread.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

#include <cstring>
#include <memory>

const char* const kDefaultNetworkPassword = "HomePlugAV";

KeyWaits KeyWaitsFor(const DeviceRecord& r)
{
    KeyWaits w;
    // KLBW4100v2 is tested before the plain KLBW prefix so it gets the short pause without a
    // reload. Example: a KLU model waits 3000 ms, reloads, then waits 10000 ms and the final 5000
    // ms; a model matching none of these waits only 5000 ms.
    if (ModelStartsWith(r, "KLBW4100v2") || ModelStartsWith(r, "KWX6100")) {
        w.firstMs = 3000;
    } else if (ModelStartsWith(r, "KLBW") || ModelStartsWith(r, "KLU")) {
        w.firstMs = 3000;
        w.reload = true;
        if (ModelStartsWith(r, "KLU"))
            w.extraMs = 10000;
    }
    return w;
}

void WaitAfterKey(const DeviceRecord& r)
{
    const KeyWaits w = KeyWaitsFor(r);
    PauseMs(w.firstMs);
    if (w.reload) {
        const QByteArray mac = MacTextOf(r);
        // The reload is addressed by the device's MAC text and comes after the first pause.
        bPipeReloadExtender(mac.constData());
    }
    PauseMs(w.extraMs);
    PauseMs(w.lastMs);
}

QList<QByteArray> MissingFromNetwork(const QList<QByteArray>& macTexts, bool* scanned)
{
    // Its own table: the shared one belongs to the windows' refreshes.
    auto table = std::make_unique<DeviceRecord[]>(PIPE_MAX_DEVICES);
    uint32_t count = 0;
    *scanned = bPipeScan(&count, table.get());
    // An empty list is returned both when the scan failed and when every MAC was found, so callers
    // must read *scanned to tell the two apart.
    if (!*scanned)
        return {};
    QList<QByteArray> missing;
    for (const QByteArray& mac : macTexts) {
        bool found = false;
        for (uint32_t i = 0; i < count && !found; ++i)
            found = MacTextOf(table[i]) == mac;
        if (!found)
            missing.append(mac);
    }
    return missing;
}

uint32_t MoveRemoteKey(QWidget* window, const DeviceRecord& remote, const QByteArray& devicePassword,
                       const QByteArray& networkPassword)
{
    uint8_t mac[6];
    std::memcpy(mac, remote.mac, 6);
    // The move relies on the passwords alone; the 16-byte key argument is all zero here.
    const uint8_t none[16] = {};
    return RunOffGuiThread(window, [&] {
        // The reply starts zeroed, so outcome stays 0 when nothing fills it.
        PipeReplyMoveKey reply{};
        bPipeMoveKey(mac, devicePassword.constData(), networkPassword.constData(), none, &reply);
        return reply.outcome;
    });
}

QList<int> MoveRemotesBack(QWidget* window, const QList<int>& devices, const QList<QByteArray>& devicePasswords)
{
    const GuiState& g = Gui();
    uint8_t nmk[16];
    // Slot 0 must be filled: its key bytes are copied and passed with an empty network password.
    // devicePasswords must line up with devices by index.
    std::memcpy(nmk, g.devices[0].nmk, 16);
    QList<int> stranded;
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceRecord& r = g.devices[devices[i]];
        uint8_t mac[6];
        std::memcpy(mac, r.mac, 6);
        const QByteArray& password = devicePasswords[i];
        const uint32_t outcome = RunOffGuiThread(window, [&] {
            PipeReplyMoveKey reply{};
            bPipeMoveKey(mac, password.constData(), "", nmk, &reply);
            return reply.outcome;
        });
        // A device that already had the key counts as back, the same as one that moved.
        if (outcome != KEY_MOVE_MOVED && outcome != KEY_MOVE_ALREADY)
            stranded.append(devices[i]);
    }
    // The local copy of the key is cleared before returning.
    std::memset(nmk, 0, sizeof nmk);
    return stranded;
}

QMessageBox::StandardButton AskAboutRemotesLeft(QWidget* parent, const QString& names)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("SecurityWidget", "ORBANEX Lineview"),
                    QCoreApplication::translate("SecurityWidget",
                                                "These adapters did not take the new key:\n%1\nRetype their device "
                                                "passwords and try again, leave them on the old key, or bring the "
                                                "adapters that moved back to the current key?")
                        .arg(names),
                    QMessageBox::NoButton, parent);
    // Buttons that say what they do, in the window's own language.
    QPushButton* retype = box.addButton(QCoreApplication::translate("SecurityWidget", "Retype"), QMessageBox::AcceptRole);
    QPushButton* leave =
        box.addButton(QCoreApplication::translate("SecurityWidget", "Leave them behind"), QMessageBox::DestructiveRole);
    QPushButton* back = box.addButton(QCoreApplication::translate("SecurityWidget", "Bring back"), QMessageBox::RejectRole);
    retype->setObjectName(QStringLiteral("RetypeBtn"));
    leave->setObjectName(QStringLiteral("LeaveBehindBtn"));
    back->setObjectName(QStringLiteral("BringBackBtn"));
    box.setDefaultButton(retype);
    box.setEscapeButton(back);
    box.exec();
    // The buttons map to Retry and Yes; Bring back, Escape and closing the box all give Cancel.
    if (box.clickedButton() == retype)
        return QMessageBox::Retry;
    if (box.clickedButton() == leave)
        return QMessageBox::Yes;
    return QMessageBox::Cancel;
}

void ReportNotBroughtBack(QWidget* parent, const QList<int>& devices)
{
    if (devices.isEmpty())
        return;
    QString names;
    for (int i : devices)
        names += QString::fromLatin1(MacTextOf(Gui().devices[i])) + QLatin1Char('\n');
    // The caller's wait cursor is lifted during the warning and set again afterwards, so the
    // override stack ends as it was.
    QApplication::restoreOverrideCursor();
    QMessageBox::warning(parent, QCoreApplication::translate("SecurityWidget", "Information"),
                         QCoreApplication::translate("SecurityWidget",
                                                     "These adapters could not be brought back to the current key:\n%1")
                             .arg(names));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
