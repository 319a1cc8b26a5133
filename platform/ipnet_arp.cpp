/*
 * Tests whether an IPv4 address is in use on a link. BuildArpRequest writes a broadcast who-has
 * frame at fixed byte offsets. ArpProbe sends it on a raw packet socket bound to one interface and
 * waits, and IsArpReplyFrom decides whether a received frame answers for the target. Multi-byte
 * fields are written and read big-endian through the Put and Get helpers.
 */
#include "ipnet_arp.h"

#include "platform/local_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {

namespace {

// Ethernet header
constexpr size_t ETH_DST = 0;
constexpr size_t ETH_SRC = 6;
constexpr size_t ETH_TYPE = 12;        // u16 big-endian, 0x0806
// ARP for IPv4 over Ethernet, after the Ethernet header (RFC 826)
constexpr size_t ARP_HTYPE = 14;       // u16 BE, 1 = Ethernet
constexpr size_t ARP_PTYPE = 16;       // u16 BE, 0x0800 = IPv4
constexpr size_t ARP_HLEN = 18;        // 6
constexpr size_t ARP_PLEN = 19;        // 4
constexpr size_t ARP_OPER = 20;        // u16 BE, 1 request, 2 reply
constexpr size_t ARP_SHA = 22;
constexpr size_t ARP_SPA = 28;         // u32 BE
constexpr size_t ARP_THA = 32;
constexpr size_t ARP_TPA = 38;         // u32 BE
// 42 bytes are the 14-byte Ethernet header and the 28-byte ARP body; a shorter frame is rejected.
constexpr size_t ARP_END = 42;

constexpr uint16_t ARP_REQUEST = 1;
constexpr uint16_t ARP_REPLY = 2;

void Put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

// Most significant byte first: 0x0A000001 becomes the bytes 0A 00 00 01.
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

void BuildArpRequest(const uint8_t ourMac[6], uint32_t ourIp, uint32_t target,
                     uint8_t frame[ARP_FRAME_LEN])
{
    // Zeroing all 60 bytes leaves the padding after byte 42 and the target hardware address at
    // zero.
    std::memset(frame, 0, ARP_FRAME_LEN);
    std::memset(frame + ETH_DST, 0xFF, 6);
    std::memcpy(frame + ETH_SRC, ourMac, 6);
    Put16(frame + ETH_TYPE, ETH_P_ARP);
    Put16(frame + ARP_HTYPE, 1);
    Put16(frame + ARP_PTYPE, ETH_P_IP);
    frame[ARP_HLEN] = 6;
    frame[ARP_PLEN] = 4;
    Put16(frame + ARP_OPER, ARP_REQUEST);
    std::memcpy(frame + ARP_SHA, ourMac, 6);
    Put32(frame + ARP_SPA, ourIp);
    // target hardware address stays zero: unknown, that is the question
    (void)ARP_THA;
    Put32(frame + ARP_TPA, target);
}

bool IsArpReplyFrom(const uint8_t* frame, size_t size, uint32_t target)
{
    if (frame == nullptr || size < ARP_END)
        return false;
    // Only the sender protocol address is matched, so any reply for target counts, whoever it was
    // sent to; requests and other protocols fail the opcode and type checks.
    return Get16(frame + ETH_TYPE) == ETH_P_ARP && Get16(frame + ARP_HTYPE) == 1 &&
           Get16(frame + ARP_PTYPE) == ETH_P_IP && frame[ARP_HLEN] == 6 && frame[ARP_PLEN] == 4 &&
           Get16(frame + ARP_OPER) == ARP_REPLY && Get32(frame + ARP_SPA) == target;
}

ArpResult ArpProbe(const char* ifname, const uint8_t ourMac[6], uint32_t ourIp,
                   uint32_t target, int tries, int waitMs)
{
    // if_nametoindex returns 0 for an unknown name, so a null or unknown interface both end as
    // Error.
    const unsigned index = ifname ? ::if_nametoindex(ifname) : 0;
    if (index == 0)
        return ArpResult::Error;
    // Opened for ETH_P_ARP and bound to one interface index, the socket sees only ARP frames of
    // that link, and send without an address goes out there.
    UniqueFd fd(::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(ETH_P_ARP)));
    if (!fd.valid())
        return ArpResult::Error;
    sockaddr_ll ll{};
    ll.sll_family = AF_PACKET;
    ll.sll_protocol = htons(ETH_P_ARP);
    ll.sll_ifindex = static_cast<int>(index);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&ll), sizeof ll) != 0)
        return ArpResult::Error;

    uint8_t request[ARP_FRAME_LEN];
    BuildArpRequest(ourMac, ourIp, target, request);
    using Clock = std::chrono::steady_clock;
    // Each try gets its own waitMs window: with tries 3 and waitMs 200, the probe lasts up to
    // about 600 ms before Free; tries of zero or less send nothing and give Free.
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (::send(fd.get(), request, sizeof request, 0) != static_cast<ssize_t>(sizeof request))
            return ArpResult::Error;
        const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - Clock::now()).count();
            if (left <= 0)
                break;
            const IoResult wait = WaitFd(fd.get(), POLLIN, static_cast<int>(left), -1);
            if (wait == IoResult::Timeout)
                break;
            if (wait != IoResult::Ok)
                return ArpResult::Error;
            uint8_t frame[128];
            // MSG_DONTWAIT keeps a vanished readiness from blocking, and EAGAIN goes back to wait
            // out the window; frames over 128 bytes are cut, which keeps the ARP fields.
            const ssize_t n = ::recv(fd.get(), frame, sizeof frame, MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return ArpResult::Error;
            }
            if (IsArpReplyFrom(frame, static_cast<size_t>(n), target))
                return ArpResult::Taken;
        }
    }
    return ArpResult::Free;
}

}  // namespace platform
