#include "backend/link_status.h"

#include <cstring>

bool ReadLinkStatus(LinkStatusTable& out)
{
    std::memset(&out, 0, sizeof out);
    out.reason = LINK_STATUS_NO_SCAN;
    return false;
}
