// Read-only access to the history database for plexctl and Lineview:
// the events, a station's rates, the stations known. Opens the file read-only
// and never changes it, so it may run beside the Plexard that writes.
#pragma once

#include "common/history/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace monitor {

// One row of a station's history: a raw sample (samples == 1, min = avg =
// max) or an hour's summary of older samples.
struct HistoryRow {
    int64_t timeMs = 0;     // the sample's time, or the start of the hour
    int64_t samples = 1;
    int txMin = 0, txMax = 0, rxMin = 0, rxMax = 0;
    double txAvg = 0, rxAvg = 0;
};

struct KnownStation {
    uint64_t mac = 0;
    std::string name;
    int64_t firstMs = 0, lastMs = 0;
    bool present = false;
};

class HistoryReader {
public:
    HistoryReader() = default;
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    // False with a message when the file is missing, not ours or too new.
    bool open(const std::string& path, std::string* error);

    // Events with id > afterId and time >= sinceMs, oldest first.
    bool events(int64_t sinceMs, int64_t afterId, std::vector<Event>* out, std::string* error);
    // The newest `count` events, oldest first (what a support report shows).
    bool newestEvents(size_t count, std::vector<Event>* out, std::string* error);
    // The hourly summaries older than the raw samples kept, then the raw samples.
    bool history(uint64_t mac, int64_t sinceMs, std::vector<HistoryRow>* out, std::string* error);
    bool stations(std::vector<KnownStation>* out, std::string* error);
    std::optional<KnownStation> station(uint64_t mac, std::string* error);

    // The sampling period the writer recorded (0 when none) and the time of the
    // last reading (0 when none).
    int periodS();
    int64_t lastReadingMs();
    // Readings stored (each sample, whether it reached the adapter or not).
    int64_t readings();

private:
    bool fail(std::string* error);
    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace monitor
