/*
 * Opens the history database read-only and answers queries on its events, samples, hourly
 * summaries, stations, meta and readings tables. open must succeed before any query: it stores the
 * path that messages name, sets the handle every query runs on, and checks the file's marks. Each
 * list query clears the caller's vector, binds its values into a Stmt, copies every row, and turns
 * any end other than SQLITE_DONE into an error through fail.
 */
#include "common/history/reader.h"

#include <cstddef>

#include "common/history/sqlite_util.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace monitor {

// db_ can hold a handle even after a failed sqlite3_open_v2, and that handle is still closed here.
HistoryReader::~HistoryReader()
{
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
}

// Always returns false, so callers can write `return fail(error)` or `ok || fail(error)`; without
// a handle there is no SQLite message to report.
bool HistoryReader::fail(std::string* error)
{
    *error = path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot be opened");
    return false;
}

bool HistoryReader::open(const std::string& path, std::string* error)
{
    path_ = path;
    struct stat st {};
    // A missing or zero-length file is reported as no history yet rather than as a broken
    // database.
    if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) {
        *error = "no history yet: " + path + " does not exist (turn monitoring on with 'plexctl monitor on')";
        return false;
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(error);
    // Waits up to 2 s while the writer holds a lock instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    Stmt q(db_, "PRAGMA application_id");
    Stmt v(db_, "PRAGMA user_version");
    if (!q.step() || !v.step())
        return fail(error);
    if (q.integer(0) != APPLICATION_ID) {
        // Plexard creating the file: its journal mode is set before the tables
        // and the marks, so for a moment it holds nothing of anyone's.
        Stmt objects(db_, "SELECT COUNT(*) FROM sqlite_master");
        // A file with no application id, no user version and no objects at all counts as still
        // being created; any other mismatch is a foreign file.
        if (q.integer(0) == 0 && v.integer(0) == 0 && objects.step() && objects.integer(0) == 0) {
            *error = "no history yet: " + path + " is being created";
            return false;
        }
        *error = path + " is not a Lineview history database";
        return false;
    }
    // Older schemas are accepted; only a higher number than this reader knows is refused.
    if (v.integer(0) > SCHEMA_VERSION) {
        *error = path + " was written by a newer version (schema " + std::to_string(v.integer(0)) + ")";
        return false;
    }
    return true;
}

bool HistoryReader::events(int64_t sinceMs, int64_t afterId, std::vector<Event>* out, std::string* error)
{
    out->clear();
    Stmt q(db_,
           "SELECT id, time_ms, kind, mac, name, text, tx, rx, tx_median, rx_median FROM events"
           " WHERE id > ?1 AND time_ms >= ?2 ORDER BY id");
    // Passing the last id seen as afterId returns only events added since then.
    q.bind(1, afterId).bind(2, sinceMs);
    while (q.step()) {
        Event e;
        e.id = q.integer(0);
        e.timeMs = q.integer(1);
        e.kind = q.text(2);
        e.mac = static_cast<uint64_t>(q.integer(3));
        e.name = q.text(4);
        e.text = q.text(5);
        int* rates[] = {&e.tx, &e.rx, &e.txMedian, &e.rxMedian};
        for (int i = 0; i < 4; ++i)
            *rates[i] = q.isNull(6 + i) ? -1 : static_cast<int>(q.integer(6 + i));
        out->push_back(std::move(e));
    }
    return q.rc() == SQLITE_DONE || fail(error);
}

bool HistoryReader::newestEvents(size_t count, std::vector<Event>* out, std::string* error)
{
    if (!events(0, 0, out, error))
        return false;
    // For example, 120 events and count 50 erase the first 70 and keep the newest 50 in id order;
    // count 0 empties the list.
    if (out->size() > count)
        out->erase(out->begin(), out->end() - static_cast<std::ptrdiff_t>(count));
    return true;
}

