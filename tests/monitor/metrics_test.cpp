// plexctl metrics: the Prometheus text format, checked by promtool (the
// format's own checker) with device names that need escaping, and the
// command against a scripted backend that answers the fast status.
#include "monitor_world.h"
#include "run_program.h"
#include "scripted_server.h"

#include "metrics_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace {

// plexctl is taken from the build's binary directory, not from PATH.
const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";

// promtool check metrics on text; "" when it passes, else what it said.
// Empty optional-like: returns "skip" when promtool is not installed.
std::string Promtool(const std::string& text)
{
    char path[] = "/tmp/metrics-XXXXXX";
    // mkstemp replaces the XXXXXX in place and creates the file; the descriptor is closed at once
    // because the text is written again through the path.
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return "mkstemp failed";
    ::close(fd);
    std::ofstream(path) << text;
    // promtool reads the file on stdin; a zero exit means the text passed, otherwise the code and
    // both outputs are returned.
    const ProgramResult r = RunProgram("/bin/sh", {"-c", std::string("promtool check metrics < ") + path});
    ::unlink(path);
    return r.exitCode == 0 ? "" : "promtool (" + std::to_string(r.exitCode) + "): " + r.out + r.err;
}

// command -v exits 0 only when promtool is on PATH.
bool HavePromtool() { return RunProgram("/bin/sh", {"-c", "command -v promtool"}).exitCode == 0; }

LinkStatusTable Table()
{
    LinkStatusTable t;
    // Zeroing first leaves every field that is not set below at 0.
    std::memset(&t, 0, sizeof t);
    // 1767225600123 ms must print as 1767225600.123 seconds.
    t.time_ms = 1767225600123;
    t.local_mac[0] = 0x00;
    t.local_mac[1] = 0xB0;
    t.local_mac[2] = 0x52;
    t.local_mac[5] = 1;
    t.default_key = 1;
    PutStation(t, 0x00B052000002ULL, 150, 140, "den");
    // Names with a quote, a backslash and a newline, then invalid UTF-8 and an escape byte,
    // exercise the label escaping.
    PutStation(t, 0x00B052000003ULL, 90, 85, "a\"b\\c\nd");
    PutStation(t, 0x00B052000004ULL, 60, 55, "bad\xff\xc3utf\x1b");
    // A second entry for station 02 named "twice" must not reach the output, so each station is
    // listed once.
    PutStation(t, 0x00B052000002ULL, 1, 1, "twice");
    return t;
}

TEST(Metrics, LabelValuesAreEscapedAsTheFormatRequires)
{
    // Quote, backslash and newline get backslash escapes; the escape byte becomes "?"; valid UTF-8
    // passes unchanged; a cut sequence becomes one U+FFFD and each byte of the surrogate becomes
    // its own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"den", "den"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two\\nlines"},
        {"esc\x1b[31m", "esc?[31m"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"cut\xc3", "cut\xEF\xBF\xBD"},
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},   // a surrogate is not UTF-8
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PromLabelValue(in.c_str(), in.size() + 1), out) << in;
    // A field filled to its width has no terminator: read to the width only.
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(PromLabelValue(full, 3), "abc");
}

TEST(Metrics, TheOutputPassesPromtoolAndNamesEveryStationOnce)
{
    const std::string text = FormatMetrics(Table(), true);
    EXPECT_NE(text.find("lineview_link_status_up 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("lineview_link_status_timestamp_seconds 1767225600.123\n"), std::string::npos) << text;
    EXPECT_NE(text.find("lineview_network_default_key{adapter=\"00:B0:52:00:00:01\"} 1\n"), std::string::npos);
    // Rates are scaled by 1000000/8: 150 gives 18750000 bytes per second, and 90 gives the
    // 11250000 below.
    EXPECT_NE(text.find("lineview_link_tx_phy_rate_bytes_per_second{adapter=\"00:B0:52:00:00:01\",station=\"00:B0:52:00:00:02\",name=\"den\"} 18750000\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("name=\"a\\\"b\\\\c\\nd\"} 11250000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("twice"), std::string::npos) << text;
    if (!HavePromtool())
        GTEST_SKIP() << "promtool is not installed (Debian package prometheus)";
    EXPECT_EQ(Promtool(text), "");
    // Both settings of the second argument must give valid text.
    EXPECT_EQ(Promtool(FormatMetrics(Table(), false)), "");
    // The oracle catches what it must: an unescaped quote breaks the file.
    EXPECT_NE(Promtool("# HELP x_up a.\n# TYPE x_up gauge\nx_up{name=\"a\"b\"} 1\n"), "");
}

TEST(Metrics, PlexctlPrintsTheFastStatusOrUpZeroWithTheReason)
{
    struct Case {
        uint32_t status;
        uint32_t reason;
        int exitCode;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases = {
        {PIPE_STATUS_OK, LINK_STATUS_OK, 0, "lineview_link_stations{adapter=\"00:B0:52:00:00:01\"} 4\n", ""},
        {2, LINK_STATUS_NO_SCAN, 1, "lineview_link_status_up 0\n", "no scan has found a local adapter yet"},
    };
    for (const Case& c : cases) {
        ScriptedServer server;
        // The server takes one connection and answers only a PIPE_CMD_LINK_STATUS request;
        // anything else gets no reply.
        server.Run([&c](ScriptedServer& s) {
            platform::UniqueFd fd = s.Accept();
            pipe_command request;
            if (!fd.valid() || !s.Recv(fd.get(), &request) || request.code != PIPE_CMD_LINK_STATUS)
                return;
            PipeReplyLinkStatus reply;
            std::memset(&reply, 0, sizeof reply);
            reply.header.status = c.status;
            reply.table = Table();
            // The reason is set after the table is copied in, since Table() leaves it 0.
            reply.table.reason = c.reason;
            s.Send(fd.get(), &reply, sizeof reply);
        });
        const ProgramResult r = RunProgram(PLEXCTL, {"metrics"});
        // Joins after plexctl exits, so each case's server thread is done before the next starts.
        server.Join();
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // promtool runs only where it is installed; the output checks above run everywhere.
        if (HavePromtool()) {
            EXPECT_EQ(Promtool(r.out), "");
        }
    }
}

}  // namespace
