// Handlers of the key moves and of adding an adapter (codes 41-45): moving one
// remote to another key and watching that it went, giving an adapter outside
// the network the local adapter's key, the pairing button, and the watch that
// follows a join or a pairing until the new adapter shows in the station list.
#pragma once

#include "handlers.h"

uint32_t HandleMoveKey(const pipe_command& request, std::span<uint8_t> reply);        // 41
uint32_t HandleJoinAdapter(const pipe_command& request, std::span<uint8_t> reply);    // 42
uint32_t HandlePushButton(const pipe_command& request, std::span<uint8_t> reply);     // 43
uint32_t HandleAddWatch(const pipe_command& request, std::span<uint8_t> reply);       // 44
uint32_t HandleAddCancel(const pipe_command& request, std::span<uint8_t> reply);      // 45

// Forgets the watch and the time of the last join (tests).
void ResetAddState();

// How long a join and a pairing are watched at most, and the least time
// between two joins' keys.
constexpr int kJoinWindowMs = 60000;
constexpr int kPairWindowMs = 120000;
constexpr int kJoinSpacingMs = 3000;
