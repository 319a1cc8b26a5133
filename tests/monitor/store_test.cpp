// The history database: its file (0600, WAL, schema version), what it keeps
// for how long, its size over a year in fake time, and its faults (each one
// message, the old file set aside intact, a new one started or history off).
#include "monitor_fixture.h"

#include "backend/monitor/monitor.h"
#include "common/history/reader.h"
#include "backend/monitor/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace monitor;

namespace {

// Two station MACs shared by the store tests.
constexpr uint64_t A = 0x00B052000002ULL;
constexpr uint64_t B = 0x00B052000003ULL;

// Collects each log line the store or monitor writes, so tests can check that each fault is said
// once. The lambda captures this, so a Messages must outlive the store that uses its log.
struct Messages {
    std::vector<std::string> lines;
    HistoryStore::Log log()
    {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opens the file read-only. Returns -1 when the file or the table cannot be queried.
int64_t Count(const std::string& path, const char* table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* q = nullptr;
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;   // a fixed table name of the test
    int64_t n = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        n = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return n;
}

// The file's size with everything in its journal moved into it.
int64_t CheckpointedSize(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // TRUNCATE moves the WAL into the main file and empties the WAL, so the main file's size alone
    // measures everything stored.
    const int rc = sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rc, SQLITE_OK);
    return FileSize(path);
}

// Reads the stored events through HistoryReader. A failure becomes a test failure and an empty
// list.
std::vector<Event> Events(const std::string& path)
{
    HistoryReader reader;
    std::string error;
    std::vector<Event> events;
    EXPECT_TRUE(reader.open(path, &error)) << error;
    EXPECT_TRUE(reader.events(0, 0, &events, &error)) << error;
    return events;
}

TEST(HistoryStore, NewFileIsPrivateVersionedAndInWalMode)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    {
        // The scope closes the store before the read-only connection below inspects the file.
        HistoryStore store({path}, messages.log());
        ASSERT_TRUE(store.open());
        ASSERT_TRUE(store.setPeriod(30));
        ASSERT_TRUE(store.append(MakeReading(T0, {{A, 100, 90, "den"}})));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // The WAL file exists after the first write, and it is 0600 too.
        ASSERT_EQ(::stat((path + "-wal").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // journal_mode reads wal from the file, and the two version marks identify the schema and the
    // application.
    for (auto [pragma, expected] : std::vector<std::pair<const char*, std::string>>{
             {"PRAGMA journal_mode", "wal"},
             {"PRAGMA user_version", std::to_string(SCHEMA_VERSION)},
             {"PRAGMA application_id", std::to_string(APPLICATION_ID)}}) {
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, pragma, -1, &q, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), expected) << pragma;
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    HistoryReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(path, &error)) << error;
    EXPECT_EQ(reader.periodS(), 30);
    // The last reading's time comes back as stored.
    EXPECT_EQ(reader.lastReadingMs(), T0);
    EXPECT_TRUE(messages.lines.empty());
}

// What a reader says of a file that is not (yet) a history: one Plexard is
// still creating is "no history yet", another program's database is refused.
TEST(HistoryReader, AFileBeingCreatedIsNoHistoryYetAndAForeignOneIsRefused)
{
    struct Case {
        const char* what;
        const char* sql;   // run on a new file; null: the file is left empty
        const char* said;
    } cases[] = {
        {"empty file", nullptr, "no history yet"},
        {"journal mode set, nothing else yet", "PRAGMA journal_mode = WAL", "no history yet"},
        {"another program's tables", "CREATE TABLE notes(text)", "is not a Lineview history database"},
        {"another program's mark", "PRAGMA application_id = 7", "is not a Lineview history database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir.path() + "/history.sqlite";
        // Creates an empty file. sqlite opens it as a new, empty database.
        std::ofstream(path).close();
        if (c.sql) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        HistoryReader reader;
        std::string error;
        EXPECT_FALSE(reader.open(path, &error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

TEST(HistoryStore, AReopenedStoreRemembersStationsAndTheirMedians)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    {
        HistoryStore store({path}, messages.log());
        // Ten readings with both stations. The first store is closed at the end of the scope.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(store.append(MakeReading(T0 + i * 30 * SECOND, {{A, 100, 100}, {B, 80, 80}})));
    }
    HistoryStore store({path}, messages.log());
    std::vector<Event> all;
    for (int i = 10; i < 13; ++i) {
        std::vector<Event> events;
        // Only A after reopening: B's absence is a loss, and A's tx of 30 against its stored
        // median of 100 is a drop.
        ASSERT_TRUE(store.append(MakeReading(T0 + i * 30 * SECOND, {{A, 30, 100}}), &events));
        all.insert(all.end(), events.begin(), events.end());
    }
    ASSERT_EQ(all.size(), 2u);   // no second "new station" after the restart
    EXPECT_EQ(all[0].kind, EVENT_STATION_LOST);
    EXPECT_EQ(all[0].mac, B);
    EXPECT_EQ(all[1].kind, EVENT_RATE_LOW);
    // Ids grow in the order the events are made.
    EXPECT_GT(all[1].id, all[0].id);
    EXPECT_EQ(Events(path).size(), 4u);   // two new stations, the loss, the drop
}

TEST(HistoryStore, RawSamplesLastFourteenDaysThenHourlySummaries)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    HistoryStore store({path}, messages.log());
    // 16 days, one sample every 10 minutes; TX alternates 100/200 within each hour.
    const int64_t step = 10 * MINUTE;
    const int64_t end = T0 + 16 * DAY;
    // Odd step indexes get 200 and even ones 100, so each hour holds three of each and averages
    // 150.
    for (int64_t t = T0; t < end; t += step)
        ASSERT_TRUE(store.append(MakeReading(t, {{A, static_cast<uint16_t>(((t - T0) / step) % 2 ? 200 : 100), 50}})));
    HistoryReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(path, &error)) << error;
    std::vector<HistoryRow> rows;
    ASSERT_TRUE(reader.history(A, 0, &rows, &error)) << error;
    ASSERT_FALSE(rows.empty());
    // The oldest two days come as hours, the rest raw, in time order.
    const HistoryRow& firstHour = rows.front();
    // An hourly row is stamped at the start of its hour.
    EXPECT_EQ(firstHour.timeMs, T0);
    EXPECT_EQ(firstHour.samples, 6);
    EXPECT_EQ(firstHour.txMin, 100);
    EXPECT_EQ(firstHour.txMax, 200);
    EXPECT_DOUBLE_EQ(firstHour.txAvg, 150.0);
    size_t hours = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(rows[i].timeMs, rows[i - 1].timeMs);
        }
        // A row that sums more than one sample is an hourly summary.
        hours += rows[i].samples > 1;
    }
    // About 48 hours lie beyond the 14-day raw window; 47 or 48 depending on where the cut falls
    // inside an hour.
    EXPECT_GE(hours, 47u);
    EXPECT_LE(hours, 48u);
    const int64_t lastSample = end - step;
    EXPECT_EQ(rows.back().timeMs, lastSample);
    // Raw samples kept: 14 days at 6 an hour, plus one hour's worth of margin.
    EXPECT_LE(Count(path, "samples"), 14 * 24 * 6 + 6);
    // --since cuts both kinds.
    ASSERT_TRUE(reader.history(A, end - HOUR, &rows, &error));
    // The last hour is raw: samples at end - 60 minutes through end - 10 minutes, six in all.
    EXPECT_EQ(rows.size(), 6u);
}

// The bound README states (HistorySizeBound). A year at a 15-minute period
// with four stations stays within it, and after the first month only the
// hourly summaries grow.
TEST(HistoryStore, AYearInFakeTimeStaysWithinTheStatedBound)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    // 900 s steps: 35040 readings over the year.
    const int periodS = 900;
    const int stations = 4;
    int64_t sizeAtMonth = 0;
    {
        StoreOptions options{path};
        options.syncToDisk = false;   // the file's contents are what is measured, not the disk
        HistoryStore store(options, messages.log());
        const int64_t step = periodS * SECOND;
        int i = 0;
        for (int64_t t = T0; t < T0 + 365 * DAY; t += step, ++i) {
            // A link that drops now and then, so events are written too.
            const uint16_t tx = i % 500 < 4 ? 10 : 150;
            ASSERT_TRUE(store.append(MakeReading(
                t, {{A, tx, 140}, {B, 90, 80}, {0x00B052000004ULL, 60, 60}, {0x00B052000005ULL, 30, 30}})));
            // 30 days is exactly 2880 steps of 900 s, so t reaches this value.
            if (t - T0 == 30 * DAY)
                sizeAtMonth = CheckpointedSize(path);
        }
    }
    const int64_t size = CheckpointedSize(path);
    RecordProperty("bytes_after_a_year", std::to_string(size));
    // The events' share of the bound (25 MB) is far above what a year of
    // these writes; held to the rest of it, with 0.5 MB for them.
    const int64_t bound = HistorySizeBound(periodS, stations) - 25000000 + 500000;
    EXPECT_LT(size, bound) << size;
    // Per station: 14 days of raw samples (1344 at 900 s) plus one hour's (4) margin.
    EXPECT_LE(Count(path, "samples"), stations * (14 * 86400 / periodS + 3600 / periodS));
    // At most one hourly row per station per hour of the year.
    EXPECT_LE(Count(path, "hourly"), stations * 365 * 24);
    // After the first month only the hourly summaries grow: 11 months of them, 40 bytes each.
    const double hourlyGrowth = stations * 335 * 24 * 40.0;
    // The actual growth must lie between half of that estimate and a quarter above it. 335 days is
    // the year less its first 30.
    EXPECT_LT(size - sizeAtMonth, hourlyGrowth * 1.25) << size << " vs " << sizeAtMonth;
    EXPECT_GT(size - sizeAtMonth, hourlyGrowth * 0.5) << size << " vs " << sizeAtMonth;
    EXPECT_TRUE(messages.lines.empty());
}

// Fault cases, each with the file as the fault leaves it.
struct FaultCase {
    // Each case is a name, a function that leaves the fault in the file, and a fragment the single
    // message must contain.
    const char* name;
    void (*make)(const std::string& path);
    const char* message;
};

// Not a database at all: 8 KiB of 'x'.
void Garbage(const std::string& path)
{
    std::ofstream(path) << std::string(8192, 'x');
}

void NewerSchema(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // user_version 99 stands for a schema newer than the store knows, which the message names.
    sqlite3_exec(db, "CREATE TABLE t(x); PRAGMA user_version = 99;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A valid database whose table pages were overwritten: found by the check at open.
void DamagedPages(const std::string& path)
{
    {
        // 200 readings give the file several pages. The store is closed before the overwrite.
        HistoryStore store({path}, [](const std::string&) {});
        for (int i = 0; i < 200; ++i)
            store.append(MakeReading(T0 + i * 30 * SECOND, {{A, 100, 100}, {B, 90, 90}}));
    }
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites bytes 12288 to 16383, the fourth page at sqlite's default page size of 4096
    // bytes.
    f.seekp(3 * 4096);
    const std::string junk(4096, '\x5a');
    f.write(junk.data(), junk.size());
}

TEST(HistoryStore, ABadFileIsSetAsideIntactAndANewOneStarted)
{
    const std::vector<FaultCase> cases = {
        {"not a database", Garbage, "is corrupt"},
        {"damaged pages", DamagedPages, "is corrupt"},
        {"a newer schema", NewerSchema, "newer version (schema 99)"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.path() + "/history.sqlite";
        c.make(path);
        // Kept to compare with the set-aside copy byte for byte.
        const std::string before = Slurp(path);
        Messages messages;
        HistoryStore store({path}, messages.log());
        // open succeeds despite the fault: the bad file is moved away and a fresh one created.
        ASSERT_TRUE(store.open());
        ASSERT_EQ(messages.lines.size(), 1u);
        EXPECT_NE(messages.lines[0].find(c.message), std::string::npos) << messages.lines[0];
        EXPECT_NE(messages.lines[0].find("set aside as"), std::string::npos) << messages.lines[0];
        EXPECT_NE(messages.lines[0].find("a new one started"), std::string::npos) << messages.lines[0];
        ASSERT_EQ(store.setAside().size(), 1u);
        EXPECT_EQ(Slurp(store.setAside()[0]), before);
        ASSERT_TRUE(store.append(MakeReading(T0, {{A, 100, 100}})));
        // One event, A's station_new in the new file; nothing carries over from the old one.
        EXPECT_EQ(Events(path).size(), 1u);
        // Writing into the new file adds no message.
        EXPECT_EQ(messages.lines.size(), 1u);
    }
}

TEST(HistoryStore, ADatabaseLockedByAnotherProgramIsSetAsideAndHistoryGoesOn)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    StoreOptions options{path};
    // A short busy timeout, so the append fails quickly while the lock is held.
    options.busyTimeoutMs = 50;
    HistoryStore store(options, messages.log());
    ASSERT_TRUE(store.append(MakeReading(T0, {{A, 100, 100}})));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // An exclusive lock taken by a second connection blocks the store's next write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.append(MakeReading(T0 + 30 * SECOND, {{A, 100, 100}})));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_NE(messages.lines[0].find("is locked by another program"), std::string::npos) << messages.lines[0];
    ASSERT_EQ(store.setAside().size(), 1u);
    EXPECT_EQ(Count(store.setAside()[0], "readings"), 1);   // what was stored is in the file set aside
    EXPECT_TRUE(store.append(MakeReading(T0 + 60 * SECOND, {{A, 100, 100}})));
    // The new file holds only the reading made after the lock.
    EXPECT_EQ(Count(path, "readings"), 1);
}

// Mounts of this test process only: a private mount namespace, gone with the process.
bool PrivateMounts()
{
    // Static, so the namespace is entered once per process and every test reuses the result.
    // MS_PRIVATE keeps the test's mounts from propagating outside.
    static const bool ok = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

class TmpfsDir {
public:
    // Mounts a size-limited tmpfs over the scratch directory. mounted_ records whether it worked.
    explicit TmpfsDir(const char* options) : mounted_(::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options) == 0) {}
    ~TmpfsDir()
    {
        // MNT_DETACH unmounts even while files under it are still open.
        if (mounted_)
            ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool makeReadOnly() { return ::mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
    const std::string& path() const { return dir_.path(); }

private:
    ScratchDir dir_;
    bool mounted_;
};

TEST(HistoryStore, AFullDiskSaysSoOnceAndKeepsWhatWasStored)
{
    if (!PrivateMounts())
        GTEST_SKIP() << "needs root for a private tmpfs";
    // 192 KiB fills after some readings of 64 stations each.
    TmpfsDir disk("size=192k,mode=0700");
    ASSERT_TRUE(disk.mounted());
    const std::string path = disk.path() + "/history.sqlite";
    Messages messages;
    HistoryStore store({path}, messages.log());
    std::vector<Link> many;
    for (uint64_t i = 0; i < 64; ++i)
        many.push_back({0x00B052001000ULL + i, 100, 100});
    int stored = 0;
    // Stops at the first failed append; stored counts the appends that succeeded.
    for (int i = 0; i < 2000 && store.append(MakeReading(T0 + i * 30 * SECOND, many)); ++i)
        ++stored;
    ASSERT_GT(stored, 0);
    ASSERT_LT(stored, 2000);
    // Further appends after the fault must not add messages.
    for (int i = 0; i < 3; ++i)
        store.append(MakeReading(T0 + HOUR + i * 30 * SECOND, many));
    ASSERT_EQ(messages.lines.size(), 1u) << messages.lines.back();
    EXPECT_NE(messages.lines[0].find("the disk is full"), std::string::npos) << messages.lines[0];
    ASSERT_EQ(store.setAside().size(), 1u);
    // The set-aside file holds every reading stored before the disk filled.
    EXPECT_EQ(Count(store.setAside()[0], "readings"), stored);
}

TEST(HistoryStore, AReadOnlyFolderSaysSoOnceAndHistoryIsOff)
{
    if (!PrivateMounts())
        GTEST_SKIP() << "needs root for a private tmpfs";
    struct Case {
        const char* name;
        bool withDatabase;
        const char* message;
    };
    // Without a database the store cannot create one. With one, it cannot move it aside.
    for (const Case& c : {Case{"no database yet", false, "cannot create"},
                          Case{"a database there", true, "could not be set aside (Read-only file system)"}}) {
        SCOPED_TRACE(c.name);
        TmpfsDir disk("size=1m,mode=0700");
        ASSERT_TRUE(disk.mounted());
        const std::string path = disk.path() + "/history.sqlite";
        if (c.withDatabase) {
            HistoryStore store({path}, [](const std::string&) {});
            ASSERT_TRUE(store.append(MakeReading(T0, {{A, 100, 100}})));
        }
        // Remounted read-only after any database is written, so neither creating nor moving the
        // file can succeed.
        ASSERT_TRUE(disk.makeReadOnly());
        const std::string before = Slurp(path);
        Messages messages;
        HistoryStore store({path}, messages.log());
        for (int i = 1; i < 4; ++i)
            EXPECT_FALSE(store.append(MakeReading(T0 + i * 30 * SECOND, {{A, 100, 100}})));
        ASSERT_EQ(messages.lines.size(), 1u);
        EXPECT_NE(messages.lines[0].find(c.message), std::string::npos) << messages.lines[0];
        EXPECT_NE(messages.lines[0].find("keeps serving without"), std::string::npos) << messages.lines[0];
        // The file is unchanged. A missing file stays missing, and Slurp reads it as empty.
        EXPECT_EQ(Slurp(path), before);
    }
}

TEST(Monitor, TheWriterThreadStoresWhatTheSamplerTakes)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/history.sqlite";
    Messages messages;
    int64_t now = T0;
    int calls = 0;
    {
        Monitor monitor({path}, 30, messages.log());
        // The second call fails with NO_ANSWER. The other two report one station whose MAC ends in
        // 2.
        const SampleSource source = [&](LinkStatusTable& t) {
            ++calls;
            if (calls == 2) {
                t.reason = LINK_STATUS_NO_ANSWER;
                return false;
            }
            t.time_ms = now;
            t.count = 1;
            t.stations[0].mac[5] = 2;
            t.stations[0].tx_rate = 100;
            t.stations[0].rx_rate = 90;
            return true;
        };
        // Each sample reads the current now through the clock lambda, and now advances 30 s
        // between samples.
        for (int i = 0; i < 3; ++i, now += 30 * SECOND)
            monitor.sample(source, [&] { return now; });
        // Flushed before dropped() is read and before the counts below.
        monitor.flush();
        EXPECT_EQ(monitor.dropped(), 0u);
    }
    // Three readings, the failed one included; two station samples, from the two successful
    // readings.
    EXPECT_EQ(Count(path, "readings"), 3);
    EXPECT_EQ(Count(path, "samples"), 2);
    EXPECT_EQ(Events(path).size(), 1u);   // the failed reading vanished nobody
    EXPECT_TRUE(messages.lines.empty());
}

}  // namespace
