/*
 * Runs a monitor::Monitor over a scripted network in fake time, and builds the station rows of
 * such a script. RunMonitor moves the clock one period per sample and flushes after each one, so
 * the writer thread stores every sample before the next is taken. PutStation appends one station
 * to a table.
 */
#include "monitor_world.h"

#include <cstring>

std::vector<std::string> RunMonitor(const std::string& stateDir, const NetworkAt& network, int64_t startMs,
                                    int samples, int periodS)
{
    std::vector<std::string> messages;
    monitor::Monitor m({stateDir + "/history.sqlite"}, periodS,
                       [&messages](const std::string& line) { messages.push_back(line); });
    int64_t now = startMs;
    const monitor::SampleSource source = [&](LinkStatusTable& t) { return network(now, t); };
    // Each sample is written before the next, as a period apart in real time.
    for (int i = 0; i < samples; ++i, now += periodS * 1000LL) {
        m.sample(source, [&] { return now; });
        m.flush();
    }
    return messages;
}

void PutStation(LinkStatusTable& table, uint64_t mac, uint16_t tx, uint16_t rx, const char* name)
{
    // Appends at table.count and advances it, so the caller's table must have room for one more
    // station.
    LinkStation& s = table.stations[table.count++];
    // Writes the MAC high byte first: the lowest byte of mac lands in mac[5], so 0x00B052000002
    // becomes 00:B0:52:00:00:02.
    for (int i = 5; i >= 0; --i, mac >>= 8)
        s.mac[i] = static_cast<uint8_t>(mac & 0xFF);
    s.tx_rate = tx;
    s.rx_rate = rx;
    std::strncpy(s.name, name, sizeof s.name - 1);
}
