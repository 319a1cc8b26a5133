/*
 * Keeps the history in one SQLite file and recovers from a bad file by renaming it aside and
 * starting afresh. open creates the file with mode 0600. openFile then configures the connection,
 * checks the schema version and integrity, migrates, reloads the event deriver and reapplies the
 * period. append runs write (reading, samples, raised events, every station's state) and maintain
 * in one IMMEDIATE transaction. Failures go to fault, which renames the file with its WAL and
 * shared-memory companions and opens a fresh one, or turns history off for good.
 */
#include "backend/monitor/store.h"

#include "common/history/sqlite_util.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace monitor {

namespace {

constexpr int64_t HOUR_MS = 3600LL * 1000;
constexpr int64_t DAY_MS = 24 * HOUR_MS;

// Each step takes the schema from its index to the next version, inside one
// transaction; a later version appends its step and never edits an old one.
const char* const MIGRATIONS[] = {
    // 0 -> 1
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE readings(time_ms INTEGER PRIMARY KEY, reason INTEGER NOT NULL, local_mac INTEGER NOT NULL,"
    " default_key INTEGER NOT NULL, stations INTEGER NOT NULL);"
    "CREATE TABLE samples(mac INTEGER NOT NULL, time_ms INTEGER NOT NULL, tei INTEGER NOT NULL,"
    " tx INTEGER NOT NULL, rx INTEGER NOT NULL, PRIMARY KEY(mac, time_ms)) WITHOUT ROWID;"
    "CREATE TABLE hourly(mac INTEGER NOT NULL, hour_ms INTEGER NOT NULL, samples INTEGER NOT NULL,"
    " tx_min INTEGER NOT NULL, tx_avg REAL NOT NULL, tx_max INTEGER NOT NULL,"
    " rx_min INTEGER NOT NULL, rx_avg REAL NOT NULL, rx_max INTEGER NOT NULL,"
    " PRIMARY KEY(mac, hour_ms)) WITHOUT ROWID;"
    "CREATE TABLE stations(mac INTEGER PRIMARY KEY, name TEXT NOT NULL, first_ms INTEGER NOT NULL,"
    " last_ms INTEGER NOT NULL, present INTEGER NOT NULL, low INTEGER NOT NULL,"
    " low_tx_median INTEGER NOT NULL, low_rx_median INTEGER NOT NULL);"
    "CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL, kind TEXT NOT NULL,"
    " mac INTEGER NOT NULL, name TEXT NOT NULL, text TEXT NOT NULL, tx INTEGER, rx INTEGER,"
    " tx_median INTEGER, rx_median INTEGER);"
    "CREATE INDEX events_time ON events(time_ms);",
};
// Ties the number of steps to SCHEMA_VERSION, so a version bump without its step fails to compile.
static_assert(std::size(MIGRATIONS) == SCHEMA_VERSION);

// Floors to the start of the hour, negative times included: 7,200,500 gives 7,200,000, and -1
// gives -3,600,000 rather than 0.
int64_t HourStart(int64_t ms) { return ms - ((ms % HOUR_MS) + HOUR_MS) % HOUR_MS; }

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// "<path>.set-aside-<UTC time>[-N]": beside the original, so the user finds it.
std::string AsideName(const std::string& path)
{
    char stamp[32];
    const time_t now = ::time(nullptr);
    struct tm tm {};
    ::gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    std::string name = path + ".set-aside-" + stamp;
    // While the name is taken, -2, -3 and so on are appended until a free one turns up.
    for (int n = 2; Exists(name); ++n)
        name = path + ".set-aside-" + stamp + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string FaultText(int code)
{
    // Masks an extended result code down to its primary code in the low byte, so
    // SQLITE_IOERR_WRITE, for example, reads as an input/output error.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "is corrupt";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked by another program";
    case SQLITE_FULL: return "cannot grow: the disk is full";
    case SQLITE_READONLY: return "is read-only";
    case SQLITE_CANTOPEN: return "cannot be opened";
    case SQLITE_IOERR: return "cannot be read or written (input/output error)";
    default: return "failed";
    }
}

HistoryStore::HistoryStore(StoreOptions options, Log log) : options_(std::move(options)), log_(std::move(log)) {}

HistoryStore::~HistoryStore() { closeDb(); }

void HistoryStore::closeDb()
{
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool HistoryStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int64_t HistoryStore::meta(const char* key, int64_t fallback)
{
    Stmt q(db_, "SELECT value FROM meta WHERE key = ?1");
    q.bind(1, std::string(key));
    return q.step() ? q.integer(0) : fallback;
}

bool HistoryStore::setMeta(const char* key, int64_t value)
{
    Stmt q(db_, "INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    return q.bind(1, std::string(key)).bind(2, value).run();
}

bool HistoryStore::open()
{
    // off_ is final: once history is off, no further attempt is made to open it.
    if (off_)
        return false;
    if (db_ != nullptr)
        return true;
    // The file is created here with mode 0600 because openFile asks SQLite only for READWRITE,
    // without CREATE; O_NOFOLLOW refuses a symbolic link at the path.
    const int fd = ::open(options_.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && !Exists(options_.path)) {
        off_ = true;
        log_("history is off: cannot create " + options_.path + " (" + std::strerror(errno) +
             "); Plexard keeps serving without history");
        return false;
    }
    if (fd >= 0)
        ::close(fd);
    // The file exists but cannot be opened for writing, so it goes to fault as read-only.
    if (fd < 0) {
        fault(SQLITE_READONLY, std::string("opening it: ") + std::strerror(errno));
        return db_ != nullptr;
    }
    // A fault met inside (a newer schema, a failed check) was handled there.
    const size_t asideBefore = setAside_.size();
    // A fault handled inside openFile shows up as off_ set or a new entry in setAside_. Only a
    // plain failure is reported here, with SQLite's own code and message when a handle exists.
    if (openFile() || off_ || setAside_.size() != asideBefore)
        return db_ != nullptr;
    const int rc = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    fault(rc, "opening it: " + why);
    return db_ != nullptr;
}

bool HistoryStore::openFile()
{
    closeDb();
    if (sqlite3_open_v2(options_.path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
        return false;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    int version = -1;
    {
        Stmt q(db_, "PRAGMA user_version");
        if (!q.step())
            return false;
        version = static_cast<int>(q.integer(0));
    }
    // Version 0 is a new or empty file. A file above SCHEMA_VERSION reaches fault with SQLITE_OK,
    // which fault words as "cannot be used".
    if (version > SCHEMA_VERSION) {
        // A newer program's file: not ours to rewrite.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        fault(SQLITE_OK, "it was written by a newer version (schema " + std::to_string(version) + ")");
        return db_ != nullptr;
    }
    // Incremental vacuum must be chosen before the first table exists.
    if (version == 0 && !exec("PRAGMA auto_vacuum = INCREMENTAL"))
        return false;
    {
        Stmt q(db_, "PRAGMA journal_mode = WAL");
        // journal_mode answers with the mode actually in force, so any answer other than "wal"
        // means WAL could not be enabled, and the open fails.
        if (!q.step() || q.text(0) != "wal")
            return false;
    }
    if (!exec(options_.syncToDisk ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF"))
        return false;
    {
        Stmt q(db_, "PRAGMA quick_check");
        if (!q.step())
            return false;
        // quick_check returns a single "ok" row when nothing is wrong; otherwise its first row
        // describes a problem, which goes into the log message.
        if (q.text(0) != "ok") {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            fault(SQLITE_CORRUPT, "the integrity check says: " + q.text(0));
            return db_ != nullptr;
        }
    }
    // A period set before the file was open, as the monitor's constructor does, is written into
    // meta here.
    return migrate() && restore() && (period_ == 0 || setPeriod(period_));
}

bool HistoryStore::migrate()
{
    Stmt q(db_, "PRAGMA user_version");
    if (!q.step())
        return false;
    for (int v = static_cast<int>(q.integer(0)); v < SCHEMA_VERSION; ++v) {
        const std::string bump = "PRAGMA user_version = " + std::to_string(v + 1);   // a number, not input
        const std::string appId = "PRAGMA application_id = " + std::to_string(APPLICATION_ID);
        if (!exec("BEGIN IMMEDIATE"))
            return false;
        // The step, the application id and the version bump commit together, so a failure leaves
        // the file at its previous version with nothing half-applied.
        if (!exec(MIGRATIONS[v]) || !exec(appId.c_str()) || !exec(bump.c_str()) || !exec("COMMIT")) {
            exec("ROLLBACK");
            return false;
        }
    }
    return true;
}

bool HistoryStore::restore()
{
    // Starting from a fresh deriver means that after fault opens a new file, nothing of the old
    // file's stations or samples stays in memory.
    deriver_ = EventDeriver();
    Stmt stations(db_, "SELECT mac, name, present, low, low_tx_median, low_rx_median FROM stations");
    while (stations.step()) {
        StationState s;
        s.mac = static_cast<uint64_t>(stations.integer(0));
        s.name = stations.text(1);
        s.present = stations.integer(2) != 0;
        s.low = stations.integer(3) != 0;
        s.lowTxMedian = static_cast<int>(stations.integer(4));
        s.lowRxMedian = static_cast<int>(stations.integer(5));
        deriver_.restoreStation(s);
    }
    if (!stations.ok())
        return false;
    // The window counts back from the newest stored reading, not from the clock, so after a long
    // stop the medians still rest on the last day of samples. Ordering by time fills each
    // station's deques oldest first.
    Stmt samples(db_,
                 "SELECT mac, time_ms, tx, rx FROM samples"
                 " WHERE time_ms > (SELECT COALESCE(MAX(time_ms), 0) FROM readings) - ?1 ORDER BY time_ms");
    samples.bind(1, EventDeriver::WINDOW_MS);
    while (samples.step())
        deriver_.restoreSample(static_cast<uint64_t>(samples.integer(0)), samples.integer(1),
                               static_cast<uint16_t>(samples.integer(2)), static_cast<uint16_t>(samples.integer(3)));
    if (!samples.ok())
        return false;
    Stmt key(db_, "SELECT MAX(time_ms) FROM events WHERE kind = ?1");
    key.bind(1, std::string(EVENT_DEFAULT_KEY));
    // MAX over no rows still yields one row holding NULL, hence the isNull check; without a stored
    // key event the deriver keeps -1.
    if (key.step() && !key.isNull(0))
        deriver_.restoreKeyEvent(key.integer(0));
    return key.ok();
}

bool HistoryStore::setPeriod(int seconds)
{
    period_ = seconds;
    return db_ == nullptr || setMeta("period_s", seconds);
}

bool HistoryStore::append(const Reading& reading, std::vector<Event>* events)
{
    // Opens lazily; once off_ is set, open fails at once and every append returns false.
    if (db_ == nullptr && !open())
        return false;
    std::vector<Event> raised;
    // IMMEDIATE takes the write lock at the start, so any wait on another program happens here,
    // within the busy timeout, rather than midway through the writes.
    if (!exec("BEGIN IMMEDIATE")) {
        fault(sqlite3_extended_errcode(db_), std::string("starting a write: ") + sqlite3_errmsg(db_));
        return false;
    }
    if (!write(reading, &raised) || !exec("COMMIT")) {
        const int rc = sqlite3_extended_errcode(db_);
        const std::string why = sqlite3_errmsg(db_);
        exec("ROLLBACK");
        fault(rc, "storing a sample: " + why);
        return false;
    }
    if (events != nullptr)
        *events = std::move(raised);
    return true;
}

bool HistoryStore::write(const Reading& r, std::vector<Event>* events)
{
    // time_ms is the key, so a second reading in the same millisecond replaces the first rather
    // than failing the transaction.
    Stmt reading(db_,
                 "INSERT OR REPLACE INTO readings(time_ms, reason, local_mac, default_key, stations)"
                 " VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!reading.bind(1, r.timeMs).bind(2, r.reason).bind(3, static_cast<int64_t>(r.localMac))
             .bind(4, r.defaultKey ? 1 : 0).bind(5, static_cast<int64_t>(r.stations.size())).run())
        return false;
    Stmt sample(db_, "INSERT OR REPLACE INTO samples(mac, time_ms, tei, tx, rx) VALUES(?1, ?2, ?3, ?4, ?5)");
    for (const StationSample& s : r.stations) {
        sample.reset();
        if (!sample.bind(1, static_cast<int64_t>(s.mac)).bind(2, r.timeMs).bind(3, s.tei).bind(4, s.tx).bind(5, s.rx).run())
            return false;
    }
    *events = deriver_.feed(r);
    Stmt event(db_,
               "INSERT INTO events(time_ms, kind, mac, name, text, tx, rx, tx_median, rx_median)"
               " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (Event& e : *events) {
        event.reset();
        event.bind(1, e.timeMs).bind(2, e.kind).bind(3, static_cast<int64_t>(e.mac)).bind(4, e.name).bind(5, e.text);
        const int rates[] = {e.tx, e.rx, e.txMedian, e.rxMedian};
        // Only rates of zero or more are bound; the others are left unbound.
        for (int i = 0; i < 4; ++i)
            if (rates[i] >= 0)
                event.bind(6 + i, static_cast<int64_t>(rates[i]));
        if (!event.run())
            return false;
        e.id = sqlite3_last_insert_rowid(db_);
    }
    // first_ms is set only on insert. last_ms moves on only while the station is present, so a
    // vanished station keeps the time it was last seen, which the pruning in maintain compares.
    Stmt station(db_,
                 "INSERT INTO stations(mac, name, first_ms, last_ms, present, low, low_tx_median, low_rx_median)"
                 " VALUES(?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7)"
                 " ON CONFLICT(mac) DO UPDATE SET name = ?2, present = ?4, low = ?5, low_tx_median = ?6,"
                 " low_rx_median = ?7,"
                 " last_ms = CASE WHEN ?4 THEN ?3 ELSE last_ms END");
    for (const StationState& s : deriver_.stations()) {
        station.reset();
        if (!station.bind(1, static_cast<int64_t>(s.mac)).bind(2, s.name).bind(3, r.timeMs)
                 .bind(4, s.present ? 1 : 0).bind(5, s.low ? 1 : 0).bind(6, s.lowTxMedian)
                 .bind(7, s.lowRxMedian).run())
            return false;
    }
    return maintain(r.timeMs);
}

bool HistoryStore::maintain(int64_t nowMs)
{
    const int64_t hour = HourStart(nowMs);
    const int64_t rolled = meta("rolled_until_ms", -1);
    // On the first pass there is no earlier hour to roll up: the current hour start is recorded
    // and nothing else runs.
    if (rolled < 0)
        return setMeta("rolled_until_ms", hour);
    // Within the same hour nothing runs, so rollup and pruning happen at most once per hour of
    // reading time.
    if (hour <= rolled)
        return true;
    // The hours that ended since the last pass, summarised per station.
    Stmt roll(db_,
              "INSERT OR REPLACE INTO hourly(mac, hour_ms, samples, tx_min, tx_avg, tx_max, rx_min, rx_avg, rx_max)"
              " SELECT mac, time_ms - (time_ms % 3600000), COUNT(*), MIN(tx), AVG(tx), MAX(tx), MIN(rx), AVG(rx), MAX(rx)"
              " FROM samples WHERE time_ms >= ?1 AND time_ms < ?2 GROUP BY mac, time_ms - (time_ms % 3600000)");
    // Example: rolled_until at 10:00 and a reading at 12:15 give hour 12:00. Samples from 10:00 to
    // 11:59 become one hourly row per station and hour, and the running hour waits for a later
    // pass.
    if (!roll.bind(1, rolled).bind(2, hour).run())
        return false;
    const int64_t rawCut = nowMs - options_.rawKeepMs;
    const int64_t longCut = nowMs - options_.hourlyKeepMs;
    Stmt s1(db_, "DELETE FROM samples WHERE time_ms < ?1");
    Stmt s2(db_, "DELETE FROM readings WHERE time_ms < ?1");
    Stmt s3(db_, "DELETE FROM hourly WHERE hour_ms < ?1");
    Stmt s4(db_, "DELETE FROM events WHERE time_ms < ?1");
    Stmt s5(db_, "DELETE FROM stations WHERE present = 0 AND last_ms < ?1");
    // Keeps the newest maxEvents events: the subquery finds the id just past that many from the
    // newest, and it and all older ones are deleted. With fewer events the subquery yields NULL
    // and nothing is deleted.
    Stmt s6(db_, "DELETE FROM events WHERE id <= (SELECT id FROM events ORDER BY id DESC LIMIT 1 OFFSET ?1)");
    if (!s1.bind(1, rawCut).run() || !s2.bind(1, rawCut).run() || !s3.bind(1, longCut).run() ||
        !s4.bind(1, longCut).run() || !s5.bind(1, longCut).run() || !s6.bind(1, options_.maxEvents).run())
        return false;
    if (!setMeta("rolled_until_ms", hour))
        return false;
    // Pages freed by the pruning go back to the file system once a day.
    if (hour - meta("vacuumed_ms", 0) >= DAY_MS)
        return setMeta("vacuumed_ms", hour) && exec("PRAGMA incremental_vacuum");
    return true;
}

void HistoryStore::fault(int rc, const std::string& during)
{
    closeDb();
    const std::string path = options_.path;
    // SQLITE_OK marks a fault with no SQLite error, such as a newer schema.
    const std::string what = rc == SQLITE_OK ? "cannot be used" : FaultText(rc);
    const std::string aside = AsideName(path);
    std::string message = "the history database " + path + " " + what + " (" + during + "); ";
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        off_ = true;
        log_(message + "it could not be set aside (" + std::strerror(errno) +
             "): history is off, Plexard keeps serving without it");
        return;
    }
    // The journal and its index belong to the file they follow.
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(path + suffix))
            ::rename((path + suffix).c_str(), (aside + suffix).c_str());
    setAside_.push_back(aside);
    message += "it was set aside as " + aside;
    // O_EXCL creates the file only if nothing has taken the path in the meantime; openFile then
    // builds it up from schema 0 through migrate.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
        ::close(fd);
    if (fd >= 0 && openFile()) {
        log_(message + " and a new one started");
        return;
    }
    const std::string why = db_ ? sqlite3_errmsg(db_) : std::strerror(errno);
    closeDb();
    off_ = true;
    log_(message + "; no new one could be started (" + why + "): history is off, Plexard keeps serving without it");
}

}  // namespace monitor
