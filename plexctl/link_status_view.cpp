/*
 * Shows the backend's link status table, with each station's name, MAC, TEI and rates, once or
 * repeatedly. RunStatus checks --watch and --count before anything is sent, ensures the backend is
 * up, then calls ShowOnce once or in a loop paced by the monotonic clock. ShowOnce asks the pipe
 * for a table and prints it as an aligned text table or one JSON line. When the backend answers
 * with a failure, the table's reason code becomes a sentence and a word. Every read of the
 * stations array is bounded by Count.
 */
#include "link_status_view.h"

#include "backend_link.h"
#include "commands.h"
#include "common/mac_text.h"
#include "pipe_client.h"
#include "text_out.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Bounds for the watch interval: half a second to one day.
constexpr int64_t kWatchMinMs = 500;
constexpr int64_t kWatchMaxMs = 86400 * 1000;
constexpr uint64_t kCountMax = 1000000;

// Caps the backend's count at the array size, so a larger count cannot read past stations.
uint32_t Count(const LinkStatusTable& t) { return std::min<uint32_t>(t.count, PIPE_MAX_LINK_STATIONS); }

void Out(const std::string& text) { std::fputs(text.c_str(), stdout); }

// Digits only, 1 to maxDigits of them.
bool Digits(const std::string& text, size_t maxDigits)
{
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void SleepUntil(const timespec& deadline)
{
    // clock_nanosleep returns an error number instead of setting errno. Because the deadline is
    // absolute, going back to sleep after a signal never lengthens the wait.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

timespec AddMs(timespec t, int64_t ms)
{
    t.tv_sec += static_cast<time_t>(ms / 1000);
    // ms is never negative here, and tv_nsec starts below one second, so one carry is enough: 800
    // ms plus 700 ms gives 1.5e9 ns, then 0.5e9 ns and one more second.
    t.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
    return t;
}

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// One reading: printed, and its exit code.
int ShowOnce(bool json)
{
    LinkStatusTable table;
    if (bPipeLinkStatus(&table)) {
        Out(json ? LinkStatusJson(table) : FormatLinkStatus(table));
        return EXIT_SUCCESS_CODE;
    }
    // Only a Failed outcome means the backend answered with a reason. Any other outcome is an
    // exchange problem, and ExchangeFailed decides its exit code.
    if (PipeLastOutcome() != PipeOutcome::Failed)
        return ExchangeFailed("status");
    const std::string why = LinkStatusReasonText(table);
    // In JSON mode an error object also goes to standard output, so each reading yields one line
    // there.
    if (json)
        Out(std::string("{\"error\":") + JsonText(why) + ",\"reason\":\"" + LinkStatusReasonWord(table.reason) +
            "\"}\n");
    std::fprintf(stderr, "plexctl: status: %s\n", why.c_str());
    return EXIT_COMMAND_FAILED;
}

}  // namespace

std::string IsoUtc(int64_t epochMs)
{
    // Negative times print "-". For example, 1500 prints as 1970-01-01T00:00:01.500Z.
    const time_t seconds = static_cast<time_t>(epochMs / 1000);
    tm t{};
    if (epochMs < 0 || ::gmtime_r(&seconds, &t) == nullptr)
        return "-";
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(epochMs % 1000));
    return text;
}

