// Management messages: building, parsing and the waits, in fake time.
#include "engine_fixture.h"

#include "backend/engine/channel.h"
#include "backend/engine/messages.h"

using namespace engine;
using namespace enginetest;

namespace {

// Opens one interface with no responder, so every incoming frame is one a test queued.
class MessagesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddInterfaces(1);
        ASSERT_EQ(OpenAllAdapters(), 1);
    }
};

struct ParseCase {
    const char* name;
    Bytes frame;
    int version;
    int result;
    int error;
};

// Takes the frame by value, so the source frame stays intact for the other rows.
Bytes WithByte(Bytes f, size_t at, uint8_t v)
{
    f[at] = v;
    return f;
}

// Each row feeds a frame to the version-0 or version-1 confirm parser and checks the return, plus
// the error code on refusal. A version confirm needs 88 bytes, ethertype 0x88E1, the vendor OUI,
// an MMV matching the parser and a confirm type. Setting byte 15 to 0x00 turns it into the request
// 0xA000, which is refused. The version-1 parser takes only 0xA039.
TEST(ConfirmParsers, AcceptAndRefuse)
{
    const Bytes version88 = VersionConfirm(kHostMac0, kLocalDevice, "INT6400-MAC-4-1-4102", 88);
    // With no stations this is a 60-byte version-1 list.
    const Bytes list1 = StationList1(kHostMac0, kLocalDevice, {});
    const ParseCase cases[] = {
        {"version confirm of 88 bytes", version88, 0, 0, 0},
        {"version confirm of 87 bytes", Bytes(version88.begin(), version88.begin() + 87), 0, -1, MSG_ERR_SHORT},
        {"not HomePlug AV", WithByte(version88, 13, 0x7B), 0, -1, MSG_ERR_ETHERTYPE},
        {"wrong OUI", WithByte(version88, 18, 0xB1), 0, -1, MSG_ERR_MISSING},
        {"MMV 1 to the version-0 parser", WithByte(version88, 14, 1), 0, -1, MSG_ERR_MISSING},
        {"a request is not taken", WithByte(version88, 15, 0x00), 0, -1, MSG_ERR_MMTYPE},
        {"header only", Bytes(version88.begin(), version88.begin() + 16), 0, -1, MSG_ERR_SHORT},
        {"no frame at all", Bytes(), 0, -1, MSG_ERR_MISSING},
        {"version-1 station list", list1, 1, 0, 0},
        {"MMV 0 to the version-1 parser", Confirm0(kHostMac0, kLocalDevice, 0xA039), 1, -1, MSG_ERR_MISSING},
        {"version-1 type other than 0xA039", WithByte(list1, 15, 0x25), 1, -1, MSG_ERR_MMTYPE},
        {"version-1 header cut", Bytes(list1.begin(), list1.begin() + 22), 1, -1, MSG_ERR_SHORT},
    };
    for (const ParseCase& c : cases) {
        ConfirmInfo info;
        int error = 0;
        const int r = c.version == 0 ? ParseVendorConfirm0(c.frame.data(), c.frame.size(), &info, &error)
                                     : ParseVendorConfirm1(c.frame.data(), c.frame.size(), &info, &error);
        EXPECT_EQ(r, c.result) << c.name;
        // The error code is checked only on refusal.
        if (c.result != 0) {
            EXPECT_EQ(error, c.error) << c.name;
        }
    }
    ConfirmInfo info;
    // A null error pointer is accepted.
    ASSERT_EQ(ParseVendorConfirm0(version88.data(), version88.size(), &info, nullptr), 0);
    EXPECT_EQ(info.mmtype, 0xA001);
    EXPECT_EQ(0, std::memcmp(info.source, kLocalDevice, 6));
    EXPECT_EQ(info.state, 2);
}

