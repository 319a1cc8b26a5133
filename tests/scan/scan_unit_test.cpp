// The scan's record building in fake time: the engine on the in-memory packet
// driver, the extender code on an in-memory link, and plcsim's network logic
// answering both, so that every pause runs on the test's clock.
#include "tests/extender/fake_link.h"

#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "backend/scan.h"
#include "backend/wireless/extender.h"
#include "common/mac_text.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_fake.h"
#include "sim/description.h"
#include "sim/network.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

const uint8_t kHostMac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x10};

// Builds a string from a fixed-size char field and stops at the first NUL, or at the full size
// when there is none, so a field that fills its array is still read without running past it; TEXT
// passes sizeof, so it works only on arrays, not on pointers.
std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver reads the time from the fake clock and advances it instead of sleeping, so
        // every wait inside the engine moves the clock at once.
        driver.SetTime([this] { return clock.NowMs(); }, [this](int64_t ms) { clock.Advance(ms); });
        engine::EngineInstall(&driver, &hosts, &clock);
        engine::EngineReset();
        scan::ResetScanState();
        driver.AddInterface("eth0", kHostMac);
        platform::HostAdapter h;
        std::memcpy(h.address, kHostMac, 6);
        std::strcpy(h.ip, "192.168.77.10");
        std::strcpy(h.mask, "255.255.255.0");
        std::strcpy(h.gateway, "0.0.0.0");
        hosts.Set({h});
        link.interfaces = {{"eth0", {{"192.168.77.10", "255.255.255.0"}}}};
        extender::SetLink(&link);
    }
    // Undoes SetUp in reverse, ending with an install of nulls, so the engine, scan and extender
    // code keep no pointers into this fixture; the priorities test calls it with SetUp to rebuild
    // the fixture between its cases.
    void TearDown() override
    {
        extender::SetLink(nullptr);
        extender::SetClock(nullptr);
        scan::ResetScanState();
        engine::EngineReset();
        engine::EngineInstall(nullptr, nullptr, nullptr);
    }

    // The network answers every frame and datagram the scan sends, at the time it is due.
    void Load(const std::string& description)
    {
        plcsim::NetworkSpec spec;
        std::string error;
        ASSERT_TRUE(plcsim::ParseDescription(description, "test", &spec, &error)) << error;
        // Both text callbacks discard whatever the network writes.
        auto quiet = [](const std::string&) {};
        net = std::make_unique<plcsim::Network>(spec, nullptr, quiet, quiet);
        // Each raw frame the engine sends reaches the network at the current fake time, and any
        // replies go through Deliver.
        driver.OnSend([this](size_t, const std::vector<uint8_t>& f) {
            std::vector<plcsim::Outgoing> out;
            net->HandleFrame(f.data(), f.size(), At(clock.NowMs()), out);
            Deliver(out);
        });
        // Each datagram comes from the address the simulated extender sends from.
        link.sourceOf = [this](const Bytes& d) {
            const auto it = sources.find(d);
            return it != sources.end() && it->second != 0 ? it->second : FakeLink::ClaimedAddress(d);
        };
        link.onSend = [this](const Bytes& d) {
            std::vector<plcsim::Outgoing> out;
            net->HandleDatagram(d.data(), d.size(), At(clock.NowMs()), out);
            Deliver(out);
        };
    }

    // Maps fake milliseconds onto the network's time line from base, so At(250) is base plus 250
    // ms; Deliver converts back the other way.
    plcsim::TimePoint At(int64_t ms) const { return base + std::chrono::milliseconds(ms); }

    // Raw replies are queued on driver interface 0 at their due time in fake milliseconds.
    // Datagrams go into the link's inbox, with their sender stored under their bytes so sourceOf
    // can find it; identical payloads share one entry, and the last sender wins.
    void Deliver(const std::vector<plcsim::Outgoing>& out)
    {
        for (const plcsim::Outgoing& o : out) {
            if (o.kind == plcsim::Outgoing::Raw)
                driver.Queue(0, o.bytes, std::chrono::duration_cast<std::chrono::milliseconds>(o.due - base).count());
            else {
                link.inbox.push_back(o.bytes);
                sources[o.bytes] = o.fromIp;
            }
        }
    }

    // Starts from a zeroed table each time and hands back whatever ScanDevices left in it,
    // reporting its boolean result only when asked.
    DeviceTable Scan(bool* built = nullptr)
    {
        DeviceTable t{};
        const bool b = scan::ScanDevices(&t);
        if (built)
            *built = b;
        return t;
    }

    engine::FakeClock clock;
    platform::FakePacketDriver driver;
    platform::FixedHostAdapters hosts;
    FakeLink link;
    std::map<Bytes, uint32_t> sources;
    std::unique_ptr<plcsim::Network> net;
    // Taken once when the fixture is built; the wall clock is used only as the origin, and all
    // later times are offsets from it.
    const plcsim::TimePoint base = plcsim::Clock::now();
};

