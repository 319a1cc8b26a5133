// The link monitor as a user meets it: a network in which one link drops and
// one station goes away, sampled in fake time; plexctl events and history
// read it back, also after a restart; bad input is a usage error; --follow
// sees a new event; monitor on/off reach systemd or say why they cannot.
#include "monitor_world.h"
#include "monitor_fixture.h"
#include "run_program.h"

#include "common/history/paths.h"
#include "backend/monitor/time_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";
// MACs as 48-bit integers. PutStation stores them high byte first, so DEN prints as
// 00:B0:52:00:00:02, the form the expected output uses.
constexpr uint64_t LOCAL = 0x00B052000001ULL;
constexpr uint64_t DEN = 0x00B052000002ULL;
constexpr uint64_t ATTIC = 0x00B052000003ULL;
constexpr uint64_t GARAGE = 0x00B052000004ULL;
// One sampling period in milliseconds. It must equal RunMonitor's step of periodS * 1000 for
// House's sample index to count whole samples.
const int64_t P = 30 * SECOND;

// The den's link drops to a fifth from sample 200 to 209; the garage leaves at
// sample 230 and comes back at sample 300 (after the restart).
bool House(int64_t timeMs, LinkStatusTable& t)
{
    // The sample index since T0. A run that starts at T0 + 300 * P therefore begins at i = 300,
    // which is how the restart run finds the garage back.
    const int64_t i = (timeMs - T0) / P;
    t.time_ms = timeMs;
    // Only the last byte of the local MAC is set, to 1, the same as in LOCAL.
    t.local_mac[5] = 1;
    // The rates are 30/28 for i in [200, 210) and 150/140 otherwise: ten low samples at a fifth of
    // the usual rate.
    PutStation(t, DEN, i >= 200 && i < 210 ? 30 : 150, i >= 200 && i < 210 ? 28 : 140, "den");
    // A name with embedded quotes, so the events JSON has to escape them.
    PutStation(t, ATTIC, 90, 85, "attic \"loft\"");
    // The garage is absent for i in [230, 300).
    if (i < 230 || i >= 300)
        PutStation(t, GARAGE, 60, 55, "garage");
    // Every sample succeeds, so the only events come from the rates and the stations.
    return true;
}

class MonitorWorld : public ::testing::Test {
protected:
    // The overrides go into the environment so that this process and each plexctl child use the
    // scratch directories. TZ=UTC makes the local times in text output match UtcText.
    void SetUp() override
    {
        ::setenv("LINEVIEW_STATE_DIR", (dir_.path() + "/state").c_str(), 1);
        ::setenv("LINEVIEW_CONFIG_DIR", (dir_.path() + "/config").c_str(), 1);
        ::setenv("PLEXARD_RUNTIME_DIR", (dir_.path() + "/run").c_str(), 1);
        ::setenv("TZ", "UTC", 1);
        std::string error;
        // Creates the runtime directory. StateDir(true, ...) creates the state directory, the one
        // the history database goes in.
        ASSERT_TRUE(monitor::MakePrivateDirs(dir_.path() + "/run", &error)) << error;
        ASSERT_FALSE(monitor::StateDir(true, &error).empty()) << error;
    }
    void TearDown() override
    {
        // Clears the overrides so later tests in this process do not inherit them. TZ stays UTC.
        for (const char* v : {"LINEVIEW_STATE_DIR", "LINEVIEW_CONFIG_DIR", "PLEXARD_RUNTIME_DIR"})
            ::unsetenv(v);
    }
    std::string state() const { return dir_.path() + "/state"; }
    ScratchDir dir_;
};

