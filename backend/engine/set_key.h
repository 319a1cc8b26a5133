// Installing a network membership key through the local device: on the local
// device itself, or on a remote device protected with that device's DAK.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

constexpr uint8_t kKeyForLocalDevice = 0x0F;    // no DAK
constexpr uint8_t kKeyForRemoteDevice = 0x00;   // protected with the target's DAK

// Set-key request fields (message 0xA050), frame offsets.
namespace setkey {
constexpr size_t kKeySelect = 20;     // 1
constexpr size_t kNmk = 21;           // 16 bytes
constexpr size_t kProtection = 37;
constexpr size_t kTarget = 38;        // 6 bytes
constexpr size_t kDak = 44;           // 16 bytes, zero for the local device
constexpr size_t kFrame = 64;
}  // namespace setkey

// Builds the request from the host interface (src) to the local device
// (dest). Returns 64, or 0 with *error set: 14 a missing buffer or field, 34
// a buffer shorter than 64 bytes, 22 a protection byte other than 0x0F and
// 0x00. With 0x0F the DAK bytes are zero whatever dak holds (it may be null).
int BuildSetKeyRequest(uint8_t* frame, size_t capacity, const uint8_t dest[6], const uint8_t src[6],
                       const uint8_t nmk[16], uint8_t protection, const uint8_t target[6], const uint8_t dak[16],
                       int* error = nullptr);

// Sends the request to the local device on the current interface: up to three
// tries of a 1500 ms status wait, 1000 ms apart. remote false installs the NMK
// on the local device (dak ignored); true on the target, protected with dak.
// 1 when the local device confirmed with status 0; 0 otherwise, and at once
// when there is no local device to send to. No key is ever printed.
int SetNetworkKey(bool remote, const uint8_t target[6], const uint8_t nmk[16], const uint8_t dak[16]);

}  // namespace engine
