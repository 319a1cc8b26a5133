// Raw Ethernet channel against the fake packet driver.
#include "engine_fixture.h"

#include "backend/engine/channel.h"
#include "backend/engine/messages.h"

using namespace engine;
using namespace enginetest;
using platform::FakePacketDriver;

namespace {

// The EngineTest fixture supplies the fake packet driver, fake clock and host-adapter list used
// below.
class ChannelTest : public EngineTest {};

TEST_F(ChannelTest, ShortFramesArePaddedAndOverlongOnesRefused)
{
    AddInterfaces(1);
    ASSERT_EQ(OpenAllAdapters(), 1);
    // A bare Ethernet header: broadcast destination, source 02:00:00:00:00:10, ethertype 0x88E1.
    const uint8_t header[14] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0x10, 0x88, 0xE1};
    EXPECT_EQ(SendFrame(0, header, sizeof header), 1);
    ASSERT_EQ(driver.Sent().size(), 1u);
    const Bytes& sent = driver.Sent()[0].bytes;
    // The 14-byte frame is padded with 46 zero bytes to 60, the Ethernet minimum without the frame
    // check sequence.
    ASSERT_EQ(sent.size(), 60u);
    EXPECT_TRUE(std::equal(header, header + 14, sent.begin()));
    EXPECT_TRUE(std::all_of(sent.begin() + 14, sent.end(), [](uint8_t b) { return b == 0; }));

    // 1514 bytes is the largest frame accepted. 1515 returns 0 and reaches neither the driver nor
    // the counters.
    std::vector<uint8_t> big(1515, 0xAB);
    EXPECT_EQ(SendFrame(0, big.data(), 1514), 1);
    EXPECT_EQ(SendFrame(0, big.data(), 1515), 0);
    EXPECT_EQ(driver.Sent().size(), 2u);
    // bytesSent counts the padded length, so 60 + 1514 rather than 14 + 1514.
    EXPECT_EQ(Adapter(0).framesSent, 2u);
    EXPECT_EQ(Adapter(0).bytesSent, 60u + 1514u);
}

TEST_F(ChannelTest, NoInterfacesOpensEmptyAndPollsFindNothing)
{
    // Opening with no interfaces still succeeds; every later call then has nothing to work on.
    ASSERT_EQ(OpenAllAdapters(), 1);
    EXPECT_EQ(AdapterCount(), 0);
    uint8_t buf[1514];
    size_t len = 99;
    // len is reset to 0 even though nothing was received, so callers never read a stale length.
    EXPECT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 0);
    EXPECT_EQ(len, 0u);
    const uint8_t dst[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(SendFrame(0, dst, 6), 0);
    // A wait with nothing open still keeps its deadline.
    ConfirmInfo c;
    // With nothing open, no frame can arrive, yet the wait still lets the fake clock run on to
    // 1000 ms before returning false.
    EXPECT_FALSE(WaitVendorConfirm(MMTYPE_NETWORK_INFO, &c));
    EXPECT_EQ(clock.NowMs(), 1000);
    EXPECT_EQ(CloseAllAdapters(), 1);
}

TEST_F(ChannelTest, DriverWithoutInterfaceListFailsToOpen)
{
    // Only a failed interface listing makes the open fail. Compare the empty list above, which
    // succeeds.
    driver.FailEnumeration(true);
    EXPECT_EQ(OpenAllAdapters(), 0);
    EXPECT_EQ(AdapterCount(), 0);
}

TEST_F(ChannelTest, OtherEthertypeIsConsumedAndItsSlotRearmed)
{
    AddInterfaces(1);
    driver.ApplyFilter(false);   // a driver that lets it through anyway
    ASSERT_EQ(OpenAllAdapters(), 1);
    Bytes ip = Confirm0(kHostMac0, kStationA, 0xA001, 60);
    ip[12] = 0x08;               // ethertype 0x0800
    ip[13] = 0x00;
    driver.Queue(0, ip);
    uint8_t buf[1514];
    size_t len = 99;
    // A frame with another ethertype makes the call return 1 with len 0. The frame is counted and
    // its receive slot reposted, but nothing is handed over, and the next call finds the queue
    // empty.
    EXPECT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(driver.Slot(0, 0), FakePacketDriver::SlotState::Posted);
    EXPECT_EQ(Adapter(0).framesReceived, 1u);
    EXPECT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 0);
}

