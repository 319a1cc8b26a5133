/*
 * An in-memory packet driver for tests: a test adds interfaces and queues frames with arrival
 * times, and Pump moves each due frame that passes the installed filter into the lowest posted
 * slot of an open interface, or counts it as dropped when no slot is posted. TakeDelivered, Repost
 * and Poll each pump first, so frames appear only as the test clock reaches them. Poll never
 * waits. It moves the clock through the advance hook to the earliest pending frame, or by the
 * whole time-out. Sent frames are recorded with the current time and passed to the send hook,
 * which may queue replies. A handle is the interface's index.
 */
#include "platform/packet_driver_fake.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

FakePacketDriver::FakePacketDriver()
{
    // By default the clock is a private counter starting at 0, and advancing it just adds.
    now_ = [this] { return ownNow_; };
    advance_ = [this](int64_t ms) { ownNow_ += ms; };
}

void FakePacketDriver::SetTime(std::function<int64_t()> now, std::function<void(int64_t)> advance)
{
    now_ = std::move(now);
    advance_ = std::move(advance);
}

size_t FakePacketDriver::AddInterface(const std::string& name, const uint8_t mac[6], bool openable)
{
    Iface i;
    i.name = name;
    std::memcpy(i.mac, mac, 6);
    i.openable = openable;
    ifaces_.push_back(std::move(i));
    return ifaces_.size() - 1;
}

void FakePacketDriver::Queue(size_t iface, std::vector<uint8_t> frame, int64_t atMs)
{
    Iface& i = ifaces_.at(iface);
    const int64_t at = atMs < 0 ? now_() : atMs;
    // Keep arrival order even when a test queues out of order.
    auto pos = std::upper_bound(i.pending.begin(), i.pending.end(), at,
                                [](int64_t t, const Pending& p) { return t < p.atMs; });
    // upper_bound places the frame after any frame already pending at the same time. So two frames
    // queued for time 20 are delivered in the order they were queued.
    i.pending.insert(pos, Pending{at, std::move(frame)});
}

// Null for an index out of range or an interface that is not open, so every driver call on a
// closed handle fails or does nothing.
FakePacketDriver::Iface* FakePacketDriver::Get(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= ifaces_.size() || !ifaces_[handle].open)
        return nullptr;
    return &ifaces_[handle];
}

// The accumulator starts at 0. A jump adds jt or jf to pc before the loop's own increment, so an
// offset of 0 goes on to the next instruction and 1 skips one. Any unknown opcode rejects the
// frame, and so does running off the end.
uint32_t FakePacketDriver::RunFilter(const std::vector<sock_filter>& program, const uint8_t* frame, size_t length)
{
    uint32_t a = 0;
    for (size_t pc = 0; pc < program.size(); ++pc) {
        const sock_filter& f = program[pc];
        switch (f.code) {
        case BPF_LD | BPF_H | BPF_ABS:
            // A halfword load at k reads bytes k and k+1. With a 14-byte frame, k = 13 needs byte
            // 14, so the frame is rejected.
            if (f.k + 2 > length)
                return 0;   // the kernel rejects a frame a load runs past
            a = (uint32_t(frame[f.k]) << 8) | frame[f.k + 1];
            break;
        case BPF_JMP | BPF_JEQ | BPF_K:
            pc += (a == f.k) ? f.jt : f.jf;
            break;
        case BPF_RET | BPF_K:
            return f.k;
        default:
            return 0;   // this interpreter knows only what our program uses
        }
    }
    return 0;
}

// An empty filter, or ApplyFilter(false), lets every frame through. Before StartReceiving no slot
// is Posted, so any frame that falls due is dropped.
void FakePacketDriver::Pump(Iface& i)
{
    if (!i.open)
        return;
    const int64_t now = now_();
    while (!i.pending.empty() && i.pending.front().atMs <= now) {
        Pending p = std::move(i.pending.front());
        i.pending.pop_front();
        if (applyFilter_ && !i.filter.empty() && RunFilter(i.filter, p.bytes.data(), p.bytes.size()) == 0)
            continue;
        auto slot = std::find_if(i.slots.begin(), i.slots.end(),
                                 [](const SlotData& s) { return s.state == SlotState::Posted; });
        if (slot == i.slots.end()) {
            ++i.dropped;
            continue;
        }
        slot->state = SlotState::Delivered;
        slot->bytes = std::move(p.bytes);
    }
}

