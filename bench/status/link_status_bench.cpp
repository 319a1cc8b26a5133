// The fast status (pipe command 40) through a real Plexard against plcsim, per
// network, inside a namespace world of its own: its wall time next to its
// floor, and Plexard's CPU per reading.
//
//   sudo build/bench/link_status_bench            # both networks
//   sudo build/bench/link_status_bench demo       # one of them (demo, sixteen, full)
//
// After one scan (so that Plexard knows the local adapter), readings alternate
// with floor exchanges, ROUNDS of each:
//   reading: the fast status request on the local socket until its reply;
//   floor:   the same station-list request (same message version, same
//            64-byte frame) sent by the benchmark itself from a raw socket on
//            the PC's interface, until the local adapter's confirm arrives.
// The floor is what no implementation can beat on this machine and network
// at that moment; the difference is what the backend and the pipe add.
// Goal: median wall time <= median floor + 2 ms. CPU is Plexard's scheduler
// run time over the readings, per reading and as a share of their wall time.
#include "bench_support.h"
#include "common/pipe_records.h"
#include "platform/local_socket.h"
#include "proc_stats.h"
#include "self_in_world.h"

#include <arpa/inet.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 300;
constexpr double kGoalOverMs = 2.0;

struct Network {
    const char* name;
    const char* file;   // relative to the source tree
    int stations;       // what the local adapter lists
};

const Network kNetworks[] = {
    {"demo", "sim/networks/demo.net", 5},
    {"sixteen", "bench/scan/sixteen.net", 15},   // sixteen adapters: a full device table
    {"full", "sim/networks/full.net", 18},        // more stations than a device table holds
};

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// The floor's own raw socket on the PC's interface.
class RawPort {
public:
    bool Open(const char* ifname)
    {
        fd_ = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(0x88E1));
        if (fd_ < 0)
            return false;
        ifreq ifr{};
        std::snprintf(ifr.ifr_name, sizeof ifr.ifr_name, "%s", ifname);
        if (::ioctl(fd_, SIOCGIFHWADDR, &ifr) != 0)
            return false;
        std::memcpy(mac_, ifr.ifr_hwaddr.sa_data, 6);
        sockaddr_ll sll{};
        sll.sll_family = AF_PACKET;
        sll.sll_protocol = htons(0x88E1);
        sll.sll_ifindex = int(::if_nametoindex(ifname));
        return sll.sll_ifindex != 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&sll), sizeof sll) == 0;
    }
    ~RawPort()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // One station-list request to the local adapter and the wait for its confirm; ms, or < 0.
    double Exchange(const uint8_t local[6], bool version1)
    {
        uint8_t frame[64] = {};
        std::memcpy(frame, local, 6);
        std::memcpy(frame + 6, mac_, 6);
        frame[12] = 0x88;
        frame[13] = 0xE1;
        const uint16_t type = version1 ? 0xA138 : 0xA038;
        frame[14] = version1 ? 1 : 0;
        frame[15] = uint8_t(type);
        frame[16] = uint8_t(type >> 8);
        const uint8_t oui[3] = {0x00, 0xB0, 0x52};
        std::memcpy(frame + (version1 ? 19 : 17), oui, 3);
        if (!version1)
            std::memset(frame + 20, 0xFF, 32);   // as the backend fills it
        uint8_t buf[1600];
        while (::recv(fd_, buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
        const auto t0 = Clock::now();
        if (::send(fd_, frame, sizeof frame, 0) != ssize_t(sizeof frame))
            return -1;
        const auto deadline = t0 + std::chrono::seconds(1);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left < 0)
                return -1;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(left) + 1) <= 0)
                continue;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n >= 17 && std::memcmp(buf, mac_, 6) == 0 && std::memcmp(buf + 6, local, 6) == 0 && buf[15] == 0x39 &&
                buf[16] == 0xA0)
                return Ms(Clock::now() - t0);
        }
    }

private:
    int fd_ = -1;
    uint8_t mac_[6] = {};
};

bool Exchange(int fd, const pipe_command& request, void* reply, size_t size, int timeoutMs)
{
    size_t got = 0;
    bool truncated = false;
    return platform::SendRecord(fd, &request, sizeof request, 5000) == platform::IoResult::Ok &&
           platform::RecvRecord(fd, reply, size, &got, &truncated, timeoutMs) == platform::IoResult::Ok &&
           got == size;
}

int Inside(const Network& n)
{
    // The preparatory scan's pauses are not what is measured here; the fast status has none.
    ::setenv("PLEXARD_ENGINE_PAUSE_MAX_MS", "5", 1);
    BenchPlexard plexard("/tmp/plx-status-bench-XXXXXX", true);
    const pid_t pid = plexard.pid();
    platform::UniqueFd fd;
    if (plexard.running())
        fd = plexard.connect();
    RawPort port;
    if (!fd.valid() || !port.Open(std::getenv("PLX_IFACE"))) {
        std::printf("%s: Plexard did not start or the raw socket could not be opened\n", n.name);
        return 1;
    }
    pipe_command request{};
    request.code = PIPE_CMD_SCAN;
    static PipeReplyScan scan;
    if (!Exchange(fd.get(), request, &scan, sizeof scan, 60000) || scan.table.count == 0) {
        std::printf("%s: the scan found nothing\n", n.name);
        return 1;
    }
    const DeviceRecord& local = scan.table.devices[0];
    // The version the backend asks in, by the local adapter's chip class.
    const bool version1 = local.chip_class == CHIP_CLASS_7400 || local.chip_class == CHIP_CLASS_7420;

    request.code = PIPE_CMD_LINK_STATUS;
    static PipeReplyLinkStatus status;
    std::vector<double> wall, floor;
    long long runNs = 0;
    double wallSum = 0;
    int bad = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double f = port.Exchange(local.mac, version1);
        if (f >= 0)
            floor.push_back(f);
        const long long ns0 = bench::RunNs(pid);
        const auto t0 = Clock::now();
        const bool ok = Exchange(fd.get(), request, &status, sizeof status, 10000) &&
                        status.header.status == PIPE_STATUS_OK && status.table.count == unsigned(n.stations);
        const double w = Ms(Clock::now() - t0);
        runNs += bench::RunNs(pid) - ns0;
        if (!ok) {
            ++bad;
            continue;
        }
        wall.push_back(w);
        wallSum += w;
    }
    const double wallMed = Percentile(wall, 0.5), floorMed = Percentile(floor, 0.5);
    const double over = wallMed - floorMed;
    std::printf("%-8s status wall median %.3f ms (p90 %.3f), floor median %.3f ms (p90 %.3f), over %+.3f ms, "
                "%d readings of %d stations (MMV %d), %d failed  %s\n",
                n.name, wallMed, Percentile(wall, 0.9), floorMed, Percentile(floor, 0.9), over, int(wall.size()),
                n.stations, version1 ? 1 : 0, bad + kRounds - int(floor.size()),
                over <= kGoalOverMs && bad == 0 ? "within floor + 2 ms" : "OVER floor + 2 ms");
    const double cpuUs = wall.empty() ? 0 : runNs / 1e3 / double(kRounds);
    std::printf("%-8s status CPU %.1f us per reading (Plexard's run time) = %.2f %% of its wall\n", n.name, cpuUs,
                wallSum > 0 ? 100.0 * runNs / 1e6 / wallSum : 0);
    return bad == 0 && int(floor.size()) == kRounds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::MainPerNetwork("link_status_bench", "PLX_STATUS_BENCH_NET", PLEX_SOURCE_DIR, kNetworks, Inside, argc, argv);
}
