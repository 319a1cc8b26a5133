// The events of the link history as stored: what the writer derives
// (backend/monitor/events.h) and what the readers (plexctl, Lineview) show.
#pragma once

#include <cstdint>
#include <string>

namespace monitor {

// The schema the writer keeps; older files are migrated step by step.
constexpr int SCHEMA_VERSION = 1;
// "LnVw": marks the file as ours for file(1) and for the reader.
constexpr int APPLICATION_ID = 0x4C6E5677;

// Kinds, as stored and printed.
constexpr const char* EVENT_STATION_NEW = "station_new";
constexpr const char* EVENT_STATION_LOST = "station_lost";
constexpr const char* EVENT_STATION_BACK = "station_back";
constexpr const char* EVENT_RATE_LOW = "rate_low";
constexpr const char* EVENT_RATE_RECOVERED = "rate_recovered";
constexpr const char* EVENT_DEFAULT_KEY = "default_key";

struct Event {
    int64_t id = 0;          // the store's; 0 before it is stored
    int64_t timeMs = 0;
    std::string kind;        // EVENT_*
    uint64_t mac = 0;        // the station, or the local adapter for default_key
    std::string name;        // the station's last known name
    std::string text;        // one line for people
    int tx = -1, rx = -1;    // rates of the sample that raised it, -1 when none
    int txMedian = -1, rxMedian = -1;   // rate events: the 24-hour medians
};

}  // namespace monitor