bool HistoryReader::history(uint64_t mac, int64_t sinceMs, std::vector<HistoryRow>* out, std::string* error)
{
    out->clear();
    const int64_t m = static_cast<int64_t>(mac);
    // Hours still covered by raw samples are shown raw.
    Stmt first(db_, "SELECT MIN(time_ms) FROM samples WHERE mac = ?1");
    // MIN over no rows still yields one row holding NULL, so only a real error fails here.
    if (!first.bind(1, m).step() && first.rc() != SQLITE_DONE)
        return fail(error);
    // Without raw samples every hour passes the upper bound.
    const int64_t rawStart = first.isNull(0) ? INT64_MAX : first.integer(0);
    Stmt hourly(db_,
                "SELECT hour_ms, samples, tx_min, tx_avg, tx_max, rx_min, rx_avg, rx_max FROM hourly"
                " WHERE mac = ?1 AND hour_ms + 3600000 > ?2 AND hour_ms + 3600000 <= ?3 ORDER BY hour_ms");
    hourly.bind(1, m).bind(2, sinceMs).bind(3, rawStart);
    while (hourly.step()) {
        HistoryRow row;
        row.timeMs = hourly.integer(0);
        row.samples = hourly.integer(1);
        row.txMin = static_cast<int>(hourly.integer(2));
        row.txAvg = hourly.real(3);
        row.txMax = static_cast<int>(hourly.integer(4));
        row.rxMin = static_cast<int>(hourly.integer(5));
        row.rxAvg = hourly.real(6);
        row.rxMax = static_cast<int>(hourly.integer(7));
        out->push_back(row);
    }
    if (hourly.rc() != SQLITE_DONE)
        return fail(error);
    Stmt raw(db_, "SELECT time_ms, tx, rx FROM samples WHERE mac = ?1 AND time_ms >= ?2 ORDER BY time_ms");
    raw.bind(1, m).bind(2, sinceMs);
    while (raw.step()) {
        HistoryRow row;
        row.timeMs = raw.integer(0);
        // A raw row keeps samples at 1 with min, avg and max all equal to the sample.
        row.txMin = row.txMax = static_cast<int>(raw.integer(1));
        row.rxMin = row.rxMax = static_cast<int>(raw.integer(2));
        row.txAvg = row.txMin;
        row.rxAvg = row.rxMin;
        out->push_back(row);
    }
    return raw.rc() == SQLITE_DONE || fail(error);
}

bool HistoryReader::stations(std::vector<KnownStation>* out, std::string* error)
{
    out->clear();
    Stmt q(db_, "SELECT mac, name, first_ms, last_ms, present FROM stations ORDER BY mac");
    while (q.step()) {
        KnownStation s;
        s.mac = static_cast<uint64_t>(q.integer(0));
        s.name = q.text(1);
        s.firstMs = q.integer(2);
        s.lastMs = q.integer(3);
        s.present = q.integer(4) != 0;
        out->push_back(std::move(s));
    }
    return q.rc() == SQLITE_DONE || fail(error);
}

// Returns nullopt both when reading fails (error set) and when no station has this mac.
std::optional<KnownStation> HistoryReader::station(uint64_t mac, std::string* error)
{
    std::vector<KnownStation> all;
    if (!stations(&all, error))
        return std::nullopt;
    for (const KnownStation& s : all)
        if (s.mac == mac)
            return s;
    return std::nullopt;
}

int HistoryReader::periodS()
{
    Stmt q(db_, "SELECT value FROM meta WHERE key = 'period_s'");
    // 0 when the writer stored no period or the query fails.
    return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

int64_t HistoryReader::lastReadingMs()
{
    Stmt q(db_, "SELECT MAX(time_ms) FROM readings");
    // MAX over an empty table is NULL, reported as 0.
    return q.step() && !q.isNull(0) ? q.integer(0) : 0;
}

int64_t HistoryReader::readings()
{
    Stmt q(db_, "SELECT COUNT(*) FROM readings");
    return q.step() ? q.integer(0) : 0;
}

}  // namespace monitor
