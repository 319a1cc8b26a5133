// Chip classes, firmware numbers and layout generations from version texts.
#include <gtest/gtest.h>

#include "backend/engine/identification.h"
#include "common/pipe_records.h"

#include <set>

using namespace engine;

namespace {

// ChipClassOf is checked against version texts of several prefixes. The local flag changes the
// answer only for the MAC-QCA7400 text: from the local device it gives CHIP_CLASS_7400, and
// otherwise CHIP_CLASS_6400_OLD. Empty, too short and unknown texts all land on
// CHIP_CLASS_6400_OLD. The rows also show that firmware 42 and 43 share CHIP_CLASS_6400_42, while
// 41 stays in the old class.
TEST(ChipClass, FromVersionText)
{
    struct Case {
        const char* text;
        bool local;
        uint8_t chipClass;
    } cases[] = {
        {"INT6400-MAC-4-1-4102-00-3679-20090724-FINAL-B", false, CHIP_CLASS_6400_OLD},
        {"INT6400-MAC-4-2-4206-00-3903-20091102-FINAL-B", false, CHIP_CLASS_6400_42},   // 42: first of its class
        {"INT6400-MAC-4-3-4304-00-4012-20100113-FINAL-B", false, CHIP_CLASS_6400_42},
        {"INT6400-MAC-4-5-4510-00-4242-20110120-FINAL-B", false, CHIP_CLASS_6400_45},
        {"INT7400-MAC-5-2-5204-00-4620-20120305-FINAL-B", false, CHIP_CLASS_7400},
        {"QCA7420-MAC-1-1-1100", false, CHIP_CLASS_7420},
        {"MAC-QCA7420-1.1.0.844-04-20130508-CS", false, CHIP_CLASS_7420},
        {"MAC-QCA7400-1.1.0.844", true, CHIP_CLASS_7400},    // any other MAC-QCA text, local device
        {"MAC-QCA7400-1.1.0.844", false, CHIP_CLASS_6400_OLD},
        {"AR7400-v5.2.0-01-X-FINAL", false, CHIP_CLASS_7400},
        {"AR6400-MAC-4-3-4304", false, CHIP_CLASS_6400_42},   // "AR" texts: digits at 11 and 13
        {"INT6400", false, CHIP_CLASS_6400_OLD},              // too short for a firmware number
        {"", false, CHIP_CLASS_6400_OLD},
        {"XYZ9999", true, CHIP_CLASS_6400_OLD},
    };
    // Streaming the text after the expectation names the failing row, since every row is checked
    // on this one line.
    for (const Case& c : cases)
        EXPECT_EQ(ChipClassOf(c.text, c.local), c.chipClass) << c.text;
}

// FirmwareNumber reads two digits as tens and units. In "INT6400-MAC-4-1-4102" they sit at 12 and
// 14 ('4' and '1', giving 41). In the AR text, which is one character shorter in front, they sit
// at 11 and 13 ('4' and '3', giving 43). A text with no digits there, or too short to reach them,
// gives -1.
TEST(ChipClass, FirmwareNumber)
{
    EXPECT_EQ(FirmwareNumber("INT6400-MAC-4-1-4102"), 41);
    EXPECT_EQ(FirmwareNumber("INT6400-MAC-4-5-4510"), 45);
    EXPECT_EQ(FirmwareNumber("AR6400-MAC-4-3-4304"), 43);
    EXPECT_EQ(FirmwareNumber("MAC-QCA7420-1.1.0"), -1);   // positions 11 and 13 are not digits
    EXPECT_EQ(FirmwareNumber("INT6400-MAC"), -1);
}

// ParameterLayoutGeneration depends on both arguments. CHIP_CLASS_7420 gives 5 whatever the text.
// The class value 1 gives 2 for build 5001-00 but 4 for 5002-02 and 5204-00. A text it cannot
// read, such as "garbage" with class 0, falls to 4.
TEST(ChipClass, LayoutGeneration)
{
    struct Case {
        const char* text;
        uint8_t chipClass;
        int generation;
    } cases[] = {
        {"QCA7420-anything", CHIP_CLASS_7420, 5},
        {"INT6000-MAC-3-3-3303-01", 0, 0},
        {"INT6400-MAC-4-1-4102-01", 0, 1},
        {"INT6400-MAC-4-5-4510-01", 3, 3},
        {"INT7400-MAC-5-0-5001-00", 1, 2},
        {"INT7400-MAC-5-0-5002-02", 1, 4},
        {"INT7400-MAC-5-2-5204-00", 1, 4},
        {"garbage", 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParameterLayoutGeneration(c.text, c.chipClass), c.generation) << c.text;
}

}  // namespace

// ---------------------------------------------------------------------------
// Exchanges with a device, against the fake driver in fake time.
// ---------------------------------------------------------------------------

#include "engine_fixture.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/messages.h"

using namespace enginetest;

namespace {

// Reads 32 bits little-endian. The top byte is widened to uint32_t first, so a value of 0x80 or
// more is not shifted into the sign bit of an int.
uint32_t U32At(const Bytes& f, size_t at)
{
    return f[at] | (f[at + 1] << 8) | (f[at + 2] << 16) | (uint32_t(f[at + 3]) << 24);
}
// Reads 16 bits little-endian; used for the length fields of read requests.
uint16_t U16At(const Bytes& f, size_t at) { return uint16_t(f[at] | (f[at + 1] << 8)); }

// DefaultNetworkKey() must return these 16 bytes. The tests plant them in the block at the offset
// each layout uses and expect HasDefaultKey to find them.
const uint8_t kDefaultNmk[16] = {0x50, 0xD3, 0xE4, 0x93, 0x3F, 0x85, 0x5B, 0x70,
                                 0x40, 0x78, 0x4D, 0xF8, 0x15, 0xAA, 0x8D, 0xB7};

// A device holding a parameter block, answering reads of either layout.
class DeviceTest : public EngineTest {
protected:
    // One interface is opened and every frame the engine sends is handed to Answer. The fields
    // below then decide what station A replies, in fake time.
    void SetUp() override
    {
        EngineTest::SetUp();
        AddInterfaces(1);
        ASSERT_EQ(OpenAllAdapters(), 1);
        driver.OnSend([this](size_t iface, const Bytes& f) { Answer(iface, f); });
    }

