/*
 * Reads another process's effective capability set and effective uid from its /proc status text,
 * and the program it runs from its exe link. ReadProcCredentials gathers the status text and hands
 * it to ParseProcStatus, which finds each line through Field and gives nullopt for any missing or
 * malformed value. ProcessProgramPath reads the link on its own and shares no state with the other
 * two.
 */
#include "proc_status.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The value of "Name:\t..." up to the end of its line, or nullopt.
std::optional<std::string_view> Field(std::string_view text, std::string_view name)
{
    // Goes line by line and returns the first match. A line matches only when name is followed
    // directly by ':', so a "UidX:" line is skipped. The returned view keeps the tab after the
    // colon and points into text, so text must outlive it.
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        // When the last line has no newline, end is text.size() and pos becomes one past it, which
        // ends the loop.
        pos = end + 1;
    }
    return std::nullopt;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<ProcCredentials> ParseProcStatus(std::string_view text)
{
    ProcCredentials cred;

    const auto cap = Field(text, "CapEff");
    if (!cap)
        return std::nullopt;
    std::string_view hex = TrimLeft(*cap);
    // Trailing spaces and tabs are cut so that only hex digits are left for the loop below.
    while (!hex.empty() && IsSpace(hex.back()))
        hex.remove_suffix(1);
    // The kernel prints 16 hex digits; more would not fit a 64-bit set.
    if (hex.empty() || hex.size() > 16)
        return std::nullopt;
    for (char c : hex) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        // Each digit shifts the set left by four bits: "3000" gives 0x3000, which has bits 12 and
        // 13 set, and 13 is CAP_NET_RAW_BIT. The 16-digit limit keeps any digit from being shifted
        // out.
        cred.capEff = (cred.capEff << 4) | static_cast<uint64_t>(digit);
    }

    // "Uid:\treal\teffective\tsaved\tfs"
    const auto uids = Field(text, "Uid");
    if (!uids)
        return std::nullopt;
    std::string_view rest = TrimLeft(*uids);
    size_t realEnd = 0;
    // The real uid is skipped over. It only has to be non-empty and is not checked as a number.
    while (realEnd < rest.size() && !IsSpace(rest[realEnd]))
        ++realEnd;
    if (realEnd == 0)
        return std::nullopt;
    rest = TrimLeft(rest.substr(realEnd));
    size_t effEnd = 0;
    uint64_t euid = 0;
    while (effEnd < rest.size() && !IsSpace(rest[effEnd])) {
        const char c = rest[effEnd];
        if (c < '0' || c > '9')
            return std::nullopt;
        euid = euid * 10 + static_cast<uint64_t>(c - '0');
        // Checked after every digit, so a long run of digits is refused before the 64-bit sum
        // could wrap. "4294967296" fails on its last digit.
        if (euid > UINT32_MAX)
            return std::nullopt;
        ++effEnd;
    }
    if (effEnd == 0)
        return std::nullopt;
    cred.euid = static_cast<uid_t>(euid);
    return cred;
}

std::optional<ProcCredentials> ReadProcCredentials(pid_t pid)
{
    // A pid of zero or below gives nullopt before any path is built.
    if (pid <= 0)
        return std::nullopt;
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The status text is a few kilobytes; the fields needed come early.
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // An interrupted read is retried. Any other error, like end of file, keeps what was read
        // so far, and a field missing from that text makes parsing fail.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buf, static_cast<size_t>(n));
        // Reading stops once more than 64 KiB has been gathered, so an endless stream cannot grow
        // text without bound.
        if (text.size() > 64 * 1024)
            break;
    }
    ::close(fd);
    return ParseProcStatus(text);
}

std::string ProcessProgramPath(pid_t pid)
{
    if (pid <= 0)
        return {};
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    char buf[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length n.
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string path(buf, static_cast<size_t>(n));
    // A program replaced on disk since it started; the fix applies to the new file.
    const std::string deleted = " (deleted)";
    // "/usr/bin/x (deleted)" becomes "/usr/bin/x". The size check leaves a path that is only "
    // (deleted)" as it is.
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

}  // namespace platform
