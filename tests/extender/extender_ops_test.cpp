// Discovery, the scan's extender steps, readdressing and the device commands,
// over the in-memory link and clock.
#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "backend/wireless/extender.h"
#include "backend/wireless/extender_address.h"
#include "backend/wireless/extender_engine_clock.h"
#include "common/mac_text.h"
#include "fake_link.h"
#include "reply_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <memory>

using namespace extender;

namespace {

const uint8_t kPcMac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
const uint8_t kIfMac[6] = {0x02, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};

struct Device {
    uint8_t mac[6];
    const char* model;
};

const Device kKlbw = {{0x00, 0x0B, 0x3B, 0x00, 0x00, 0x01}, "KLBW4100v2"};
const Device kKwx = {{0x00, 0x0B, 0x3B, 0x00, 0x00, 0x02}, "KWX6100"};
const Device kKlb = {{0x00, 0x0B, 0x3B, 0x00, 0x00, 0x03}, "KLB6100"};

class ExtenderOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLink(&link);
        SetClock(&clock);
        HostInput host{};
        std::strcpy(host.ifname, "veth-test");
        std::memcpy(host.if_mac, kIfMac, 6);
        std::strcpy(host.ip_text, "192.168.1.10");
        std::strcpy(host.mask_text, "255.255.255.0");
        std::memcpy(host.sender_mac, kPcMac, 6);
        SetHostInput(host);
        link.interfaces = {{"veth-test", {{"192.168.1.10", "255.255.255.0"}}}};
        table = std::make_unique<DeviceTable>();
        std::memset(table.get(), 0, sizeof *table);
    }
    void TearDown() override
    {
        SetLink(nullptr);
        SetClock(nullptr);
        SetHostInput(HostInput{});
        DeviceTable empty{};
        ScanExtenders(&empty);   // leaves the module lists empty for the next test
    }

    void AddRecord(const Device& d)
    {
        DeviceRecord& r = table->devices[table->count++];
        std::memcpy(r.mac, d.mac, 6);
        FormatMac(d.mac, r.mac_text);
        std::strncpy(r.model, d.model, sizeof r.model - 1);
    }

    static ReplySpec ReplyFor(const Device& d, std::array<uint8_t, 4> address = {192, 168, 1, 50})
    {
        ReplySpec s;
        std::memcpy(s.sender, d.mac, 6);
        std::memcpy(s.address, address.data(), 4);
        s.macText = FormatMac(d.mac);
        return s;
    }

    FakeLink link;
    FakeClock clock;
    std::unique_ptr<DeviceTable> table;
};

}  // namespace

TEST_F(ExtenderOps, DiscoverySendsTwiceAndHearsOutTheRound)
{
    AddRecord(kKlbw);
    AddRecord(kKlb);
    AddRecord(kKwx);
    ASSERT_EQ(BuildWirelessClassList(*table), 2u);

    ReplySpec lower = ReplyFor(kKwx);
    lower.macText = "00:0b:3b:00:00:02";   // answers in lower case
    link.inbox = {
        MakeReply(ReplyFor(kKlb)),          // not wireless-class: ignored
        MakeReply(ReplyFor(kKlbw)),
        MakeReply(ReplyFor(kKlbw)),         // repeated: ignored
        MakeReply(lower),
        MakeReply(ReplyFor(kKlb)),          // still heard once every device answered, and ignored
    };
    EXPECT_EQ(DiscoverExtenders(), 2);
    EXPECT_EQ(link.receives, 6);   // five datagrams, then the settling wait runs out
    EXPECT_TRUE(link.inbox.empty());
    EXPECT_EQ(clock.bounds.back(), 500);

    ASSERT_EQ(link.sent.size(), 2u);
    uint8_t request[SHORT_REQUEST_LEN];
    BuildDiscoverRequest(kPcMac, request);
    for (const Bytes& sent : link.sent)
        EXPECT_EQ(sent, Bytes(request, request + 18));
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 300}));

    ASSERT_EQ(ExtenderCount(), 2);
    const ExtenderEntry* kwx = FindExtender("00:0B:3B:00:00:02");
    ASSERT_NE(kwx, nullptr);
    EXPECT_STREQ(kwx->address_text, "192.168.1.50");
    EXPECT_STREQ(kwx->mask_text, "255.255.255.0");
    EXPECT_EQ(std::memcmp(kwx->mac, kKwx.mac, 6), 0);
}

