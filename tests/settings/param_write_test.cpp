// The write path: checksums, pieces, commits, the class-32 container and the
// refusals, against fake adapters in fake time.
#include "settings_fixture.h"

#include "backend/engine/frame_cursor.h"
#include "backend/engine/identification.h"
#include "backend/engine/param_write.h"

using namespace engine;
using namespace settingstest;

namespace {

TEST(BlockChecksum, HandComputedWords)
{
    // Words 0x04030201 and 0x08070605: XOR 0x0C040404, complement 0xF3FBFBFB.
    const uint8_t data[11] = {1, 2, 3, 4, 5, 6, 7, 8, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(BlockChecksum(data, 8), 0xF3FBFBFBu);
    EXPECT_EQ(BlockChecksum(data, 11), 0xF3FBFBFBu);   // the 3-byte tail is left out
    // No words gives an XOR of 0, and its complement is 0xFFFFFFFF.
    EXPECT_EQ(BlockChecksum(data, 0), 0xFFFFFFFFu);
    EXPECT_EQ(BlockChecksum(data, 4), ~0x04030201u);
}

TEST(BlockChecksum, ConsistencyOfBothLayouts)
{
    // Each layout is checked intact, then with one bit flipped; the container's flip lands past
    // offset 768 + 192.
    Bytes older = OlderBlock(2048);
    EXPECT_TRUE(OlderBlockConsistent(older.data(), older.size()));
    older[1500] ^= 0x40;
    EXPECT_FALSE(OlderBlockConsistent(older.data(), older.size()));
    Bytes c = Container(1024);
    EXPECT_TRUE(ContainerConsistent(c.data(), c.size()));
    c[768 + 192 + 10] ^= 1;
    EXPECT_FALSE(ContainerConsistent(c.data(), c.size()));
    ContainerLayout layout;
    uint32_t sum = 0;
    // Sealing the corrupted container recomputes its checksums, so the reference check passes
    // again. The total is 768 + 192 + 1024 = 1984, and the returned sum equals the reference
    // checksum of the whole buffer.
    ASSERT_TRUE(SealContainer(c.data(), c.size(), &layout, &sum));
    EXPECT_TRUE(RefContainerConsistent(c));
    EXPECT_EQ(layout.total, 768u + 192 + 1024);
    EXPECT_EQ(sum, RefChecksum(c.data(), c.size()));
}

TEST(ContainerLayoutChecks, RefusedLayoutsChangeNothing)
{
    struct Case {
        const char* what;
        uint32_t h;
        uint32_t p;
    } cases[] = {
        {"H beyond the buffer", 0x10000, 0},
        {"H + 112 at the very end", 4096 - 114, 0},
        {"P beyond the buffer", 768, 4096},
        {"P wraps around", 768, 0xFFFFFFF0},
        {"P not whole words", 768, 1022},
        {"T not whole words", 770, 1024},
    };
    for (const Case& c : cases) {
        // H goes at offset 16 and P at H + 112, but P is written only when those four bytes fit:
        // for H = 4096 - 114 = 3982, H + 116 = 4098 exceeds 4096, so P is left out. Both reading
        // and sealing must fail and leave every byte as it was.
        Bytes b(4096, 0x5A);
        PutU32(b, 16, c.h);
        if (size_t(c.h) + 116 <= b.size())
            PutU32(b, c.h + 112, c.p);
        const Bytes before = b;
        ContainerLayout layout;
        uint32_t sum;
        EXPECT_FALSE(ReadContainerLayout(b.data(), b.size(), &layout)) << c.what;
        EXPECT_FALSE(SealContainer(b.data(), b.size(), &layout, &sum)) << c.what;
        EXPECT_EQ(b, before) << c.what;
    }
}

class WritePathTest : public SettingsTest {};

TEST_F(WritePathTest, OlderBlockGoesInPiecesEndingWithAnEmptyOne)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(2048));
    ASSERT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_6400_OLD), PARAM_READ_DONE);
    ASSERT_EQ(LoadWriteBuffer(), 2048u);
    WriteBuffer()[600] ^= 0xFF;
    driver.ClearSent();
    EXPECT_EQ(WriteParamBlock(kLocalDevice, kStationA), PARAM_WRITE_DONE);
    // 2048 bytes go as two 1024-byte pieces followed by a zero-length piece at offset 2048.
    const std::vector<std::pair<size_t, size_t>> pieces = {{0, 1024}, {1024, 1024}, {2048, 0}};
    EXPECT_EQ(a.writes, pieces);
    const auto sent = SentOf(0xA020, kStationA);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), 32u + 1024);
    EXPECT_EQ(sent[0][20], 2);                                    // module 2
    // Each piece carries the checksum of its own 1024 payload bytes, which follow a 32-byte
    // header.
    EXPECT_EQ(U32At(sent[1], 28), RefChecksum(sent[1].data() + 32, 1024));
    EXPECT_EQ(U16At(sent[2], 22), 0);                             // the empty remainder
    EXPECT_EQ(U32At(sent[2], 24), 2048u);
    EXPECT_EQ(driver.Sent()[1].atMs - driver.Sent()[0].atMs, 1 + 2);   // answer, then 2 ms apart
    EXPECT_EQ(LastWriteMissedPieces(), 0u);
    EXPECT_EQ(CommitParamBlock(kLocalDevice, kStationA), 1);
    EXPECT_EQ(a.block[600], uint8_t(OlderBlock(2048)[600] ^ 0xFF));
    EXPECT_TRUE(RefOlderConsistent(a.block));
}

