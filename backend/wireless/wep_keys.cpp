#include "wep_keys.h"

#include <cstdint>
#include <cstdio>
#include <openssl/evp.h>

namespace {

constexpr size_t WEP64_KEY_BYTES = 5;
constexpr size_t WEP128_TEXT_SIZE = 64;   // the passphrase repeated to this length is hashed

// The linear congruential step the generator is defined by (modulo 2^32).
constexpr uint32_t LCG_MULTIPLIER = 214013;
constexpr uint32_t LCG_INCREMENT = 2531011;

std::string HexUpper(const uint8_t* bytes, size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace

std::array<std::string, 4> MakeWep64Keys(std::string_view passphrase)
{
    std::array<std::string, 4> keys;
    if (passphrase.empty())
        return keys;

    uint8_t seed[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < passphrase.size(); ++i)
        seed[i % 4] ^= static_cast<uint8_t>(passphrase[i]);
    uint32_t x = seed[0] | uint32_t{seed[1]} << 8 | uint32_t{seed[2]} << 16 | uint32_t{seed[3]} << 24;

    for (auto& key : keys) {
        uint8_t bytes[WEP64_KEY_BYTES];
        for (auto& b : bytes) {
            x = x * LCG_MULTIPLIER + LCG_INCREMENT;   // unsigned: wraps modulo 2^32
            b = static_cast<uint8_t>(x >> 16);
        }
        // "%02X%08X" of byte 1 and of bytes 2-5 (byte 2 most significant) is the
        // five bytes in order as hexadecimal.
        key = HexUpper(bytes, WEP64_KEY_BYTES);
    }
    return keys;
}

std::optional<std::string> MakeWep128Key(std::string_view passphrase)
{
    if (passphrase.empty())
        return std::string();
    uint8_t text[WEP128_TEXT_SIZE];
    for (size_t i = 0; i < WEP128_TEXT_SIZE; ++i)
        text[i] = static_cast<uint8_t>(passphrase[i % passphrase.size()]);

    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text, sizeof text, digest, &len, EVP_md5(), nullptr) != 1 || len != 16)
        return std::nullopt;
    return HexUpper(digest, len).substr(0, WEP128_KEY_DIGITS);
}
