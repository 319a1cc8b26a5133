/*
 * Builds monitor readings in fake time: MakeReading gives each link a station on local adapter
 * 00:B0:52:00:00:01, with TEIs counting up from 2, and FailedReading carries only a time and the
 * no-answer reason.
 */
#include "monitor_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

monitor::Reading MakeReading(int64_t timeMs, const std::vector<Link>& links, bool defaultKey)
{
    monitor::Reading r;
    r.timeMs = timeMs;
    r.localMac = 0x00B052000001ULL;
    r.defaultKey = defaultKey;
    uint8_t tei = 2;
    for (const Link& l : links)
        r.stations.push_back({l.mac, tei++, l.tx, l.rx, l.name});
    return r;
}

monitor::Reading FailedReading(int64_t timeMs)
{
    monitor::Reading r;
    r.timeMs = timeMs;
    r.reason = LINK_STATUS_NO_ANSWER;
    return r;
}

ScratchDir::ScratchDir()
{
    char name[] = "/tmp/monitor-test-XXXXXX";
    path_ = ::mkdtemp(name);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor needs.
    std::filesystem::remove_all(path_, ignored);
}

int64_t FileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}
