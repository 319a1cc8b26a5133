/*
 * Finds the per-user state and config folders for the history database and monitor settings, and
 * reads and writes the monitor config file. UserDir takes the folder from an override variable,
 * then an absolute XDG variable, then HOME, and creates it owner-only on request. The path helpers
 * add a file name only when UserDir succeeds, so an empty result means error is set.
 * ReadMonitorConfig accepts only enabled= and period= lines, and WriteMonitorConfig replaces the
 * file through a temporary and a rename.
 */
#include "common/history/paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace monitor {

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An override, else an XDG variable (absolute paths only, as the XDG rules
// say), else a folder under the home directory.
std::string UserDir(const char* overrideVar, const char* xdgVar, const char* homeRelative, bool create,
                    std::string* error)
{
    // The override is used as given: it is not checked to be absolute and gets no "/lineview".
    // Example: XDG_STATE_HOME=/x gives /x/lineview. With it unset and HOME=/home/u, the result is
    // /home/u/.local/state/lineview.
    std::string dir = Env(overrideVar);
    if (dir.empty()) {
        const std::string xdg = Env(xdgVar);
        if (!xdg.empty() && xdg[0] == '/') {
            dir = xdg + "/lineview";
        } else {
            const std::string home = Env("HOME");
            if (home.empty() || home[0] != '/') {
                *error = std::string("neither ") + xdgVar + " nor HOME is set to an absolute path";
                return "";
            }
            dir = home + "/" + homeRelative + "/lineview";
        }
    }
    if (create && !MakePrivateDirs(dir, error))
        return "";
    return dir;
}

}  // namespace

bool MakePrivateDirs(const std::string& path, std::string* error)
{
    struct stat st {};
    // An existing folder is accepted whatever its permissions; 0700 applies only to folders
    // created here.
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        *error = path + " is not a folder";
        return false;
    }
    // The search starts at 1 to skip a leading '/'. For /a/b/c the parents are /a, then /a/b.
    // EEXIST is allowed, so existing parents are left as they are.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string parent = path.substr(0, slash);
        if (::mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot create " + parent + ": " + std::strerror(errno);
            return false;
        }
    }
    // EEXIST covers a folder created by someone else between the stat above and this call.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string StateDir(bool create, std::string* error)
{
    return UserDir("LINEVIEW_STATE_DIR", "XDG_STATE_HOME", ".local/state", create, error);
}

std::string HistoryDbPath(bool create, std::string* error)
{
    const std::string dir = StateDir(create, error);
    // An empty dir means UserDir failed and set error, so no file name is added.
    return dir.empty() ? dir : dir + "/history.sqlite";
}

std::string ConfigDir(bool create, std::string* error)
{
    return UserDir("LINEVIEW_CONFIG_DIR", "XDG_CONFIG_HOME", ".config", create, error);
}

std::string MonitorConfigPath(bool create, std::string* error)
{
    const std::string dir = ConfigDir(create, error);
    return dir.empty() ? dir : dir + "/monitor.conf";
}

bool ParsePeriod(const std::string& text, int* seconds, std::string* error)
{
    const size_t digits = text.find_first_not_of("0123456789");
    // The six-digit limit keeps atoi within int before the range check. "0060" passes as 60, while
    // "-5" and "1.5" fail the digit test.
    if (text.empty() || digits != std::string::npos || text.size() > 6) {
        *error = "the sampling period '" + text + "' is not a whole number of seconds";
        return false;
    }
    const int value = std::atoi(text.c_str());
    if (value < MIN_PERIOD_S || value > MAX_PERIOD_S) {
        *error = "the sampling period " + text + " s is out of range (" + std::to_string(MIN_PERIOD_S) + " to " +
                 std::to_string(MAX_PERIOD_S) + " s)";
        return false;
    }
    *seconds = value;
    return true;
}

bool ReadMonitorConfig(const std::string& path, MonitorConfig* config, std::string* error)
{
    *config = MonitorConfig{};
    std::ifstream in(path);
    if (!in) {
        // A missing file is not an error: config keeps its MonitorConfig defaults.
        if (errno == ENOENT)
            return true;
        *error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        // The split is at the first '=' with no trimming, so "period = 60" is rejected. A line
        // without '=' gets an empty value and also fails.
        const size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        std::string why;
        // The period branch has an empty body because ParsePeriod already stored the value. If
        // ParsePeriod fails, its message in why becomes the line's error.
        if (key == "enabled" && (value == "0" || value == "1")) {
            config->enabled = value == "1";
        } else if (key == "period" && ParsePeriod(value, &config->periodS, &why)) {
        } else {
            *error = path + " line " + std::to_string(number) + ": " +
                     (why.empty() ? "expected enabled=0|1 or period=SECONDS" : why);
            return false;
        }
    }
    return true;
}

bool WriteMonitorConfig(const std::string& path, const MonitorConfig& config, std::string* error)
{
    const std::string temp = path + ".new";
    // Writing to a ".new" file and renaming it means a reader sees either the old file or the
    // complete new one. Mode 0600 takes effect only when the temporary is created.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    const std::string text = "# Written by plexctl monitor; read by Plexard at start.\nenabled=" +
                             std::string(config.enabled ? "1" : "0") + "\nperiod=" +
                             std::to_string(config.periodS) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    // On any failure the temporary is removed and a previous config file stays untouched.
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace monitor
