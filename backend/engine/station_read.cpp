#include "backend/engine/station_read.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

namespace engine {

namespace {
constexpr int kTries = 3;
}

bool ReadStationMacs(StationList* out)
{
    *out = StationList{};
    const uint8_t* local = LocalDeviceMac();
    if (MacIsZero(local))
        return false;
    const uint8_t chip = LocalChipClass();
    const bool version1 = chip == CHIP_CLASS_7400 || chip == CHIP_CLASS_7420;
    const uint16_t request = version1 ? MMTYPE_NETWORK_INFO_V1 : MMTYPE_NETWORK_INFO;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!SendVendorRequest(local, request))
            continue;
        ConfirmInfo c;
        if (!WaitVendorConfirm(request, &c))
            continue;
        StationList raw;
        if (!(version1 ? ParseStationList1(c.frame, c.frameLength, &raw)
                       : ParseStationList0(c.frame, c.frameLength, &raw)))
            continue;
        for (size_t i = 0; i < raw.count; ++i) {
            const uint8_t* mac = raw.entries[i].mac;
            if (MacIsZero(mac) || MacIsBroadcast(mac) || std::memcmp(mac, local, 6) == 0 || ListHolds(*out, mac))
                continue;
            out->entries[out->count++] = raw.entries[i];
        }
        return true;
    }
    return false;
}

bool ListHolds(const StationList& list, const uint8_t mac[6])
{
    for (size_t i = 0; i < list.count; ++i)
        if (std::memcmp(list.entries[i].mac, mac, 6) == 0)
            return true;
    return false;
}

}  // namespace engine
