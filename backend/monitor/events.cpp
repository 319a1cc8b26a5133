/*
 * Turns each reading into events by keeping, per station MAC, its remembered state and 24-hour
 * deques of sample times and TX/RX rates. feed first handles the default-key reminder. For a
 * successful reading it then judges each listed station against the median of its earlier samples.
 * Last, it marks stations missing from the reading as vanished. The restore calls rebuild the same
 * memory from stored rows before the first feed, so known stations are not announced as new, and
 * stations() hands the state back for storage.
 */
#include "backend/monitor/events.h"

#include <algorithm>

namespace monitor {

namespace {

// Gives the MAC text, with the name in parentheses added only when a name is known, e.g.
// "AA:BB:CC:DD:EE:FF (office)".
std::string Label(uint64_t mac, const std::string& name)
{
    return MacText(mac) + (name.empty() ? "" : " (" + name + ")");
}

Event Make(const Reading& r, const char* kind, uint64_t mac, const std::string& name, std::string text)
{
    Event e;
    e.timeMs = r.timeMs;
    e.kind = kind;
    e.mac = mac;
    e.name = name;
    e.text = std::move(text);
    return e;
}

}  // namespace

void EventDeriver::restoreStation(const StationState& state) { links_[state.mac].state = state; }

// Samples must arrive oldest first for each station, since trim pops from the front. Setting the
// MAC keeps the state right for a sample whose station row was not restored.
void EventDeriver::restoreSample(uint64_t mac, int64_t timeMs, uint16_t tx, uint16_t rx)
{
    Link& link = links_[mac];
    link.state.mac = mac;
    link.times.push_back(timeMs);
    link.tx.push_back(tx);
    link.rx.push_back(rx);
}

// nth_element puts the upper middle value in place with all smaller ones before it, so for an even
// count the lower middle is the largest of those. For 10, 40, 20, 30 that is 20 and 30, giving 25;
// integer division rounds an odd sum down.
int EventDeriver::Median(const std::deque<uint16_t>& values)
{
    if (values.size() < MIN_HISTORY)
        return -1;
    std::vector<uint16_t> sorted(values.begin(), values.end());
    const size_t mid = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + mid, sorted.end());
    const int upper = sorted[mid];
    if (sorted.size() % 2 == 1)
        return upper;
    const int lower = *std::max_element(sorted.begin(), sorted.begin() + mid);
    return (lower + upper) / 2;
}

int EventDeriver::median(uint64_t mac, bool tx) const
{
    auto it = links_.find(mac);
    return it == links_.end() ? -1 : Median(tx ? it->second.tx : it->second.rx);
}

// Drops samples 24 hours or more older than nowMs; the three deques are pushed and popped
// together, so they stay the same length.
void EventDeriver::trim(Link& link, int64_t nowMs)
{
    while (!link.times.empty() && link.times.front() <= nowMs - WINDOW_MS) {
        link.times.pop_front();
        link.tx.pop_front();
        link.rx.pop_front();
    }
}

