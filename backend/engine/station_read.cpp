/*
 * Turns the local device's station-list answer into a list of the other stations' MACs, each kept
 * once, and tests whether a list names a MAC; ListHolds serves both as the duplicate test while
 * building and as the membership check the add handlers use.
 */
#include "backend/engine/station_read.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "common/mac_text.h"

namespace engine {

bool ReadStationMacs(StationList* out)
{
    *out = StationList{};
    const uint8_t* local = LocalDeviceMac();
    if (MacIsZero(local))
        return false;
    ListedStation listed[kMaxStations];
    const StationRead read = ReadStationsNow(listed, kMaxStations);
    if (read.result != StationRead::Ok)
        return false;
    // The kMaxStations bound keeps writes inside entries even if the read reports more.
    for (size_t i = 0; i < read.count && i < kMaxStations; ++i) {
        const uint8_t* mac = listed[i].mac;
        // A MAC listed twice keeps only its first entry.
        if (MacIsZero(mac) || MacIsBroadcast(mac) || std::memcmp(mac, local, 6) == 0 || ListHolds(*out, mac))
            continue;
        out->entries[out->count++] = listed[i];
    }
    return true;
}

bool ListHolds(const StationList& list, const uint8_t mac[6])
{
    for (size_t i = 0; i < list.count; ++i)
        if (std::memcmp(list.entries[i].mac, mac, 6) == 0)
            return true;
    return false;
}

}  // namespace engine
