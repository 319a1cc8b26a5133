/*
 * Reads the host's IPv4 addresses from getifaddrs. ListIpv4Interfaces groups them per non-loopback
 * interface, and FirstIpv4Address picks one interface's first entry from that list. InterfaceMac
 * reads a 6-byte hardware address from the AF_PACKET entry of the same name. Each call takes and
 * frees its own copy of the system list.
 */
#include "ipnet_addr.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

static std::string Text(const sockaddr* sa)
{
    char buf[INET_ADDRSTRLEN] = {};
    if (sa != nullptr && sa->sa_family == AF_INET) {
        sockaddr_in sin;
        std::memcpy(&sin, sa, sizeof sin);
        ::inet_ntop(AF_INET, &sin.sin_addr, buf, sizeof buf);
    } else {
        std::strcpy(buf, "0.0.0.0");
    }
    return buf;
}

bool ListIpv4Interfaces(std::vector<Ipv4Interface>* out)
{
    out->clear();
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    for (const ifaddrs* ifa = list; ifa != nullptr; ifa = ifa->ifa_next) {
        if (ifa->ifa_addr == nullptr || ifa->ifa_addr->sa_family != AF_INET)
            continue;
        if (ifa->ifa_flags & IFF_LOOPBACK)
            continue;
        // Interfaces are matched by name, so one with three addresses becomes a single entry
        // holding all three, placed where its first address appeared.
        Ipv4Interface* entry = nullptr;
        for (auto& known : *out)
            if (known.name == ifa->ifa_name)
                entry = &known;
        if (entry == nullptr) {
            out->push_back(Ipv4Interface{ifa->ifa_name, {}});
            entry = &out->back();
        }
        entry->addresses.push_back(Ipv4Address{Text(ifa->ifa_addr), Text(ifa->ifa_netmask)});
    }
    ::freeifaddrs(list);
    return true;
}

bool FirstIpv4Address(const char* ifname, Ipv4Address* out)
{
    std::vector<Ipv4Interface> all;
    if (ifname == nullptr || !ListIpv4Interfaces(&all))
        return false;
    for (const auto& entry : all)
        if (entry.name == ifname && !entry.addresses.empty()) {
            *out = entry.addresses.front();
            return true;
        }
    return false;
}

bool InterfaceMac(const char* ifname, unsigned char mac[6])
{
    ifaddrs* list = nullptr;
    if (ifname == nullptr || ::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* ifa = list; ifa != nullptr && !found; ifa = ifa->ifa_next) {
        if (ifa->ifa_addr == nullptr || ifa->ifa_addr->sa_family != AF_PACKET ||
            std::strcmp(ifa->ifa_name, ifname) != 0)
            continue;
        sockaddr_ll ll;
        std::memcpy(&ll, ifa->ifa_addr, sizeof ll);
        // Entries whose hardware address is not 6 bytes long are passed over, and the search goes
        // on.
        if (ll.sll_halen == 6) {
            std::memcpy(mac, ll.sll_addr, 6);
            found = true;
        }
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace platform
