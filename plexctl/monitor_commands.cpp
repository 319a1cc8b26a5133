/*
 * Implements the monitor, events, history and metrics commands and hands them to main through the
 * MonitorCommands table. monitor changes the stored setting and drives the systemd user unit
 * through Systemctl, a fork-and-exec helper that captures output within a 30-second limit; its
 * status view combines the setting, the history database and the answers of systemctl. events and
 * history read the database through HistoryReader, and events can poll it once per sampling
 * period. metrics asks the backend for the fast status over the pipe and prints it through
 * FormatMetrics.
 */
#include "monitor_commands.h"

#include "backend/monitor/reading.h"
#include "backend/monitor/time_text.h"
#include "common/history/paths.h"
#include "common/history/reader.h"
#include "backend_link.h"
#include "metrics_text.h"
#include "pipe_client.h"
#include "text_out.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Adds no newline of its own; a write error is caught later by the final flush check in main.
void Out(const std::string& text) { std::fputs(text.c_str(), stdout); }

// Reports to stderr and returns the command-failed code, so callers can return its result
// directly.
int Fail(const char* command, const std::string& message)
{
    std::fprintf(stderr, "plexctl: %s: %s\n", command, message.c_str());
    return EXIT_COMMAND_FAILED;
}

// Wall-clock milliseconds, compared directly with the sample and event times read from the
// history.
int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// LINEVIEW_TIME_SCALE shortens plexctl's own waits in tests (e.g. 0.01).
double TimeScale()
{
    const char* text = std::getenv("LINEVIEW_TIME_SCALE");
    const double scale = text ? std::atof(text) : 1.0;
    // Any value outside (0, 1] falls back to 1, unparsable text included (atof gives 0 for it), so
    // the scale can only shorten waits.
    return scale > 0 && scale <= 1 ? scale : 1.0;
}

// ---------------------------------------------------------------------------
// systemd
// ---------------------------------------------------------------------------

struct SystemctlResult {
    bool ran = false;        // false: systemctl could not be started
    // Stays -1 unless waitpid reports a normal exit, so it is also -1 when systemctl was killed or
    // died by a signal.
    int exitCode = -1;
    std::string output;      // standard output and error together
};

