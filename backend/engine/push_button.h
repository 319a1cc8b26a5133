// The HomePlug AV push-button message: puts an adapter into join mode (its
// pairing window), takes it off its network, or asks its membership status.
// Manufacturer-specific type 0x8000 (confirm 0x8001), MMV 0, with no vendor
// OUI: the payload follows the type at offset 17.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

constexpr uint16_t MMTYPE_PUSH_BUTTON = 0x8000;
constexpr uint16_t MMTYPE_PUSH_BUTTON_CNF = 0x8001;

namespace pushbutton {
constexpr size_t kAction = 17;        // request: PBACTION
constexpr size_t kMstatus = 17;       // confirm: 0 = done
constexpr size_t kAvlnStatus = 18;    // confirm: membership status
constexpr size_t kConfirmMin = 19;    // a confirm holds at least both bytes
constexpr size_t kFrame = 60;         // requests are built padded to the Ethernet minimum
}  // namespace pushbutton

enum : uint8_t {
    kPushButtonJoin = 1,
    kPushButtonLeave = 2,
    kPushButtonStatus = 3,
};

// Membership statuses of the confirm (AVLNSTAT), as the standard numbers them.
enum : uint8_t {
    kAvlnUnassociatedLevel0 = 0x00,
    kAvlnUnassociatedLevel1 = 0x01,
    kAvlnUnassociatedLevel2 = 0x02,
    kAvlnAssociated = 0x03,
    kAvlnAssociatedProxy = 0x04,
    kAvlnCoordinator = 0x08,
};

struct PushButtonConfirm {
    uint8_t source[6] = {};
    uint8_t mstatus = 0;
    uint8_t avlnStatus = 0;
};

// Builds the request from src to dest. Returns 60, or 0 with *error set: 14 a
// missing buffer or address, 34 a buffer under 60 bytes, 22 an action other
// than 1, 2 or 3.
int BuildPushButtonRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6],
                           uint8_t action, int* error = nullptr);

// Parses a confirm. 0 on success; -1 with *error set otherwise: 14 missing
// arguments or an MMV other than 0, 1 not ethertype 0x88E1, 40 another
// MMTYPE, 34 too short for MSTATUS and AVLNSTAT.
int ParsePushButtonConfirm(const uint8_t* frame, size_t length, PushButtonConfirm* out, int* error = nullptr);

// Sends the request to the local device and waits for its confirm: up to
// three tries of 1500 ms, 1000 ms apart. False without a local device or a
// confirm; a confirm with a failure MSTATUS is still true (out says so).
bool PushButton(uint8_t action, PushButtonConfirm* out);

}  // namespace engine
