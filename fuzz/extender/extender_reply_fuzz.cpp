// Datagrams on the extender reply port are outside input: feed them to the
// reply parser, to the discovery collection and to the single-reply wait.
#include "backend/wireless/extender.h"
#include "backend/wireless/extender_link.h"
#include "backend/wireless/extender_wire.h"

#include <cstring>
#include <vector>

namespace {

class NoWaitClock : public extender::Clock {
public:
    void Pause(int) override {}
};

// Delivers the fuzz input once, then silence; sends go nowhere.
class OneDatagramLink : public extender::Link {
public:
    const uint8_t* data = nullptr;
    size_t size = 0;
    bool delivered = false;

    bool OpenReplies() override { return true; }
    platform::UdpRecv Receive(uint8_t* buf, size_t cap, size_t* got, int, uint32_t* from) override
    {
        *got = 0;
        *from = 0;
        if (delivered)
            return platform::UdpRecv::Timeout;
        delivered = true;
        // From the address the input claims, so that the parsed fields are used.
        extender::DiscoveryReply reply;
        if (extender::ParseDiscoveryReply(data, size, &reply))
            *from = uint32_t(reply.address[0]) << 24 | uint32_t(reply.address[1]) << 16 |
                    uint32_t(reply.address[2]) << 8 | reply.address[3];
        *got = size < cap ? size : cap;
        if (*got)
            std::memcpy(buf, data, *got);
        return platform::UdpRecv::Datagram;
    }
    void CloseReplies() override {}
    bool OpenBroadcast() override { return true; }
    bool Broadcast(const uint8_t*, size_t) override { return true; }
    void CloseBroadcast() override {}
    extender::Probe ArpProbe(uint32_t, int, int) override { return extender::Probe::Taken; }
    bool HostInterfaces(std::vector<platform::Ipv4Interface>* out) override
    {
        out->clear();
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly `size` bytes on the heap, so a read past the end is caught.
    std::vector<uint8_t> copy(data, data + size);
    extender::DiscoveryReply reply;
    if (extender::ParseDiscoveryReply(copy.data(), copy.size(), &reply)) {
        // Every text the parser hands on is terminated within its field.
        if (!std::memchr(reply.mac_text, 0, sizeof reply.mac_text) ||
            !std::memchr(reply.status, 0, sizeof reply.status) ||
            !std::memchr(reply.ssid, 0, sizeof reply.ssid) ||
            !std::memchr(reply.security, 0, sizeof reply.security))
            __builtin_trap();
    }

    static NoWaitClock clock;
    static OneDatagramLink link;
    static bool once = [] {
        extender::SetClock(&clock);
        extender::SetLink(&link);
        // One wireless-class device whose MAC text a reply may name.
        static DeviceTable table{};
        table.count = 1;
        const uint8_t mac[6] = {0x00, 0x0B, 0x3B, 0x10, 0x20, 0x30};
        std::memcpy(table.devices[0].mac, mac, 6);
        std::strcpy(table.devices[0].mac_text, "00:0B:3B:10:20:30");
        std::strcpy(table.devices[0].model, "KLBW4100v2");
        extender::BuildWirelessClassList(table);
        return true;
    }();
    (void)once;

    link.data = copy.data();
    link.size = copy.size();
    link.delivered = false;
    if (extender::DiscoverExtenders() == 1) {
        const extender::ExtenderEntry* e = extender::ExtenderAt(0);
        if (e == nullptr || !std::memchr(e->ssid, 0, sizeof e->ssid))
            __builtin_trap();
        extender::EnsureReachable(e->mac_text);   // no host address: must send nothing
    }
    link.delivered = false;
    int state = 0;
    const uint8_t target[6] = {0x00, 0x0B, 0x3B, 0x10, 0x20, 0x30};
    extender::QueryLedState(target, &state);
    return 0;
}
