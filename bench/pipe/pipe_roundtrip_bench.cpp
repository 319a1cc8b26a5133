// Round trip of a scan-sized exchange (1432-byte request, 20684-byte reply)
// through a real Plexard, against a bare SEQPACKET echo process that answers
// the same sizes. Until the scan is built, Plexard answers the scan request
// with status 2 and a full 20684-byte reply, which is what is measured here.
// Goal: Plexard at most 2x the echo.
#include "bench_support.h"

#include "common/pipe_records.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int g_plexardFd = -1;
int g_echoFd = -1;

void RoundTrip(benchmark::State& state, int fd)
{
    pipe_command request;
    std::memset(&request, 0, sizeof request);
    request.code = PIPE_CMD_SCAN;
    std::vector<uint8_t> reply(sizeof(PipeReplyScan) + 1);
    for (auto _ : state) {
        size_t got = 0;
        bool truncated = false;
        if (platform::SendRecord(fd, &request, sizeof request, 5000) != platform::IoResult::Ok ||
            platform::RecvRecord(fd, reply.data(), reply.size(), &got, &truncated, 5000) !=
                platform::IoResult::Ok ||
            got != sizeof(PipeReplyScan)) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * (sizeof request + sizeof(PipeReplyScan)));
}

void BM_ScanExchange_Plexard(benchmark::State& state) { RoundTrip(state, g_plexardFd); }
void BM_ScanExchange_BareEcho(benchmark::State& state) { RoundTrip(state, g_echoFd); }
BENCHMARK(BM_ScanExchange_Plexard)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScanExchange_BareEcho)->UseRealTime()->MinTime(2.0);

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

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                ns_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double ns(const std::string& prefix) const
    {
        for (const auto& [name, value] : ns_)
            if (name.rfind(prefix, 0) == 0)
                return value;
        return 0;
    }

private:
    std::map<std::string, double> ns_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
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

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    echoFd.reset();
    int st;
    ::waitpid(echo, &st, 0);

    const double viaPlexard = reporter.ns("BM_ScanExchange_Plexard");
    const double bare = reporter.ns("BM_ScanExchange_BareEcho");
    if (viaPlexard > 0 && bare > 0) {
        const double ratio = viaPlexard / bare;
        std::printf("\nscan exchange: Plexard %.1f us, bare echo %.1f us, ratio %.2fx (goal <= 2.00x): %s\n",
                    viaPlexard / 1000, bare / 1000, ratio, ratio <= 2.0 ? "met" : "NOT met");
    }
    return 0;
}
