// Round trip of a scan-sized exchange (1432-byte request, 20684-byte reply)
// against a bare SEQPACKET echo process that answers the same sizes.
//
// Two figures: the pipe itself (Plexard's pipe server, reader thread and
// dispatcher, with a scan handler that does no engine work), whose goal is at
// most 2x the echo; and a real Plexard's scan exchange, which in a namespace
// without interfaces adds the engine's look at the host's adapters (a netlink
// dump of links and addresses), timed here on its own too.
//
// The pipe hands each record from its reader thread to the main thread, one
// thread wake-up more than the echo; where waking an idle CPU is dear (a
// virtual machine) that wake-up dominates, so the pipe figure is also taken
// with every thread on one CPU, which leaves the exchange's own work.
#include "bench_support.h"

#include "backend/handlers.h"
#include "backend/server.h"
#include "common/pipe_records.h"
#include "platform/host_adapters.h"

#include <QCoreApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_plexardFd = -1;
int g_pipeFd = -1;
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
void BM_ScanExchange_PipeServer(benchmark::State& state) { RoundTrip(state, g_pipeFd); }
void BM_ScanExchange_BareEcho(benchmark::State& state) { RoundTrip(state, g_echoFd); }
void BM_HostAdapterSnapshot(benchmark::State& state)
{
    platform::SystemHostAdapters adapters;
    for (auto _ : state)
        benchmark::DoNotOptimize(adapters.Snapshot());
}
BENCHMARK(BM_ScanExchange_Plexard)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ScanExchange_PipeServer)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ScanExchange_BareEcho)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_HostAdapterSnapshot)->UseRealTime()->MinTime(1.0);

uint32_t NoEngineScan(const pipe_command&, std::span<uint8_t>) { return PIPE_STATUS_OK; }

// Plexard's pipe server in a process of its own, the scan handler doing no
// engine work: the pipe's share of a scan exchange.
pid_t StartPipeServer(const std::string& path)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int argc = 1;
    char name[] = "pipe-server";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    InstallHandler(PIPE_CMD_SCAN, NoEngineScan);
    Server server;
    std::string error;
    if (!server.start(path, &error)) {
        std::fprintf(stderr, "pipe server: %s\n", error.c_str());
        ::_exit(1);
    }
    app.exec();
    ::_exit(0);
}

// Every thread of process pid onto one CPU. A hand-off to a thread sleeping
// on an idle CPU costs that CPU's wake-up (expensive in a virtual machine);
// all on one CPU, what is left is the exchange's own work.
bool PinProcess(pid_t pid, int cpu)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (dir == nullptr)
        return false;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    bool ok = true;
    while (const dirent* e = ::readdir(dir))
        if (e->d_name[0] != '.')
            ok = ::sched_setaffinity(std::atoi(e->d_name), sizeof set, &set) == 0 && ok;
    ::closedir(dir);
    return ok;
}

double SnapshotUs(int count)
{
    platform::SystemHostAdapters adapters;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        benchmark::DoNotOptimize(adapters.Snapshot());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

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
    const std::string pipePath = plexard.dir() + "/pipe";
    const pid_t pipeServer = StartPipeServer(pipePath);
    platform::UniqueFd pipeFd;
    for (int i = 0; i < 500 && pipeServer > 0 && !pipeFd.valid(); ++i) {
        pipeFd = platform::ConnectSeqpacket(pipePath);
        if (!pipeFd.valid())
            ::usleep(10 * 1000);
    }
    if (!pipeFd.valid()) {
        std::fprintf(stderr, "cannot start the pipe server\n");
        return 1;
    }
    g_plexardFd = plexardFd.get();
    g_pipeFd = pipeFd.get();
    g_echoFd = echoFd.get();

    benchmark::RunSpecifiedBenchmarks();

    // The ratios come from short batches taken in turn, so that load from other
    // processes drifting over the run hits every side alike.
    constexpr int ROUNDS = 41;
    constexpr int BATCH = 500;
    std::vector<double> plexardUs, pipeUs, echoUs, snapshotUs, plexardRatios, pipeRatios;
    for (int round = 0; round < ROUNDS; ++round) {
        const double p = BatchUs(g_plexardFd, BATCH);
        const double q = BatchUs(g_pipeFd, BATCH);
        const double e = BatchUs(g_echoFd, BATCH);
        if (p <= 0 || q <= 0 || e <= 0) {
            std::fprintf(stderr, "exchange failed\n");
            return 1;
        }
        plexardUs.push_back(p);
        pipeUs.push_back(q);
        echoUs.push_back(e);
        snapshotUs.push_back(SnapshotUs(BATCH / 10));
        plexardRatios.push_back(p / e);
        pipeRatios.push_back(q / e);
    }

    // The same on one CPU: the share of the cross-CPU wake-ups.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int cpu = 0;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        while (cpu < CPU_SETSIZE - 1 && !CPU_ISSET(cpu, &allowed))
            ++cpu;
    std::vector<double> pinnedPipeUs, pinnedEchoUs, pinnedRatios;
    if (PinProcess(::getpid(), cpu) && PinProcess(echo, cpu) && PinProcess(pipeServer, cpu)) {
        for (int round = 0; round < ROUNDS; ++round) {
            const double q = BatchUs(g_pipeFd, BATCH);
            const double e = BatchUs(g_echoFd, BATCH);
            if (q <= 0 || e <= 0)
                break;
            pinnedPipeUs.push_back(q);
            pinnedEchoUs.push_back(e);
            pinnedRatios.push_back(q / e);
        }
    }

    echoFd.reset();
    pipeFd.reset();
    ::kill(pipeServer, SIGKILL);
    int st;
    ::waitpid(echo, &st, 0);
    ::waitpid(pipeServer, &st, 0);

    const double pipeRatio = Median(pipeRatios);
    std::printf("\nmedians of %d interleaved batches of %d exchanges:\n", ROUNDS, BATCH);
    std::printf("pipe exchange (scan sizes, no engine work): %.1f us, bare echo %.1f us, ratio %.2fx"
                " (goal <= 2.00x): %s\n",
                Median(pipeUs), Median(echoUs), pipeRatio, pipeRatio <= 2.0 ? "met" : "NOT met");
    std::printf("scan exchange through Plexard: %.1f us, ratio %.2fx to the echo; of it the host adapter"
                " snapshot %.1f us\n",
                Median(plexardUs), Median(plexardRatios), Median(snapshotUs));
    if (!pinnedRatios.empty())
        std::printf("pipe exchange with every thread on CPU %d: %.1f us, bare echo %.1f us, ratio %.2fx\n", cpu,
                    Median(pinnedPipeUs), Median(pinnedEchoUs), Median(pinnedRatios));
    return 0;
}
