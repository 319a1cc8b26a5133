// Is an IPv4 address in use on the link? An ARP who-has on one interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr size_t ARP_FRAME_LEN = 60;   // 42 bytes of header and payload, padded to the Ethernet minimum

// Addresses are 32-bit numbers with the first octet most significant.
// Writes a broadcast who-has for target from (ourMac, ourIp) into frame.
void BuildArpRequest(const uint8_t ourMac[6], uint32_t ourIp, uint32_t target,
                     uint8_t frame[ARP_FRAME_LEN]);

// True when frame (as received, Ethernet header first) is an IPv4-over-Ethernet
// ARP reply whose sender protocol address is target.
bool IsArpReplyFrom(const uint8_t* frame, size_t size, uint32_t target);

enum class ArpResult {
    Taken,   // the address answered
    Free,    // no answer to any try
    Error,   // the probe could not be made (no such interface, no right to raw sockets)
};

// Sends up to `tries` requests on ifname, waiting up to waitMs for a reply
// after each one.
ArpResult ArpProbe(const char* ifname, const uint8_t ourMac[6], uint32_t ourIp,
                   uint32_t target, int tries, int waitMs);

}  // namespace platform
