// The fast status in fake time: after a scan against plcsim's network logic,
// one station-list exchange with the local adapter, no pauses, and hostile
// answers refused.
#include "tests/scan/scan_fixture.h"

#include "backend/engine/channel.h"
#include "backend/link_status.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using scantest::ScanTest;
using scantest::Text;

// The MACs of the three devices that Network() declares: kLocal is the one with role = local, and
// kRemoteA and kRemoteB are "den" and "attic", which the cases expect in that order.
const uint8_t kLocal[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x01};
const uint8_t kRemoteA[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
const uint8_t kRemoteB[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x03};

// A local adapter of the given firmware and two remotes, one of them named.
std::string Network(const char* localVersion)
{
    // The firmware of the local adapter picks the message version of its list. The kInt6400 cases
    // expect rates scaled by 200/151 and the kInt7400 cases by 500/381. The raw tx/rx given here
    // are only what the scan sees, and the tests overwrite them afterwards.
    return std::string("[device local]\nrole = local\nmac = 00:B0:52:AA:00:01\nversion = ") + localVersion +
           "\nmodel = ORBANEX KLB6100-B-20\n"
           "[device den]\nmac = 00:B0:52:AA:00:02\nversion = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B\n"
           "model = ORBANEX KLB4100-A-10\nname = Den\ntx = 151\nrx = 76\n"
           "[device attic]\nmac = 00:B0:52:AA:00:03\nversion = MAC-QCA7420-1.5.0.26-10-20200408-CS\n"
           "model = ORBANEX KLB6162-A-12\ntx = 381\nrx = 300\n";
}

constexpr const char* kInt6400 = "INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B";   // lists in version 0
constexpr const char* kInt7400 = "INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B";   // lists in version 1

// Real wall-clock milliseconds since the epoch. t.time_ms is checked against these, not against
// the fake clock, whose time stands still while nothing waits.
int64_t WallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class LinkStatusTest : public ScanTest {
protected:
    // Looks up the simulated adapter built by Load, so that a test can change its spec after the
    // scan and before the status read.
    plcsim::Adapter& Sim(const uint8_t mac[6])
    {
        plcsim::Mac m;
        std::memcpy(m.data(), mac, 6);
        return *net->Find(m);
    }

    // Station-list requests sent since the last ClearSent.
    std::vector<uint16_t> ListRequests() const
    {
        // Bytes 15 and 16 are read as a little-endian message type, so 0x38 then 0xA0 gives
        // 0xA038. Frames of 16 bytes or fewer are skipped, and only the two list request types are
        // kept.
        std::vector<uint16_t> types;
        for (const auto& f : driver.Sent())
            if (f.bytes.size() > 16) {
                const uint16_t t = uint16_t(f.bytes[15] | f.bytes[16] << 8);
                if (t == 0xA038 || t == 0xA138)
                    types.push_back(t);
            }
        return types;
    }
};

TEST_F(LinkStatusTest, BeforeAnyScanFoundALocalAdapterItSaysSoAndSendsNothing)
{
    LinkStatusTable t;
    // Filling the table with 0xAB shows that a failed read still writes reason, count and
    // local_mac, rather than leaving old bytes there.
    std::memset(&t, 0xAB, sizeof t);
    EXPECT_FALSE(ReadLinkStatus(t));
    EXPECT_EQ(t.reason, LINK_STATUS_NO_SCAN);
    EXPECT_EQ(t.count, 0u);
    EXPECT_TRUE(MacIsZero(t.local_mac));
    EXPECT_TRUE(driver.Sent().empty());

    // A scan that found no local adapter leaves it so.
    Load("[device lonely]\nmac = 00:B0:52:AA:00:09\nversion = INT6400-MAC-4-1-4102-00-2837-20100511-FINAL-B\n");
    Scan();
    // Clearing the sent frames here makes the empty check below cover only the status read, not
    // the scan's own search.
    driver.ClearSent();
    EXPECT_FALSE(ReadLinkStatus(t));
    EXPECT_EQ(t.reason, LINK_STATUS_NO_SCAN);
    EXPECT_TRUE(driver.Sent().empty());
}

TEST_F(LinkStatusTest, OneExchangeInTheScansMessageVersionGivesTheRatesOfNow)
{
    struct Case {
        const char* localVersion;
        uint16_t request;
        int denTx, denRx, atticTx, atticRx;               // raw, as the simulated network lists them
        uint16_t wantDenTx, wantDenRx, wantAtticTx, wantAtticRx;   // Mbit/s
    };
    const Case cases[] = {
        // Version 0 holds one byte per rate: 381 and 300 show as 255.
        {kInt6400, 0xA038, 75, 38, 381, 300, 75 * 200 / 151, 38 * 200 / 151, 255 * 200 / 151, 255 * 200 / 151},
        // Version 1: 65535 Mbit/s is as high as the record's field goes.
        {kInt7400, 0xA138, 75, 38, 65535, 150, 75 * 500 / 381, 38 * 500 / 381, 65535, 150 * 500 / 381},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localVersion);
        // TearDown then SetUp resets the engine and the scan state, so each case starts without
        // the previous case's scan or local adapter.
        TearDown();
        SetUp();
        Load(Network(c.localVersion));
        bool built = false;
        Scan(&built);
        ASSERT_TRUE(built);
        // The rates change after the scan: the status tells the new ones.
        Sim(kRemoteA).spec.tx = c.denTx;
        Sim(kRemoteA).spec.rx = c.denRx;
        Sim(kRemoteB).spec.tx = c.atticTx;
        Sim(kRemoteB).spec.rx = c.atticRx;
        driver.ClearSent();
        // If the fake clock has not moved by the end of the read, no pause ran on it.
        const int64_t clockBefore = clock.NowMs();
        const int64_t wallBefore = WallMs();

        LinkStatusTable t;
        ASSERT_TRUE(ReadLinkStatus(t));
        EXPECT_EQ(ListRequests(), std::vector<uint16_t>{c.request});
        EXPECT_EQ(driver.Sent().size(), 1u) << "one exchange, nothing else";
        EXPECT_EQ(clock.NowMs(), clockBefore) << "no pause";
        EXPECT_EQ(t.reason, LINK_STATUS_OK);
        EXPECT_GE(t.time_ms, wallBefore);
        EXPECT_LE(t.time_ms, WallMs());
        EXPECT_EQ(std::memcmp(t.local_mac, kLocal, 6), 0);
        EXPECT_EQ(t.default_key, 1);
        ASSERT_EQ(t.count, 2u);
        EXPECT_EQ(std::memcmp(t.stations[0].mac, kRemoteA, 6), 0);
        EXPECT_EQ(t.stations[0].tei, 2);
        EXPECT_EQ(t.stations[0].tx_rate, c.wantDenTx);
        EXPECT_EQ(t.stations[0].rx_rate, c.wantDenRx);
        EXPECT_EQ(Text(t.stations[0].name, sizeof t.stations[0].name), "Den");
        EXPECT_EQ(std::memcmp(t.stations[1].mac, kRemoteB, 6), 0);
        EXPECT_EQ(t.stations[1].tei, 3);
        EXPECT_EQ(t.stations[1].tx_rate, c.wantAtticTx);
        EXPECT_EQ(t.stations[1].rx_rate, c.wantAtticRx);
        EXPECT_EQ(Text(t.stations[1].name, sizeof t.stations[1].name), "");
        // The slot after the last listed station must still hold a zero MAC.
        EXPECT_TRUE(MacIsZero(t.stations[2].mac));
    }
}