// BuildVendorRequest writes a complete 64-byte frame. The header holds the destination, the first
// interface's MAC 02:00:00:00:00:10 as source, the ethertype, MMV, the little-endian type and the
// OUI. A type-specific body follows, padded with zeros. The network information request fills
// 20-51 with 0xFF. The version-1 request has MMV 1, type 0xA138, two fragment bytes and the OUI at
// 19-21. The wake query carries the station MAC at 30.
TEST_F(MessagesTest, RequestsAreBuiltByteForByte)
{
    uint8_t frame[64];
    ASSERT_EQ(BuildVendorRequest(frame, sizeof frame, kLocalManagementMac, MMTYPE_GET_VERSION), 64);
    const Bytes expectVersion = {
        0x00, 0xB0, 0x52, 0x00, 0x00, 0x01,   // local-management address
        0x02, 0x00, 0x00, 0x00, 0x00, 0x10,   // host interface
        0x88, 0xE1,                           // HomePlug AV
        0x00, 0x00, 0xA0,                     // MMV 0, MMTYPE 0xA000
        0x00, 0xB0, 0x52,                     // OUI
    };
    EXPECT_EQ(Bytes(frame, frame + 20), expectVersion);
    EXPECT_TRUE(std::all_of(frame + 20, frame + 64, [](uint8_t b) { return b == 0; }));

    ASSERT_EQ(BuildVendorRequest(frame, sizeof frame, kLocalDevice, MMTYPE_NETWORK_INFO), 64);
    EXPECT_TRUE(std::all_of(frame + 20, frame + 52, [](uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(frame + 52, frame + 64, [](uint8_t b) { return b == 0; }));

    ASSERT_EQ(BuildVendorRequest(frame, sizeof frame, kLocalDevice, MMTYPE_NETWORK_INFO_V1), 64);
    const Bytes expectV1 = {0x01, 0x38, 0xA1, 0x00, 0x00, 0x00, 0xB0, 0x52, 0x00, 0x00};   // 14-23
    EXPECT_EQ(Bytes(frame + 14, frame + 24), expectV1);
    EXPECT_TRUE(std::all_of(frame + 24, frame + 64, [](uint8_t b) { return b == 0; }));

    ASSERT_EQ(BuildVendorRequest(frame, sizeof frame, kStationA, MMTYPE_WAKE_QUERY), 64);
    EXPECT_EQ(Bytes(frame + 20, frame + 24), (Bytes{1, 0, 14, 4}));
    EXPECT_EQ(0, std::memcmp(frame + 30, kStationA, 6));   // the addressed station
    EXPECT_EQ(Bytes(frame + 36, frame + 38), (Bytes{8, 0}));

    int error = 0;
    // A 63-byte buffer returns 0 with MSG_ERR_SHORT, and a null buffer returns 0 with
    // MSG_ERR_MISSING.
    EXPECT_EQ(BuildVendorRequest(frame, 63, kLocalDevice, MMTYPE_GET_VERSION, &error), 0);
    EXPECT_EQ(error, MSG_ERR_SHORT);
    EXPECT_EQ(BuildVendorRequest(nullptr, 64, kLocalDevice, MMTYPE_GET_VERSION, &error), 0);
    EXPECT_EQ(error, MSG_ERR_MISSING);
    // Each header builder refuses a buffer one byte short: the Ethernet header needs 14 bytes,
    // vendor header 0 needs 20 and vendor header 1 needs 24.
    EXPECT_EQ(BuildEthernetHeader(frame, 13, kLocalDevice, kHostMac0), 0);
    EXPECT_EQ(BuildVendorHeader0(frame, 19, 0xA000), 0);
    EXPECT_EQ(BuildVendorHeader1(frame, 23, 0xA138), 0);

    // For 0xA0F8, which is not a data-less request, SendVendorRequest prints a message and sends
    // nothing.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SendVendorRequest(kLocalDevice, 0xA0F8));   // not one of the data-less requests
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "something wrong in IHAPI_GETVERSION \n");
    EXPECT_TRUE(driver.Sent().empty());
}

// An 87-byte version confirm is refused, so the wait runs out and AnsweredFlag stays false. An
// 88-byte confirm due at 30 ms ends the wait at exactly 30 ms and sets the flag. c.frame then
// points at that frame, with the text at 23.
TEST_F(MessagesTest, ShortVersionConfirmIsNotAnAnswer)
{
    driver.Queue(0, VersionConfirm(kHostMac0, kLocalDevice, "INT7400-MAC-5-2-5204", 87));
    ConfirmInfo c;
    EXPECT_FALSE(WaitVendorConfirm(MMTYPE_GET_VERSION, &c));
    EXPECT_FALSE(AnsweredFlag());

    driver.Queue(0, VersionConfirm(kHostMac0, kLocalDevice, "INT7400-MAC-5-2-5204", 88), clock.NowMs() + 30);
    const int64_t start = clock.NowMs();
    ASSERT_TRUE(WaitVendorConfirm(MMTYPE_GET_VERSION, &c));
    EXPECT_EQ(clock.NowMs() - start, 30);   // returned when the answer came, not at the deadline
    EXPECT_TRUE(AnsweredFlag());
    EXPECT_STREQ(reinterpret_cast<const char*>(c.frame + 23), "INT7400-MAC-5-2-5204");
}

// The version-0 network information wait refuses a version-1 list, and the version-1 wait refuses
// a version-0 list; each accepts its own.
TEST_F(MessagesTest, HeaderVersionsAreNotTakenForEachOther)
{
    ConfirmInfo c;
    driver.Queue(0, StationList1(kHostMac0, kLocalDevice, {{kStationA, 10, 10}}));
    EXPECT_FALSE(WaitVendorConfirm(MMTYPE_NETWORK_INFO, &c));
    driver.Queue(0, StationList0(kHostMac0, kLocalDevice, {{kStationA, 10, 10}}));
    EXPECT_FALSE(WaitVendorConfirm(MMTYPE_NETWORK_INFO_V1, &c));
    driver.Queue(0, StationList1(kHostMac0, kLocalDevice, {{kStationA, 10, 10}}));
    EXPECT_TRUE(WaitVendorConfirm(MMTYPE_NETWORK_INFO_V1, &c));
    driver.Queue(0, StationList0(kHostMac0, kLocalDevice, {{kStationA, 10, 10}}));
    EXPECT_TRUE(WaitVendorConfirm(MMTYPE_NETWORK_INFO, &c));
}

// The waits that match by type bytes alone (block pieces, status confirms)
// take a version-0 vendor header only: a version-1 read confirm carries its
// data four bytes further on, and taking it filled a block with shifted bytes.
TEST_F(MessagesTest, TypeByteWaitsTakeOnlyAVersion0VendorHeader)
{
    struct Case {
        const char* what;
        Bytes frame;
    } others[] = {
        {"version-1 header", Confirm1(kHostMac0, kLocalDevice, 0xA025, 100)},
        {"MMV byte 1", WithByte(Confirm0(kHostMac0, kLocalDevice, 0xA025, 100), 14, 0x01)},
        {"another OUI", WithByte(Confirm0(kHostMac0, kLocalDevice, 0xA025, 100), 18, 0x00)},
        {"another ethertype", WithByte(Confirm0(kHostMac0, kLocalDevice, 0xA025, 100), 13, 0x00)},
    };
    uint8_t got[1514];
    size_t n = 0;
    // Each wrong-header frame is refused by the piece wait for type low byte 0x25. With byte 15
    // set to 0x51, the same frame is also refused by the set-key status wait, which then times
    // out.
    for (const Case& c : others) {
        SCOPED_TRACE(c.what);
        driver.Queue(0, c.frame);
        EXPECT_FALSE(WaitPieceFrame(0x25, 500, nullptr, nullptr, got, sizeof got, &n));
        Bytes status = c.frame;
        status[15] = 0x51;   // the same header on a set-key confirm, status 0
        driver.Queue(0, status);
        EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), StatusWait::Timeout);
    }
    driver.Queue(0, Confirm0(kHostMac0, kLocalDevice, 0xA025, 100));
    EXPECT_TRUE(WaitPieceFrame(0x25, 500, nullptr, nullptr, got, sizeof got, &n));
    // n is the full 100-byte frame length.
    EXPECT_EQ(n, 100u);
    driver.Queue(0, Confirm0(kHostMac0, kLocalDevice, 0xA051));
    EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), StatusWait::Success);
}

