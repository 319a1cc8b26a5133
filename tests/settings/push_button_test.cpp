// The pairing button message: its request bytes, the confirm parser (with
// short and malformed confirms refused), the exchange with its tries, and
// what an independent decoder (tshark) reads in both.
#include "settings_fixture.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "backend/engine/push_button.h"

using namespace engine;
using namespace settingstest;

namespace {

// A request as the standard lays it out: MMV 0, MMTYPE 0x8000, no OUI, PBACTION.
Bytes ExpectedRequest(uint8_t action)
{
    Bytes f(kLocalDevice, kLocalDevice + 6);
    f.insert(f.end(), kHostMac0, kHostMac0 + 6);
    f.insert(f.end(), {0x88, 0xE1, 0x00, 0x00, 0x80, action});
    f.resize(60, 0);
    return f;
}

// The confirm fixture: from the local adapter, MSTATUS and AVLNSTAT after the type.
Bytes Confirm(uint8_t mstatus, uint8_t avln, size_t length = 60)
{
    Bytes f(kHostMac0, kHostMac0 + 6);
    f.insert(f.end(), kLocalDevice, kLocalDevice + 6);
    f.insert(f.end(), {0x88, 0xE1, 0x00, 0x01, 0x80, mstatus, avln});
    // Padding first, then cutting: a length under 60 truncates the padded frame, so 19 ends right
    // after AVLNSTAT and 18 drops it, while the default 60 leaves the padded frame as it is.
    f.resize(60, 0);
    f.resize(length);
    return f;
}

TEST(PushButtonRequest, BytesOfEachActionAndRefusals)
{
    uint8_t frame[64];
    for (uint8_t action : {kPushButtonJoin, kPushButtonLeave, kPushButtonStatus}) {
        // The 0xEE fill means that any byte the builder leaves unwritten inside the 60 shows up
        // against the zero padding the expected frame holds.
        std::memset(frame, 0xEE, sizeof frame);
        ASSERT_EQ(BuildPushButtonRequest(frame, sizeof frame, kLocalDevice, kHostMac0, action), 60);
        EXPECT_EQ(Bytes(frame, frame + 60), ExpectedRequest(action)) << int(action);
    }
    // Each refusal must return 0, set its error code and write nothing. The three out-of-range
    // actions share one code. A buffer one byte under the 60 a request takes has another code, and
    // a null destination has a third.
    struct Case {
        const char* what;
        size_t capacity;
        const uint8_t* dest;
        uint8_t action;
        int error;
    } cases[] = {
        {"action 0", 64, kLocalDevice, 0, 22},
        {"action 4", 64, kLocalDevice, 4, 22},
        {"action 0xFF", 64, kLocalDevice, 0xFF, 22},
        {"buffer of 59", 59, kLocalDevice, 1, 34},
        {"no destination", 64, nullptr, 1, 14},
    };
    for (const Case& c : cases) {
        std::memset(frame, 0xEE, sizeof frame);
        int error = 0;
        EXPECT_EQ(BuildPushButtonRequest(frame, c.capacity, c.dest, kHostMac0, c.action, &error), 0) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(Bytes(frame, frame + 64), Bytes(64, 0xEE)) << c.what << ": nothing written";
    }
}

TEST(PushButtonConfirmParser, TakesTheFixtureAndRefusesWhatIsNotOne)
{
    PushButtonConfirm c;
    int error = 0;
    const Bytes good = Confirm(0x00, kAvlnCoordinator);
    // The full padded fixture parses, and the source is taken from bytes 6 to 11, which here is
    // the local adapter.
    ASSERT_EQ(ParsePushButtonConfirm(good.data(), good.size(), &c, &error), 0);
    EXPECT_EQ(c.mstatus, 0);
    EXPECT_EQ(c.avlnStatus, kAvlnCoordinator);
    EXPECT_EQ(Bytes(c.source, c.source + 6), Bytes(kLocalDevice, kLocalDevice + 6));
    // The two bytes are all a confirm needs: 19 bytes, unpadded, still parse.
    const Bytes least = Confirm(0x01, kAvlnAssociated, 19);
    ASSERT_EQ(ParsePushButtonConfirm(least.data(), least.size(), &c, &error), 0);
    EXPECT_EQ(c.mstatus, 1);
    EXPECT_EQ(c.avlnStatus, kAvlnAssociated);

    // This copies the good confirm with one byte changed, so each case below breaks exactly one
    // header field: offset 13 is the ethertype's low byte, 14 the MMV, and 15 and 16 the MMTYPE
    // low and high bytes.
    auto with = [&](size_t at, uint8_t value) {
        Bytes f = good;
        f[at] = value;
        return f;
    };
    // Short frames fail with one code whether the cut falls inside the type or in the payload.
    // with(15, 0x00) turns the type into the request's 0x8000, and with(16, 0xA0) turns it into
    // 0xA001; both share the wrong-type code.
    struct Case {
        const char* what;
        Bytes frame;
        int error;
    } cases[] = {
        {"no AVLNSTAT (18 bytes)", Confirm(0, 8, 18), 34},
        {"no MSTATUS (17 bytes)", Confirm(0, 8, 17), 34},
        {"cut inside the type", Confirm(0, 8, 16), 34},
        {"one byte", Bytes(1, 0x00), 34},
        {"MMV 1", with(14, 0x01), 14},
        {"the request type", with(15, 0x00), 40},
        {"a vendor confirm type", with(16, 0xA0), 40},
        {"another ethertype", with(13, 0x7B), 1},
    };
    for (const Case& k : cases) {
        // Presetting mstatus to 0x77 reveals any write into the output on a refused frame.
        PushButtonConfirm untouched;
        untouched.mstatus = 0x77;
        error = 0;
        EXPECT_EQ(ParsePushButtonConfirm(k.frame.data(), k.frame.size(), &untouched, &error), -1) << k.what;
        EXPECT_EQ(error, k.error) << k.what;
        EXPECT_EQ(untouched.mstatus, 0x77) << k.what << ": nothing written";
    }
    // A null frame pointer is refused even with a nonzero length, under the same code the builder
    // gave a null destination.
    EXPECT_EQ(ParsePushButtonConfirm(nullptr, 60, &c, &error), -1);
    EXPECT_EQ(error, 14);
}

class PushButtonTest : public SettingsTest {
protected:
    // What the local adapter answers to the button; empty: nothing.
    Bytes answer;

