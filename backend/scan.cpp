#include "backend/scan.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/identification.h"
#include "backend/wireless/extender.h"
#include "backend/wireless/extender_engine_clock.h"
#include "backend/wireless/extender_link.h"
#include "common/mac_text.h"

#include <net/if.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace scan {

namespace {

constexpr int kPausePerRecordMs = 10;

// Container blocks (7420 family): where the older-layout payload starts.
constexpr size_t kContainerHeaderAt = 16;         // u32 LE: header offset H
constexpr size_t kContainerPayloadLength = 112;   // from H: u32 LE payload length P
constexpr size_t kContainerPayload = 192;         // from H: the payload

// ---------------------------------------------------------------------------
// Module state: the table of the last scan and the local record kept for a
// scan that finds the local device busy.
// ---------------------------------------------------------------------------
DeviceTable g_table{};
DeviceRecord g_cachedLocal{};
bool g_haveCachedLocal = false;
bool g_searched = false;   // a scan has run its local-management search

// The extender code pauses on the engine's clock, so the scan has one seam for time.
extender::EngineClockPauses g_enginePauses;

template <size_t N, size_t M>
void CopyText(char (&out)[N], const char (&in)[M])
{
    std::memset(out, 0, N);
    std::memcpy(out, in, std::min(N - 1, ::strnlen(in, M)));
}

bool SameMac(const uint8_t a[6], const uint8_t b[6]) { return std::memcmp(a, b, 6) == 0; }

uint32_t U32Le(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t RecordCount() { return std::min<uint32_t>(g_table.count, PIPE_MAX_DEVICES); }

// A slot that holds a device; the zero slot of a local device that failed its
// version check is counted but describes nothing.
bool IsDevice(const DeviceRecord& r) { return !MacIsZero(r.mac); }

bool IsLocal(const DeviceRecord& r) { return IsDevice(r) && r.location == 0; }

// User identification, LED, name and model fields shared by local and remote records.
// Returns the user identification read's result.
int Identify(DeviceRecord& r, std::string_view version)
{
    uint8_t userId[engine::kUserIdBlockSize] = {};
    const int read = engine::ReadUserIdBlock(r.mac, r.chip_class, userId);
    if (read == 1)
        std::memcpy(r.user_id, userId, sizeof r.user_id);
    const int generation = engine::ParameterLayoutGeneration(version, r.chip_class);
    r.led = engine::ProbeLedState(r.mac, generation) == 1 ? 1 : 0;
    return read;
}

void FillModel(DeviceRecord& r)
{
    engine::NameFromUserIdBlock(r.user_id, r.name);
    const engine::ModelInfo info = engine::ParseModel(r.user_id);
    CopyText(r.maker, info.maker);
    CopyText(r.display_version, info.version);
    CopyText(r.model, info.model);
    r.third_token_01 = info.thirdIs01 ? 1 : 0;
}

// B2: the local device into slot 0. False when it is busy and no cached record
// of it exists (the caller clears the table).
bool BuildLocalRecord()
{
    const int current = engine::CurrentAdapter();
    const uint8_t* mac = engine::LocalDeviceMac();
    char version[65] = {};
    if (!engine::IsNewChip(mac, version)) {
        // Counted, but left zero: the device is not one the system can manage.
        engine::MutableNetwork(current).present = 0;
        return true;
    }
    DeviceRecord& r = g_table.devices[0];
    r.chip_class = engine::LocalChipClass();
    std::memcpy(r.firmware, version, sizeof r.firmware);
    std::memcpy(r.mac, mac, 6);
    FormatMac(mac, r.mac_text);
    r.location = 0;
    const int read = Identify(r, engine::VersionTextView(version));
    if (read == engine::kUserIdBusy) {
        if (!g_haveCachedLocal || !SameMac(g_cachedLocal.mac, mac))
            return false;
        r = g_cachedLocal;
    } else {
        FillModel(r);
    }
    if (engine::Network(current).present)
        r.default_key = engine::HasDefaultKey(mac, r.chip_class) == 1 ? 1 : 0;
    if (read != engine::kUserIdBusy) {
        g_cachedLocal = r;
        g_haveCachedLocal = true;
    }
    return true;
}

// B4: one station entry into the next slot.
void BuildStationRecord(const engine::StationEntry& e, DeviceRecord& r)
{
    std::memcpy(r.firmware, e.version, sizeof e.version);
    r.chip_class = e.chipClass;
    std::memcpy(r.mac, e.mac, 6);
    FormatMac(e.mac, r.mac_text);
    r.location = 1;
    Identify(r, engine::VersionTextView(e.version, sizeof e.version));   // busy: the block stays zero
    FillModel(r);
    r.tx_rate = static_cast<uint32_t>(e.tx.current);
    r.rx_rate = static_cast<uint32_t>(e.rx.current);
    r.raw_rx = static_cast<uint32_t>(e.rawRx);
    r.raw_tx = static_cast<uint32_t>(e.rawTx);
}

// Step 4: every station of the latest list has its entry in the interface's
// table (discovery adds them as it parses; this catches any it could not).
void CopyLatestStations()
{
    const engine::LatestStations& latest = engine::Latest();
    engine::NetworkRecord& net = engine::MutableNetwork(engine::CurrentAdapter());
    const int count = std::min<int>(latest.count, static_cast<int>(engine::kMaxStations));
    for (int i = 0; i < count; ++i) {
        const uint8_t* mac = latest.slots[i].mac;
        if (MacIsZero(mac) || MacIsBroadcast(mac) || SameMac(mac, engine::LocalDeviceMac()) ||
            engine::FindStation(mac) != nullptr)
            continue;
        for (engine::StationEntry& e : net.stations) {
            if (!MacIsZero(e.mac))
                continue;
            std::memcpy(e.mac, mac, 6);
            e.inUse = 1;
            e.setting = engine::kStationSetting;
            break;
        }
    }
}

// The extender code's view of the host: the interface the local device sits
// on, its address, and the first host adapter as the sender of every request.
void SetExtenderHost()
{
    extender::HostInput in{};
    const engine::AdapterEntry& a = engine::Adapter(engine::CurrentAdapter());
    uint32_t ifindex = 0;
    std::memcpy(&ifindex, a.recordHead, sizeof ifindex);
    char name[IF_NAMESIZE] = {};
    if (ifindex != 0 && ::if_indextoname(ifindex, name) != nullptr)
        std::snprintf(in.ifname, sizeof in.ifname, "%s", name);
    std::memcpy(in.if_mac, a.mac, 6);
    const int host = engine::HostAdapterIndexOfCurrent();
    if (host > 0) {
        const engine::HostAdapterInfo& h = engine::HostAdapter(host - 1);
        if (std::strncmp(h.ip, "0.0.0.0", sizeof h.ip) != 0) {
            CopyText(in.ip_text, h.ip);
            CopyText(in.mask_text, h.mask);
        }
    }
    std::memcpy(in.sender_mac, engine::HostAdapterCount() > 0 ? engine::HostAdapter(0).address : a.mac, 6);
    extender::SetHostInput(in);
}

// Step 6: these models tell their LED state only over the LAN.
void QueryExtenderLeds()
{
    for (uint32_t i = 0; i < RecordCount(); ++i) {
        DeviceRecord& r = g_table.devices[i];
        if (std::strncmp(r.model, "KLBW4100v2", sizeof r.model) != 0 &&
            std::strncmp(r.model, "KWX6100", sizeof r.model) != 0)
            continue;
        int state = 1;
        extender::QueryLedState(r.mac, &state);
        if (state == 0)
            r.led = 0;
        else if (state == 1)
            r.led = 1;
    }
}

// Step 7: keys into the local records; the class of the block read last for step 8.
uint8_t CopyKeys(uint8_t blockClass)
{
    bool anyLocal = false;
    bool allFlagged = true;
    for (uint32_t i = 0; i < RecordCount(); ++i) {
        DeviceRecord& r = g_table.devices[i];
        if (!IsLocal(r))
            continue;
        anyLocal = true;
        engine::CopyLocalKeys(&r, blockClass);
        allFlagged = allFlagged && r.third_token_01 == 1;
    }
    if (!anyLocal || !allFlagged)
        return blockClass;
    // Such a local device takes no QoS rules; the rules come from the first device that does.
    for (uint32_t i = 0; i < RecordCount(); ++i) {
        const DeviceRecord& r = g_table.devices[i];
        if (!IsDevice(r) || r.third_token_01 == 1)
            continue;
        engine::ReadParamBlock(engine::LocalDeviceMac(), r.mac, r.chip_class);
        return r.chip_class;
    }
    return blockClass;
}

// Step 8: the priorities of the block read last, into the first local record.
void ReadLocalPriorities(uint8_t blockClass)
{
    bool wanted = false;
    DeviceRecord* local = nullptr;
    for (uint32_t i = 0; i < RecordCount(); ++i) {
        DeviceRecord& r = g_table.devices[i];
        if (!IsDevice(r))
            continue;
        wanted = wanted || (r.chip_class != CHIP_CLASS_6400_45 && r.chip_class != CHIP_CLASS_7420);
        if (!local && r.location == 0)
            local = &r;
    }
    if (!wanted || !local)
        return;
    const uint8_t* block = engine::ParamBlock();
    size_t length = engine::ParamBlockLength();
    if (blockClass == CHIP_CLASS_7420) {
        // The rules sit in the container's payload, which has the older layout.
        if (length < kContainerHeaderAt + 4)
            return;
        const uint32_t h = U32Le(block + kContainerHeaderAt);
        if (uint64_t(h) + kContainerPayload > length)
            return;
        const uint32_t p = U32Le(block + h + kContainerPayloadLength);
        block += h + kContainerPayload;
        length = std::min<uint64_t>(p, length - h - kContainerPayload);
    }
    QosBlock qos{};
    if (engine::ReadPriorities(block, length, &qos))
        local->qos = qos;
}

}  // namespace

bool BuildDeviceRecords()
{
    // B1
    g_table = DeviceTable{};
    const int current = engine::CurrentAdapter();
    // B2, B3
    if (engine::Network(current).present) {
        if (!BuildLocalRecord()) {
            g_table = DeviceTable{};
            return false;
        }
        ++g_table.count;
        engine::PauseMs(kPausePerRecordMs);
    }
    // B4
    for (const engine::StationEntry& e : engine::Network(current).stations) {
        if (g_table.count >= PIPE_MAX_DEVICES)
            break;
        if (!e.inUse || MacIsZero(e.mac))
            continue;
        BuildStationRecord(e, g_table.devices[g_table.count]);
        ++g_table.count;
        engine::PauseMs(kPausePerRecordMs);
    }
    // B5
    return true;
}

bool ScanDevices(DeviceTable* reply)
{
    extender::SetClock(&g_enginePauses);
    bool built = false;
    // 1
    const int found = engine::FindLocalDevice();
    g_searched = true;
    if (!found) {
        g_table = DeviceTable{};
    } else {
        // 2, 3
        engine::QueryNetworkStations();
        const uint8_t* local = engine::LocalDeviceMac();
        const uint8_t localClass = engine::LocalChipClass();
        engine::ReadParamBlock(local, local, localClass);
        // 4, 5
        CopyLatestStations();
        engine::IdentifyStations();
        built = BuildDeviceRecords();
        // 6 (the LED query itself runs after 10 and 11, see there)
        SetExtenderHost();
        // 7, 8
        const uint8_t blockClass = CopyKeys(localClass);
        ReadLocalPriorities(blockClass);
        // 9
        if (RecordCount() > 0)
            engine::WakeSilentStations(g_table.devices, RecordCount());
        // 10, 11
        extender::ScanExtenders(&g_table);
        if (extender::WirelessClassCount() > 0)
            extender::ReaddressExtenders(&g_table);
        // 6, last: a reply to the LED query counts only from the address this
        // scan's discovery (or a move since) gave the device.
        QueryExtenderLeds();
    }
    // 12
    if (reply) {
        *reply = g_table;
        reply->count = built ? RecordCount() : 0;
    }
    return built;
}

const DeviceTable& LastDeviceTable() { return g_table; }

engine::DeviceList LastDeviceList() { return engine::DeviceList{g_table.devices, RecordCount()}; }

const DeviceRecord* FindScannedDevice(const uint8_t mac[6])
{
    if (!mac)
        return nullptr;
    for (uint32_t i = 0; i < RecordCount(); ++i)
        if (IsDevice(g_table.devices[i]) && SameMac(g_table.devices[i].mac, mac))
            return &g_table.devices[i];
    return nullptr;
}

uint8_t ScannedChipClass(const uint8_t mac[6])
{
    const DeviceRecord* r = FindScannedDevice(mac);
    return r ? r->chip_class : uint8_t(CHIP_CLASS_6400_OLD);
}

const char* ScannedModel(const uint8_t mac[6])
{
    const DeviceRecord* r = FindScannedDevice(mac);
    return r ? r->model : nullptr;
}

bool ReadLocalAdapters(LocalAdapterTable& out)
{
    out = LocalAdapterTable{};
    if (!g_searched) {
        out.reason = LOCAL_ADAPTERS_NO_SCAN;
        return false;
    }
    const int count = std::min<int>(engine::AdapterCount(), PIPE_MAX_LOCAL_INTERFACES);
    for (int i = 0; i < count; ++i) {
        const engine::AdapterEntry& a = engine::Adapter(i);
        LocalInterfaceEntry& e = out.interfaces[i];
        CopyText(e.ifname, a.name);
        std::memcpy(e.if_mac, a.mac, 6);
        e.answering = static_cast<uint8_t>(std::clamp(a.devicesAnswering, 0, 255));
        if (!a.devicePresent || MacIsZero(a.deviceMac))
            continue;
        e.answered = 1;
        std::memcpy(e.adapter_mac, a.deviceMac, 6);
        const DeviceRecord* r = FindScannedDevice(a.deviceMac);
        if (r && r->location == 0) {
            CopyText(e.model, r->model);
            CopyText(e.firmware, r->firmware);
        }
    }
    out.count = static_cast<uint32_t>(count);
    return true;
}

void ResetScanState()
{
    g_searched = false;
    g_table = DeviceTable{};
    g_cachedLocal = DeviceRecord{};
    g_haveCachedLocal = false;
}

}  // namespace scan