TEST_F(ExtenderOps, DiscoveryPassesOverAForeignDatagramAndStopsAtSilence)
{
    AddRecord(kKlbw);
    AddRecord(kKwx);
    BuildWirelessClassList(*table);
    Bytes request = MakeReply(ReplyFor(kKwx));
    request[1] = 1;   // a request, not a reply: passed over, the collection goes on
    link.inbox = {MakeReply(ReplyFor(kKlbw)), request, MakeReply(ReplyFor(kKwx))};
    EXPECT_EQ(DiscoverExtenders(), 2);
    EXPECT_TRUE(link.inbox.empty());

    link.inbox.clear();
    EXPECT_EQ(DiscoverExtenders(), 0);   // emptied at the start, nothing heard
    EXPECT_EQ(ExtenderCount(), 0);
    EXPECT_EQ(clock.bounds.back(), 2000);
}

// Forged discovery replies: a reply counts only from the address it names, never
// from this host itself, and two stories about one device leave it unlisted.
TEST_F(ExtenderOps, ForgedDiscoveryRepliesAreNotBelieved)
{
    AddRecord(kKlbw);
    ASSERT_EQ(BuildWirelessClassList(*table), 1u);
    ReplySpec moved = ReplyFor(kKlbw, {10, 1, 2, 3});          // elsewhere, out of the PC's subnet
    ReplySpec renamed = ReplyFor(kKlbw);
    renamed.ssid = "Evil";
    struct Case {
        const char* what;
        std::vector<Bytes> replies;
        std::vector<uint32_t> sources;   // 0: the address the reply names
        const char* address;             // the one listed; null: the device is not listed
    } cases[] = {
        {"named address, sent from another", {MakeReply(moved)}, {0xC0A80163}, nullptr},
        {"sent over loopback", {MakeReply(ReplyFor(kKlbw, {127, 0, 0, 1}))}, {0}, nullptr},
        {"sent from this host's own address", {MakeReply(ReplyFor(kKlbw, {192, 168, 1, 10}))}, {0}, nullptr},
        {"the device's own reply, repeated", {MakeReply(ReplyFor(kKlbw)), MakeReply(ReplyFor(kKlbw))}, {0, 0},
         "192.168.1.50"},
        {"a second story: another address", {MakeReply(ReplyFor(kKlbw)), MakeReply(moved)}, {0, 0}, nullptr},
        {"a second story: another SSID", {MakeReply(renamed), MakeReply(ReplyFor(kKlbw))}, {0, 0}, nullptr},
        {"a forged one first, then the device's", {MakeReply(moved), MakeReply(ReplyFor(kKlbw))}, {0xC0A80132, 0},
         "192.168.1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t next = 0;
        link.sourceOf = [&](const Bytes& datagram) {
            const uint32_t forced = c.sources[next++];
            return forced ? forced : FakeLink::ClaimedAddress(datagram);
        };
        link.inbox.assign(c.replies.begin(), c.replies.end());
        link.sent.clear();
        EXPECT_EQ(DiscoverExtenders(), c.address ? 1 : 0);
        const ExtenderEntry* e = FindExtender("00:0B:3B:00:00:01");
        if (c.address) {
            ASSERT_NE(e, nullptr);
            EXPECT_STREQ(e->address_text, c.address);
            EXPECT_STREQ(e->ssid, "HomeNet");
        } else {
            EXPECT_EQ(e, nullptr);
            // Nothing listed is moved or shown.
            EXPECT_EQ(EnsureReachable("00:0B:3B:00:00:01"), 0);
            EXPECT_TRUE(std::none_of(link.sent.begin(), link.sent.end(),
                                     [](const Bytes& m) { return m.size() > 2 && m[2] == CODE_SET_ADDRESS; }));
        }
    }
    link.sourceOf = nullptr;
}

TEST_F(ExtenderOps, NoListenerOrNoSendMeansNoDiscovery)
{
    AddRecord(kKlbw);
    BuildWirelessClassList(*table);
    link.inbox = {MakeReply(ReplyFor(kKlbw))};
    link.canSend = false;
    EXPECT_EQ(DiscoverExtenders(), 0);
    link.canSend = true;
    link.canListen = false;
    EXPECT_EQ(DiscoverExtenders(), 0);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ExtenderOps, ScanFillsWirelessRecordsOnly)
{
    AddRecord(kKlb);
    AddRecord(kKlbw);
    AddRecord(kKwx);
    ReplySpec notConfigured = ReplyFor(kKwx, {192, 168, 1, 61});
    notConfigured.status = "Not Configured";
    notConfigured.withSsid = false;
    // The first discovery hears one device, the second both; each discovery
    // sends twice, so queue the replies when the second discovery starts.
    int sends = 0;
    link.inbox = {MakeReply(ReplyFor(kKlbw, {192, 168, 1, 60}))};
    link.onSend = [&](const Bytes&) {
        if (++sends == 3)
            link.inbox = {MakeReply(ReplyFor(kKlbw, {192, 168, 1, 60})), MakeReply(notConfigured),
                          MakeReply(ReplyFor(kKlb))};
    };
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    EXPECT_EQ(sends, 4);   // two discoveries: the second heard everyone
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 300, 500, 500, 300}));

    const DeviceRecord& klb = table->devices[0];
    const DeviceRecord& klbw = table->devices[1];
    const DeviceRecord& kwx = table->devices[2];
    EXPECT_EQ(klb.ip_text[0], 0);
    EXPECT_EQ(klb.ssid[0], 0);
    EXPECT_EQ(Bytes(klbw.ip, klbw.ip + 4), (Bytes{192, 168, 1, 60}));
    EXPECT_STREQ(klbw.ip_text, "192.168.1.60");
    EXPECT_STREQ(klbw.ssid, "HomeNet");
    EXPECT_STREQ(klbw.security, "WPA2-PSK");
    EXPECT_EQ(klbw.not_configured, 0);
    EXPECT_STREQ(kwx.ip_text, "192.168.1.61");
    EXPECT_STREQ(kwx.ssid, "");
    EXPECT_STREQ(kwx.security, "");
    EXPECT_EQ(kwx.not_configured, 1);
}