    // Plays station A. Version requests (0xA000) get a version confirm. Reads of either kind get a
    // confirm whose type is the request type plus one, carrying the asked bytes. Older reads
    // (0xA024) carry the length at 22 and the offset at 24, with data at 36. Module-operation
    // reads (0xA0B0) carry them at 37 and 39, with data at 47.
    void Answer(size_t iface, const Bytes& req)
    {
        // Frames to any other destination go unanswered, which is how station B stays silent.
        if (std::memcmp(req.data(), kStationA, 6) != 0)
            return;
        // The requester's source address becomes the reply's destination.
        const uint8_t* host = req.data() + 6;
        const uint16_t type = MmtypeOf(req);
        // An empty version string leaves version requests unanswered.
        if (type == 0xA000 && !version.empty()) {
            // The reply is due 3 ms later and comes from answerFrom, so a test can make it arrive
            // from a MAC other than the one asked.
            driver.Queue(iface, VersionConfirm(host, answerFrom, version, 88, versionStatus), clock.NowMs() + 3);
        } else if (type == 0xA024 || type == 0xA0B0) {
            const bool op = type == 0xA0B0;
            const size_t length = op ? U16At(req, 37) : U16At(req, 22);
            const size_t offset = op ? U32At(req, 39) : U32At(req, 24);
            // Every read is logged before the silent check, so retries of an unanswered piece show
            // up in reads.
            reads.push_back({offset, length});
            // An offset listed here gets no reply, which drives the engine into its retry and
            // timeout path.
            if (silentOffsets.count(offset))
                return;
            const size_t dataAt = op ? 47 : 36;
            // The frame is sized to hold the full requested length after the data start, even when
            // the block runs out first.
            Bytes f = Confirm0(host, answerFrom, op ? 0xA0B1 : 0xA025, dataAt + length);
            // Tests set a nonzero status such as 0x50 to get a busy answer.
            f[20] = readStatus;                                 // 20 status
            Put(f, 28, {uint8_t(offset), uint8_t(offset >> 8), // 28-31 offset echo
                        uint8_t(offset >> 16), uint8_t(offset >> 24)});
            // Bytes past the end of the block stay zero. For example, a 1024-byte read at offset
            // 3500 copies 596 bytes and leaves 428 zero.
            for (size_t i = 0; i < length && offset + i < block.size(); ++i)
                f[dataAt + i] = block[offset + i];              // data
            // Piece answers are due 4 ms after the request.
            driver.Queue(iface, f, clock.NowMs() + 4);
        }
    }

