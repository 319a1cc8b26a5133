// What the extender code needs from outside: facts about the host that the
// powerline engine knows (filled in by the scan), the clock it pauses on, and
// the network it talks through. Tests replace the clock and the network.
#pragma once

#include "backend/wireless/extender_address.h"
#include "platform/ipnet_addr.h"
#include "platform/ipnet_udp.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace extender {

// The host side, as the scan takes it from the host adapter snapshot.
struct HostInput {
    char ifname[16];        // the current interface: where the local powerline device sits
    uint8_t if_mac[6];      // its hardware address; ARP probes come from it
    char ip_text[16];       // its first IPv4 address, dotted quad ("" when it has none)
    char mask_text[16];     // the mask of that address, dotted quad
    uint8_t sender_mac[6];  // MAC of the first host adapter entry: the sender of every request
};

// Replaces the host facts; the next operation uses them.
void SetHostInput(const HostInput& input);
const HostInput& CurrentHostInput();

// Fills input for interface ifname from the system (its MAC, first IPv4 address
// and mask); sender_mac is taken as given. False when ifname has no MAC.
bool HostInputFromSystem(const char* ifname, const uint8_t senderMac[6], HostInput* input);

// Every pause and every wait of the protocol goes through here.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Pause(int ms);                // sleeps
    virtual int Bound(int ms) { return ms; }   // the length of a wait for an answer
};

// nullptr restores the real clock.
void SetClock(Clock* clock);
Clock& CurrentClock();

// The datagrams and probes of the protocol. The system link speaks UDP on the
// current interface and ARP over a packet socket.
class Link {
public:
    virtual ~Link() = default;
    // The listener on the reply port, taking datagrams of the current interface only.
    virtual bool OpenReplies() = 0;
    // *from is the sender's IPv4 address (host order; 0 when unknown).
    virtual platform::UdpRecv Receive(uint8_t* buf, size_t size, size_t* got, int timeoutMs, uint32_t* from) = 0;
    virtual void CloseReplies() = 0;
    // The broadcast socket of one exchange.
    virtual bool OpenBroadcast() = 0;
    virtual bool Broadcast(const uint8_t* data, size_t size) = 0;
    virtual void CloseBroadcast() = 0;
    // Is candidate in use on the current link? tries requests, waitMs apart.
    virtual Probe ArpProbe(uint32_t candidate, int tries, int waitMs) = 0;
    // The host's interfaces with their IPv4 addresses.
    virtual bool HostInterfaces(std::vector<platform::Ipv4Interface>* out) = 0;
};

class SystemLink : public Link {
public:
    bool OpenReplies() override;
    platform::UdpRecv Receive(uint8_t* buf, size_t size, size_t* got, int timeoutMs, uint32_t* from) override;
    void CloseReplies() override;
    bool OpenBroadcast() override;
    bool Broadcast(const uint8_t* data, size_t size) override;
    void CloseBroadcast() override;
    Probe ArpProbe(uint32_t candidate, int tries, int waitMs) override;
    bool HostInterfaces(std::vector<platform::Ipv4Interface>* out) override;

private:
    platform::UniqueFd replies_;
    platform::UniqueFd broadcast_;
};

// nullptr restores the system link.
void SetLink(Link* link);
Link& CurrentLink();

}  // namespace extender
