// Steps the security wizard and the device password dialog share: the pauses
// after a device took a key (by model) and reading back which devices are in
// the network.
#pragma once

#include "common/pipe_records.h"
#include "widgets/scan_widget.h"   // PauseMs and ShowWaitingWindow, shared with the device actions

#include <QList>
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