// A set-key confirm whose status byte 20 is nonzero ends the wait as Failure when it arrives, at
// 20 ms on a clock that starts at 0. Status 0 gives Success. A confirm of another type (0xA029)
// leaves WaitVendorStatus false.
TEST_F(MessagesTest, StatusConfirmWithNonZeroStatusIsAFailedAnswer)
{
    Bytes f = Confirm0(kHostMac0, kLocalDevice, 0xA051);
    f[20] = 0x01;   // status: refused
    driver.Queue(0, f, 20);
    EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), StatusWait::Failure);
    EXPECT_EQ(clock.NowMs(), 20);
    f[20] = 0x00;
    driver.Queue(0, f);
    EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), StatusWait::Success);
    // Matching is by the type bytes: another confirm is dropped.
    driver.Queue(0, Confirm0(kHostMac0, kLocalDevice, 0xA029));
    EXPECT_FALSE(WaitVendorStatus(MMTYPE_SET_KEY));
}

// Nothing is queued, so every wait runs to its deadline. Version-0 confirm waits last 100 ms for
// the version, 2000 for the set key, and 1000 for network information and the module read.
// Version-1 waits last 100, 2000 and 10 ms. Status waits last 1500 ms for the set key and 600 for
// module commit and key transfer.
TEST_F(MessagesTest, WaitsKeepTheirDeadlines)
{
    struct Case {
        uint16_t mmtype;
        int version;
        int64_t ms;
    } confirmCases[] = {
        {MMTYPE_GET_VERSION, 0, 100}, {MMTYPE_SET_KEY, 0, 2000}, {MMTYPE_NETWORK_INFO, 0, 1000},
        {MMTYPE_READ_MODULE, 0, 1000}, {MMTYPE_NETWORK_INFO_V1, 1, 100}, {MMTYPE_SET_KEY, 1, 2000},
        {MMTYPE_READ_MODULE, 1, 10},
    };
    for (const Case& c : confirmCases) {
        ConfirmInfo info;
        const int64_t start = clock.NowMs();
        EXPECT_FALSE(WaitVendorConfirm(c.mmtype, &info, c.version));
        // Types are printed in hex, so a failing row names its type.
        EXPECT_EQ(clock.NowMs() - start, c.ms) << std::hex << c.mmtype << " V" << c.version;
    }
    for (auto [mmtype, ms] : {std::pair{MMTYPE_SET_KEY, 1500}, {MMTYPE_COMMIT_MODULE, 600}, {MMTYPE_KEY_TRANSFER, 600}}) {
        const int64_t start = clock.NowMs();
        EXPECT_EQ(WaitVendorStatusResult(mmtype), StatusWait::Timeout);
        EXPECT_EQ(clock.NowMs() - start, ms) << std::hex << mmtype;
    }
}

