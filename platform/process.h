// Starting and ending the backend process.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

// Directory of the running program (from /proc/self/exe), "" when unknown.
std::string OwnProgramDir();

// Starts the program at this exact path (never searched on PATH) with no
// arguments. Returns the child's pid, or -1 (errno set) when it cannot start.
pid_t SpawnProgram(const std::string& path);

// Sends SIGTERM and reaps the child, waiting at most timeoutMs; a child that
// is still running then is killed. Returns true when the child was reaped.
bool EndProcess(pid_t pid, int timeoutMs);

// Reaps the child if it has ended, without waiting. Returns true when it has.
bool ReapIfEnded(pid_t pid, int* status = nullptr);

}  // namespace platform
