/*
 * Builds the set-key request that carries a network membership key and sends it to the local
 * device. That device either installs the key itself or passes it on to a target, protected with
 * the target's DAK. SetNetworkKey retries the send and its status wait, then wipes the frame
 * because it held the keys.
 */
#include "backend/engine/set_key.h"

#include <cstring>

#include <openssl/crypto.h>

#include "backend/engine/channel.h"
#include "backend/engine/messages.h"
#include "common/mac_text.h"

namespace engine {

namespace {

constexpr int kTries = 3;
constexpr int kRetryPauseMs = 1000;
constexpr uint8_t kKeySelectNmk = 1;

}  // namespace

int BuildSetKeyRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6],
                       const uint8_t nmk[16], uint8_t protection, const uint8_t target[6], const uint8_t dak[16],
                       int* error)
{
    // Returns 0 on failure, which callers tell apart from the 64 a built request returns.
    auto fail = [error](int number) {
        if (error)
            *error = number;
        return 0;
    };
    if (!frame || !dest || !src || !nmk || !target)
        return fail(MSG_ERR_MISSING);
    if (capacity < setkey::kFrame)
        return fail(MSG_ERR_SHORT);
    if (protection != kKeyForLocalDevice && protection != kKeyForRemoteDevice)
        return fail(MSG_ERR_ARGUMENT);
    // Only a remote install needs the DAK; for a local install dak may be null.
    if (protection == kKeyForRemoteDevice && !dak)
        return fail(MSG_ERR_MISSING);
    // Zeroing first leaves the DAK field at 44-59 zero for a local install and pads the frame to
    // 64 bytes.
    std::memset(frame, 0, setkey::kFrame);
    BuildEthernetHeader(frame, capacity, dest, src);
    BuildVendorHeader0(frame, capacity, MMTYPE_SET_KEY);
    frame[setkey::kKeySelect] = kKeySelectNmk;
    std::memcpy(frame + setkey::kNmk, nmk, 16);
    frame[setkey::kProtection] = protection;
    std::memcpy(frame + setkey::kTarget, target, 6);
    if (protection == kKeyForRemoteDevice)
        std::memcpy(frame + setkey::kDak, dak, 16);
    return static_cast<int>(setkey::kFrame);
}

int SetNetworkKey(bool remote, const uint8_t target[6], const uint8_t nmk[16], const uint8_t dak[16])
{
    const uint8_t* local = LocalDeviceMac();
    if (MacIsZero(local))
        return 0;   // no scan has found a local device to carry the key
    uint8_t frame[setkey::kFrame];
    // The frame goes from the host interface to the local device. target, not dest, names the
    // device that receives the key.
    if (BuildSetKeyRequest(frame, sizeof frame, local, CurrentHostMac(), nmk,
                           remote ? kKeyForRemoteDevice : kKeyForLocalDevice, target, dak) == 0)
        return 0;
    int result = 0;
    // The loop ends at the first try whose send succeeded and whose status wait confirmed.
    for (int attempt = 0; attempt < kTries && result == 0; ++attempt) {
        if (attempt > 0)
            PauseMs(kRetryPauseMs);
        if (SendRequestFrame(frame, sizeof frame) && WaitVendorStatus(MMTYPE_SET_KEY))
            result = 1;
    }
    // Every failing check in BuildSetKeyRequest returns before a key byte is copied, so the
    // earlier return needs no wipe.
    OPENSSL_cleanse(frame, sizeof frame);   // the keys leave no copy on the stack
    return result;
}

}  // namespace engine
