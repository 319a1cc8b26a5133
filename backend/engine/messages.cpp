/*
 * Builds HomePlug AV vendor requests, sends them while recording their destination, and parses and
 * waits for the confirms. Each request is a zeroed kRequestFrame buffer with an Ethernet header
 * from the current host MAC and a version-0 or version-1 vendor header. SendRequestFrame drops
 * frames already delivered and remembers the destination, which IsAnswerToRequest then checks.
 * Every wait gives PollFramesUntil a predicate that either runs a confirm parser or matches type
 * bytes, and successful version-0 waits set the answered flag. OnFrameTaken may block in a short
 * echo wait for the adapter's own sent frame, storing the frames it drains in the state's held
 * ring for later waits.
 */
#include "backend/engine/messages.h"

#include <cstdio>
#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/frame_cursor.h"
#include "common/mac_text.h"

namespace engine {

namespace {

int Fail(int* error, int number)
{
    // error may be null. The constant -1 lets parsers return this call directly.
    if (error)
        *error = number;
    return -1;
}

bool IsOwnEcho(const uint8_t* frame, size_t length)
{
    if (!frame || length < wire::kEthernetHeader)
        return false;
    // A frame whose destination equals its source and is not broadcast counts as one the adapter
    // sent to itself.
    return std::memcmp(frame + wire::kDest, frame + wire::kSource, 6) == 0 && !MacIsBroadcast(frame + wire::kDest);
}

void FillConfirm(ConfirmInfo* out, const uint8_t* frame, size_t length, uint16_t mmtype, uint8_t status,
                 size_t payloadOffset, int state)
{
    // The callers have already ensured that length is at most kMaxFrame and at least
    // payloadOffset, so the copy and the subtraction stay in range. adapter stays -1 until
    // WaitVendorConfirm sets it.
    out->state = state;
    out->mmtype = mmtype;
    out->status = status;
    std::memcpy(out->dest, frame + wire::kDest, 6);
    std::memcpy(out->source, frame + wire::kSource, 6);
    out->payloadValid = true;
    out->payloadOffset = payloadOffset;
    out->payloadLength = length - payloadOffset;
    std::memcpy(out->frame, frame, length);
    out->frameLength = length;
    out->adapter = -1;
}

// Ethertype, MMV and OUI of a vendor message of version mmv.
int CheckVendorHeader(const FrameCursor& c, uint8_t mmv, size_t ouiOffset, uint16_t* mmtype, int* error)
{
    uint16_t ethertype;
    // The ethertype is big-endian on the wire, while the message type is read little-endian.
    if (!c.U16Be(wire::kEthertype, &ethertype))
        return Fail(error, MSG_ERR_SHORT);
    if (ethertype != kEthertypeHomePlugAv)
        return Fail(error, MSG_ERR_ETHERTYPE);
    uint8_t version;
    uint8_t oui[3];
    if (!c.U8(wire::kMmv, &version) || !c.U16Le(wire::kMmtype, mmtype) || !c.Bytes(ouiOffset, 3, oui))
        return Fail(error, MSG_ERR_SHORT);
    // A wrong message version or OUI is reported as MSG_ERR_MISSING, apart from MSG_ERR_SHORT for
    // truncated frames.
    if (version != mmv || std::memcmp(oui, kVendorOui, 3) != 0)
        return Fail(error, MSG_ERR_MISSING);
    return 0;
}

// The checks both confirm parsers share: arguments, frame size and the vendor header.
int CheckConfirmHeader(const uint8_t* frame, size_t length, const ConfirmInfo* out, uint8_t mmv, size_t ouiOffset,
                       uint16_t* mmtype, int* error)
{
    if (!frame || !out)
        return Fail(error, MSG_ERR_MISSING);
    // A frame longer than kMaxFrame is refused here, before FillConfirm copies it into
    // ConfirmInfo's buffer.
    if (length > kMaxFrame)
        return Fail(error, MSG_ERR_ARGUMENT);
    return CheckVendorHeader(FrameCursor(frame, length), mmv, ouiOffset, mmtype, error);
}

// Argument and capacity checks, then a zeroed request frame with its Ethernet header.
bool StartRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], int* error)
{
    if (!frame || !dest) {
        Fail(error, MSG_ERR_MISSING);
        return false;
    }
    if (capacity < wire::kRequestFrame) {
        Fail(error, MSG_ERR_SHORT);
        return false;
    }
    // Only kRequestFrame bytes are zeroed, not the whole capacity; every payload field a builder
    // leaves unwritten is sent as zero.
    std::memset(frame, 0, wire::kRequestFrame);
    BuildEthernetHeader(frame, capacity, dest, CurrentHostMac());
    return true;
}

}  // namespace

