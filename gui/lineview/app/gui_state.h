// The state every Lineview window shares: the last scan's device table and
// what the map shows. The refresh thread writes the scan fields while busy is
// 1; the GUI thread reads them only after the refresh's last step, so the busy
// flag, not a lock, keeps the two apart.
//
// It holds what the specified windows share and nothing more. A new window
// family (link history, events, the tray, adding an adapter) keeps what it
// needs in objects of its own, handed to the windows that use them and
// announcing changes by signals; GuiState gains no field for them.
#pragma once

#include "common/pipe_records.h"
#include "pipe_client.h"

#include <atomic>
#include <cstdint>

struct GuiState {
    int deviceCount = 0;
    DeviceRecord devices[PIPE_MAX_DEVICES] = {};
    int routerCount = 0;
    uint8_t router[ROUTER_RECORD_SIZE] = {};
    char usbTypes[PIPE_MAX_DEVICES][USB_TYPES_TEXT_SIZE] = {};
    SharedFolderTable sharedFolders = {};
    int currentPage = 1;
    int hoveredSlot = 100;
    std::atomic<int> busy{1};
    int selectedDevice = 0;
    int lastHoveredSlot = 100;
    int pendingWaitMs = 0;
    uint8_t configureRequested = 0;
    uint8_t clickToggle = 0;
    int languageIndex = 0;

    // How the last refresh's scan exchange ended: tells "no device answered"
    // from "the backend could not be reached".
    PipeOutcome scanOutcome = PipeOutcome::Ok;

    // The network key derived from the HomePlug AV default password; a local
    // adapter holding it is on the public default network.
    const uint8_t* defaultNmk() const;
};

GuiState& Gui();
