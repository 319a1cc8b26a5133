/*
 * Turns an array of device records into either an aligned text table or a JSON document. Both
 * paths clamp the count with Clamp and read the fixed-size text fields through DisplayText or
 * JsonText. The table first builds every row as eleven strings, header included, then measures
 * each column before padding, so all rows must exist before any line is written.
 */
#include "scan_table.h"

#include "common/mac_text.h"
#include "text_out.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr size_t COLUMNS = 11;
using Row = std::array<std::string, COLUMNS>;

template <size_t N>
std::string Field(const char (&field)[N])
{
    // N is the array's full size, so the decoder never reads past the field even when no NUL ends
    // it.
    return DisplayText(field, N);
}

template <size_t N>
std::string Json(const char (&field)[N])
{
    return JsonText(field, N);
}

// Location 0 is the local adapter; any other value is shown as remote.
bool IsLocal(const DeviceRecord& d) { return d.location == 0; }

// The "v" form when the device's model string gave one, else the raw version text.
std::string Firmware(const DeviceRecord& d)
{
    // A display version of "--" counts as absent, so the raw firmware text is tried next, and "--"
    // is shown again when that is empty too.
    const std::string display = Field(d.display_version);
    if (!display.empty() && display != "--")
        return display;
    const std::string raw = Field(d.firmware);
    return raw.empty() ? "--" : raw;
}

// An all-zero IPv4 address means the device reports no extender; the address and SSID columns then
// both show "-".
bool HasAddress(const DeviceRecord& d) { return (d.ip[0] | d.ip[1] | d.ip[2] | d.ip[3]) != 0; }

// A device not set up yet still broadcasts its factory SSID: show both.
std::string Ssid(const DeviceRecord& d)
{
    const std::string ssid = Field(d.ssid);
    if (d.not_configured)
        return ssid.empty() ? "Not Configured" : ssid + " (Not Configured)";
    return ssid.empty() ? "-" : ssid;
}

// Caps count at PIPE_MAX_DEVICES, so a larger count never indexes past the table.
uint32_t Clamp(uint32_t count) { return std::min<uint32_t>(count, PIPE_MAX_DEVICES); }

// Rates apply only to remote devices and the key state only to the local one; the other side shows
// "-".
Row RowOf(const DeviceRecord& d)
{
    const bool local = IsLocal(d);
    const std::string name = Field(d.name);
    return Row{
        local ? "local" : "remote",
        Field(d.model).empty() ? "--" : Field(d.model),
        name.empty() ? "-" : name,
        FormatMac(d.mac),
        Firmware(d),
        d.led ? "on" : "off",
        local ? "-" : std::to_string(d.tx_rate),
        local ? "-" : std::to_string(d.rx_rate),
        local ? (d.default_key ? "default" : "private") : "-",
        HasAddress(d) ? Field(d.ip_text) : "-",
        HasAddress(d) ? Ssid(d) : "-",
    };
}

}  // namespace

std::string FormatScanTable(const DeviceRecord* table, uint32_t count)
{
    std::vector<Row> rows;
    rows.push_back(Row{"WHERE", "MODEL", "NAME", "MAC", "FIRMWARE", "LED", "TX Mbit/s", "RX Mbit/s",
                       "KEY", "EXTENDER", "SSID"});
    for (uint32_t i = 0; i < Clamp(count); ++i)
        rows.push_back(RowOf(table[i]));

    // Widths include the header row, so a column is never narrower than its title.
    std::array<size_t, COLUMNS> width{};
    for (const Row& row : rows)
        for (size_t c = 0; c < COLUMNS; ++c)
            width[c] = std::max(width[c], DisplayWidth(row[c]));

    std::string out;
    for (const Row& row : rows) {
        std::string line;
        for (size_t c = 0; c < COLUMNS; ++c) {
            line += row[c];
            // Pads to the column width plus a two-space gap; e.g. with width 6, "local" gets 1 + 2
            // = 3 spaces. The last column gets no padding.
            if (c + 1 < COLUMNS)
                line.append(width[c] - DisplayWidth(row[c]) + 2, ' ');
        }
        // Removes any spaces the last cell itself ends with, so no line ends in blanks.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string ScanTableJson(const DeviceRecord* table, uint32_t count)
{
    // The same clamped count is written as "count" and bounds the loop, so the number always
    // matches the array length.
    std::string out = "{\"count\":" + std::to_string(Clamp(count)) + ",\"devices\":[";
    for (uint32_t i = 0; i < Clamp(count); ++i) {
        const DeviceRecord& d = table[i];
        if (i) out += ",";
        out += "{\"location\":" + std::string(IsLocal(d) ? "\"local\"" : "\"remote\"");
        out += ",\"mac\":\"" + FormatMac(d.mac) + "\"";
        out += ",\"name\":" + Json(d.name);
        out += ",\"model\":" + Json(d.model);
        out += ",\"maker\":" + Json(d.maker);
        out += ",\"firmware\":" + Json(d.firmware);
        out += ",\"version\":" + Json(d.display_version);
        out += ",\"led\":" + std::string(d.led ? "true" : "false");
        out += ",\"chip_class\":" + std::to_string(d.chip_class);
        // Every device has the same keys; null where one does not apply.
        out += ",\"default_key\":" + std::string(!IsLocal(d) ? "null" : d.default_key ? "true" : "false");
        out += ",\"tx_rate\":" + (IsLocal(d) ? std::string("null") : std::to_string(d.tx_rate));
        out += ",\"rx_rate\":" + (IsLocal(d) ? std::string("null") : std::to_string(d.rx_rate));
        // An all-zero address gives "extender": null instead of an object, matching the "-"
        // columns of the table.
        if (!HasAddress(d)) {
            out += ",\"extender\":null";
        } else {
            out += ",\"extender\":{\"address\":" + Json(d.ip_text);
            out += ",\"ssid\":" + Json(d.ssid);
            out += ",\"security\":" + Json(d.security);
            out += ",\"configured\":" + std::string(d.not_configured ? "false" : "true") + "}";
        }
        out += ",\"bridged\":[";
        // bridged_count comes from the record, so it is capped at PIPE_MAX_BRIDGED before it
        // indexes the bridged array.
        const size_t bridged = std::min<size_t>(d.bridged_count, PIPE_MAX_BRIDGED);
        for (size_t b = 0; b < bridged; ++b)
            out += (b ? ",\"" : "\"") + FormatMac(d.bridged[b]) + "\"";
        out += "]}";
    }
    out += "]}\n";
    return out;
}
