#include "backend/engine/discovery.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

namespace engine {

namespace {

constexpr int kVersionTries = 3;
constexpr int kListTries = 3;
constexpr int kPausePerListedStation = 50;
constexpr int kWakeFrames = 3;
constexpr int kWakePauseMs = 100;
constexpr int kWakeQueryWaitMs = 1000;
constexpr int kSilentSettleMs = 1000;
constexpr uint32_t kSilentRaw = 5;
constexpr uint32_t kSilentRate = 10;
constexpr uint32_t kClass32StuckRaw = 9;   // a 7420-family network reports 9/9 for a sleeping link

bool SameMac(const uint8_t a[6], const uint8_t b[6])
{
    return std::memcmp(a, b, 6) == 0;
}

// Adds a station to the current interface's table or refreshes it.
StationEntry* AddOrUpdateStation(const uint8_t mac[6])
{
    EngineState& s = State();
    NetworkRecord& net = s.networks[s.currentAdapter];
    if (SameMac(mac, LocalDeviceMac()))
        return nullptr;
    StationEntry* entry = FindStation(mac);
    if (entry) {
        entry->setting = kStationSetting;
    } else {
        for (StationEntry& e : net.stations) {
            if (MacIsZero(e.mac)) {
                entry = &e;
                break;
            }
        }
        if (!entry)
            return nullptr;   // the table is full
        std::memcpy(entry->mac, mac, 6);
        entry->inUse = 1;
        entry->setting = kStationSetting;
        entry->kind = s.avDevice ? kKindHomePlugAv : 0;
    }
    ++entry->seen;
    return entry;
}

void ApplyStationList(const StationList& list, bool version1)
{
    EngineState& s = State();
    s.latest = LatestStations{};
    s.latest.count = static_cast<int>(list.count);
    const RateFormula formula = version1 ? RateFormula::Av500Over381 : RateFormula::Av200Over151;
    for (size_t i = 0; i < list.count; ++i) {
        PauseMs(kPausePerListedStation);
        const ListedStation& l = list.entries[i];
        if (SameMac(l.mac, LocalDeviceMac()) || MacIsBroadcast(l.mac) || MacIsZero(l.mac))
            continue;
        if (StationEntry* e = AddOrUpdateStation(l.mac)) {
            e->rawTx = l.rawTx;
            e->rawRx = l.rawRx;
            UpdateRate(&e->tx, l.rawTx, formula);
            UpdateRate(&e->rx, l.rawRx, formula);
        }
        std::memcpy(s.latest.slots[i].mac, l.mac, 6);
        if (!version1)
            s.latest.slots[i].present = 1;
    }
}

// One station-list exchange with the local device, up to three tries.
bool QueryStationList(bool version1)
{
    const uint16_t request = version1 ? MMTYPE_NETWORK_INFO_V1 : MMTYPE_NETWORK_INFO;
    for (int attempt = 0; attempt < kListTries; ++attempt) {
        if (!SendVendorRequest(LocalDeviceMac(), request))
            continue;
        ConfirmInfo c;
        if (!WaitVendorConfirm(request, &c))
            continue;
        StationList list;
        const bool parsed = version1 ? ParseStationList1(c.frame, c.frameLength, &list)
                                     : ParseStationList0(c.frame, c.frameLength, &list);
        if (!parsed)
            continue;
        ApplyStationList(list, version1);
        return true;
    }
    return false;
}

bool IsRemote(const DeviceRecord& r)
{
    return r.location == 1;
}

bool ReportsZero(const DeviceRecord& r)
{
    return r.raw_tx == 0 || r.raw_rx == 0;
}

bool StuckClass32(const DeviceRecord& r)
{
    return LocalChipClass() == CHIP_CLASS_7420 && r.raw_tx == kClass32StuckRaw && r.raw_rx == kClass32StuckRaw;
}

}  // namespace

int FindLocalDevice()
{
    EngineState& s = State();
    CloseAllAdapters();
    OpenAllAdapters();
    for (AdapterEntry& a : s.adapters) {
        a.devicePresent = 0;
        a.deviceKind = 0;
        std::memset(a.deviceMac, 0, 6);
    }
    s.avDevice = false;

    const int previous = s.currentAdapter;
    int found = 0;
    int lastProbed = -1;
    for (int i = 0; i < s.adapterCount; ++i) {
        s.currentAdapter = i;
        lastProbed = i;
        ClearAnsweredFlag();
        ConfirmInfo c;
        bool answered = false;
        for (int attempt = 0; attempt < kVersionTries && !answered; ++attempt)
            answered = SendVendorRequest(kLocalManagementMac, MMTYPE_GET_VERSION) &&
                       WaitVendorConfirm(MMTYPE_GET_VERSION, &c);
        if (!answered)
            continue;
        found = 1;
        if (i == previous)
            s.avDevice = true;
        s.adapters[i].devicePresent = 1;
        s.adapters[i].deviceKind = kKindHomePlugAv;
        const int on = (c.adapter >= 0 && c.adapter < s.adapterCount) ? c.adapter : i;
        std::memcpy(s.adapters[on].deviceMac, c.source, 6);
    }

    if (previous < s.adapterCount && s.adapters[previous].devicePresent) {
        s.currentAdapter = previous;
    } else {
        int first = -1;
        for (int i = 0; i < s.adapterCount && first < 0; ++i)
            if (s.adapters[i].devicePresent)
                first = i;
        s.currentAdapter = first >= 0 ? first : (lastProbed >= 0 ? lastProbed : 0);
    }

    for (int i = 0; i < s.adapterCount; ++i) {
        NetworkRecord& net = s.networks[i];
        std::memcpy(net.hostMac, s.adapters[i].mac, 6);
        net.present = s.adapters[i].devicePresent;
        net.kind = s.adapters[i].deviceKind;
        std::memcpy(net.localMac, s.adapters[i].deviceMac, 6);
    }
    return found;
}

void QueryNetworkStations()
{
    IdentifyLocalDevice();
    const uint8_t chip = LocalChipClass();
    QueryStationList(chip == CHIP_CLASS_7400 || chip == CHIP_CLASS_7420);
    SnapshotHostAdapters();
}

bool StationInLatestList(const uint8_t mac[6])
{
    const LatestStations& l = State().latest;
    for (int i = 0; i < l.count && i < static_cast<int>(kMaxStations); ++i)
        if (SameMac(l.slots[i].mac, mac))
            return true;
    return false;
}

StationEntry* FindStation(const uint8_t mac[6])
{
    if (MacIsZero(mac))
        return nullptr;
    EngineState& s = State();
    for (StationEntry& e : s.networks[s.currentAdapter].stations)
        if (SameMac(e.mac, mac))
            return &e;
    return nullptr;
}

void WakeStation(const uint8_t mac[6])
{
    // Traffic of any kind makes a sleeping link measure its rate again.
    uint8_t frame[kMaxFrame] = {};
    std::memcpy(frame, mac, 6);
    std::memcpy(frame + 6, CurrentHostMac(), 6);
    frame[12] = 0x08;
    frame[13] = 0x00;
    for (int n = 0; n < kWakeFrames; ++n)
        SendFrame(CurrentAdapter(), frame, sizeof frame);
    PauseMs(kWakePauseMs);
    SendVendorRequest(mac, MMTYPE_WAKE_QUERY);
    // The answer is not used: the wait runs its full time, dropping what comes.
    PollFramesUntil(NowMs() + kWakeQueryWaitMs, [](const uint8_t*, size_t) { return false; });
}

void RefreshStationRates(DeviceRecord* records, size_t count)
{
    // Here only the 7400 family asks with header version 1.
    QueryStationList(LocalChipClass() == CHIP_CLASS_7400);
    for (size_t i = 0; i < count; ++i) {
        DeviceRecord& r = records[i];
        const StationEntry* e = FindStation(r.mac);
        if (!e)
            continue;
        r.tx_rate = static_cast<uint32_t>(e->tx.current);
        r.rx_rate = static_cast<uint32_t>(e->rx.current);
        r.raw_tx = static_cast<uint32_t>(e->rawTx);
        r.raw_rx = static_cast<uint32_t>(e->rawRx);
    }
}

void WakeSilentStations(DeviceRecord* records, size_t count)
{
    bool woke = false;
    for (size_t i = 0; i < count; ++i) {
        const DeviceRecord& r = records[i];
        const bool known = std::strncmp(r.model, "--", sizeof r.model) != 0;
        if (IsRemote(r) && ((ReportsZero(r) && known) || StuckClass32(r))) {
            WakeStation(r.mac);
            woke = true;
        }
    }
    if (woke) {
        PauseMs(kSilentSettleMs);
        RefreshStationRates(records, count);
    }

    bool wokeSilent = false;
    for (size_t i = 0; i < count; ++i) {
        const DeviceRecord& r = records[i];
        if (!IsRemote(r))
            continue;
        const bool silent = ReportsZero(r);
        if (silent || StuckClass32(r)) {
            WakeStation(r.mac);
            wokeSilent = wokeSilent || silent;
        }
    }
    if (wokeSilent) {
        PauseMs(kSilentSettleMs);
        RefreshStationRates(records, count);
    }

    for (size_t i = 0; i < count; ++i) {
        DeviceRecord& r = records[i];
        if (!IsRemote(r))
            continue;
        if (r.raw_rx == 0) {
            r.raw_rx = kSilentRaw;
            r.rx_rate = kSilentRate;
        }
        if (r.raw_tx == 0) {
            r.raw_tx = kSilentRaw;
            r.tx_rate = kSilentRate;
        }
    }
}

const NetworkRecord& Network(int adapterIndex) { return State().networks[adapterIndex & (kMaxAdapters - 1)]; }
NetworkRecord& MutableNetwork(int adapterIndex) { return State().networks[adapterIndex & (kMaxAdapters - 1)]; }
const LatestStations& Latest() { return State().latest; }
bool AvDeviceFlag() { return State().avDevice; }
uint8_t LocalChipClass() { return State().localChipClass; }
void SetLocalChipClass(uint8_t chipClass) { State().localChipClass = chipClass; }

}  // namespace engine
