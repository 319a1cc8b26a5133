/*
 * Turns a --since value into milliseconds since the Unix epoch and formats such milliseconds as
 * UTC or local text. ParseSince tries three forms in order: a span back from nowMs, "@" with Unix
 * seconds, then a date with an optional time. The first form that matches wins, and the error
 * message is written only when none match.
 */
#include "backend/monitor/time_text.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace monitor {

namespace {

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The milliseconds are cut to whole seconds, and the 40-byte buffer easily holds the 19 or 20
// characters of the two formats used.
std::string Format(int64_t ms, bool utc, const char* format)
{
    const time_t seconds = static_cast<time_t>(ms / 1000);
    struct tm tm {};
    if (utc)
        ::gmtime_r(&seconds, &tm);
    else
        ::localtime_r(&seconds, &tm);
    char text[40];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

}  // namespace

bool ParseSince(const std::string& text, int64_t nowMs, int64_t* sinceMs, std::string* error)
{
    const std::string expected =
        " (expected a span such as 90s, 15m, 2h, 7d or 2w, a date and time such as 2026-12-13T08:30 "
        "(local; add Z for UTC), or @UNIXSECONDS)";
    // With at most 8 characters there are at most 7 digits, so the product cannot overflow; "15m"
    // gives nowMs - 15 * 60000, that is nowMs - 900000.
    if (text.size() > 1 && text.size() <= 8 && AllDigits(text.substr(0, text.size() - 1))) {
        static const struct { char unit; int64_t ms; } units[] = {
            {'s', 1000}, {'m', 60000}, {'h', 3600000}, {'d', 86400000}, {'w', 7 * 86400000LL}};
        for (const auto& u : units)
            if (text.back() == u.unit) {
                *sinceMs = nowMs - std::stoll(text.substr(0, text.size() - 1)) * u.ms;
                return true;
            }
    }
    if (text.size() > 1 && text.size() <= 12 && text[0] == '@' && AllDigits(text.substr(1))) {
        *sinceMs = std::stoll(text.substr(1)) * 1000;
        return true;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    bool parsed = false;
    // The check that used is 10 means exactly ten characters were consumed, as in "2026-12-13".
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3 && used == 10) {
        std::string rest = text.substr(10);
        // The "Z" is stripped before the time is parsed, so it may follow either a bare date or a
        // time.
        const bool utc = !rest.empty() && rest.back() == 'Z';
        if (utc)
            rest.pop_back();
        int n = 0;
        // A bare date means midnight, because h, mi and s stay 0.
        if (rest.empty()) {
            parsed = true;
        } else if ((rest[0] == 'T' || rest[0] == ' ') &&
                   ((std::sscanf(rest.c_str() + 1, "%2d:%2d:%2d%n", &h, &mi, &s, &n) == 3 && n == 8 && rest.size() == 9) ||
                    (std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &h, &mi, &n) == 2 && n == 5 && rest.size() == 6))) {
            parsed = true;
        }
        // Seconds up to 60 allow a leap second.
        if (parsed && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h <= 23 && mi <= 59 && s <= 60 && y >= 1970) {
            struct tm tm {};
            tm.tm_year = y - 1900;
            tm.tm_mon = mo - 1;
            tm.tm_mday = d;
            tm.tm_hour = h;
            tm.tm_min = mi;
            tm.tm_sec = s;
            // A value of -1 lets mktime decide whether daylight saving applies.
            tm.tm_isdst = -1;
            const time_t t = utc ? ::timegm(&tm) : ::mktime(&tm);
            // mktime moves 31 February to March: such a date is refused.
            if (t != static_cast<time_t>(-1) && tm.tm_mday == d && tm.tm_mon == mo - 1) {
                *sinceMs = static_cast<int64_t>(t) * 1000;
                return true;
            }
        }
    }
    *error = "--since '" + text + "' is not a time" + expected;
    return false;
}

std::string UtcText(int64_t ms) { return Format(ms, true, "%Y-%m-%dT%H:%M:%SZ"); }

std::string LocalText(int64_t ms) { return Format(ms, false, "%Y-%m-%d %H:%M:%S"); }

}  // namespace monitor