    // The device's parameter block: 4096 zero bytes that tests fill with lengths, headers and keys
    // at the offsets under test.
    Bytes block = Bytes(4096, 0);
    std::string version;
    uint8_t versionStatus = 0;
    uint8_t readStatus = 0;
    const uint8_t* answerFrom = kStationA;
    // Read offsets whose requests get no reply.
    std::set<size_t> silentOffsets;
    // Every read request seen, as (offset, length), in arrival order.
    std::vector<std::pair<size_t, size_t>> reads;
};

// IdentifyStation gives 1 and fills the text and chip class only when three things hold: the
// version confirm comes from the station asked, it carries status 0, and it names a chip the
// engine takes. A MAC-QCA7400 text from a remote station and an INT5500 text both give 0. Each
// case must end within 100 ms of fake time.
TEST_F(DeviceTest, StationsAreIdentifiedByTheirOwnVersionAnswer)
{
    struct Case {
        const char* text;
        const uint8_t* from;
        uint8_t status;
        int result;
        uint8_t chipClass;
    } cases[] = {
        {"INT6400-MAC-4-3-4304-00-4012", kStationA, 0, 1, CHIP_CLASS_6400_42},
        {"MAC-QCA7420-1.1.0.844", kStationA, 0, 1, CHIP_CLASS_7420},
        {"MAC-QCA7400-1.1.0.844", kStationA, 0, 0, 0},   // below 7420
        {"INT5500-MAC-1-1-1100", kStationA, 0, 0, 0},    // below 6000
        {"INT7400-MAC-5-2-5204", kStationB, 0, 0, 0},    // answered from another MAC
        {"INT7400-MAC-5-2-5204", kStationA, 1, 0, 0},    // failed status
    };
    for (const Case& c : cases) {
        version = c.text;
        answerFrom = c.from;
        versionStatus = c.status;
        // The text buffer starts zeroed and chip holds a marker value; both are checked only when
        // the station was accepted.
        char text[65] = {};
        uint8_t chip = 0xEE;
        const int64_t start = clock.NowMs();
        EXPECT_EQ(IdentifyStation(kStationA, text, &chip), c.result) << c.text;
        EXPECT_LE(clock.NowMs() - start, 100) << c.text;
        if (c.result == 1) {
            EXPECT_STREQ(text, c.text);
            EXPECT_EQ(chip, c.chipClass) << c.text;
        }
    }
}

// IdentifyStations keeps a table slot in use only when its station is both in the latest station
// list and answers the version request. It writes that answer's chip class and text into the slot.
// It also sends station A one 64-byte frame of type 0x0800, checked at the end.
TEST_F(DeviceTest, StationTableIsMarkedByIdentification)
{
    // The table holds A (answers), B (silent) and a station missing from the latest list.
    const uint8_t gone[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x09};
    // Slots 0-2 of network 0 get A, B and a station absent from every list.
    for (auto [slot, mac] : {std::pair{0, kStationA}, {1, kStationB}, {2, gone}}) {
        std::memcpy(MutableNetwork(0).stations[slot].mac, mac, 6);
        MutableNetwork(0).stations[slot].inUse = 1;
    }
    // Station-list requests (0xA038) get a list of A and B from the local device. Version requests
    // to kLocalManagementMac are answered as the local device. Everything else reaches station A's
    // responder.
    driver.OnSend([&](size_t iface, const Bytes& f) {
        if (MmtypeOf(f) == 0xA038)
            driver.Queue(iface, StationList0(f.data() + 6, kLocalDevice, {{kStationA, 10, 10}, {kStationB, 10, 10}}),
                         clock.NowMs() + 1);
        else if (MmtypeOf(f) == 0xA000 && std::memcmp(f.data(), kLocalManagementMac, 6) == 0)
            driver.Queue(iface, VersionConfirm(f.data() + 6, kLocalDevice, "INT6400-MAC-4-1-4102"), clock.NowMs() + 1);
        else
            Answer(iface, f);
    });
    // The list is asked of the local device, and only its answer counts: find it first.
    ASSERT_EQ(FindLocalDevice(), 1);
    // Only A and B are listed, so the third slot is dropped whatever it answers.
    QueryNetworkStations();   // the latest list: A and B
    // Firmware 45 in this text maps to CHIP_CLASS_6400_45, which slot 0 must receive.
    version = "INT6400-MAC-4-5-4514-00";
    // Clearing the log leaves only the frames IdentifyStations sends for the search below.
    driver.ClearSent();
    IdentifyStations();
    const NetworkRecord& net = engine::Network(0);
    EXPECT_EQ(net.stations[0].inUse, 1);
    EXPECT_EQ(net.stations[0].chipClass, CHIP_CLASS_6400_45);
    EXPECT_STREQ(net.stations[0].version, "INT6400-MAC-4-5-4514-00");
    EXPECT_EQ(net.stations[1].inUse, 0);   // B does not answer
    EXPECT_EQ(net.stations[2].inUse, 0);   // not in the latest list
    // A got one 64-byte frame of type 0x0800 whose payload starts with 0x45.
    const auto nudge = std::find_if(driver.Sent().begin(), driver.Sent().end(),
                                    [](const auto& s) { return s.bytes[12] == 0x08; });
    // Byte 12 is the ethertype's high byte. Asserting here keeps the checks below from reading
    // past the end of Sent().
    ASSERT_NE(nudge, driver.Sent().end());
    EXPECT_EQ(nudge->bytes.size(), 64u);
    EXPECT_EQ(0, std::memcmp(nudge->bytes.data(), kStationA, 6));
    // Byte 14 is the first byte after the Ethernet header.
    EXPECT_EQ(nudge->bytes[14], 0x45);
}

// With version empty, station A never answers. IsNewChip then gives 0 after three 100 ms waits
// with 1000 ms pauses between them, 2300 ms in all. Each text prefix is then tried: AR7400,
// QCA7420 and MAC-QCA7400 count as new chips, while INT5500 and an unknown text do not.
TEST_F(DeviceTest, NewChipTakesThreeTriesAndKnownPrefixes)
{
    char text[65];
    const int64_t start = clock.NowMs();
    EXPECT_EQ(IsNewChip(kStationA, text), 0);
    EXPECT_EQ(clock.NowMs() - start, 3 * 100 + 2 * 1000);
    for (auto [t, r] : {std::pair{"AR7400-v5.2", 1}, {"QCA7420-1.1", 1}, {"MAC-QCA7400-1.1", 1},
                        {"INT5500-MAC-1-1", 0}, {"XYZ7400", 0}}) {
        version = t;
        EXPECT_EQ(IsNewChip(kStationA, text), r) << t;
    }
}

// ParamPiecePlan splits a block length into pieces of at most the given size and returns their
// count. An exact multiple still gets a final zero-length piece: 2048 with 1024 gives 0/1024,
// 1024/1024 and 2048/0. 2047 gives two pieces, the second 1024/1023, and 500 with 1400 gives one
// piece of 500.
TEST(ParamPieces, PlanForBlockLengths)
{
    ParamPiece plan[8];
    ASSERT_EQ(ParamPiecePlan(2048, 1024, plan, 8), 3u);
    EXPECT_EQ(plan[0].offset, 0u);
    EXPECT_EQ(plan[1].offset, 1024u);
    EXPECT_EQ(plan[1].length, 1024u);
    EXPECT_EQ(plan[2].offset, 2048u);   // the 0-byte remainder is still asked for
    EXPECT_EQ(plan[2].length, 0u);
    ASSERT_EQ(ParamPiecePlan(2047, 1024, plan, 8), 2u);
    EXPECT_EQ(plan[1].offset, 1024u);
    EXPECT_EQ(plan[1].length, 1023u);
    ASSERT_EQ(ParamPiecePlan(500, 1400, plan, 8), 1u);
    EXPECT_EQ(plan[0].length, 500u);
}

// ReadParamBlock on the older layout takes the length from bytes 4-5 and reads 1024-byte pieces.
// The first piece is asked twice, the silent piece at 1024 three times, and the zero-length tail
// once. The read still ends as PARAM_READ_DONE, with the unanswered piece left zero in the copy.
TEST_F(DeviceTest, OlderBlockIsReadInPiecesAndASilentPieceStaysZero)
{
    block[4] = 0x00;   // length 2048 at 4-5
    block[5] = 0x08;
    // A position-dependent pattern (i * 7 truncated to a byte) makes a piece copied to the wrong
    // place show up.
    for (size_t i = 6; i < 2048; ++i)
        block[i] = uint8_t(i * 7);
    silentOffsets = {1024};
    const int64_t start = clock.NowMs();
    EXPECT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_6400_OLD), PARAM_READ_DONE);
    const std::vector<std::pair<size_t, size_t>> expected = {
        {0, 1024}, {0, 1024}, {1024, 1024}, {1024, 1024}, {1024, 1024}, {2048, 0}};
    EXPECT_EQ(reads, expected);
    EXPECT_GE(clock.NowMs() - start, 3 * 500 + 2 * 1000);   // the silent piece's tries
    EXPECT_EQ(ParamBlockLength(), 2048u);
    // Bytes 6 through 1023 come from the answered first piece and must match the device block.
    EXPECT_EQ(0, std::memcmp(ParamBlock() + 6, block.data() + 6, 1024 - 6));
    EXPECT_TRUE(std::all_of(ParamBlock() + 1024, ParamBlock() + 2048, [](uint8_t b) { return b == 0; }));
}

