// Device settings against fake adapters: rename in both layouts, LED now and
// stored, QoS priorities written and read back, factory reset and the
// wireless marker.
#include "settings_fixture.h"

#include "backend/engine/identification.h"
#include "backend/engine/param_write.h"
#include "backend/engine/settings.h"

using namespace engine;
using namespace settingstest;

namespace {

// Two more station addresses beside the fixture's kStationA and kStationB; kStationD also serves
// as a device missing from the table in the factory-reset test.
inline const uint8_t kStationC[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x04};
inline const uint8_t kStationD[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x05};

// Offsets where two blocks differ.
std::vector<size_t> Differences(const Bytes& a, const Bytes& b)
{
    // Only the common prefix is compared, so a length difference is not reported: a 4-byte block
    // against a 6-byte one yields at most offsets 0 to 3.
    std::vector<size_t> out;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            out.push_back(i);
    return out;
}

// Ranges are half-open [from, to), so with {156, 168} the offset 168 counts as outside; an empty
// offset list is always accepted.
bool OnlyWithin(const std::vector<size_t>& offsets, std::initializer_list<std::pair<size_t, size_t>> ranges)
{
    for (size_t o : offsets) {
        bool inside = false;
        for (auto [from, to] : ranges)
            inside = inside || (o >= from && o < to);
        if (!inside)
            return false;
    }
    return true;
}

// The extender commands, recorded.
std::vector<std::pair<char, std::string>> g_extenderCalls;
// Keeps the command letter with the 6 raw address bytes as a string, so a call can be compared
// against Key(...) of a station; returning true makes every extender command succeed.
bool Note(char what, const uint8_t mac[6])
{
    g_extenderCalls.push_back({what, std::string(reinterpret_cast<const char*>(mac), 6)});
    return true;
}

class SettingsOpsTest : public SettingsTest {
protected:
    // g_extenderCalls is shared by every test in this file, so it is emptied before the recorders
    // are installed; each recorder is a capture-less lambda that only forwards to Note with its
    // own letter.
    void SetUp() override
    {
        SettingsTest::SetUp();
        g_extenderCalls.clear();
        ExtenderCommands commands;
        commands.factoryReset = [](const uint8_t m[6]) { return Note('F', m); };
        commands.ledCommand = [](const uint8_t m[6]) { return Note('L', m); };
        commands.qosNotice = [](const uint8_t m[6]) { return Note('Q', m); };
        InstallExtenderCommands(commands);
    }
    // The empty command set is installed before the base teardown, so the recorders do not outlive
    // this fixture.
    void TearDown() override
    {
        InstallExtenderCommands({});
        SettingsTest::TearDown();
    }
    // Builds a view over the current table on each call; a table assigned later in a test is seen
    // by the next List() call.
    DeviceList List() const { return {table.data(), table.size()}; }
    std::vector<DeviceRecord> table;
};

// Exactly twelve bytes with no terminator, the width of the name field the rename tests check.
const uint8_t kName[12] = {'L', 'i', 'v', 'i', 'n', 'g', ' ', 'r', 'o', 'o', 'm', '1'};

// Older layout: the name lands at 156 to 168, and 8 to 12 is the only other range allowed to
// change. The fake clock must advance by at least 5000 ms, and no 0xA01C frame may go out.
TEST_F(SettingsOpsTest, RenameOfTheOlderLayoutChangesTwelveBytesAndTheChecksum)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    const Bytes before = a.block;
    table = {Record(kLocalDevice, 0, 0, "KLB6100"), Record(kStationA, 1, CHIP_CLASS_6400_42, "KLB6100")};
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetDeviceName(List(), kStationA, kName), 1);
    EXPECT_GE(clock.NowMs() - start, 5000);   // the adapter restarts after the commit
    EXPECT_EQ(Bytes(a.block.begin() + 156, a.block.begin() + 168), Bytes(kName, kName + 12));
    EXPECT_TRUE(OnlyWithin(Differences(before, a.block), {{156, 168}, {8, 12}}));
    EXPECT_TRUE(RefOlderConsistent(a.block));
    EXPECT_TRUE(SentOf(0xA01C).empty());
}

