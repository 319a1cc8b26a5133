// The link monitor end to end: plcsim with a schedule on one end of a veth, a
// real Plexard sampling with monitoring on at the other (the real fast status,
// a sampling period of milliseconds through its seam), and plexctl reading the
// history as a user does. One link drops and one station goes away; the events
// name both, the history shows the drop, and all of it is still there after
// Plexard restarts.
#include "plexard_world_test.h"
#include "tests/client/run_program.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

using simworld::ReadFile;

namespace {

const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";
const std::string kBedroom = "00:B0:52:10:00:03";
const std::string kGarage = "00:B0:52:10:00:04";

// The demo network at 60 times real time, a turn of 14 simulated minutes (14 real
// seconds): the bedroom's link falls to 40/30 from 6 to 8 minutes, then the garage
// is away from 10 to 12 minutes. Six good seconds come first, so the samples
// before the drop give the bedroom a median even after the first scan; should
// that scan take longer, the next turn brings the same.
std::string ScheduledDemo() { return simworld::ScheduledDemo(6, 8, 10, 12, 14); }

using simworld::kBedroomTx;
using simworld::kBedroomRx;
using simworld::kBedroomLowTx;
using simworld::kBedroomLowRx;
constexpr int64_t kTurnMs = 14 * 1000;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            out.push_back(line);
    return out;
}

// A string field of one JSON line ("" when absent) and an integer one (-1 when absent or null).
std::string Text(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\":\"");
    return at == std::string::npos ? "" : json.substr(at + key.size() + 4, json.find('"', at + key.size() + 4) - (at + key.size() + 4));
}

int64_t Number(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos || json.compare(at + key.size() + 3, 4, "null") == 0)
        return -1;
    return std::atoll(json.c_str() + at + key.size() + 3);
}

int64_t WallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class LinkMonitorWorld : public PlexardWorldTest {
protected:
    void StartMonitoringPlexard()
    {
        StartPlexard("5", {{"LINEVIEW_STATE_DIR", state_.path() + "/state"},
                           {"LINEVIEW_CONFIG_DIR", state_.path()},
                           {"PLEXARD_MONITOR_PERIOD_MS", "200"}});
        ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);
    }

    // The events as JSON lines, of one kind and station when given. Until the first
    // sample is written there is no database (only a poll may ask then).
    std::vector<std::string> Events(const std::string& kind = "", const std::string& mac = "", bool polling = false)
    {
        const ProgramResult r = RunProgram(PLEXCTL, {"events", "--json"});
        if (!polling) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        std::vector<std::string> out;
        for (const std::string& line : Lines(r.out))
            if ((kind.empty() || Text(line, "kind") == kind) && (mac.empty() || Text(line, "mac") == mac))
                out.push_back(line);
        return out;
    }

    // The bedroom's first rate_low and the garage's first station_lost after it;
    // both empty until the samples have raised them.
    bool FindDropAndLoss(std::string* low, std::string* lost)
    {
        const std::vector<std::string> lows = Events("rate_low", kBedroom, true);
        if (lows.empty())
            return false;
        *low = lows.front();
        for (const std::string& line : Events("station_lost", kGarage, true))
            if (Number(line, "time_ms") > Number(*low, "time_ms")) {
                *lost = line;
                return true;
            }
        return false;
    }

    TempDir state_;
};