int BuildEthernetHeader(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6])
{
    if (!frame || !dest || !src || capacity < wire::kEthernetHeader)
        return 0;
    std::memcpy(frame + wire::kDest, dest, 6);
    std::memcpy(frame + wire::kSource, src, 6);
    frame[wire::kEthertype] = uint8_t(kEthertypeHomePlugAv >> 8);
    frame[wire::kEthertype + 1] = uint8_t(kEthertypeHomePlugAv & 0xFF);
    // Returns the header length 14; a return of 0 means a missing pointer or too little room.
    return 14;
}

int BuildVendorHeader0(uint8_t* frame, size_t capacity, uint16_t mmtype)
{
    if (!frame || capacity < wire::kPayload0)
        return 0;
    frame[wire::kMmv] = 0x00;
    PutU16Le(frame + wire::kMmtype, mmtype);
    std::memcpy(frame + wire::kOui0, kVendorOui, 3);
    // Returns 6, the bytes this header occupies after the Ethernet header.
    return 6;
}

int BuildVendorHeader1(uint8_t* frame, size_t capacity, uint16_t mmtype)
{
    if (!frame || capacity < wire::kPayload1)
        return 0;
    frame[wire::kMmv] = 0x01;
    PutU16Le(frame + wire::kMmtype, mmtype);
    PutU16Le(frame + wire::kFragment1, 0);
    std::memcpy(frame + wire::kOui1, kVendorOui, 3);
    frame[wire::kOui1 + 3] = 0;
    frame[wire::kOui1 + 4] = 0;
    // Returns 10: besides version, type and OUI, the version-1 header holds a two-byte fragment
    // field and two zero bytes after the OUI, which moves the payload four bytes further.
    return 10;
}

int StartVendorRequest0(uint8_t* frame, size_t capacity, const uint8_t dest[6], uint16_t mmtype, int* error)
{
    if (!StartRequest(frame, capacity, dest, error))
        return 0;
    BuildVendorHeader0(frame, capacity, mmtype);
    // The return value is the payload offset, not a frame length; the caller fills the payload and
    // sends kRequestFrame bytes.
    return static_cast<int>(wire::kPayload0);
}

int BuildVendorRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], uint16_t mmtype, int* error)
{
    if (!StartRequest(frame, capacity, dest, error))
        return 0;
    uint8_t* p = frame + wire::kPayload0;
    switch (mmtype) {
    case MMTYPE_GET_VERSION:
        BuildVendorHeader0(frame, capacity, mmtype);
        break;
    case MMTYPE_NETWORK_INFO:
        BuildVendorHeader0(frame, capacity, mmtype);
        std::memset(p, 0xFF, 32);   // offsets 20-51
        break;
    case MMTYPE_NETWORK_INFO_V1:
        BuildVendorHeader1(frame, capacity, mmtype);   // payload 24-55 stays zero
        break;
    case MMTYPE_WAKE_QUERY:
        BuildVendorHeader0(frame, capacity, mmtype);
        p[0] = 1;
        p[1] = 0;
        p[2] = 14;
        p[3] = 4;
        std::memcpy(p + 4, LocalDeviceMac(), 6);   // offsets 24-29
        std::memcpy(p + 10, dest, 6);              // offsets 30-35
        p[16] = 8;
        p[17] = 0;
        break;
    // Any other type is rejected with MSG_ERR_ARGUMENT and 0, although the frame has already been
    // zeroed and given its Ethernet header.
    default:
        Fail(error, MSG_ERR_ARGUMENT);
        return 0;
    }
    return static_cast<int>(wire::kRequestFrame);
}

bool SendRequestFrame(const uint8_t* frame, size_t length)
{
    EngineState& s = State();
    // A frame already here arrived before the request left: it answers something else.
    DiscardDeliveredFrames();
    // At least 6 bytes are needed to read the destination. A null or shorter frame clears
    // requestSent, so the waits then accept any answer addressed to the host.
    s.requestSent = frame && length >= 6;
    if (s.requestSent)
        std::memcpy(s.requestDest, frame + wire::kDest, 6);
    // Only a SendFrame return of 1 counts as sent.
    return SendFrame(CurrentAdapter(), frame, length) == 1;
}

