// An in-memory packet driver for tests: frames a test queues are delivered into
// 32 slots per interface, frames the code under test sends are recorded.
//
// Time is the test's: Poll never blocks, it moves the test's clock forward to
// the next queued frame or by the whole time-out.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <linux/filter.h>
#include <string>
#include <vector>

#include "platform/packet_driver.h"

namespace platform {

class FakePacketDriver final : public PacketDriver {
public:
    enum class SlotState { Idle, Posted, Delivered, Taken };

    struct SentFrame {
        size_t iface;                 // index in the order interfaces were added
        std::vector<uint8_t> bytes;
        int64_t atMs;                 // the test's time when it was sent
    };

    // Called for every frame sent, after it is recorded; a responder may Queue answers.
    using SendHook = std::function<void(size_t iface, const std::vector<uint8_t>& frame)>;

    FakePacketDriver();

    // Interfaces, in the order the driver offers them.
    size_t AddInterface(const std::string& name, const uint8_t mac[6], bool openable = true);
    void FailEnumeration(bool fail) { failEnumeration_ = fail; }
    // When false, frames are delivered whatever the installed filter says.
    void ApplyFilter(bool apply) { applyFilter_ = apply; }

    // Clock hooks: the current time and how to move it forward. Without them
    // the driver keeps its own counter.
    void SetTime(std::function<int64_t()> now, std::function<void(int64_t)> advance);

    // Delivers a frame on interface iface at the test's time atMs (now when < 0).
    void Queue(size_t iface, std::vector<uint8_t> frame, int64_t atMs = -1);
    void OnSend(SendHook hook) { onSend_ = std::move(hook); }

    const std::vector<SentFrame>& Sent() const { return sent_; }
    void ClearSent() { sent_.clear(); }
    SlotState Slot(size_t iface, int slot) const { return ifaces_[iface].slots[slot].state; }
    bool IsOpen(size_t iface) const { return ifaces_[iface].open; }
    bool IsPromiscuous(size_t iface) const { return ifaces_[iface].promiscuous; }
    size_t Dropped(size_t iface) const { return ifaces_[iface].dropped; }
    int64_t Now() const { return now_(); }

    // Runs a classic BPF program (loads, jumps on equality, returns) over a frame;
    // returns the number of bytes it accepts.
    static uint32_t RunFilter(const std::vector<sock_filter>& program, const uint8_t* frame, size_t length);

    bool EnumerateInterfaces(std::vector<PacketInterface>* out) override;
    int Open(const PacketInterface& iface) override;
    void Close(int handle) override;
    bool QueryMac(int handle, uint8_t mac[6]) override;
    bool SetPromiscuous(int handle, bool on) override;
    bool InstallFilter(int handle, const sock_filter* program, size_t count) override;
    bool StartReceiving(int handle) override;
    bool TakeDelivered(int handle, DeliveredFrame* out) override;
    void Repost(int handle, int slot) override;
    SendResult Send(int handle, const uint8_t* frame, size_t length) override;
    int Poll(const int* handles, size_t count, int timeoutMs) override;

private:
    struct SlotData {
        SlotState state = SlotState::Idle;
        std::vector<uint8_t> bytes;
    };
    struct Pending {
        int64_t atMs;
        std::vector<uint8_t> bytes;
    };
    struct Iface {
        std::string name;
        uint8_t mac[6];
        bool openable = true;
        bool open = false;
        bool promiscuous = false;
        std::vector<sock_filter> filter;
        std::array<SlotData, kReceiveSlots> slots;
        std::deque<Pending> pending;   // in arrival order
        size_t dropped = 0;            // arrived with every slot busy, as a full ring drops
    };

    Iface* Get(int handle);
    void Pump(Iface& iface);

    std::vector<Iface> ifaces_;
    std::vector<SentFrame> sent_;
    SendHook onSend_;
    bool failEnumeration_ = false;
    bool applyFilter_ = true;
    int64_t ownNow_ = 0;
    std::function<int64_t()> now_;
    std::function<void(int64_t)> advance_;
};

}  // namespace platform
