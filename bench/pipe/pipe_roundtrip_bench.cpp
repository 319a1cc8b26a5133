// Round trip of a scan-sized exchange (1432-byte request, 20684-byte reply)
// through a real Plexard, against a bare SEQPACKET echo process that answers
// the same sizes. Until the scan is built, Plexard answers the scan request
// with status 2 and a full 20684-byte reply, which is what is measured here.
// Goal: Plexard at most 2x the echo.
#include "bench_support.h"

#include "common/pipe_records.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_plexardFd = -1;
int g_echoFd = -1;

bool Exchange(int fd, const pipe_command& request, std::vector<uint8_t>& reply)
{
    size_t got = 0;
    bool truncated = false;
    return platform::SendRecord(fd, &request, sizeof request, 5000) == platform::IoResult::Ok &&
           platform::RecvRecord(fd, reply.data(), reply.size(), &got, &truncated, 5000) ==
               platform::IoResult::Ok &&
           got == sizeof(PipeReplyScan);
}

pipe_command ScanRequest()
{
    pipe_command request;
    std::memset(&request, 0, sizeof request);
    request.code = PIPE_CMD_SCAN;
    return request;
}

// Mean microseconds per exchange over a batch.
double BatchUs(int fd, int count)
{
    const pipe_command request = ScanRequest();
    std::vector<uint8_t> reply(sizeof(PipeReplyScan) + 1);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        if (!Exchange(fd, request, reply))
            return -1;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           count;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void RoundTrip(benchmark::State& state, int fd)
{
    const pipe_command request = ScanRequest();
    std::vector<uint8_t> reply(sizeof(PipeReplyScan) + 1);
    for (auto _ : state) {
        if (!Exchange(fd, request, reply)) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * (sizeof request + sizeof(PipeReplyScan)));
}

void BM_ScanExchange_Plexard(benchmark::State& state) { RoundTrip(state, g_plexardFd); }
void BM_ScanExchange_BareEcho(benchmark::State& state) { RoundTrip(state, g_echoFd); }
BENCHMARK(BM_ScanExchange_Plexard)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ScanExchange_BareEcho)->UseRealTime()->MinTime(1.0);

// One process that answers each 1432-byte record with a zeroed 20684-byte one.
pid_t StartEcho(const std::string& path)
{
    std::string error;
    platform::UniqueFd listener = platform::ListenSeqpacket(path, &error);
    if (!listener.valid()) {
        std::fprintf(stderr, "echo: %s\n", error.c_str());
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    platform::UniqueFd fd = platform::AcceptPeer(listener.get(), nullptr);
    std::vector<uint8_t> request(PIPE_COMMAND_SIZE);
    std::vector<uint8_t> reply(sizeof(PipeReplyScan), 0);
    for (;;) {
        size_t got = 0;
        bool truncated = false;
        if (platform::RecvRecord(fd.get(), request.data(), request.size(), &got, &truncated, -1) !=
            platform::IoResult::Ok)
            ::_exit(0);
        if (platform::SendRecord(fd.get(), reply.data(), reply.size(), 60000) != platform::IoResult::Ok)
            ::_exit(0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Plexard now scans for real: in a network namespace of our own it finds no
    // interface, so no frame leaves on the machine's network. (Without root it
    // cannot open raw sockets, which ends the same way.)
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter a network namespace of our own\n");
        return 1;
    }
    BenchPlexard plexard;
    platform::UniqueFd plexardFd = plexard.connect();
    if (!plexardFd.valid()) {
        std::fprintf(stderr, "cannot reach Plexard at %s\n", plexard.dir().c_str());
        return 1;
    }
    const std::string echoPath = plexard.dir() + "/echo";
    const pid_t echo = StartEcho(echoPath);
    platform::UniqueFd echoFd = platform::ConnectSeqpacket(echoPath);
    if (echo < 0 || !echoFd.valid()) {
        std::fprintf(stderr, "cannot start the echo process\n");
        return 1;
    }
    g_plexardFd = plexardFd.get();
    g_echoFd = echoFd.get();

    benchmark::RunSpecifiedBenchmarks();

    // The ratio comes from short batches taken in turn, so that load from other
    // processes drifting over the run hits both sides alike.
    constexpr int ROUNDS = 41;
    constexpr int BATCH = 500;
    std::vector<double> plexardUs, echoUs, ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        const double p = BatchUs(g_plexardFd, BATCH);
        const double e = BatchUs(g_echoFd, BATCH);
        if (p <= 0 || e <= 0) {
            std::fprintf(stderr, "exchange failed\n");
            return 1;
        }
        plexardUs.push_back(p);
        echoUs.push_back(e);
        ratios.push_back(p / e);
    }

    echoFd.reset();
    int st;
    ::waitpid(echo, &st, 0);

    const double ratio = Median(ratios);
    std::printf("\nscan exchange, median of %d interleaved batches of %d: Plexard %.1f us, bare echo %.1f us,"
                " ratio %.2fx (goal <= 2.00x): %s\n",
                ROUNDS, BATCH, Median(plexardUs), Median(echoUs), ratio, ratio <= 2.0 ? "met" : "NOT met");
    return 0;
}
