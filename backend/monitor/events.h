// Events derived from the samples: a station that is new, vanishes or
// returns; a link whose rate stays below half of its own 24-hour median for
// three samples in a row, and its recovery; the network still on the default
// key. Pure logic: the store feeds it and keeps what it returns.
#pragma once

#include "backend/monitor/reading.h"
#include "common/history/event.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace monitor {

// What the deriver remembers of a station across restarts.
struct StationState {
    uint64_t mac = 0;
    std::string name;
    bool present = false;
    bool low = false;
    // While low: the medians the drop was judged against; the link has
    // recovered when both directions are back at half of them or more.
    int lowTxMedian = 0, lowRxMedian = 0;
};

class EventDeriver {
public:
    static constexpr int64_t WINDOW_MS = 24LL * 3600 * 1000;
    static constexpr int LOW_RUN = 3;            // samples in a row below half the median
    static constexpr size_t MIN_HISTORY = 3;     // samples before a median means anything
    static constexpr int64_t KEY_REMINDER_MS = 24LL * 3600 * 1000;

    // Restores the memory kept in the store: the stations, their samples of
    // the last 24 hours (oldest first) and the last default-key event.
    void restoreStation(const StationState& state);
    void restoreSample(uint64_t mac, int64_t timeMs, uint16_t tx, uint16_t rx);
    void restoreKeyEvent(int64_t timeMs) { lastKeyEventMs_ = timeMs; }

    // The events this reading raises, in a fixed order (by MAC within a kind).
    std::vector<Event> feed(const Reading& reading);

    std::vector<StationState> stations() const;
    // The 24-hour median of a station's TX or RX rate (-1 without history).
    int median(uint64_t mac, bool tx) const;

private:
    struct Link {
        StationState state;
        std::deque<int64_t> times;
        std::deque<uint16_t> tx, rx;
        int lowRun = 0;
    };
    void trim(Link& link, int64_t nowMs);
    static int Median(const std::deque<uint16_t>& values);

    std::map<uint64_t, Link> links_;
    int64_t lastKeyEventMs_ = -1;
};

}  // namespace monitor
