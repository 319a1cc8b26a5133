// Reading a device's parameter block, its user identification block and its
// network key, in the older layout (read module) or the class-32 container
// (module operation).
#include <cstring>

#include <openssl/crypto.h>

#include "backend/engine/channel.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/frame_cursor.h"
#include "backend/engine/identification.h"
#include "common/keys.h"
#include "backend/engine/messages.h"
#include "common/pipe_records.h"

namespace engine {

namespace {

// Read-module request (0xA024) payload and confirm (0xA025).
constexpr size_t kReadModuleId = 20;       // module 2
constexpr size_t kReadModuleLength = 22;   // u16 LE
constexpr size_t kReadModuleOffset = 24;   // u32 LE
constexpr uint8_t kParamModule = 2;
constexpr uint8_t kReadConfirmLow = 0x25;
constexpr size_t kReadData = 36;

// Module-operation request (0xA0B0) payload and confirm (0xA0B1).
constexpr size_t kModOpCount = 24;         // one operation
constexpr size_t kModOpCode = 25;          // u16 LE, 0 = read
constexpr size_t kModOpDataLength = 27;    // u16 LE, 18
constexpr size_t kModOpModule = 33;        // u16 LE, 0x7002
constexpr size_t kModOpLength = 37;        // u16 LE
constexpr size_t kModOpOffset = 39;        // u32 LE
constexpr uint16_t kContainerModule = 0x7002;
constexpr uint8_t kModOpConfirmLow = 0xB1;
constexpr uint8_t kModOpConfirmHigh = 0xA0;
constexpr size_t kModOpData = 47;

// Block fields.
constexpr size_t kBlockLength = 4;          // older layout: u16 LE
constexpr size_t kContainerHeaderAt = 16;   // class 32: u32 LE offset H
constexpr size_t kContainerPayloadLength = 112;   // from H: u32 LE P
constexpr size_t kContainerOverhead = 192;
constexpr size_t kDakOlder = 18, kNmkOlder = 100, kUserIdOlder = 116;
constexpr size_t kDakContainer = 978, kNmkContainer = 1060, kUserIdContainer = 1076;
constexpr size_t kKeyReadContainer = 960;   // class 32 reads the key region from here

constexpr int kPieceTries = 3;
constexpr int kPieceWaitMs = 500;
constexpr int kPieceRetryPauseMs = 1000;
constexpr int kUserIdTries = 3;
constexpr int kUserIdWaitMs = 1000;
constexpr uint8_t kStatusBusy = 0x50;
constexpr int kDefaultKeyWaitMs = 100;

bool IsContainer(uint8_t chipClass) { return chipClass == CHIP_CLASS_7420; }

// Builds a read request for length bytes at offset; 64 bytes or 0.
int BuildRead(uint8_t frame[64], const uint8_t dest[6], bool container, size_t offset, size_t length)
{
    if (!dest)
        return 0;
    const uint16_t type = container ? MMTYPE_MODULE_OPERATION : MMTYPE_READ_MODULE;
    if (StartVendorRequest0(frame, wire::kRequestFrame, dest, type) == 0)
        return 0;
    if (container) {
        frame[kModOpCount] = 1;
        PutU16Le(frame + kModOpCode, 0);
        PutU16Le(frame + kModOpDataLength, 18);
        PutU16Le(frame + kModOpModule, kContainerModule);
        PutU16Le(frame + kModOpLength, uint16_t(length));
        PutU32Le(frame + kModOpOffset, uint32_t(offset));
    } else {
        frame[kReadModuleId] = kParamModule;
        PutU16Le(frame + kReadModuleLength, uint16_t(length));
        PutU32Le(frame + kReadModuleOffset, uint32_t(offset));
    }
    return static_cast<int>(wire::kRequestFrame);
}

struct AnswerFilter {
    bool container;
    const uint8_t* from;   // only answers from this MAC; null: any
};

bool IsReadAnswer(const AnswerFilter& f, const uint8_t* frame, size_t length)
{
    const FrameCursor c(frame, length);
    uint8_t low, high;
    if (!c.U8(wire::kMmtypeLow, &low) || !c.U8(wire::kMmtypeHigh, &high))
        return false;
    if (f.container ? (low != kModOpConfirmLow || high != kModOpConfirmHigh) : low != kReadConfirmLow)
        return false;
    return !f.from || (c.Has(wire::kSource, 6) && std::memcmp(frame + wire::kSource, f.from, 6) == 0);
}

// One piece: up to three tries of 500 ms, 1000 ms apart. The data goes to
// block[offset..]; bytes the answer does not carry stay zero.
bool ReadPiece(const uint8_t dest[6], bool container, size_t offset, size_t length)
{
    EngineState& s = State();
    uint8_t request[wire::kRequestFrame];
    if (BuildRead(request, dest, container, offset, length) == 0)
        return false;
    AnswerFilter filter{container, nullptr};
    for (int attempt = 0; attempt < kPieceTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kPieceRetryPauseMs);
        if (!SendRequestFrame(request, sizeof request))
            continue;
        uint8_t answer[kMaxFrame];
        size_t got = 0;
        const bool answered = WaitPieceFrame(
            container ? kModOpConfirmLow : kReadConfirmLow, kPieceWaitMs,
            [](void* ctx, const uint8_t* f, size_t n) { return IsReadAnswer(*static_cast<AnswerFilter*>(ctx), f, n); },
            &filter, answer, sizeof answer, &got);
        if (!answered)
            continue;
        const size_t dataAt = container ? kModOpData : kReadData;
        size_t carried = got > dataAt ? got - dataAt : 0;
        if (carried > length)
            carried = length;
        if (offset + carried > kParamBlockMax)   // the plan keeps inside; never write past
            carried = offset < kParamBlockMax ? kParamBlockMax - offset : 0;
        std::memcpy(s.paramBlock + offset, answer + dataAt, carried);
        return true;
    }
    return false;
}

}  // namespace

