// Plexard with monitoring, in an empty network namespace of the test's own
// (its sample scans once for an adapter and finds none): the timer samples
// into the database while requests are served; the setting or --monitor turn
// it on, nothing else does; a second Plexard with --monitor leaves with 75
// so that systemd tries again later.
#include "monitor_fixture.h"
#include "plexard_process.h"
#include "run_program.h"

#include "common/history/reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string PLEXARD = std::string(PLEX_BIN_DIR) + "/Plexard";

class PlexardMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every Plexard of this test process runs here: no frame leaves it.
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNET) != 0)
            GTEST_SKIP() << "needs root for a network namespace of its own";
        for (const char* sub : {"/run", "/state", "/config"})
            ::mkdir((dir_.path() + sub).c_str(), 0700);
    }
    std::map<std::string, std::string> env(bool enabled) const
    {
        if (enabled)
            std::ofstream(dir_.path() + "/config/monitor.conf") << "enabled=1\nperiod=30\n";
        return {{"LINEVIEW_STATE_DIR", dir_.path() + "/state"},
                {"LINEVIEW_CONFIG_DIR", dir_.path() + "/config"},
                {"PLEXARD_MONITOR_PERIOD_MS", "50"}};
    }
    std::string db() const { return dir_.path() + "/state/history.sqlite"; }

    // Readings stored so far (0 while there is no database).
    int64_t Readings() const
    {
        monitor::HistoryReader reader;
        std::string error;
        return reader.open(db(), &error) && reader.lastReadingMs() > 0 ? reader.readings() : 0;
    }
    ScratchDir dir_;
};

TEST_F(PlexardMonitor, TheSettingTurnsSamplingOnBesideServingAndTheHistoryOutlivesPlexard)
{
    PlexardProcess plexard(dir_.path() + "/run", dir_.path(), env(true));
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid()) << plexard.errors();
    // Bounded: samples every 50 ms, at most 20 s for three (a busy machine).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Readings() < 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(Readings(), 3) << plexard.errors();
    ExpectMarkerIsNext(fd.get(), "still serving");
    plexard.signal(SIGTERM);
    const int status = plexard.waitExit(10000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(plexard.errors().find("monitoring every 30 s into " + db()), std::string::npos) << plexard.errors();
    // No adapter in this namespace: readings that say so, and no station.
    monitor::HistoryReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(db(), &error)) << error;
    std::vector<monitor::KnownStation> stations;
    ASSERT_TRUE(reader.stations(&stations, &error));
    EXPECT_TRUE(stations.empty());
    EXPECT_EQ(reader.periodS(), 30);
}

TEST_F(PlexardMonitor, ACorruptHistoryIsSaidOnceOnStandardErrorSetAsideAndServingGoesOn)
{
    const std::string garbage(8192, 'x');
    std::ofstream(db()) << garbage;
    PlexardProcess plexard(dir_.path() + "/run", dir_.path(), env(true));
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid()) << plexard.errors();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Readings() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Readings(), 2) << plexard.errors();
    ExpectMarkerIsNext(fd.get(), "after the fault");
    plexard.signal(SIGTERM);
    plexard.waitExit(10000);
    const std::string errors = plexard.errors();
    const std::string said = "Plexard: the history database " + db() + " is corrupt";
    const size_t at = errors.find(said);
    ASSERT_NE(at, std::string::npos) << errors;
    EXPECT_EQ(errors.find("is corrupt", at + said.size()), std::string::npos) << errors;   // said once
    const size_t aside = errors.find("set aside as ", at);
    ASSERT_NE(aside, std::string::npos) << errors;
    const std::string asidePath = errors.substr(aside + 13, errors.find(' ', aside + 13) - aside - 13);
    std::ifstream kept(asidePath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage) << asidePath;
}

TEST_F(PlexardMonitor, WithoutTheSettingOrTheFlagNothingIsSampled)
{
    PlexardProcess plexard(dir_.path() + "/run", dir_.path(), env(false));
    platform::UniqueFd fd = plexard.connect();
    ASSERT_TRUE(fd.valid());
    ExpectMarkerIsNext(fd.get(), "one request");
    plexard.signal(SIGTERM);
    plexard.waitExit(10000);
    EXPECT_EQ(::access(db().c_str(), F_OK), -1);
    EXPECT_EQ(plexard.errors().find("monitoring"), std::string::npos) << plexard.errors();
}

TEST_F(PlexardMonitor, TheUnitsPlexardWaitsForTheOneServingWithStatus75)
{
    PlexardProcess first(dir_.path() + "/run", dir_.path(), env(false));
    ASSERT_TRUE(first.connect().valid());
    ::setenv("PLEXARD_RUNTIME_DIR", (dir_.path() + "/run").c_str(), 1);
    const ProgramResult second = RunProgram(PLEXARD, {"--monitor"}, "", 10000);
    const ProgramResult plain = RunProgram(PLEXARD, {}, "", 10000);
    ::unsetenv("PLEXARD_RUNTIME_DIR");
    EXPECT_EQ(second.exitCode, 75);
    EXPECT_NE(second.err.find("another Plexard serves this user"), std::string::npos) << second.err;
    EXPECT_EQ(plain.exitCode, 0);   // the instance rule as before
}

}  // namespace