    void SetUp() override
    {
        SettingsTest::SetUp();
        Add(kLocalDevice, {});
        // Push-button requests bypass the fixture's Answer. The reply is whatever answer holds,
        // queued one fake millisecond later, and an empty answer leaves the request unanswered so
        // the exchange times out. Every other type still goes to Answer.
        driver.OnSend([this](size_t iface, const Bytes& f) {
            if (MmtypeOf(f) == MMTYPE_PUSH_BUTTON) {
                if (!answer.empty())
                    driver.Queue(iface, answer, clock.NowMs() + 1);
                return;
            }
            Answer(iface, f);
        });
    }
};

TEST_F(PushButtonTest, ExchangeSendsTheRequestAndTakesTheConfirm)
{
    answer = Confirm(0x00, kAvlnUnassociatedLevel0);
    PushButtonConfirm c;
    // When a confirm comes back, one try is enough: exactly one request is sent, and it matches
    // the standard layout byte for byte.
    ASSERT_TRUE(PushButton(kPushButtonStatus, &c));
    EXPECT_EQ(c.mstatus, 0);
    EXPECT_EQ(c.avlnStatus, kAvlnUnassociatedLevel0);
    const auto sent = SentOf(MMTYPE_PUSH_BUTTON);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExpectedRequest(kPushButtonStatus));

    // A failure status is an answer all the same: the caller reads it.
    answer = Confirm(0x01, kAvlnAssociated);
    ASSERT_TRUE(PushButton(kPushButtonJoin, &c));
    EXPECT_EQ(c.mstatus, 1);
}