TEST_F(WritePathTest, LengthBeyondTheBufferIsRefusedBeforeSending)
{
    // The length is stored little-endian in bytes 4 and 5, so 0x01, 0x50 gives 0x5001 = 20481.
    WriteBuffer()[4] = 0x01;   // 20481
    WriteBuffer()[5] = 0x50;
    EXPECT_EQ(WriteParamBlock(kLocalDevice, kStationA), PARAM_WRITE_REFUSED);
    WriteBuffer()[4] = 0xFF;   // 65535
    WriteBuffer()[5] = 0xFF;
    EXPECT_EQ(WriteParamBlock(kLocalDevice, kStationA), PARAM_WRITE_REFUSED);
    EXPECT_TRUE(driver.Sent().empty());
}

TEST_F(WritePathTest, SilentPieceIsTriedThriceThenTheCommitIsStillAttempted)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(3000));
    const Bytes original = a.block;
    // The piece at offset 1024 never gets an answer, while the pieces before and after it do.
    a.silentWrites = {1024};
    ASSERT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_6400_OLD), PARAM_READ_DONE);
    LoadWriteBuffer();
    WriteBuffer()[1500] ^= 1;   // the change lies in the silent piece
    const int64_t start = clock.NowMs();
    EXPECT_EQ(WriteParamBlock(kLocalDevice, kStationA), PARAM_WRITE_DONE);
    EXPECT_EQ(LastWriteMissedPieces(), 1u);
    // Three tries at 500 ms each plus two 1000 ms pauses between them: at least 3500 ms.
    EXPECT_GE(clock.NowMs() - start, 3 * 500 + 2 * 1000);
    EXPECT_EQ(std::count(a.writes.begin(), a.writes.end(), std::pair<size_t, size_t>{1024, 1024}), 3);
    // The last piece covers 3000 - 2048 = 952 bytes, so a missed piece does not stop the write.
    EXPECT_EQ(a.writes.back(), (std::pair<size_t, size_t>{2048, 952}));   // writing went on
    EXPECT_EQ(CommitParamBlock(kLocalDevice, kStationA), 0);   // the adapter refuses the inconsistent block
    EXPECT_EQ(a.commits, 3);
    EXPECT_EQ(a.block, original);
}

