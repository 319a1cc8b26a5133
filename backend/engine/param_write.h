// Writing a device's parameter block back: the checksums, the piece-by-piece
// write of the older layout and its commit, the class-32 container write
// (start, pieces, commit) and the restart that applies a committed block.
//
// Every setting is a read-modify-write: ReadParamBlock fills the engine's read
// buffer, LoadWriteBuffer copies it into the write buffer, the caller changes a
// few bytes there, and the writers below send the write buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Complement of the XOR of the little-endian 32-bit words of the first length
// bytes; a tail of 1-3 bytes is left out.
uint32_t BlockChecksum(const uint8_t* data, size_t length);

// The write buffer (kParamBlockMax bytes), zero at start.
uint8_t* WriteBuffer();

// Copies the whole read buffer into the write buffer and returns the length
// of the block last read (0 when the last read produced none).
size_t LoadWriteBuffer();

// --- checks on a block image (the write buffer or any other) ---

// Older layout: the length at 4-5, when it holds the 12-byte header and lies
// within size; 0 otherwise.
size_t OlderBlockLength(const uint8_t* block, size_t size);
// True when the checksum stored at 8-11 is that of the first length bytes.
bool OlderBlockConsistent(const uint8_t* block, size_t size);

// Class-32 container: where its parts lie, read through bounds checks.
struct ContainerLayout {
    size_t header = 0;    // H, the offset at 16
    size_t payload = 0;   // P, the payload length at H + 112
    size_t total = 0;     // T = H + 192 + P
};
// False when H or P lead outside size, or T is not a whole number of words
// (such a container cannot be checksummed and is never written).
bool ReadContainerLayout(const uint8_t* block, size_t size, ContainerLayout* out);
// True when the payload and header checksums stored in the container agree
// with its bytes.
bool ContainerConsistent(const uint8_t* block, size_t size);
// Stores the payload and header checksums into the container and gives the
// checksum of the whole container (sent with the start). False, changing
// nothing, when the layout is refused.
bool SealContainer(uint8_t* block, size_t size, ContainerLayout* layout, uint32_t* containerChecksum);

// Byte offsets of the container that the settings use.
constexpr size_t kContainerPayloadStart = 192;   // from H: the older-layout payload

// --- the exchanges ---

enum : int {
    PARAM_WRITE_DONE = 0,
    PARAM_WRITE_NO_REQUEST = -1,   // a request could not be built (no open interface)
    PARAM_WRITE_REFUSED = -2,      // the length lies beyond the write buffer; nothing sent
};

// Older layout: stores the block checksum at 8-11, then sends the block in
// 1024-byte pieces (and the remainder, also when it is 0 bytes). A piece that
// is never answered is skipped. localMac is the reading device's own.
int WriteParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6]);
// 1 when the device confirmed the commit (3 tries, 1000 ms apart).
int CommitParamBlock(const uint8_t localMac[6], const uint8_t deviceMac[6]);
// Class 32: checksums, start, pieces of 1400 bytes, commit. 1 when the commit
// was confirmed; 0 (nothing sent) when the container layout is refused.
int WriteContainer(const uint8_t deviceMac[6]);
// 1 when the device confirmed the restart request.
int RestartDevice(const uint8_t deviceMac[6]);

// Pieces of the last WriteParamBlock or WriteContainer that no answer
// confirmed; for diagnostics and tests.
size_t LastWriteMissedPieces();

}  // namespace engine
