// The emulated network driven frame by frame, without sockets: who answers, with what, and how
// blocks, keys, restarts and faults change the answers. Time is passed in, never slept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "sim/blocks.h"
#include "sim/keys.h"
#include "sim/network.h"

using namespace plcsim;
using namespace std::chrono_literals;

namespace {

const Mac kPc = {0x02, 0x00, 0x00, 0x00, 0x00, 0x99};
const Mac kLocal = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x10};
const Mac kOlder = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x11};
const Mac kContainer = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x12};
const Mac kForeign = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x13};

constexpr const char* kNet = R"(
[network]
restart-ms = 2000
[device local]
role = local
mac = 00:B0:52:00:00:10
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
name = Office
[device older]
mac = 00:B0:52:00:00:11
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLB4100-A-10
name = Bedroom
device-password = ERTY-UIOP-ASDF-GHJK
tx = 151
rx = 120
led = off
[device container]
mac = 00:B0:52:00:00:12
version = MAC-QCA7420-1.5.0.26-10-20200408-CS
model = ORBANEX KLB6162-A-12-30
name = Living
device-password = DFGH-JKLZ-XCVB-NMQW
tx = 400
rx = 381
[device foreign]
mac = 00:B0:52:00:00:13
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
network-password = SomeoneElses
)";

// A request frame as a host would send it: header, payload from 20 (MMV 0) or 24 (MMV 1), 60 bytes at least.
Bytes Request(const Mac& dest, uint16_t mmtype, const Bytes& payload = {}, uint8_t mmv = 0)
{
    Bytes f;
    Writer w(f);
    w.bytes(0, dest);
    w.bytes(6, kPc);
    w.u16be(12, 0x88E1);
    w.u8(14, mmv);
    w.u16le(15, mmtype);
    if (mmv == 0) {
        w.bytes(17, kVendorOui);
    } else {
        w.bytes(19, kVendorOui);
    }
    w.bytes(mmv == 0 ? 20 : 24, payload.data(), payload.size());
    if (f.size() < 60) f.resize(60, 0);
    return f;
}

Bytes ReadModule(uint16_t length, uint32_t offset)
{
    Bytes p;
    Writer w(p);
    w.u8(0, 2);
    w.u16le(2, length);
    w.u32le(4, offset);
    return p;
}

Bytes ModuleRead(uint16_t length, uint32_t offset)
{
    Bytes p;  // from frame offset 20
    Writer w(p);
    w.u8(4, 1);
    w.u16le(5, 0x00);
    w.u16le(7, 18);
    w.u16le(13, 0x7002);
    w.u16le(17, length);
    w.u32le(19, offset);
    return p;
}

class SimNetwork : public ::testing::Test {
protected:
    void SetUp() override { Make(kNet); }
    void Make(const std::string& text, std::unique_ptr<StateStore> store = nullptr)
    {
        NetworkSpec spec;
        std::string err;
        ASSERT_TRUE(ParseDescription(text, "t", &spec, &err)) << err;
        net = std::make_unique<Network>(spec, std::move(store), [](const std::string&) {},
                                        [](const std::string&) {});
    }
    std::vector<Outgoing> Send(const Bytes& f, TimePoint at)
    {
        std::vector<Outgoing> out;
        net->HandleFrame(f.data(), f.size(), at, out);
        return out;
    }
    std::vector<Outgoing> Send(const Bytes& f) { return Send(f, t0); }
    // The one answer to a request (fails the test when there is not exactly one).
    Bytes One(const Bytes& f, TimePoint at)
    {
        auto out = Send(f, at);
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? Bytes(60, 0) : out[0].bytes;
    }
    Bytes One(const Bytes& f) { return One(f, t0); }
    Adapter& A(const Mac& m) { return *net->Find(m); }

    // Writes a whole older-layout block piece by piece, then commits.
    uint8_t WriteAndCommit(const Mac& dest, const Bytes& image, TimePoint at, long skipOffset = -1)
    {
        for (size_t off = 0; off <= image.size(); off += 1024) {
            const size_t n = std::min<size_t>(1024, image.size() - off);
            if (long(off) == skipOffset) continue;
            Bytes p;
            Writer w(p);
            w.u8(0, 2);
            w.u16le(2, uint16_t(n));
            w.u32le(4, uint32_t(off));
            w.u32le(8, block::Checksum(image.data() + off, n));
            w.bytes(12, image.data() + off, n);
            const Bytes c = One(Request(dest, 0xA020, p), at);
            EXPECT_EQ(c[15], 0x21);
            EXPECT_EQ(c[20], 0) << "piece at " << off;
        }
        const Bytes c = One(Request(dest, 0xA028, {2, 0}), at);
        return c[20];
    }

