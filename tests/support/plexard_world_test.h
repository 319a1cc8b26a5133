// A test that runs Plexard inside a namespace world (sim_world.h): Plexard gets a
// runtime directory of its own, and a failing test shows plcsim's and Plexard's logs.
#pragma once

#include "tests/backend/plexard_process.h"
#include "sim_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

class PlexardWorldTest : public ::testing::Test {
protected:
    // pauseMaxMs caps the engine's pauses (deadlines stay real) so tests stay short;
    // env adds to Plexard's environment (other time seams).
    void StartPlexard(const std::string& pauseMaxMs, std::map<std::string, std::string> env = {})
    {
        env["PLEXARD_ENGINE_PAUSE_MAX_MS"] = pauseMaxMs;
        runtime_ = std::make_unique<TempDir>();
        plexard_ = std::make_unique<PlexardProcess>(runtime_->path(), runtime_->path(), env);
        ASSERT_TRUE(plexard_->connect().valid()) << plexard_->errors();
    }

    void TearDown() override
    {
        if (simworld::Inside() && HasFailure()) {
            simworld::PrintSimLog();
            if (plexard_)
                std::fprintf(stderr, "--- Plexard ---\n%s%s\n", plexard_->output().c_str(),
                             plexard_->errors().c_str());
        }
        plexard_.reset();
        runtime_.reset();
    }

    std::unique_ptr<TempDir> runtime_;
    std::unique_ptr<PlexardProcess> plexard_;
};

namespace simworld {

// The demo network at 60 times real time with a repeating schedule (simulated
// minutes): the bedroom's link (00:B0:52:10:00:03) falls to 40/30 at dropMin and
// recovers at recoverMin, the garage (00:B0:52:10:00:04) is away from awayMin to
// backMin, and both start again every repeatMin.
inline std::string ScheduledDemo(int dropMin, int recoverMin, int awayMin, int backMin, int repeatMin)
{
    std::string net = ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/demo.net");
    auto after = [&net](const std::string& anchor, const std::string& lines) {
        const size_t at = net.find(anchor);
        if (at != std::string::npos)
            net.insert(at + anchor.size(), "\n" + lines);
    };
    const std::string repeat = "schedule-repeat = " + std::to_string(repeatMin) + "m";
    after("restart-ms = 3000", "time-scale = 60");
    after("name = Bedroom", "schedule = " + std::to_string(dropMin) + "m 40/30\nschedule = " +
                                std::to_string(recoverMin) + "m 151/120\n" + repeat);
    after("name = Garage", "schedule = " + std::to_string(awayMin) + "m away\nschedule = " +
                               std::to_string(backMin) + "m 60/45\n" + repeat);
    return net;
}

// The local adapter of the demo lists in version 1: Mbit/s = raw * 500 / 381.
constexpr int kBedroomTx = 151 * 500 / 381, kBedroomRx = 120 * 500 / 381;
constexpr int kBedroomLowTx = 40 * 500 / 381, kBedroomLowRx = 30 * 500 / 381;

}  // namespace simworld
