#include "extender_link.h"

#include "backend/wireless/extender_wire.h"
#include "platform/ipnet_arp.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace extender {

namespace {

// The host facts of the last scan; zero (no interface) until the scan sets them.
HostInput g_host{};
// The clock and the link in use; the real ones unless a test installed others.
Clock g_realClock;
Clock* g_clock = &g_realClock;
SystemLink g_systemLink;
Link* g_link = &g_systemLink;

}  // namespace

void SetHostInput(const HostInput& input)
{
    g_host = input;
    // The texts are read as C strings; never trust the caller to terminate them.
    g_host.ifname[sizeof g_host.ifname - 1] = '\0';
    g_host.ip_text[sizeof g_host.ip_text - 1] = '\0';
    g_host.mask_text[sizeof g_host.mask_text - 1] = '\0';
}

const HostInput& CurrentHostInput() { return g_host; }

bool HostInputFromSystem(const char* ifname, const uint8_t senderMac[6], HostInput* input)
{
    HostInput filled{};
    if (ifname == nullptr || std::strlen(ifname) >= sizeof filled.ifname)
        return false;
    std::strcpy(filled.ifname, ifname);
    if (!platform::InterfaceMac(ifname, filled.if_mac))
        return false;
    platform::Ipv4Address first;
    if (platform::FirstIpv4Address(ifname, &first)) {
        std::snprintf(filled.ip_text, sizeof filled.ip_text, "%s", first.address.c_str());
        std::snprintf(filled.mask_text, sizeof filled.mask_text, "%s", first.mask.c_str());
    }
    std::memcpy(filled.sender_mac, senderMac, 6);
    *input = filled;
    return true;
}

void Clock::Pause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetClock(Clock* clock) { g_clock = clock ? clock : &g_realClock; }
Clock& CurrentClock() { return *g_clock; }

void SetLink(Link* link) { g_link = link ? link : &g_systemLink; }
Link& CurrentLink() { return *g_link; }

bool SystemLink::OpenReplies()
{
    // Replies come over the interface the requests left by: what reaches the port
    // over loopback or another network is no device's answer.
    replies_ = platform::OpenUdpListener(REPLY_PORT, g_host.ifname);
    return replies_.valid();
}

platform::UdpRecv SystemLink::Receive(uint8_t* buf, size_t size, size_t* got, int timeoutMs, uint32_t* from)
{
    if (!replies_.valid()) {
        *got = 0;
        *from = 0;
        return platform::UdpRecv::Error;
    }
    return platform::RecvUdpFrom(replies_.get(), buf, size, got, timeoutMs, from);
}

void SystemLink::CloseReplies() { replies_.reset(); }

bool SystemLink::OpenBroadcast()
{
    broadcast_ = platform::OpenUdpBroadcast(g_host.ifname);
    return broadcast_.valid();
}

bool SystemLink::Broadcast(const uint8_t* data, size_t size)
{
    return broadcast_.valid() && platform::SendUdpBroadcast(broadcast_.get(), REQUEST_PORT, data, size);
}

void SystemLink::CloseBroadcast() { broadcast_.reset(); }

Probe SystemLink::ArpProbe(uint32_t candidate, int tries, int waitMs)
{
    // Without an address of our own the request goes out as a probe from 0.0.0.0,
    // which a holder of the candidate answers all the same.
    const uint32_t own = DottedQuadOrZero(g_host.ip_text);
    switch (platform::ArpProbe(g_host.ifname, g_host.if_mac, own, candidate, tries, waitMs)) {
    case platform::ArpResult::Taken:
        return Probe::Taken;
    case platform::ArpResult::Free:
        return Probe::Free;
    case platform::ArpResult::Error:
        break;
    }
    return Probe::Failed;
}

bool SystemLink::HostInterfaces(std::vector<platform::Ipv4Interface>* out)
{
    return platform::ListIpv4Interfaces(out);
}

}  // namespace extender