    std::unique_ptr<Network> net;
    TimePoint t0 = Clock::now();
};

TEST_F(SimNetwork, WhoAnswersWhichAddress)
{
    // The local adapter answers its own MAC and the local-management address, from its own MAC.
    for (const Mac& dest : {kLocal, kLocalManagementMac}) {
        const Bytes c = One(Request(dest, 0xA000));
        EXPECT_EQ(Reader(c.data(), c.size()).mac(6), kLocal);
        EXPECT_EQ(Reader(c.data(), c.size()).mac(0), kPc);
        EXPECT_GT(c.size(), 87u);
        EXPECT_EQ(c[15] | c[16] << 8, 0xA001);
        EXPECT_EQ(c[20], 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[23])),
                  "INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B");
    }
    EXPECT_EQ(Reader(One(Request(kOlder, 0xA000)).data(), 96).mac(6), kOlder);
    // An adapter holding another network key is not reachable; nobody else answers its MAC.
    EXPECT_TRUE(Send(Request(kForeign, 0xA000)).empty());
    EXPECT_TRUE(Send(Request({0x00, 0xB0, 0x52, 9, 9, 9}, 0xA000)).empty());
    // Confirms carry the request's MMV; other vendors' and unknown messages go unanswered.
    EXPECT_EQ(One(Request(kOlder, 0xA000, {}, 1))[14], 1);
    Bytes otherOui = Request(kLocal, 0xA000);
    otherOui[19] = 0x53;
    EXPECT_TRUE(Send(otherOui).empty());
    EXPECT_TRUE(Send(Request(kLocal, 0xA0FC)).empty());
    EXPECT_TRUE(Send(Request(kLocal, 0xA001)).empty());  // a confirm is no request
}

TEST_F(SimNetwork, StationListsInBothForms)
{
    const Bytes v0 = One(Request(kLocal, 0xA038, Bytes(32, 0xFF)));
    EXPECT_EQ(v0[15] | v0[16] << 8, 0xA039);
    EXPECT_EQ(v0[20], 1);
    ASSERT_EQ(v0[38], 2);  // the foreign-key adapter is not in the network
    EXPECT_EQ(Reader(v0.data(), v0.size()).mac(39), kOlder);
    EXPECT_EQ(v0[39 + 13], 151);
    EXPECT_EQ(v0[39 + 14], 120);
    EXPECT_EQ(Reader(v0.data(), v0.size()).mac(54), kContainer);
    EXPECT_EQ(v0[54 + 13], 255);  // one byte holds no more
    EXPECT_EQ(v0.size(), 69u);

    std::string text = kNet;
    text.replace(text.find("name = Office"), 13, "name = Office\nlist-self = yes");
    Make(text);
    const Bytes self = One(Request(kLocal, 0xA038));
    ASSERT_EQ(self[38], 3);
    EXPECT_EQ(Reader(self.data(), self.size()).mac(39), kLocal);
    Make(kNet);

    const Bytes v1 = One(Request(kLocal, 0xA138, {}, 1));
    EXPECT_EQ(v1[14], 1);
    EXPECT_EQ(v1[15] | v1[16] << 8, 0xA039);
    EXPECT_EQ(v1[27], 1);
    ASSERT_EQ(v1[54], 2);
    Reader r(v1.data(), v1.size());
    EXPECT_EQ(r.mac(60 + 24), kContainer);
    EXPECT_EQ(r.u16le(60 + 24 + 16), 400);
    EXPECT_EQ(r.u16le(60 + 24 + 20), 381);
    EXPECT_TRUE(r.ok());
}

