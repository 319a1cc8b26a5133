#include "security/key_steps.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "pipe_client.h"

#include <cstring>
#include <memory>

const char* const kDefaultNetworkPassword = "HomePlugAV";

KeyWaits KeyWaitsFor(const DeviceRecord& r)
{
    KeyWaits w;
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