// A key request's confirm: every wait takes it only from the station the request
// went to, addressed to our interface, and only once the request has left.
TEST_F(MessagesTest, ConfirmsCountOnlyFromTheAddressedStationAfterTheRequest)
{
    const uint8_t kStranger[6] = {0x00, 0xB0, 0x52, 0xEE, 0x00, 0x01};
    const uint8_t kOtherHost[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x99};
    struct Case {
        const char* what;
        Bytes confirm;
        bool beforeRequest;
        StatusWait want;
    } cases[] = {
        {"from the station, after the request", Confirm0(kHostMac0, kLocalDevice, 0xA051), false, StatusWait::Success},
        {"from another MAC", Confirm0(kHostMac0, kStranger, 0xA051), false, StatusWait::Timeout},
        {"to another host", Confirm0(kOtherHost, kLocalDevice, 0xA051), false, StatusWait::Timeout},
        {"there before the request left", Confirm0(kHostMac0, kLocalDevice, 0xA051), true, StatusWait::Timeout},
    };
    uint8_t request[64];
    // StartVendorRequest0 returns 20, the length of the header it wrote. The same request frame is
    // resent for each case.
    ASSERT_EQ(StartVendorRequest0(request, sizeof request, kLocalDevice, MMTYPE_SET_KEY), 20);
    for (const Case& c : cases) {
        // A confirm queued before the send is already there when the request leaves, and must not
        // be taken.
        if (c.beforeRequest)
            driver.Queue(0, c.confirm);
        ASSERT_TRUE(SendRequestFrame(request, sizeof request));
        if (!c.beforeRequest)
            driver.Queue(0, c.confirm, clock.NowMs() + 1);
        EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), c.want) << c.what;
    }
    // The same for the confirm waits and the piece waits.
    ASSERT_TRUE(SendVendorRequest(kLocalDevice, MMTYPE_GET_VERSION));
    driver.Queue(0, VersionConfirm(kHostMac0, kStranger, "INT6400-MAC-4-1-4102"), clock.NowMs() + 1);
    ConfirmInfo info;
    EXPECT_FALSE(WaitVendorConfirm(MMTYPE_GET_VERSION, &info));
    ASSERT_TRUE(SendRequestFrame(request, sizeof request));
    driver.Queue(0, Confirm0(kHostMac0, kStranger, 0xA025, 100), clock.NowMs() + 1);
    uint8_t piece[1514];
    size_t length = 0;
    EXPECT_FALSE(WaitPieceFrame(0x25, 500, nullptr, nullptr, piece, sizeof piece, &length));
}

