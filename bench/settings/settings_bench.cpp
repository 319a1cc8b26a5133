// Read, modify, write and commit of a 16 KiB parameter block, through a real
// Plexard against plcsim inside a namespace world of its own: the stored LED
// option of a class-0 adapter (command 21) switched on and off, round after
// round, each a whole read-modify-write of its 16384-byte block.
//
//   sudo build/bench/settings_bench [ROUNDS]      (default 20)
//
// The floor is what the operation must wait whatever the speed of the machine:
// the write sends 16 pieces of 1024 bytes and the 0-byte remainder, 17 pieces
// with a 2 ms pause between each two, 16 x 2 = 32 ms. Reading the block (16
// pieces) and the commit have no pauses when every answer comes at once.
// Goal: wall time per operation within 5 % + 20 ms of that floor (53.6 ms).
// CPU share is Plexard's CPU time over the wall time of all rounds.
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
#include <vector>

namespace {

constexpr int kBlockLength = 16384;
constexpr int kPiece = 1024;
constexpr int kBetweenPiecesMs = 2;
// 16 full pieces and the 0-byte remainder.
constexpr int kPieces = kBlockLength / kPiece + 1;
constexpr int kFloorMs = (kPieces - 1) * kBetweenPiecesMs;
constexpr double kAllowedMs = kFloorMs * 1.05 + 20;
const uint8_t kTarget[6] = {0x00, 0xB0, 0x52, 0x90, 0x00, 0x02};

// One exchange; the status word, or 0 when no whole reply came.
uint32_t Exchange(int fd, const pipe_command& request, void* reply, size_t size)
{
    size_t got = 0;
    bool truncated = false;
    if (platform::SendRecord(fd, &request, sizeof request, 5000) != platform::IoResult::Ok ||
        platform::RecvRecord(fd, reply, size, &got, &truncated, 60000) != platform::IoResult::Ok || got != size)
        return 0;
    PipeReplyHeader header;
    std::memcpy(&header, reply, sizeof header);
    return header.status;
}

int Inside(int rounds)
{
    BenchPlexard plexard("/tmp/plx-settings-bench-XXXXXX", true);
    const pid_t pid = plexard.pid();
    platform::UniqueFd fd;
    if (plexard.running())
        fd = plexard.connect();
    int rc = 1;
    if (fd.valid()) {
        // The scan finds the local adapter and opens the interface (not measured).
        static PipeReplyScan table;
        pipe_command scan{};
        scan.code = PIPE_CMD_SCAN;
        const bool scanned = Exchange(fd.get(), scan, &table, sizeof table) == PIPE_STATUS_OK &&
                             table.table.count == 2;
        std::vector<double> walls;
        int failed = 0;
        const long long nsBefore = bench::RunNs(pid);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; scanned && i < rounds; ++i) {
            pipe_command request{};
            request.code = PIPE_CMD_SET_LED_BY_PARAMETERS;
            std::memcpy(request.mac, kTarget, 6);
            request.led = uint8_t(i % 2 == 0);
            request.chip_class = CHIP_CLASS_6400_OLD;
            PipeReplyHeader reply;
            const auto t0 = std::chrono::steady_clock::now();
            if (Exchange(fd.get(), request, &reply, sizeof reply) != PIPE_STATUS_OK)
                ++failed;
            walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        const double totalMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double runMs = (bench::RunNs(pid) - nsBefore) / 1e6;
        if (!scanned) {
            std::printf("settings_bench: the scan did not find the bench network's two adapters\n");
        } else {
            std::sort(walls.begin(), walls.end());
            double sum = 0;
            for (double w : walls)
                sum += w;
            const double mean = sum / double(walls.size());
            const double median = walls[walls.size() / 2];
            std::printf("read-modify-write-commit of a %d-byte block, %d rounds, %d failed\n", kBlockLength, rounds,
                        failed);
            std::printf("  floor   %d ms (%d pieces, %d pauses of %d ms)\n", kFloorMs, kPieces, kPieces - 1,
                        kBetweenPiecesMs);
            std::printf("  wall    min %.1f ms  median %.1f ms  mean %.1f ms  max %.1f ms\n", walls.front(), median,
                        mean, walls.back());
            std::printf("  mean over floor  %+.1f ms (%+.1f %%)  %s (allowed %.1f ms)\n", mean - kFloorMs,
                        100.0 * (mean - kFloorMs) / kFloorMs,
                        mean <= kAllowedMs ? "within 5 % + 20 ms" : "OVER 5 % + 20 ms", kAllowedMs);
            std::printf("  Plexard CPU %.1f ms of %.1f ms = %.2f %%\n", runMs, totalMs, 100.0 * runMs / totalMs);
            rc = failed == 0 && mean <= kAllowedMs ? 0 : 1;
        }
    } else {
        std::printf("settings_bench: Plexard did not start\n");
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (std::getenv("PLX_IFACE"))
        return Inside(rounds);
    if (::geteuid() != 0) {
        std::fprintf(stderr, "settings_bench: needs root (network namespaces)\n");
        return 77;
    }
    return bench::RunSelfInWorld(PLEX_SOURCE_DIR "/bench/settings/bench.net", std::to_string(rounds));
}
