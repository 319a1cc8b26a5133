// The backend's side of the wireless commands: the router search, the wireless
// read of a device by address, the writes of an extender's wireless settings
// with their tail (mark, pause, reload), the reload command and the two reads
// of the USB storage sharing service.
//
// Module-level procedures called from the backend's main thread only, one at
// a time, like the SOAP client and the extender code they drive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/router_records.h"
#include "backend/wireless/soap_client.h"
#include "common/pipe_records.h"

namespace flows {

// What the flows reach outside the SOAP reads. Each empty member falls back to
// the system's own: the current adapter's gateway from the engine, the UPnP
// gateway lookup, the SOAP write, the engine's clock, the extender reload. The
// wireless-configured mark has no default here (it needs the scan's device
// table, which the backend installs); without one the mark fails.
struct Hooks {
    std::function<std::string()> gateway;                      // default gateway text of the current adapter
    std::function<int(char* address, size_t size)> lookupGateway;
    std::function<int(SoapWriteOp, const WirelessSettingsBlock&)> write;
    std::function<int(const char* macText)> mark;
    std::function<void(int ms)> pause;
    std::function<int(const char* macText)> reload;
};

// Replaces the hooks; members left empty take the defaults.
void SetHooks(Hooks hooks);
// Replaces only the mark (the backend installs it at start).
void SetMark(std::function<int(const char* macText)> mark);

// The pause between the mark and the reload of a wireless write.
inline constexpr int kReloadPauseMs = 3000;

// ---------------------------------------------------------------------------
// Router search
// ---------------------------------------------------------------------------

// A gateway text names a router only when it is neither empty nor "0.0.0.0".
bool GatewayUsable(std::string_view gateway);

// The search of the router: count 0 or 1, the record filled when 1. The
// router found through the UPnP lookup is counted only when its GetInfo
// answered, as on the gateway path, so a router that cannot be read is never
// offered; nor is one whose settings do not fit the record (count 0, record
// zero): copied shortened they would configure an extender wrongly. The count
// and record stay until the next search.
uint32_t FindRouter();
uint32_t RouterCount();
const RouterRecord& LastRouterRecord();

// ---------------------------------------------------------------------------
// Reads by address
// ---------------------------------------------------------------------------

// GetInfo on port 80, then the security keys of its mode. The block is
// zeroed first and stays zero when the device does not answer; 1 when GetInfo
// answered, else 0. A value too long for its field makes it 0 with the block
// zero too.
int ReadWireless(std::string_view host, WirelessReadBlock* block);

// Empty host: 0 and nothing sent (the table is left as given). Else the
// GetQuillaspanInfo / GetUSBType result.
int ReadSharedFolders(std::string_view host, SharedFolderTable* table);
int ReadUsbTypes(std::string_view host, char (&text)[USB_TYPES_TEXT_SIZE]);

// ---------------------------------------------------------------------------
// Writes
// ---------------------------------------------------------------------------

enum class WirelessWrite { Open, Wep, Wpa };

// The SOAP operations of a write, in the order they run: the session start,
// the middle steps of the kind (for WPA chosen by the block's security mode
// text; an unknown mode has none) and the session end.
std::vector<SoapWriteOp> WriteSteps(WirelessWrite kind, const WirelessSettingsBlock& block);

// Runs every step whatever the earlier results, then the tail: mark the
// device named by macText (only when every step succeeded: a failed write
// configured nothing), pause, send it the reload. 1 when every SOAP step
// returned 1; the tail does not change the result.
int RunWirelessWrite(WirelessWrite kind, std::string_view macText, const WirelessSettingsBlock& block);

// The reload command: 1 when the device is a known wireless device.
int ReloadExtender(std::string_view macText);

}  // namespace flows
