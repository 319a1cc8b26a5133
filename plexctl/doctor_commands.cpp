/*
 * Registers the doctor and report subcommands, which share Gather to collect everything plexctl
 * can learn. Gather reads the host's interfaces, starts or reaches the backend, checks its network
 * access, and scans when that access is fine. It then adds known stations from the password file
 * and the history, and each remote device's median transmit rate over the last day of history.
 * Diagnose turns those facts into checks. Doctor prints the checks as text or JSON. Report writes
 * them, with versions, the device list and the newest history events, to one private file.
 */
#include "doctor_commands.h"

#include "common/history/paths.h"
#include "common/history/reader.h"
#include "backend/monitor/reading.h"
#include "backend/monitor/time_text.h"
#include "backend_link.h"
#include "common/mac_text.h"
#include "diagnosis.h"
#include "pipe_client.h"
#include "plex_version.h"
#include "platform/runtime_dir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/utsname.h>

namespace {

// The rate comparison reads the day of history that ends at the newest reading, not at the current
// time.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kReportEvents = 50;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Packs the six MAC bytes big-endian into one integer, the key the history reader takes; for
// example 00:11:22:33:44:55 gives 0x001122334455.
uint64_t MacValue(const uint8_t mac[6])
{
    uint64_t v = 0;
    for (int i = 0; i < 6; ++i)
        v = v << 8 | mac[i];
    return v;
}

// What plexctl can find out: the backend (started when needed), a scan, the
// password file's MACs, and the history where there is one.
struct Gathered {
    diagnosis::Facts facts;
    std::vector<monitor::Event> events;
    std::string historyNote;
};

Gathered Gather()
{
    Gathered g;
    diagnosis::Facts& f = g.facts;
    f.interfaces = diagnosis::ReadHostInterfaces();
    std::string why;
    // With no usable socket path the backend is never started, and the path's reason becomes the
    // backend error.
    if (platform::PipeSocketPath(&why).empty()) {
        f.backendError = why;
    } else {
        // EnsureBackend says on standard error what failed; the check says it again in its line.
        f.backendReachable = EnsureBackend() == 0;
        if (!f.backendReachable)
            f.backendError = PipeLastConnectError().empty() ? "it could not be started" : PipeLastConnectError();
    }
    if (f.backendReachable)
        f.accessProblem = PipeBackendNetworkAccessProblem();
    // A scan runs only with a reachable backend that reports no network access problem; otherwise
    // scanned stays false and the devices stay empty.
    if (f.backendReachable && f.accessProblem.empty()) {
        uint32_t count = 0;
        // Static storage keeps the PIPE_MAX_DEVICES records off the stack; only the first count of
        // them are copied.
        static DeviceRecord table[PIPE_MAX_DEVICES];
        if (bPipeScan(&count, table)) {
            f.scanned = true;
            f.devices.assign(table, table + count);
            // Where the scan's search found an adapter, per interface; an older
            // backend without the command leaves the check as the table alone says.
            static LocalAdapterTable local;
            if (bPipeLocalAdapters(&local)) {
                f.haveLocalInterfaces = true;
                f.localInterfaces = diagnosis::LocalInterfacesOf(local);
            }
        } else {
            // The pipe's last outcome, as text, becomes the reason the scan check reports.
            f.scanError = PipeOutcomeText(PipeLastOutcome());
        }
    }
    std::vector<monitor::KnownStation> stations;
    std::string error;
    const std::string db = monitor::HistoryDbPath(false, &error);
    monitor::HistoryReader reader;
    // When there is no database path, or it fails to open, historyNote carries the reason, and the
    // report prints it in place of events.
    const bool history = !db.empty() && reader.open(db, &error);
    if (history) {
        reader.stations(&stations, &error);
        reader.newestEvents(kReportEvents, &g.events, &error);
    } else {
        g.historyNote = error.empty() ? "no history" : error;
    }
    // Finds a station's name by comparing formatted MAC text; it gives an empty name when no
    // history station matches.
    auto nameOf = [&stations](const std::string& macText) {
        for (const monitor::KnownStation& s : stations)
            if (monitor::MacText(s.mac) == macText)
                return s.name;
        return std::string();
    };
    // Records with location 0 count as the local adapter here. Its MAC is left out of the
    // password-file list, and it gets no rate entry below.
    std::string localMac;
    for (const DeviceRecord& d : f.devices)
        if (d.location == 0)
            localMac = FormatMac(d.mac);
    for (const std::string& mac : diagnosis::PasswordFileMacs(diagnosis::PasswordFilePath()))
        if (mac != localMac)
            f.known.push_back({mac, nameOf(mac), "password file"});
    // Only history stations flagged present are added as known.
    for (const monitor::KnownStation& s : stations)
        if (s.present)
            f.known.push_back({monitor::MacText(s.mac), s.name, "history"});
    if (history) {
        f.haveHistory = true;
        // Clamped at zero so a newest reading less than a day after the epoch never gives a
        // negative start.
        const int64_t since = std::max<int64_t>(0, reader.lastReadingMs() - kDayMs);
        for (const DeviceRecord& d : f.devices) {
            if (d.location == 0)
                continue;
            std::vector<monitor::HistoryRow> rows;
            // A device whose query fails, or that has no rows in the window, gets no rate entry.
            if (!reader.history(MacValue(d.mac), since, &rows, &error) || rows.empty())
                continue;
            std::vector<double> tx;
            for (const monitor::HistoryRow& r : rows)
                tx.push_back(r.txAvg);
            // Partial sort that puts the middle element in place: for rates 10, 40, 20, 30, index
            // 2 holds 30, the upper median of an even count.
            std::nth_element(tx.begin(), tx.begin() + tx.size() / 2, tx.end());
            // The name field may fill its size with no terminator. A buffer one byte longer,
            // zero-filled, always ends the copied name.
            char name[sizeof d.name + 1] = {};
            std::memcpy(name, d.name, sizeof d.name);
            f.rates.push_back({FormatMac(d.mac), name, static_cast<int>(d.tx_rate), tx[tx.size() / 2]});
        }
    }
    return g;
}

int RunDoctor(const ParsedArgs& args)
{
    const Gathered g = Gather();
    const std::vector<diagnosis::Check> checks = diagnosis::Diagnose(g.facts);
    std::fputs((args.has("json") ? diagnosis::ChecksJson(checks) : diagnosis::ChecksText(checks)).c_str(), stdout);
    // Exit 1 when any check needs attention, so scripts can tell a healthy setup from one that is
    // not.
    return diagnosis::NeedsAttention(checks) ? EXIT_COMMAND_FAILED : EXIT_SUCCESS_CODE;
}

std::string Versions()
{
    utsname u {};
    // If uname fails, the kernel line reads "unknown".
    std::string kernel = ::uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine : "unknown";
    return std::string("plexctl ") + PLEX_VERSION + "\nkernel " + kernel + "\n";
}

// The password file is read for its MACs only.
int RunReport(const ParsedArgs& args)
{
    const std::string path = args.positional[0];
    const Gathered g = Gather();
    const std::vector<diagnosis::Check> checks = diagnosis::Diagnose(g.facts);
    std::vector<std::string> events;
    for (const monitor::Event& e : g.events)
        events.push_back(monitor::UtcText(e.timeMs) + "  " + e.kind + "  " + e.text);
    // A null device list stands for no scan, which differs from a scan that found nothing.
    const std::string text = diagnosis::ReportText(monitor::UtcText(NowMs()), Versions(), checks,
                                                   g.facts.scanned ? &g.facts.devices : nullptr, events,
                                                   g.historyNote);
    std::string error;
    if (!diagnosis::WritePrivateText(path, text, &error)) {
        std::fprintf(stderr, "plexctl: report: %s\n", error.c_str());
        return EXIT_COMMAND_FAILED;
    }
    // Success and failure messages go to standard error, and standard output stays empty.
    std::fprintf(stderr, "plexctl: report written to %s\n", path.c_str());
    return EXIT_SUCCESS_CODE;
}

}  // namespace

const std::vector<Command>& DoctorCommands()
{
    // The table is built on the first call and shared after that; the details text is the
    // subcommand's help.
    static const std::vector<Command> commands = {
        {"doctor", "[--json]", 0, "Find out why adapters are missing or slow, and what to do next.",
         "Checks in order: the backend and its raw sockets, the host's interfaces, a\n"
         "local adapter, remote adapters, adapters seen before that are missing now\n"
         "(per-user password file, history), the default network key, and links far\n"
         "below their own median (from the history). Each line says what was found\n"
         "and the one thing to do next. Runs a scan. Exits 0 when nothing needs\n"
         "attention, 1 otherwise.\n",
         {{"json", false, false}}, RunDoctor},
        {"report", "FILE", 1, "Write a support report to FILE (no secrets in it).",
         "Versions, the diagnosis, the device list and the last events of the\n"
         "history, in one text file readable by you only (mode 0600), written\n"
         "beside FILE and renamed over it. No network password, device password,\n"
         "Wi-Fi passphrase or key is written. Refuses a FILE that is a symbolic link.\n",
         {}, RunReport},
    };
    return commands;
}
