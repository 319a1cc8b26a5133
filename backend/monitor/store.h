// The history database: the samples of the last 14 days, hourly min/avg/max
// for two years, the events and what the event deriver must remember.
//
// One connection, used from one thread (the monitor's writer). A database
// that is corrupt, locked past the busy wait, on a full disk or read-only is
// reported once, set aside (renamed, never deleted) and a new one is
// started; where no new one can be made either, history stays off.
#pragma once

#include "backend/monitor/events.h"
#include "backend/monitor/reading.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace monitor {

struct StoreOptions {
    std::string path;
    int busyTimeoutMs = 5000;                       // wait on a lock held by another program
    int64_t rawKeepMs = 14LL * 24 * 3600 * 1000;    // raw samples
    int64_t hourlyKeepMs = 730LL * 24 * 3600 * 1000; // hourly summaries, events, stations gone
    int64_t maxEvents = 100000;                     // newest kept beyond that
    bool syncToDisk = true;                         // off only where a test writes a year of samples
};

class HistoryStore {
public:
    // Receives each fault message (one line, no newline).
    using Log = std::function<void(const std::string&)>;

    HistoryStore(StoreOptions options, Log log);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens or creates the database (0600, WAL), migrating an older schema.
    // False when history is off (the reason was logged).
    bool open();
    bool active() const { return db_ != nullptr; }

    // Stores the reading, the events it raises (returned in *events with
    // their ids) and, once an hour of sample time, the hourly summaries and
    // the pruning. False when it could not be stored: the fault was handled
    // and logged, and history goes on in a new file when one could be made.
    bool append(const Reading& reading, std::vector<Event>* events = nullptr);

    // Remembered for readers (plexctl): the sampling period.
    bool setPeriod(int seconds);

    // Files set aside so far (tests, messages).
    const std::vector<std::string>& setAside() const { return setAside_; }

private:
    bool openFile();
    bool migrate();
    bool restore();
    bool write(const Reading& reading, std::vector<Event>* events);
    bool maintain(int64_t nowMs);
    bool exec(const char* sql);
    int64_t meta(const char* key, int64_t fallback);
    bool setMeta(const char* key, int64_t value);
    // Reports the fault, sets the file aside and opens a new one.
    void fault(int rc, const std::string& during);
    void closeDb();

    StoreOptions options_;
    Log log_;
    sqlite3* db_ = nullptr;
    EventDeriver deriver_;
    std::vector<std::string> setAside_;
    bool off_ = false;          // said once: no new database could be made
    int period_ = 0;
};

// The most the file grows to, in bytes, for a period and a number of
// stations (measured: about 16 bytes per reading, 26 per station sample, 40
// per station hour): (30 / period) x (0.7 + 1.2 x stations) MB of raw samples
// for 14 days, 0.8 MB per station of hourly summaries for two years, and at
// most 25 MB of events. README states it; a test holds a year to it.
inline int64_t HistorySizeBound(int periodS, int stations)
{
    const double mb = 30.0 / periodS * (0.7 + 1.2 * stations) + 0.8 * stations + 25.0;
    return static_cast<int64_t>(mb * 1e6);
}

// A fault's words for people: "is corrupt", "is locked by another program"...
std::string FaultText(int sqliteCode);

}  // namespace monitor