TEST_F(ExtenderOps, ScanThatHearsNothingTriesThreeTimesAndEmptiesTheList)
{
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    ASSERT_EQ(ExtenderCount(), 1);
    link.sent.clear();
    clock.pauses.clear();
    EXPECT_EQ(ScanExtenders(table.get()), 0);
    EXPECT_EQ(link.sent.size(), 6u);
    EXPECT_EQ(ExtenderCount(), 0);

    // No wireless-class device: nothing sent, and the old answers are gone.
    DeviceTable plain{};
    link.sent.clear();
    EXPECT_EQ(ScanExtenders(&plain), 0);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ExtenderOps, ForeignSubnetExtenderIsMovedIntoThePcsSubnet)
{
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw, {169, 254, 1, 5}))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    link.sent.clear();
    clock.pauses.clear();
    link.taken = {DottedQuadOrZero("192.168.1.1")};

    ReaddressExtenders(table.get());

    ASSERT_EQ(link.sent.size(), 1u);
    const Bytes& msg = link.sent[0];
    ASSERT_EQ(msg.size(), 48u);
    EXPECT_EQ(Bytes(msg.begin(), msg.begin() + 3), (Bytes{0x02, 0x01, 0x10}));
    EXPECT_EQ(Bytes(msg.begin() + 3, msg.begin() + 9), Bytes(kPcMac, kPcMac + 6));
    EXPECT_EQ(Bytes(msg.begin() + 9, msg.begin() + 15), Bytes(kKlbw.mac, kKlbw.mac + 6));
    const uint8_t r = msg[20];
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 253);
    EXPECT_NE(r, 10);   // never our own address
    const Bytes expected = {0x02, 0x01, 0x01, 0x01, 0x04, r, 1, 168, 192, 0x03, 0x04, 0, 255, 255, 255,
                            0xFF, 0x01, 0x00};
    EXPECT_EQ(Bytes(msg.begin() + 15, msg.begin() + 33), expected);
    EXPECT_EQ(Bytes(msg.begin() + 33, msg.end()), Bytes(15, 0));
    ASSERT_FALSE(link.probed.empty());
    EXPECT_EQ(link.probed.back(), DottedQuadOrZero("192.168.1.0") | r);
    EXPECT_EQ(clock.pauses, (std::vector<int>{1000}));

    const std::string text = "192.168.1." + std::to_string(r);
    EXPECT_STREQ(FindExtender(table->devices[0].mac_text)->address_text, text.c_str());
    EXPECT_STREQ(table->devices[0].ip_text, text.c_str());
    EXPECT_EQ(Bytes(table->devices[0].ip, table->devices[0].ip + 4), (Bytes{192, 168, 1, r}));
}

