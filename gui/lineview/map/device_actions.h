// What a click on the map offers and what each device action waits for,
// apart from any widget.
#pragma once

#include "common/pipe_records.h"
#include "pipe_client.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace actions {

enum class Entry { Security, Qos, DeviceName, Led, Storage, Wireless, FactoryReset, Web, AddAdapter };

struct MenuEntry {
    Entry entry;
    QString text;   // untranslated for the fixed entries; the path or address otherwise
};

// The menu for hovered slot h: the network menu (empty map, the security
// indicator, an unknown device), the device menu, or nothing.
std::vector<MenuEntry> MenuFor(int hovered, int page, int deviceCount, const DeviceRecord* table);

// Whether a mouse press opens the menu; updates the click toggle.
bool PressOpensMenu(bool rightButton, int hit, uint8_t* clickToggle);

enum class Action { Rename, Led, FactoryReset };

struct Wait {
    int pauseMs = 0;              // before the follow-up request
    bool reloadExtender = false;  // PIPE_CMD_RELOAD_EXTENDER after the pause
    bool ledByParameters = false; // PIPE_CMD_SET_LED_BY_PARAMETERS after the pause
    int pendingMs = 5000;         // the waiting window's countdown
};
Wait WaitFor(Action action, const char* model);

// LED mode of the request: the pipe client's rule, which plexctl follows too.
inline uint8_t LedCode(bool on, uint8_t chipClass) { return LedModeFor(on, chipClass); }

// The storage entry as an address: a share path "\\host\share\x" becomes
// smb://host/share/x; a bare folder name is taken on the device's own address.
// Invalid when neither gives one.
QUrl StorageUrl(const QString& entryText, const QString& deviceHost = QString());

// Indices of unconfigured wireless-capable devices, in table order.
std::vector<int> UnconfiguredWireless(int deviceCount, const DeviceRecord* table);

}  // namespace actions
