// The fast status end to end: plcsim with a schedule on one end of a veth, a
// real Plexard on the other, and `plexctl status` as a user runs it, watching
// one link fall and recover and one station go away and come back as the
// simulator's clock moves.
#include "plexard_world_test.h"
#include "tests/client/run_program.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using simworld::ReadFile;

namespace {

const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";
const std::string kBedroom = "00:B0:52:10:00:03";
const std::string kGarage = "00:B0:52:10:00:04";

// The demo network with a schedule of 8 simulated minutes, 8 real seconds at 60 times real time:
// the bedroom's link falls to 40/30 for two minutes and recovers; then the garage is away for two
// minutes and returns. The local adapter lists in version 1: Mbit/s = raw * 500 / 381.
std::string ScheduledDemo() { return simworld::ScheduledDemo(2, 4, 4, 6, 8); }

using simworld::kBedroomTx;
using simworld::kBedroomRx;
using simworld::kBedroomLowTx;
using simworld::kBedroomLowRx;

// The integer after "key": in the station object of mac in one status line; -1 when absent.
int StationField(const std::string& json, const std::string& mac, const std::string& key)
{
    const size_t at = json.find("{\"mac\":\"" + mac + "\"");
    if (at == std::string::npos)
        return -1;
    const size_t end = json.find('}', at);
    const size_t k = json.find("\"" + key + "\":", at);
    if (k == std::string::npos || k > end)
        return -1;
    return std::atoi(json.c_str() + k + key.size() + 3);
}

std::string StationName(const std::string& json, const std::string& mac)
{
    const size_t at = json.find("{\"mac\":\"" + mac + "\"");
    const size_t k = at == std::string::npos ? at : json.find("\"name\":\"", at);
    return k == std::string::npos ? "" : json.substr(k + 8, json.find('"', k + 8) - (k + 8));
}

class LinkStatusWorld : public PlexardWorldTest {};

TEST_F(LinkStatusWorld, StatusFollowsTheSimulatorsScheduleOfRatesAndPresence)
{
    RUN_IN_WORLD(ScheduledDemo());
    StartPlexard("5");
    ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);

    // Before any scan: a clear reason, exit 1.
    ProgramResult r = RunProgram(PLEXCTL, {"status"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no scan has found a local adapter yet"), std::string::npos) << r.err;

    r = RunProgram(PLEXCTL, {"scan"}, "", 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // Readings until each change has been seen in its order, within three turns of the schedule.
    enum Step { kBedroomLow, kBedroomBack, kGarageAway, kGarageBack, kDone };
    Step step = kBedroomLow;
    bool sawNormalFirst = false;
    int64_t lastTime = 0;
    std::string lastLine;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (step != kDone && std::chrono::steady_clock::now() < deadline) {
        r = RunProgram(PLEXCTL, {"--json", "status"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        lastLine = r.out;
        const size_t t = r.out.find("\"time_ms\":");
        ASSERT_NE(t, std::string::npos) << r.out;
        const int64_t time = std::atoll(r.out.c_str() + t + 10);
        EXPECT_GE(time, lastTime) << "readings in time order";
        lastTime = time;
        const int tx = StationField(r.out, kBedroom, "tx_rate");
        const int rx = StationField(r.out, kBedroom, "rx_rate");
        const bool garage = StationField(r.out, kGarage, "tx_rate") >= 0;
        ASSERT_TRUE((tx == kBedroomTx && rx == kBedroomRx) || (tx == kBedroomLowTx && rx == kBedroomLowRx))
            << "the bedroom is always listed, at one of its two rates:\n" << r.out;
        EXPECT_EQ(StationName(r.out, kBedroom), "Bedroom");
        const bool low = tx == kBedroomLowTx;
        switch (step) {
        case kBedroomLow:
            sawNormalFirst = sawNormalFirst || !low;
            if (low && sawNormalFirst)
                step = kBedroomBack;
            break;
        case kBedroomBack:
            if (!low)
                step = kGarageAway;
            break;
        case kGarageAway:
            if (!garage)
                step = kGarageBack;
            break;
        case kGarageBack:
            if (garage) {
                EXPECT_EQ(StationField(r.out, kGarage, "tx_rate"), 60 * 500 / 381);
                step = kDone;
            }
            break;
        case kDone:
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(step, kDone) << "the last reading:\n" << lastLine;

    // The table for people shows the same, and a reading is a single exchange: no scan ran.
    r = RunProgram(PLEXCTL, {"status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Local adapter 00:B0:52:10:00:01 at "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Bedroom      " + kBedroom), std::string::npos) << r.out;
}

}  // namespace