TEST_F(PushButtonTest, NoConfirmOrOnlyShortOnesFailAfterThreeTries)
{
    // An empty answer and an 18-byte confirm without AVLNSTAT both count as no confirm. So each
    // run must use all three tries and leave the caller's mstatus at its preset 0x55.
    for (const Bytes& reply : {Bytes{}, Confirm(0x00, 0x08, 18)}) {
        answer = reply;
        driver.ClearSent();
        PushButtonConfirm c;
        c.mstatus = 0x55;
        const int64_t start = clock.NowMs();
        EXPECT_FALSE(PushButton(kPushButtonJoin, &c));
        EXPECT_EQ(c.mstatus, 0x55);
        EXPECT_EQ(SentOf(MMTYPE_PUSH_BUTTON).size(), 3u);
        // Three tries of 1500 ms with two 1000 ms pauses give 4500 + 2000 = 6500 fake ms. The
        // short confirm arrives after 1 ms yet costs the same, so the exchange keeps waiting out
        // each try's timeout rather than ending on it.
        EXPECT_EQ(clock.NowMs() - start, 3 * 1500 + 2 * 1000);
    }
}

TEST_F(PushButtonTest, NothingIsSentWithoutALocalAdapter)
{
    // The engine is reset and reopened without FindLocalDevice, so no local adapter is known. The
    // empty Sent check covers every message type, not only the button.
    EngineReset();
    ASSERT_EQ(OpenAllAdapters(), 1);
    driver.ClearSent();
    PushButtonConfirm c;
    EXPECT_FALSE(PushButton(kPushButtonJoin, &c));
    EXPECT_TRUE(driver.Sent().empty());
}

// --- the independent decoder: it knows the header, not this message's payload ---

TEST(PushButtonRequest, TsharkReadsTheHeaderOfRequestAndConfirm)
{
    if (access("/usr/bin/tshark", X_OK) != 0)
        GTEST_SKIP() << "tshark is not installed";
    uint8_t frame[60];
    ASSERT_EQ(BuildPushButtonRequest(frame, sizeof frame, kLocalDevice, kHostMac0, kPushButtonJoin), 60);
    char path[] = "/tmp/pushbutton-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        // This is the classic pcap global header in host byte order: magic, version 2.4, zone and
        // accuracy 0, snapshot length 65535 and link type 1 for Ethernet. The magic lets the
        // reader detect the byte order.
        u32(0xA1B2C3D4), u16(2), u16(4), u32(0), u32(0), u32(65535), u32(1);
        for (const Bytes& f : {Bytes(frame, frame + 60), Confirm(0, kAvlnCoordinator)}) {
            // Each record header holds zero seconds and microseconds, then the captured and the
            // original length, both set to the frame's full size.
            u32(0), u32(0), u32(uint32_t(f.size())), u32(uint32_t(f.size()));
            out.write(reinterpret_cast<const char*>(f.data()), long(f.size()));
        }
    }
    std::string text;
    // Only four header fields are requested, '|'-separated and one line per frame. stderr goes to
    // /dev/null so tshark's warnings stay out of the compared text.
    FILE* p = popen((std::string("tshark -r ") + path +
                     " -T fields -E separator='|' -e homeplug_av.mmhdr.mmver -e homeplug_av.mmhdr.mmtype"
                     " -e homeplug_av.mmhdr.mmtype.lsb -e homeplug_av.mmhdr.mmtype.msb 2>/dev/null")
                        .c_str(),
                    "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    // Reading continues until fread returns 0 at the end of the pipe's output.
    while (size_t n = fread(buf, 1, sizeof buf, p))
        text.append(buf, n);
    pclose(p);
    unlink(path);
    // Version 0, manufacturer-specific (MSB 4), request (LSB 0) and confirm (LSB 1).
    EXPECT_EQ(text, "0|0x8000|0x00|0x04\n0|0x8001|0x01|0x04\n");
}

}  // namespace