// A length of 0x5001 = 20481 in bytes 4-5 is one above 20480. The read is refused after its first
// piece, and no block length is kept.
TEST_F(DeviceTest, OversizedBlocksAreRefused)
{
    block[4] = 0x01;   // 20481 bytes claimed
    block[5] = 0x50;
    EXPECT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_6400_45), PARAM_READ_REFUSED);
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(ParamBlockLength(), 0u);

    // Container whose header offset H points past the first piece.
    block.assign(4096, 0);
    // The header offset is little-endian at 16: 0x6000 = 24576.
    Put(block, 16, {0x00, 0x60, 0x00, 0x00});   // H = 0x6000
    reads.clear();
    EXPECT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_7420), PARAM_READ_REFUSED);
    // Container whose payload length P makes it larger than 20480.
    Put(block, 16, {0x00, 0x03, 0x00, 0x00});   // H = 768
    // The payload length sits at H + 112. With H = 768, the total is 768 + 192 + 20480 = 21440,
    // above 20480.
    Put(block, 768 + 112, {0x00, 0x50, 0x00, 0x00});   // P = 20480
    EXPECT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_7420), PARAM_READ_REFUSED);
    // Given a header offset of 0xFFFFFFFF, ContainerLength returns false instead of a total.
    uint8_t h[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    size_t total = 0;
    EXPECT_FALSE(ContainerLength(h, 4, 20480, &total));
}