TEST_F(SettingsOpsTest, RenameOfAContainerChangesTwelveBytesAtH348AndTheChecksums)
{
    FakeAdapter& a = Add(kStationA, Container(1024), true);
    const Bytes before = a.block;
    table = {Record(kLocalDevice, 0, 0, "KLB6100"), Record(kStationA, 1, CHIP_CLASS_7420, "KLB6162")};
    EXPECT_EQ(SetDeviceName(List(), kStationA, kName), 1);
    // h is the offset where the payload of the block built by Container(1024) begins; the name
    // sits at h + 348 and the two checksums at h + 116 and h + 188.
    const size_t h = 768;
    EXPECT_EQ(Bytes(a.block.begin() + h + 348, a.block.begin() + h + 360), Bytes(kName, kName + 12));
    EXPECT_TRUE(OnlyWithin(Differences(before, a.block), {{h + 348, h + 360}, {h + 116, h + 120}, {h + 188, h + 192}}));
    EXPECT_EQ(a.restarts, 1);
    EXPECT_TRUE(SentOf(0xA148).empty());
}

TEST_F(SettingsOpsTest, LocalExtenderRenameHandsOverItsKeyAndIsNotRestarted)
{
    FakeAdapter& local = Add(kLocalDevice, Container(1024), true);
    DeviceRecord r = Record(kLocalDevice, 0, CHIP_CLASS_7420, "KWX6100");
    // A recognisable fill, so the sixteen key bytes can be found in the 60-byte 0xA148 frame at
    // offsets 32 to 48.
    std::memset(r.dak, 0xD5, 16);
    table = {r};
    EXPECT_EQ(SetDeviceName(List(), kLocalDevice, kName), 1);
    const auto transfer = SentOf(0xA148, kLocalDevice);
    ASSERT_EQ(transfer.size(), 1u);
    EXPECT_EQ(transfer[0].size(), 60u);
    EXPECT_EQ(transfer[0][24], 1);
    EXPECT_EQ(transfer[0][27], 1);
    EXPECT_EQ(transfer[0][30], 16);
    EXPECT_EQ(Bytes(transfer[0].begin() + 32, transfer[0].begin() + 48), Bytes(16, 0xD5));
    EXPECT_EQ(local.restarts, 0);
}

TEST_F(SettingsOpsTest, AnUnansweredPieceFailsTheRenameThoughTheCommitIsSent)
{
    // The adapter stages over the block it holds: without the piece it still
    // finds a consistent block and confirms the commit.
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    // The fake never answers the write of the piece at offset 1024; it keeps its old copy there,
    // so the commit still succeeds while SetDeviceName reports 0.
    a.silentWrites = {1024};
    table = {Record(kStationA, 1, 0, "KLB6100")};
    EXPECT_EQ(SetDeviceName(List(), kStationA, kName), 0);
    EXPECT_EQ(SentOf(0xA020, kStationA).size(), 1u + 3 + 1);
    EXPECT_EQ(a.commits, 1);
}

TEST_F(SettingsOpsTest, ABlockWithAMissingPieceIsNeverWrittenBack)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    table = {Record(kStationA, 1, 0, "KLB6100")};
    // The adapter goes quiet on reads of the second piece: that piece reads as zeros.
    driver.OnSend([this, &a](size_t iface, const Bytes& f) {
        // Only the read of the piece at offset 1024 (the 32-bit field at 24) goes unanswered;
        // every other frame gets the fake's normal answer.
        if (MmtypeOf(f) == 0xA024 && U32At(f, 24) == 1024)
            return;
        Answer(iface, f);
    });
    EXPECT_EQ(SetDeviceName(List(), kStationA, kName), 0);
    // A failed read must stop the rename before any write (0xA020) or commit (0xA028) frame.
    EXPECT_TRUE(SentOf(0xA020).empty());
    EXPECT_TRUE(SentOf(0xA028).empty());
    EXPECT_TRUE(a.writes.empty());
}