size_t ParamPiecePlan(size_t total, size_t pieceSize, ParamPiece* out, size_t capacity)
{
    if (pieceSize == 0)
        return 0;
    size_t n = 0;
    const size_t whole = total / pieceSize;
    for (size_t i = 0; i < whole && n < capacity; ++i)
        out[n++] = {i * pieceSize, pieceSize};
    if (n < capacity)
        out[n++] = {whole * pieceSize, total % pieceSize};
    return n;
}

bool ContainerLength(const uint8_t* first, size_t size, size_t limit, size_t* total)
{
    const FrameCursor c(first, size);
    uint32_t h, p;
    if (!c.U32Le(kContainerHeaderAt, &h))
        return false;
    const uint64_t pAt = uint64_t(h) + kContainerPayloadLength;
    if (pAt + 4 > size || !c.U32Le(static_cast<size_t>(pAt), &p))
        return false;
    const uint64_t t = uint64_t(h) + kContainerOverhead + p;
    if (t > limit)
        return false;
    *total = static_cast<size_t>(t);
    return true;
}

int ReadParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6], uint8_t chipClass)
{
    (void)localMac;   // requests always leave from the host interface's own MAC
    EngineState& s = State();
    std::memset(s.paramBlock, 0, sizeof s.paramBlock);
    s.paramBlockLength = 0;
    uint8_t probe[wire::kRequestFrame];
    const bool container = IsContainer(chipClass);
    const size_t pieceSize = container ? kContainerPiece : kOlderPiece;
    if (BuildRead(probe, deviceMac, container, 0, pieceSize) == 0)
        return PARAM_READ_NO_REQUEST;
    if (!ReadPiece(deviceMac, container, 0, pieceSize))
        return PARAM_READ_DONE;   // the device is silent; the block stays zero

    size_t total = 0;
    if (container) {
        if (!ContainerLength(s.paramBlock, pieceSize, kParamBlockMax, &total)) {
            std::memset(s.paramBlock, 0, sizeof s.paramBlock);
            return PARAM_READ_REFUSED;
        }
    } else {
        total = size_t(s.paramBlock[kBlockLength]) | (size_t(s.paramBlock[kBlockLength + 1]) << 8);
        if (total > kParamBlockMax) {
            std::memset(s.paramBlock, 0, sizeof s.paramBlock);
            return PARAM_READ_REFUSED;
        }
    }
    ParamPiece plan[kParamBlockMax / kOlderPiece + 1];
    const size_t pieces = ParamPiecePlan(total, pieceSize, plan, std::size(plan));
    for (size_t i = 0; i < pieces; ++i)
        ReadPiece(deviceMac, container, plan[i].offset, plan[i].length);   // a silent piece stays zero
    s.paramBlockLength = total;
    return PARAM_READ_DONE;
}