bool IsAnswerToRequest(const uint8_t* frame, size_t length)
{
    if (!frame || length < wire::kEthernetHeader)
        return false;
    // Only frames addressed to this host's MAC count as answers.
    if (std::memcmp(frame + wire::kDest, CurrentHostMac(), 6) != 0)
        return false;
    const EngineState& s = State();
    // With no request recorded, or one sent to the local management address or to broadcast, any
    // source is accepted. Otherwise the answer must come from the MAC the request went to.
    if (!s.requestSent || std::memcmp(s.requestDest, kLocalManagementMac, 6) == 0 || MacIsBroadcast(s.requestDest))
        return true;
    return std::memcmp(frame + wire::kSource, s.requestDest, 6) == 0;
}

bool SendVendorRequest(const uint8_t dest[6], uint16_t mmtype)
{
    uint8_t frame[wire::kRequestFrame];
    const int length = BuildVendorRequest(frame, sizeof frame, dest, mmtype);
    // A type BuildVendorRequest does not handle makes it return 0, and nothing is sent.
    if (length == 0) {
        std::fputs("something wrong in IHAPI_GETVERSION \n", stdout);
        return false;
    }
    return SendRequestFrame(frame, static_cast<size_t>(length));
}

int ParseVendorConfirm0(const uint8_t* frame, size_t length, ConfirmInfo* out, int* error)
{
    uint16_t mmtype;
    if (CheckConfirmHeader(frame, length, out, 0, wire::kOui0, &mmtype, error) != 0)
        return -1;
    const FrameCursor c(frame, length);
    size_t need;
    // Each confirm type has its own minimum length; for example 0xA025 needs 36 bytes because its
    // data starts there. Any other type fails with MSG_ERR_MMTYPE.
    switch (mmtype) {
    case 0xA001: need = wire::kVersionConfirmMin; break;   // status, two bytes, 64-byte text
    case 0xA021: need = wire::kPayload0; break;            // only the type is used
    case 0xA025: need = 36; break;                         // status .. offset echo, data from 36
    case 0xA039: need = wire::kStatus + 1; break;          // the list parser bounds itself
    case 0xA051: need = wire::kStatus + 1; break;
    default: return Fail(error, MSG_ERR_MMTYPE);
    }
    if (length < need)
        return Fail(error, MSG_ERR_SHORT);
    uint8_t status = 0;
    // When the frame ends before the status byte, status stays 0.
    c.U8(wire::kStatus, &status);
    FillConfirm(out, frame, length, mmtype, status, wire::kPayload0, 2);
    return 0;
}

int ParseVendorConfirm1(const uint8_t* frame, size_t length, ConfirmInfo* out, int* error)
{
    uint16_t mmtype;
    if (CheckConfirmHeader(frame, length, out, 1, wire::kOui1, &mmtype, error) != 0)
        return -1;
    const FrameCursor c(frame, length);
    if (mmtype != 0xA039)
        return Fail(error, MSG_ERR_MMTYPE);
    if (!c.Has(0, wire::kPayload1 + 4))   // up to the number of networks at 27
        return Fail(error, MSG_ERR_SHORT);
    // Fragment information: low nibble the last fragment's number, high nibble this one's.
    uint8_t fragment = 0;
    c.U8(wire::kFragment1, &fragment);
    // Example: fragment byte 0x12 means this is fragment 1 of last 2, so state 1 (more to come);
    // 0x22 gives state 2.
    const int state = (fragment >> 4) < (fragment & 0x0F) ? 1 : 2;
    FillConfirm(out, frame, length, mmtype, 0, wire::kPayload1, state);
    return 0;
}

int HeaderVersionOf(uint16_t mmtype)
{
    return mmtype == MMTYPE_NETWORK_INFO_V1 ? 1 : 0;
}