// systemctl --user ARGS..., its output captured, at most 30 s.
SystemctlResult Systemctl(const std::vector<std::string>& args)
{
    // ran stays false on each early return, which SystemdProblem reads as systemctl missing.
    SystemctlResult result;
    int fds[2];
    // O_CLOEXEC keeps both ends out of unrelated children; the copies that dup2 makes on 1 and 2
    // in the child do not carry that flag.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return result;
    std::vector<std::string> argvText = {"systemctl", "--user"};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    // In the child, standard output and standard error both go to the pipe; if execvp fails, the
    // child exits with 127, which the parent reads as systemctl missing.
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        // execvp wants mutable char pointers; these point into argvText, which stays alive until
        // the exec.
        std::vector<char*> argv;
        for (std::string& a : argvText)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp("systemctl", argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is already closed, so read sees end of file once the child is done;
    // if fork failed, the read end is closed too.
    if (pid < 0) {
        ::close(fds[0]);
        return result;
    }
    // One deadline covers the whole run; when it passes, the child is killed and reading stops.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // poll waits for the time that is left; an interrupted poll falls through to read.
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        // End of file or a real read error ends the loop; EINTR and EAGAIN go around again.
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            break;
        // Output past 64 KiB is still read but dropped, so the child is not left blocked on a full
        // pipe.
        if (n > 0 && result.output.size() < 65536)
            result.output.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    // Reaps the child, retrying while a signal interrupts waitpid.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // An exit code of 127 counts as systemctl not having run at all.
    result.ran = result.exitCode != 127;
    while (!result.output.empty() && (result.output.back() == '\n' || result.output.back() == ' '))
        result.output.pop_back();
    // The remaining line breaks become "; " so the output fits on one message line: "a\nb\n"
    // becomes "a; b".
    for (size_t at = result.output.find('\n'); at != std::string::npos; at = result.output.find('\n', at))
        result.output.replace(at, 1, "; ");
    return result;
}

// Why systemd cannot do it here, or "" when it can.
std::string SystemdProblem(const SystemctlResult& r)
{
    // A run that never happened is checked first, because its exit code means nothing.
    if (!r.ran)
        return "systemd is not available here (no systemctl): run Plexard with --monitor yourself, or start "
               "Lineview, which starts a Plexard that samples when monitoring is on";
    // Any non-zero exit is reported as the user manager failing, with the captured output quoted.
    if (r.exitCode != 0)
        return "the systemd user manager could not do it (systemctl --user said: " + DisplayText(r.output.c_str(), r.output.size() + 1) +
               "); in a container or a session without a user manager, run Plexard with --monitor yourself";
    return "";
}

// ---------------------------------------------------------------------------
// monitor on|off|status
// ---------------------------------------------------------------------------

bool ReadConfig(std::string* path, monitor::MonitorConfig* config, std::string* error, bool create)
{
    *path = monitor::MonitorConfigPath(create, error);
    // An empty path counts as failure and carries the error left by MonitorConfigPath; the config
    // is read only from a path that was found.
    return !path->empty() && monitor::ReadMonitorConfig(*path, config, error);
}

int MonitorStatus(const ParsedArgs& args)
{
    std::string error, configPath;
    monitor::MonitorConfig config;
    // status reads the config with create set to false.
    if (!ReadConfig(&configPath, &config, &error, false))
        return Fail("monitor", error);
    const std::string dbPath = monitor::HistoryDbPath(false, &error);
    struct stat st {};
    // A missing database is not an error: its size shows as none and sampling as not running.
    const bool haveDb = !dbPath.empty() && ::stat(dbPath.c_str(), &st) == 0;
    int64_t lastMs = 0;
    // A positive period stored in the database overrides the configured one.
    int period = config.periodS;
    if (haveDb) {
        monitor::HistoryReader reader;
        std::string ignored;
        if (reader.open(dbPath, &ignored)) {
            // lastMs stays 0 when the reader does not open, and sampling then shows as off; with a
            // 30 s period, a sample up to 65 000 ms old still counts as running.
            lastMs = reader.lastReadingMs();
            if (reader.periodS() > 0)
                period = reader.periodS();
        }
    }
    // Sampling runs when the last sample is at most two periods old.
    const bool sampling = lastMs > 0 && NowMs() - lastMs <= 2LL * period * 1000 + 5000;
    // Two separate systemctl runs, each with its own 30 s limit.
    const SystemctlResult active = Systemctl({"is-active", MONITOR_UNIT});
    const SystemctlResult enabled = Systemctl({"is-enabled", MONITOR_UNIT});
    // A failed manager connection is recognised by systemctl's own text; otherwise the enabled and
    // active answers are joined, "unknown" where empty, e.g. "enabled, active".
    const std::string unit = !active.ran ? "unavailable (no systemctl)"
                             : active.output.find("Failed to connect") != std::string::npos
                                 ? "unavailable (no systemd user manager)"
                                 : (enabled.output.empty() ? "unknown" : enabled.output) + ", " +
                                       (active.output.empty() ? "unknown" : active.output);
    // While Plexard runs, the newest samples sit in the write-ahead log beside the file.
    struct stat wal {};
    // -1 marks no database; otherwise the size is the file plus its write-ahead log.
    const int64_t size = !haveDb ? -1
                                 : static_cast<int64_t>(st.st_size) +
                                       (::stat((dbPath + "-wal").c_str(), &wal) == 0 ? static_cast<int64_t>(wal.st_size) : 0);
    // JSON gives null for no database or no sample, and times the last sample in UTC; the table
    // uses local time.
    if (args.has("json")) {
        Out(std::string("{\"enabled\":") + (config.enabled ? "true" : "false") + ",\"sampling\":" +
            (sampling ? "true" : "false") + ",\"period_s\":" + std::to_string(period) + ",\"unit\":" + JsonText(unit) +
            ",\"database\":" + JsonText(dbPath) + ",\"database_bytes\":" + (size < 0 ? "null" : std::to_string(size)) +
            ",\"last_sample\":" + (lastMs > 0 ? "\"" + monitor::UtcText(lastMs) + "\"" : "null") + "}\n");
        return EXIT_SUCCESS_CODE;
    }
    Out(std::string("Monitoring:  ") + (config.enabled ? "on" : "off") + " (" + configPath + ")\n");
    Out("Unit:        " + std::string(MONITOR_UNIT) + " " + unit + "\n");
    Out(std::string("Sampling:    ") +
        (sampling ? "running, last sample " + monitor::LocalText(lastMs)
                  : lastMs > 0 ? "not running (last sample " + monitor::LocalText(lastMs) + ")" : "not running") +
        "\n");
    Out("Period:      " + std::to_string(period) + " s\n");
    Out("Database:    " + dbPath + (size < 0 ? " (none yet)" : " (" + std::to_string(size) + " bytes)") + "\n");
    return EXIT_SUCCESS_CODE;
}

int RunMonitor(const ParsedArgs& args)
{
    // positional[0] exists, because main checked the declared count of one.
    const std::string action = args.positional[0];
    if (action != "on" && action != "off" && action != "status")
        return Usage("monitor: expected on, off or status, got '" + action + "'");
    std::string error;
    int period = 0;
    // --period is checked before anything changes, and with off or status it is a usage error.
    if (args.has("period")) {
        if (action != "on")
            return Usage("monitor: --period goes with 'on'");
        if (!monitor::ParsePeriod(args.value("period"), &period, &error))
            return Usage("monitor: " + error);
    }
    if (action != "status" && args.has("json"))
        return Usage("monitor: --json goes with 'status'");
    if (action == "status")
        return MonitorStatus(args);

    std::string configPath;
    monitor::MonitorConfig config;
    if (!ReadConfig(&configPath, &config, &error, true))
        return Fail("monitor", error);
    // The old setting is kept to undo a failed 'on' and to tell whether the period changed.
    const monitor::MonitorConfig before = config;
    config.enabled = action == "on";
    // period is 0 without --period, so the stored period stays.
    if (period > 0)
        config.periodS = period;
    // The setting first: the unit's Plexard reads it as it starts.
    if (!monitor::WriteMonitorConfig(configPath, config, &error))
        return Fail("monitor", error);
    // enable --now and disable --now change both the start-up state and the running unit in one
    // call.
    const SystemctlResult r = Systemctl({action == "on" ? "enable" : "disable", "--now", MONITOR_UNIT});
    const std::string problem = SystemdProblem(r);
    if (!problem.empty()) {
        // Turning on did not happen: the setting goes back. Off stays off.
        if (action == "on") {
            // An error from restoring the old setting is ignored; the systemd problem is what gets
            // reported.
            monitor::WriteMonitorConfig(configPath, before, &error);
            return Fail("monitor", problem);
        }
        return Fail("monitor", "the setting is off (a Plexard samples no more from its next start), but " + problem);
    }
    // A unit that already ran read the old period: it starts again with the new one.
    if (action == "on" && before.enabled && before.periodS != config.periodS)
        Systemctl({"try-restart", MONITOR_UNIT});
    if (action == "on") {
        Out("Monitoring on: " + std::string(MONITOR_UNIT) + " samples every " + std::to_string(config.periodS) +
            " s into " + monitor::HistoryDbPath(true, &error) + "\n");
        // A Plexard started by Lineview or plexctl keeps serving; the unit's waits for it to end.
        if (bPipeTryConnect() && Systemctl({"is-active", MONITOR_UNIT}).output != "active")
            Out("A Plexard started earlier serves now; the unit takes over when it ends.\n");
    } else {
        Out("Monitoring off: " + std::string(MONITOR_UNIT) + " disabled and stopped; the history is kept.\n");
    }
    return EXIT_SUCCESS_CODE;
}

// ---------------------------------------------------------------------------
// events, history
// ---------------------------------------------------------------------------

bool OpenHistory(monitor::HistoryReader* reader, std::string* path, std::string* error)
{
    *path = monitor::HistoryDbPath(false, error);
    // Success needs both a path and an open reader; an empty path returns false with the error
    // from the path lookup.
    if (path->empty() || reader->open(*path, error))
        return !path->empty();
    // With monitoring on already, "turn it on" is no advice: the history comes with the first sample.
    struct stat st {};
    std::string configPath, ignored;
    monitor::MonitorConfig config;
    // The error is replaced only when the file is missing and the setting says monitoring is on;
    // otherwise the message from the reader or the path lookup stands.
    if (::stat(path->c_str(), &st) != 0 && errno == ENOENT && ReadConfig(&configPath, &config, &ignored, false) &&
        config.enabled)
        *error = "no history yet: " + *path + " does not exist; monitoring is on and Plexard writes it with its "
                 "first sample (see 'plexctl monitor status')";
    return false;
}

// A negative value means no rate and prints as JSON null.
std::string OrNull(int v) { return v < 0 ? "null" : std::to_string(v); }

std::string EventLine(const monitor::Event& e, bool json)
{
    // One JSON object per line, carrying both the UTC text and the raw milliseconds.
    if (json)
        return "{\"id\":" + std::to_string(e.id) + ",\"time\":\"" + monitor::UtcText(e.timeMs) +
               "\",\"time_ms\":" + std::to_string(e.timeMs) + ",\"kind\":\"" + e.kind + "\",\"mac\":\"" +
               monitor::MacText(e.mac) + "\",\"name\":" + JsonText(e.name) + ",\"text\":" + JsonText(e.text) +
               ",\"tx\":" + OrNull(e.tx) + ",\"rx\":" + OrNull(e.rx) + ",\"tx_median\":" + OrNull(e.txMedian) +
               ",\"rx_median\":" + OrNull(e.rxMedian) + "}\n";
    std::string kind = e.kind;
    // The kind is padded to 15 columns so the texts line up.
    kind.resize(15, ' ');
    return monitor::LocalText(e.timeMs) + "  " + kind + "  " + DisplayText(e.text.c_str(), e.text.size() + 1) + "\n";
}

int RunEvents(const ParsedArgs& args)
{
    std::string error, path;
    // since stays 0 without --since, which asks for the whole history.
    int64_t since = 0;
    if (args.has("since") && !monitor::ParseSince(args.value("since"), NowMs(), &since, &error))
        return Usage("events: " + error);
    const bool json = args.has("json");
    // lastId and since carry over from one round to the next, so each event prints once.
    int64_t lastId = 0;
    ino_t inode = 0;
    // Without --follow the body runs once; with it, each round opens the history anew, so a
    // replaced file is picked up.
    for (bool first = true;; first = false) {
        monitor::HistoryReader reader;
        if (!OpenHistory(&reader, &path, &error)) {
            // Following, a history that is not there yet (the first sample is written a
            // period after Plexard starts) or not readable yet (being created, or set aside
            // and started anew by Plexard) is waited for; said once.
            if (first && !args.has("follow"))
                return Fail("events", error);
            if (first)
                std::fprintf(stderr, "plexctl: events: %s; waiting for Plexard to write the history\n", error.c_str());
        } else {
            // A database set aside and started anew numbers its events from 1 again.
            struct stat st {};
            // A new inode means the file was replaced; after the first inode seen, lastId goes
            // back to 0 so the new database's events, numbered from 1 again, are not skipped.
            if (::stat(path.c_str(), &st) == 0 && st.st_ino != inode) {
                if (inode != 0)
                    lastId = 0;
                inode = st.st_ino;
            }
            std::vector<monitor::Event> events;
            // A read error ends the command, even while following.
            if (!reader.events(since, lastId, &events, &error))
                return Fail("events", error);
            for (const monitor::Event& e : events) {
                Out(EventLine(e, json));
                lastId = e.id;
                // since moves up to the newest event time and narrows the next query together with
                // lastId.
                since = std::max(since, e.timeMs);
            }
            // The notice goes to stderr, and only for a one-shot plain listing, so JSON and follow
            // output are never mixed with it.
            if (first && events.empty() && !json && !args.has("follow"))
                std::fputs("plexctl: no events\n", stderr);
        }
        if (!args.has("follow"))
            return EXIT_SUCCESS_CODE;
        // Following stops with a failure as soon as stdout reports an error.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            return EXIT_COMMAND_FAILED;
        // New events come with samples: looking more often than they are taken finds nothing.
        int period = reader.periodS();
        if (period < monitor::MIN_PERIOD_S) {
            // No history yet: the period the setting gives the Plexard that will write it.
            std::string configPath, ignored;
            monitor::MonitorConfig config;
            // Falls back to the default period when the setting cannot be read.
            period = ReadConfig(&configPath, &config, &ignored, false) ? config.periodS : monitor::DEFAULT_PERIOD_S;
        }
        // A 30 s period with a scale of 0.01 sleeps 300 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int64_t>(period * 1000 * TimeScale())));
    }
}

int RunHistory(const ParsedArgs& args)
{
    std::string error, path;
    uint8_t mac[6];
    // The MAC is checked before the history is opened, so a malformed one is a usage error.
    if (!CheckMac(args.positional[0], mac, &error))
        return Usage("history: " + error);
    int64_t since = 0;
    if (args.has("since") && !monitor::ParseSince(args.value("since"), NowMs(), &since, &error))
        return Usage("history: " + error);
    if (args.has("json") && args.has("csv"))
        return Usage("history: --json and --csv exclude each other");
    monitor::HistoryReader reader;
    if (!OpenHistory(&reader, &path, &error))
        return Fail("history", error);
    // Stations are looked up by their MAC as a number.
    const uint64_t key = monitor::MacNumber(mac);
    const auto station = reader.station(key, &error);
    // No station and no error means the MAC was never recorded, which is reported as a usage error
    // listing the recorded MACs.
    if (!station) {
        if (!error.empty())
            return Fail("history", error);
        std::vector<monitor::KnownStation> all;
        // An error from listing is ignored, and the list then stays empty.
        reader.stations(&all, &error);
        std::string known;
        for (const monitor::KnownStation& s : all)
            known += (known.empty() ? "" : ", ") + monitor::MacText(s.mac);
        return Usage("history: " + monitor::MacText(key) + " is not in the history" +
                     (known.empty() ? std::string(" (no station recorded yet)") : " (stations recorded: " + known + ")"));
    }
    std::vector<monitor::HistoryRow> rows;
    if (!reader.history(key, since, &rows, &error))
        return Fail("history", error);
    // Averages print with one decimal, e.g. 412.27 as 412.3.
    auto avg = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", v);
        return std::string(text);
    };
    // CSV is checked before JSON; asking for both was refused above.
    if (args.has("csv")) {
        Out("time,samples,tx_min,tx_avg,tx_max,rx_min,rx_avg,rx_max\n");
        for (const auto& r : rows)
            Out(monitor::UtcText(r.timeMs) + "," + std::to_string(r.samples) + "," + std::to_string(r.txMin) + "," +
                avg(r.txAvg) + "," + std::to_string(r.txMax) + "," + std::to_string(r.rxMin) + "," + avg(r.rxAvg) +
                "," + std::to_string(r.rxMax) + "\n");
        return EXIT_SUCCESS_CODE;
    }
    if (args.has("json")) {
        for (const auto& r : rows)
            Out("{\"time\":\"" + monitor::UtcText(r.timeMs) + "\",\"time_ms\":" + std::to_string(r.timeMs) +
                ",\"samples\":" + std::to_string(r.samples) + ",\"tx_min\":" + std::to_string(r.txMin) +
                ",\"tx_avg\":" + avg(r.txAvg) + ",\"tx_max\":" + std::to_string(r.txMax) +
                ",\"rx_min\":" + std::to_string(r.rxMin) + ",\"rx_avg\":" + avg(r.rxAvg) +
                ",\"rx_max\":" + std::to_string(r.rxMax) + "}\n");
        return EXIT_SUCCESS_CODE;
    }
    Out(monitor::MacText(key) + (station->name.empty() ? "" : " " + DisplayText(station->name.c_str(), station->name.size() + 1)) +
        ", rates in Mbit/s; older hours as min/avg/max\n");
    Out("Time                 TX               RX\n");
    for (const auto& r : rows) {
        // A row of one sample is a raw reading and shows one number; an aggregated row shows
        // min/avg/max.
        std::string tx = r.samples == 1 ? std::to_string(r.txMin)
                                        : std::to_string(r.txMin) + "/" + avg(r.txAvg) + "/" + std::to_string(r.txMax);
        const std::string rx = r.samples == 1 ? std::to_string(r.rxMin)
                                              : std::to_string(r.rxMin) + "/" + avg(r.rxAvg) + "/" + std::to_string(r.rxMax);
        // TX is padded to at least 15 columns to keep RX aligned; a longer text pushes RX to the
        // right.
        tx.resize(std::max<size_t>(tx.size(), 15), ' ');
        Out(monitor::LocalText(r.timeMs) + "  " + tx + "  " + rx + "\n");
    }
    if (rows.empty())
        std::fputs("plexctl: no samples in that time\n", stderr);
    return EXIT_SUCCESS_CODE;
}