TEST_F(SimNetwork, Faults)
{
    Make(std::string(kNet) + R"(
[device mute]
mac = 00:B0:52:00:00:20
version = INT6400-MAC-4-5
no-answer = yes
[device late]
mac = 00:B0:52:00:00:21
version = INT6400-MAC-4-5
late-ms = 250
[device liar]
mac = 00:B0:52:00:00:22
version = INT6400-MAC-4-5
wrong-mac = 00:B0:52:00:00:99
[device short]
mac = 00:B0:52:00:00:23
version = INT6400-MAC-4-5
truncate = 60
[device busy]
mac = 00:B0:52:00:00:24
version = INT6400-MAC-4-5
busy-user-id = yes
[device flaky]
mac = 00:B0:52:00:00:25
version = INT6400-MAC-4-5
lost = 0.5
[device refusing]
mac = 00:B0:52:00:00:26
version = INT6400-MAC-4-5
refuse = 0xA000, 0xA01C
)");
    auto mac = [](uint8_t last) { return Mac{0x00, 0xB0, 0x52, 0x00, 0x00, last}; };
    EXPECT_TRUE(Send(Request(mac(0x20), 0xA000)).empty());
    const auto late = Send(Request(mac(0x21), 0xA000));
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].due - t0, 250ms);
    EXPECT_EQ(Reader(One(Request(mac(0x22), 0xA000)).data(), 60).mac(6), mac(0x99));
    EXPECT_EQ(One(Request(mac(0x23), 0xA000)).size(), 60u);
    EXPECT_EQ(One(Request(mac(0x24), 0xA024, ReadModule(1024, 116)))[20], 0x50);
    EXPECT_EQ(One(Request(mac(0x24), 0xA024, ReadModule(1024, 0)))[20], 0);  // only the user-id read is busy
    // Refused requests answer status 1 and do nothing; the version answer still carries its text.
    const Bytes v = One(Request(mac(0x26), 0xA000));
    EXPECT_EQ(v[20], 1);
    EXPECT_GT(v.size(), 87u);
    EXPECT_EQ(One(Request(mac(0x26), 0xA01C))[20], 1);
    EXPECT_EQ(One(Request(mac(0x26), 0xA000)).size(), v.size());  // not restarting
    int answered = 0;
    for (int i = 0; i < 100; ++i) answered += int(Send(Request(mac(0x25), 0xA000)).size());
    EXPECT_GT(answered, 20);
    EXPECT_LT(answered, 80);
    // A mute station is still listed by the local adapter: it is there, it just does not answer.
    EXPECT_EQ(One(Request(kLocal, 0xA038))[38], 9);
}

TEST_F(SimNetwork, ReloadChangesFaultsAndRatesOnly)
{
    Bytes img = A(kOlder).image;
    std::string text = kNet;
    text.replace(text.find("tx = 151"), 8, "tx = 9\nbusy-user-id = yes");
    NetworkSpec fresh;
    std::string err;
    ASSERT_TRUE(ParseDescription(text, "t", &fresh, &err)) << err;
    EXPECT_EQ(net->Reload(fresh), 4u);
    EXPECT_EQ(One(Request(kOlder, 0xA024, ReadModule(1024, 116)))[20], 0x50);
    EXPECT_EQ(One(Request(kLocal, 0xA038))[39 + 13], 9);
    EXPECT_EQ(A(kOlder).image, img);
}

// A station's schedule on the simulated clock: 60 simulated seconds per real second here, so
// each step lies 10 real seconds apart; the time points are passed in, never slept.
TEST_F(SimNetwork, ScheduledRatesFallRecoverAndAStationGoesAwayAndReturns)
{
    std::string text = kNet;
    text.replace(text.find("restart-ms = 2000"), 17, "restart-ms = 2000\ntime-scale = 60");
    text.replace(text.find("rx = 120"), 8,
                 "rx = 120\nschedule = 10m 40/30\nschedule = 20m away\nschedule = 30m 151/120\nschedule-repeat = 40m");
    NetworkSpec spec;
    std::string err;
    ASSERT_TRUE(ParseDescription(text, "t", &spec, &err)) << err;
    net = std::make_unique<Network>(spec, nullptr, [](const std::string&) {}, [](const std::string&) {}, t0);
    struct Case {
        std::chrono::milliseconds real;
        bool listed;
        int tx, rx;
    };
    const Case cases[] = {
        {0ms, true, 151, 120},       {9999ms, true, 151, 120},  {10s, true, 40, 30},   {19999ms, true, 40, 30},
        {20s, false, 0, 0},          {29999ms, false, 0, 0},    {30s, true, 151, 120}, {40s, true, 151, 120},
        {50s, true, 40, 30},         {60s, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.real.count()) + " ms");
        const TimePoint at = t0 + c.real;
        for (const uint8_t mmv : {0, 1}) {
            const Bytes list = One(Request(kLocal, mmv ? 0xA138 : 0xA038, {}, mmv), at);
            Reader r(list.data(), list.size());
            const size_t count = mmv ? 54 : 38, first = mmv ? 60 : 39;
            ASSERT_EQ(list[count], c.listed ? 2 : 1) << "MMV " << int(mmv);
            if (!c.listed) {
                EXPECT_EQ(r.mac(first), kContainer);
                continue;
            }
            EXPECT_EQ(r.mac(first), kOlder);
            EXPECT_EQ(mmv ? r.u16le(first + 16) : list[first + 13], c.tx);
            EXPECT_EQ(mmv ? r.u16le(first + 20) : list[first + 14], c.rx);
        }
        // Away, it answers nothing; present, it sees the local adapter's rates mirrored.
        const auto own = Send(Request(kOlder, 0xA038), at);
        ASSERT_EQ(own.size(), c.listed ? 1u : 0u);
        if (c.listed) {
            EXPECT_EQ(own[0].bytes[39 + 13], c.rx);
            EXPECT_EQ(own[0].bytes[39 + 14], c.tx);
        }
    }
    // A reload takes new schedules on the clock that runs.
    text.replace(text.find("schedule = 10m 40/30"), 20, "schedule = 10m 9/9");
    ASSERT_TRUE(ParseDescription(text, "t", &spec, &err)) << err;
    net->Reload(spec);
    EXPECT_EQ(One(Request(kLocal, 0xA038), t0 + 50s)[39 + 13], 9);
}

