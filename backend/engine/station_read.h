// Reading the local device's station list without touching the scan's tables:
// the key moves and the adds watch stations come and go between scans.
#pragma once

#include "backend/engine/discovery.h"

namespace engine {

// One station-list exchange with the local device (up to three tries, in the
// message version of its chip class). The list holds what the device named,
// minus itself, zero and broadcast MACs. False when it did not answer.
bool ReadStationMacs(StationList* out);

// Whether a list names mac.
bool ListHolds(const StationList& list, const uint8_t mac[6]);

}  // namespace engine
