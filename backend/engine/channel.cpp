/*
 * Keeps the engine's raw Ethernet interfaces in the shared engine state. OpenAllAdapters opens
 * each listed interface with a filter that passes only the two HomePlug ethertypes, turns on
 * promiscuous receive and starts its receive ring. Sending pads short frames and counts them per
 * adapter. Receiving takes one frame per call: first from the held queue the echo wait fills, then
 * from the adapters in index order. Each ring slot goes back with RepostReceive once its frame is
 * copied. PollFramesUntil alternates draining frames with the driver's poll against the engine
 * clock, so every wait and pause goes through the same Clock.
 */
#include "backend/engine/channel.h"

#include <algorithm>
#include <cstring>
#include <linux/filter.h>
#include <vector>

#include "backend/engine/clock.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"
#include "platform/host_adapters.h"

namespace engine {

namespace {

// Accepts only HomePlug 1.0 and HomePlug AV frames.
const sock_filter kHomePlugFilter[] = {
    {0x28, 0, 0, 12},           // load the ethertype (half-word at offset 12)
    {0x15, 0, 1, 0x887B},       // HomePlug 1.0? else skip the accept
    {0x06, 0, 0, 0xFFFFFFFF},   // accept the whole frame
    {0x28, 0, 0, 12},           // load the ethertype again
    {0x15, 0, 1, 0x88E1},       // HomePlug AV? else skip the accept
    {0x06, 0, 0, 0xFFFFFFFF},   // accept the whole frame
    {0x06, 0, 0, 0},            // reject everything else
};
static_assert(sizeof kHomePlugFilter == 56);

// Own sends of the echo-wait kind remembered at most; more are not in flight at once.
constexpr uint32_t kMaxEchoesAwaited = 8;

// An index is usable only below the open count and with a live handle. Every per-adapter entry
// point checks this first, so a closed or out-of-range index yields 0 or false without calling the
// driver.
bool ValidAdapter(int index)
{
    const EngineState& s = State();
    return index >= 0 && index < s.adapterCount && s.adapters[index].handle >= 0;
}

// Reads the big-endian ethertype that follows the two MACs. A frame shorter than an Ethernet
// header gives 0, which matches neither HomePlug type, so the receive path drops it.
uint16_t EthertypeOf(const uint8_t* frame, size_t length)
{
    if (length < wire::kEthernetHeader)
        return 0;
    return uint16_t((frame[wire::kEthertype] << 8) | frame[wire::kEthertype + 1]);
}

}  // namespace

int OpenAllAdapters()
{
    EngineState& s = State();
    if (s.adaptersOpen)
        CloseAllAdapters();
    platform::PacketDriver& driver = Driver();
    std::vector<platform::PacketInterface> list;
    if (!driver.EnumerateInterfaces(&list))
        return 0;
    int count = 0;
    for (const platform::PacketInterface& iface : list) {
        if (count == kMaxAdapters)
            break;
        const int handle = driver.Open(iface);
        if (handle < 0)
            continue;   // an interface that cannot be opened is skipped
        AdapterEntry& a = s.adapters[count];
        a = AdapterEntry{};
        a.handle = handle;
        const uint32_t index = static_cast<uint32_t>(iface.ifindex);
        std::memcpy(a.recordHead, &index, 4);
        // The name is copied with its terminator only when it fits in the 16-byte field; a longer
        // name leaves the field empty.
        if (iface.name.size() < sizeof a.name)
            std::memcpy(a.name, iface.name.c_str(), iface.name.size() + 1);
        // Without a filter and a ring the interface would be of no use: skip it.
        if (!driver.QueryMac(handle, a.mac) ||
            !driver.InstallFilter(handle, kHomePlugFilter, std::size(kHomePlugFilter)) ||
            !driver.StartReceiving(handle)) {
            driver.Close(handle);
            a = AdapterEntry{};
            continue;
        }
        ++count;
        // The count is raised before SetPacketFilter because ValidAdapter refuses indices at or
        // above it. Set afterwards, the promiscuous switch would be refused for this adapter.
        s.adapterCount = count;
        SetPacketFilter(count - 1, kPacketFilterPromiscuous);
    }
    s.adapterCount = count;
    s.adaptersOpen = true;
    // A current index beyond the reopened set falls back to 0; for example, current 3 with two
    // interfaces opened becomes 0.
    if (s.currentAdapter >= count)
        s.currentAdapter = 0;
    return 1;
}

int CloseAllAdapters()
{
    EngineState& s = State();
    platform::PacketDriver& driver = Driver();
    for (int i = 0; i < s.adapterCount; ++i) {
        if (s.adapters[i].handle < 0)
            continue;
        // Promiscuous mode is switched off while the handle is still valid. After Close and the -1
        // below, ValidAdapter would refuse the call.
        SetPacketFilter(i, kPacketFilterNone);
        driver.Close(s.adapters[i].handle);
        s.adapters[i].handle = -1;
    }
    s.adapterCount = 0;
    s.adaptersOpen = false;
    return 1;
}

int SendFrame(int adapterIndex, const uint8_t* frame, size_t length)
{
    if (length > kMaxFrame || !frame || !ValidAdapter(adapterIndex))
        return 0;
    EngineState& s = State();
    uint8_t padded[kMinFrame] = {};
    const uint8_t* out = frame;
    // Example: a 42-byte frame is copied into the zeroed 60-byte buffer and sent with length 60,
    // and bytesSent grows by 60.
    if (length < kMinFrame) {
        // Pad with zeros of our own rather than reading past the caller's bytes.
        std::memcpy(padded, frame, length);
        out = padded;
        length = kMinFrame;
    }
    AdapterEntry& a = s.adapters[adapterIndex];
    // The awaited count is capped at kMaxEchoesAwaited, so a run of sends whose echo never comes
    // cannot push it past 8.
    if (StartsEchoWait(out, length) && a.echoesAwaited < kMaxEchoesAwaited)
        ++a.echoesAwaited;
    ++a.framesSent;
    a.bytesSent += static_cast<uint32_t>(length);
    return Driver().Send(a.handle, out, length) == platform::SendResult::Sent ? 1 : 0;
}

bool TakeDeliveredFrame(int adapterIndex, TakenFrame* out)
{
    if (!ValidAdapter(adapterIndex))
        return false;
    EngineState& s = State();
    AdapterEntry& a = s.adapters[adapterIndex];
    platform::DeliveredFrame d;
    if (!Driver().TakeDelivered(a.handle, &d))
        return false;
    out->adapter = adapterIndex;
    out->slot = d.slot;
    out->data = d.data;
    out->length = d.data ? d.length : 0;
    s.lastReceiveTimestampNs = d.timestampNs;
    ++a.framesReceived;
    a.bytesReceived += static_cast<uint32_t>(out->length);
    return true;
}

void RepostReceive(const TakenFrame& frame)
{
    // The slot goes back to the driver only while its adapter is still open. The frame's data must
    // not be read after this call.
    if (ValidAdapter(frame.adapter))
        Driver().Repost(State().adapters[frame.adapter].handle, frame.slot);
}

void DiscardDeliveredFrames()
{
    EngineState& s = State();
    s.heldFirst = 0;
    s.heldCount = 0;
    for (int i = 0; i < s.adapterCount; ++i) {
        TakenFrame taken;
        while (TakeDeliveredFrame(i, &taken))
            RepostReceive(taken);
    }
}

int ReceiveAnyFrame(uint8_t* buffer, size_t capacity, size_t* outLength)
{
    EngineState& s = State();
    *outLength = 0;
    if (s.heldCount > 0) {
        // The echo wait took these before the rings' newer frames: hand them out first.
        const EngineState::HeldFrame& h = s.held[s.heldFirst];
        s.heldFirst = (s.heldFirst + 1) % kHeldFrames;
        --s.heldCount;
        // A held frame larger than capacity is still consumed: the call returns 1 with *outLength
        // left at 0.
        if (h.length <= capacity) {
            std::memcpy(buffer, h.data, h.length);
            *outLength = h.length;
            s.lastReceiveAdapter = h.adapter;
        }
        return 1;
    }
    // Adapters are tried in index order and at most one frame is taken per call, so a busy low
    // index is served before higher ones.
    for (int i = 0; i < s.adapterCount; ++i) {
        TakenFrame taken;
        if (!TakeDeliveredFrame(i, &taken))
            continue;
        OnFrameTaken(i, taken.data, taken.length);
        const uint16_t type = EthertypeOf(taken.data, taken.length);
        // Frames of other types are dropped, as are any longer than an Ethernet
        // frame may be: the caller's buffer is sized for 1514 bytes.
        if ((type == kEthertypeHomePlug || type == kEthertypeHomePlugAv) && taken.length <= capacity &&
            taken.length <= kMaxFrame) {
            std::memcpy(buffer, taken.data, taken.length);
            *outLength = taken.length;
            s.lastReceiveAdapter = i;
        }
        // The repost comes after the copy because taken.data points into the driver's slot.
        // Returning 1 even for a dropped frame tells callers to keep draining.
        RepostReceive(taken);
        return 1;
    }
    return 0;
}

int QueryAdapterMac(int adapterIndex, uint8_t out[6])
{
    if (!ValidAdapter(adapterIndex))
        return 0;
    return Driver().QueryMac(State().adapters[adapterIndex].handle, out) ? 1 : 0;
}

int SetPacketFilter(int adapterIndex, uint32_t value)
{
    if (!ValidAdapter(adapterIndex))
        return 0;
    const bool promiscuous = (value & kPacketFilterPromiscuous) != 0;
    return Driver().SetPromiscuous(State().adapters[adapterIndex].handle, promiscuous) ? 1 : 0;
}

void SnapshotHostAdapters()
{
    EngineState& s = State();
    const std::vector<platform::HostAdapter> list = Hosts().Snapshot();
    s.hostAdapterCount = 0;
    for (const platform::HostAdapter& h : list) {
        if (s.hostAdapterCount == kMaxAdapters)
            break;
        HostAdapterInfo& out = s.hostAdapters[s.hostAdapterCount++];
        out = HostAdapterInfo{};
        std::memcpy(out.address, h.address, sizeof out.address);
        // Each text field is copied one byte short of its size onto a zeroed entry, so its last
        // byte stays 0 and the text is always terminated.
        std::memcpy(out.ip, h.ip, sizeof out.ip - 1);
        std::memcpy(out.mask, h.mask, sizeof out.mask - 1);
        std::memcpy(out.gateway, h.gateway, sizeof out.gateway - 1);
    }
}

int HostAdapterIndexOfCurrent()
{
    const EngineState& s = State();
    const uint8_t* mac = CurrentHostMac();
    for (int i = 0; i < s.hostAdapterCount; ++i)
        if (std::memcmp(s.hostAdapters[i].address, mac, 6) == 0)
            return i + 1;
    return 0;
}

bool PollFramesUntil(int64_t deadlineMs, FrameAcceptor accept, void* context)
{
    EngineState& s = State();
    uint8_t frame[kMaxFrame];
    for (;;) {
        size_t length = 0;
        // Every frame already delivered is drained before the clock is read, so a frame that
        // arrived just before the deadline is still offered. A length of 0 means nothing was
        // copied, and that frame is skipped.
        while (ReceiveAnyFrame(frame, sizeof frame, &length)) {
            if (length && IsAnswerToRequest(frame, length) && accept(context, frame, length))
                return true;
        }
        const int64_t now = NowMs();
        if (now >= deadlineMs)
            return false;
        const int64_t left = deadlineMs - now;
        // With nothing open there is no handle to poll. The remaining time is slept, and the next
        // pass returns false.
        if (s.adapterCount == 0) {
            PauseMs(left);
            continue;
        }
        int handles[kMaxAdapters];
        for (int i = 0; i < s.adapterCount; ++i)
            handles[i] = s.adapters[i].handle;
        // Each poll waits at most 60 s so the value fits an int. A longer wait just loops; for
        // example, 150000 ms left polls for at most 60000, 60000, then 30000.
        const int timeout = static_cast<int>(std::min<int64_t>(left, 60000));
        if (Driver().Poll(handles, static_cast<size_t>(s.adapterCount), timeout) < 0)
            PauseMs(1);   // a failing poll must not turn the wait into a busy loop
    }
}

int AdapterCount() { return State().adapterCount; }
int CurrentAdapter() { return State().currentAdapter; }
void SetCurrentAdapter(int index)
{
    if (index >= 0 && index < kMaxAdapters)
        State().currentAdapter = index;
}
int LastReceiveAdapter() { return State().lastReceiveAdapter; }
// Out-of-range indices are clamped rather than refused: -1 reads entry 0 and 12 reads entry 7.
const AdapterEntry& Adapter(int index) { return State().adapters[std::clamp(index, 0, kMaxAdapters - 1)]; }
int HostAdapterCount() { return State().hostAdapterCount; }
const HostAdapterInfo& HostAdapter(int index) { return State().hostAdapters[std::clamp(index, 0, kMaxAdapters - 1)]; }
const uint8_t* CurrentHostMac() { return Adapter(State().currentAdapter).mac; }
const uint8_t* LocalDeviceMac() { return Adapter(State().currentAdapter).deviceMac; }
int64_t NowMs() { return EngineClock().NowMs(); }
void PauseMs(int64_t ms) { EngineClock().SleepMs(ms); }
int64_t LastReceiveTimestampNs() { return State().lastReceiveTimestampNs; }

}  // namespace engine
