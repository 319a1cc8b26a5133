/*
 * Takes one station-list reading from the local adapter and turns it into the link status table.
 * It first needs a present adapter and a known local MAC, copies that MAC and its default-key flag
 * from the last scan, then reads the stations. Each station passes a filter (zero, broadcast,
 * local, repeats), gets its raw rates converted, and, if the scan placed it remote, gets its name.
 */
#include "backend/link_status.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/scan.h"
#include "common/mac_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

bool SameMac(const uint8_t a[6], const uint8_t b[6]) { return std::memcmp(a, b, 6) == 0; }

// The message version picks the rate formula; results above 65535 are clamped rather than wrapped
// in the 16-bit field.
uint16_t RateField(uint32_t raw, bool version1)
{
    const uint64_t mbps = engine::PhyRateMbps(raw, engine::FormulaOf(version1));
    return static_cast<uint16_t>(std::min<uint64_t>(mbps, UINT16_MAX));
}

int64_t EpochMsNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool ReadLinkStatus(LinkStatusTable& out)
{
    std::memset(&out, 0, sizeof out);
    const int current = engine::CurrentAdapter();
    const uint8_t* local = engine::LocalDeviceMac();
    // No present adapter or an all-zero local MAC both count as no scan yet, before any exchange
    // is tried.
    if (!engine::Network(current).present || MacIsZero(local)) {
        out.reason = LINK_STATUS_NO_SCAN;
        return false;
    }
    uint8_t localMac[6];
    std::memcpy(localMac, local, 6);   // the engine's entry may move if the interfaces are reopened
    std::memcpy(out.local_mac, localMac, 6);
    if (const DeviceRecord* r = scan::FindScannedDevice(localMac))
        out.default_key = r->default_key == 1 ? 1 : 0;

    engine::ListedStation listed[PIPE_MAX_LINK_STATIONS];
    const engine::StationRead read = engine::ReadStationsNow(listed, PIPE_MAX_LINK_STATIONS);
    if (read.result != engine::StationRead::Ok) {
        // Only the missing raw access gets its own reason; every other failed read is reported as
        // no answer.
        out.reason = read.result == engine::StationRead::NoRawAccess ? LINK_STATUS_NO_RAW_ACCESS
                                                                      : LINK_STATUS_NO_ANSWER;
        return false;
    }
    out.time_ms = EpochMsNow();   // the answer has just been taken
    for (size_t i = 0; i < read.count; ++i) {
        const engine::ListedStation& l = listed[i];
        // As the scan takes a list: never the local device itself, nor a MAC no station can have.
        if (MacIsZero(l.mac) || MacIsBroadcast(l.mac) || SameMac(l.mac, localMac))
            continue;
        const bool seen = std::any_of(out.stations, out.stations + out.count,
                                      [&](const LinkStation& s) { return SameMac(s.mac, l.mac); });
        if (seen)
            continue;   // a station listed twice keeps its first entry
        LinkStation& s = out.stations[out.count++];
        std::memcpy(s.mac, l.mac, 6);
        s.tei = l.tei;
        s.tx_rate = RateField(l.rawTx, read.version1);
        s.rx_rate = RateField(l.rawRx, read.version1);
        // The copy stops one byte short of s.name, so the table zeroed at the start always leaves
        // a terminator.
        if (const DeviceRecord* r = scan::FindScannedDevice(l.mac); r && r->location == 1)
            std::memcpy(s.name, r->name, std::min(sizeof s.name - 1, ::strnlen(r->name, sizeof r->name)));
    }
    out.reason = LINK_STATUS_OK;
    return true;
}
