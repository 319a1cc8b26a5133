// Running a test inside tests/netns/world.sh: outside, the test builds a world
// with the given network and runs itself again in its pc namespace; inside
// (PLX_IFACE set) it does the real work. Needs root; skips otherwise.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engineit {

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

// Writes the network description to a temporary file, runs this same test binary again through
// world.sh with plcsim on that file, and filters the child run to just the current test.
inline int RunInWorld(const std::string& netText)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // The process id in the name keeps concurrent runs from sharing one description file.
    const std::string net = ::testing::TempDir() + "/engine-it-" + std::to_string(getpid()) + ".net";
    std::ofstream(net) << netText;
    char self[4096];
    // readlink does not add a terminator, so one byte is left free for the one set below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return -1;
    self[n] = 0;
    const std::string cmd = std::string(PLEX_SOURCE_DIR) + "/tests/netns/world.sh --plcsim " PLEX_BIN_DIR
                            "/plcsim --sim-args --verbose --net " + net + " -- " + self +
                            " --gtest_filter=" + name;
    const int st = std::system(cmd.c_str());
    std::remove(net.c_str());
    // A child killed by a signal also becomes -1, so the caller's comparison with 0 fails.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Outside the world, the macro either skips without root or runs the test remotely and returns, so
// the code after it runs only inside; do/while(0) makes it one statement.
#define RUN_IN_WORLD(netText)                                                 \
    do {                                                                      \
        if (!::engineit::Inside()) {                                          \
            if (geteuid() != 0)                                               \
                GTEST_SKIP() << "needs root (network namespaces)";            \
            ASSERT_EQ(::engineit::RunInWorld(netText), 0);                    \
            return;                                                           \
        }                                                                     \
    } while (0)

}  // namespace engineit