TEST_F(ExtenderOps, ReachableOrUnplaceableExtenderIsLeftAlone)
{
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw, {192, 168, 1, 50}))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    link.sent.clear();
    const std::string mac = table->devices[0].mac_text;
    EXPECT_EQ(EnsureReachable(mac.c_str()), 0);   // already in the subnet
    EXPECT_TRUE(link.probed.empty());

    // Out of reach, but every candidate answers ARP: give up, send nothing.
    link.interfaces = {{"veth-test", {{"10.9.9.9", "255.255.255.0"}}}};
    link.allTaken = true;
    EXPECT_EQ(EnsureReachable(mac.c_str()), 0);
    EXPECT_LE(link.probed.size(), static_cast<size_t>(MAX_ADDRESS_DRAWS));
    EXPECT_FALSE(link.probed.empty());
    EXPECT_TRUE(link.sent.empty());
    EXPECT_STREQ(FindExtender(mac.c_str())->address_text, "192.168.1.50");

    // The probe cannot be made: nothing sent either.
    link.allTaken = false;
    link.arpFails = true;
    EXPECT_EQ(EnsureReachable(mac.c_str()), 0);
    EXPECT_TRUE(link.sent.empty());

    // A host without an address of its own on the interface has nothing to offer.
    link.arpFails = false;
    HostInput host = CurrentHostInput();
    std::strcpy(host.ip_text, "");
    SetHostInput(host);
    EXPECT_EQ(EnsureReachable(mac.c_str()), 0);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ExtenderOps, UnknownMacTextRediscoversOnceThenFails)
{
    AddRecord(kKlbw);
    BuildWirelessClassList(*table);
    EXPECT_EQ(EnsureReachable("00:0B:3B:99:99:99"), 0);
    EXPECT_EQ(link.sent.size(), 2u);   // one more discovery, nothing else
    link.sent.clear();
    EXPECT_EQ(SendReload("00:0B:3B:99:99:99"), 0);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ExtenderOps, ReloadGoesToTheListedDevice)
{
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    link.sent.clear();
    clock.pauses.clear();
    EXPECT_EQ(SendReload(table->devices[0].mac_text), 1);
    ASSERT_EQ(link.sent.size(), 1u);
    uint8_t expected[PADDED_REQUEST_LEN];
    BuildReload(kPcMac, kKlbw.mac, expected);
    EXPECT_EQ(link.sent[0], Bytes(expected, expected + 48));
    EXPECT_EQ(clock.pauses, (std::vector<int>{1000}));
}

// A command reply of `code` naming `mac`, with the bytes after the header.
Bytes CommandReply(uint8_t code, const uint8_t* mac, std::initializer_list<uint8_t> tail)
{
    Bytes b = {0x02, 0x00, code};
    b.insert(b.end(), mac, mac + 6);
    b.insert(b.end(), kPcMac, kPcMac + 6);
    b.insert(b.end(), tail);
    return b;
}

constexpr uint32_t kKlbwAddress = 0xC0A80132;   // 192.168.1.50, where ReplyFor puts it

