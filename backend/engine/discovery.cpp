/*
 * Finds the powerline device behind each host interface and keeps, per interface, the stations its
 * network lists together with their rates. FindLocalDevice reopens every adapter and sends a
 * version request to the local-management address on each in turn. It collects answers over the
 * whole wait, picks one device, chooses the current interface and mirrors the results into the
 * network records. QueryStationList asks that device for its station list in message version 0 or
 * 1, depending on chip class, and ApplyStationList folds the entries into the station table and
 * the latest-list snapshot. ReadStationsNow repeats the exchange without touching the tables, and
 * the wake functions prod silent remote stations and re-read their rates.
 */
#include "backend/engine/discovery.h"

#include <cstring>
#include <vector>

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
// Pause in ms before each listed entry, skipped entries included: a list of 10 costs 500 ms.
constexpr int kPausePerListedStation = 50;
constexpr int kWakeFrames = 3;
constexpr int kWakePauseMs = 100;
constexpr int kWakeQueryWaitMs = 1000;
constexpr int kSilentSettleMs = 1000;
// The floor raw value and rate given to remote records that still report 0 after both wake passes.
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
    // The local device never gets a table entry, so callers receive nullptr for it.
    if (SameMac(mac, LocalDeviceMac()))
        return nullptr;
    StationEntry* entry = FindStation(mac);
    if (entry) {
        entry->setting = kStationSetting;
    } else {
        // A free slot is one whose MAC is all zero; FindStation refuses a zero MAC, so a free slot
        // is never found as a station.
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
        // The kind is set only when the entry is created; a refresh keeps the existing kind.
        entry->kind = s.avDevice ? kKindHomePlugAv : 0;
    }
    ++entry->seen;
    return entry;
}

void ApplyStationList(const StationList& list, bool version1)
{
    EngineState& s = State();
    // The snapshot is rebuilt for each list. Its count is the listed total and its slots keep list
    // positions, so a skipped entry (local, broadcast or zero MAC) leaves its slot zeroed.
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
        // Only version-0 lists mark a slot present.
        if (!version1)
            s.latest.slots[i].present = 1;
    }
}

// One station-list exchange with the local device, up to three tries.
bool QueryStationList(bool version1)
{
    const uint16_t request = version1 ? MMTYPE_NETWORK_INFO_V1 : MMTYPE_NETWORK_INFO;
    // A try can fail at the send, at the confirm wait or at parsing, and each failure moves to the
    // next try. After three failures the tables stay as they were.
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
    // Both directions at exactly 9 count as stuck only when the local chip class is the 7420 one.
    return LocalChipClass() == CHIP_CLASS_7420 && r.raw_tx == kClass32StuckRaw && r.raw_rx == kClass32StuckRaw;
}

// The version confirms that answered one local-management search, one per MAC.
struct Answer {
    uint8_t mac[6] = {};
    int adapter = -1;
};
struct Answers {
    size_t count = 0;
    Answer list[kMaxStations];
};

// Takes every version confirm of the whole window rather than the first: on a
// shared segment the first to answer may be any host, and two adapters on one
// switch both answer. The window is the version wait's.
void CollectLocalAnswers(Answers* out)
{
    const int64_t deadline = NowMs() + ConfirmDeadlineMs(MMTYPE_GET_VERSION, 0);
    PollFramesUntil(deadline, [&](const uint8_t* frame, size_t length) {
        ConfirmInfo c;
        // Only vendor confirms that parse and carry mmtype 0xA001 count; every other frame is
        // passed over.
        if (ParseVendorConfirm0(frame, length, &c, nullptr) != 0 || c.mmtype != 0xA001)
            return false;
        if (MacIsZero(c.source) || MacIsBroadcast(c.source))
            return false;
        // Each MAC counts once, so a device heard on two adapters takes one slot; answers beyond
        // kMaxStations are dropped.
        for (size_t k = 0; k < out->count; ++k)
            if (SameMac(out->list[k].mac, c.source))
                return false;
        if (out->count < kMaxStations) {
            Answer& a = out->list[out->count++];
            std::memcpy(a.mac, c.source, 6);
            // This is the adapter the frame actually arrived on, which can differ from the probed
            // one when two interfaces share a segment.
            a.adapter = LastReceiveAdapter();
        }
        return false;   // the whole window runs
    });
}