// CHIP_CLASS_7420 blocks are read with module-operation requests of up to 1400 bytes: the first
// piece twice, then the 584-byte rest (1984 - 1400). CopyLocalKeys takes dak from 978 and nmk from
// 1060 in this layout. HasDefaultKey makes its own 1024-byte read at 960, which covers 1060-1075.
TEST_F(DeviceTest, ContainerIsReadThroughModuleOperations)
{
    Put(block, 16, {0x00, 0x03, 0x00, 0x00});         // H = 768
    Put(block, 768 + 112, {0x00, 0x04, 0x00, 0x00});  // P = 1024: T = 768 + 192 + 1024 = 1984
    std::memcpy(block.data() + 1060, kDefaultNmk, 16);
    block[978] = 0xDA;
    EXPECT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_7420), PARAM_READ_DONE);
    const std::vector<std::pair<size_t, size_t>> expected = {{0, 1400}, {0, 1400}, {1400, 584}};
    EXPECT_EQ(reads, expected);
    EXPECT_EQ(ParamBlockLength(), 1984u);
    // Value-initialised, so only fields that CopyLocalKeys writes can differ from zero.
    DeviceRecord r{};
    CopyLocalKeys(&r, CHIP_CLASS_7420);
    EXPECT_EQ(r.dak[0], 0xDA);
    EXPECT_EQ(0, std::memcmp(r.nmk, kDefaultNmk, 16));
    EXPECT_EQ(HasDefaultKey(kStationA, CHIP_CLASS_7420), 1);
    EXPECT_EQ(reads.back(), (std::pair<size_t, size_t>{960, 1024}));
}

