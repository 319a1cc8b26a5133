// Resource stability of Plexard under long runs: open descriptors
// (/proc/<pid>/fd), threads and resident memory (/proc/<pid>/status) before and
// after
//   - 10000 exchanges in a row on one connection,
//   - 1000 clients that connect, make one exchange and disconnect,
//   - optionally N scans in a row (--scans N): only inside a namespace world
//     with the simulator, since a scan sends frames on every interface:
//       sudo tests/netns/world.sh --net sim/networks/demo.net -- build/bench/pipe_stability_bench --scans 1000
//
// Every figure is taken with exactly one live client that has just made an
// exchange, so the states compared are alike. Growth must stay within a fixed
// bound: no descriptor and no thread more, and resident memory within a few
// hundred KiB (allocator noise, not a per-exchange cost: 10000 exchanges times
// even 100 bytes would show as 1 MB).
//
// Prints one line per figure and, for scripts, lines of the form
//   STAT <phase> <figure> <before> <after> <bound> <ok|FAIL>
// Exit code: 0 when every figure is within its bound, 1 otherwise, 2 for usage.
//
// Usage: pipe_stability_bench [--exchanges N] [--clients N] [--scans N]
#include "bench_support.h"

#include "common/pipe_records.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Usage {
    long fds = -1;
    long threads = -1;
    long rssKb = -1;
};

long StatusField(pid_t pid, const char* name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t len = std::strlen(name);
    while (std::getline(status, line))
        if (line.compare(0, len, name) == 0 && line.size() > len && line[len] == ':')
            return std::strtol(line.c_str() + len + 1, nullptr, 10);
    return -1;
}

Usage Measure(pid_t pid)
{
    Usage u;
    std::error_code ec;
    long fds = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++fds;
    u.fds = ec ? -1 : fds;
    u.threads = StatusField(pid, "Threads");
    u.rssKb = StatusField(pid, "VmRSS");
    return u;
}

pipe_command Request(uint32_t code, int serial)
{
    pipe_command r;
    std::memset(&r, 0, sizeof r);
    r.code = code;
    std::snprintf(r.wep_passphrase, sizeof r.wep_passphrase, "stability-%d", serial);
    std::snprintf(r.network_password, sizeof r.network_password, "password-%d", serial);
    return r;
}

// One exchange; true when a whole reply of the command's size came back.
bool Exchange(int fd, const pipe_command& request, std::vector<uint8_t>& reply, int timeoutMs = 10000)
{
    size_t got = 0;
    bool truncated = false;
    return platform::SendRecord(fd, &request, sizeof request, timeoutMs) == platform::IoResult::Ok &&
           platform::RecvRecord(fd, reply.data(), reply.size(), &got, &truncated, timeoutMs) ==
               platform::IoResult::Ok &&
           !truncated && got == PipeReplySize(request.code);
}

// The commands that need no network, in turn.
uint32_t PureCode(int i)
{
    static const uint32_t codes[] = {PIPE_CMD_MAKE_WEP128_KEY, PIPE_CMD_MAKE_WEP64_KEYS, PIPE_CMD_CHECK_PASSWORD};
    return codes[i % 3];
}

// Allowed growth per figure.
constexpr long FD_BOUND = 0;
constexpr long THREAD_BOUND = 0;
constexpr long RSS_BOUND_KB = 512;
constexpr long SCAN_RSS_BOUND_KB = 1024;   // the engine keeps per-adapter state of its own

bool g_allOk = true;

// Interrupted (world.sh passes on its SIGTERM): end our Plexard too, or it
// would outlive the run in a namespace that is about to go.
volatile pid_t g_plexardPid = -1;

void OnStop(int sig)
{
    if (g_plexardPid > 0)
        ::kill(g_plexardPid, SIGTERM);
    ::_exit(128 + sig);
}

void Report(const char* phase, const Usage& before, const Usage& after, long rssBoundKb)
{
    struct Row {
        const char* figure;
        long before, after, bound;
        const char* unit;
    } rows[] = {
        {"descriptors", before.fds, after.fds, FD_BOUND, ""},
        {"threads", before.threads, after.threads, THREAD_BOUND, ""},
        {"rss_kb", before.rssKb, after.rssKb, rssBoundKb, " KiB"},
    };
    for (const Row& r : rows) {
        const bool ok = r.before >= 0 && r.after >= 0 && r.after - r.before <= r.bound;
        g_allOk = g_allOk && ok;
        std::printf("  %-12s %7ld%s -> %7ld%s  growth %+ld (bound %ld): %s\n", r.figure, r.before, r.unit,
                    r.after, r.unit, r.after - r.before, r.bound, ok ? "ok" : "OVER BOUND");
    }
    for (const Row& r : rows) {
        const bool ok = r.before >= 0 && r.after >= 0 && r.after - r.before <= r.bound;
        std::printf("STAT %s %s %ld %ld %ld %s\n", phase, r.figure, r.before, r.after, r.bound, ok ? "ok" : "FAIL");
    }
}

