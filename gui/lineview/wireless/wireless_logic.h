// The wireless wizard's rules apart from its widgets: the form as the user
// edits it, how the extender's and the router's settings map into it, what
// Apply refuses, and what it sends.
#pragma once

#include "common/router_records.h"
#include "common/pipe_records.h"

#include <QString>

namespace wls {

// Entries of the security type box, in its order.
enum SecurityType { kWpaWpa2 = 0, kWpa2 = 1, kWpa = 2, kWep = 3, kNone = 4 };

// The form's values. It holds the user's network secrets: clear() wipes them.
struct Form {
    QString ssid;
    int type = kNone;
    QString passphrase;      // WPA types
    QString wepPassphrase;
    QString keys[4];
    int auth = 0;            // 0 "Automatic", 1 "Shared"
    int strength = 0;        // 0 "64 bits", 1 "128 bits"
    int selectedKey = 0;     // 0-3

    void clear();
};

// The extender's current settings (the wireless read block).
Form FromReadBlock(const WirelessReadBlock& block);
// A copy of the router's settings (the router record).
Form FromRouter(const RouterRecord& router);

// 8-63 characters, or 64 hexadecimal digits.
bool IsWpaPassphrase(const QString& text);

// The message Apply shows under "Invalid Entry", or an empty string.
QString ValidationError(const Form& form);

// The mode text of command 18 for types 0-2.
const char* ModeText(int type);

struct Target {
    const char* region;
    int waitMs;
};
// Region and waiting time by the extender's model.
Target TargetFor(const char* model);

// Fills the settings block for the extender at ipText. false when a text does
// not fit its field (nothing may be sent then).
bool FillBlock(const Form& form, const char* ipText, const char* region, WirelessSettingsBlock* block);

}  // namespace wls
