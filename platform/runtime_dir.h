// Where the local socket and the single-instance lock live.
#pragma once

#include <string>

namespace platform {

// $PLEXARD_RUNTIME_DIR, else $XDG_RUNTIME_DIR, else $HOME/.cache/plexard/<host>
// (created 0700; the home and the folders on the way must be this user's own and
// closed to others). Refuses a directory that is a symbolic link, not owned by
// this user, or writable by group or others: the socket there can reset devices
// and change keys, and receives passwords. Returns "" and sets error (which names
// the directory and the way out) on refusal.
std::string RuntimeDir(std::string* error = nullptr);

constexpr const char* PIPE_NAME = "PLC_Pipe_Server";
// The backend's single-instance name; the lock file is "<name>.lock".
constexpr const char* BACKEND_MUTEX_NAME = "['{EFEB2EF6-F8E0-AE44-BABE-1BBEF2C7FD56}']";

// "" with an error, besides a refused directory, when the socket's path would
// be too long for a local socket (sun_path holds 107 bytes and the terminator).
std::string PipeSocketPath(std::string* error = nullptr);
std::string BackendLockPath(std::string* error = nullptr);

}  // namespace platform
