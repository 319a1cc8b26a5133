// The sampler and the writer: a reading is taken on the caller's thread (in
// Plexard the main thread, between pipe requests) and handed to a writer
// thread through a bounded queue, so database work never delays a request.
#pragma once

#include "backend/monitor/reading.h"
#include "backend/monitor/store.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace monitor {

// Where a sample comes from: fills the table and says whether it succeeded
// (ReadLinkStatus in Plexard; a script in tests).
using SampleSource = std::function<bool(LinkStatusTable& table)>;
// The clock for readings that carry no time (a failed reading), ms since the epoch.
using NowFn = std::function<int64_t()>;

class Monitor {
public:
    static constexpr size_t QUEUE_LIMIT = 32;   // readings waiting for the writer, at most

    Monitor(StoreOptions store, int periodS, HistoryStore::Log log);
    ~Monitor();   // writes what is queued, then ends the writer
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    // One sample: reads the source, queues the reading. A full queue (a disk
    // that stalls for minutes) drops the reading and says so once.
    void sample(const SampleSource& source, const NowFn& now);
    void submit(Reading reading);

    // Waits until every queued reading is written (tests, shutdown).
    void flush();
    // Readings dropped because the queue was full.
    uint64_t dropped() const;

private:
    void run();

    HistoryStore::Log log_;
    HistoryStore store_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Reading> queue_;
    bool busy_ = false;
    bool stop_ = false;
    bool saidFull_ = false;
    uint64_t dropped_ = 0;
    std::thread writer_;
};

}  // namespace monitor