// Which of several answering MACs is the local device: the one the last scan
// found on this interface when it answered again, else the lowest MAC. Never
// the first to arrive, so no race decides where a key may go.
const Answer& ChooseLocalDevice(const Answers& answers, const uint8_t previous[6])
{
    size_t best = 0;
    for (size_t k = 0; k < answers.count; ++k) {
        if (!MacIsZero(previous) && SameMac(answers.list[k].mac, previous))
            return answers.list[k];
        // Example: answers 02:00:00:00:00:05 then 02:00:00:00:00:02 with no previous match give
        // the second. A match with the previous device returns at once, wherever it stands.
        if (std::memcmp(answers.list[k].mac, answers.list[best].mac, 6) < 0)
            best = k;
    }
    return answers.list[best];
}

}  // namespace

int FindLocalDevice()
{
    EngineState& s = State();
    // Device MACs are saved before the reopen because OpenAllAdapters resets every entry it fills.
    uint8_t previousDevice[kMaxAdapters][6];
    for (int i = 0; i < kMaxAdapters; ++i)
        std::memcpy(previousDevice[i], s.adapters[i].deviceMac, 6);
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
        Answers answers;
        // Up to three version requests, stopping after the first try that gathers any answer; a
        // failed send skips the collection for that try.
        for (int attempt = 0; attempt < kVersionTries && answers.count == 0; ++attempt)
            if (SendVendorRequest(kLocalManagementMac, MMTYPE_GET_VERSION))
                CollectLocalAnswers(&answers);
        s.adapters[i].devicesAnswering = static_cast<int>(answers.count);
        if (answers.count == 0)
            continue;
        const Answer& chosen = ChooseLocalDevice(answers, previousDevice[i]);
        State().answered = true;
        found = 1;
        // avDevice becomes true only when a device answers on the interface that was current
        // before the scan.
        if (i == previous)
            s.avDevice = true;
        s.adapters[i].devicePresent = 1;
        s.adapters[i].deviceKind = kKindHomePlugAv;
        // The device MAC goes to the adapter its answer arrived on, falling back to the probed
        // one. Presence and kind stay with the probed index i.
        const int on = (chosen.adapter >= 0 && chosen.adapter < s.adapterCount) ? chosen.adapter : i;
        std::memcpy(s.adapters[on].deviceMac, chosen.mac, 6);
    }

    // Choice of the current interface: the earlier one if it still has a device, else the first
    // with one, else the last probed, else 0. Example: previous 2 silent and a device on 1 only
    // gives 1.
    if (previous < s.adapterCount && s.adapters[previous].devicePresent) {
        s.currentAdapter = previous;
    } else {
        int first = -1;
        for (int i = 0; i < s.adapterCount && first < 0; ++i)
            if (s.adapters[i].devicePresent)
                first = i;
        s.currentAdapter = first >= 0 ? first : (lastProbed >= 0 ? lastProbed : 0);
    }

    // The network records mirror each open adapter, so later requests find the host MAC, presence
    // and device MAC there.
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
    QueryStationList(ListsInVersion1(LocalChipClass()));
    SnapshotHostAdapters();
}

bool ListsInVersion1(uint8_t chipClass)
{
    return chipClass == CHIP_CLASS_7400 || chipClass == CHIP_CLASS_7420;
}

