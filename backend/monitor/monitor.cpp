/*
 * Carries readings from the sampling thread to one writer thread that appends them to the history
 * store. submit queues under mutex_ and wakes the writer. run takes one reading at a time,
 * releases the lock while the store writes, and signals idle_ when the queue drains so flush can
 * return. After the destructor sets stop_, run still writes what is queued before it ends.
 */
#include "backend/monitor/monitor.h"

#include <cstring>

namespace monitor {

Monitor::Monitor(StoreOptions store, int periodS, HistoryStore::Log log)
    : log_(log), store_(std::move(store), std::move(log))
{
    store_.setPeriod(periodS);
    // The file is opened on the writer thread: a slow disk or a long check
    // of a large file never holds up Plexard's start.
    writer_ = std::thread([this] {
        store_.open();
        run();
    });
}

Monitor::~Monitor()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void Monitor::sample(const SampleSource& source, const NowFn& now)
{
    LinkStatusTable table;
    // Fields the source leaves unset read as zero; a time of zero makes the reading take now().
    std::memset(&table, 0, sizeof table);
    const bool ok = source(table);
    submit(ReadingFromTable(table, ok, now()));
}

void Monitor::submit(Reading reading)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.size() >= QUEUE_LIMIT) {
            ++dropped_;
            // Logged once per backlog: run clears saidFull_ when the queue empties again.
            if (!saidFull_)
                log_("the history database falls behind: samples are dropped until it catches up");
            saidFull_ = true;
            return;
        }
        queue_.push_back(std::move(reading));
    }
    wake_.notify_one();
}

void Monitor::flush()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

uint64_t Monitor::dropped() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

void Monitor::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Sleeps until a reading comes: no wake-ups of its own.
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) {
            idle_.notify_all();
            return;
        }
        Reading reading = std::move(queue_.front());
        queue_.pop_front();
        // busy_ covers the reading already taken off the queue, so flush does not return while it
        // is still being written.
        busy_ = true;
        lock.unlock();
        store_.append(reading);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) {
            saidFull_ = false;
            idle_.notify_all();
        }
    }
}

}  // namespace monitor
