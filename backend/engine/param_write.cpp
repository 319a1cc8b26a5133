#include "backend/engine/param_write.h"

#include <algorithm>
#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/frame_cursor.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"

namespace engine {

namespace {

// Older layout block fields.
constexpr size_t kBlockLength = 4;      // u16 LE
constexpr size_t kBlockChecksum = 8;    // u32 LE, computed with this field zero
constexpr size_t kBlockHeader = kBlockChecksum + 4;

// Container fields, from H.
constexpr size_t kContainerHeaderAt = 16;          // absolute: u32 LE H
constexpr size_t kHeaderStart = 96;                // the 96-byte header
constexpr size_t kHeaderSize = 96;
constexpr size_t kHeaderPayloadLength = 112;       // u32 LE P
constexpr size_t kHeaderPayloadChecksum = 116;     // u32 LE
constexpr size_t kHeaderChecksum = 188;            // u32 LE, computed with this field zero

// Write-module request (0xA020).
constexpr size_t kWriteModuleId = 20;
constexpr size_t kWriteLength = 22;     // u16 LE
constexpr size_t kWriteOffset = 24;     // u32 LE
constexpr size_t kWriteChecksum = 28;   // u32 LE, of the piece
constexpr size_t kWriteData = 32;
constexpr uint8_t kParamModule = 2;
constexpr uint8_t kWriteConfirmLow = 0x21;

// Commit-module request (0xA028).
constexpr size_t kCommitModuleId = 20;

// Module-operation request (0xA0B0) for the container write.
constexpr size_t kOpCount = 24;          // one operation
constexpr size_t kOpCode = 25;           // u16 LE
constexpr size_t kOpDataLength = 27;     // u16 LE
constexpr size_t kOpTag = 33;            // 0x12 0x34 0x56 0x78
constexpr size_t kOpStage = 37;          // 1 start, 0 piece, 3 commit
constexpr size_t kOpModule = 38;         // u16 LE 0x7002
constexpr size_t kStartLength = 42;      // u32 LE T
constexpr size_t kStartChecksum = 46;    // u32 LE container checksum
constexpr size_t kPieceLength = 42;      // u16 LE
constexpr size_t kPieceOffset = 44;      // u32 LE
constexpr size_t kPieceData = 48;
constexpr uint16_t kOpStart = 0x10, kOpWrite = 0x11, kOpCommit = 0x12;
constexpr uint8_t kStageStart = 1, kStagePiece = 0, kStageCommit = 3;
constexpr uint16_t kStartDataLength = 25;
constexpr uint16_t kCommitDataLength = 36;
constexpr uint16_t kContainerModule = 0x7002;
constexpr uint8_t kTag[4] = {0x12, 0x34, 0x56, 0x78};
constexpr uint8_t kOpConfirmLow = 0xB1;

constexpr int kTries = 3;
constexpr int kPieceWaitMs = 500;
constexpr int kRetryPauseMs = 1000;
constexpr int kBetweenPiecesMs = 2;

// Two pieces in a row unanswered through all their tries (some 7 s of
// silence) mean the device is gone: the rest are not sent, which would keep
// the client waiting past its 60 s for a 16 KiB block. The commit is still
// tried, as after any missed piece.
constexpr size_t kGoneAfterMissedInARow = 2;

uint8_t g_writeBuffer[kParamBlockMax];
size_t g_missedPieces = 0;

// The unanswered pieces of one write, counted into g_missedPieces.
class PieceTally {
public:
    // False once the device is taken as gone; the left pieces then count as missed, unsent.
    bool DeviceAnswering(size_t left)
    {
        if (inARow_ < kGoneAfterMissedInARow)
            return true;
        g_missedPieces += left;
        return false;
    }
    // A missed piece is skipped; the device refuses the commit of an incomplete block.
    void Count(bool answered)
    {
        inARow_ = answered ? 0 : inARow_ + 1;
        g_missedPieces += answered ? 0 : 1;
    }

private:
    size_t inARow_ = 0;
};

uint32_t LoadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// A piece is answered by a confirm of the given type from the device written to.
struct PieceAnswer {
    uint8_t typeLow;
    const uint8_t* device;
};

bool IsPieceAnswer(void* context, const uint8_t* frame, size_t length)
{
    const auto* want = static_cast<const PieceAnswer*>(context);
    const FrameCursor c(frame, length);
    const uint8_t* source = c.View(wire::kSource, 6);
    uint8_t low;
    return source && c.U8(wire::kMmtypeLow, &low) && low == want->typeLow &&
           std::memcmp(source, want->device, 6) == 0;
}

// Sends one piece up to three times, waiting 500 ms for its answer each time
// and pausing 1000 ms before the next try.
bool SendPiece(const uint8_t* frame, size_t length, uint8_t confirmLow, const uint8_t deviceMac[6])
{
    PieceAnswer want{confirmLow, deviceMac};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kRetryPauseMs);
        if (!SendRequestFrame(frame, length))
            continue;
        uint8_t answer[kMaxFrame];
        size_t got = 0;
        if (WaitPieceFrame(confirmLow, kPieceWaitMs, IsPieceAnswer, &want, answer, sizeof answer, &got))
            return true;
    }
    return false;
}