TEST_F(ExtenderOps, CommandsWaitForTheMatchingReply)
{
    const auto reply = CommandReply;
    // The device is known from a discovery; its replies come from the address it named.
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    const auto fromDevice = [](const Bytes&) { return kKlbwAddress; };
    link.sourceOf = fromDevice;
    // Factory reset: a reply of another device and one of another code are passed over.
    link.inbox = {reply(0x50, kKwx.mac, {}), reply(0x70, kKlbw.mac, {}), reply(0x50, kKlbw.mac, {})};
    EXPECT_TRUE(SendFactoryReset(kKlbw.mac));
    EXPECT_EQ(link.sent.back().size(), 48u);
    EXPECT_EQ(clock.pauses.back(), 1000);
    EXPECT_EQ(clock.bounds.back(), 5000);

    // A datagram that is not a reply is passed over; so is a reply from this host itself.
    Bytes notReply = reply(0x70, kKlbw.mac, {});
    notReply[0] = 3;
    link.inbox = {notReply, reply(0x70, kKlbw.mac, {})};
    EXPECT_TRUE(SendLedCommand(kKlbw.mac));
    EXPECT_TRUE(link.inbox.empty());
    link.sourceOf = [](const Bytes&) { return 0x7F000001u; };   // 127.0.0.1
    link.inbox = {reply(0x70, kKlbw.mac, {})};
    EXPECT_FALSE(SendLedCommand(kKlbw.mac));
    link.sourceOf = fromDevice;
    link.inbox = {reply(0x70, kKlbw.mac, {})};
    EXPECT_TRUE(SendLedCommand(kKlbw.mac));
    EXPECT_EQ(link.sent.back().size(), 18u);
    EXPECT_EQ(link.sent.back()[2], 0x70);

    // LED query: sent twice, state from byte 15; a reply too short to carry it is passed over.
    link.sent.clear();
    link.inbox = {reply(0x60, kKlbw.mac, {}), reply(0x60, kKlbw.mac, {0x00})};
    int state = 7;
    EXPECT_TRUE(QueryLedState(kKlbw.mac, &state));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(clock.bounds.back(), 2000);
    link.inbox.clear();
    EXPECT_FALSE(QueryLedState(kKlbw.mac, &state));
    EXPECT_EQ(state, 1);

    // QoS notice: sent, nothing awaited.
    link.sent.clear();
    link.receives = 0;
    EXPECT_TRUE(SendQosNotice(kKwx.mac));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0][2], 0x80);
    EXPECT_EQ(link.receives, 0);
    link.canSend = false;
    EXPECT_FALSE(SendQosNotice(kKwx.mac));
    link.sourceOf = nullptr;
}

// Another host on the LAN can send a reply naming the device's MAC: a command's
// reply counts only from the address the last discovery listed for the device.
TEST_F(ExtenderOps, CommandRepliesCountOnlyFromTheDevicesKnownAddress)
{
    AddRecord(kKlbw);
    link.inbox = {MakeReply(ReplyFor(kKlbw))};
    ASSERT_EQ(ScanExtenders(table.get()), 1);
    constexpr uint32_t kForger = 0xC0A80163;   // 192.168.1.99
    struct Case {
        const char* what;
        std::vector<uint32_t> sources;   // one per reply, in order
        std::vector<uint8_t> states;     // the LED state each reply tells
        bool believed;
        int state;                       // what the query reports
    } cases[] = {
        {"a forged \"LED off\" alone", {kForger}, {0}, false, 1},
        {"a forged \"LED off\", then the device's own", {kForger, kKlbwAddress}, {0, 1}, true, 1},
        {"the device's own", {kKlbwAddress}, {0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t next = 0;
        link.sourceOf = [&](const Bytes&) { return c.sources[next++]; };
        const auto queue = [&](uint8_t code, bool withState) {
            next = 0;
            link.inbox.clear();
            for (const uint8_t state : c.states)
                link.inbox.push_back(withState ? CommandReply(code, kKlbw.mac, {state}) : CommandReply(code, kKlbw.mac, {}));
        };
        queue(CODE_LED_QUERY, true);
        int state = 7;
        EXPECT_EQ(QueryLedState(kKlbw.mac, &state), c.believed);
        EXPECT_EQ(state, c.state);
        queue(CODE_LED_COMMAND, false);
        EXPECT_EQ(SendLedCommand(kKlbw.mac), c.believed);
        queue(CODE_FACTORY_RESET, false);
        EXPECT_EQ(SendFactoryReset(kKlbw.mac), c.believed);
    }

    // A device the discovery did not list has no known address: nothing is sent.
    link.sourceOf = nullptr;
    link.sent.clear();
    link.inbox = {CommandReply(CODE_LED_COMMAND, kKwx.mac, {})};
    EXPECT_FALSE(SendLedCommand(kKwx.mac));
    EXPECT_FALSE(SendFactoryReset(kKwx.mac));
    int state = 7;
    EXPECT_FALSE(QueryLedState(kKwx.mac, &state));
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(ExtenderOps, PausesCanRunOnTheEngineClock)
{
    engine::FakeClock engineClock;
    engine::EngineInstall(nullptr, nullptr, &engineClock);
    EngineClockPauses pauses;
    SetClock(&pauses);
    EXPECT_TRUE(SendQosNotice(kKwx.mac));
    EXPECT_EQ(engineClock.NowMs(), 1000);   // the pause after the send, in fake time
    engine::EngineInstall(nullptr, nullptr, nullptr);   // the fake clock ends here
}
