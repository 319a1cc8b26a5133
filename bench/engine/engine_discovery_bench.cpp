// FindLocalDevice + QueryNetworkStations against plcsim, for a network of 1
// and of 15 remote stations, each in its own pair of namespaces.
//
//   sudo build/bench/engine_discovery_bench [ROUNDS]
//
// For every network it prints the median wall time of the two calls next to
// the floor that the engine's own waits impose whatever the machine's speed:
//   50 ms per listed station (the specified pause after the station list)
// + the local-management search's listening window, 100 ms (the version
//   confirm's wait) per window heard: the search takes every answer of its
//   whole window, not the first, because on a shared segment the first to
//   answer may be any host (one window per host adapter that answered at once,
//   three for one that never answered);
// the other exchanges end when their answer comes. Goal: within 5 % + 20 ms of
// that floor. Beside it: the CPU time of the process over the same work as a
// share of wall time (getrusage), and the median delay from a confirm's
// arrival in the kernel to its wait returning.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/engine.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"
#include "self_in_world.h"

namespace {

constexpr int kPausePerStationMs = 50;
constexpr int kVersionTries = 3;   // the search's tries on an adapter that never answers

// Listening windows the last local-management search heard out.
int WindowsHeard()
{
    int windows = 0;
    for (int i = 0; i < engine::State().adapterCount; ++i)
        windows += engine::State().adapters[i].devicesAnswering > 0 ? 1 : kVersionTries;
    return windows;
}

std::string Network(int remotes)
{
    std::string net =
        "[device local]\nrole = local\nmac = 00:B0:52:40:00:01\n"
        "version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B\n";
    for (int i = 0; i < remotes; ++i) {
        char mac[32];
        std::snprintf(mac, sizeof mac, "00:B0:52:40:01:%02X", i + 1);
        net += "[device r" + std::to_string(i + 1) + "]\nmac = " + mac +
               "\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\ntx = " + std::to_string(100 + i) +
               "\nrx = " + std::to_string(90 + i) + "\n";
    }
    return net;
}

double CpuMs()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int64_t RealtimeNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Inside the pc namespace: the measurements themselves.
int Measure(int remotes, int rounds)
{
    engine::EngineInstall(nullptr, nullptr, nullptr);
    std::vector<double> walls, finds;
    double cpu = 0, wall = 0;
    int windows = 0;
    for (int r = 0; r < rounds; ++r) {
        engine::EngineReset();
        const double c0 = CpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        if (engine::FindLocalDevice() != 1) {
            std::fprintf(stderr, "no local device\n");
            return 1;
        }
        finds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        windows = WindowsHeard();
        engine::QueryNetworkStations();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        cpu += CpuMs() - c0;
        wall += ms;
        walls.push_back(ms);
        if (engine::Latest().count != remotes) {
            std::fprintf(stderr, "listed %d stations, expected %d\n", engine::Latest().count, remotes);
            return 1;
        }
    }
    // Confirm delay: version exchanges with the local device.
    std::vector<double> delays;
    for (int i = 0; i < 200; ++i) {
        if (engine::IdentifyLocalDevice() != 1)
            continue;
        const int64_t arrived = engine::LastReceiveTimestampNs();
        if (arrived > 0)
            delays.push_back((RealtimeNs() - arrived) / 1000.0);
    }
    const int pauses = kPausePerStationMs * remotes;
    const int window = engine::ConfirmDeadlineMs(engine::MMTYPE_GET_VERSION, 0);
    const double floor = pauses + windows * window;
    const double median = Median(walls);
    std::printf("%2d remote(s): wall median %8.1f ms, floor %6.0f ms, over floor %6.1f ms (goal <= %.1f); "
                "of it FindLocalDevice %.1f ms; CPU %.2f %% of wall; confirm-to-return median %.1f us over %zu exchanges; "
                "floor = station pauses %d ms + %d listening window(s) of %d ms\n",
                remotes, median, floor, median - floor, floor * 0.05 + 20, Median(finds), 100.0 * cpu / wall, Median(delays),
                delays.size(), pauses, windows, window);
    engine::EngineReset();
    return 0;
}

int RunInWorld(int remotes, int rounds)
{
    const std::string net = "/tmp/engine-bench-" + std::to_string(getpid()) + "-" + std::to_string(remotes) + ".net";
    std::ofstream(net) << Network(remotes);
    const int rc = bench::RunSelfInWorld(net, "--inside " + std::to_string(remotes) + " " + std::to_string(rounds));
    std::remove(net.c_str());
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--inside")
        return Measure(std::atoi(argv[2]), std::atoi(argv[3]));
    if (geteuid() != 0) {
        std::fprintf(stderr, "needs root: it builds network namespaces\n");
        return 77;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int status = 0;
    for (int remotes : {1, 15})
        status |= RunInWorld(remotes, rounds);
    return status;
}