bool FakePacketDriver::EnumerateInterfaces(std::vector<PacketInterface>* out)
{
    out->clear();
    if (failEnumeration_)
        return false;
    // ifindex is set to the position in ifaces_, which is why Open and every handle use it as an
    // index.
    for (size_t n = 0; n < ifaces_.size() && n < kMaxPacketInterfaces; ++n)
        out->push_back({ifaces_[n].name, static_cast<int>(n)});
    return true;
}

int FakePacketDriver::Open(const PacketInterface& iface)
{
    const int n = iface.ifindex;
    if (n < 0 || static_cast<size_t>(n) >= ifaces_.size() || !ifaces_[n].openable || ifaces_[n].open)
        return -1;
    Iface& i = ifaces_[n];
    i.open = true;
    // Slots go back to Idle, so nothing is delivered until StartReceiving. Frames still pending
    // stay queued.
    for (SlotData& s : i.slots)
        s = SlotData{};
    return n;
}

void FakePacketDriver::Close(int handle)
{
    if (Iface* i = Get(handle)) {
        i->open = false;
        i->promiscuous = false;
        i->filter.clear();
        for (SlotData& s : i->slots)
            s = SlotData{};
    }
}

bool FakePacketDriver::QueryMac(int handle, uint8_t mac[6])
{
    Iface* i = Get(handle);
    if (!i)
        return false;
    std::memcpy(mac, i->mac, 6);
    return true;
}

bool FakePacketDriver::SetPromiscuous(int handle, bool on)
{
    Iface* i = Get(handle);
    if (!i)
        return false;
    i->promiscuous = on;
    return true;
}

bool FakePacketDriver::InstallFilter(int handle, const sock_filter* program, size_t count)
{
    Iface* i = Get(handle);
    if (!i)
        return false;
    i->filter.assign(program, program + count);
    return true;
}

bool FakePacketDriver::StartReceiving(int handle)
{
    Iface* i = Get(handle);
    if (!i)
        return false;
    // Slots that are Delivered or Taken are also marked Posted, so their frames can be overwritten
    // by the next pump.
    for (SlotData& s : i->slots)
        s.state = SlotState::Posted;
    return true;
}

bool FakePacketDriver::TakeDelivered(int handle, DeliveredFrame* out)
{
    Iface* i = Get(handle);
    if (!i)
        return false;
    // timestampNs is left as the caller set it.
    Pump(*i);
    for (size_t n = 0; n < kReceiveSlots; ++n) {
        SlotData& s = i->slots[n];
        if (s.state != SlotState::Delivered)
            continue;
        s.state = SlotState::Taken;
        out->data = s.bytes.data();
        out->length = s.bytes.size();
        out->slot = static_cast<int>(n);
        return true;
    }
    return false;
}

void FakePacketDriver::Repost(int handle, int slot)
{
    Iface* i = Get(handle);
    if (!i || slot < 0 || static_cast<size_t>(slot) >= kReceiveSlots)
        return;
    i->slots[slot].state = SlotState::Posted;
    // Clearing the bytes invalidates the data pointer TakeDelivered handed out for this slot.
    i->slots[slot].bytes.clear();
    Pump(*i);
}

SendResult FakePacketDriver::Send(int handle, const uint8_t* frame, size_t length)
{
    Iface* i = Get(handle);
    if (!i)
        return SendResult::Failed;
    if (length > kMaxEthernetFrame)
        return SendResult::TooLong;
    SentFrame f{static_cast<size_t>(handle), std::vector<uint8_t>(frame, frame + length), now_()};
    sent_.push_back(f);
    if (onSend_)
        onSend_(f.iface, f.bytes);
    return SendResult::Sent;
}

int FakePacketDriver::Poll(const int* handles, size_t count, int timeoutMs)
{
    const int64_t now = now_();
    int64_t next = std::numeric_limits<int64_t>::max();
    for (size_t n = 0; n < count; ++n) {
        Iface* i = Get(handles[n]);
        if (!i)
            continue;
        Pump(*i);
        for (const SlotData& s : i->slots)
            if (s.state == SlotState::Delivered)
                return 1;
        if (!i->pending.empty())
            next = std::min(next, i->pending.front().atMs);
    }
    // Example: now 100, earliest pending frame at 130. A time-out of 50 advances the clock by 30
    // and returns 1. A time-out of 20 advances it by 20 and returns 0. The 1 does not promise
    // delivery, because the frame may still be filtered out or dropped.
    if (next != std::numeric_limits<int64_t>::max() && (timeoutMs < 0 || next <= now + timeoutMs)) {
        advance_(next - now);
        return 1;
    }
    if (timeoutMs > 0)
        advance_(timeoutMs);
    return 0;
}

}  // namespace platform
