/*
 * Turns one fast-status table into the Prometheus text exposition format. FormatMetrics writes one
 * gauge family per quantity, each headed by HELP and TYPE lines from Head, and labels every series
 * after the up gauge with the local adapter. Station names pass through PromLabelValue, which
 * walks the fixed-width name with Utf8Length so that only well-formed sequences are copied as they
 * are. A failed reading yields the up gauge alone.
 */
#include "metrics_text.h"

#include "common/mac_text.h"

#include <cstdio>
#include <cstring>

namespace {

// Length of the well-formed UTF-8 sequence at s (0 when it is not one).
size_t Utf8Length(const unsigned char* s, size_t left)
{
    const unsigned char c = s[0];
    // The lead byte sets the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four; a stray continuation byte or 0xF8 and up gives 0.
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms of ASCII, so they fail; so does a
    // sequence cut off by the end of the field.
    if (n == 0 || n > left || (n == 2 && c < 0xC2))
        return 0;
    for (size_t i = 1; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((n == 3 && c == 0xE0 && s[1] < 0xA0) || (n == 3 && c == 0xED && s[1] >= 0xA0) ||
        (n == 4 && c == 0xF0 && s[1] < 0x90) || (n == 4 && (c > 0xF4 || (c == 0xF4 && s[1] >= 0x90))))
        return 0;
    return n;
}

struct Family {
    const char* name;
    const char* help;
};

const Family UP{"lineview_link_status_up", "1 when the local adapter's station list was read, else 0."};
const Family TIME{"lineview_link_status_timestamp_seconds", "When the station list was read (Unix time)."};
const Family STATIONS{"lineview_link_stations", "Stations the local adapter sees."};
const Family DEFAULT_KEY{"lineview_network_default_key",
                         "1 when the last scan found the network on the default key."};
const Family TX{"lineview_link_tx_phy_rate_bytes_per_second",
                "PHY rate from the local adapter to the station, as the station list gives it."};
const Family RX{"lineview_link_rx_phy_rate_bytes_per_second",
                "PHY rate from the station to the local adapter, as the station list gives it."};

std::string Head(const Family& f)
{
    return std::string("# HELP ") + f.name + " " + f.help + "\n# TYPE " + f.name + " gauge\n";
}

// Mbit/s to bytes per second, the format's base unit.
std::string Bytes(uint16_t mbps) { return std::to_string(static_cast<uint64_t>(mbps) * 125000); }

}  // namespace

std::string PromLabelValue(const char* text, size_t width)
{
    // strnlen stops at the first NUL or at width, so a name that fills its whole field without a
    // terminator is still read only within it.
    const size_t len = strnlen(text, width);
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::string out;
    for (size_t i = 0; i < len;) {
        const size_t n = Utf8Length(s + i, len - i);
        // A byte that starts no well-formed sequence gets one replacement sequence and the walk
        // moves on by that single byte, so one stray byte costs one replacement and the next valid
        // character survives.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const char c = text[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else if (n == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F))
            out += '?';
        else
            out.append(text + i, n);
        i += n;
    }
    return out;
}

std::string FormatMetrics(const LinkStatusTable& table, bool ok)
{
    std::string out = Head(UP) + UP.name + " " + (ok ? "1" : "0") + "\n";
    if (!ok)
        return out;
    const std::string adapter = "adapter=\"" + FormatMac(table.local_mac) + "\"";
    char seconds[32];
    // Milliseconds become seconds with three decimals: a time_ms of 1500 prints as 1.500.
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(table.time_ms) / 1000.0);
    out += Head(TIME) + TIME.name + " " + seconds + "\n";
    // The count is clamped to the array size, so a larger count in the table never reads past
    // stations.
    const uint32_t count = table.count < PIPE_MAX_LINK_STATIONS ? table.count : PIPE_MAX_LINK_STATIONS;
    out += Head(STATIONS) + STATIONS.name + "{" + adapter + "} " + std::to_string(count) + "\n";
    // Only a default_key of exactly 1 exports as 1; any other value exports as 0.
    out += Head(DEFAULT_KEY) + DEFAULT_KEY.name + "{" + adapter + "} " + (table.default_key == 1 ? "1" : "0") + "\n";
    for (const Family* f : {&TX, &RX}) {
        // With no stations the TX and RX families are left out entirely, their HELP and TYPE lines
        // included.
        if (count == 0)
            continue;
        out += Head(*f);
        for (uint32_t i = 0; i < count; ++i) {
            const LinkStation& s = table.stations[i];
            // A station listed twice would make a second series of the same labels.
            bool repeated = false;
            // The scan over earlier entries keeps the first entry for each MAC, so a duplicate is
            // dropped from both families.
            for (uint32_t j = 0; j < i; ++j)
                repeated = repeated || std::memcmp(table.stations[j].mac, s.mac, 6) == 0;
            if (repeated)
                continue;
            // Rates are Mbit/s times 125000, computed in 64 bits: 500 Mbit/s gives 62500000, and
            // the largest 16-bit value, 65535, would overflow 32 bits.
            out += std::string(f->name) + "{" + adapter + ",station=\"" + FormatMac(s.mac) + "\",name=\"" +
                   PromLabelValue(s.name, sizeof s.name) + "\"} " + Bytes(f == &TX ? s.tx_rate : s.rx_rate) + "\n";
        }
    }
    return out;
}