TEST_F(SimNetwork, ReadsAndLedProbes)
{
    // Older layout through the read-module message.
    const Bytes c = One(Request(kOlder, 0xA024, ReadModule(1024, 116)));
    EXPECT_EQ(c[15], 0x25);
    EXPECT_EQ(c[20], 0);
    EXPECT_EQ(c[26] | c[27] << 8, 1024);
    EXPECT_EQ(LoadU32le(c, 28), 116u);
    EXPECT_EQ(LoadU32le(c, 32), block::Checksum(&c[36], 1024));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[36])), "ORBANEX KLB4100-A-10");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[36 + 40])), "Bedroom");
    // A remainder piece of 0 bytes at the end of the block, and a read past it.
    const Bytes end = One(Request(kOlder, 0xA024, ReadModule(0, 16384)));
    EXPECT_EQ(end[20], 0);
    EXPECT_EQ(end[26] | end[27] << 8, 0);
    EXPECT_NE(One(Request(kOlder, 0xA024, ReadModule(1024, 16388)))[20], 0);
    EXPECT_NE(One(Request(kOlder, 0xA024, ReadModule(1500, 0)))[20], 0);

    // Container through the module operation: the user-id block at 1076, data from 47.
    const Bytes m = One(Request(kContainer, 0xA0B0, ModuleRead(1400, 1076)));
    EXPECT_EQ(m[15], 0xB1);
    EXPECT_EQ(m[20] | m[21] << 8, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[47])), "ORBANEX KLB6162-A-12-30");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[47 + 40])), "Living");

    // LED probes: the older adapter's LED is off, the container's on.
    const Bytes g0 = One(Request(kOlder, 0xA024, ReadModule(1024, 7930)));
    EXPECT_EQ(g0[28], 0xFA);
    EXPECT_EQ(g0[29], 0x1E);
    Reader r0(g0.data(), g0.size());
    EXPECT_EQ(r0.u16le(36), 0x00FF);
    EXPECT_EQ(r0.u16le(38), 0x00FF);
    EXPECT_EQ(r0.u16le(44), 0x00FF);
    Bytes mem;
    Writer(mem).u32le(0, 0x00183000);
    Writer(mem).u32le(4, 32);
    const Bytes g1 = One(Request(kOlder, 0xA008, mem));
    EXPECT_EQ(g1[15] | g1[16] << 8, 0xA009);
    EXPECT_EQ(g1[22], 0x30);
    EXPECT_EQ(g1[23], 0x18);
    EXPECT_EQ(g1[30] | g1[31] << 8, 5);
    Bytes np;
    Writer w(np);
    w.u32le(0, 1);
    w.u32le(12, 8);
    w.bytes(16, reinterpret_cast<const uint8_t*>("GpioInfo"), 8);
    EXPECT_EQ(One(Request(kOlder, 0xA0F8, np))[37], 5);          // INT6400 4-5 firmware: 5 is off
    EXPECT_EQ(One(Request(kContainer, 0xA0F8, np))[36], 0xB4);   // 7420: not B5/B1 is on
    EXPECT_EQ(One(Request(kLocal, 0xA0F8, np))[37], 0x02);       // INT7400 5-2: not 6/7 is on
}

