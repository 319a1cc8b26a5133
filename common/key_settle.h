// How long an adapter is given, by model, to settle after it took a network
// key: the pauses that follow a key command (the first pause, the extra one of
// the USB models, the common last one), added up. A remote that took a new key
// has left the local adapter's network by then; one that is still there did
// not take it.
#pragma once

#include <cstddef>

// model: the model text of a device record (fixed field of width bytes).
int KeySettleMs(const char* model, size_t width);
