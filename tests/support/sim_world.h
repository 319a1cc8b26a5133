// Running a test inside tests/netns/world.sh, with plcsim on a network of the
// test's own: outside, the test builds a world with the given network and runs
// itself again in its pc namespace; inside (PLX_IFACE set) it does the real
// work. Needs root; skips otherwise.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace simworld {

inline bool Inside() { return std::getenv("PLX_IFACE") != nullptr; }

inline std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline int RunInWorld(const std::string& netText)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const std::string net = ::testing::TempDir() + "/sim-world-" + std::to_string(getpid()) + ".net";
    std::ofstream(net) << netText;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return -1;
    self[n] = 0;
    const std::string cmd = std::string(PLEX_SOURCE_DIR) + "/tests/netns/world.sh --plcsim " PLEX_BIN_DIR
                            "/plcsim --sim-args --verbose --net " + net + " -- " + self +
                            " --gtest_filter=" + name;
    const int st = std::system(cmd.c_str());
    std::remove(net.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The simulator's log so far, for a failed test to show.
inline void PrintSimLog()
{
    std::fprintf(stderr, "--- plcsim log ---\n%s\n", ReadFile(Env("PLX_SIM_LOG")).c_str());
}

// Inserts line after anchor in the running network description and has the
// simulator take it (it re-reads the description on SIGHUP); waits at most 3 s.
inline void AddToSimNet(const std::string& anchor, const std::string& line)
{
    const std::string net = Env("PLX_NET_FILE");
    std::string text = ReadFile(net);
    const size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor;
    text.insert(at + anchor.size(), line + "\n");
    std::ofstream(net) << text;
    const size_t before = ReadFile(Env("PLX_SIM_LOG")).size();
    ASSERT_EQ(::kill(std::stoi(Env("PLX_SIM_PID")), SIGHUP), 0);
    for (int i = 0; i < 300; ++i) {
        if (ReadFile(Env("PLX_SIM_LOG")).find("plcsim: reloaded", before) != std::string::npos)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    FAIL() << "plcsim did not reload its description";
}

#define RUN_IN_WORLD(netText)                                                 \
    do {                                                                      \
        if (!::simworld::Inside()) {                                          \
            if (geteuid() != 0)                                               \
                GTEST_SKIP() << "needs root (network namespaces)";            \
            ASSERT_EQ(::simworld::RunInWorld(netText), 0);                    \
            return;                                                           \
        }                                                                     \
    } while (0)

}  // namespace simworld
