// Vendor management messages (ethertype 0x88E1, OUI 00:B0:52): the frame
// headers, request building, the two confirm parsers and the request/confirm
// waits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Frame offsets, named once.
namespace wire {
constexpr size_t kDest = 0;
constexpr size_t kSource = 6;
constexpr size_t kEthertype = 12;          // big-endian
constexpr size_t kEthernetHeader = 14;
constexpr size_t kMmv = 14;
constexpr size_t kMmtype = 15;             // little-endian
constexpr size_t kMmtypeLow = 15;
constexpr size_t kMmtypeHigh = 16;
constexpr size_t kOui0 = 17;               // header version 0
constexpr size_t kPayload0 = 20;
constexpr size_t kFragment1 = 17;          // header version 1: fragment information
constexpr size_t kOui1 = 19;
constexpr size_t kPayload1 = 24;
constexpr size_t kStatus = 20;             // status byte of most confirms
constexpr size_t kVersionText = 23;        // version confirm: 64-byte text
constexpr size_t kVersionTextSize = 64;
constexpr size_t kVersionConfirmMin = 88;  // a version confirm must be longer than 87 bytes
constexpr size_t kRequestFrame = 64;       // request frames are built into 64 bytes
}  // namespace wire

constexpr uint8_t kVendorOui[3] = {0x00, 0xB0, 0x52};
constexpr uint8_t kLocalManagementMac[6] = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x01};

// Message types used by this layer and the parts above it.
enum : uint16_t {
    MMTYPE_GET_VERSION = 0xA000,
    MMTYPE_RESTART = 0xA01C,
    MMTYPE_WRITE_MODULE = 0xA020,
    MMTYPE_READ_MODULE = 0xA024,
    MMTYPE_COMMIT_MODULE = 0xA028,
    MMTYPE_NETWORK_INFO = 0xA038,
    MMTYPE_NETWORK_INFO_V1 = 0xA138,
    MMTYPE_WAKE_QUERY = 0xA048,
    MMTYPE_SET_KEY = 0xA050,
    MMTYPE_FACTORY_DEFAULTS = 0xA07C,
    MMTYPE_GPIO = 0xA094,
    MMTYPE_MODULE_OPERATION = 0xA0B0,
    MMTYPE_MEMORY_READ = 0xA008,
    MMTYPE_NAMED_PARAMETER = 0xA0F8,
    MMTYPE_KEY_TRANSFER = 0xA148,
};

// Error numbers of the builders and parsers.
enum : int {
    MSG_ERR_ETHERTYPE = 1,    // not ethertype 0x88E1
    MSG_ERR_MISSING = 14,     // missing buffer or record; wrong MMV or OUI
    MSG_ERR_ARGUMENT = 22,
    MSG_ERR_SHORT = 34,       // too short for the fields read or written
    MSG_ERR_MMTYPE = 40,      // a type this parser does not take
};

// What a confirm parser extracts.
struct ConfirmInfo {
    int state = 0;                 // 1 more to come, 2 final
    int32_t mmtype = -1;           // answered type; -1 when none
    uint8_t status = 0;            // the device's status byte
    uint8_t dest[6] = {};
    uint8_t source[6] = {};
    bool payloadValid = false;
    size_t payloadOffset = 0;      // where the body starts in frame
    size_t payloadLength = 0;
    int adapter = -1;              // adapter the answer came in on (filled by the waits)
    uint8_t frame[1514] = {};      // the whole confirm frame
    size_t frameLength = 0;

    const uint8_t* payload() const { return frame + payloadOffset; }
};

int BuildEthernetHeader(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6]);
int BuildVendorHeader0(uint8_t* frame, size_t capacity, uint16_t mmtype);
int BuildVendorHeader1(uint8_t* frame, size_t capacity, uint16_t mmtype);

// Starts a version-0 request: both headers from the current host interface to
// dest, the rest of the 64 bytes zero. Returns the payload offset (20), or 0
// with *error set when capacity is below 64 bytes or frame is missing.
int StartVendorRequest0(uint8_t* frame, size_t capacity, const uint8_t dest[6], uint16_t mmtype, int* error = nullptr);

// Builds one of the requests without caller data (0xA000, 0xA038, 0xA138,
// 0xA048). Returns the frame length (64) or 0 with *error set.
int BuildVendorRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], uint16_t mmtype, int* error = nullptr);
bool SendVendorRequest(const uint8_t dest[6], uint16_t mmtype);
// Sends a request frame the caller built on the current interface. Frames
// delivered before it leaves are dropped, and its destination decides which
// answers the waits take (IsAnswerToRequest).
bool SendRequestFrame(const uint8_t* frame, size_t length);

// Parsers: 0 on success, -1 with *error set otherwise.
int ParseVendorConfirm0(const uint8_t* frame, size_t length, ConfirmInfo* out, int* error);
int ParseVendorConfirm1(const uint8_t* frame, size_t length, ConfirmInfo* out, int* error);

// Header version of a request type, its deadline and the confirm it expects.
int HeaderVersionOf(uint16_t mmtype);
int ConfirmDeadlineMs(uint16_t mmtype, int headerVersion);
uint16_t ExpectedConfirm(uint16_t mmtype, int headerVersion);

// Waits for the confirm of request mmtype (header version from the type when
// headerVersion < 0). False on time-out, leaving *out untouched.
bool WaitVendorConfirm(uint16_t mmtype, ConfirmInfo* out, int headerVersion = -1);

enum class StatusWait { Success, Failure, Timeout };
// Waits for a status-only confirm; Failure is an answer with a non-zero status.
// Like the piece wait below, it takes only frames with a version-0 vendor header.
StatusWait WaitVendorStatusResult(uint16_t mmtype);
bool WaitVendorStatus(uint16_t mmtype);

// Waits up to timeoutMs for a frame with a version-0 vendor header whose
// MMTYPE low byte is typeLow (the piece transfers of parameter blocks) and that
// passes the extra check. Copies it into frame/length.
bool WaitPieceFrame(uint8_t typeLow, int timeoutMs, bool (*check)(void*, const uint8_t*, size_t), void* context,
                    uint8_t* frame, size_t capacity, size_t* length);

// The answered flag: set by every successful version-0 confirm wait.
bool AnsweredFlag();
void ClearAnsweredFlag();

// Receive-side handling of every frame taken from an adapter (the own-echo wait).
// The wait runs only when one of our own sends of that kind comes back on the
// interface; the frames it takes meanwhile are kept for the next wait.
void OnFrameTaken(int adapterIndex, const uint8_t* frame, size_t length);
// True for a frame of the kind that starts the own-echo wait (type byte 0x1A, kind 1-3).
bool StartsEchoWait(const uint8_t* frame, size_t length);

// Whether a received frame may answer the last request: it is addressed to the
// current interface's MAC and, when the request went to one station's MAC,
// comes from that MAC (the local-management address is answered from the
// device's own MAC). Before any request only the destination is checked.
bool IsAnswerToRequest(const uint8_t* frame, size_t length);

}  // namespace engine
