// The events the samples raise: the station that is new, vanishes, returns;
// the link below half its 24-hour median for three samples and its recovery;
// the default key. Each case is a script of readings and the events expected.
#include "monitor_fixture.h"

#include "backend/monitor/events.h"

#include <gtest/gtest.h>

using namespace monitor;

namespace {

// A sorts below B, so the first case can show that new stations come out in MAC order even though
// B is listed first.
constexpr uint64_t A = 0x00B052000002ULL;
constexpr uint64_t B = 0x00B052000003ULL;

struct Step {
    // Only the offset is stored; each reading is built at T0 + atMs.
    int64_t atMs;                // after T0
    std::vector<Link> links;
    // A failed step ignores links and defaultKey and becomes a FailedReading.
    bool failed = false;
    bool defaultKey = false;
};

struct Expected {
    int64_t atMs;
    std::string kind;
    uint64_t mac;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Expected> events;
};

// n samples 30 s apart from start, every one with the same links.
std::vector<Step> Steady(int64_t start, int n, const std::vector<Link>& links)
{
    std::vector<Step> steps;
    for (int i = 0; i < n; ++i)
        steps.push_back({start + i * 30 * SECOND, links});
    return steps;
}

// Parts are appended as given, never sorted, so they must already be in time order.
std::vector<Step> Join(std::vector<std::vector<Step>> parts)
{
    std::vector<Step> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const int64_t S = 30 * SECOND;

TEST(EventDeriver, ScriptsOfReadingsRaiseTheirEvents)
{
    // In the drop cases, ten samples at 100 set the median; lows at 10 S, 11 S and 12 S raise
    // RATE_LOW at the third, 12 S, because 40 is below half of 100 while exactly 50 is not.
    const std::vector<Case> cases = {
        {"first sight of two stations, in MAC order", {{0, {{B, 100, 90}, {A, 100, 90}}}},
         {{0, EVENT_STATION_NEW, A}, {0, EVENT_STATION_NEW, B}}},
        {"a station vanishes and returns", {{0, {{A, 100, 90}, {B, 80, 80}}}, {S, {{A, 100, 90}}}, {2 * S, {{A, 100, 90}, {B, 80, 80}}}},
         {{0, EVENT_STATION_NEW, A}, {0, EVENT_STATION_NEW, B}, {S, EVENT_STATION_LOST, B}, {2 * S, EVENT_STATION_BACK, B}}},
        {"a failed reading vanishes nobody", {{0, {{A, 100, 90}}}, {S, {}, true}, {2 * S, {{A, 100, 90}}}},
         {{0, EVENT_STATION_NEW, A}}},
        {"three low samples in a row, then recovery",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 3, {{A, 40, 100}}), Steady(13 * S, 1, {{A, 100, 100}})}),
         {{0, EVENT_STATION_NEW, A}, {12 * S, EVENT_RATE_LOW, A}, {13 * S, EVENT_RATE_RECOVERED, A}}},
        {"the receive direction alone counts too",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 3, {{A, 100, 30}})}),
         {{0, EVENT_STATION_NEW, A}, {12 * S, EVENT_RATE_LOW, A}}},
        {"two low samples are not a drop",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 2, {{A, 40, 100}}), Steady(12 * S, 1, {{A, 100, 100}}),
               Steady(13 * S, 2, {{A, 40, 100}})}),
         {{0, EVENT_STATION_NEW, A}}},
        {"exactly half is not below half",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 5, {{A, 50, 50}})}), {{0, EVENT_STATION_NEW, A}}},
        {"no median before three samples", Steady(0, 3, {{A, 0, 0}}), {{0, EVENT_STATION_NEW, A}}},
        {"a drop that outlasts its day stays a drop until the rate is back",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 3, {{A, 40, 40}}), Steady(DAY, 100, {{A, 40, 40}}),
               Steady(2 * DAY, 1, {{A, 100, 100}})}),
         {{0, EVENT_STATION_NEW, A}, {12 * S, EVENT_RATE_LOW, A}, {2 * DAY, EVENT_RATE_RECOVERED, A}}},
        {"a station that returns is judged afresh",
         Join({Steady(0, 10, {{A, 100, 100}}), Steady(10 * S, 3, {{A, 40, 100}}), {{13 * S, {}}}, Steady(14 * S, 1, {{A, 40, 100}})}),
         {{0, EVENT_STATION_NEW, A}, {12 * S, EVENT_RATE_LOW, A}, {13 * S, EVENT_STATION_LOST, A}, {14 * S, EVENT_STATION_BACK, A}}},
        {"the default key: said at once, again a day later, not between",
         {{0, {}, false, true}, {HOUR, {}, false, true}, {DAY, {}, false, true}, {DAY + S, {}, false, false}},
         {{0, EVENT_DEFAULT_KEY, 0x00B052000001ULL}, {DAY, EVENT_DEFAULT_KEY, 0x00B052000001ULL}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh deriver, so no station or median carries over between cases.
        EventDeriver deriver;
        std::vector<Event> got;
        for (const Step& s : c.steps) {
            const Reading r = s.failed ? FailedReading(T0 + s.atMs) : MakeReading(T0 + s.atMs, s.links, s.defaultKey);
            for (Event& e : deriver.feed(r))
                got.push_back(std::move(e));
        }
        // The counts must match first, so indexing both vectors below stays in range.
        ASSERT_EQ(got.size(), c.events.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // Times compare as absolute values, T0 plus the scripted offset.
            EXPECT_EQ(got[i].timeMs, T0 + c.events[i].atMs) << i;
            EXPECT_EQ(got[i].kind, c.events[i].kind) << i;
            EXPECT_EQ(got[i].mac, c.events[i].mac) << i;
        }
    }
}

TEST(EventDeriver, RateEventsCarryTheRatesAndMediansAndTheName)
{
    EventDeriver deriver;
    // Five samples at 120/110 named "den" give the medians; the later readings carry no name.
    for (int i = 0; i < 5; ++i)
        deriver.feed(MakeReading(T0 + i * S, {{A, 120, 110, "den"}}));
    std::vector<Event> events;
    for (int i = 5; i < 8; ++i)
        events = deriver.feed(MakeReading(T0 + i * S, {{A, 20, 110}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "den");   // kept from the scan that named it
    EXPECT_EQ(events[0].tx, 20);
    EXPECT_EQ(events[0].txMedian, 120);
    EXPECT_EQ(events[0].rxMedian, 110);
    EXPECT_NE(events[0].text.find("00:B0:52:00:00:02 (den)"), std::string::npos) << events[0].text;
}

TEST(EventDeriver, RestoredMemoryRaisesNoSecondNewStation)
{
    EventDeriver first;
    for (int i = 0; i < 10; ++i)
        first.feed(MakeReading(T0 + i * S, {{A, 100, 100}}));
    EventDeriver second;
    // Copies what the first deriver knows about each station, so the second treats A as already
    // seen.
    for (const StationState& s : first.stations())
        second.restoreStation(s);
    for (int i = 0; i < 10; ++i)
        second.restoreSample(A, T0 + i * S, 100, 100);
    std::vector<Event> events;
    for (int i = 10; i < 13; ++i)
        for (Event& e : second.feed(MakeReading(T0 + i * S, {{A, 10, 100}})))
            events.push_back(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EVENT_RATE_LOW);   // the restored samples gave the median
}

}  // namespace
