/*
 * Reads CPU time and memory figures of a measured process from /proc. Each function rereads its
 * file whole through ReadFile on every call, so callers sample twice and take the difference. An
 * unreadable file yields -1 from CpuTicks and StatusKb and 0 from RunNs, not an exception.
 */
#include "proc_stats.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

long CpuTicks(pid_t pid)
{
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // A short stat file ends the loop early and leaves missing fields at 0. Fields 14 and 15 are
    // utime and stime.
    for (int i = 3; i <= 15 && fields >> field; ++i) {   // field 3 is the state
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

long long RunNs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    long long sum = 0;
    std::error_code ec;
    // A thread that exits between listing and reading gives an empty string, and atoll makes that
    // 0. If the task folder cannot be opened, ec is set and the sum stays 0.
    for (const auto& task : std::filesystem::directory_iterator(dir, ec))
        sum += std::atoll(ReadFile((task.path() / "schedstat").string()).c_str());
    return sum;
}

long StatusKb(pid_t pid, const char* key)
{
    std::istringstream in(ReadFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

}  // namespace bench
