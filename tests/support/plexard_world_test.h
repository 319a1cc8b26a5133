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
