#include "runtime_dir.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// What to do when the fallback cannot be used: the message ends with it.
constexpr const char* kWayOut = "; set PLEXARD_RUNTIME_DIR to a directory of your own (mode 0700)";

bool UsableDir(const std::string& dir, std::string* error)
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

// A directory on the way to the fallback: it may be a symbolic link (a home
// or a cache moved elsewhere), but where it leads must be this user's own and
// closed to others, or another user could swap what lies below it.
bool OwnPathStep(const std::string& dir, std::string* error)
{
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        if (error) *error = dir + ": " + std::strerror(errno) + kWayOut;
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        if (error)
            *error = dir + ": not a directory of this user's own that only this user can write to" + kWayOut;
        return false;
    }
    return true;
}

// Creates dir (0700) when it is missing, then checks it with check.
bool MakeAndCheck(const std::string& dir, bool (*check)(const std::string&, std::string*), std::string* error)
{
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = dir + ": " + std::strerror(errno) + kWayOut;
        return false;
    }
    return check(dir, error);
}

std::string HomeDir()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return {};
}

// The host's name as a folder name: a home shared between machines keeps one
// socket and one lock per machine.
std::string HostFolder()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    std::string out;
    for (const char* p = name; *p && out.size() < 64; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        out.push_back(std::isalnum(c) || c == '-' || c == '.' || c == '_' ? static_cast<char>(c) : '_');
    }
    return out == "." || out == ".." ? "localhost" : out;
}

// ~/.cache/plexard/<host>: under the user's own home, where no other user can
// create it first (a folder in /tmp can be taken by anyone who asks for it
// before its owner does).
std::string FallbackDir(std::string* error)
{
    const std::string home = HomeDir();
    if (home.empty()) {
        if (error) *error = std::string("neither XDG_RUNTIME_DIR nor a home directory is known") + kWayOut;
        return {};
    }
    if (!OwnPathStep(home, error))
        return {};
    const std::string cache = home + "/.cache";
    const std::string base = cache + "/plexard";
    const std::string dir = base + "/" + HostFolder();
    if (!MakeAndCheck(cache, OwnPathStep, error) || !MakeAndCheck(base, OwnPathStep, error))
        return {};
    if (!MakeAndCheck(dir, UsableDir, error)) {
        if (error) error->append(" (the runtime directory without XDG_RUNTIME_DIR)");
        return {};
    }
    ::chmod(dir.c_str(), 0700);
    return dir;
}

// A local socket's path must fit sockaddr_un's sun_path, terminator included.
std::string InDir(const std::string& dir, const std::string& name, std::string* error)
{
    if (dir.empty())
        return dir;
    const std::string path = dir + "/" + name;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) {
        if (error)
            *error = path + ": " + std::to_string(path.size()) + " bytes, longer than the " +
                     std::to_string(sizeof(sockaddr_un{}.sun_path) - 1) +
                     " a local socket's path may have; set PLEXARD_RUNTIME_DIR to a shorter directory (mode 0700)";
        return {};
    }
    return path;
}

}  // namespace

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
    return FallbackDir(error);
}

std::string PipeSocketPath(std::string* error)
{
    return InDir(RuntimeDir(error), PIPE_NAME, error);
}

std::string BackendLockPath(std::string* error)
{
    // Checked as the socket's path is: Plexard takes the lock first, and a lock
    // it can take beside a socket it cannot open would only hide the error.
    const std::string dir = RuntimeDir(error);
    if (InDir(dir, PIPE_NAME, error).empty())
        return {};
    return dir + "/" + BACKEND_MUTEX_NAME + ".lock";
}

}  // namespace platform
