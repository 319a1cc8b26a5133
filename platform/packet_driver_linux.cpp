#include "platform/packet_driver_linux.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/filter.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// Ring geometry: 16 blocks of one page, two 2048-byte frames per block,
// so frame i lies at i * kRingFrameSize.
constexpr unsigned kRingBlockSize = 4096;
constexpr unsigned kRingBlockCount = 16;
constexpr unsigned kRingFrameSize = 2048;
constexpr unsigned kRingFrameCount = 32;
static_assert(kRingFrameCount == kReceiveSlots);
static_assert(kRingBlockSize * kRingBlockCount == kRingFrameSize * kRingFrameCount);

constexpr int kSendWaitMs = 5000;   // bound on waiting for room to send

// Reports a missing CAP_NET_RAW once per process: the caller keeps serving
// without devices, and repeating the line on every scan would only flood stderr.
void ReportNoPermissionOnce()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    std::fprintf(stderr,
                 "Plexard: raw Ethernet access denied (needs CAP_NET_RAW: run as root or "
                 "'setcap cap_net_raw+ep Plexard'); no powerline devices can be found\n");
}

}  // namespace

struct LinuxPacketDriver::Socket {
    int fd = -1;
    int ifindex = 0;
    std::string name;
    uint8_t* ring = nullptr;        // mmapped receive ring, null until receiving
    size_t ringSize = 0;
    uint32_t taken = 0;             // slots handed to the caller and not yet re-posted
    bool parked = false;            // closed by the caller, kept for the next Open of the same interface

    ~Socket()
    {
        if (ring)
            ::munmap(ring, ringSize);
        if (fd >= 0)
            ::close(fd);
    }

    tpacket2_hdr* Header(int slot) const
    {
        return reinterpret_cast<tpacket2_hdr*>(ring + static_cast<size_t>(slot) * kRingFrameSize);
    }

    // Hands every frame back to the kernel: what arrived before now is stale.
    void Drain()
    {
        for (unsigned slot = 0; slot < kRingFrameCount; ++slot)
            std::atomic_ref<uint32_t>(Header(static_cast<int>(slot))->tp_status)
                .store(TP_STATUS_KERNEL, std::memory_order_release);
        taken = 0;
    }
};

LinuxPacketDriver::LinuxPacketDriver() = default;
LinuxPacketDriver::~LinuxPacketDriver() = default;

LinuxPacketDriver::Socket* LinuxPacketDriver::Get(int handle) const
{
    if (handle < 0 || static_cast<size_t>(handle) >= sockets_.size())
        return nullptr;
    Socket* s = sockets_[handle].get();
    return s && !s->parked ? s : nullptr;
}

bool LinuxPacketDriver::EnumerateInterfaces(std::vector<PacketInterface>* out)
{
    out->clear();
    // No probe socket here: closing a packet socket costs an RCU grace period.
    // Without the right to open raw sockets, Open says so once and fails.
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET)
            continue;
        if (it->ifa_flags & IFF_LOOPBACK)
            continue;
        sockaddr_ll ll;
        std::memcpy(&ll, it->ifa_addr, sizeof ll);
        if (ll.sll_hatype != ARPHRD_ETHER)
            continue;
        out->push_back({it->ifa_name, ll.sll_ifindex});
    }
    ::freeifaddrs(list);
    std::sort(out->begin(), out->end(),
              [](const PacketInterface& a, const PacketInterface& b) { return a.ifindex < b.ifindex; });
    if (out->size() > kMaxPacketInterfaces)
        out->resize(kMaxPacketInterfaces);
    // A kept socket whose interface is gone is of no more use.
    for (auto& s : sockets_) {
        if (!s || !s->parked)
            continue;
        const bool listed = std::any_of(out->begin(), out->end(), [&](const PacketInterface& i) {
            return i.ifindex == s->ifindex && i.name == s->name;
        });
        if (!listed)
            s.reset();
    }
    return true;
}

int LinuxPacketDriver::Open(const PacketInterface& iface)
{
    // Setting up a ring and closing a packet socket each wait for an RCU grace
    // period (10-25 ms); a socket kept from the last Close saves both.
    for (size_t h = 0; h < sockets_.size(); ++h) {
        Socket* s = sockets_[h].get();
        if (s && s->parked && s->ifindex == iface.ifindex && s->name == iface.name) {
            s->parked = false;
            return static_cast<int>(h);
        }
    }
    // Protocol 0: the socket receives nothing until it is bound, after the
    // filter and the ring are in place.
    int fd = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (errno == EPERM || errno == EACCES)
            ReportNoPermissionOnce();
        return -1;
    }
    auto s = std::make_unique<Socket>();
    s->fd = fd;
    s->ifindex = iface.ifindex;
    s->name = iface.name;
    sockets_.push_back(std::move(s));
    return static_cast<int>(sockets_.size() - 1);
}

void LinuxPacketDriver::Close(int handle)
{
    Socket* s = Get(handle);
    if (!s)
        return;
    if (s->ring) {
        s->parked = true;   // kept for the next Open; the caller already dropped promiscuous mode
        return;
    }
    sockets_[handle].reset();
}

bool LinuxPacketDriver::QueryMac(int handle, uint8_t mac[6])
{
    Socket* s = Get(handle);
    if (!s || s->name.size() >= IFNAMSIZ)
        return false;
    ifreq req;
    std::memset(&req, 0, sizeof req);
    std::memcpy(req.ifr_name, s->name.c_str(), s->name.size());
    if (::ioctl(s->fd, SIOCGIFHWADDR, &req) != 0 || req.ifr_hwaddr.sa_family != ARPHRD_ETHER)
        return false;
    std::memcpy(mac, req.ifr_hwaddr.sa_data, 6);
    return true;
}