// Sends a status-confirmed request up to three times, 1000 ms apart; each try
// accepts the first successful one of `waits` status waits.
bool SendConfirmed(const uint8_t* frame, size_t length, uint16_t mmtype, int waits = 1)
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kRetryPauseMs);
        if (!SendRequestFrame(frame, length))
            continue;
        for (int w = 0; w < waits; ++w)
            if (WaitVendorStatus(mmtype))
                return true;
    }
    return false;
}

// The module-operation frame head shared by start, pieces and commit; the
// rest of the first 64 bytes is zero.
bool StartOperation(uint8_t* frame, size_t capacity, const uint8_t deviceMac[6], uint16_t op, uint16_t dataLength,
                    uint8_t stage)
{
    if (StartVendorRequest0(frame, capacity, deviceMac, MMTYPE_MODULE_OPERATION) == 0)
        return false;
    frame[kOpCount] = 1;
    PutU16Le(frame + kOpCode, op);
    PutU16Le(frame + kOpDataLength, dataLength);
    std::memcpy(frame + kOpTag, kTag, sizeof kTag);
    frame[kOpStage] = stage;
    return true;
}

}  // namespace

uint32_t BlockChecksum(const uint8_t* data, size_t length)
{
    uint32_t x = 0;
    if (data)
        for (size_t i = 0; i + 4 <= length; i += 4)
            x ^= LoadU32(data + i);
    return ~x;
}

uint8_t* WriteBuffer() { return g_writeBuffer; }

size_t LoadWriteBuffer()
{
    std::memcpy(g_writeBuffer, ParamBlock(), kParamBlockMax);
    return ParamBlockLength();
}

size_t LastWriteMissedPieces() { return g_missedPieces; }

size_t OlderBlockLength(const uint8_t* block, size_t size)
{
    uint16_t length = 0;
    if (!FrameCursor(block, size).U16Le(kBlockLength, &length))
        return 0;
    if (length < kBlockHeader || length > size)
        return 0;
    return length;
}

bool OlderBlockConsistent(const uint8_t* block, size_t size)
{
    const size_t length = OlderBlockLength(block, size);
    if (length == 0)
        return false;
    // The stored value is the complement of the XOR of every other word, so
    // the checksum over the whole block, field included, comes out zero.
    return BlockChecksum(block, length) == 0;
}

bool ReadContainerLayout(const uint8_t* block, size_t size, ContainerLayout* out)
{
    size_t total = 0;
    if (!block || !out || !ContainerLength(block, size, size, &total))
        return false;
    const size_t h = LoadU32(block + kContainerHeaderAt);
    const size_t p = LoadU32(block + h + kHeaderPayloadLength);
    if (p % 4 != 0 || total % 4 != 0)
        return false;
    *out = {h, p, total};
    return true;
}

bool ContainerConsistent(const uint8_t* block, size_t size)
{
    ContainerLayout c;
    if (!ReadContainerLayout(block, size, &c))
        return false;
    const uint8_t* head = block + c.header;
    if (LoadU32(head + kHeaderPayloadChecksum) != BlockChecksum(head + kContainerPayloadStart, c.payload))
        return false;
    return BlockChecksum(head + kHeaderStart, kHeaderSize) == 0;   // as for the older layout
}

bool SealContainer(uint8_t* block, size_t size, ContainerLayout* layout, uint32_t* containerChecksum)
{
    ContainerLayout c;
    if (!ReadContainerLayout(block, size, &c))
        return false;
    uint8_t* head = block + c.header;
    PutU32Le(head + kHeaderPayloadChecksum, BlockChecksum(head + kContainerPayloadStart, c.payload));
    PutU32Le(head + kHeaderChecksum, 0);
    PutU32Le(head + kHeaderChecksum, BlockChecksum(head + kHeaderStart, kHeaderSize));
    if (layout)
        *layout = c;
    if (containerChecksum)
        *containerChecksum = BlockChecksum(block, c.total);
    return true;
}

int WriteParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6])
{
    (void)localMac;   // requests always leave from the host interface's own MAC
    g_missedPieces = 0;
    uint8_t* block = g_writeBuffer;
    const size_t length = size_t(block[kBlockLength]) | (size_t(block[kBlockLength + 1]) << 8);
    if (length > kParamBlockMax)
        return PARAM_WRITE_REFUSED;
    if (!deviceMac)
        return PARAM_WRITE_NO_REQUEST;
    PutU32Le(block + kBlockChecksum, 0);
    PutU32Le(block + kBlockChecksum, BlockChecksum(block, length));

    ParamPiece plan[kParamBlockMax / kOlderPiece + 1];
    const size_t pieces = ParamPiecePlan(length, kOlderPiece, plan, std::size(plan));
    uint8_t frame[kWriteData + kOlderPiece];
    PieceTally tally;
    for (size_t i = 0; i < pieces && tally.DeviceAnswering(pieces - i); ++i) {
        if (i > 0)
            PauseMs(kBetweenPiecesMs);
        const ParamPiece& piece = plan[i];
        if (StartVendorRequest0(frame, sizeof frame, deviceMac, MMTYPE_WRITE_MODULE) == 0)
            return PARAM_WRITE_NO_REQUEST;
        frame[kWriteModuleId] = kParamModule;
        PutU16Le(frame + kWriteLength, uint16_t(piece.length));
        PutU32Le(frame + kWriteOffset, uint32_t(piece.offset));
        PutU32Le(frame + kWriteChecksum, BlockChecksum(block + piece.offset, piece.length));
        std::memcpy(frame + kWriteData, block + piece.offset, piece.length);
        tally.Count(SendPiece(frame, kWriteData + piece.length, kWriteConfirmLow, deviceMac));
    }
    return PARAM_WRITE_DONE;
}

int CommitParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6])
{
    (void)localMac;
    uint8_t frame[wire::kRequestFrame];
    if (StartVendorRequest0(frame, sizeof frame, deviceMac, MMTYPE_COMMIT_MODULE) == 0)
        return 0;
    frame[kCommitModuleId] = kParamModule;
    return SendConfirmed(frame, sizeof frame, MMTYPE_COMMIT_MODULE) ? 1 : 0;
}

int WriteContainer(const uint8_t deviceMac[6])
{
    g_missedPieces = 0;
    ContainerLayout c;
    uint32_t checksum = 0;
    if (!deviceMac || !SealContainer(g_writeBuffer, kParamBlockMax, &c, &checksum))
        return 0;

    uint8_t frame[kPieceData + kContainerPiece];
    if (!StartOperation(frame, sizeof frame, deviceMac, kOpStart, kStartDataLength, kStageStart))
        return 0;
    PutU16Le(frame + kOpModule, kContainerModule);
    PutU32Le(frame + kStartLength, uint32_t(c.total));
    PutU32Le(frame + kStartChecksum, checksum);
    SendConfirmed(frame, wire::kRequestFrame, MMTYPE_MODULE_OPERATION);   // a failed start does not stop the write

    const size_t pieces = c.total / kContainerPiece + 1;
    PieceTally tally;
    for (size_t i = 0; i < pieces && tally.DeviceAnswering(pieces - i); ++i) {
        if (i > 0)
            PauseMs(kBetweenPiecesMs);
        const size_t offset = i * kContainerPiece;
        std::memset(frame, 0, sizeof frame);
        if (!StartOperation(frame, sizeof frame, deviceMac, kOpWrite, uint16_t(kContainerPiece + 23), kStagePiece))
            return 0;
        PutU16Le(frame + kOpModule, kContainerModule);
        PutU16Le(frame + kPieceLength, uint16_t(kContainerPiece));
        PutU32Le(frame + kPieceOffset, uint32_t(offset));
        // Every piece goes out whole; bytes past the container stay zero.
        const size_t carried = offset < c.total ? std::min(kContainerPiece, c.total - offset) : 0;
        std::memcpy(frame + kPieceData, g_writeBuffer + offset, carried);
        tally.Count(SendPiece(frame, sizeof frame, kOpConfirmLow, deviceMac));
    }

    if (!StartOperation(frame, sizeof frame, deviceMac, kOpCommit, kCommitDataLength, kStageCommit))
        return 0;
    return SendConfirmed(frame, wire::kRequestFrame, MMTYPE_MODULE_OPERATION, 2) ? 1 : 0;
}

int RestartDevice(const uint8_t deviceMac[6])
{
    uint8_t frame[wire::kRequestFrame];
    if (StartVendorRequest0(frame, sizeof frame, deviceMac, MMTYPE_RESTART) == 0)
        return 0;
    return SendConfirmed(frame, sizeof frame, MMTYPE_RESTART) ? 1 : 0;
}

}  // namespace engine