TEST_F(WritePathTest, ContainerStartPiecesAndCommit)
{
    // T = 768 + 192 + 1840 = 2800 bytes; with 1400-byte pieces that gives offsets 0 and 1400, and
    // then a piece at 2800 whose payload is all zero.
    FakeAdapter& a = Add(kStationA, Container(1840), true);   // T = 2800: two whole pieces and an empty one
    ASSERT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_7420), PARAM_READ_DONE);
    ASSERT_EQ(LoadWriteBuffer(), 2800u);
    WriteBuffer()[768 + 192 + 100] ^= 0x11;   // payload byte: both checksums must follow
    driver.ClearSent();
    EXPECT_EQ(WriteContainer(kStationA), 1);
    const auto sent = SentOf(0xA0B0, kStationA);
    ASSERT_EQ(sent.size(), 5u);
    const Bytes& start = sent[0];
    EXPECT_EQ(start.size(), 64u);
    // The start frame (0x10), the pieces (0x11) and the commit (0x12) differ in the code at offset
    // 25 and the length at offset 27; each piece's 1423 is its 1400 payload bytes plus 23.
    EXPECT_EQ(U16At(start, 25), 0x10);
    EXPECT_EQ(U16At(start, 27), 25);
    EXPECT_EQ(Bytes(start.begin() + 33, start.begin() + 37), (Bytes{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(start[37], 1);
    EXPECT_EQ(U16At(start, 38), 0x7002);
    EXPECT_EQ(U32At(start, 42), 2800u);
    for (size_t i = 1; i <= 3; ++i) {
        const Bytes& piece = sent[i];
        EXPECT_EQ(piece.size(), 48u + 1400);
        EXPECT_EQ(U16At(piece, 25), 0x11);
        EXPECT_EQ(U16At(piece, 27), 1423);
        EXPECT_EQ(piece[37], 0);
        EXPECT_EQ(U16At(piece, 42), 1400);
        EXPECT_EQ(U32At(piece, 44), (i - 1) * 1400);
    }
    EXPECT_TRUE(std::all_of(sent[3].begin() + 48, sent[3].end(), [](uint8_t b) { return b == 0; }));
    const Bytes& commit = sent[4];
    EXPECT_EQ(commit.size(), 64u);
    EXPECT_EQ(U16At(commit, 25), 0x12);
    EXPECT_EQ(U16At(commit, 27), 36);
    EXPECT_EQ(commit[37], 3);
    EXPECT_TRUE(std::all_of(commit.begin() + 38, commit.end(), [](uint8_t b) { return b == 0; }));
    // The adapter's copy is consistent and carries the changed payload byte, so the write updated
    // both checksums.
    EXPECT_TRUE(RefContainerConsistent(a.block));
    EXPECT_EQ(a.block[768 + 192 + 100], uint8_t(Container(1840)[768 + 192 + 100] ^ 0x11));
}

TEST_F(WritePathTest, ContainerWithBadLayoutSendsNothing)
{
    Add(kStationA, Container(1024), true);
    ASSERT_EQ(ReadParamBlock(kLocalDevice, kStationA, CHIP_CLASS_7420), PARAM_READ_DONE);
    LoadWriteBuffer();
    driver.ClearSent();
    // P lives at H + 112 with H = 768; the second call then moves H itself to 20480. Both calls
    // are refused before any frame is sent.
    engine::PutU32Le(WriteBuffer() + 768 + 112, 1022);   // P not a multiple of 4
    EXPECT_EQ(WriteContainer(kStationA), 0);
    engine::PutU32Le(WriteBuffer() + 16, 20480);         // H past the buffer
    EXPECT_EQ(WriteContainer(kStationA), 0);
    EXPECT_TRUE(driver.Sent().empty());
}

TEST_F(WritePathTest, RestartAndCommitGiveUpAfterThreeTries)
{
    FakeAdapter& a = Add(kStationA, OlderBlock(1024));
    a.silent = true;
    int64_t start = clock.NowMs();
    EXPECT_EQ(RestartDevice(kStationA), 0);
    // Exactly three tries of 600 ms with two 1000 ms pauses: 3800 ms, with one restart frame per
    // try.
    EXPECT_EQ(clock.NowMs() - start, 3 * 600 + 2 * 1000);
    EXPECT_EQ(SentOf(0xA01C, kStationA).size(), 3u);
    a.silent = false;
    EXPECT_EQ(RestartDevice(kStationA), 1);
    EXPECT_EQ(a.restarts, 1);
    // A commit status of 0x30 makes the commit fail; it is tried three times, with at least two
    // 1000 ms pauses between tries.
    a.commitStatus = 0x30;
    start = clock.NowMs();
    EXPECT_EQ(CommitParamBlock(kLocalDevice, kStationA), 0);
    EXPECT_EQ(a.commits, 3);
    EXPECT_GE(clock.NowMs() - start, 2 * 1000);
}

}  // namespace