std::vector<Event> EventDeriver::feed(const Reading& r)
{
    std::vector<Event> out;
    // The reminder repeats at most once per KEY_REMINDER_MS of reading time, and -1 means none was
    // raised yet; it is checked even for a failed reading.
    if (r.defaultKey && (lastKeyEventMs_ < 0 || r.timeMs - lastKeyEventMs_ >= KEY_REMINDER_MS)) {
        out.push_back(Make(r, EVENT_DEFAULT_KEY, r.localMac, "",
                           "the powerline network still uses the default key: anyone who plugs in an adapter "
                           "joins it (set a network password)"));
        lastKeyEventMs_ = r.timeMs;
    }
    // A failed reading says nothing about the stations: none vanished.
    if (r.reason != LINK_STATUS_OK)
        return out;

    std::vector<Event> fresh, lost, back, low, recovered;
    for (const StationSample& s : r.stations) {
        // added is true only for a MAC the deriver has never held, restored ones included, so a
        // restart does not report known stations as new.
        auto [it, added] = links_.try_emplace(s.mac);
        Link& link = it->second;
        link.state.mac = s.mac;
        if (!s.name.empty())
            link.state.name = s.name;
        const std::string label = Label(s.mac, link.state.name);
        // The median of the 24 hours before this sample: a drop never hides itself.
        trim(link, r.timeMs);
        const int medTx = Median(link.tx), medRx = Median(link.rx);
        auto make = [&](const char* kind, std::string text) {
            Event e = Make(r, kind, s.mac, link.state.name, std::move(text));
            e.tx = s.tx;
            e.rx = s.rx;
            e.txMedian = medTx;
            e.rxMedian = medRx;
            return e;
        };
        if (added)
            fresh.push_back(make(EVENT_STATION_NEW, "new station " + label));
        else if (!link.state.present)
            back.push_back(make(EVENT_STATION_BACK, "station " + label + " returned"));
        link.state.present = true;

        // Example: with a median of 100, TX 49 counts as below (98 < 100) but TX 50 does not. A
        // median of 0 or -1 never triggers, and either direction alone is enough.
        const bool below = (medTx > 0 && 2 * s.tx < medTx) || (medRx > 0 && 2 * s.rx < medRx);
        link.lowRun = below ? link.lowRun + 1 : 0;
        const std::string rates = "TX " + std::to_string(s.tx) + " Mbit/s (median " + std::to_string(medTx) +
                                  "), RX " + std::to_string(s.rx) + " Mbit/s (median " + std::to_string(medRx) + ")";
        // Fires once, on the LOW_RUN-th low sample in a row; later low samples keep low set
        // without repeating the event.
        if (!link.state.low && link.lowRun >= LOW_RUN) {
            link.state.low = true;
            link.state.lowTxMedian = medTx;
            link.state.lowRxMedian = medRx;
            low.push_back(make(EVENT_RATE_LOW, "link to " + label + " below half its 24-hour median for " +
                                                   std::to_string(LOW_RUN) + " samples: " + rates));
        } else if (link.state.low && 2 * s.tx >= link.state.lowTxMedian && 2 * s.rx >= link.state.lowRxMedian) {
            // Judged against the medians of the drop: a long drop that became
            // the new median has not recovered.
            link.state.low = false;
            recovered.push_back(make(EVENT_RATE_RECOVERED, "link to " + label + " recovered: " + rates));
        }
        link.times.push_back(r.timeMs);
        link.tx.push_back(s.tx);
        link.rx.push_back(s.rx);
    }
    // A station present before but missing from this reading is reported vanished once; stations
    // already absent are skipped, so the event does not repeat.
    for (auto& [mac, link] : links_) {
        if (!link.state.present)
            continue;
        const auto& wanted = mac;  // a structured binding cannot be captured before clang 16
        const bool seen = std::any_of(r.stations.begin(), r.stations.end(),
                                      [&](const StationSample& s) { return s.mac == wanted; });
        if (seen)
            continue;
        link.state.present = false;
        link.lowRun = 0;
        // A station that comes back starts a new judgement of its rate.
        link.state.low = false;
        lost.push_back(Make(r, EVENT_STATION_LOST, mac, link.state.name,
                            "station " + Label(mac, link.state.name) + " vanished"));
    }
    auto byMac = [](const Event& a, const Event& b) { return a.mac < b.mac; };
    // Kinds come in a fixed order (new, returned, vanished, low, recovered), each sorted by MAC,
    // whatever order the stations arrived in.
    for (std::vector<Event>* list : {&fresh, &back, &lost, &low, &recovered}) {
        std::sort(list->begin(), list->end(), byMac);
        out.insert(out.end(), list->begin(), list->end());
    }
    return out;
}

std::vector<StationState> EventDeriver::stations() const
{
    std::vector<StationState> out;
    for (const auto& [mac, link] : links_)
        out.push_back(link.state);
    return out;
}

}  // namespace monitor