int ConfirmDeadlineMs(uint16_t mmtype, int headerVersion)
{
    // Version 0 waits 100 ms for a version confirm, 2000 for a key set and 1000 otherwise. Version
    // 1 waits 2000 for a key set, 10 for a module read and 100 otherwise.
    if (headerVersion == 0) {
        if (mmtype == MMTYPE_GET_VERSION)
            return 100;
        if (mmtype == MMTYPE_SET_KEY)
            return 2000;
        return 1000;
    }
    if (mmtype == MMTYPE_SET_KEY)
        return 2000;
    if (mmtype == MMTYPE_READ_MODULE)
        return 10;
    return 100;
}

uint16_t ExpectedConfirm(uint16_t mmtype, int headerVersion)
{
    // The version-1 network-information request is answered by 0xA039 with header version 1.
    if (headerVersion == 1 && mmtype == MMTYPE_NETWORK_INFO_V1)
        return 0xA039;
    // Otherwise the confirm type is the request type with bit 0 set, e.g. 0xA024 | 1 = 0xA025.
    return uint16_t(mmtype | 1);
}

bool WaitVendorConfirm(uint16_t mmtype, ConfirmInfo* out, int headerVersion)
{
    if (!out)
        return false;
    // A negative headerVersion means the version is derived from the request type.
    const int version = headerVersion < 0 ? HeaderVersionOf(mmtype) : headerVersion;
    const uint16_t expected = ExpectedConfirm(mmtype, version);
    const int64_t deadline = NowMs() + ConfirmDeadlineMs(mmtype, version);
    ConfirmInfo scratch;
    const bool got = PollFramesUntil(deadline, [&](const uint8_t* frame, size_t length) {
        const int r = version == 0 ? ParseVendorConfirm0(frame, length, &scratch, nullptr)
                                   : ParseVendorConfirm1(frame, length, &scratch, nullptr);
        return r == 0 && scratch.mmtype == expected && (scratch.payloadValid || scratch.status == 0);
    });
    if (!got)
        return false;
    // out is written only on success, so on a timeout the caller's ConfirmInfo is left untouched.
    scratch.adapter = LastReceiveAdapter();
    *out = scratch;
    // Only version-0 confirms set the answered flag.
    if (version == 0)
        State().answered = true;
    return true;
}

namespace {

// The header of a version-0 vendor confirm: the waits that match by type bytes
// alone still ignore frames of another message version or maker, whose fields
// sit elsewhere (a version-1 header moves the payload by four bytes).
bool HasVendorHeader0(const uint8_t* frame, size_t length)
{
    uint16_t mmtype;
    return CheckVendorHeader(FrameCursor(frame, length), 0, wire::kOui0, &mmtype, nullptr) == 0;
}

}  // namespace

StatusWait WaitVendorStatusResult(uint16_t mmtype)
{
    const uint16_t confirm = uint16_t(mmtype | 1);
    const uint8_t low = uint8_t(confirm & 0xFF);
    const uint8_t high = uint8_t(confirm >> 8);
    // A key set gets 1500 ms and every other type 600 ms.
    const int64_t deadline = NowMs() + (mmtype == MMTYPE_SET_KEY ? 1500 : 600);
    // Stays 0xFF until a frame matches; any nonzero status then gives Failure.
    uint8_t status = 0xFF;
    const bool got = PollFramesUntil(deadline, [&](const uint8_t* frame, size_t length) {
        const FrameCursor c(frame, length);
        uint8_t b15, b16;
        if (!c.U8(wire::kMmtypeLow, &b15) || !c.U8(wire::kMmtypeHigh, &b16) || b15 != low || b16 != high)
            return false;
        // A frame too short to hold the status byte is skipped rather than reported, and the wait
        // goes on.
        return HasVendorHeader0(frame, length) && c.U8(wire::kStatus, &status);
    });
    if (!got)
        return StatusWait::Timeout;
    return status == 0 ? StatusWait::Success : StatusWait::Failure;
}

bool WaitVendorStatus(uint16_t mmtype)
{
    return WaitVendorStatusResult(mmtype) == StatusWait::Success;
}

bool WaitPieceFrame(uint8_t typeLow, int timeoutMs, bool (*check)(void*, const uint8_t*, size_t), void* context,
                    uint8_t* frame, size_t capacity, size_t* length)
{
    const int64_t deadline = NowMs() + timeoutMs;
    return PollFramesUntil(deadline, [&](const uint8_t* f, size_t n) {
        // Only the low type byte is compared, and the version-0 header check rules out other
        // versions and makers. The length test guards the byte read, and a frame larger than the
        // caller's buffer is skipped, not truncated.
        if (n <= wire::kMmtypeLow || f[wire::kMmtypeLow] != typeLow || n > capacity || !HasVendorHeader0(f, n))
            return false;
        if (check && !check(context, f, n))
            return false;
        std::memcpy(frame, f, n);
        *length = n;
        return true;
    });
}

