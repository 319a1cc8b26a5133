// Raw Ethernet access: the roles the engine expects of a packet driver.
//
// One implementation speaks to the kernel (AF_PACKET, packet_driver_linux.h),
// another keeps frames in memory for tests (packet_driver_fake.h). The engine
// only ever sees this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sock_filter;

namespace platform {

constexpr size_t kMaxPacketInterfaces = 8;   // the engine's adapter table holds 8
constexpr size_t kReceiveSlots = 32;         // receive slots kept per open interface
constexpr size_t kMaxEthernetFrame = 1514;   // destination MAC to end of payload, no FCS
constexpr size_t kMinEthernetFrame = 60;     // shorter frames are padded to this

// One interface the driver offers.
struct PacketInterface {
    std::string name;
    int ifindex = 0;
};

// A frame the driver has delivered into one of an interface's slots. The bytes
// stay valid until the slot is re-posted.
struct DeliveredFrame {
    const uint8_t* data = nullptr;
    size_t length = 0;
    int slot = -1;
    int64_t timestampNs = 0;   // kernel receive time (CLOCK_REALTIME); 0 when unknown
};

enum class SendResult {
    Sent,
    TooLong,   // longer than kMaxEthernetFrame: nothing sent
    Failed,
};

class PacketDriver {
public:
    virtual ~PacketDriver() = default;

    // Lists the interfaces that can be opened, in a stable order, at most
    // kMaxPacketInterfaces. False when the list itself cannot be made.
    virtual bool EnumerateInterfaces(std::vector<PacketInterface>* out) = 0;

    // Opens an interface without receiving yet. Returns a handle >= 0, or -1.
    virtual int Open(const PacketInterface& iface) = 0;
    virtual void Close(int handle) = 0;

    virtual bool QueryMac(int handle, uint8_t mac[6]) = 0;
    virtual bool SetPromiscuous(int handle, bool on) = 0;

    // Installs a classic BPF program; only frames it accepts are delivered.
    virtual bool InstallFilter(int handle, const sock_filter* program, size_t count) = 0;

    // Starts delivery into all kReceiveSlots slots (every slot posted).
    virtual bool StartReceiving(int handle) = 0;

    // The lowest-numbered slot holding a delivered frame; false when none.
    // The slot stays taken until Repost.
    virtual bool TakeDelivered(int handle, DeliveredFrame* out) = 0;
    virtual void Repost(int handle, int slot) = 0;

    // Sends one frame as given (the caller pads short frames).
    virtual SendResult Send(int handle, const uint8_t* frame, size_t length) = 0;

    // Blocks until one of the handles may have a delivered frame, or timeoutMs
    // passes. >0 ready, 0 time-out, <0 error.
    virtual int Poll(const int* handles, size_t count, int timeoutMs) = 0;
};

}  // namespace platform