// The older layout keeps the key at 100-115. An exact copy gives 1, and flipping a bit of the last
// byte, 115, gives 0. A silent reply at offset 0 gives 0 after exactly one 100 ms wait, with no
// retry.
TEST_F(DeviceTest, DefaultKeyOfTheOlderLayout)
{
    EXPECT_EQ(0, std::memcmp(DefaultNetworkKey(), kDefaultNmk, 16));
    std::memcpy(block.data() + 100, kDefaultNmk, 16);
    EXPECT_EQ(HasDefaultKey(kStationA, CHIP_CLASS_6400_OLD), 1);
    block[115] ^= 1;
    EXPECT_EQ(HasDefaultKey(kStationA, CHIP_CLASS_6400_OLD), 0);
    silentOffsets = {0};
    const int64_t start = clock.NowMs();
    EXPECT_EQ(HasDefaultKey(kStationA, CHIP_CLASS_6400_OLD), 0);
    EXPECT_EQ(clock.NowMs() - start, 100);
}

// ReadUserIdBlock reads 1024 bytes at 116 on the older layout and 1400 at 1076 on CHIP_CLASS_7420,
// copying the block into uid. A status of 0x50 gives kUserIdBusy. An answer from another MAC is
// ignored, giving 0 after three 1000 ms waits.
TEST_F(DeviceTest, UserIdBlockBusyAndForeignAnswers)
{
    const char text[] = "ORBANEX KLB6100-EU-12";
    std::memcpy(block.data() + 116, text, sizeof text);
    // sizeof text includes the terminator, so STREQ stops before this name at byte 40 of the
    // block.
    std::memcpy(block.data() + 116 + 40, "Kitchen", 7);
    uint8_t uid[64] = {};
    ASSERT_EQ(ReadUserIdBlock(kStationA, CHIP_CLASS_6400_OLD, uid), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(uid), text);
    EXPECT_EQ(reads.back(), (std::pair<size_t, size_t>{116, 1024}));

    readStatus = 0x50;
    EXPECT_EQ(ReadUserIdBlock(kStationA, CHIP_CLASS_6400_OLD, uid), kUserIdBusy);
    readStatus = 0;
    answerFrom = kStationB;
    const int64_t start = clock.NowMs();
    EXPECT_EQ(ReadUserIdBlock(kStationA, CHIP_CLASS_6400_OLD, uid), 0);
    EXPECT_EQ(clock.NowMs() - start, 3 * 1000);

    answerFrom = kStationA;
    std::memcpy(block.data() + 1076, text, sizeof text);
    ASSERT_EQ(ReadUserIdBlock(kStationA, CHIP_CLASS_7420, uid), 1);
    EXPECT_EQ(reads.back(), (std::pair<size_t, size_t>{1076, 1400}));
}

