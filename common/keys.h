// Password rules and the HomePlug AV key derivation (network and device keys).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

constexpr size_t KEY_SIZE = 16;
using Key16 = std::array<uint8_t, KEY_SIZE>;

// Checks a network password typed by a user: 8-64 characters, none of them a
// control character or above 0x7F. Returns 1 when acceptable, 0 otherwise; a
// rejection prints one fixed line to standard output (never the password).
// A null text is a missing password.
int CheckPassword(const char* text);

// PBKDF1 with SHA-256, 1000 rounds, with the salts of the HomePlug AV standard.
// Passwords longer than 64 bytes are cut to 64; no terminating zero is hashed.
// Empty only when libcrypto cannot hash (for example a FIPS-only configuration).
std::optional<Key16> DeriveNetworkKey(std::string_view password);   // NMK
std::optional<Key16> DeriveDeviceKey(std::string_view password);    // DAK