// ---------------------------------------------------------------------------
// metrics
// ---------------------------------------------------------------------------

const char* ReasonText(uint32_t reason)
{
    // Any other reason gives nullptr.
    switch (reason) {
    case LINK_STATUS_NO_SCAN: return "no scan has found a local adapter yet (run 'plexctl scan' first)";
    case LINK_STATUS_NO_ANSWER: return "the local adapter did not answer";
    case LINK_STATUS_NO_RAW_ACCESS: return "the backend cannot open raw sockets";
    default: return nullptr;
    }
}

int RunMetrics(const ParsedArgs&)
{
    // A non-zero code from EnsureBackend is returned as it is.
    if (int rc = EnsureBackend())
        return rc;
    LinkStatusTable table;
    // Zeroed before the call, so every field starts from a known value.
    std::memset(&table, 0, sizeof table);
    const bool ok = bPipeLinkStatus(&table);
    // Any outcome other than Failed ends here without output; Failed still prints the up 0 file.
    if (!ok && PipeLastOutcome() != PipeOutcome::Failed)
        return ExchangeFailed("metrics");
    // A failed reading still makes a valid file, so that alerts see "up 0".
    Out(FormatMetrics(table, ok));
    if (!ok)
        return ExchangeFailed("metrics", ReasonText(table.reason));
    return EXIT_SUCCESS_CODE;
}

}  // namespace

