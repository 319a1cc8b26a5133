// The fast status: one station-list exchange with the local adapter of the
// last scan, with no block reads, no extender or UPnP work and no pauses.
#pragma once

#include "common/pipe_records.h"

// Fills `out` (zeroed first) with every station the local adapter of the last
// scan sees now, their rates and the time of the answer. On failure returns
// false with out.reason saying why. Runs on the thread that serves pipe
// requests, so it never overlaps a scan or a write to the adapter.
bool ReadLinkStatus(LinkStatusTable& out);
