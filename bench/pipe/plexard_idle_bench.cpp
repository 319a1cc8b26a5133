// An idle Plexard must not wake up: its voluntary context switches (all
// threads, from /proc/<pid>/task/*/status) do not grow over an idle window.
// Usage: plexard_idle_bench [seconds]   (default 10)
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
    return ok ? 0 : 1;
}
