// The monitor's path end to end, short of the adapter: a sample source (a
// script here; Plexard's ReadLinkStatus inside a simulated network once it
// reads the adapter) feeds the sampler and the writer thread in fake time, and
// plexctl reads the database the user's way.
#pragma once

#include "backend/monitor/monitor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The state of the network at a moment of fake time, as the fast status reports it.
using NetworkAt = std::function<bool(int64_t timeMs, LinkStatusTable& table)>;

// Takes `samples` samples `periodS` apart from startMs through a Monitor on
// the database under stateDir, as Plexard's timer would, and waits until all
// are written. Returns the fault messages.
std::vector<std::string> RunMonitor(const std::string& stateDir, const NetworkAt& network, int64_t startMs,
                                    int samples, int periodS = 30);

// A station of a scripted table.
void PutStation(LinkStatusTable& table, uint64_t mac, uint16_t tx, uint16_t rx, const char* name);