TEST_F(LinkStatusTest, AStationThatLeftAfterTheScanIsNotListed)
{
    Load(Network(kInt6400));
    Scan();
    // Silent for an hour past base, so the simulated local adapter leaves this remote out of its
    // list.
    Sim(kRemoteA).silentUntil = base + std::chrono::hours(1);   // restarting: off the list
    LinkStatusTable t;
    ASSERT_TRUE(ReadLinkStatus(t));
    ASSERT_EQ(t.count, 1u);
    EXPECT_EQ(std::memcmp(t.stations[0].mac, kRemoteB, 6), 0);
}

TEST_F(LinkStatusTest, ALocalAdapterThatDoesNotAnswerFailsWithinTheScansTries)
{
    Load(Network(kInt6400));
    Scan();
    Sim(kLocal).spec.faults.noAnswer = true;
    driver.ClearSent();
    const int64_t before = clock.NowMs();
    LinkStatusTable t;
    EXPECT_FALSE(ReadLinkStatus(t));
    EXPECT_EQ(t.reason, LINK_STATUS_NO_ANSWER);
    EXPECT_EQ(std::memcmp(t.local_mac, kLocal, 6), 0);
    EXPECT_EQ(t.count, 0u);
    // Three list requests and at most three seconds of fake time: the read retries as often as the
    // scan does, and each try waits for one deadline.
    EXPECT_EQ(ListRequests().size(), 3u);
    EXPECT_LE(clock.NowMs() - before, 3 * 1000) << "three waits of the list's deadline, no more";
}

