// Reading the local device's station list without touching the scan's tables:
// the key moves and the adds watch stations come and go between scans.
#pragma once

#include "backend/engine/discovery.h"

namespace engine {

// The fast status's station-list exchange with the local device, as a list
// of MACs: what the device named, minus itself, zero and broadcast MACs, each
// once. False when it did not answer or raw sockets are closed.
bool ReadStationMacs(StationList* out);

// Whether a list names mac.
bool ListHolds(const StationList& list, const uint8_t mac[6]);

}  // namespace engine