TEST_F(SimNetwork, RenameOlderLayoutAppliesAfterRestart)
{
    Adapter& a = A(kOlder);
    Bytes img = a.image;
    std::memcpy(&img[156], "Kitchen\0\0\0\0\0", 12);
    block::Seal(img, Layout::Older);
    EXPECT_EQ(WriteAndCommit(kOlder, img, t0), 0);
    // It restarts by itself after the commit: silent, then it answers with the new name.
    EXPECT_TRUE(Send(Request(kOlder, 0xA000), t0 + 1s).empty());
    EXPECT_EQ(One(Request(kLocal, 0xA038), t0 + 1s)[38], 1);
    const Bytes c = One(Request(kOlder, 0xA024, ReadModule(1024, 116)), t0 + 2s);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[36 + 40])), "Kitchen");
}

TEST_F(SimNetwork, FactoryResetMarkerInTheBlock)
{
    // Wireless-class adapters take a "factory reset" text in the network name field as a request.
    Adapter& a = A(kOlder);
    Bytes img = a.image;
    std::memcpy(&img[156], "Renamed\0", 8);
    block::Seal(img, Layout::Older);
    ASSERT_EQ(WriteAndCommit(kOlder, img, t0), 0);
    EXPECT_EQ(block::Name(a.image, Layout::Older), "Renamed");
    img = a.image;
    std::memset(&img[180], 0, 64);
    std::memcpy(&img[180], "factory reset", 13);
    block::Seal(img, Layout::Older);
    ASSERT_EQ(WriteAndCommit(kOlder, img, t0 + 3s), 0);
    EXPECT_EQ(block::Name(a.image, Layout::Older), "Bedroom");
    EXPECT_EQ(a.image, a.factory);
}

