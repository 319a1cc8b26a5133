// The monitor's setting file, its folders, the period's range and the times
// plexctl reads.
#include "monitor_fixture.h"

#include "common/history/paths.h"
#include "backend/monitor/time_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using namespace monitor;

namespace {

TEST(MonitorSettings, PeriodsOutsideFiveSecondsToAnHourAreRefusedWithTheReason)
{
    // Each bad text with a fragment of its reason. Zero, 4 and 3601 are out of range. Empty,
    // suffixed, negative and overlong text is reported as not a whole number, even 99999999.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"4", "out of range (5 to 3600 s)"}, {"3601", "out of range"}, {"0", "out of range"},
        {"", "not a whole number"}, {"30s", "not a whole number"}, {"-5", "not a whole number"},
        {"99999999", "not a whole number"}};
    for (const auto& [text, why] : bad) {
        int s = 0;
        std::string error;
        // The reason has to name the fault, not just fail.
        EXPECT_FALSE(ParsePeriod(text, &s, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    int s = 0;
    std::string error;
    // 5 s is the lower bound and is accepted.
    EXPECT_TRUE(ParsePeriod("5", &s, &error));
    EXPECT_EQ(s, 5);
}

TEST(MonitorSettings, TheFileRoundTripsAndABadLineIsNamed)
{
    ScratchDir dir;
    const std::string path = dir.path() + "/monitor.conf";
    MonitorConfig config;
    std::string error;
    ASSERT_TRUE(ReadMonitorConfig(path, &config, &error)) << error;   // missing: the default
    EXPECT_FALSE(config.enabled);
    EXPECT_EQ(config.periodS, DEFAULT_PERIOD_S);
    // Writes enabled with period 45. The file must come out 0600.
    ASSERT_TRUE(WriteMonitorConfig(path, {true, 45}, &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(ReadMonitorConfig(path, &config, &error)) << error;
    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.periodS, 45);
    std::ofstream(path) << "enabled=1\nperiod=2\n";
    EXPECT_FALSE(ReadMonitorConfig(path, &config, &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(MonitorSettings, StateFolderFollowsTheOverrideThenXdgThenHome)
{
    ScratchDir dir;
    struct Case {
        const char* override_;
        const char* xdg;
        std::string expected;
    };
    // A relative XDG_STATE_HOME is ignored in favour of HOME, and LINEVIEW_STATE_DIR beats both.
    // Each folder gets a lineview subfolder except the override.
    const std::vector<Case> cases = {
        {nullptr, nullptr, dir.path() + "/.local/state/lineview"},
        {nullptr, "relative/ignored", dir.path() + "/.local/state/lineview"},
        {nullptr, "/XDG", dir.path() + "/xdg/lineview"},
        {"/OVR", "/XDG", dir.path() + "/override"},
    };
    for (const Case& c : cases) {
        ::setenv("HOME", dir.path().c_str(), 1);
        // The absolute placeholders in the cases map to paths under the scratch dir. A relative
        // XDG value is passed as it is.
        std::string ovr = c.override_ ? dir.path() + "/override" : "";
        std::string xdg = c.xdg && c.xdg[0] == '/' ? dir.path() + "/xdg" : (c.xdg ? c.xdg : "");
        c.override_ ? ::setenv("LINEVIEW_STATE_DIR", ovr.c_str(), 1) : ::unsetenv("LINEVIEW_STATE_DIR");
        c.xdg ? ::setenv("XDG_STATE_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
        std::string error;
        // StateDir(true, ...) creates the folder, which has to be 0700.
        EXPECT_EQ(StateDir(true, &error), c.expected) << error;
        struct stat st {};
        ASSERT_EQ(::stat(c.expected.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    ::unsetenv("LINEVIEW_STATE_DIR");
    ::unsetenv("XDG_STATE_HOME");
}

TEST(TimeText, SinceAcceptsSpansDatesAndUnixSecondsAndSaysWhatItExpects)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const int64_t now = T0 + 10 * DAY;
    // Spans count back from now. Dates and @seconds are absolute; both show T0 as midnight UTC on
    // 2026-01-01.
    const std::vector<std::pair<std::string, int64_t>> good = {
        {"90s", now - 90 * SECOND}, {"15m", now - 15 * MINUTE}, {"2h", now - 2 * HOUR},
        {"7d", now - 7 * DAY},      {"1w", now - 7 * DAY},      {"@1767225600", T0},
        {"2026-01-01", T0},         {"2026-01-01T08:30", T0 + 8 * HOUR + 30 * MINUTE},
        {"2026-01-01 08:30:15Z", T0 + 8 * HOUR + 30 * MINUTE + 15 * SECOND}};
    for (const auto& [text, expected] : good) {
        int64_t since = 0;
        std::string error;
        EXPECT_TRUE(ParseSince(text, now, &since, &error)) << text << ": " << error;
        EXPECT_EQ(since, expected) << text;
    }
    // Rejected: no unit, an unknown unit, impossible dates or hours, an hour without minutes, @
    // without digits or with non-digits, and trailing text.
    for (const std::string text : {"", "yesterday", "5", "5y", "2026-02-31", "2026-13-01", "2026-01-01T25:00",
                                   "2026-01-01T08", "@", "@12x", "2026-01-01T08:30junk"}) {
        int64_t since = 0;
        std::string error;
        EXPECT_FALSE(ParseSince(text, now, &since, &error)) << text;
        EXPECT_NE(error.find("is not a time (expected"), std::string::npos) << error;
    }
    // UtcText prints whole seconds with a Z suffix.
    EXPECT_EQ(UtcText(T0 + 8 * HOUR), "2026-01-01T08:00:00Z");
}

}  // namespace