bool LinuxPacketDriver::SetPromiscuous(int handle, bool on)
{
    Socket* s = Get(handle);
    if (!s)
        return false;
    packet_mreq mreq;
    std::memset(&mreq, 0, sizeof mreq);
    mreq.mr_ifindex = s->ifindex;
    mreq.mr_type = PACKET_MR_PROMISC;
    const int op = on ? PACKET_ADD_MEMBERSHIP : PACKET_DROP_MEMBERSHIP;
    return ::setsockopt(s->fd, SOL_PACKET, op, &mreq, sizeof mreq) == 0;
}

bool LinuxPacketDriver::InstallFilter(int handle, const sock_filter* program, size_t count)
{
    Socket* s = Get(handle);
    if (!s || count == 0 || count > 0xFFFF)
        return false;
    sock_fprog prog;
    prog.len = static_cast<unsigned short>(count);
    prog.filter = const_cast<sock_filter*>(program);
    return ::setsockopt(s->fd, SOL_SOCKET, SO_ATTACH_FILTER, &prog, sizeof prog) == 0;
}

bool LinuxPacketDriver::StartReceiving(int handle)
{
    Socket* s = Get(handle);
    if (!s)
        return false;
    if (s->ring) {
        s->Drain();   // a kept socket: bound and receiving already
        return true;
    }
    int version = TPACKET_V2;
    if (::setsockopt(s->fd, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0)
        return false;
    tpacket_req req;
    req.tp_block_size = kRingBlockSize;
    req.tp_block_nr = kRingBlockCount;
    req.tp_frame_size = kRingFrameSize;
    req.tp_frame_nr = kRingFrameCount;
    if (::setsockopt(s->fd, SOL_PACKET, PACKET_RX_RING, &req, sizeof req) != 0)
        return false;
    const size_t size = static_cast<size_t>(kRingBlockSize) * kRingBlockCount;
    void* ring = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, s->fd, 0);
    if (ring == MAP_FAILED)
        return false;
    s->ring = static_cast<uint8_t*>(ring);
    s->ringSize = size;

    sockaddr_ll addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sll_family = AF_PACKET;
    addr.sll_protocol = htons(ETH_P_ALL);
    addr.sll_ifindex = s->ifindex;
    if (::bind(s->fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return false;
    // Frames this host sends would otherwise come back through the ring.
    int one = 1;
    return ::setsockopt(s->fd, SOL_PACKET, PACKET_IGNORE_OUTGOING, &one, sizeof one) == 0;
}

bool LinuxPacketDriver::TakeDelivered(int handle, DeliveredFrame* out)
{
    Socket* s = Get(handle);
    if (!s || !s->ring)
        return false;
    for (unsigned slot = 0; slot < kRingFrameCount; ++slot) {
        if (s->taken & (1u << slot))
            continue;
        tpacket2_hdr* hdr = s->Header(static_cast<int>(slot));
        // Acquire: the frame bytes the kernel wrote are visible once the status says so.
        const uint32_t status = std::atomic_ref<uint32_t>(hdr->tp_status).load(std::memory_order_acquire);
        if (!(status & TP_STATUS_USER))
            continue;
        s->taken |= 1u << slot;
        const size_t mac = hdr->tp_mac;
        const size_t len = hdr->tp_snaplen;
        out->slot = static_cast<int>(slot);
        if (mac > kRingFrameSize || len > kRingFrameSize - mac) {
            // Not a frame we can trust; hand it over empty so the caller re-posts it.
            out->data = nullptr;
            out->length = 0;
        } else {
            out->data = reinterpret_cast<const uint8_t*>(hdr) + mac;
            out->length = len;
        }
        out->timestampNs = int64_t(hdr->tp_sec) * 1000000000 + hdr->tp_nsec;
        return true;
    }
    return false;
}

void LinuxPacketDriver::Repost(int handle, int slot)
{
    Socket* s = Get(handle);
    if (!s || !s->ring || slot < 0 || slot >= static_cast<int>(kRingFrameCount))
        return;
    s->taken &= ~(1u << slot);
    // Release: the kernel may only reuse the frame after we are done reading it.
    std::atomic_ref<uint32_t>(s->Header(slot)->tp_status).store(TP_STATUS_KERNEL, std::memory_order_release);
}

SendResult LinuxPacketDriver::Send(int handle, const uint8_t* frame, size_t length)
{
    Socket* s = Get(handle);
    if (!s)
        return SendResult::Failed;
    if (length > kMaxEthernetFrame)
        return SendResult::TooLong;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ssize_t n = ::send(s->fd, frame, length, MSG_DONTWAIT);
        if (n == static_cast<ssize_t>(length))
            return SendResult::Sent;
        if (n < 0 && errno == EMSGSIZE)
            return SendResult::TooLong;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && attempt == 0) {
            pollfd p{s->fd, POLLOUT, 0};
            if (::poll(&p, 1, kSendWaitMs) > 0)
                continue;
        }
        break;
    }
    return SendResult::Failed;
}

int LinuxPacketDriver::Poll(const int* handles, size_t count, int timeoutMs)
{
    pollfd fds[kMaxPacketInterfaces];
    nfds_t n = 0;
    for (size_t i = 0; i < count && n < kMaxPacketInterfaces; ++i) {
        if (Socket* s = Get(handles[i]); s && s->ring)
            fds[n++] = {s->fd, POLLIN, 0};
    }
    if (n == 0)
        return 0;
    int r;
    do {
        r = ::poll(fds, n, timeoutMs);
    } while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace platform
