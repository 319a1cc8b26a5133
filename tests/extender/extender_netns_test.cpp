// The extender protocol over real sockets: Plexard's side in one namespace, a
// small scripted extender (UDP on port 60000, answering to port 50000) in
// another, joined by a veth. Needs root; skips without it.
#include "backend/wireless/extender.h"
#include "backend/wireless/extender_address.h"
#include "backend/wireless/extender_link.h"
#include "common/mac_text.h"
#include "netns_world.h"
#include "platform/ipnet_arp.h"
#include "platform/ipnet_udp.h"
#include "reply_fixture.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

using namespace extender;
using Bytes = std::vector<uint8_t>;

namespace {

const uint8_t kDeviceMac[6] = {0x00, 0x0B, 0x3B, 0xAA, 0xBB, 0xCC};

// Pauses and waits cut short, so the protocol's seconds become milliseconds.
class QuickClock : public Clock {
public:
    void Pause(int ms) override { Clock::Pause(ms / 20); }
    int Bound(int ms) override { return ms < 300 ? ms : 300; }
};

// What a scripted extender answers: a device answers everything; a device that
// is slow with its command replies answers only discovery; a forger on the LAN
// answers only the commands, in the device's name.
enum class Answers { All, DiscoveryOnly, CommandsOnly };

// The scripted extender: answers discovery with its elements, factory reset,
// LED query and LED command with their codes; records every request.
class ScriptedExtender {
public:
    ScriptedExtender(const std::string& ns, const std::string& ifname, std::array<uint8_t, 4> reported,
                     Answers answers = Answers::All)
        : reported_(reported), answers_(answers)
    {
        thread_ = std::thread([this, ns, ifname] {
            const int old = NetnsWorld::Enter(ns);
            if (old < 0) {
                ready_ = -1;
                return;
            }
            platform::UniqueFd in = platform::OpenUdpListener(REQUEST_PORT);
            platform::UniqueFd out = platform::OpenUdpBroadcast(ifname.c_str());
            // A device answers from the address it reports, whatever the PC's subnet.
            const std::string own = std::to_string(reported_[0]) + "." + std::to_string(reported_[1]) + "." +
                                    std::to_string(reported_[2]) + "." + std::to_string(reported_[3]);
            std::system(("ip addr add " + own + "/32 dev " + ifname + " 2>/dev/null").c_str());
            sockaddr_in from{};
            from.sin_family = AF_INET;
            std::memcpy(&from.sin_addr, reported_.data(), 4);
            const bool bound = out.valid() && ::bind(out.get(), reinterpret_cast<sockaddr*>(&from), sizeof from) == 0;
            ready_ = in.valid() && bound ? 1 : -1;
            while (ready_ == 1 && !stop_) {
                uint8_t buf[512];
                size_t got = 0;
                if (platform::RecvUdp(in.get(), buf, sizeof buf, &got, 50) != platform::UdpRecv::Datagram)
                    continue;
                Bytes request(buf, buf + got);
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    requests_.push_back(request);
                }
                const Bytes reply = Answer(request);
                if (!reply.empty())
                    platform::SendUdpBroadcast(out.get(), REPLY_PORT, reply.data(), reply.size());
            }
            NetnsWorld::Leave(old);
        });
        while (ready_ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ok = ready_ == 1;
    }
    ~ScriptedExtender()
    {
        stop_ = true;
        thread_.join();
    }

