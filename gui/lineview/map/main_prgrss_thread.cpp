/*
 * Runs the refresh behind the progress bar: 101 steps of scaled 35 ms each, emitting notify with
 * the values 1 to 101. The pipe scan runs at step 25 and the per-device details at step 50, both
 * filling the shared GuiState, which run clears first.
 */
#include "map/main_prgrss_thread.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"

#include <cstring>

// On a failed scan the table is zeroed and the count set to 0. The outcome is kept either way.
void RefreshScanRound()
{
    GuiState& g = Gui();
    uint32_t count = 0;
    const bool ok = bPipeScan(&count, g.devices);
    g.scanOutcome = PipeLastOutcome();
    g.deviceCount = ok ? static_cast<int>(count) : 0;
    if (!ok)
        std::memset(g.devices, 0, sizeof g.devices);
}

// Wireless models skip the detail requests but cause one router search after the loop. "KLU"
// models with an IP get their USB types, and if "Storage" is among them, their shared folders; the
// first folder becomes storage_path.
void RefreshDetailsRound()
{
    GuiState& g = Gui();
    bool wireless = false;
    for (int i = 0; i < g.deviceCount; ++i) {
        DeviceRecord& r = g.devices[i];
        if (ModelStartsWith(r, "KLBW4100") || ModelStartsWith(r, "KWX6100")) {
            wireless = true;
            continue;
        }
        // The buffer is one byte longer than the field, so the IP text ends in a zero even when
        // the field is full.
        char ip[sizeof r.ip_text + 1] = {};
        std::memcpy(ip, r.ip_text, sizeof r.ip_text);
        if (!ModelStartsWith(r, "KLU") || ip[0] == 0)
            continue;
        bPipeGetUsbTypes(ip, g.usbTypes[i]);
        g.usbTypes[i][USB_TYPES_TEXT_SIZE - 1] = 0;   // a text from the network ends in its field
        if (!std::strstr(g.usbTypes[i], "Storage"))
            continue;
        // The folders are cleared before each request, so a failed request cannot leave the
        // previous device's list behind.
        std::memset(&g.sharedFolders, 0, sizeof g.sharedFolders);
        bPipeGetSharedFolders(ip, &g.sharedFolders);
        if (g.sharedFolders.count > 0) {
            std::memcpy(r.storage_path, g.sharedFolders.entries[0], sizeof r.storage_path);
            r.storage_path[sizeof r.storage_path - 1] = 0;
        }
    }
    if (wireless) {
        uint32_t routers = 0;
        // routerCount changes only when the search succeeds; otherwise it keeps the 0 that run
        // set.
        if (bPipeFindRouter(&routers, g.router))
            g.routerCount = static_cast<int>(routers);
    }
}

void MainPrgrssThread::run()
{
    GuiState& g = Gui();
    g.deviceCount = 0;
    g.routerCount = 0;
    std::memset(g.devices, 0, sizeof g.devices);
    std::memset(g.router, 0, sizeof g.router);
    std::memset(g.usbTypes, 0, sizeof g.usbTypes);
    g.scanOutcome = PipeOutcome::Ok;
    for (int step = 0; step <= 100; ++step) {
        if (step == 25)
            RefreshScanRound();
        else if (step == 50)
            RefreshDetailsRound();
        msleep(static_cast<unsigned long>(ScaledMs(35)));
        emit notify(step + 1);
    }
}
