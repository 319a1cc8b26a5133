// Presentation of a scan's device table, as a readable table and as JSON.
#pragma once

#include "common/pipe_records.h"

#include <cstdint>
#include <string>

// One line per device (count is clamped to the 16 slots): where, model, name,
// MAC, firmware, LED, TX/RX rates, key state, extender address, SSID.
std::string FormatScanTable(const DeviceRecord* table, uint32_t count);

// {"count":N,"devices":[{...},...]}
std::string ScanTableJson(const DeviceRecord* table, uint32_t count);