TEST_F(LinkStatusTest, RawSocketsThatCannotBeOpenedAgainAreSaidSo)
{
    Load(Network(kInt6400));
    Scan();
    // Closing the adapters and failing enumeration makes the reopen of raw sockets fail inside
    // ReadLinkStatus.
    engine::CloseAllAdapters();
    driver.FailEnumeration(true);
    LinkStatusTable t;
    EXPECT_FALSE(ReadLinkStatus(t));
    EXPECT_EQ(t.reason, LINK_STATUS_NO_RAW_ACCESS);
    // Once they open again, the interface keeps the adapter the scan found on it.
    driver.FailEnumeration(false);
    ASSERT_TRUE(ReadLinkStatus(t));
    EXPECT_EQ(t.count, 2u);
    EXPECT_EQ(std::memcmp(t.local_mac, kLocal, 6), 0);
}

// Answers that a hostile or broken local adapter might give, in place of the
// network logic's: each is read within its bytes or refused.
TEST_F(LinkStatusTest, HostileStationListsAreReadWithinTheirBytesOrRefused)
{
    using Bytes = std::vector<uint8_t>;
    const uint8_t broadcast[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t zero[6] = {};
    const uint8_t stranger[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x07};
    struct Entry {
        const uint8_t* mac;
        uint8_t tei;
        uint8_t tx, rx;
    };
    // A version-0 list from src: count at 38, 15-byte entries from 39.
    auto list0 = [](const uint8_t* src, const std::vector<Entry>& entries, int announced, size_t cutTo) {
        Bytes f(39 + 15 * entries.size(), 0);
        std::memcpy(f.data(), scantest::kHostMac, 6);
        std::memcpy(f.data() + 6, src, 6);
        f[12] = 0x88;
        f[13] = 0xE1;
        f[15] = 0x39;
        f[16] = 0xA0;
        f[17] = 0x00;
        f[18] = 0xB0;
        f[19] = 0x52;
        f[20] = 1;
        f[38] = uint8_t(announced < 0 ? entries.size() : size_t(announced));
        for (size_t i = 0; i < entries.size(); ++i) {
            std::memcpy(f.data() + 39 + 15 * i, entries[i].mac, 6);
            f[39 + 15 * i + 6] = entries[i].tei;
            f[39 + 15 * i + 13] = entries[i].tx;
            f[39 + 15 * i + 14] = entries[i].rx;
        }
        if (cutTo)
            f.resize(cutTo);
        return f;
    };
    struct Case {
        const char* what;
        Bytes answer;
        bool ok;
        std::vector<const uint8_t*> listed;
    };
    const Case cases[] = {
        {"cut before the count", list0(kLocal, {{kRemoteA, 2, 151, 151}}, -1, 38), false, {}},
        {"count of 255, two entries", list0(kLocal, {{kRemoteA, 2, 151, 151}, {kRemoteB, 3, 1, 1}}, 255, 0), true,
         {kRemoteA, kRemoteB}},
        {"last entry cut in its middle", list0(kLocal, {{kRemoteA, 2, 151, 151}, {kRemoteB, 3, 1, 1}}, -1, 39 + 15 + 14),
         true, {kRemoteA}},
        {"itself, zero, broadcast and a repeat are left out",
         list0(kLocal, {{kLocal, 1, 9, 9}, {zero, 0, 9, 9}, {broadcast, 9, 9, 9}, {kRemoteB, 3, 1, 1}, {kRemoteB, 4, 2, 2}},
               -1, 0),
         true, {kRemoteB}},
        {"a list from another adapter is no answer", list0(stranger, {{kRemoteA, 2, 151, 151}}, -1, 0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load(Network(kInt6400));
        Scan();
        // This replaces the handler that Load installed, so the network logic no longer answers.
        // Each version-0 list request (bytes 0x38, 0xA0) gets the case's crafted answer instead.
        driver.OnSend([&](size_t, const std::vector<uint8_t>& f) {
            if (f.size() > 16 && f[15] == 0x38 && f[16] == 0xA0)
                driver.Queue(0, c.answer);
        });
        LinkStatusTable t;
        EXPECT_EQ(ReadLinkStatus(t), c.ok);
        // A refused answer reports the same reason as silence, and the count must still match the
        // listed MACs.
        EXPECT_EQ(t.reason, c.ok ? LINK_STATUS_OK : LINK_STATUS_NO_ANSWER);
        ASSERT_EQ(t.count, c.listed.size());
        for (size_t i = 0; i < c.listed.size(); ++i)
            EXPECT_EQ(std::memcmp(t.stations[i].mac, c.listed[i], 6), 0) << i;
        if (c.ok && !c.listed.empty() && c.listed[0] == kRemoteB) {
            // The repeated station appears with tei 3 and then tei 4, so tei 3 shows that the
            // earlier entry was kept.
            EXPECT_EQ(t.stations[0].tei, 3) << "the first entry of a repeated station counts";
        }
    }
}

}  // namespace
