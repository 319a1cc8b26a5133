// WEP key generators for the wireless wizard: four 64-bit keys or one 128-bit
// key from a passphrase. Passphrase bytes are taken unchanged as unsigned
// values, also those above 0x7F (no character set conversion).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

constexpr size_t WEP64_KEY_DIGITS = 10;
constexpr size_t WEP128_KEY_DIGITS = 26;

// Four keys of 10 upper-case hexadecimal digits; four empty texts for an empty passphrase.
std::array<std::string, 4> MakeWep64Keys(std::string_view passphrase);

// One key of 26 upper-case hexadecimal digits; empty for an empty passphrase.
// No value only when libcrypto cannot compute MD5 (a FIPS-only configuration).
std::optional<std::string> MakeWep128Key(std::string_view passphrase);