const uint8_t* ParamBlock() { return State().paramBlock; }
size_t ParamBlockLength() { return State().paramBlockLength; }

int ReadUserIdBlock(const uint8_t deviceMac[6], uint8_t chipClass, uint8_t out[64])
{
    const bool container = IsContainer(chipClass);
    uint8_t request[wire::kRequestFrame];
    if (BuildRead(request, deviceMac, container, container ? kUserIdContainer : kUserIdOlder,
                  container ? kContainerPiece : kOlderPiece) == 0)
        return 0;
    const size_t dataAt = container ? kModOpData : kReadData;
    const AnswerFilter filter{container, deviceMac};
    for (int attempt = 0; attempt < kUserIdTries; ++attempt) {
        if (!SendRequestFrame(request, sizeof request))
            continue;
        int result = 0;
        PollFramesUntil(NowMs() + kUserIdWaitMs, [&](const uint8_t* frame, size_t length) {
            if (!IsReadAnswer(filter, frame, length))
                return false;
            const FrameCursor c(frame, length);
            uint8_t status;
            if (!c.U8(wire::kStatus, &status))
                return false;
            if (status == kStatusBusy) {
                result = kUserIdBusy;
                return true;
            }
            // Another failure carries no block; an answer too short to hold it is not one.
            if (status != 0 || !c.Bytes(dataAt, kUserIdBlockSize, out))
                return false;
            result = 1;
            return true;
        });
        if (result != 0)
            return result;
    }
    return 0;
}

const uint8_t* DefaultNetworkKey()
{
    // The HomePlug AV default network password; the key is derived once.
    static const Key16 key = [] {
        const std::optional<Key16> k = DeriveNetworkKey("HomePlugAV");
        return k ? *k : Key16{};
    }();
    return key.data();
}

bool ReadNetworkKey(const uint8_t deviceMac[6], uint8_t chipClass, uint8_t nmk[16])
{
    const bool container = IsContainer(chipClass);
    uint8_t request[wire::kRequestFrame];
    if (BuildRead(request, deviceMac, container, container ? kKeyReadContainer : 0, kOlderPiece) == 0)
        return false;
    if (!SendRequestFrame(request, sizeof request))
        return false;
    const size_t nmkAt = container ? kModOpData + (kNmkContainer - kKeyReadContainer) : kReadData + kNmkOlder;
    const AnswerFilter filter{container, deviceMac};
    return PollFramesUntil(NowMs() + kDefaultKeyWaitMs, [&](const uint8_t* frame, size_t length) {
        return IsReadAnswer(filter, frame, length) && FrameCursor(frame, length).Bytes(nmkAt, 16, nmk);
    });
}

int HasDefaultKey(const uint8_t deviceMac[6], uint8_t chipClass)
{
    uint8_t nmk[16];
    const bool got = ReadNetworkKey(deviceMac, chipClass, nmk);
    const int isDefault = got && std::memcmp(nmk, DefaultNetworkKey(), sizeof nmk) == 0 ? 1 : 0;
    OPENSSL_cleanse(nmk, sizeof nmk);   // a private key leaves no copy on the stack
    return isDefault;
}

void CopyLocalKeys(DeviceRecord* record, uint8_t chipClass)
{
    const EngineState& s = State();
    const bool container = IsContainer(chipClass);
    std::memcpy(record->dak, s.paramBlock + (container ? kDakContainer : kDakOlder), sizeof record->dak);
    std::memcpy(record->nmk, s.paramBlock + (container ? kNmkContainer : kNmkOlder), sizeof record->nmk);
}

}  // namespace engine
