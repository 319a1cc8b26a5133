// plexctl's key move and the two ways of adding an adapter: move-key, join
// (by the adapter's printed password) and pair (by its pairing button).
#pragma once

#include "commands.h"

Command MoveKeyCommand();
Command JoinCommand();
Command PairCommand();

// The exit code of a wait that Ctrl+C ended (after the backend's watch was ended).
constexpr int EXIT_INTERRUPTED = 130;