TEST(LedValues, TableOfModes)
{
    // Each case gives the expected entry count and a pattern: every entry in range takes its gpio
    // from gpios and value v, except entry 2, which takes m, t1 and t2; v, m and t1 all zero means
    // every entry is expected zero.
    struct Case {
        int mode;
        bool longForm;
        uint8_t count;
        uint8_t v, m, t1, t2;   // all zero: no entries
    } cases[] = {
        {0, false, 7, 0xFF, 0, 40, 60}, {1, false, 7, 0, 1, 40, 60}, {2, false, 7, 0xFF, 0, 50, 80},
        {3, false, 7, 0, 5, 50, 80},    {4, false, 7, 0xFF, 0, 40, 60}, {5, false, 7, 0, 1, 40, 60},
        {6, false, 7, 0, 0, 0, 0},      {-1, false, 7, 0, 0, 0, 0},     {6, true, 9, 0xFF, 0, 50, 80},
        {7, true, 9, 0, 5, 50, 80},     {4, true, 9, 0, 0, 0, 0},       {9, true, 9, 0, 0, 0, 0},
    };
    // The short form uses the first seven of these, the long form all nine.
    const uint8_t gpios[9] = {0, 1, 2, 4, 6, 10, 11, 17, 26};
    for (const Case& c : cases) {
        LedEntry e[kLedLongEntries];
        ASSERT_EQ(LedEntries(c.mode, c.longForm, e), c.count) << c.mode;
        const bool none = c.v == 0 && c.m == 0 && c.t1 == 0;
        for (size_t i = 0; i < kLedLongEntries; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " entry " << i);
            if (none || i >= c.count) {
                // OR-ing the four fields checks that all of them are zero at once.
                EXPECT_EQ(e[i].gpio | e[i].value | e[i].t1 | e[i].t2, 0);
                continue;
            }
            EXPECT_EQ(e[i].gpio, gpios[i]);
            EXPECT_EQ(e[i].value, i == 2 ? c.m : c.v);
            EXPECT_EQ(e[i].t1, i == 2 ? c.t1 : 0);
            EXPECT_EQ(e[i].t2, i == 2 ? c.t2 : 0);
        }
    }
}

// In the 0xA094 frame, byte 20 holds the entry count and 4-byte entries start at 21. Entry 2 is at
// 21 + 8, so mode 3 short and mode 7 long both give {2, 5, 50, 80}; 21 + 32 is entry 8, the last
// long-form gpio, 26.
TEST_F(SettingsOpsTest, LedNowPicksItsFormByModel)
{
    Add(kStationA, {});
    Add(kStationB, {});
    table = {Record(kStationA, 1, CHIP_CLASS_7420, "KLB6162"), Record(kStationB, 1, CHIP_CLASS_7420, "KLB6100"),
             Record(kStationC, 1, CHIP_CLASS_7420, "KLBW4100v2")};
    EXPECT_EQ(SetLedNow(List(), kStationA, 3), 1);   // long mode 7
    EXPECT_EQ(SetLedNow(List(), kStationB, 3), 1);   // short mode 3
    const auto a = SentOf(0xA094, kStationA), b = SentOf(0xA094, kStationB);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0][20], 9);
    EXPECT_EQ(Bytes(a[0].begin() + 21 + 8, a[0].begin() + 21 + 12), (Bytes{2, 5, 50, 80}));
    EXPECT_EQ(Bytes(a[0].begin() + 21 + 32, a[0].begin() + 21 + 36), (Bytes{26, 0, 0, 0}));
    EXPECT_EQ(b[0][20], 7);
    EXPECT_EQ(Bytes(b[0].begin() + 21 + 8, b[0].begin() + 21 + 12), (Bytes{2, 5, 50, 80}));
    EXPECT_EQ(b[0][21 + 28], 0);   // nothing after the seventh entry

    EXPECT_EQ(SetLedNow(List(), kStationC, 2), 1);   // over the extender protocol
    ASSERT_EQ(g_extenderCalls.size(), 1u);
    EXPECT_EQ(g_extenderCalls[0].first, 'L');
    EXPECT_TRUE(SentOf(0xA094, kStationC).empty());

    // A non-zero GPIO status makes the fake refuse. The frame count of 4 is the earlier successful
    // frame plus three tries, and the clock may move by at most 6 ms.
    adapters[Key(kStationB)].gpioStatus = 1;   // three tries, no pause between them
    const int64_t start = clock.NowMs();
    EXPECT_EQ(SetLedNow(List(), kStationB, 2), 0);
    EXPECT_EQ(SentOf(0xA094, kStationB).size(), 4u);
    EXPECT_LE(clock.NowMs() - start, 3 * 2);
}

