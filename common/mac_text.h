// MAC address text helpers shared by both programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t MAC_TEXT_LEN = 17;   // "AA:BB:CC:DD:EE:FF"

// Writes "%02X:%02X:%02X:%02X:%02X:%02X" (upper-case) and a terminating zero;
// out must hold at least 18 bytes.
void FormatMac(const uint8_t mac[6], char* out);
std::string FormatMac(const uint8_t mac[6]);

// Results of ParseMacText.
enum : int {
    MAC_TEXT_BAD = 0,     // malformed, or the all-zero / broadcast address
    MAC_TEXT_OK = 1,
    MAC_TEXT_EMPTY = 3,
};

// Accepts "AA:BB:CC:DD:EE:FF", "AA-BB-CC-DD-EE-FF" or "AABBCCDDEEFF" (hex digits of
// either case). On MAC_TEXT_OK writes the 12 hex characters plus a terminating zero
// into out13 (when given) and the six bytes into mac (when given).
int ParseMacText(const char* text, char* out13, uint8_t mac[6]);

inline bool MacIsZero(const uint8_t mac[6])
{
    return (mac[0] | mac[1] | mac[2] | mac[3] | mac[4] | mac[5]) == 0;
}

inline bool MacIsBroadcast(const uint8_t mac[6])
{
    return (mac[0] & mac[1] & mac[2] & mac[3] & mac[4] & mac[5]) == 0xFF;
}