    // The requests of one code seen so far, after waiting up to a second for at
    // least `atLeast` of them (the responder records on its own thread).
    std::vector<Bytes> Requests(uint8_t code, size_t atLeast = 0)
    {
        for (int i = 0; i < 100 && Count(code) < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Snapshot(code);
    }

private:
    size_t Count(uint8_t code) { return Snapshot(code).size(); }
    std::vector<Bytes> Snapshot(uint8_t code)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Bytes> out;
        for (const Bytes& r : requests_)
            if (r.size() > 2 && r[2] == code)
                out.push_back(r);
        return out;
    }

public:
    bool ok = false;

private:
    Bytes Answer(const Bytes& request) const
    {
        if (request.size() < 15 || request[0] != 2 || request[1] != 1)
            return {};
        const uint8_t code = request[2];
        const bool discovery = code == CODE_DISCOVER;
        if ((answers_ == Answers::DiscoveryOnly && !discovery) || (answers_ == Answers::CommandsOnly && discovery))
            return {};
        if (code == CODE_DISCOVER) {
            ReplySpec spec;
            std::memcpy(spec.sender, kDeviceMac, 6);
            std::memcpy(spec.address, reported_.data(), 4);
            spec.macText = "00:0b:3b:aa:bb:cc";
            spec.status = "Not Configured";
            spec.ssid = "Attic";
            return MakeReply(spec);
        }
        if (code != CODE_FACTORY_RESET && code != CODE_LED_QUERY && code != CODE_LED_COMMAND)
            return {};
        if (std::memcmp(request.data() + 9, kDeviceMac, 6) != 0)
            return {};
        Bytes reply = {2, 0, code};
        reply.insert(reply.end(), kDeviceMac, kDeviceMac + 6);
        reply.insert(reply.end(), request.begin() + 3, request.begin() + 9);
        if (code == CODE_LED_QUERY)
            reply.push_back(0);   // LED off
        return reply;
    }

    std::array<uint8_t, 4> reported_;
    Answers answers_;
    std::atomic<int> ready_{0};   // 1 listening, -1 could not
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Bytes> requests_;
    std::thread thread_;
};

class ExtenderNetns : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root for network namespaces";
        world = std::make_unique<NetnsWorld>();
        ASSERT_TRUE(world->ok) << "could not build the namespaces";
        // Everything this thread sends from here on stays inside namespace A.
        home = NetnsWorld::Enter(world->nsA);
        ASSERT_GE(home, 0);
        uint8_t ifMac[6];
        HostInput host{};
        ASSERT_TRUE(platform::InterfaceMac(world->ifA.c_str(), ifMac));
        ASSERT_TRUE(HostInputFromSystem(world->ifA.c_str(), ifMac, &host));
        EXPECT_STREQ(host.ip_text, "10.231.0.1");
        EXPECT_STREQ(host.mask_text, "255.255.255.0");
        SetHostInput(host);
        SetClock(&clock);
        table = std::make_unique<DeviceTable>();
        std::memset(table.get(), 0, sizeof *table);
        DeviceRecord& r = table->devices[table->count++];
        std::memcpy(r.mac, kDeviceMac, 6);
        FormatMac(kDeviceMac, r.mac_text);
        std::strcpy(r.model, "KLBW4100v2");
    }
    void TearDown() override
    {
        SetClock(nullptr);
        SetHostInput(HostInput{});
        DeviceTable empty{};
        ScanExtenders(&empty);
        NetnsWorld::Leave(home);
        home = -1;
        world.reset();
    }

    std::unique_ptr<NetnsWorld> world;
    int home = -1;
    QuickClock clock;
    std::unique_ptr<DeviceTable> table;
};

}  // namespace