TEST_F(ChannelTest, HomePlugFramesAreCopiedWithTheirAdapter)
{
    AddInterfaces(2);
    ASSERT_EQ(OpenAllAdapters(), 1);
    // The frame is queued on the second interface to show that the adapter it came from is
    // recorded.
    const Bytes f = VersionConfirm(kHostMac0, kLocalDevice, "INT7400-MAC-5-2-5204");
    driver.Queue(1, f);
    uint8_t buf[1514];
    size_t len = 0;
    ASSERT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);
    EXPECT_EQ(Bytes(buf, buf + len), f);
    EXPECT_EQ(LastReceiveAdapter(), 1);
    EXPECT_EQ(driver.Slot(1, 0), FakePacketDriver::SlotState::Posted);
}

TEST_F(ChannelTest, TheFilterProgramKeepsOnlyHomePlugFrames)
{
    AddInterfaces(1);
    ASSERT_EQ(OpenAllAdapters(), 1);
    EXPECT_TRUE(driver.IsPromiscuous(0));
    // Only 0x88E1 and 0x887B pass the installed filter. 0x0800 and 0x88E2 never reach
    // ReceiveAnyFrame.
    for (auto [hi, lo, delivered] : {std::tuple{0x88, 0xE1, true}, {0x88, 0x7B, true}, {0x08, 0x00, false},
                                     {0x88, 0xE2, false}}) {
        Bytes f = Confirm0(kHostMac0, kStationA, 0xA001, 60);
        f[12] = uint8_t(hi);
        f[13] = uint8_t(lo);
        driver.Queue(0, f);
        uint8_t buf[1514];
        size_t len;
        EXPECT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), delivered ? 1 : 0) << std::hex << hi << lo;
    }
    CloseAllAdapters();
    EXPECT_FALSE(driver.IsPromiscuous(0));
    EXPECT_FALSE(driver.IsOpen(0));
}

TEST_F(ChannelTest, NineInterfacesOpenOnlyEightAndUnopenableOnesAreSkipped)
{
    // The adapter table holds eight; the ninth interface is not even opened.
    AddInterfaces(9);
    ASSERT_EQ(OpenAllAdapters(), 1);
    EXPECT_EQ(AdapterCount(), 8);
    EXPECT_FALSE(driver.IsOpen(8));
    CloseAllAdapters();

    // A fresh driver is installed so that interface indexes start again at 0.
    EngineReset();
    platform::FakePacketDriver other;
    EngineInstall(&other, &hosts, &clock);
    const uint8_t mac[6] = {2, 0, 0, 0, 0, 1};
    // Interface "a" is added with false and is skipped on open. "b" becomes the only adapter even
    // though it is the driver's interface 1.
    other.AddInterface("a", mac, false);
    other.AddInterface("b", mac);
    ASSERT_EQ(OpenAllAdapters(), 1);
    EXPECT_EQ(AdapterCount(), 1);
    EXPECT_TRUE(other.IsOpen(1));
    CloseAllAdapters();
}

// Host builds an adapter with MAC 02:00:00:00:00:last, a /24 mask and gateway 0.0.0.0.
platform::HostAdapter Host(uint8_t last, const char* ip)
{
    platform::HostAdapter h;
    const uint8_t mac[6] = {0x02, 0, 0, 0, 0, last};
    std::memcpy(h.address, mac, 6);
    std::strcpy(h.ip, ip);
    std::strcpy(h.mask, "255.255.255.0");
    std::strcpy(h.gateway, "0.0.0.0");
    return h;
}

TEST_F(ChannelTest, HostAdapterSnapshotAndIndexOfCurrent)
{
    AddInterfaces(2);
    ASSERT_EQ(OpenAllAdapters(), 1);
    std::vector<platform::HostAdapter> list;
    // Nine host adapters are listed; the snapshot keeps eight.
    for (uint8_t i = 0; i < 9; ++i)
        list.push_back(Host(uint8_t(0x20 + i), "10.0.0.1"));
    hosts.Set(list);
    SnapshotHostAdapters();
    EXPECT_EQ(HostAdapterCount(), 8);
    // The index is one-based, and 0 means the current adapter's MAC is not among the host
    // adapters.
    EXPECT_EQ(HostAdapterIndexOfCurrent(), 0);   // eth0 (…:10) is not listed

    // Entry 3 takes interface 1's MAC (…:11). Making interface 1 current then gives index 4, one
    // more than its position.
    list[3] = Host(0x11, "192.168.1.5");         // eth1 is the fourth host adapter
    hosts.Set(list);
    SnapshotHostAdapters();
    SetCurrentAdapter(1);
    EXPECT_EQ(HostAdapterIndexOfCurrent(), 4);
    EXPECT_STREQ(HostAdapter(3).ip, "192.168.1.5");
}

}  // namespace
