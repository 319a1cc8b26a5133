// One scan through a real Plexard against plcsim, per network, inside a
// namespace world of its own: wall time next to the floor of the scan's own
// pauses for that network, Plexard's CPU share during the scan, and its peak
// resident memory.
//
//   sudo build/bench/scan_bench            # both networks
//   sudo build/bench/scan_bench demo       # one of them (demo, sixteen)
//
// The floor is what the scan must wait whatever the speed of the machine. The
// specified pauses:
//   50 ms per station the local adapter lists (parsing the station list)
// + 10 ms per device record
// + per LED query over the LAN (KLBW4100v2, KWX6100): the 1000 ms pause after sending
// + with wireless-class devices: one discovery's 500 ms + 300 ms pauses (every device answers)
// + per extender moved into the PC's subnet: the 1000 ms pause after the set-address message
// The listening windows, which hostile hosts make necessary:
// + the local-management search's 100 ms window (the version confirm's wait), heard out
//   whole: on a shared segment the first to answer may be any host, so every answer counts
// + with wireless-class devices: the discovery's 500 ms of listening on after every device
//   answered, so that a forged reply beside a device's own is heard (and both disbelieved)
// and, from the platform and the network rather than the scan's own waits (shown apart):
// + per moved extender: the free-address probe, 3 ARP tries 1000 ms apart without answer
// + per LED query: the simulator's reply delay beyond the 1000 ms pause (udp-command-delay-ms)
// + with wireless-class devices: the simulator's discovery reply delay (udp-delay-ms): the
//   answers to the second request come that long after listening began, and the 500 ms of
//   listening on run from the last of them
// Goals: wall time within 5 % + 50 ms of that floor, CPU share under 2 %, peak RSS under 20 MB.
#include "bench_support.h"
#include "common/pipe_records.h"
#include "platform/local_socket.h"
#include "proc_stats.h"
#include "self_in_world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

struct Network {
    const char* name;
    const char* file;       // relative to the source tree
    int listed;             // stations in the local adapter's list
    int records;            // device records of the scan
    int ledQueries;         // KLBW4100v2 / KWX6100 devices
    int wirelessClass;      // KLBW4100*, KLU*, KWX* devices (all answer the discovery)
    int moved;              // extenders outside the PC's subnet
    int ledReplyDelayMs;    // the network's udp-command-delay-ms
    int discoveryDelayMs;   // the network's udp-delay-ms
};

// demo.net: five stations listed (the neighbour holds another key), six records; the
// KLBW4100v2 at 169.254.1.5 is queried for its LED and moved; it and the KLU answer discovery.
const Network kNetworks[] = {
    {"demo", "sim/networks/demo.net", 5, 6, 1, 2, 1, 1500, 200},
    {"sixteen", "bench/scan/sixteen.net", 15, 16, 0, 0, 0, 1500, 200},
};

// The listening windows (see above): the one host adapter of the world answers
// the local-management search at its first try.
constexpr int kLocalSearchWindowMs = 100;
constexpr int kDiscoverySettleMs = 500;

struct Floor {
    int own;        // the scan's own pauses
    int windows;    // its listening windows
    int platform;   // ARP probes of a free address
    int network;    // the simulator's reply delays beyond the pauses
    int total() const { return own + windows + platform + network; }
};

Floor FloorOf(const Network& n)
{
    Floor f{};
    f.own = n.listed * 50 + n.records * 10 + n.ledQueries * 1000 + (n.wirelessClass > 0 ? 500 + 300 : 0) +
            n.moved * 1000;
    f.windows = kLocalSearchWindowMs + (n.wirelessClass > 0 ? kDiscoverySettleMs : 0);
    f.platform = n.moved * 3 * 1000;
    f.network = n.ledQueries * std::max(0, n.ledReplyDelayMs - 1000) + (n.wirelessClass > 0 ? n.discoveryDelayMs : 0);
    return f;
}

int Inside(const Network& n)
{
    BenchPlexard plexard("/tmp/plx-scan-bench-XXXXXX", true);
    const pid_t pid = plexard.pid();
    platform::UniqueFd fd;
    if (plexard.running())
        fd = plexard.connect();
    int rc = 1;
    if (fd.valid()) {
        pipe_command request{};
        request.code = PIPE_CMD_SCAN;
        static PipeReplyScan reply;
        const long ticksBefore = bench::CpuTicks(pid);
        const long long nsBefore = bench::RunNs(pid);
        const auto t0 = std::chrono::steady_clock::now();
        size_t got = 0;
        bool truncated = false;
        const bool ok = platform::SendRecord(fd.get(), &request, sizeof request, 5000) == platform::IoResult::Ok &&
                        platform::RecvRecord(fd.get(), &reply, sizeof reply, &got, &truncated, 60000) ==
                            platform::IoResult::Ok &&
                        got == sizeof reply;
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const long ticks = bench::CpuTicks(pid) - ticksBefore;
        const double runMs = (bench::RunNs(pid) - nsBefore) / 1e6;
        const double cpuMs = ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK));
        const long hwm = bench::StatusKb(pid, "VmHWM:");
        const Floor f = FloorOf(n);
        const double allowed = f.total() * 1.05 + 50;
        std::printf("%-8s records %2u  wall %7.0f ms  floor %5d ms (own pauses %d + listening windows %d + ARP %d"
                    " + sim delays %d)  %+6.0f ms (%+.1f %%)  %s\n",
                    n.name, ok ? reply.table.count : 0, wallMs, f.total(), f.own, f.windows, f.platform, f.network,
                    wallMs - f.total(), 100.0 * (wallMs - f.total()) / f.total(),
                    wallMs <= allowed ? "within 5 % + 50 ms" : "OVER 5 % + 50 ms");
        std::printf("%-8s CPU %.0f ms of %.0f ms = %.2f %% (%s; scheduler run time %.1f ms = %.2f %%)"
                    "  peak RSS %ld kB (%s)\n",
                    n.name, cpuMs, wallMs, 100.0 * cpuMs / wallMs, cpuMs / wallMs < 0.02 ? "under 2 %" : "OVER 2 %",
                    runMs, 100.0 * runMs / wallMs, hwm,
                    hwm >= 0 && hwm < 20 * 1024 ? "under 20 MB" : "OVER 20 MB");
        if (ok && reply.table.count != unsigned(n.records))
            std::printf("%-8s expected %d records: the floor above does not apply\n", n.name, n.records);
        rc = ok ? 0 : 1;
    } else {
        std::printf("%s: Plexard did not start\n", n.name);
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::MainPerNetwork("scan_bench", "PLX_SCAN_BENCH_NET", PLEX_SOURCE_DIR, kNetworks, Inside, argc, argv);
}