TEST_F(ExtenderNetns, DiscoveryAndCommands)
{
    ScriptedExtender device(world->nsB, world->ifB, {10, 231, 0, 2});
    ASSERT_TRUE(device.ok);

    ASSERT_EQ(ScanExtenders(table.get()), 1);
    const DeviceRecord& r = table->devices[0];
    EXPECT_STREQ(r.ip_text, "10.231.0.2");
    EXPECT_EQ(Bytes(r.ip, r.ip + 4), (Bytes{10, 231, 0, 2}));
    EXPECT_STREQ(r.ssid, "Attic");
    EXPECT_STREQ(r.security, "WPA2-PSK");
    EXPECT_EQ(r.not_configured, 1);
    const auto discovery = device.Requests(CODE_DISCOVER, 2);
    ASSERT_EQ(discovery.size(), 2u);   // sent twice, everyone answered the first time
    EXPECT_EQ(discovery[0].size(), 18u);
    EXPECT_EQ(Bytes(discovery[0].begin() + 3, discovery[0].begin() + 9),
              Bytes(CurrentHostInput().sender_mac, CurrentHostInput().sender_mac + 6));

    // Reachable already: stays where it is.
    ReaddressExtenders(table.get());
    EXPECT_TRUE(device.Requests(CODE_SET_ADDRESS).empty());

    EXPECT_EQ(SendReload("00:0B:3B:AA:BB:CC"), 1);
    EXPECT_TRUE(SendFactoryReset(kDeviceMac));
    EXPECT_TRUE(SendLedCommand(kDeviceMac));
    int state = 9;
    EXPECT_TRUE(QueryLedState(kDeviceMac, &state));
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(SendQosNotice(kDeviceMac));

    const uint8_t stranger[6] = {0x00, 0x0B, 0x3B, 0x01, 0x02, 0x03};
    EXPECT_FALSE(SendFactoryReset(stranger));   // not listed: no reply could be trusted, nothing sent

    // The scripted device saw each request with the right length.
    ASSERT_EQ(device.Requests(CODE_RELOAD, 1).size(), 1u);
    EXPECT_EQ(device.Requests(CODE_RELOAD)[0].size(), 48u);
    EXPECT_EQ(device.Requests(CODE_FACTORY_RESET, 1).size(), 1u);
    EXPECT_EQ(device.Requests(CODE_LED_QUERY, 2).size(), 2u);
    EXPECT_EQ(device.Requests(CODE_LED_COMMAND, 1).size(), 1u);
    EXPECT_EQ(device.Requests(CODE_QOS_NOTICE, 1).size(), 1u);
}

TEST_F(ExtenderNetns, ExtenderInAForeignSubnetIsMoved)
{
    ScriptedExtender device(world->nsB, world->ifB, {169, 254, 1, 5});
    ASSERT_TRUE(device.ok);
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    EXPECT_STREQ(table->devices[0].ip_text, "169.254.1.5");

    ReaddressExtenders(table.get());

    const auto moves = device.Requests(CODE_SET_ADDRESS, 1);
    ASSERT_EQ(moves.size(), 1u);
    const Bytes& m = moves[0];
    ASSERT_EQ(m.size(), 48u);
    const uint8_t r = m[20];
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 253);
    EXPECT_NE(r, 1);   // ours
    EXPECT_NE(r, 2);   // the neighbour's: it answers ARP
    EXPECT_EQ(Bytes(m.begin() + 15, m.begin() + 33),
              (Bytes{0x02, 0x01, 0x01, 0x01, 0x04, r, 0, 231, 10, 0x03, 0x04, 0, 255, 255, 255, 0xFF, 0x01, 0x00}));
    const std::string text = "10.231.0." + std::to_string(r);
    EXPECT_STREQ(table->devices[0].ip_text, text.c_str());
}

