#include "bench_support.h"

#include "platform/process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

BenchPlexard::BenchPlexard()
{
    char templ[] = "/tmp/plexard-bench-XXXXXX";
    if (::mkdtemp(templ) == nullptr)
        return;
    dir_ = templ;
    ::setenv("PLEXARD_RUNTIME_DIR", dir_.c_str(), 1);
    pid_ = platform::SpawnProgram(std::string(PLEX_BIN_DIR) + "/Plexard");
}

BenchPlexard::~BenchPlexard()
{
    if (pid_ > 0)
        platform::EndProcess(pid_, 5000);
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

platform::UniqueFd BenchPlexard::connect(int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        platform::UniqueFd fd = platform::ConnectSeqpacket(dir_ + "/PLC_Pipe_Server");
        if (fd.valid() || std::chrono::steady_clock::now() >= deadline)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
