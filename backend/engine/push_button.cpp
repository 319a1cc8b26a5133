/*
 * Builds and parses the HomePlug AV push-button request and confirm, and runs the exchange with
 * the local device. BuildPushButtonRequest and ParsePushButtonConfirm work only on the caller's
 * buffers and report failures through an optional error number. PushButton builds one request from
 * the host interface to the local device. It reuses that request on each of up to three tries, and
 * each try polls received frames until one parses as a confirm.
 */
#include "backend/engine/push_button.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "backend/engine/frame_cursor.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"

namespace engine {

namespace {

constexpr int kTries = 3;
constexpr int kConfirmWaitMs = 1500;
constexpr int kRetryPauseMs = 1000;

// Stores the error number when a slot is given and returns 0. Callers can tell this from success
// because a built request is always 60 bytes.
int Fail(int* error, int number)
{
    if (error)
        *error = number;
    return 0;
}

}  // namespace

int BuildPushButtonRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6],
                           uint8_t action, int* error)
{
    if (!frame || !dest || !src)
        return Fail(error, MSG_ERR_MISSING);
    if (capacity < pushbutton::kFrame)
        return Fail(error, MSG_ERR_SHORT);
    if (action != kPushButtonJoin && action != kPushButtonLeave && action != kPushButtonStatus)
        return Fail(error, MSG_ERR_ARGUMENT);
    // Zeroing all 60 bytes first pads the frame to the Ethernet minimum and leaves every byte
    // between the header fields and the action, and after the action, at zero.
    std::memset(frame, 0, pushbutton::kFrame);
    BuildEthernetHeader(frame, capacity, dest, src);
    frame[wire::kMmv] = 0;
    // The type goes little-endian, so 0x8000 becomes 0x00 followed by 0x80.
    frame[wire::kMmtypeLow] = MMTYPE_PUSH_BUTTON & 0xFF;
    frame[wire::kMmtypeHigh] = MMTYPE_PUSH_BUTTON >> 8;
    frame[pushbutton::kAction] = action;
    return static_cast<int>(pushbutton::kFrame);
}

int ParsePushButtonConfirm(const uint8_t* frame, size_t length, PushButtonConfirm* out, int* error)
{
    auto fail = [error](int number) {
        if (error)
            *error = number;
        return -1;
    };
    if (!frame || !out)
        return fail(MSG_ERR_MISSING);
    const FrameCursor c(frame, length);
    uint16_t ethertype = 0, mmtype = 0;
    uint8_t mmv = 0;
    // Any failed cursor read of the header fields is reported as a frame too short.
    if (!c.U16Be(wire::kEthertype, &ethertype) || !c.U8(wire::kMmv, &mmv) || !c.U16Le(wire::kMmtype, &mmtype))
        return fail(MSG_ERR_SHORT);
    if (ethertype != kEthertypeHomePlugAv)
        return fail(MSG_ERR_ETHERTYPE);
    if (mmv != 0)
        return fail(MSG_ERR_MISSING);
    if (mmtype != MMTYPE_PUSH_BUTTON_CNF)
        return fail(MSG_ERR_MMTYPE);
    // Fields go into a local copy, so out is written only when every read succeeded.
    PushButtonConfirm parsed;
    if (!c.Bytes(wire::kSource, 6, parsed.source) || !c.U8(pushbutton::kMstatus, &parsed.mstatus) ||
        !c.U8(pushbutton::kAvlnStatus, &parsed.avlnStatus))
        return fail(MSG_ERR_SHORT);
    *out = parsed;
    return 0;
}

bool PushButton(uint8_t action, PushButtonConfirm* out)
{
    const uint8_t* local = LocalDeviceMac();
    if (!out || MacIsZero(local))
        return false;
    uint8_t frame[pushbutton::kFrame];
    if (BuildPushButtonRequest(frame, sizeof frame, local, CurrentHostMac(), action) == 0)
        return false;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0)
            PauseMs(kRetryPauseMs);
        // A failed send still uses up a try, and the next try pauses first.
        if (!SendRequestFrame(frame, sizeof frame))
            continue;
        PushButtonConfirm got;
        // Only a frame that parses as a push-button confirm ends the wait. Its MSTATUS and its
        // source address are not checked here.
        const bool answered = PollFramesUntil(NowMs() + kConfirmWaitMs, [&](const uint8_t* f, size_t n) {
            return ParsePushButtonConfirm(f, n, &got) == 0;
        });
        if (answered) {
            *out = got;
            return true;
        }
    }
    return false;
}

}  // namespace engine