// Hostile peers: a host on the LAN telling another story about the device, from
// the address it names, and a local user's datagrams to the reply port over
// loopback and to the PC's own address. Neither is believed: the disputed device
// shows no address and is not moved; the local datagrams change nothing.
TEST_F(ExtenderNetns, ForgedRepliesFromTheLanAndFromLocalUsersAreNotBelieved)
{
    std::atomic<bool> stop{false};
    std::thread local([&] {
        // Runs in namespace A, as another user's program would.
        const int old = NetnsWorld::Enter(world->nsA);
        platform::UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        while (old >= 0 && fd.valid() && !stop) {
            for (const char* to : {"127.0.0.1", "10.231.0.1"}) {
                ReplySpec spec;
                std::memcpy(spec.sender, kDeviceMac, 6);
                const uint32_t a = DottedQuadOrZero(to);
                for (int i = 0; i < 4; ++i)
                    spec.address[i] = uint8_t(a >> (24 - 8 * i));
                spec.macText = "00:0B:3B:AA:BB:CC";
                spec.ssid = "Evil";
                const Bytes reply = MakeReply(spec);
                sockaddr_in sin{};
                sin.sin_family = AF_INET;
                sin.sin_port = htons(REPLY_PORT);
                sin.sin_addr.s_addr = htonl(a);
                ::sendto(fd.get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (old >= 0)
            NetnsWorld::Leave(old);
    });
    {
        // Only the local user: the device's own story stands.
        ScriptedExtender device(world->nsB, world->ifB, {169, 254, 1, 5});
        ASSERT_TRUE(device.ok);
        ASSERT_EQ(ScanExtenders(table.get()), 1);
        EXPECT_STREQ(table->devices[0].ip_text, "169.254.1.5");
        EXPECT_STREQ(table->devices[0].ssid, "Attic");
    }
    {
        // A forger on the LAN beside the device, from 10.231.0.66 and naming it.
        std::memset(table->devices[0].ip_text, 0, sizeof table->devices[0].ip_text);
        std::memset(table->devices[0].ip, 0, sizeof table->devices[0].ip);
        ScriptedExtender device(world->nsB, world->ifB, {169, 254, 1, 5});
        ScriptedExtender forger(world->nsB, world->ifB, {10, 231, 0, 66});
        ASSERT_TRUE(device.ok && forger.ok);
        EXPECT_EQ(ScanExtenders(table.get()), 0);
        EXPECT_STREQ(table->devices[0].ip_text, "");
        ReaddressExtenders(table.get());
        EXPECT_EQ(EnsureReachable("00:0B:3B:AA:BB:CC"), 0);
        EXPECT_TRUE(device.Requests(CODE_SET_ADDRESS).empty());
    }
    stop = true;
    local.join();
}

// A host on the LAN answers the device's commands in its name, from an address of
// its own, before the device does: its replies are not believed, so a forged
// "LED off" or a forged reset confirmation never reads as the device's.
TEST_F(ExtenderNetns, CommandRepliesFromAnotherHostAreNotBelieved)
{
    ScriptedExtender device(world->nsB, world->ifB, {10, 231, 0, 2}, Answers::DiscoveryOnly);
    ScriptedExtender forger(world->nsB, world->ifB, {10, 231, 0, 66}, Answers::CommandsOnly);
    ASSERT_TRUE(device.ok && forger.ok);
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    ASSERT_STREQ(table->devices[0].ip_text, "10.231.0.2");

    int state = 9;
    EXPECT_FALSE(QueryLedState(kDeviceMac, &state));
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(SendLedCommand(kDeviceMac));
    EXPECT_FALSE(SendFactoryReset(kDeviceMac));
    // The forger did answer each of them.
    EXPECT_EQ(forger.Requests(CODE_LED_QUERY, 2).size(), 2u);
    EXPECT_EQ(forger.Requests(CODE_LED_COMMAND, 1).size(), 1u);
    EXPECT_EQ(forger.Requests(CODE_FACTORY_RESET, 1).size(), 1u);
}

TEST_F(ExtenderNetns, ArpProbeAgainstARealNeighbour)
{
    const HostInput& host = CurrentHostInput();
    const uint32_t own = DottedQuadOrZero(host.ip_text);
    EXPECT_EQ(platform::ArpProbe(host.ifname, host.if_mac, own, DottedQuadOrZero("10.231.0.2"), 3, 300),
              platform::ArpResult::Taken);
    EXPECT_EQ(platform::ArpProbe(host.ifname, host.if_mac, own, DottedQuadOrZero("10.231.0.77"), 2, 100),
              platform::ArpResult::Free);
    EXPECT_EQ(platform::ArpProbe("no-such-if0", host.if_mac, own, DottedQuadOrZero("10.231.0.2"), 1, 100),
              platform::ArpResult::Error);
    EXPECT_FALSE(platform::OpenUdpBroadcast("").valid());
}
