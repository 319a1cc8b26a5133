/*
 * Starts a Plexard child on a fresh mkdtemp directory, exported as PLEXARD_RUNTIME_DIR so the
 * child inherits it, optionally with its standard output in plexard.log there. The destructor ends
 * that child and deletes the directory. connect() retries every 5 ms until the server socket
 * accepts or the timeout passes.
 */
#include "bench_support.h"

#include "platform/process.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <thread>
#include <unistd.h>

extern char** environ;

BenchPlexard::BenchPlexard(const char* dirTemplate, bool logToFile)
{
    std::string templ = dirTemplate;
    // mkdtemp fills in the X's in place. On failure dir_ stays empty and pid_ stays -1, so
    // running() is false and the destructor removes nothing.
    if (::mkdtemp(templ.data()) == nullptr)
        return;
    dir_ = templ;
    ::setenv("PLEXARD_RUNTIME_DIR", dir_.c_str(), 1);
    const std::string program = std::string(PLEX_BIN_DIR) + "/Plexard";
    if (!logToFile) {
        pid_ = platform::SpawnProgram(program);
        return;
    }
    const std::string log = dir_ + "/plexard.log";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    // If the spawn fails, pid_ stays -1.
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0)
        pid_ = pid;
    ::posix_spawn_file_actions_destroy(&actions);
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
        // The socket may not exist yet while Plexard starts. Past the deadline the invalid fd is
        // returned.
        platform::UniqueFd fd = platform::ConnectSeqpacket(dir_ + "/PLC_Pipe_Server");
        if (fd.valid() || std::chrono::steady_clock::now() >= deadline)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
