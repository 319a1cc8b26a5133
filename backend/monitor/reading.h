// One sample of the fast status, as the monitor keeps it.
#pragma once

#include "common/pipe_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace monitor {

// A MAC as a 48-bit number (the database's key), and back.
uint64_t MacNumber(const uint8_t mac[6]);
std::string MacText(uint64_t mac);   // "AA:BB:CC:DD:EE:FF"

struct StationSample {
    uint64_t mac = 0;
    uint8_t tei = 0;
    uint16_t tx = 0;       // Mbit/s
    uint16_t rx = 0;       // Mbit/s
    std::string name;      // the last scan's name, "" when unknown
};

struct Reading {
    int64_t timeMs = 0;    // ms since the Unix epoch (UTC)
    uint32_t reason = LINK_STATUS_OK;   // LINK_STATUS_*; stations only with OK
    uint64_t localMac = 0;
    bool defaultKey = false;
    std::vector<StationSample> stations;
};

// From the fast status's table: at most PIPE_MAX_LINK_STATIONS stations
// whatever count says, names read to their field's width; a station listed
// twice or with a zero MAC is left out. A failed reading (ok false) keeps its
// reason and takes nowMs as its time when the table carries none.
Reading ReadingFromTable(const LinkStatusTable& table, bool ok, int64_t nowMs);

}  // namespace monitor