TEST_F(SettingsOpsTest, StoredLedOptionsOfEveryKind)
{
    // Each kind lists the bytes it must set in an older block; offsets 8 to 11 are also allowed to
    // change, so a checksum may move.
    struct Case {
        int kind;
        bool on;
        std::vector<std::pair<size_t, uint8_t>> bytes;
    } cases[] = {
        {0, true, {{8026, 27}}},
        {0, false, {{8026, 11}}},
        {1, true, {{8580, 64}, {8610, 64}}},
        {1, false, {{8580, 0}, {8610, 0}}},
        {2, true, {{10898, 100}, {10899, 1}}},
        {2, false, {{10898, 0}, {10899, 0}}},
    };
    for (const Case& c : cases) {
        // A fresh adapter for kStationA in each round, so one case's bytes cannot leak into the
        // next.
        FakeAdapter& a = Add(kStationA, OlderBlock(11000));
        const Bytes before = a.block;
        // An empty device list: the stored option is written by kind alone, without any table
        // record.
        EXPECT_EQ(StoreLedSetting({}, kStationA, c.on, c.kind), 1) << c.kind;
        std::vector<size_t> changed = {8, 9, 10, 11};
        for (auto [at, v] : c.bytes) {
            EXPECT_EQ(a.block[at], v) << c.kind << " at " << at;
            changed.push_back(at);
        }
        // Every changed offset must be one that is allowed; an allowed offset that stays the same
        // is not an error.
        for (size_t at : Differences(before, a.block))
            EXPECT_NE(std::find(changed.begin(), changed.end(), at), changed.end()) << c.kind << " at " << at;
    }
    // Kind 32: the container byte 6994, then a restart.
    FakeAdapter& c = Add(kStationB, Container(6400), true);
    EXPECT_EQ(StoreLedSetting({}, kStationB, false, 32), 1);
    EXPECT_EQ(c.block[6994], 0x65);
    EXPECT_EQ(c.restarts, 1);
    // The two extender models keep it on their IP side: nothing is sent.
    table = {Record(kStationC, 1, CHIP_CLASS_7420, "KWX6100")};
    driver.ClearSent();
    EXPECT_EQ(StoreLedSetting(List(), kStationC, true, 32), 1);
    EXPECT_TRUE(driver.Sent().empty());
    // A class with no known option, or a block too short for it: refused.
    EXPECT_EQ(StoreLedSetting({}, kStationA, true, 3), 0);
    Add(kStationD, OlderBlock(4096));
    EXPECT_EQ(StoreLedSetting({}, kStationD, true, 0), 0);
    EXPECT_TRUE(SentOf(0xA020).empty());
}

QosBlock Rules()
{
    // Two port rules and one MAC rule with priorities 3, 2 and 1, VLAN classification on and ToS
    // off; the tests below check the bytes against these values.
    QosBlock q{};
    q.port_rule_count = 2;
    q.port_rules[0].port = 8080;
    q.port_rules[0].priority = 3;
    q.port_rules[1].port = 53;
    q.port_rules[1].priority = 2;
    q.mac_rule_count = 1;
    std::memcpy(q.mac_rules[0].mac, kStationB, 6);
    q.mac_rules[0].priority = 1;
    q.vlan_classification = 1;
    q.tos_classification = 0;
    return q;
}

TEST_F(SettingsOpsTest, PriorityRequestsOverTheLimitsAreRefusedBeforeAnyFrame)
{
    Add(kLocalDevice, OlderBlock(2048));
    table = {Record(kLocalDevice, 0, 0, "KLB6100")};
    QosBlock q = Rules();
    // Nine rules of either kind exceed the limit, and port 70000 does not fit in the two port
    // bytes (at most 65535); each is refused with no frame sent.
    q.mac_rule_count = 9;
    EXPECT_EQ(SetPriorities(List(), q), 0);
    q = Rules();
    q.port_rule_count = 9;
    EXPECT_EQ(SetPriorities(List(), q), 0);
    q = Rules();
    q.port_rules[1].port = 70000;
    EXPECT_EQ(SetPriorities(List(), q), 0);
    EXPECT_TRUE(driver.Sent().empty());
}