std::string FormatLinkStatus(const LinkStatusTable& table)
{
    std::string out = "Local adapter " + FormatMac(table.local_mac) + " at " + IsoUtc(table.time_ms) +
                      ", network key: " + (table.default_key ? "default" : "private") + "\n";
    if (Count(table) == 0)
        return out + "No other adapter is in its network.\n";

    constexpr size_t kColumns = 5;
    using Row = std::array<std::string, kColumns>;
    // The header is the first row, so column widths also cover the titles.
    std::vector<Row> rows{{"NAME", "MAC", "TEI", "TX Mbit/s", "RX Mbit/s"}};
    for (uint32_t i = 0; i < Count(table); ++i) {
        const LinkStation& s = table.stations[i];
        const std::string name = DisplayText(s.name, sizeof s.name);
        rows.push_back({name.empty() ? "-" : name, FormatMac(s.mac), std::to_string(s.tei),
                        std::to_string(s.tx_rate), std::to_string(s.rx_rate)});
    }
    // Each column is as wide as its widest display width. Every column but the last is padded to
    // that width plus two spaces, and the last is not padded, so lines carry no trailing spaces.
    std::array<size_t, kColumns> width{};
    for (const Row& row : rows)
        for (size_t c = 0; c < kColumns; ++c)
            width[c] = std::max(width[c], DisplayWidth(row[c]));
    for (const Row& row : rows) {
        std::string line;
        for (size_t c = 0; c < kColumns; ++c) {
            line += row[c];
            if (c + 1 < kColumns)
                line.append(width[c] - DisplayWidth(row[c]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string LinkStatusJson(const LinkStatusTable& table)
{
    std::string out = "{\"time\":\"" + IsoUtc(table.time_ms) + "\",\"time_ms\":" + std::to_string(table.time_ms);
    out += ",\"local_mac\":\"" + FormatMac(table.local_mac) + "\"";
    out += ",\"default_key\":" + std::string(table.default_key ? "true" : "false");
    out += ",\"count\":" + std::to_string(Count(table)) + ",\"stations\":[";
    for (uint32_t i = 0; i < Count(table); ++i) {
        const LinkStation& s = table.stations[i];
        out += i ? ",{" : "{";
        out += "\"mac\":\"" + FormatMac(s.mac) + "\"";
        out += ",\"tei\":" + std::to_string(s.tei);
        // The name is bounded by its field size, since it may not be terminated within it.
        out += ",\"name\":" + JsonText(s.name, sizeof s.name);
        out += ",\"tx_rate\":" + std::to_string(s.tx_rate);
        out += ",\"rx_rate\":" + std::to_string(s.rx_rate) + "}";
    }
    return out + "]}\n";
}

std::string LinkStatusReasonText(const LinkStatusTable& table)
{
    switch (table.reason) {
    case LINK_STATUS_OK:
        return "";
    case LINK_STATUS_NO_SCAN:
        return "no scan has found a local adapter yet (run 'plexctl scan' first)";
    case LINK_STATUS_NO_ANSWER:
        return "the local adapter " + FormatMac(table.local_mac) + " did not answer";
    case LINK_STATUS_NO_RAW_ACCESS: {
        // The backend's own access problem text is preferred; the general sentence is only a
        // fallback.
        const std::string problem = PipeBackendNetworkAccessProblem();
        return problem.empty() ? std::string("the backend cannot open raw sockets") : problem;
    }
    default:
        // Reason codes not listed above are shown by number.
        return "the backend gave an unknown reason (" + std::to_string(table.reason) + ")";
    }
}

// Fixed words for the JSON reason field, where scripts match them.
const char* LinkStatusReasonWord(uint32_t reason)
{
    switch (reason) {
    case LINK_STATUS_OK: return "ok";
    case LINK_STATUS_NO_SCAN: return "no_scan";
    case LINK_STATUS_NO_ANSWER: return "no_answer";
    case LINK_STATUS_NO_RAW_ACCESS: return "no_raw_access";
    default: return "unknown";
    }
}

bool ParseWatchSeconds(const std::string& text, int64_t* intervalMs, std::string* error)
{
    // Whole seconds with up to three decimals; no signs, exponents or words.
    const size_t dot = text.find('.');
    // For example, "2.5" splits into "2" and "5", giving 2000 + 5 × 100 = 2500 ms. "0.25" gives
    // 250 and is rejected as too short. "5." and ".5" fail on an empty part. Six whole digits keep
    // stoll well inside range before the bounds check.
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (Digits(whole, 6) && (dot == std::string::npos || Digits(fraction, 3))) {
        int64_t ms = std::stoll(whole) * 1000;
        if (!fraction.empty())
            ms += std::stoll(fraction) * (fraction.size() == 1 ? 100 : fraction.size() == 2 ? 10 : 1);
        if (ms >= kWatchMinMs && ms <= kWatchMaxMs) {
            *intervalMs = ms;
            return true;
        }
    }
    *error = "--watch takes a number of seconds from 0.5 to 86400 (e.g. 5 or 2.5), not '" + text + "'";
    return false;
}

int RunStatus(const ParsedArgs& args)
{
    const bool json = args.has("json");
    int64_t intervalMs = 0;
    uint64_t count = 0;   // 0: until interrupted
    std::string error;
    if (args.has("watch") && !ParseWatchSeconds(args.value("watch"), &intervalMs, &error))
        return Usage("status: " + error);
    if (args.has("count")) {
        const std::string text = args.value("count");
        // --count without --watch is a usage error, before the backend is touched.
        if (!args.has("watch"))
            return Usage("status: --count is used only with --watch");
        // The seven-digit limit keeps stoull from overflowing; zero and values above 1000000 are
        // refused.
        if (!Digits(text, 7) || std::stoull(text) < 1 || std::stoull(text) > kCountMax)
            return Usage("status: --count takes a number of readings from 1 to 1000000, not '" + text + "'");
        count = std::stoull(text);
    }
    // Any nonzero result from EnsureBackend becomes the exit code unchanged.
    if (int rc = EnsureBackend())
        return rc;
    if (!args.has("watch"))
        return ShowOnce(json);

    // Readings at a steady rate from the first one; one that ran over its
    // slot is followed at once by the next, never by a burst.
    timespec next{};
    ::clock_gettime(CLOCK_MONOTONIC, &next);
    int rc = EXIT_SUCCESS_CODE;
    // A count of zero loops until the process is interrupted.
    for (uint64_t n = 0; count == 0 || n < count; ++n) {
        if (n > 0) {
            // Text readings are separated by a blank line; JSON readings are one object per line.
            if (!json)
                Out("\n");
            SleepUntil(next);
        }
        rc = ShowOnce(json);
        // A failure the backend reported keeps the watch going. The last reading's code is what
        // gets returned.
        if (rc != EXIT_SUCCESS_CODE && rc != EXIT_COMMAND_FAILED)
            return rc;   // the backend is gone: no use asking again
        // Each reading is flushed so a reader on a pipe sees it at once. A failed flush, such as
        // on a closed pipe, ends the watch with 1.
        if (std::fflush(stdout) != 0)
            return EXIT_COMMAND_FAILED;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // Deadlines advance from the last deadline, not from the current time. With a 1000 ms
        // interval and a reading that took 2500 ms, next (start + 1000) falls before the current
        // time, so it is reset to the current time.
        next = AddMs(next, intervalMs);
        if (Before(next, now))
            next = now;
    }
    return rc;
}
