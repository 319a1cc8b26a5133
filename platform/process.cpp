/*
 * Starts a program by its exact path, checks without blocking whether a child has ended, and ends
 * a child with SIGTERM and then SIGKILL. EndProcess polls ReapIfEnded until its deadline passes,
 * then falls back to a blocking wait.
 */
#include "process.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

std::string OwnProgramDir()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

pid_t SpawnProgram(const std::string& path)
{
    // A missing or non-executable file returns -1 with errno set by access, and nothing is
    // spawned.
    if (::access(path.c_str(), X_OK) != 0)
        return -1;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        // posix_spawn returns its error number instead of setting errno, so it is copied there to
        // match the header.
        errno = rc;
        return -1;
    }
    return pid;
}

bool ReapIfEnded(pid_t pid, int* status)
{
    int st = 0;
    const pid_t r = ::waitpid(pid, &st, WNOHANG);
    if (r == pid) {
        if (status) *status = st;
        return true;
    }
    // A result of zero means the child is still running, and that gives false. ECHILD means there
    // is no such child left to wait for, such as one already reaped, and that counts as ended.
    return r < 0 && errno == ECHILD;
}

bool EndProcess(pid_t pid, int timeoutMs)
{
    if (pid <= 0)
        return false;
    if (ReapIfEnded(pid))
        return true;
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polls every 5 ms. A timeoutMs of zero or less makes the deadline already past, so the child
    // is killed at once.
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReapIfEnded(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    int st;
    // After SIGKILL the wait blocks until the child is reaped.
    return ::waitpid(pid, &st, 0) == pid;
}

}  // namespace platform
