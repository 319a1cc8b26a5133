// Shared by the benchmarks: a Plexard of their own on a temporary runtime directory.
#pragma once

#include "platform/local_socket.h"

#include <string>
#include <sys/types.h>

class BenchPlexard {
public:
    // Starts build/bin/Plexard on a fresh runtime directory made from dirTemplate
    // (mkdtemp); with logToFile its standard output goes to plexard.log there, so
    // that its log does not mix with the figures.
    explicit BenchPlexard(const char* dirTemplate = "/tmp/plexard-bench-XXXXXX", bool logToFile = false);
    ~BenchPlexard();   // SIGTERM, reap, remove the directory

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    const std::string& dir() const { return dir_; }
    platform::UniqueFd connect(int timeoutMs = 5000) const;

private:
    std::string dir_;
    pid_t pid_ = -1;
};