TEST_F(SimNetwork, InconsistentBlockIsRefused)
{
    Bytes img = A(kOlder).image;
    std::memcpy(&img[1500], "changed", 7);
    block::Seal(img, Layout::Older);
    // The piece holding the change never arrives: the block checksum no longer fits.
    EXPECT_EQ(WriteAndCommit(kOlder, img, t0, 1024), 1);
    EXPECT_EQ(WriteAndCommit(kOlder, img, t0, 1024), 1);  // and stays refused on retries
    // A piece whose own checksum is wrong is refused at once.
    Bytes p = {2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
    EXPECT_NE(One(Request(kOlder, 0xA020, p))[20], 0);
}

TEST_F(SimNetwork, DroppedWritePieceGoesUnanswered)
{
    std::string text = kNet;
    text.replace(text.find("led = off\n"), 10, "led = off\ndrop-write = 1024\n");
    Make(text);
    // Module 2, 4 bytes at offset 1024, the checksum of four zero bytes, the bytes.
    Bytes p = {2, 0, 4, 0, 0, 4, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    EXPECT_TRUE(Send(Request(kOlder, 0xA020, p)).empty());
    p[4] = 0;
    p[5] = 8;  // offset 2048: answered
    EXPECT_EQ(One(Request(kOlder, 0xA020, p))[20], 0);
}

TEST_F(SimNetwork, ContainerWriteCommitRestart)
{
    Adapter& a = A(kContainer);
    Bytes img = a.image;
    const size_t h = 768;
    std::memcpy(&img[h + 348], "Den\0\0\0\0\0\0\0\0\0", 12);
    img[6994] = 0x65;  // LED off
    block::Seal(img, Layout::Container);
    const uint32_t total = uint32_t(img.size());
    TimePoint at = t0;
    auto op = [&](uint16_t code, const std::function<void(Writer&)>& fill) {
        Bytes p;
        Writer w(p);
        w.u8(4, 1);
        w.u16le(5, code);
        w.bytes(13, std::array<uint8_t, 4>{0x12, 0x34, 0x56, 0x78});
        fill(w);
        const Bytes c = One(Request(kContainer, 0xA0B0, p), at);
        return uint16_t(c[20] | c[21] << 8);
    };
    EXPECT_EQ(op(0x10, [&](Writer& w) {
                  w.u8(17, 1);
                  w.u16le(18, 0x7002);
                  w.u32le(22, total);
                  w.u32le(26, block::Checksum(img.data(), img.size()));
              }),
              0);
    for (uint32_t off = 0; off < total; off += 1400) {
        Bytes piece(1400, 0);
        std::copy(img.begin() + off, img.begin() + std::min<size_t>(off + 1400, total), piece.begin());
        EXPECT_EQ(op(0x11, [&](Writer& w) {
                      w.u16le(18, 0x7002);
                      w.u16le(22, 1400);
                      w.u32le(24, off);
                      w.bytes(28, piece.data(), piece.size());
                  }),
                  0);
    }
    EXPECT_EQ(op(0x12, [](Writer& w) { w.u8(17, 3); }), 0);
    // Applied only at the restart.
    EXPECT_TRUE(a.ledOn);
    EXPECT_EQ(One(Request(kContainer, 0xA01C))[20], 0);
    EXPECT_FALSE(a.ledOn);
    EXPECT_EQ(block::Name(a.image, Layout::Container), "Den");
    EXPECT_TRUE(Send(Request(kContainer, 0xA000), t0 + 1999ms).empty());
    EXPECT_EQ(One(Request(kContainer, 0xA000), t0 + 2s).size(), 96u);

    // A commit whose container checksum disagrees with the start is refused.
    at = t0 + 3s;
    EXPECT_EQ(op(0x10, [&](Writer& w) {
                  w.u32le(22, total);
                  w.u32le(26, 12345);
              }),
              0);
    EXPECT_NE(op(0x12, [](Writer&) {}), 0);
}

TEST_F(SimNetwork, SetKeyFollowsTheDeviceKey)
{
    const Key priv = NetworkKeyFromPassword("PrivateNet-42");
    auto setKey = [&](uint8_t protection, const Mac& target, const Key& dak) {
        Bytes p;
        Writer w(p);
        w.u8(0, 1);
        w.bytes(1, priv);
        w.u8(17, protection);
        w.bytes(18, target);
        w.bytes(24, dak);
        return One(Request(kLocal, 0xA050, p))[20];
    };
    EXPECT_EQ(setKey(0x0F, kLocal, Key{}), 0);
    EXPECT_EQ(One(Request(kLocal, 0xA038))[38], 0);  // alone in its new network
    EXPECT_TRUE(Send(Request(kOlder, 0xA000)).empty());
    // A wrong device password is confirmed all the same; the adapter keeps its key.
    EXPECT_EQ(setKey(0x00, kOlder, DeviceKeyFromPassword("WRONG-PASS-WORD")), 0);
    EXPECT_EQ(One(Request(kLocal, 0xA038))[38], 0);
    EXPECT_EQ(setKey(0x00, kOlder, DeviceKeyFromPassword("ERTY-UIOP-ASDF-GHJK")), 0);
    EXPECT_EQ(One(Request(kLocal, 0xA038))[38], 1);
    EXPECT_EQ(setKey(0x00, kContainer, DeviceKeyFromPassword("DFGH-JKLZ-XCVB-NMQW")), 0);
    EXPECT_EQ(A(kContainer).nmk(), priv);
    EXPECT_EQ(One(Request(kLocal, 0xA038))[38], 2);
    EXPECT_NE(setKey(0x07, kOlder, Key{}), 0);  // no such protection
    // Factory defaults bring the default key back: the adapter leaves the private network.
    EXPECT_EQ(One(Request(kOlder, 0xA07C))[20], 0);
    EXPECT_EQ(A(kOlder).nmk(), NetworkKeyFromPassword("HomePlugAV"));
    EXPECT_EQ(One(Request(kLocal, 0xA038), t0 + 3s)[38], 1);
}

TEST_F(SimNetwork, GpioSwitchesTheLed)
{
    auto gpio = [&](uint8_t v, uint8_t m) {
        Bytes p = {7};
        for (uint8_t pin : {0, 1, 2, 4, 6, 10, 11}) {
            const bool led = pin == 2;
            for (uint8_t b : {pin, led ? m : v, uint8_t(led ? 40 : 0), uint8_t(led ? 60 : 0)}) p.push_back(b);
        }
        return One(Request(kOlder, 0xA094, p))[20];
    };
    EXPECT_FALSE(A(kOlder).ledOn);
    EXPECT_EQ(gpio(0, 1), 0);
    EXPECT_TRUE(A(kOlder).ledOn);
    EXPECT_EQ(gpio(0xFF, 0), 0);
    EXPECT_FALSE(A(kOlder).ledOn);
}

TEST_F(SimNetwork, StateDirectoryKeepsBlocks)
{
    const std::string dir = ::testing::TempDir() + "/plcsim-state-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    Make(kNet, std::make_unique<StateStore>(dir));
    const std::string file = StateStore(dir).PathFor(kOlder);
    EXPECT_EQ(std::filesystem::file_size(file), 16384u);
    Bytes img = A(kOlder).image;
    std::memcpy(&img[156], "Attic\0", 6);
    block::Seal(img, Layout::Older);
    ASSERT_EQ(WriteAndCommit(kOlder, img, t0), 0);
    // A new simulator over the same directory starts from the committed block.
    Make(kNet, std::make_unique<StateStore>(dir));
    EXPECT_EQ(block::Name(A(kOlder).image, Layout::Older), "Attic");
    // A damaged file is set aside, not used and not lost.
    {
        std::FILE* f = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, 300, SEEK_SET);
        std::fputc(0x5A, f);
        std::fclose(f);
    }
    Make(kNet, std::make_unique<StateStore>(dir));
    EXPECT_EQ(block::Name(A(kOlder).image, Layout::Older), "Bedroom");
    EXPECT_TRUE(std::filesystem::exists(file + ".bad"));
    std::filesystem::remove_all(dir);
}

TEST_F(SimNetwork, ExtenderProtocol)
{
    Make(std::string(kNet) + R"(
[device ext]
mac = 00:B0:52:00:00:30
version = INT6400-MAC-4-3-4309
name = Terrace
ip = 169.254.1.5
ssid = Setup
security = Open
configured = no
)");
    const Mac ext = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x30};
    auto udp = [&](uint8_t code, const Mac& target, const Bytes& elems) {
        Bytes d = {2, 1, code};
        d.insert(d.end(), kPc.begin(), kPc.end());
        d.insert(d.end(), target.begin(), target.end());
        d.insert(d.end(), elems.begin(), elems.end());
        std::vector<Outgoing> out;
        net->HandleDatagram(d.data(), d.size(), t0, out);
        return out;
    };
    auto out = udp(0x00, kBroadcastMac, {0xFF, 1, 0});
    ASSERT_EQ(out.size(), 1u);
    const Bytes& r = out[0].bytes;
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(Reader(r.data(), r.size()).mac(3), ext);
    ASSERT_EQ(r[15], 0);
    ASSERT_EQ(r[16], 4);
    EXPECT_EQ(Bytes(r.begin() + 17, r.begin() + 21), (Bytes{169, 254, 1, 5}));
    // Walk the chain: element 5 is the MAC text, 7 the state, then SSID (type 15) and security.
    std::vector<std::string> values;
    std::vector<int> types;
    for (size_t off = 15; off + 2 <= r.size() && r[off] != 0xFF; off += 2 + r[off + 1]) {
        types.push_back(r[off]);
        values.emplace_back(r.begin() + long(off) + 2, r.begin() + long(off) + 2 + r[off + 1]);
    }
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(values[5], "00:B0:52:00:00:30");
    EXPECT_EQ(values[7], "Not Configured");
    EXPECT_EQ(types[8], 15);
    EXPECT_EQ(values[8], "Setup");
    EXPECT_EQ(values[9], "Open");
    // Set address: the octets arrive last first.
    EXPECT_TRUE(udp(0x10, ext, {2, 1, 1, 1, 4, 77, 1, 168, 192, 3, 4, 0, 255, 255, 255, 0xFF, 1, 0}).empty());
    EXPECT_EQ(A(ext).ext.ip, 0xC0A8014Du);
    EXPECT_EQ(A(ext).ext.mask, 0xFFFFFF00u);
    // LED query and command; the command switches the LED over.
    out = udp(0x60, ext, {0xFF, 1, 0});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[2], 0x60);
    EXPECT_EQ(out[0].bytes[15], 1);
    ASSERT_EQ(udp(0x70, ext, {0xFF, 1, 0}).size(), 1u);
    EXPECT_FALSE(A(ext).ledOn);
    // The extender answers ARP for its (new) address from its own MAC; nobody answers for others.
    auto arp = [&](const std::array<uint8_t, 4>& ip) {
        Bytes f;
        Writer w(f);
        w.bytes(0, kBroadcastMac);
        w.bytes(6, kPc);
        w.u16be(12, 0x0806);
        for (uint8_t b : {0, 1, 8, 0, 6, 4, 0, 1}) f.push_back(b);
        f.insert(f.end(), kPc.begin(), kPc.end());
        for (uint8_t b : {192, 168, 1, 10}) f.push_back(b);
        f.insert(f.end(), 6, 0);
        f.insert(f.end(), ip.begin(), ip.end());
        return Send(f);
    };
    const auto reply = arp({192, 168, 1, 77});
    ASSERT_EQ(reply.size(), 1u);
    Reader ar(reply[0].bytes.data(), reply[0].bytes.size());
    EXPECT_EQ(ar.mac(6), ext);
    EXPECT_EQ(ar.u16be(20), 2);
    EXPECT_EQ(ar.mac(22), ext);
    EXPECT_EQ(ar.mac(32), kPc);
    EXPECT_TRUE(arp({169, 254, 1, 5}).empty());
    // Requests for another target, replies and malformed datagrams are ignored.
    EXPECT_TRUE(udp(0x60, kOlder, {0xFF, 1, 0}).empty());
    std::vector<Outgoing> none;
    const uint8_t shortOne[] = {2, 1};
    net->HandleDatagram(shortOne, sizeof shortOne, t0, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace

namespace {

// The other MMV: only byte 14 changes, for all confirms or for the listed request types only,
// and in both directions (a version-0 request answered as 1, the newer list request as 0).
TEST_F(SimNetwork, MmvFaultFlipsOnlyTheVersionByte)
{
    Make(std::string(kNet) + "[device flipped]\nmac = 00:B0:52:00:00:27\nversion = INT6400-MAC-4-5\nmmv = flip\n");
    const Mac flipped = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x27};
    const Bytes v = One(Request(flipped, 0xA000));
    EXPECT_EQ(v[14], 1);
    EXPECT_EQ(Reader(v.data(), v.size()).u16le(15), 0xA001);
    EXPECT_EQ(Bytes(v.begin() + 17, v.begin() + 20), Bytes(kVendorOui.begin(), kVendorOui.end()));
    EXPECT_GT(v.size(), 87u);   // the version text where a version-0 confirm has it

    A(kLocal).spec.faults.mmv = Faults::Mmv::Flip;
    A(kLocal).spec.faults.mmvOnly = {0xA038, 0xA138};
    const Bytes older = One(Request(kLocal, 0xA038));
    EXPECT_EQ(older[14], 1);
    EXPECT_EQ(older[38], 3);   // the version-0 list, in place
    const Bytes newer = One(Request(kLocal, 0xA138, {}, 1));
    EXPECT_EQ(newer[14], 0);
    EXPECT_EQ(Bytes(newer.begin() + 19, newer.begin() + 22), Bytes(kVendorOui.begin(), kVendorOui.end()));
    EXPECT_EQ(newer[54], 3);   // the version-1 list, in place
    EXPECT_EQ(One(Request(kLocal, 0xA000))[14], 0);   // not a listed type

    // Reframed: the whole header of the other version, the payload moved by 4 bytes.
    A(kLocal).spec.faults.mmv = Faults::Mmv::Reframe;
    const Bytes older1 = One(Request(kLocal, 0xA038));
    EXPECT_EQ(older1[14], 1);
    EXPECT_EQ(Bytes(older1.begin() + 19, older1.begin() + 22), Bytes(kVendorOui.begin(), kVendorOui.end()));
    EXPECT_EQ(older1[38 + 4], 3);
    EXPECT_EQ(Bytes(older1.begin() + 24, older1.end()), Bytes(older.begin() + 20, older.end()));
    const Bytes newer0 = One(Request(kLocal, 0xA138, {}, 1));
    EXPECT_EQ(newer0[14], 0);
    EXPECT_EQ(Bytes(newer0.begin() + 17, newer0.begin() + 20), Bytes(kVendorOui.begin(), kVendorOui.end()));
    EXPECT_EQ(newer0[54 - 4], 3);
}

// A discovery reply whose element at a given position claims one byte more than is left.
TEST_F(SimNetwork, ElementOverrunFault)
{
    const std::string ext =
        "[device ext]\nmac = 00:B0:52:00:00:30\nversion = INT6400-MAC-4-3-4309\nip = 169.254.1.5\nssid = Setup\n"
        "udp-element-overrun = ";
    auto reply = [&](const std::string& which) {
        Make(std::string(kNet) + ext + which + "\n");
        Bytes d = {2, 1, 0};
        d.insert(d.end(), kPc.begin(), kPc.end());
        d.insert(d.end(), kBroadcastMac.begin(), kBroadcastMac.end());
        d.insert(d.end(), {0xFF, 1, 0});
        std::vector<Outgoing> out;
        net->HandleDatagram(d.data(), d.size(), t0, out);
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? Bytes{} : out[0].bytes;
    };
    // Walks the chain to the element at position pos; returns its offset.
    auto at = [](const Bytes& r, int pos) {
        size_t off = 15;
        for (int i = 0; i < pos; ++i) off += 2 + r[off + 1];
        return off;
    };
    for (int pos : {0, 5, 7, 9}) {
        SCOPED_TRACE(pos);
        const Bytes r = reply(std::to_string(pos));
        const size_t off = at(r, pos);
        ASSERT_LT(off + 1, r.size());
        EXPECT_EQ(size_t(r[off + 1]), r.size() - (off + 2) + 1);
    }
    const Bytes r = reply("end");
    const size_t end = at(r, 10);
    ASSERT_EQ(end + 3, r.size());
    EXPECT_EQ(r[end], 0xFF);
    EXPECT_EQ(r[end + 1], 2);
}

}  // namespace
