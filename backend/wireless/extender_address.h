// IPv4 address rules of the extender code: the dotted-quad texts it reads, the
// test whether an address lies in one of the PC's subnets, and the choice of a
// free address for a device that does not.
#pragma once

#include "platform/ipnet_addr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace extender {

// Addresses as 32-bit numbers, first octet most significant.

// Four decimal numbers 0-255 of one to three digits, separated by single dots,
// nothing before, between or after. False for anything else.
bool ParseDottedQuad(const char* text, uint32_t* out);

// The value ParseDottedQuad gives, or 0 (0.0.0.0) when the text does not parse.
uint32_t DottedQuadOrZero(const char* text);

// "%d.%d.%d.%d" into out (at least 16 bytes).
void FormatDottedQuad(uint32_t address, char* out);

// True when target lies in a subnet of one of the interfaces: for an interface
// whose first address is not 0.0.0.0, each of its addresses A (not 0.0.0.0)
// with mask M reaches T when (A & M) <= T < (A | ~M).
bool AddressReachable(const std::vector<platform::Ipv4Interface>& interfaces, uint32_t target);

enum class Probe { Taken, Free, Failed };

enum class Choice {
    Chosen,     // *chosen is free
    AllTaken,   // every draw within the bound was taken (or unusable)
    Failed,     // the probe itself could not be made
};

// Candidates are a.b.c.r for the host's own address a.b.c.x with r = draw() mod
// 254 drawn again while below 2 (so 2-253); the host's own address is never a
// candidate, since it cannot answer its own ARP. At most maxDraws draws.
Choice ChooseFreeAddress(uint32_t own, int maxDraws, const std::function<uint32_t()>& draw,
                         const std::function<Probe(uint32_t)>& probe, uint32_t* chosen);

}  // namespace extender