namespace {

// The interface of the last search is open again, with the device found on it.
// Adapters stay open between requests; when they were closed since, they are
// reopened and each keeps, by its host MAC, the device and station table the
// search gave it. False when raw sockets cannot be opened or the interface is
// gone.
bool CurrentInterfaceOpen()
{
    EngineState& s = State();
    if (s.adaptersOpen && s.currentAdapter < s.adapterCount && s.adapters[s.currentAdapter].handle >= 0)
        return true;
    struct Kept {
        AdapterEntry adapter;
        NetworkRecord network;
    };
    std::vector<Kept> kept;
    // Interfaces are remembered by host MAC because reopening may list them in another order and
    // shift their indices.
    for (int i = 0; i < kMaxAdapters; ++i)
        if (!MacIsZero(s.networks[i].hostMac))
            kept.push_back({s.adapters[i], s.networks[i]});
    uint8_t currentHost[6];
    // The mask keeps the index in 0..7; for example, 9 reads record 1.
    std::memcpy(currentHost, s.networks[s.currentAdapter & (kMaxAdapters - 1)].hostMac, 6);
    if (!OpenAllAdapters())
        return false;
    int current = -1;
    for (int i = 0; i < s.adapterCount; ++i) {
        s.networks[i] = NetworkRecord{};
        for (const Kept& k : kept) {
            if (!SameMac(k.network.hostMac, s.adapters[i].mac))
                continue;
            s.adapters[i].devicePresent = k.adapter.devicePresent;
            s.adapters[i].deviceKind = k.adapter.deviceKind;
            std::memcpy(s.adapters[i].deviceMac, k.adapter.deviceMac, 6);
            s.networks[i] = k.network;
            break;
        }
        if (SameMac(s.adapters[i].mac, currentHost))
            current = i;
    }
    // The earlier current interface is gone when no reopened adapter carries its host MAC.
    if (current < 0)
        return false;
    s.currentAdapter = current;
    return true;
}

}  // namespace

StationRead ReadStationsNow(ListedStation* out, size_t capacity)
{
    StationRead r;
    r.version1 = ListsInVersion1(LocalChipClass());
    if (!CurrentInterfaceOpen()) {
        r.result = StationRead::NoRawAccess;
        return r;
    }
    const uint16_t request = r.version1 ? MMTYPE_NETWORK_INFO_V1 : MMTYPE_NETWORK_INFO;
    bool sent = false;
    for (int attempt = 0; attempt < kListTries; ++attempt) {
        if (!SendVendorRequest(LocalDeviceMac(), request))
            continue;
        sent = true;
        ConfirmInfo c;
        if (!WaitVendorConfirm(request, &c))
            continue;
        if (!ParseStationEntries(c.frame, c.frameLength, r.version1, out, capacity, &r.count))
            continue;
        r.result = StationRead::Ok;
        return r;
    }
    // Not one request left: the socket cannot send, which no answer would mend.
    r.result = sent ? StationRead::NoAnswer : StationRead::NoRawAccess;
    return r;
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
    // A zero MAC is refused because free table slots carry zero MACs and would match it.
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
        // A model of "--" excludes zero-rate records from this first pass. Stuck 7420-class
        // records are woken whatever their model.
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

    // The second pass wakes every remote record still at zero or stuck, whatever its model. It
    // re-reads the rates only if one of them reported zero, not for stuck ones alone.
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

    // Each direction is floored on its own: raw_rx 0 with raw_tx 120 sets rx to 5 and 10 and
    // leaves tx as it is.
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

// Indices are masked into 0..7 rather than checked.
const NetworkRecord& Network(int adapterIndex) { return State().networks[adapterIndex & (kMaxAdapters - 1)]; }
NetworkRecord& MutableNetwork(int adapterIndex) { return State().networks[adapterIndex & (kMaxAdapters - 1)]; }
const LatestStations& Latest() { return State().latest; }
bool AvDeviceFlag() { return State().avDevice; }
uint8_t LocalChipClass() { return State().localChipClass; }
void SetLocalChipClass(uint8_t chipClass) { State().localChipClass = chipClass; }

}  // namespace engine
