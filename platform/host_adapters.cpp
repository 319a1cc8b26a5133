/*
 * Builds the adapter list from the running system. Snapshot takes the MAC and index of each
 * non-loopback Ethernet interface from the AF_PACKET entries of getifaddrs. It then adds each
 * interface's first IPv4 address and mask from the AF_INET entries of the same list, and the
 * gateway that DefaultGateways reads from /proc/net/route. Last, it orders the adapters by
 * interface index and keeps at most kMaxHostAdapters. FormatIpv4 writes all three address fields.
 */
#include "platform/host_adapters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <net/route.h>

namespace platform {

void FormatIpv4(uint32_t networkOrder, char out[16])
{
    std::memset(out, 0, 16);
    in_addr a;
    a.s_addr = networkOrder;
    inet_ntop(AF_INET, &a, out, 16);
}

namespace {

// Default gateway per interface name from /proc/net/route (per network
// namespace): the default route with the lowest metric.
std::map<std::string, uint32_t> DefaultGateways()
{
    // The metric is kept alongside so that a later default route for the same interface replaces
    // the stored one only when its metric is strictly lower; with metrics 100 and then 100, the
    // first line wins.
    std::map<std::string, std::pair<uint32_t, unsigned long>> best;   // name -> (gateway, metric)
    // The "e" mode flag is the glibc way to ask for O_CLOEXEC; an unreadable table yields no
    // gateways, so every interface keeps 0.0.0.0.
    FILE* f = std::fopen("/proc/net/route", "re");
    if (!f)
        return {};
    char line[512];
    bool header = true;
    while (std::fgets(line, sizeof line, f)) {
        if (header) {
            header = false;
            continue;
        }
        char name[IFNAMSIZ + 1] = {};
        unsigned long dest, gw, flags, refcnt, use, metric, mask;
        // %16s stores at most 16 characters plus NUL, which fits name exactly; lines that do not
        // yield all eight fields are skipped, the header among them.
        if (std::sscanf(line, "%16s %lx %lx %lx %lu %lu %lu %lx", name, &dest, &gw, &flags, &refcnt, &use,
                        &metric, &mask) != 8)
            continue;
        // Only a default route (destination and mask both zero) that is up and goes through a
        // gateway counts.
        if (dest != 0 || mask != 0 || !(flags & RTF_UP) || !(flags & RTF_GATEWAY))
            continue;
        auto it = best.find(name);
        if (it == best.end() || metric < it->second.second)
            best[name] = {static_cast<uint32_t>(gw), metric};
    }
    std::fclose(f);
    std::map<std::string, uint32_t> out;
    for (auto& [name, v] : best)
        out[name] = v.first;
    return out;
}

}  // namespace

std::vector<HostAdapter> SystemHostAdapters::Snapshot()
{
    std::vector<HostAdapter> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return out;
    std::vector<std::pair<std::string, HostAdapter>> found;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET || (it->ifa_flags & IFF_LOOPBACK))
            continue;
        sockaddr_ll ll;
        std::memcpy(&ll, it->ifa_addr, sizeof ll);
        if (ll.sll_hatype != ARPHRD_ETHER)
            continue;
        HostAdapter a;
        a.ifindex = ll.sll_ifindex;
        // At most the 8 bytes of address are copied; a 6-byte MAC leaves the last two zero.
        std::memcpy(a.address, ll.sll_addr, std::min<size_t>(ll.sll_halen, sizeof a.address));
        std::strcpy(a.ip, "0.0.0.0");
        std::strcpy(a.mask, "0.0.0.0");
        std::strcpy(a.gateway, "0.0.0.0");
        found.emplace_back(it->ifa_name, a);
    }
    // The first IPv4 address of each interface, in the order the system lists them.
    for (auto& [name, a] : found) {
        for (ifaddrs* it = list; it; it = it->ifa_next) {
            if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || name != it->ifa_name)
                continue;
            sockaddr_in sin, mask;
            std::memcpy(&sin, it->ifa_addr, sizeof sin);
            FormatIpv4(sin.sin_addr.s_addr, a.ip);
            if (it->ifa_netmask) {
                std::memcpy(&mask, it->ifa_netmask, sizeof mask);
                FormatIpv4(mask.sin_addr.s_addr, a.mask);
            }
            break;
        }
    }
    ::freeifaddrs(list);
    const auto gateways = DefaultGateways();
    for (auto& [name, a] : found)
        if (auto g = gateways.find(name); g != gateways.end())
            FormatIpv4(g->second, a.gateway);
    // Sorting comes before the cap, so with more than kMaxHostAdapters interfaces the lowest
    // indexes are the ones kept.
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.second.ifindex < y.second.ifindex; });
    for (auto& f : found) {
        if (out.size() == kMaxHostAdapters)
            break;
        out.push_back(f.second);
    }
    return out;
}

}  // namespace platform
