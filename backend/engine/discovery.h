// Network discovery: the local powerline device per host interface, the
// stations of its network and the PHY rates to each of them.
#pragma once

#include <cstddef>
#include <cstdint>

struct DeviceRecord;

namespace engine {

constexpr size_t kMaxStations = 32;
constexpr uint8_t kStationSetting = 3;   // the engine setting copied into touched entries
constexpr int kKindHomePlugAv = 4;

struct RateTrack {
    uint32_t word0 = 0;
    uint32_t word1 = 0;
    double current = 0;
    double lowest = 0;
    double highest = 0;
    uint8_t changed = 0;
};

struct StationEntry {
    int inUse = 0;
    uint8_t mac[6] = {};
    uint8_t setting = 0;
    int kind = 0;                  // 4 = HomePlug AV station
    char version[64] = {};         // firmware version text, filled by identification
    RateTrack tx;
    RateTrack rx;
    int rawTx = 0;
    int rawRx = 0;
    uint8_t chipClass = 0;
    int seen = 0;                  // times the station was in a list
};

struct NetworkRecord {
    uint8_t hostMac[6] = {};
    int present = 0;
    int kind = 0;
    uint8_t localMac[6] = {};
    StationEntry stations[kMaxStations];
};

struct LatestStations {
    int count = 0;
    struct {
        int present = 0;
        uint8_t mac[6] = {};
    } slots[kMaxStations];
};

// One entry of a station list as the frame gives it.
struct ListedStation {
    uint8_t mac[6] = {};
    uint8_t tei = 0;
    uint16_t rawTx = 0;
    uint16_t rawRx = 0;
};

struct StationList {
    size_t count = 0;              // entries present, at most 32 and at most what the frame holds
    ListedStation entries[kMaxStations];
};

// Station lists of the network-information confirm, header version 0 and 1.
// False when the frame is too short to hold the count; a count larger than the
// frame holds is cut to the entries that are all there.
bool ParseStationList0(const uint8_t* frame, size_t length, StationList* out);
bool ParseStationList1(const uint8_t* frame, size_t length, StationList* out);
// The same into room of the caller's (the fast status keeps more than 32):
// at most capacity entries, *count of them filled.
bool ParseStationEntries(const uint8_t* frame, size_t length, bool version1, ListedStation* out, size_t capacity,
                         size_t* count);

enum class RateFormula { Av200Over151, Av500Over381 };
// A raw rate of the list in Mbit/s (integer arithmetic, truncated).
uint64_t PhyRateMbps(uint32_t raw, RateFormula formula);
// The formula of a list in message version 0 or 1.
inline RateFormula FormulaOf(bool version1) { return version1 ? RateFormula::Av500Over381 : RateFormula::Av200Over151; }
void UpdateRate(RateTrack* track, uint32_t raw, RateFormula formula, uint32_t word0 = 0, uint32_t word1 = 0);

int FindLocalDevice();
void QueryNetworkStations();
// Whether the scan asks a local device of this chip class for its stations in message version 1.
bool ListsInVersion1(uint8_t chipClass);

// The fast status's exchange: the station-list request to the local device of
// the current interface, in the version the scan uses for it, up to the scan's
// tries, without pauses and without touching the tables the scan keeps.
struct StationRead {
    enum Result { Ok, NoAnswer, NoRawAccess } result = NoAnswer;
    bool version1 = false;
    size_t count = 0;                 // entries filled, as the frame lists them
};
StationRead ReadStationsNow(ListedStation* out, size_t capacity);
bool StationInLatestList(const uint8_t mac[6]);
StationEntry* FindStation(const uint8_t mac[6]);
void WakeStation(const uint8_t mac[6]);
// Re-queries the station list and copies each station's rates into the
// records with its MAC.
void RefreshStationRates(DeviceRecord* records, size_t count);
// Wakes remote devices that report no rate, re-reads the rates, and gives
// those still silent the floor values (raw 5, rate 10).
void WakeSilentStations(DeviceRecord* records, size_t count);

// Accessors.
const NetworkRecord& Network(int adapterIndex);
NetworkRecord& MutableNetwork(int adapterIndex);
const LatestStations& Latest();
bool AvDeviceFlag();
uint8_t LocalChipClass();
void SetLocalChipClass(uint8_t chipClass);

}  // namespace engine
