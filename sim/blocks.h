// Parameter blocks as adapters store them: the older layout, and the container of the 7420 family
// that wraps an older-layout payload. Built from the description, checked before a commit.
#pragma once

#include <string>

#include "sim/description.h"
#include "sim/wire.h"

namespace plcsim::block {

// Older layout, offsets from the start of the block.
constexpr size_t kLength = 4;          // u16 LE, bytes covered by the checksum
constexpr size_t kChecksum = 8;        // u32 LE, ~XOR of the LE words, computed with this field zero
constexpr size_t kDak = 18;
constexpr size_t kNmk = 100;
constexpr size_t kUserId = 116;        // 64 bytes: maker+model text 0-39, name 40-51
constexpr size_t kUserIdSize = 64;
constexpr size_t kModelSize = 40;
constexpr size_t kName = 156;
constexpr size_t kNameSize = 12;
constexpr size_t kNetworkName = 180;   // 64 bytes, marker texts
constexpr size_t kNetworkId = 248;     // 7 bytes, follows from the NMK
constexpr size_t kQosVlanSwitch = 544;
constexpr size_t kQosTosSwitch = 545;
constexpr size_t kQosVlanPrio = 548;   // 2 bits per entry, entry 0 in bits 0-1
constexpr size_t kQosTosPrio = 550;
constexpr size_t kQosRuleCount = 552;
constexpr size_t kQosRules = 560;      // 16 rules of 28 bytes
constexpr size_t kQosRuleSize = 28;
constexpr uint8_t kQosRulePort = 0xE1;
constexpr uint8_t kQosRuleMac = 0x00;
constexpr size_t kLedProbeWords = 7930; // three LE words at +0, +2, +8 read by the oldest probe
constexpr size_t kLedKind0 = 8026;     // 27 on, 11 off
constexpr size_t kLedKind1a = 8580;    // 64 on, 0 off (both)
constexpr size_t kLedKind1b = 8610;
constexpr size_t kLedKind2a = 10898;   // 100 on, 0 off
constexpr size_t kLedKind2b = 10899;   // 1 on, 0 off

// Container (7420 family), offsets from the start of the container.
constexpr size_t kHeaderOffsetField = 16;  // u32 LE: H
constexpr uint32_t kHeaderOffset = 768;    // H as adapters have it
constexpr size_t kHdrStart = 96;           // the 96-byte header lies at H+96 .. H+191
constexpr size_t kHdrSize = 96;
constexpr size_t kHdrPayloadLength = 112;  // H+112: P
constexpr size_t kHdrPayloadChecksum = 116;
constexpr size_t kHdrChecksum = 188;
constexpr size_t kPayload = 192;           // H+192: an older-layout block
constexpr size_t kContainerLed = 6994;     // absolute; 0x75 on, 0x65 off
constexpr size_t kMaxImage = 20480;

// ~XOR of the little-endian 32-bit words of the first len bytes (a tail of 1-3 bytes is left out).
uint32_t Checksum(const uint8_t* data, size_t len);

// Where the older-layout fields start inside an image: 0, or H+192 for a container.
size_t PayloadBase(const Bytes& image, Layout layout);

// The image an adapter of this description holds when it leaves the factory, with the NMK of its
// network password (factory=false) or of the default password (factory=true).
Bytes Build(const DeviceSpec& spec, bool factory);

// Recomputes every checksum of an image after its fields changed.
void Seal(Bytes& image, Layout layout);

// Whether an image is consistent: lengths within bounds, every checksum right.
bool Check(const Bytes& image, Layout layout, std::string* why);

Key Nmk(const Bytes& image, Layout layout);
Key Dak(const Bytes& image, Layout layout);
void SetNmk(Bytes& image, Layout layout, const Key& nmk);
// LED state as the stored options say it; the container's byte, or the older layout's first kind.
bool LedOn(const Bytes& image, Layout layout);
void SetLed(Bytes& image, Layout layout, bool on);
// Compares the LED options of two images; when they differ, *on receives the new state.
bool LedChanged(const Bytes& before, const Bytes& after, Layout layout, bool* on);
std::string Name(const Bytes& image, Layout layout);
// Total image length: L for the older layout, H+192+P for a container (0 when unreadable).
size_t ImageLength(const Bytes& image, Layout layout);

}  // namespace plcsim::block
