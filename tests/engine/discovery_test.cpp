// Discovery of the local device, the station list and the rates, in fake time.
#include "engine_fixture.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"
#include "common/pipe_records.h"

using namespace engine;
using namespace enginetest;

namespace {

// The rates show truncation: Av200Over151 maps 76 to 100 (100.66) and 1 to 1; Av500Over381 maps
// 100 to 131 and 65535 to 86003.
TEST(RateFormulas, RawValuesToRates)
{
    struct Case {
        uint32_t raw;
        RateFormula formula;
        double rate;
    } cases[] = {
        {151, RateFormula::Av200Over151, 200}, {1, RateFormula::Av200Over151, 1},
        {0, RateFormula::Av200Over151, 0},     {381, RateFormula::Av500Over381, 500},
        {100, RateFormula::Av500Over381, 131}, {65535, RateFormula::Av500Over381, 86003},
    };
    for (const Case& c : cases) {
        RateTrack t;
        // Each case uses a fresh RateTrack, so only that one raw value decides current.
        UpdateRate(&t, c.raw, c.formula);
        EXPECT_EQ(t.current, c.rate) << c.raw;
    }
    // A second update on the same track shows its lowest, highest and change count: two different
    // values leave changed at 1.
    RateTrack t;
    UpdateRate(&t, 151, RateFormula::Av200Over151);
    UpdateRate(&t, 76, RateFormula::Av200Over151);   // 100
    EXPECT_EQ(t.current, 100);
    EXPECT_EQ(t.lowest, 100);
    EXPECT_EQ(t.highest, 200);
    EXPECT_EQ(t.changed, 1);
}

TEST(StationListParsers, CountsAreCutToWhatTheFrameHolds)
{
    // Announces 5 stations but holds 2 whole entries and part of a third.
    Bytes f0 = StationList0(kHostMac0, kLocalDevice, {{kStationA, 151, 76}, {kStationB, 1, 2}}, 5);
    // For list 0, the count byte is at offset 38 and each entry is 15 bytes. 39 + 30 + 7 holds two
    // whole entries, so an announced 5 is cut to 2.
    f0.resize(39 + 15 * 2 + 7);
    StationList list;
    ASSERT_TRUE(ParseStationList0(f0.data(), f0.size(), &list));
    ASSERT_EQ(list.count, 2u);
    EXPECT_EQ(list.entries[0].rawTx, 151);
    EXPECT_EQ(list.entries[0].rawRx, 76);
    EXPECT_EQ(0, std::memcmp(list.entries[1].mac, kStationB, 6));

    Bytes f1 = StationList1(kHostMac0, kLocalDevice, {{kStationA, 381, 300}}, 200);
    ASSERT_TRUE(ParseStationList1(f1.data(), f1.size(), &list));
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(list.entries[0].rawTx, 381);
    EXPECT_EQ(list.entries[0].rawRx, 300);

    std::vector<Listed> many(40, Listed{kStationA, 1, 1});
    Bytes f2 = StationList0(kHostMac0, kLocalDevice, many);
    ASSERT_TRUE(ParseStationList0(f2.data(), f2.size(), &list));
    // Forty entries are cut to the 32 that a StationList holds.
    EXPECT_EQ(list.count, 32u);

    // 38 bytes stop just before the count byte. 54 bytes are likewise too short for list 1.
    EXPECT_FALSE(ParseStationList0(f0.data(), 38, &list));   // no count byte
    EXPECT_FALSE(ParseStationList1(f1.data(), 54, &list));
}

// A small network behind interface `deviceIface`: a local device that answers
// the version request and both network-information requests.
class DiscoveryTest : public EngineTest {
protected:
    // Network replaces the driver's send hook. Only frames sent on deviceIface are answered:
    // 0xA000 with a version confirm after 2 ms, 0xA038 and 0xA138 with station lists after 5 ms of
    // fake time. The replies are addressed to the request's source MAC.
    void Network(size_t deviceIface, std::string version, std::vector<Listed> stations)
    {
        // stations and version are captured by copy, so the Listed MAC pointers must outlive the
        // hook.
        driver.OnSend([=, this](size_t iface, const Bytes& f) {
            if (iface != deviceIface)
                return;
            const uint8_t* host = f.data() + 6;
            switch (MmtypeOf(f)) {
            case 0xA000: driver.Queue(iface, VersionConfirm(host, kLocalDevice, version), clock.NowMs() + 2); break;
            case 0xA038: driver.Queue(iface, StationList0(host, kLocalDevice, stations), clock.NowMs() + 5); break;
            case 0xA138: driver.Queue(iface, StationList1(host, kLocalDevice, stations), clock.NowMs() + 5); break;
            default: break;
            }
        });
    }
    // Sent frames are counted by MMTYPE, to tell which kind of request discovery chose.
    size_t CountSent(uint16_t mmtype) const
    {
        return std::count_if(driver.Sent().begin(), driver.Sent().end(),
                             [&](const auto& s) { return MmtypeOf(s.bytes) == mmtype; });
    }
};

TEST_F(DiscoveryTest, NothingAnswersWithinTheBounds)
{
    AddInterfaces(2);
    EXPECT_EQ(FindLocalDevice(), 0);
    // 2 interfaces x 3 tries x 100 ms.
    EXPECT_EQ(clock.NowMs(), 600);
    EXPECT_EQ(CountSent(0xA000), 6u);
    EXPECT_EQ(CurrentAdapter(), 1);   // the last interface probed
}

// The device is found on the third interface, which becomes current. The first scan that finds it
// leaves the AV flag clear.
TEST_F(DiscoveryTest, DeviceOnAnotherInterfaceBecomesCurrentWithoutTheAvFlag)
{
    AddInterfaces(3);
    Network(2, "INT6400-MAC-4-1-4102", {});
    ASSERT_EQ(CurrentAdapter(), 0);
    EXPECT_EQ(FindLocalDevice(), 1);
    EXPECT_EQ(CurrentAdapter(), 2);
    EXPECT_FALSE(AvDeviceFlag());
    EXPECT_EQ(Adapter(2).devicePresent, 1);
    EXPECT_EQ(Adapter(2).deviceKind, 4);
    EXPECT_EQ(0, std::memcmp(LocalDeviceMac(), kLocalDevice, 6));
    EXPECT_EQ(engine::Network(2).present, 1);
    EXPECT_EQ(0, std::memcmp(engine::Network(2).localMac, kLocalDevice, 6));
    // Every request went to the local-management address from that interface's MAC.
    for (const auto& s : driver.Sent()) {
        EXPECT_EQ(0, std::memcmp(s.bytes.data(), kLocalManagementMac, 6));
        // Each interface's MAC ends in 0x10 plus its index, so byte 11 shows which interface sent
        // the request.
        EXPECT_EQ(s.bytes[11], 0x10 + s.iface);
    }

    // The next scan starts from interface 2, so the device is on the previous one.
    EXPECT_EQ(FindLocalDevice(), 1);
    // Finding the device again from where the last scan left it sets the flag.
    EXPECT_TRUE(AvDeviceFlag());
}

// Strangers on the segment: what counts as the local device's answer.
TEST_F(DiscoveryTest, LocalSearchTakesOnlyAnswersToItsOwnRequestAndNoRaceDecides)
{
    const uint8_t kImpostor[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x01};   // above kLocalDevice
    const uint8_t kLow[6] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};        // below it
    const uint8_t kOtherHost[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x99};
    // In each case, an impostor's confirm is placed in time and address. The case then states
    // which local device, if any, is found, and how many answers counted.
    struct Case {
        const char* what;
        bool stale;                // the impostor's confirm is already there when the request leaves
        const uint8_t* to;         // where the impostor addresses it (null: our interface)
        const uint8_t* from;       // the impostor's MAC
        bool realAnswers;
        const uint8_t* want;       // the local device found; null: none
        int answering;
    } cases[] = {
        {"confirm that came before the request", true, nullptr, kImpostor, false, nullptr, 0},
        {"confirm addressed to another host", false, kOtherHost, kLow, false, nullptr, 0},
        {"confirm addressed to broadcast", false, kBroadcast, kLow, false, nullptr, 0},
        {"faster impostor beside the real device", false, nullptr, kImpostor, true, kLocalDevice, 2},
        {"impostor alone", false, nullptr, kImpostor, false, kImpostor, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset engine and a new driver, whose wait and time calls are
        // rewired to the fake clock.
        EngineReset();
        driver = platform::FakePacketDriver{};
        driver.SetTime([this] { return clock.NowMs(); }, [this](int64_t ms) { clock.Advance(ms); });
        AddInterfaces(1);
        const Bytes forged = VersionConfirm(c.to ? c.to : kHostMac0, c.from, "INT6400-MAC-4-1-4102");
        if (c.stale)
            driver.Queue(0, forged);
        // The hook captures c by reference. This is valid because it only runs inside
        // FindLocalDevice in the same iteration.
        driver.OnSend([&](size_t iface, const Bytes& f) {
            if (MmtypeOf(f) != 0xA000)
                return;
            if (!c.stale)
                driver.Queue(iface, forged, clock.NowMs());   // the impostor answers at once
            if (c.realAnswers)
                driver.Queue(iface, VersionConfirm(f.data() + 6, kLocalDevice, "INT6400-MAC-4-1-4102"),
                             clock.NowMs() + 3);
        });
        EXPECT_EQ(FindLocalDevice(), c.want ? 1 : 0);
        // An answer that is stale, or addressed to another host or to broadcast, does not count as
        // answering at all.
        EXPECT_EQ(Adapter(0).devicesAnswering, c.answering);
        if (c.want) {
            EXPECT_EQ(FormatMac(LocalDeviceMac()), FormatMac(c.want));
        }
    }
}

// When two devices answer, the one that counts is chosen by MAC order and by the last scan, never
// by which answer arrived first.
TEST_F(DiscoveryTest, SeveralAnsweringDevicesKeepTheOneOfTheLastScanElseTheLowestMac)
{
    const uint8_t kHigh[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x01};
    const uint8_t kLow[6] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    AddInterfaces(1);
    std::vector<const uint8_t*> answering = {kHigh, kLocalDevice};
    driver.OnSend([&](size_t iface, const Bytes& f) {
        if (MmtypeOf(f) != 0xA000)
            return;
        // Answer k arrives 1 + k ms after the request, so order in the list is order of arrival.
        for (size_t k = 0; k < answering.size(); ++k)   // the first listed answers first
            driver.Queue(iface, VersionConfirm(f.data() + 6, answering[k], "INT6400-MAC-4-1-4102"),
                         clock.NowMs() + 1 + int64_t(k));
    });
    // Two adapters on one switch: the lower MAC, not the faster one.
    ASSERT_EQ(FindLocalDevice(), 1);
    // kLocalDevice wins although kHigh answered first, because its MAC is lower.
    EXPECT_EQ(FormatMac(LocalDeviceMac()), FormatMac(kLocalDevice));
    EXPECT_EQ(Adapter(0).devicesAnswering, 2);
    // A newcomer with a still lower MAC does not displace the adapter of the last scan.
    answering = {kLow, kHigh, kLocalDevice};
    // kLow is lower still, but kLocalDevice was the device of the last scan and stays.
    ASSERT_EQ(FindLocalDevice(), 1);
    EXPECT_EQ(FormatMac(LocalDeviceMac()), FormatMac(kLocalDevice));
    // Once that adapter is gone, the lowest of those answering.
    answering = {kHigh, kLow};
    // With the last scan's device gone, the lower of kHigh and kLow is taken.
    ASSERT_EQ(FindLocalDevice(), 1);
    EXPECT_EQ(FormatMac(LocalDeviceMac()), FormatMac(kLow));
}

TEST_F(DiscoveryTest, StationListIsTakenOnlyFromTheLocalDevice)
{
    const uint8_t kImpostor[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x01};
    const uint8_t kFake[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x09};
    AddInterfaces(1);
    Network(0, "INT6400-MAC-4-1-4102", {{kStationA, 151, 76}});
    ASSERT_EQ(FindLocalDevice(), 1);
    driver.OnSend([&](size_t iface, const Bytes& f) {
        const uint8_t* host = f.data() + 6;
        switch (MmtypeOf(f)) {
        case 0xA000: driver.Queue(iface, VersionConfirm(host, kLocalDevice, "INT6400-MAC-4-1-4102"), clock.NowMs() + 2); break;
        case 0xA038:
            // A stranger answers first, from its own MAC, to our interface.
            driver.Queue(iface, StationList0(host, kImpostor, {{kFake, 1, 1}}), clock.NowMs() + 1);
            // The real list from kLocalDevice arrives 4 ms after the impostor's, so taking the
            // first list would pick up kFake.
            driver.Queue(iface, StationList0(host, kLocalDevice, {{kStationA, 151, 76}}), clock.NowMs() + 5);
            break;
        default: break;
        }
    });
    // The hook installed above replaces the one from Network, so the impostor answers this query.
    QueryNetworkStations();
    EXPECT_TRUE(StationInLatestList(kStationA));
    EXPECT_FALSE(StationInLatestList(kFake));
    EXPECT_EQ(FindStation(kFake), nullptr);
}

TEST_F(DiscoveryTest, ListedLocalBroadcastAndZeroMacsAreNotAdded)
{
    AddInterfaces(1);
    Network(0, "INT6400-MAC-4-1-4102",
            {{kLocalDevice, 10, 10}, {kBroadcast, 10, 10}, {kZeroMac, 10, 10}, {kStationA, 151, 1}});
    ASSERT_EQ(FindLocalDevice(), 1);
    const int64_t start = clock.NowMs();
    QueryNetworkStations();
    // Querying takes at least 50 ms for each listed entry, counting the ones that are skipped.
    EXPECT_GE(clock.NowMs() - start, 4 * 50);   // 50 ms per listed entry

    int added = 0;
    // The zero-MAC check counts only table slots that hold a station.
    for (const StationEntry& e : engine::Network(0).stations)
        added += MacIsZero(e.mac) ? 0 : 1;
    EXPECT_EQ(added, 1);
    StationEntry* a = FindStation(kStationA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tx.current, 200);
    EXPECT_EQ(a->rx.current, 1);
    EXPECT_EQ(a->rawTx, 151);
    EXPECT_EQ(a->setting, kStationSetting);
    EXPECT_EQ(a->kind, 4);
    EXPECT_EQ(FindStation(kZeroMac), nullptr);
    EXPECT_EQ(FindStation(kLocalDevice), nullptr);
    // The latest list keeps all four entries as received, even though only one was added to the
    // table.
    EXPECT_EQ(Latest().count, 4);
    EXPECT_TRUE(StationInLatestList(kStationA));
    EXPECT_FALSE(StationInLatestList(kStationB));
    EXPECT_EQ(CountSent(0xA038), 1u);
    EXPECT_EQ(CountSent(0xA138), 0u);
}

// The INT7400 version puts the local device in chip class 7400. It is then asked with 0xA138
// instead of 0xA038, and its raw values use Av500Over381: 381 gives 500 and 200 gives 262.
TEST_F(DiscoveryTest, SeventyFourHundredClassAsksWithHeaderVersionOne)
{
    AddInterfaces(1);
    Network(0, "INT7400-MAC-5-2-5204", {{kStationA, 381, 200}});
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    EXPECT_EQ(LocalChipClass(), CHIP_CLASS_7400);
    EXPECT_EQ(CountSent(0xA138), 1u);
    EXPECT_EQ(CountSent(0xA038), 0u);
    StationEntry* a = FindStation(kStationA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tx.current, 500);
    EXPECT_EQ(a->rx.current, 262);
}

TEST_F(DiscoveryTest, SilentRemoteEndsWithFloorRates)
{
    AddInterfaces(1);
    Network(0, "INT6400-MAC-4-1-4102", {{kStationA, 0, 0}, {kStationB, 151, 151}});
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();

    DeviceRecord records[3] = {};
    std::memcpy(records[0].mac, kLocalDevice, 6);   // the local device, location 0
    std::strcpy(records[0].model, "KLB6100");
    for (int i : {1, 2}) {
        std::memcpy(records[i].mac, i == 1 ? kStationA : kStationB, 6);
        records[i].location = 1;
        std::strcpy(records[i].model, "KLB6100");
    }
    // Station B already reports 151/151, so only A is silent.
    records[2].raw_tx = records[2].raw_rx = 151;
    // Records at location 0 are the local device's and are left as they are.
    WakeSilentStations(records, 3);

    // The silent remote is set to a floor of raw 5/5 and rate 10/10.
    EXPECT_EQ(records[1].raw_tx, 5u);
    EXPECT_EQ(records[1].raw_rx, 5u);
    EXPECT_EQ(records[1].tx_rate, 10u);
    EXPECT_EQ(records[1].rx_rate, 10u);
    // B's rate comes from its raw 151 through Av200Over151.
    EXPECT_EQ(records[2].tx_rate, 200u);
    EXPECT_EQ(records[0].raw_tx, 0u);   // the local record is left alone
    // Woken twice: three 1514-byte frames of type 0x0800 and a 0xA048 query each time.
    size_t wakeFrames = 0;
    for (const auto& s : driver.Sent())
        if (s.bytes.size() == 1514 && s.bytes[12] == 0x08 && s.bytes[13] == 0x00 &&
            std::memcmp(s.bytes.data(), kStationA, 6) == 0)
            ++wakeFrames;
    EXPECT_EQ(wakeFrames, 6u);
    EXPECT_EQ(CountSent(0xA048), 2u);
}

// A 7420-family network reports a sleeping link as 9/9, so there such a remote
// is woken; on a 7400 network 9/9 is a rate like any other and nothing is woken.
class StuckNineNine : public DiscoveryTest {
protected:
    // WakeFramesFor builds a network whose only remote reports raw 9/9, runs WakeSilentStations,
    // and counts the 1514-byte 0x0800 frames addressed to that remote.
    size_t WakeFramesFor(const char* localVersion)
    {
        AddInterfaces(1);
        // The local version string alone decides the chip class, and so whether 9/9 counts as
        // asleep.
        Network(0, localVersion, {{kStationA, 9, 9}});
        EXPECT_EQ(FindLocalDevice(), 1);
        QueryNetworkStations();
        DeviceRecord records[2] = {};
        std::memcpy(records[0].mac, kLocalDevice, 6);
        std::strcpy(records[0].model, "KLB6100");
        std::memcpy(records[1].mac, kStationA, 6);
        records[1].location = 1;
        std::strcpy(records[1].model, "KLB6100");
        records[1].raw_tx = records[1].raw_rx = 9;
        WakeSilentStations(records, 2);
        size_t frames = 0;
        for (const auto& s : driver.Sent())
            if (s.bytes.size() == 1514 && s.bytes[12] == 0x08 && s.bytes[13] == 0x00 &&
                std::memcmp(s.bytes.data(), kStationA, 6) == 0)
                ++frames;
        return frames;
    }
};

// Behind a 7420-class adapter, 9/9 triggers at least one round of wake frames and a 0xA048 query.
TEST_F(StuckNineNine, IsWokenBehindASeventyFourTwentyAdapter)
{
    EXPECT_GE(WakeFramesFor("MAC-QCA7420-1.1.0.844-04-20130508-CS"), 3u);
    EXPECT_EQ(LocalChipClass(), CHIP_CLASS_7420);
    EXPECT_GE(CountSent(0xA048), 1u);
}

// Behind a 7400-class adapter, the same 9/9 triggers neither.
TEST_F(StuckNineNine, IsLeftAloneBehindASeventyFourHundredAdapter)
{
    EXPECT_EQ(WakeFramesFor("INT7400-MAC-5-2-5204"), 0u);
    EXPECT_EQ(LocalChipClass(), CHIP_CLASS_7400);
    EXPECT_EQ(CountSent(0xA048), 0u);
}

// The first list adds MACs 0–29. The second lists 10–39: 10–29 are seen again, 30 and 31 fill the
// table to 32, and 32–39 are dropped.
TEST_F(DiscoveryTest, StationTableHoldsThirtyTwo)
{
    AddInterfaces(1);
    // The MACs are static so that the pointers copied into the hooks stay valid after this loop.
    static uint8_t macs[40][6];
    std::vector<Listed> listed;
    for (int i = 0; i < 40; ++i) {
        const uint8_t m[6] = {0x00, 0xB0, 0x52, 0xBB, 0x00, uint8_t(i + 1)};
        std::memcpy(macs[i], m, 6);
        listed.push_back({macs[i], 10, 10});
    }
    Network(0, "INT6400-MAC-4-1-4102", std::vector<Listed>(listed.begin(), listed.begin() + 30));
    ASSERT_EQ(FindLocalDevice(), 1);
    QueryNetworkStations();
    // The new hook replaces the first one, so the second query answers with the shifted list.
    Network(0, "INT6400-MAC-4-1-4102", std::vector<Listed>(listed.begin() + 10, listed.end()));
    QueryNetworkStations();
    EXPECT_NE(FindStation(macs[31]), nullptr);
    EXPECT_EQ(FindStation(macs[32]), nullptr);   // the table was full
    // A station listed by both queries has seen 2.
    EXPECT_EQ(FindStation(macs[10])->seen, 2);
}

}  // namespace