// Splits on '\n' and drops any text after the last newline, so a half-written line is not counted.
// Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST_F(MonitorWorld, EventsAndHistoryShowTheDropAndTheLossAndSurviveARestart)
{
    // 260 samples cover the drop at 200 to 209 and the garage leaving at 230, but not its return
    // at 300.
    const std::vector<std::string> faults = RunMonitor(state(), House, T0, 260);
    // gtest evaluates the streamed message only on failure, so faults[0] is read only when faults
    // is non-empty.
    ASSERT_TRUE(faults.empty()) << faults[0];
    ProgramResult r = RunProgram(PLEXCTL, {"events", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    // Six events: three station_new, the low rate, its recovery and the garage lost.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    // Three stations first seen, the den's drop at its third low sample and
    // its recovery, the garage gone.
    EXPECT_TRUE(Has(lines[0], "\"kind\":\"station_new\",\"mac\":\"00:B0:52:00:00:02\",\"name\":\"den\"")) << lines[0];
    EXPECT_TRUE(Has(lines[1], "\"name\":\"attic \\\"loft\\\"\"")) << lines[1];
    // The drop begins at sample 200 but is reported at 202, the third low sample, together with
    // the medians 150/140 of the earlier samples.
    EXPECT_TRUE(Has(lines[3], "\"time\":\"" + monitor::UtcText(T0 + 202 * P) + "\"")) << lines[3];
    EXPECT_TRUE(Has(lines[3], "\"kind\":\"rate_low\",\"mac\":\"00:B0:52:00:00:02\"")) << lines[3];
    EXPECT_TRUE(Has(lines[3], "\"tx\":30,\"rx\":28,\"tx_median\":150,\"rx_median\":140")) << lines[3];
    // Recovery is reported at the first normal sample, 210.
    EXPECT_TRUE(Has(lines[4], "\"time\":\"" + monitor::UtcText(T0 + 210 * P) + "\"")) << lines[4];
    EXPECT_TRUE(Has(lines[4], "\"kind\":\"rate_recovered\",\"mac\":\"00:B0:52:00:00:02\"")) << lines[4];
    EXPECT_TRUE(Has(lines[5], "\"time\":\"" + monitor::UtcText(T0 + 230 * P) + "\"")) << lines[5];
    EXPECT_TRUE(Has(lines[5], "\"kind\":\"station_lost\",\"mac\":\"00:B0:52:00:00:04\"")) << lines[5];

    // The MAC is given in dash and lower-case form. '@' takes Unix seconds, so the range starts at
    // sample 199, the last normal one before the drop.
    r = RunProgram(PLEXCTL, {"history", "00-b0-52-00-00-02", "--csv", "--since", "@" + std::to_string((T0 + 199 * P) / 1000)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    lines = Lines(r.out);
    // The header plus at least twelve rows: sample 199, the ten low samples and sample 210 onward.
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[0], "time,samples,tx_min,tx_avg,tx_max,rx_min,rx_avg,rx_max");
    // Each raw row holds one sample, so its min, avg and max are equal.
    EXPECT_EQ(lines[1], monitor::UtcText(T0 + 199 * P) + ",1,150,150.0,150,140,140.0,140");
    EXPECT_EQ(lines[2], monitor::UtcText(T0 + 200 * P) + ",1,30,30.0,30,28,28.0,28");

    // Plexard restarts: the database keeps it all, the garage's return is
    // news, the stations already known are not.
    ASSERT_TRUE(RunMonitor(state(), House, T0 + 300 * P, 2).empty());
    // Text output, not JSON. --since also takes a timestamp in the UtcText form.
    r = RunProgram(PLEXCTL, {"events", "--since", monitor::UtcText(T0 + 230 * P)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    lines = Lines(r.out);
    // Only the garage's loss and return appear. The den and attic, already in the database, raise
    // no station_new after the restart.
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_TRUE(Has(lines[0], "station_lost") && Has(lines[0], "00:B0:52:00:00:04 (garage) vanished")) << lines[0];
    // Text output shows local time, here UTC through TZ, followed by two spaces and the kind.
    EXPECT_TRUE(Has(lines[1], monitor::LocalText(T0 + 300 * P) + "  station_back")) << lines[1];
    r = RunProgram(PLEXCTL, {"history", "00:B0:52:00:00:04", "--json", "--since", monitor::UtcText(T0 + 229 * P)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;   // the last sample before it left, the two after it returned
    // The row after the gap is the restart run's first sample.
    EXPECT_TRUE(Has(lines[1], "\"time_ms\":" + std::to_string(T0 + 300 * P))) << lines[1];
}

TEST_F(MonitorWorld, BadInputIsAUsageErrorThatSaysWhy)
{
    // Two samples, so a history exists with all three stations, which the first case's message
    // lists.
    ASSERT_TRUE(RunMonitor(state(), House, T0, 2).empty());
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Every case expects exit status 2, its message on stderr and nothing on stdout.
    const std::vector<Case> cases = {
        {{"history", "00:B0:52:00:00:09"}, "00:B0:52:00:00:09 is not in the history (stations recorded: "
                                           "00:B0:52:00:00:02, 00:B0:52:00:00:03, 00:B0:52:00:00:04)"},
        {{"history", "00:B0:52"}, "is not a device MAC address"},
        {{"history", "00:B0:52:00:00:02", "--json", "--csv"}, "--json and --csv exclude each other"},
        {{"history", "00:B0:52:00:00:02", "--since", "last tuesday"}, "--since 'last tuesday' is not a time"},
        {{"events", "--since", "2026-02-30"}, "--since '2026-02-30' is not a time"},
        {{"monitor", "on", "--period", "4"}, "the sampling period 4 s is out of range (5 to 3600 s)"},
        {{"monitor", "on", "--period", "3601"}, "out of range"},
        {{"monitor", "on", "--period", "half"}, "is not a whole number of seconds"},
        {{"monitor", "maybe"}, "expected on, off or status, got 'maybe'"},
        {{"monitor", "off", "--period", "30"}, "--period goes with 'on'"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = RunProgram(PLEXCTL, c.args);
        // The failure note prints the first two arguments; every case has at least two.
        EXPECT_EQ(r.exitCode, 2) << c.args[0] << " " << c.args[1] << "\n" << r.err;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Nothing was changed by them: no setting was written.
    std::ifstream config(dir_.path() + "/config/monitor.conf");
    // good() is false because the file cannot be opened: no monitor case created it.
    EXPECT_FALSE(config.good());
}

TEST_F(MonitorWorld, WithoutAHistoryEventsSaysHowToStartOne)
{
    // Exit status 1, not 2: a missing history is not a usage error.
    const ProgramResult r = RunProgram(PLEXCTL, {"events"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.err, "no history yet")) << r.err;
    EXPECT_TRUE(Has(r.err, "plexctl monitor on")) << r.err;
    // Monitoring on but nothing sampled yet: no advice to turn it on, for either command.
    ::mkdir((dir_.path() + "/config").c_str(), 0700);
    // Writes the setting directly, as plexctl monitor on would, without going through systemd.
    std::ofstream(dir_.path() + "/config/monitor.conf") << "enabled=1\nperiod=30\n";
    // Both commands must give the same advice when monitoring is on but no database exists yet.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"events"}, {"history", "00:B0:52:00:00:02"}}) {
        const ProgramResult on = RunProgram(PLEXCTL, args);
        EXPECT_EQ(on.exitCode, 1) << args[0];
        EXPECT_TRUE(Has(on.err, "monitoring is on and Plexard writes it with its first sample")) << on.err;
        EXPECT_FALSE(Has(on.err, "plexctl monitor on")) << on.err;
    }
}

// plexctl events --follow, its output read as it comes.
class Follower {
public:
    // Forks plexctl with its stdout on a pipe; its stderr stays the test's. If pipe fails, pid_
    // and fd_ stay -1, and waitFor then returns false at its timeout because poll ignores a
    // negative descriptor.
    explicit Follower(const std::vector<std::string>& args)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        // In the child, the pipe's write end replaces stdout before exec. Status 127 means exec
        // failed.
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            // argv[0] is the program path, the arguments follow, and a null ends the list as execv
            // requires. The casts are there because execv takes char*.
            std::vector<char*> argv{const_cast<char*>(PLEXCTL.c_str())};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(PLEXCTL.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent has closed its write end, so read returns 0 once the child exits, which ends
        // waitFor.
        fd_ = fds[0];
    }
    // SIGKILL, because --follow does not end by itself. waitpid then reaps the child.
    ~Follower()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Reads until the output holds `part` or timeoutMs passes.
    bool waitFor(const std::string& part, int timeoutMs)
    {
        // The deadline is fixed once, so many short reads do not stretch the total wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out_.find(part) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            // Gives up when time is out, when poll fails, or when no data arrives before the
            // deadline.
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buf[4096];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                return false;
            // Output builds up across calls, so a later waitFor also sees text read earlier.
            out_.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    const std::string& out() const { return out_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string out_;
};

TEST_F(MonitorWorld, FollowPrintsEventsAsTheyAreStored)
{
    // Two samples store the three station_new events before the follower starts.
    ASSERT_TRUE(RunMonitor(state(), House, T0, 2).empty());
    // The period (30 s) scaled down: plexctl looks every 300 ms.
    ::setenv("LINEVIEW_TIME_SCALE", "0.01", 1);
    // The scale is set only around the fork, which copies it into the child's environment.
    Follower follower({"events", "--follow", "--json"});
    ::unsetenv("LINEVIEW_TIME_SCALE");
    // The garage's MAC appears in its station_new event, the third one printed.
    ASSERT_TRUE(follower.waitFor("00:B0:52:00:00:04", 20000)) << follower.out();
    // The garage leaves while plexctl waits.
    ASSERT_TRUE(RunMonitor(state(), House, T0 + 230 * P, 1).empty());
    ASSERT_TRUE(follower.waitFor("station_lost", 20000)) << follower.out();
    // Three station_new lines and one station_lost line.
    EXPECT_EQ(Lines(follower.out()).size(), 4u) << follower.out();   // nothing printed twice
}

// Started before the first sample is written (Plexard samples a period after it
// starts), --follow waits for the history instead of failing.
TEST_F(MonitorWorld, FollowWaitsForAHistoryStillToCome)
{
    ::setenv("LINEVIEW_TIME_SCALE", "0.01", 1);
    // Started while no database exists yet.
    Follower follower({"events", "--follow", "--json"});
    ::unsetenv("LINEVIEW_TIME_SCALE");
    // One sample creates the database with its three station_new events.
    ASSERT_TRUE(RunMonitor(state(), House, T0, 1).empty());
    ASSERT_TRUE(follower.waitFor("00:B0:52:00:00:04", 20000)) << "plexctl gave up before the first sample";
    EXPECT_TRUE(Has(follower.out(), "\"kind\":\"station_new\"")) << follower.out();
}

TEST_F(MonitorWorld, MonitorOnAndOffGoThroughSystemdOrSayWhyNot)
{
    // A private bin directory holds a fake systemctl that can be put first in PATH.
    const std::string bin = dir_.path() + "/bin";
    const std::string log = dir_.path() + "/systemctl.log";
    std::string error;
    ASSERT_TRUE(monitor::MakePrivateDirs(bin, &error));
    {
        std::ofstream fake(bin + "/systemctl");
        // The script logs its arguments and answers from $2, because $1 is --user: is-active
        // prints active, is-enabled prints enabled.
        fake << "#!/bin/sh\necho \"$@\" >> " << log << "\ncase \"$2\" in is-active) echo active;; is-enabled) echo enabled;; esac\n";
    }
    ::chmod((bin + "/systemctl").c_str(), 0755);
    // Kept so PATH can be restored after each override. The fallback covers an unset PATH.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    const std::string config = dir_.path() + "/config/monitor.conf";

    // No systemctl at all: said, and nothing turned on.
    ::setenv("PATH", (dir_.path() + "/empty").c_str(), 1);
    // PATH names a directory that does not exist, so no systemctl can be found.
    ProgramResult r = RunProgram(PLEXCTL, {"monitor", "on"});
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.err, "systemd is not available here")) << r.err;
    monitor::MonitorConfig setting;
    // No file has been written yet, and a missing file reads as the default, which is off.
    ASSERT_TRUE(monitor::ReadMonitorConfig(config, &setting, &error)) << error;
    EXPECT_FALSE(setting.enabled);

    ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    // The fake systemctl is now first in PATH.
    r = RunProgram(PLEXCTL, {"monitor", "on", "--period", "10"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "samples every 10 s")) << r.out;
    ASSERT_TRUE(monitor::ReadMonitorConfig(config, &setting, &error)) << error;
    EXPECT_TRUE(setting.enabled);
    EXPECT_EQ(setting.periodS, 10);
    // One sample at the 10 s period, so status can report the database file.
    ASSERT_TRUE(RunMonitor(state(), House, T0, 1, 10).empty());
    r = RunProgram(PLEXCTL, {"monitor", "status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "Monitoring:  on")) << r.out;
    EXPECT_TRUE(Has(r.out, "plexard.service enabled, active")) << r.out;
    EXPECT_TRUE(Has(r.out, "Period:      10 s")) << r.out;
    EXPECT_TRUE(Has(r.out, state() + "/history.sqlite (")) << r.out;
    r = RunProgram(PLEXCTL, {"--json", "monitor", "status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The unit text joins the fake's two answers. sampling is false even though the setting is
    // enabled.
    EXPECT_TRUE(Has(r.out, "{\"enabled\":true,\"sampling\":false,\"period_s\":10,\"unit\":\"enabled, active\"")) << r.out;
    r = RunProgram(PLEXCTL, {"monitor", "on", "--period", "20"});   // a new period restarts the unit
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The fake is still in PATH here, so disable is logged too.
    r = RunProgram(PLEXCTL, {"monitor", "off"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(monitor::ReadMonitorConfig(config, &setting, &error)) << error;
    EXPECT_FALSE(setting.enabled);
    // The fake appends one line per call, and each expected line is one call's arguments.
    std::ifstream calls(log);
    std::string text((std::istreambuf_iterator<char>(calls)), {});
    EXPECT_TRUE(Has(text, "--user enable --now plexard.service\n")) << text;
    EXPECT_TRUE(Has(text, "--user try-restart plexard.service\n")) << text;
    EXPECT_TRUE(Has(text, "--user disable --now plexard.service\n")) << text;
}

}  // namespace
