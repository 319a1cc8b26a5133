// Steps the security wizard and the device password dialog share: the pauses
// after a device took a key (by model) and reading back which devices are in
// the network.
#pragma once

#include "common/pipe_records.h"
#include "widgets/scan_widget.h"   // PauseMs and ShowWaitingWindow, shared with the device actions

#include <QList>
#include <QMessageBox>
#include <QString>

// What follows a device's successful key command, by model.
struct KeyWaits {
    int firstMs = 0;
    bool reload = false;   // PIPE_CMD_RELOAD_EXTENDER after the first pause
    int extraMs = 0;       // after the reload
    int lastMs = 5000;
};
KeyWaits KeyWaitsFor(const DeviceRecord& record);
void WaitAfterKey(const DeviceRecord& record);

// Scans once; which of the MAC texts the network does not list. *scanned is
// false when the scan itself failed (then nothing is known).
QList<QByteArray> MissingFromNetwork(const QList<QByteArray>& macTexts, bool* scanned);

// The HomePlug AV standard's default network password (public: it is what
// "returning to the default key" means, not a secret).
extern const char* const kDefaultNetworkPassword;

// Moving remotes one by one (code 41), off the GUI thread: window keeps
// painting meanwhile. The outcome is KEY_MOVE_*, or 0 when no answer came.
uint32_t MoveRemoteKey(QWidget* window, const DeviceRecord& remote, const QByteArray& devicePassword,
                       const QByteArray& networkPassword);
// Brings moved remotes back to the key the local adapter still holds (its
// 16 bytes, so no password has to be known for it); which of them did not come.
QList<int> MoveRemotesBack(QWidget* window, const QList<int>& devices, const QList<QByteArray>& devicePasswords);

// The question naming the remotes that did not take the new key: Yes leaves
// them behind (the local adapter moves), Retry lets the person retype their
// passwords, Cancel brings the moved remotes back.
QMessageBox::StandardButton AskAboutRemotesLeft(QWidget* parent, const QString& names);
// Says which remotes could not be brought back (nothing when none).
void ReportNotBroughtBack(QWidget* parent, const QList<int>& devices);
