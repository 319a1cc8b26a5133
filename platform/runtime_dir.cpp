#include "runtime_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

static bool UsableDir(const std::string& dir, std::string* error)
{
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        if (error) *error = dir + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        if (error) *error = dir + ": not a directory (symbolic links are refused)";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        if (error) *error = dir + ": not owned by this user";
        return false;
    }
    // Whoever can write here can put a socket of their own in the backend's
    // place and receive the passwords a client sends.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        if (error) *error = dir + ": group or others can write to it (chmod 700 it, or choose another)";
        return false;
    }
    return true;
}

std::string RuntimeDir(std::string* error)
{
    for (const char* var : {"PLEXARD_RUNTIME_DIR", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(var);
        if (value && value[0] != '\0') {
            std::string dir = value;
            if (std::strcmp(var, "PLEXARD_RUNTIME_DIR") == 0)
                ::mkdir(dir.c_str(), 0700);   // tests name a fresh directory
            return UsableDir(dir, error) ? dir : std::string();
        }
    }
    std::string dir = "/tmp/plexard-" + std::to_string(::geteuid());
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = dir + ": " + std::strerror(errno);
        return {};
    }
    if (!UsableDir(dir, error))
        return {};
    ::chmod(dir.c_str(), 0700);
    return dir;
}

std::string PipeSocketPath(std::string* error)
{
    const std::string dir = RuntimeDir(error);
    return dir.empty() ? dir : dir + "/" + PIPE_NAME;
}

std::string BackendLockPath(std::string* error)
{
    const std::string dir = RuntimeDir(error);
    return dir.empty() ? dir : dir + "/" + BACKEND_MUTEX_NAME + ".lock";
}

}  // namespace platform