bool AnsweredFlag() { return State().answered; }
void ClearAnsweredFlag() { State().answered = false; }

bool StartsEchoWait(const uint8_t* frame, size_t length)
{
    const FrameCursor c(frame, length);
    uint8_t b15, b17;
    // A frame starts the echo wait when byte 15 is 0x1A and the low seven bits of byte 17 are 1 to
    // 3.
    if (!c.U8(15, &b15) || !c.U8(17, &b17) || b15 != 0x1A)
        return false;
    const uint8_t kind = b17 & 0x7F;
    return kind >= 1 && kind <= 3;
}

namespace {

// Keeps a frame the echo wait took for the waits that follow (the caller makes sure there is room).
void HoldFrame(int adapterIndex, const uint8_t* frame, size_t length)
{
    EngineState& s = State();
    const uint16_t type = length >= wire::kEthernetHeader
                              ? uint16_t((frame[wire::kEthertype] << 8) | frame[wire::kEthertype + 1])
                              : 0;
    if ((type != kEthertypeHomePlug && type != kEthertypeHomePlugAv) || length > kMaxFrame)
        return;   // the receive path would drop it too
    // Ring slot after the newest frame; for example, heldFirst 30 with heldCount 3 writes slot (33
    // % 32) = 1.
    EngineState::HeldFrame& h = s.held[(s.heldFirst + s.heldCount) % kHeldFrames];
    h.adapter = adapterIndex;
    h.length = length;
    std::memcpy(h.data, frame, length);
    ++s.heldCount;
}

}  // namespace

void OnFrameTaken(int adapterIndex, const uint8_t* frame, size_t length)
{
    EngineState& s = State();
    // inEchoWait is set below for the whole wait, so any frame that reaches this function during
    // it returns here at once.
    if (s.inEchoWait)
        return;   // frames seen during the echo wait start no wait of their own
    if (!StartsEchoWait(frame, length))
        return;
    AdapterEntry& a = s.adapters[adapterIndex];
    // Only one of our own sends of this kind, come back, starts the wait: a
    // stranger's frame must not make the engine stop listening.
    if (a.echoesAwaited == 0 || std::memcmp(frame + wire::kSource, a.mac, 6) != 0)
        return;
    // With bit 7 of byte 17 set, the frame must also have its destination equal to its source.
    if ((frame[17] & 0x80) && !IsOwnEcho(frame, length))
        return;
    --a.echoesAwaited;
    s.inEchoWait = true;
    bool seen = false;
    bool room = s.heldCount < kHeldFrames;   // a full store ends the wait: nothing is dropped
    const int handle = a.handle;
    // Three rounds of 50, 54 and 58 ms, each with a new deadline, so up to 162 ms pass before the
    // echo counts as missed.
    for (int round : {50, 54, 58}) {
        const int64_t deadline = NowMs() + round;
        for (;;) {
            TakenFrame t;
            // Drains frames until the echo is seen or the store is full. Every frame taken, the
            // echo included, is held, and its receive buffer is given back.
            while (!seen && room && TakeDeliveredFrame(adapterIndex, &t)) {
                seen = IsOwnEcho(t.data, t.length);
                HoldFrame(adapterIndex, t.data, t.length);
                RepostReceive(t);
                room = s.heldCount < kHeldFrames;
            }
            const int64_t now = NowMs();
            if (seen || !room || now >= deadline)
                break;
            // Sleeps on this one handle for the rest of the round. A poll error pauses 1 ms so the
            // loop does not spin.
            if (Driver().Poll(&handle, 1, static_cast<int>(deadline - now)) < 0)
                PauseMs(1);
        }
        if (seen || !room)
            break;
    }
    // A full store with no echo seen counts as a miss.
    if (seen)
        ++s.adapters[adapterIndex].echoesSeen;
    else
        ++s.adapters[adapterIndex].echoesMissed;
    // Cleared only after the counters are updated, so the next matching frame can start a new
    // wait.
    s.inEchoWait = false;
}

}  // namespace engine
