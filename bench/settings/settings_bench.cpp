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
#include "common/pipe_records.h"
#include "platform/local_socket.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kBlockLength = 16384;
constexpr int kPiece = 1024;
constexpr int kBetweenPiecesMs = 2;
// 16 full pieces and the 0-byte remainder.
constexpr int kPieces = kBlockLength / kPiece + 1;
constexpr int kFloorMs = (kPieces - 1) * kBetweenPiecesMs;
constexpr double kAllowedMs = kFloorMs * 1.05 + 20;
const uint8_t kTarget[6] = {0x00, 0xB0, 0x52, 0x90, 0x00, 0x02};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Run time of all of a process's threads in nanoseconds (scheduler statistics).
long long RunNs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task/";
    long long sum = 0;
    if (std::FILE* ls = ::popen(("ls " + dir).c_str(), "r")) {
        char line[64];
        while (std::fgets(line, sizeof line, ls)) {
            line[std::strcspn(line, "\n")] = 0;
            sum += std::atoll(ReadFile(dir + line + "/schedstat").c_str());
        }
        ::pclose(ls);
    }
    return sum;
}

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
    char dir[] = "/tmp/plx-settings-bench-XXXXXX";
    if (!::mkdtemp(dir))
        return 1;
    const std::string runtime = dir;
    const std::string program = std::string(PLEX_BIN_DIR) + "/Plexard";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("PLEXARD_RUNTIME_DIR", runtime.c_str(), 1);
        std::FILE* out = std::freopen((runtime + "/plexard.log").c_str(), "w", stdout);
        (void)out;
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), argv, environ);
        ::_exit(127);
    }
    platform::UniqueFd fd;
    for (int i = 0; i < 500 && !fd.valid(); ++i) {
        fd = platform::ConnectSeqpacket(runtime + "/PLC_Pipe_Server");
        if (!fd.valid())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
        const long long nsBefore = RunNs(pid);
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
        const double runMs = (RunNs(pid) - nsBefore) / 1e6;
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
    ::kill(pid, SIGTERM);
    int st = 0;
    ::waitpid(pid, &st, 0);
    std::system(("rm -rf " + runtime).c_str());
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
    char self[4096];
    const ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = 0;
    const std::string cmd = PLEX_SOURCE_DIR "/tests/netns/world.sh --plcsim " PLEX_BIN_DIR "/plcsim --net "
                            PLEX_SOURCE_DIR "/bench/settings/bench.net -- " + std::string(self) + " " +
                            std::to_string(rounds);
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : 1;
}
