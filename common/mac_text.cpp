/*
 * Formats six MAC bytes as upper-case colon text and parses the three accepted text forms back
 * into bytes. Parsing first gathers the 12 hex digits, then converts and checks them.
 */
#include "mac_text.h"

#include <cstdio>
#include <cstring>

void FormatMac(const uint8_t mac[6], char* out)
{
    std::snprintf(out, MAC_TEXT_LEN + 1, "%02X:%02X:%02X:%02X:%02X:%02X",
                  mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

std::string FormatMac(const uint8_t mac[6])
{
    char text[MAC_TEXT_LEN + 1];
    FormatMac(mac, text);
    return text;
}

// Returns -1 for anything that is not a hex digit, which ParseMacText treats as malformed.
static int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ParseMacText(const char* text, char* out13, uint8_t mac[6])
{
    // A null or empty text is MAC_TEXT_EMPTY, kept apart from MAC_TEXT_BAD.
    if (text == nullptr || text[0] == '\0')
        return MAC_TEXT_EMPTY;

    char digits[13] = {};
    const size_t len = std::strlen(text);
    if (len == 17) {
        // The separator at position 2 must recur at every separator position, so mixed forms such
        // as "AA:BB-..." are refused.
        const char sep = text[2];
        if (sep != ':' && sep != '-')
            return MAC_TEXT_BAD;
        for (size_t pos : {2u, 5u, 8u, 11u, 14u})
            if (text[pos] != sep)
                return MAC_TEXT_BAD;
        size_t n = 0;
        for (size_t pos : {0u, 1u, 3u, 4u, 6u, 7u, 9u, 10u, 12u, 13u, 15u, 16u})
            digits[n++] = text[pos];
    } else if (len == 12) {
        // digits[12] stays zero from its initializer, so out13 gets its terminator in both forms.
        std::memcpy(digits, text, 12);
    } else {
        return MAC_TEXT_BAD;
    }

    uint8_t bytes[6];
    for (int i = 0; i < 6; ++i) {
        const int hi = HexValue(digits[2 * i]);
        const int lo = HexValue(digits[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return MAC_TEXT_BAD;
        // For example, "0A" gives 0 << 4 | 10 = 10.
        bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    // The all-zero and broadcast addresses name no device.
    if (MacIsZero(bytes) || MacIsBroadcast(bytes))
        return MAC_TEXT_BAD;

    if (out13)
        std::memcpy(out13, digits, 13);
    if (mac)
        std::memcpy(mac, bytes, 6);
    return MAC_TEXT_OK;
}
