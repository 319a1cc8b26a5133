// Times as plexctl reads and writes them.
#pragma once

#include <cstdint>
#include <string>

namespace monitor {

// A --since value: a span back from now ("90s", "15m", "2h", "7d", "2w"),
// a date and time ("2026-12-13", "2026-12-13T08:30", "2026-12-13 08:30:15";
// local time, or UTC with a trailing "Z") or Unix seconds ("@1765612800").
// False with a message saying what was expected.
bool ParseSince(const std::string& text, int64_t nowMs, int64_t* sinceMs, std::string* error);

// "2026-12-13T08:30:15Z" (UTC; JSON, CSV) and "2026-12-13 09:30:15" (local; tables).
std::string UtcText(int64_t ms);
std::string LocalText(int64_t ms);

}  // namespace monitor