TEST_F(LinkMonitorWorld, EventsAndHistoryShowTheDropAndTheLossAndOutliveARestart)
{
    RUN_IN_WORLD(ScheduledDemo());
    std::ofstream(state_.path() + "/monitor.conf") << "enabled=1\nperiod=30\n";
    ::setenv("LINEVIEW_STATE_DIR", (state_.path() + "/state").c_str(), 1);
    ::setenv("LINEVIEW_CONFIG_DIR", state_.path().c_str(), 1);
    const int64_t started = WallMs();
    StartMonitoringPlexard();

    // Plexard's first sample scans for the adapter, then samples every 200 ms; a turn
    // of the schedule is 14 s, so a minute sees at least three.
    std::string low, lost;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!FindDropAndLoss(&low, &lost) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_FALSE(lost.empty()) << "events so far:\n" << RunProgram(PLEXCTL, {"events"}).out;

    // The right stations, the rates of the drop against the bedroom's own medians, and times
    // in the schedule's order: the loss comes four simulated minutes after the drop began,
    // i.e. a few seconds after the event (generous bounds: a busy machine delays samples).
    EXPECT_EQ(Text(low, "name"), "Bedroom") << low;
    EXPECT_EQ(Number(low, "tx"), kBedroomLowTx) << low;
    EXPECT_EQ(Number(low, "rx"), kBedroomLowRx) << low;
    EXPECT_EQ(Number(low, "tx_median"), kBedroomTx) << low;
    EXPECT_EQ(Number(low, "rx_median"), kBedroomRx) << low;
    EXPECT_EQ(Text(lost, "name"), "Garage") << lost;
    const int64_t lowMs = Number(low, "time_ms"), lostMs = Number(lost, "time_ms");
    EXPECT_GE(lowMs, started);
    EXPECT_LE(lostMs, WallMs());
    EXPECT_LT(lostMs - lowMs, kTurnMs) << low << "\n" << lost;
    // Each station is new once; the garage came back and the bedroom recovered in between or after.
    EXPECT_EQ(Events("station_new", kBedroom).size(), 1u);
    EXPECT_EQ(Events("station_new", kGarage).size(), 1u);
    EXPECT_TRUE(Events("station_lost", kBedroom).empty());

    // The people's list says the same in words.
    ProgramResult r = RunProgram(PLEXCTL, {"events"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("rate_low         link to " + kBedroom + " (Bedroom) below half its 24-hour median"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("station_lost     station " + kGarage + " (Garage) vanished"), std::string::npos) << r.out;

    // The history shows the drop: good samples, then the low ones, in time order.
    auto historyShowsTheDrop = [&] {
        const ProgramResult h = RunProgram(PLEXCTL, {"history", kBedroom, "--csv"});
        EXPECT_EQ(h.exitCode, 0) << h.err;
        const std::vector<std::string> rows = Lines(h.out);
        if (rows.empty() || rows.front() != "time,samples,tx_min,tx_avg,tx_max,rx_min,rx_avg,rx_max")
            return ::testing::AssertionFailure() << "no CSV header:\n" << h.out;
        const std::string good = ",1," + std::to_string(kBedroomTx) + ",";
        const std::string bad = ",1," + std::to_string(kBedroomLowTx) + ",";
        auto firstGood = std::find_if(rows.begin(), rows.end(), [&](const std::string& s) { return s.find(good) != std::string::npos; });
        auto lowAfter = std::find_if(firstGood, rows.end(), [&](const std::string& s) { return s.find(bad) != std::string::npos; });
        if (lowAfter == rows.end())
            return ::testing::AssertionFailure() << "no low sample after a good one:\n" << h.out;
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(historyShowsTheDrop());
    r = RunProgram(PLEXCTL, {"history", kBedroom});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(kBedroom + " Bedroom, rates in Mbit/s"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  " + std::to_string(kBedroomLowTx) + " "), std::string::npos) << r.out;

    // While Plexard runs, the newest samples sit in the write-ahead log: the size that
    // monitor status gives counts it (neither file shrinks while Plexard runs).
    struct stat db {}, wal {};
    const std::string dbPath = state_.path() + "/state/history.sqlite";
    ASSERT_EQ(::stat(dbPath.c_str(), &db), 0);
    if (::stat((dbPath + "-wal").c_str(), &wal) != 0)
        wal.st_size = 0;
    r = RunProgram(PLEXCTL, {"--json", "monitor", "status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"sampling\":true"), std::string::npos) << r.out;
    EXPECT_GE(Number(r.out, "database_bytes"), static_cast<int64_t>(db.st_size + wal.st_size)) << r.out;

    // Plexard ends cleanly; the history is read without it, then again once a new one samples.
    plexard_->signal(SIGTERM);
    const int status = plexard_->waitExit(10000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::vector<std::string> kept = Events();
    EXPECT_NE(std::find(kept.begin(), kept.end(), low), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), lost), kept.end());
    EXPECT_TRUE(historyShowsTheDrop());

    const size_t samplesBefore = Lines(RunProgram(PLEXCTL, {"history", kBedroom, "--json"}).out).size();
    StartMonitoringPlexard();
    const auto more = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Lines(RunProgram(PLEXCTL, {"history", kBedroom, "--json"}).out).size() < samplesBefore + 3 &&
           std::chrono::steady_clock::now() < more)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GE(Lines(RunProgram(PLEXCTL, {"history", kBedroom, "--json"}).out).size(), samplesBefore + 3)
        << "the new Plexard samples into the same database";
    const std::vector<std::string> after = Events();
    ASSERT_GE(after.size(), kept.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), after.begin())) << "the old events stay as they were";
    EXPECT_NE(std::find(after.begin(), after.end(), low), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), lost), after.end());
    // The new Plexard knows the stations from the database: none is new again, and the
    // bedroom, never away, does not "return".
    EXPECT_EQ(Events("station_new", kBedroom).size(), 1u);
    EXPECT_EQ(Events("station_new", kGarage).size(), 1u);
    EXPECT_TRUE(Events("station_back", kBedroom).empty());
    EXPECT_TRUE(historyShowsTheDrop());
}

}  // namespace