const std::vector<Command>& MonitorCommands()
{
    // main checks arguments against these entries: the third field is the exact number of
    // positionals, and the option list sets which options each command accepts, json included.
    static const std::vector<Command> commands = {
        {"monitor", "on|off|status [--period SECONDS] [--json]", 1,
         "Turn link monitoring on or off, or say how it runs.",
         "on enables and starts the systemd user unit plexard.service, whose Plexard\n"
         "samples every station's rates every 30 s (--period SECONDS: 5-3600) into\n"
         "the history database; off disables and stops it and keeps the history.\n"
         "status says whether sampling runs, the period, the database and its size\n"
         "(--json for scripts). Exits 1 where systemd's user manager is not there.\n",
         {{"period", true, false}, {"json", false, false}}, RunMonitor},
        {"events", "[--since TIME] [--follow] [--json]", 0, "List the link events the monitor recorded.",
         "Stations that are new, vanish or return, links below half their 24-hour\n"
         "median rate for 3 samples and their recovery, a network still on the\n"
         "default key. --json prints one JSON object per line. --follow keeps\n"
         "waiting for new events, looking once per sampling period (and waits for\n"
         "a history that Plexard has not written yet).\n"
         "TIME: 90s, 15m, 2h, 7d, 2w back from now; 2026-12-13T08:30 (local time,\n"
         "Z for UTC); or @UNIXSECONDS.\n",
         {{"since", true, false}, {"follow", false, false}, {"json", false, false}}, RunEvents},
        {"history", "MAC [--since TIME] [--json|--csv]", 1, "Show a station's recorded rates.",
         "Raw samples for the last 14 days, hourly min/avg/max before that, in\n"
         "Mbit/s. --json prints one object per line, --csv a header and rows.\n"
         "TIME as for 'plexctl events'.\n",
         {{"since", true, false}, {"json", false, false}, {"csv", false, false}}, RunHistory},
        {"metrics", "", 0, "Print the current link status in the Prometheus text format.",
         "For node_exporter's textfile collector, e.g.\n"
         "  plexctl metrics > DIR/lineview.prom.$$ && mv DIR/lineview.prom.$$ DIR/lineview.prom\n"
         "When the status cannot be read it prints lineview_link_status_up 0 and exits 1.\n",
         {}, RunMetrics},
    };
    return commands;
}