// ProbeLedState sends one request and reads its answer at places that depend on the generation.
// Generation 0 reads through a 0xA025 read confirm, with the offset echo filled at 28-29.
// Generation 1 reads through 0xA009. Generations 2 to 5 read through 0xA0F9, using byte 37, or
// byte 36 for generation 5. The table fixes which byte values give 1, 2 or 0.
TEST_F(DeviceTest, LedProbeOfEveryGeneration)
{
    // Answers the probe of one generation with the given bytes at their offsets.
    struct Case {
        int generation;
        uint16_t confirm;
        std::vector<std::pair<size_t, uint8_t>> bytes;
        int result;
    } cases[] = {
        {0, 0xA025, {{28, 0xFA}, {29, 0x1E}, {36, 0}, {37, 0}, {38, 1}, {44, 1}}, 1},
        {0, 0xA025, {{28, 0xFA}, {29, 0x1E}, {36, 0xFF}, {38, 0xFF}, {44, 0xFF}}, 2},
        {0, 0xA025, {{28, 0xFA}, {29, 0x1E}, {36, 0xFF}, {38, 0xFF}, {44, 0x01}}, 0},
        {1, 0xA009, {{22, 0x30}, {23, 0x18}, {30, 5}}, 2},
        {1, 0xA009, {{22, 0x30}, {23, 0x18}, {30, 3}}, 1},
        {2, 0xA0F9, {{37, 6}}, 2},
        {3, 0xA0F9, {{37, 1}}, 2},
        {3, 0xA0F9, {{37, 6}}, 1},
        {4, 0xA0F9, {{37, 7}}, 2},
        {5, 0xA0F9, {{36, 0xB1}}, 2},
        {5, 0xA0F9, {{36, 0x00}}, 1},
    };
    for (const Case& c : cases) {
        // The responder is replaced per case. It captures c by reference, which stays valid for
        // the ProbeLedState call in the same iteration.
        driver.OnSend([&](size_t iface, const Bytes& req) {
            // Every answer comes from station A, whatever the request.
            Bytes f = Confirm0(req.data() + 6, kStationA, c.confirm, 60);
            for (auto [at, v] : c.bytes)
                f[at] = v;
            driver.Queue(iface, f, clock.NowMs() + 1);
        });
        EXPECT_EQ(ProbeLedState(kStationA, c.generation), c.result) << "generation " << c.generation;
    }
    // The request of generation 2 names "Gpio" "Info" with 0x08000000.
    const Bytes& req = driver.Sent()[5].bytes;
    // Index 5 is the sixth frame sent since SetUp. Since the five earlier cases each sent one
    // request, it is the first generation-2 request: type 0xA0F8, with 1 at 20, 0x08000000 at 32
    // and "GpioInfo" at 36-43.
    EXPECT_EQ(MmtypeOf(req), 0xA0F8);
    EXPECT_EQ(U32At(req, 20), 1u);
    EXPECT_EQ(U32At(req, 32), 0x08000000u);
    EXPECT_EQ(std::string(req.begin() + 36, req.begin() + 44), "GpioInfo");

    // Without a responder, the generation-3 probe gives 0 after three 2000 ms waits and two 1000
    // ms pauses, 8000 ms.
    driver.OnSend(nullptr);
    const int64_t start = clock.NowMs();
    EXPECT_EQ(ProbeLedState(kStationA, 3), 0);
    EXPECT_EQ(clock.NowMs() - start, 3 * 2000 + 2 * 1000);
}

TEST(ModelInfo, FromUserIdBlock)
{
    struct Case {
        const char* text;
        const char* maker;
        const char* model;
        const char* version;
        bool third01;
    } cases[] = {
        {"ORBANEX KLB6100-EU-12", "ORBANEX", "KLB6100", "v1.2EU", false},
        {"ORBANEX KLBW4100v2-EU-01-23", "ORBANEX", "KLBW4100v2", "v0.1.2.3EU", true},
        {"ORBANEX-KWX6100-US-34-5", "ORBANEX", "KWX6100", "v3.4.5.US", false},
        {"ORBANEX KLU500", "ORBANEX", "KLU500", "--", true},
        {"ORBANEX KLB6100-EU", "ORBANEX", "KLB6100", "--", true},
        {"ORBANEX PL500-EU-12", "ORBANEX", "--", "--", true},
        {"Other KLB6100-EU-12", "--", "--", "--", true},
        {"", "--", "--", "--", true},
    };
    for (const Case& c : cases) {
        // A zeroed 64-byte block keeps every text terminated.
        uint8_t block[64] = {};
        std::memcpy(block, c.text, std::strlen(c.text));
        const ModelInfo m = ParseModel(block);
        EXPECT_STREQ(m.maker, c.maker) << c.text;
        EXPECT_STREQ(m.model, c.model) << c.text;
        EXPECT_STREQ(m.version, c.version) << c.text;
        EXPECT_EQ(m.thirdIs01, c.third01) << c.text;
    }
    // Forty bytes of text without a terminator stop at byte 39.
    uint8_t full[64];
    // Forty text bytes with no terminator. The maker prefix is followed by 32 model characters
    // before byte 40, yet the model is cut to 15.
    std::memset(full, 'K', 40);
    std::memcpy(full, "ORBANEX KLB", 11);
    std::memcpy(full + 40, "123456789012", 12);
    std::memset(full + 52, 'x', 12);
    EXPECT_EQ(std::strlen(ParseModel(full).model), 15u);
    // NameFromUserIdBlock copies only the 12 bytes at 40-51, not the 'x' filler from 52, so 13
    // bytes hold the name and its terminator.
    char name[13];
    NameFromUserIdBlock(full, name);
    EXPECT_STREQ(name, "123456789012");
}

}  // namespace
