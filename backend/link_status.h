// The fast status: one station-list exchange with the local adapter of the
// last scan, with no block reads, no extender or UPnP work and no pauses.
#pragma once

#include "common/pipe_records.h"

// Fills `out` (zeroed first) with every station the local adapter of the last
// scan sees now, their rates and the time of the answer. On failure returns
// false with out.reason saying why (and local_mac set once a scan found one).
// Runs on the thread that serves pipe requests, so it never overlaps a scan or
// a write to the adapter. It takes a few milliseconds when the adapter
// answers; one that does not costs the scan's three tries of the answer's
// deadline (3 x 1 s in message version 0, 3 x 100 ms in version 1).
bool ReadLinkStatus(LinkStatusTable& out);