const char* kRemote6400 = R"(
[device remote]
mac = 00:B0:52:AA:00:02
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
model = ORBANEX KLB4100-A-10
tx = 151
rx = 76
qos-port = 9000:2
qos-mac = 00:11:22:33:44:55:1
)";

// The local device's own rule 1234:1 must not appear: the expectations show the remote's port rule
// 9000:2 and its MAC rule copied into the local record.
TEST_F(ScanTest, LocalDeviceTakingNoRulesGetsThemFromTheFirstDeviceThatDoes)
{
    Load(std::string(R"(
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
model = ORBANEX KLB3710-A-01
network-password = PrivateKey123
qos-port = 1234:1
)") + R"(
[device remote]
mac = 00:B0:52:AA:00:02
version = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B
model = ORBANEX KLB4100-A-10
network-password = PrivateKey123
tx = 151
rx = 76
qos-port = 9000:2
qos-mac = 00:11:22:33:44:55:1
)");
    const DeviceTable t = Scan();
    ASSERT_EQ(t.count, 2u);
    const DeviceRecord& local = t.devices[0];
    // The local device is always the first record, and only it has third_token_01 set.
    EXPECT_EQ(local.third_token_01, 1);
    EXPECT_EQ(t.devices[1].third_token_01, 0);
    // The rules are the remote's ...
    ASSERT_EQ(local.qos.port_rule_count, 1);
    EXPECT_EQ(local.qos.port_rules[0].port, 9000u);
    EXPECT_EQ(local.qos.port_rules[0].priority, 2);
    ASSERT_EQ(local.qos.mac_rule_count, 1);
    EXPECT_EQ(FormatMac(local.qos.mac_rules[0].mac), "00:11:22:33:44:55");
    // ... while the keys stay the local device's own (a private one here).
    EXPECT_EQ(local.default_key, 0);
    // Both devices share the network password, yet only the local record holds key material: a
    // non-default NMK and a non-zero DAK, while the remote's NMK stays zero.
    EXPECT_NE(std::memcmp(local.nmk, engine::DefaultNetworkKey(), 16), 0);
    EXPECT_FALSE(MacIsZero(local.dak));
    EXPECT_TRUE(MacIsZero(t.devices[1].nmk));
    // Rates of the older list: x * 200 / 151.
    EXPECT_EQ(t.devices[1].tx_rate, 200u);
    EXPECT_EQ(t.devices[1].rx_rate, 100u);
}

TEST_F(ScanTest, PrioritiesAreReadOnlyWhenADeviceCanTakeThem)
{
    struct Case {
        const char* what;
        const char* localVersion;
        const char* remoteVersion;
        bool read;
    };
    // Every case asks the local device for VLAN classification and port rule 8080:3 and varies
    // only the two firmware versions; read says whether those settings must show up or stay zero.
    const Case cases[] = {
        {"classes 3 and 32 only", "INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B",
         "MAC-QCA7420-1.5.0.26-10-20200408-CS", false},
        {"a class-0 remote", "INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B",
         "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B", true},
        {"a container local block", "MAC-QCA7420-1.5.0.26-10-20200408-CS",
         "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the fixture so that engine state, scan state and recorded traffic from the
        // previous case cannot affect this one.
        TearDown();
        SetUp();
        Load(std::string("[device local]\nrole = local\nmac = 00:B0:52:AA:00:01\nversion = ") + c.localVersion +
             "\nmodel = ORBANEX KLB6100-B-20\nqos-vlan = on\nqos-port = 8080:3\n"
             "[device remote]\nmac = 00:B0:52:AA:00:02\nversion = " + c.remoteVersion +
             "\nmodel = ORBANEX KLB4100-A-10\ntx = 100\nrx = 100\n");
        const DeviceTable t = Scan();
        ASSERT_EQ(t.count, 2u);
        const QosBlock& q = t.devices[0].qos;
        if (c.read) {
            EXPECT_EQ(q.vlan_classification, 1);
            ASSERT_EQ(q.port_rule_count, 1);
            EXPECT_EQ(q.port_rules[0].port, 8080u);
        } else {
            EXPECT_EQ(q.vlan_classification, 0);
            EXPECT_EQ(q.port_rule_count, 0);
        }
    }
}

TEST_F(ScanTest, LanLedQueryGoesToTheKlbw4100v2Only)
{
    // The network's UDP command delay is set to zero; three devices are described, and only one of
    // them has the KLBW4100v2 model.
    Load(R"(
[network]
udp-command-delay-ms = 0
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
[device wifi]
mac = 00:B0:52:AA:00:02
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLBW4100v2-A-10
led = off
tx = 100
rx = 100
ip = 192.168.77.30
mask = 255.255.255.0
ssid = Porch
[device usb]
mac = 00:B0:52:AA:00:03
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLU4151-A-10
tx = 100
rx = 100
ip = 192.168.77.31
mask = 255.255.255.0
)");
    const DeviceTable t = Scan();
    ASSERT_EQ(t.count, 3u);
    // The description's "led = off" shows up as 0, and the SSID comes from the same wireless
    // device.
    EXPECT_EQ(t.devices[1].led, 0);
    EXPECT_EQ(TEXT(t.devices[1].ssid), "Porch");
    EXPECT_EQ(TEXT(t.devices[2].ip_text), "192.168.77.31");
    // Exactly one LED query, to the KLBW4100v2 (code 0x60 at byte 2, target at 9).
    int queries = 0;
    for (const Bytes& d : link.sent) {
        // A datagram must have at least 15 bytes so that the six target bytes starting at offset 9
        // are present (9 + 6 = 15).
        if (d.size() < 15 || d[2] != 0x60)
            continue;
        ++queries;
        EXPECT_EQ(FormatMac(d.data() + 9), "00:B0:52:AA:00:02");
    }
    EXPECT_EQ(queries, 2);   // the query goes out twice
}

TEST_F(ScanTest, SilentStationEndsWithTheFloorRate)
{
    Load(std::string(R"(
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
[device quiet]
mac = 00:B0:52:AA:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
tx = 0
rx = 120
)"));
    // Taken after Load, so only the pauses made by the scan itself are measured.
    const int64_t before = clock.NowMs();
    const DeviceTable t = Scan();
    ASSERT_EQ(t.count, 2u);
    const DeviceRecord& r = t.devices[1];
    // A reported tx of 0 is recorded as raw 5 and rate 10, while the non-zero rx of 120 is kept
    // unchanged.
    EXPECT_EQ(r.raw_tx, 5u);
    EXPECT_EQ(r.tx_rate, 10u);
    EXPECT_EQ(r.raw_rx, 120u);
    // Woken twice (each 100 ms + 1000 ms) with a 1000 ms settle after each: at least 4.2 s of pauses.
    EXPECT_GE(clock.NowMs() - before, 4200);
}

TEST_F(ScanTest, TableOfTheLastScanAnswersLookUpsByMac)
{
    Load(std::string(R"(
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
model = ORBANEX KLB6162-A-12-30
)") + kRemote6400);
    ASSERT_EQ(Scan().count, 2u);
    const uint8_t local[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x01};
    const uint8_t remote[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
    const uint8_t absent[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x09};
    // A MAC missing from the last table gets the same answer as the older INT6400 class, while
    // ScannedModel returns null for it; the model text keeps only "KLB4100" from "ORBANEX
    // KLB4100-A-10".
    EXPECT_EQ(scan::ScannedChipClass(local), CHIP_CLASS_7420);
    EXPECT_EQ(scan::ScannedChipClass(remote), CHIP_CLASS_6400_OLD);
    EXPECT_EQ(scan::ScannedChipClass(absent), CHIP_CLASS_6400_OLD);
    ASSERT_NE(scan::ScannedModel(remote), nullptr);
    EXPECT_STREQ(scan::ScannedModel(remote), "KLB4100");
    EXPECT_EQ(scan::ScannedModel(absent), nullptr);
    EXPECT_EQ(scan::LastDeviceList().count, 2u);
    // The list view points at the same records array as the stored table rather than at a copy of
    // it.
    EXPECT_EQ(scan::LastDeviceList().records, scan::LastDeviceTable().devices);
}

TEST_F(ScanTest, NoLocalDeviceGivesAnEmptyTable)
{
    Load(R"(
[device local]
role = local
mac = 00:B0:52:AA:00:01
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
no-answer = yes
)");
    // Starts as true so the test can see ScanDevices set it to false; the stored last table must
    // be empty as well.
    bool built = true;
    const DeviceTable t = Scan(&built);
    EXPECT_FALSE(built);
    EXPECT_EQ(t.count, 0u);
    EXPECT_EQ(scan::LastDeviceTable().count, 0u);
}

}  // namespace
