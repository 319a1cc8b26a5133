// Helpers of the monitor tests: readings in fake time and a scratch folder.
#pragma once

#include "backend/monitor/reading.h"

#include <cstdint>
#include <string>
#include <vector>

// A fixed start (2026-01-01T00:00:00Z) for fake time.
constexpr int64_t T0 = 1767225600000LL;
constexpr int64_t SECOND = 1000;
constexpr int64_t MINUTE = 60 * SECOND;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;

struct Link {
    uint64_t mac;
    uint16_t tx, rx;
    const char* name = "";
};

monitor::Reading MakeReading(int64_t timeMs, const std::vector<Link>& links, bool defaultKey = false);
monitor::Reading FailedReading(int64_t timeMs);

// A fresh folder under /tmp, removed with its contents.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

int64_t FileSize(const std::string& path);