// Devices are written from the last record to the first, skipping class 3 and any record built
// with the third-token flag. The VLAN and ToS maps come from the local record, not from the
// request.
TEST_F(SettingsOpsTest, PrioritiesGoFromTheLastRecordToTheFirstAndReadBack)
{
    FakeAdapter& local = Add(kLocalDevice, OlderBlock(2048));
    FakeAdapter& a = Add(kStationA, OlderBlock(1200));
    Add(kStationB, OlderBlock(2048));
    Add(kStationC, OlderBlock(2048));
    FakeAdapter& klu = Add(kStationD, OlderBlock(2048));
    DeviceRecord localRecord = Record(kLocalDevice, 0, CHIP_CLASS_6400_OLD, "KLB6100");
    const uint8_t vlan[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    const uint8_t tos[8] = {3, 3, 3, 3, 0, 0, 0, 0};
    std::memcpy(localRecord.qos.vlan_priorities, vlan, 8);
    std::memcpy(localRecord.qos.tos_priorities, tos, 8);
    table = {localRecord, Record(kStationA, 1, CHIP_CLASS_7400, "KLB6100"),
             Record(kStationB, 1, CHIP_CLASS_6400_45, "KLB6100"),           // class 3: skipped
             Record(kStationC, 1, CHIP_CLASS_6400_OLD, "KLB6100", true),    // third token "01": skipped
             Record(kStationD, 1, CHIP_CLASS_6400_42, "KLU4151")};
    QosBlock q = Rules();
    std::memset(q.vlan_priorities, 1, 8);   // the request's maps are not used
    const int64_t start = clock.NowMs();
    ASSERT_EQ(SetPriorities(List(), q), 1);
    EXPECT_GE(clock.NowMs() - start, 5 * 1000 + 5000);

    // Order: last record first; skipped devices get no frame.
    std::vector<std::string> order;
    // Each commit frame begins with its destination address, so Key of its first bytes tells which
    // device was committed.
    for (const auto& s : driver.Sent())
        if (MmtypeOf(s.bytes) == 0xA028)
            order.push_back(Key(s.bytes.data()));
    EXPECT_EQ(order, (std::vector<std::string>{Key(kStationD), Key(kStationA), Key(kLocalDevice)}));
    EXPECT_TRUE(SentOf(0xA020, kStationB).empty());
    EXPECT_TRUE(SentOf(0xA020, kStationC).empty());
    ASSERT_EQ(g_extenderCalls.size(), 1u);
    EXPECT_EQ(g_extenderCalls[0], (std::pair<char, std::string>{'Q', Key(kStationD)}));

    for (FakeAdapter* d : {&local, &a, &klu}) {
        const Bytes& b = d->block;
        EXPECT_EQ(b[544], 1);
        EXPECT_EQ(b[545], 0);
        // Four 2-bit entries, lowest bits first: 0 + 1·4 + 2·16 + 3·64 = 228 = 0xE4; likewise 3 +
        // 2·4 + 1·16 + 0·64 = 27 = 0x1B. The ToS map 3,3,3,3 gives 0xFF and 0,0,0,0 gives 0x00.
        EXPECT_EQ(b[548], 0xE4);   // entries 0-3: 0, 1, 2, 3
        EXPECT_EQ(b[549], 0x1B);   // 3, 2, 1, 0
        EXPECT_EQ(b[550], 0xFF);
        EXPECT_EQ(b[551], 0x00);
        EXPECT_EQ(b[552], 3);
        // Port rules first: priority, kind 0xE1, port big-endian at 12-13.
        EXPECT_EQ(b[560], 3);
        EXPECT_EQ(b[564], 0xE1);
        EXPECT_EQ(b[560 + 12], 0x1F);
        EXPECT_EQ(b[560 + 13], 0x90);
        EXPECT_EQ(b[588 + 13], 53);
        EXPECT_EQ(b[616], 1);   // then the MAC rule
        EXPECT_EQ(b[616 + 4], 0);
        EXPECT_EQ(Bytes(b.begin() + 616 + 12, b.begin() + 616 + 18), Bytes(kStationB, kStationB + 6));
        // Unused rule slots up to offset 1008 are zero, which is why a block of 1007 bytes is
        // rejected below.
        EXPECT_TRUE(std::all_of(b.begin() + 644, b.begin() + 1008, [](uint8_t x) { return x == 0; }));
        EXPECT_TRUE(RefOlderConsistent(b));
    }

    QosBlock back;
    ASSERT_TRUE(ReadPriorities(local.block.data(), local.block.size(), &back));
    QosBlock expected = Rules();
    std::memcpy(expected.vlan_priorities, vlan, 8);
    std::memcpy(expected.tos_priorities, tos, 8);
    // Reading back also fills the split port bytes: 8080 gives low 0x90 and high 0x1F, and 53
    // gives low 53 and high 0.
    expected.port_rules[0].port_low = 0x90;
    expected.port_rules[0].port_high = 0x1F;
    expected.port_rules[1].port_low = 53;
    EXPECT_EQ(0, std::memcmp(&back, &expected, sizeof back));
    EXPECT_FALSE(ReadPriorities(local.block.data(), 1007, &back));
}

TEST_F(SettingsOpsTest, PrioritiesStopAtTheFirstDeviceThatRefuses)
{
    Add(kLocalDevice, OlderBlock(2048));
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    // The fake refuses the commit. Because the last record goes first, kStationA refuses before
    // the local device is touched, so the local device never gets a write.
    a.commitStatus = 1;
    table = {Record(kLocalDevice, 0, 0, "KLB6100"), Record(kStationA, 1, 0, "KLB6100")};
    EXPECT_EQ(SetPriorities(List(), Rules()), 0);
    EXPECT_TRUE(SentOf(0xA020, kLocalDevice).empty());
}

TEST_F(SettingsOpsTest, FactoryResetByModel)
{
    FakeAdapter& klu = Add(kStationA, OlderBlock(2048));
    Add(kStationB, {});
    // kStationC shares its first four bytes with kStationA but is a KLB6100 of its own.
    table = {Record(kStationA, 1, 0, "KLU4151"), Record(kStationB, 1, CHIP_CLASS_7420, "KWX6100"),
             Record(kStationC, 1, 0, "KLB6100")};
    // Added after the table was built; the fake adapter only needs to exist when FactoryReset
    // runs.
    Add(kStationC, {});
    EXPECT_EQ(FactoryReset(List(), kStationC), 1);
    EXPECT_EQ(SentOf(0xA07C, kStationC).size(), 1u);
    EXPECT_TRUE(SentOf(0xA020).empty());

    EXPECT_EQ(FactoryReset(List(), kStationA), 1);
    Bytes marker(64, 0);
    std::memcpy(marker.data(), "factory reset", 13);
    // The KLU4151 is reset by the 64-byte marker at 180, zero-padded after its 13 characters, not
    // by the 0xA07C message.
    EXPECT_EQ(Bytes(klu.block.begin() + 180, klu.block.begin() + 244), marker);
    EXPECT_TRUE(SentOf(0xA07C, kStationA).empty());

    EXPECT_EQ(FactoryReset(List(), kStationB), 1);
    ASSERT_EQ(g_extenderCalls.size(), 1u);
    EXPECT_EQ(g_extenderCalls[0].first, 'F');

    // A device the table does not know gets the message; no answer is a failure.
    EXPECT_EQ(FactoryReset(List(), kStationD), 0);
    EXPECT_EQ(SentOf(0xA07C, kStationD).size(), 1u);
}

TEST_F(SettingsOpsTest, WirelessMarkerByMacText)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    FakeAdapter& c = Add(kStationB, Container(1024), true);
    table = {Record(kStationB, 1, CHIP_CLASS_7420, "KLBW4100")};
    EXPECT_EQ(MarkWirelessConfigured(List(), "00:b0:52:aa:00:02"), 1);
    Bytes marker(64, 0);
    std::memcpy(marker.data(), "Wireless Configured", 19);
    EXPECT_EQ(Bytes(a.block.begin() + 180, a.block.begin() + 244), marker);
    // Both colon-separated lowercase and compact uppercase MAC text are accepted. For the
    // container, the marker goes 192 bytes into the payload at 768, again at offset 180.
    EXPECT_EQ(MarkWirelessConfigured(List(), "00B052AA0003"), 1);   // the container's payload
    EXPECT_EQ(Bytes(c.block.begin() + 768 + 192 + 180, c.block.begin() + 768 + 192 + 244), marker);
    driver.ClearSent();
    // An empty string, the broadcast address, five groups and non-hex text are all refused before
    // any frame goes out.
    for (const char* bad : {"", "FF:FF:FF:FF:FF:FF", "00:B0:52:AA:00", "not a mac"})
        EXPECT_EQ(MarkWirelessConfigured(List(), bad), 0) << bad;
    EXPECT_TRUE(driver.Sent().empty());
}

}  // namespace