// A fresh client makes one exchange and stays connected while the figures are taken.
bool Settled(const BenchPlexard& plexard, platform::UniqueFd* probe, Usage* usage)
{
    std::vector<uint8_t> reply(PIPE_MAX_REPLY_SIZE + 1);
    *probe = plexard.connect();
    if (!probe->valid() || !Exchange(probe->get(), Request(PIPE_CMD_MAKE_WEP128_KEY, 0), reply))
        return false;
    // A reader thread that QThread::wait() has seen finish may still be
    // leaving the kernel for a moment; let it go before counting.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    *usage = Measure(plexard.pid());
    return true;
}

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

int Fail(const char* what)
{
    std::fprintf(stderr, "pipe_stability_bench: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // figures show as they come, also in a log
    int exchanges = 10000;
    int clients = 1000;
    int scans = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && (arg == "--exchanges" || arg == "--clients" || arg == "--scans")) {
            const int value = std::atoi(argv[++i]);
            (arg == "--exchanges" ? exchanges : arg == "--clients" ? clients : scans) = value;
            continue;
        }
        std::fprintf(stderr, "usage: %s [--exchanges N] [--clients N] [--scans N]\n", argv[0]);
        return 2;
    }
    if (scans > 0 && std::getenv("PLX_IFACE") == nullptr) {
        std::fprintf(stderr, "pipe_stability_bench: --scans runs only inside tests/netns/world.sh "
                             "(a scan sends frames on every interface)\n");
        return 2;
    }

    BenchPlexard plexard;
    if (!plexard.running())
        return Fail("cannot start Plexard");
    g_plexardPid = plexard.pid();
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    std::vector<uint8_t> reply(PIPE_MAX_REPLY_SIZE + 1);
    platform::UniqueFd probe;
    Usage before, after;

    // Warm-up: first-use allocations (Qt's event machinery, the reply buffer,
    // libcrypto) are not growth.
    {
        platform::UniqueFd fd = plexard.connect();
        if (!fd.valid())
            return Fail("cannot reach Plexard");
        for (int i = 0; i < 500; ++i)
            if (!Exchange(fd.get(), Request(PureCode(i), i), reply))
                return Fail("warm-up exchange failed");
        for (int i = 0; i < 20; ++i)
            plexard.connect();
    }
    if (!Settled(plexard, &probe, &before))
        return Fail("cannot measure");

    std::printf("Plexard pid %d\n", plexard.pid());
    if (exchanges > 0) {
        // The probe's own connection carries the run.
        long peakRss = before.rssKb;
        const auto t0 = Clock::now();
        for (int i = 0; i < exchanges; ++i) {
            if (!Exchange(probe.get(), Request(PureCode(i), i), reply))
                return Fail("exchange failed");
            if (i % 1000 == 999)
                peakRss = std::max(peakRss, Measure(plexard.pid()).rssKb);
        }
        const double s = Seconds(t0);
        if (!Settled(plexard, &probe, &after))
            return Fail("cannot measure");
        std::printf("%d exchanges in a row: %.2f s (%.1f us each), peak RSS %ld KiB\n", exchanges, s,
                    1e6 * s / exchanges, peakRss);
        Report("exchanges", before, after, RSS_BOUND_KB);
    }

    if (exchanges == 0)
        after = before;
    before = after;
    if (clients > 0) {
        const auto t0 = Clock::now();
        for (int i = 0; i < clients; ++i) {
            platform::UniqueFd fd = plexard.connect();
            if (!fd.valid() || !Exchange(fd.get(), Request(PureCode(i), i), reply))
                return Fail("client exchange failed");
        }
        const double s = Seconds(t0);
        if (!Settled(plexard, &probe, &after))
            return Fail("cannot measure");
        std::printf("%d clients connecting, one exchange each, disconnecting: %.2f s (%.2f ms each)\n", clients,
                    s, 1e3 * s / clients);
        Report("clients", before, after, RSS_BOUND_KB);
    }

    if (scans > 0) {
        before = after;
        pipe_command scan;
        std::memset(&scan, 0, sizeof scan);
        scan.code = PIPE_CMD_SCAN;
        // The first scan opens the adapters: that is set-up, not growth.
        if (!Exchange(probe.get(), scan, reply, 120000))
            return Fail("first scan failed");
        if (!Settled(plexard, &probe, &before))
            return Fail("cannot measure");
        uint32_t minCount = UINT32_MAX, maxCount = 0;
        const auto t0 = Clock::now();
        for (int i = 0; i < scans; ++i) {
            if (!Exchange(probe.get(), scan, reply, 120000))
                return Fail("scan failed");
            uint32_t count = 0;
            std::memcpy(&count, reply.data() + offsetof(PipeReplyScan, table), sizeof count);
            minCount = std::min(minCount, count);
            maxCount = std::max(maxCount, count);
        }
        const double s = Seconds(t0);
        if (!Settled(plexard, &probe, &after))
            return Fail("cannot measure");
        std::printf("%d scans in a row: %.1f s (%.2f s each), devices found per scan %u..%u\n", scans, s,
                    s / scans, minCount, maxCount);
        if (minCount == 0) {
            std::printf("  a scan found no device\n");
            g_allOk = false;
        }
        Report("scans", before, after, SCAN_RSS_BOUND_KB);
    }
    return g_allOk ? 0 : 1;
}
