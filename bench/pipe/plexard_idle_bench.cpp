// An idle Plexard must not wake up: its voluntary context switches (all
// threads, from /proc/<pid>/task/*/status) do not grow over an idle window.
// Then one with monitoring on (every 5 s, into a scratch state folder) must
// wake once per sample: its timer, and the writer thread the sample goes to.
// Usage: plexard_idle_bench [seconds]   (default 10)
// With monitoring it samples (and scans once): run it in a network namespace.
#include "bench_support.h"

#include "common/pipe_records.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Sum of voluntary_ctxt_switches over every thread of pid; -1 when unreadable.
long VoluntarySwitches(pid_t pid, int* threads)
{
    long total = 0;
    *threads = 0;
    std::error_code ec;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(taskDir, ec)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                total += std::strtol(line.c_str() + std::strlen("voluntary_ctxt_switches:"), nullptr, 10);
                ++*threads;
            }
        }
    }
    return ec ? -1 : total;
}

bool Measure(const char* what, pid_t pid, int seconds)
{
    int threadsBefore = 0;
    int threadsAfter = 0;
    const long before = VoluntarySwitches(pid, &threadsBefore);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long after = VoluntarySwitches(pid, &threadsAfter);
    const bool ok = before >= 0 && after == before && threadsAfter == threadsBefore;
    std::printf("%-28s threads %d, voluntary switches %ld -> %ld over %d s: %s\n", what, threadsAfter,
                before, after, seconds, ok ? "no wake-ups" : "WOKE UP");
    return ok;
}

// Wake-ups per sample of a Plexard that monitors every 5 s, after its first
// sample (which scans for the adapter) is behind it.
bool MeasureMonitoring(int seconds)
{
    char scratch[] = "/tmp/plexard-monitor-bench-XXXXXX";
    if (::mkdtemp(scratch) == nullptr)
        return false;
    const std::string dir = scratch;
    std::ofstream(dir + "/monitor.conf") << "enabled=1\nperiod=5\n";
    ::setenv("LINEVIEW_CONFIG_DIR", dir.c_str(), 1);
    ::setenv("LINEVIEW_STATE_DIR", dir.c_str(), 1);
    bool ok = false;
    {
        BenchPlexard plexard;
        ::unsetenv("LINEVIEW_CONFIG_DIR");
        ::unsetenv("LINEVIEW_STATE_DIR");
        if (plexard.running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(7500));
            int threads = 0;
            const long before = VoluntarySwitches(plexard.pid(), &threads);
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            const long after = VoluntarySwitches(plexard.pid(), &threads);
            const int samples = seconds / 5;
            const long perSample = samples > 0 ? (after - before) / samples : after - before;
            // The timer's wake-up on the main thread and the writer thread's.
            ok = before >= 0 && after - before <= 2L * (samples + 1);
            std::printf("idle, monitoring every 5 s: threads %d, voluntary switches %ld -> %ld over %d s, "
                        "%d samples, %ld per sample: %s\n",
                        threads, before, after, seconds, samples, perSample, ok ? "ok" : "TOO MANY");
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: %s [seconds]\n", argv[0]);
        return 2;
    }
    BenchPlexard plexard;
    if (!plexard.running()) {
        std::fprintf(stderr, "cannot start Plexard\n");
        return 1;
    }
    // Idle with no client: the listener waits in accept's poll.
    platform::UniqueFd probe = plexard.connect();
    if (!probe.valid()) {
        std::fprintf(stderr, "cannot reach Plexard\n");
        return 1;
    }
    // One exchange, so the connection and its reader exist, then idle with the
    // client connected (the usual state while the GUI is open).
    pipe_command request;
    std::memset(&request, 0, sizeof request);
    request.code = PIPE_CMD_MAKE_WEP128_KEY;
    std::vector<uint8_t> reply(PIPE_MAX_REPLY_SIZE);
    size_t got = 0;
    bool truncated = false;
    platform::SendRecord(probe.get(), &request, sizeof request, 5000);
    platform::RecvRecord(probe.get(), reply.data(), reply.size(), &got, &truncated, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));   // let start-up settle
    bool ok = Measure("idle, client connected:", plexard.pid(), seconds);

    // A client that went away: the reader must not spin on the closed socket.
    probe.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ok = Measure("idle, client gone:", plexard.pid(), seconds) && ok;
    return MeasureMonitoring(seconds) && ok;
}
