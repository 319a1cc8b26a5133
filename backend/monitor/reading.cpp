/*
 * Converts the fixed-size link-status table into a Reading, and MACs between six bytes and a
 * 48-bit number.
 */
#include "backend/monitor/reading.h"

#include "common/mac_text.h"

#include <algorithm>
#include <cstring>

namespace monitor {

// The first byte is the most significant: 00:11:22:33:44:55 becomes 0x001122334455.
uint64_t MacNumber(const uint8_t mac[6])
{
    uint64_t n = 0;
    for (int i = 0; i < 6; ++i)
        n = n << 8 | mac[i];
    return n;
}

std::string MacText(uint64_t mac)
{
    uint8_t bytes[6];
    for (int i = 5; i >= 0; --i, mac >>= 8)
        bytes[i] = static_cast<uint8_t>(mac & 0xFF);
    return FormatMac(bytes);
}

Reading ReadingFromTable(const LinkStatusTable& table, bool ok, int64_t nowMs)
{
    Reading r;
    r.timeMs = table.time_ms > 0 ? table.time_ms : nowMs;
    // A failed reading never carries LINK_STATUS_OK; when the table claims OK anyway, NO_ANSWER is
    // used, so the deriver ignores its stations.
    r.reason = ok ? LINK_STATUS_OK : (table.reason == LINK_STATUS_OK ? LINK_STATUS_NO_ANSWER : table.reason);
    r.localMac = MacNumber(table.local_mac);
    r.defaultKey = table.default_key == 1;
    if (!ok)
        return r;
    const uint32_t count = std::min<uint32_t>(table.count, PIPE_MAX_LINK_STATIONS);
    for (uint32_t i = 0; i < count; ++i) {
        const LinkStation& s = table.stations[i];
        StationSample sample;
        sample.mac = MacNumber(s.mac);
        if (sample.mac == 0)
            continue;
        // Of a MAC listed twice, the first entry is kept.
        if (std::any_of(r.stations.begin(), r.stations.end(), [&](const StationSample& o) { return o.mac == sample.mac; }))
            continue;
        sample.tei = s.tei;
        sample.tx = s.tx_rate;
        sample.rx = s.rx_rate;
        // strnlen stops at the field's width when the name fills it with no terminating NUL.
        sample.name.assign(s.name, strnlen(s.name, sizeof s.name));
        r.stations.push_back(std::move(sample));
    }
    return r;
}

}  // namespace monitor