// A frame we sent ourselves, with type low byte 0x1A and 1 at byte 17, makes ReceiveAnyFrame wait
// for an echo when it comes back on the interface. With nothing after it, the wait spends 50 + 54
// + 58 = 162 ms and counts a miss. When a frame whose destination equals its source arrives 60 ms
// later, the wait ends there and counts it as seen.
TEST_F(MessagesTest, OwnEchoWaitIsBoundedAndCounted)
{
    // One of our own frames of type low byte 0x1A with kind 1 at byte 17, come
    // back on the interface, starts the echo wait.
    Bytes trigger = Confirm0(kLocalDevice, kHostMac0, 0x001A);
    trigger[17] = 0x01;
    ASSERT_EQ(SendFrame(0, trigger.data(), trigger.size()), 1);
    driver.Queue(0, trigger);
    uint8_t buf[1514];
    size_t len;
    // The trigger frame itself is still returned.
    ASSERT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);
    EXPECT_EQ(clock.NowMs(), 50 + 54 + 58);
    EXPECT_EQ(Adapter(0).echoesMissed, 1u);

    ASSERT_EQ(SendFrame(0, trigger.data(), trigger.size()), 1);
    driver.Queue(0, trigger);
    Bytes echo = Confirm0(kHostMac0, kHostMac0, 0xA001);   // destination equals source
    driver.Queue(0, echo, clock.NowMs() + 60);
    const int64_t start = clock.NowMs();
    ASSERT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);
    EXPECT_EQ(clock.NowMs() - start, 60);
    EXPECT_EQ(Adapter(0).echoesSeen, 1u);
}

// A stranger's frames of that kind start no wait, and the frames an own echo
// wait takes are handed out afterwards rather than dropped.
TEST_F(MessagesTest, EchoWaitRunsOnlyForOwnSendsAndKeepsWhatItTakes)
{
    Bytes foreign = Confirm0(kHostMac0, kStationA, 0x001A);
    foreign[17] = 0x01;
    Bytes spoofed = Confirm0(kLocalDevice, kHostMac0, 0x001A);   // our MAC, but nothing of ours is out
    spoofed[17] = 0x02;
    uint8_t buf[1514];
    size_t len;
    for (const Bytes& f : {foreign, spoofed}) {
        driver.Queue(0, f);
        ASSERT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);
    }
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_EQ(Adapter(0).echoesMissed + Adapter(0).echoesSeen, 0u);

    ASSERT_EQ(SendFrame(0, spoofed.data(), spoofed.size()), 1);
    driver.Queue(0, spoofed);
    const Bytes confirm = Confirm0(kHostMac0, kLocalDevice, 0xA051);
    driver.Queue(0, confirm, 10);
    ASSERT_EQ(ReceiveAnyFrame(buf, sizeof buf, &len), 1);   // the own frame, after its wait
    EXPECT_EQ(Adapter(0).echoesMissed, 1u);
    EXPECT_EQ(WaitVendorStatusResult(MMTYPE_SET_KEY), StatusWait::Success);
}

}  // namespace
