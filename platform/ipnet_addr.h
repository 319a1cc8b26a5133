// The host's IPv4 addresses, per interface, as the operating system lists them.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Ipv4Address {
    std::string address;   // dotted quad
    std::string mask;      // dotted quad
};

struct Ipv4Interface {
    std::string name;
    std::vector<Ipv4Address> addresses;   // in the order the system lists them
};

// Every interface other than loopback that holds an IPv4 address, in the order
// getifaddrs() reports them (the adapter list of the system has no loopback
// either). False when the list cannot be read.
bool ListIpv4Interfaces(std::vector<Ipv4Interface>* out);

// The first IPv4 address and mask of one interface. False when it has none.
bool FirstIpv4Address(const char* ifname, Ipv4Address* out);

// The hardware address of one interface. False when it has none.
bool InterfaceMac(const char* ifname, unsigned char mac[6]);

}  // namespace platform
