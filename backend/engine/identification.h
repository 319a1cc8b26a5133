// Device identification: chip class and firmware number from a version text,
// the parameter-layout generation, and the reads that tell what a device is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct DeviceRecord;

namespace engine {

// A version text as the device sends it: at most 64 bytes, up to the first zero.
std::string_view VersionTextView(const char* text, size_t size = 64);

// The two-digit firmware number of a version text; -1 when those characters
// are not digits or the text is too short.
int FirmwareNumber(std::string_view version);

// The ChipClass code of a version text. For the local device every other
// text beginning "MAC-QCA" is of the 7400 family too.
uint8_t ChipClassOf(std::string_view version, bool localDevice);

// Generation 0-5 of the parameter layout, for the LED-state probe.
int ParameterLayoutGeneration(std::string_view version, uint8_t chipClass);

// Asks the local device for its version and sets the local chip class.
// 0 when it does not answer.
int IdentifyLocalDevice();
const char* LocalVersionText();

// A remote station: 1 when it answers the version request from its own MAC
// with status 0 within 100 ms and names a chip of number 6000 or more (after
// "MAC-QCA": 7420 or more). outVersion receives 64 bytes and a zero.
int IdentifyStation(const uint8_t mac[6], char outVersion[65], uint8_t* outClass);

// Identifies every station of the current interface's table (non-zero MAC):
// a station in the latest list that IdentifyStation accepts is marked in use
// with its class and version and sent one 64-byte IPv4-type frame; the local
// device and every other station are marked not in use.
void IdentifyStations();

// 1 when the device answers the version request (3 tries) with a text of a
// known prefix whose chip number exceeds 5999.
int IsNewChip(const uint8_t mac[6], char outVersion[65]);

// --- parameter blocks ---

constexpr size_t kOlderPiece = 1024;       // read-module piece size
constexpr size_t kContainerPiece = 1400;   // module-operation piece size
constexpr size_t kUserIdBlockSize = 64;

// Results of ReadParamBlock.
enum : int {
    PARAM_READ_DONE = 0,
    PARAM_READ_NO_REQUEST = -1,   // the first request could not be built
    PARAM_READ_REFUSED = -2,      // the device claimed a block larger than the engine holds
};

struct ParamPiece {
    size_t offset;
    size_t length;
};

// The pieces after the first read: whole pieces, then the remainder (also
// when it is 0 bytes). At most (total / pieceSize + 1) entries are written
// into out; returns how many.
size_t ParamPiecePlan(size_t total, size_t pieceSize, ParamPiece* out, size_t capacity);

// The container length H + 192 + P from the first bytes of a class-32 block;
// false when H or P lie outside those bytes or the length exceeds the limit.
bool ContainerLength(const uint8_t* first, size_t size, size_t limit, size_t* total);

// Reads the device's parameter block into the engine's block buffer, older
// layout or (class 32) the container. localMac is the reading device's own.
int ReadParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6], uint8_t chipClass);
const uint8_t* ParamBlock();
size_t ParamBlockLength();

// The user identification block: 1 and the 64 bytes, 80 when the device is
// busy, 0 when it did not answer.
int ReadUserIdBlock(const uint8_t deviceMac[6], uint8_t chipClass, uint8_t out[64]);
constexpr int kUserIdBusy = 80;

// 1 when the device's network membership key is the default one.
int HasDefaultKey(const uint8_t deviceMac[6], uint8_t chipClass);
// The device's network membership key as its parameter block holds it now
// (one read of the piece that carries it); false when it did not answer.
bool ReadNetworkKey(const uint8_t deviceMac[6], uint8_t chipClass, uint8_t nmk[16]);

// 0 no answer, 1 or 2 as the device's generation reports its LED option.
int ProbeLedState(const uint8_t mac[6], int generation);

struct ModelInfo {
    char maker[16] = "--";
    char model[16] = "--";
    char secondToken[32] = {};
    char thirdToken[32] = "01";
    bool thirdIs01 = true;
    char version[64] = "--";
};
ModelInfo ParseModel(const uint8_t userIdBlock[64]);
// The user's device name: bytes 40-51, up to the first zero, terminated.
void NameFromUserIdBlock(const uint8_t userIdBlock[64], char out[13]);

// Copies the device access key and network membership key of the block last
// read into the record.
void CopyLocalKeys(DeviceRecord* record, uint8_t chipClass);

// The default network membership key (derived from "HomePlugAV").
const uint8_t* DefaultNetworkKey();

}  // namespace engine
