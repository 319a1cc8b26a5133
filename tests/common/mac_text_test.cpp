/*
 * Checks that FormatMac writes six bytes as upper-case hex pairs joined by colons. Checks that
 * ParseMacText accepts colon, hyphen or bare twelve-digit forms, and rejects empty text, all-zero
 * and all-FF addresses, mixed separators, non-hex digits and wrong lengths.
 */
#include "common/mac_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MacText, FormatIsUpperCaseColonSeparated)
{
    const uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
    EXPECT_EQ(FormatMac(mac), "0A:1B:2C:3D:4E:5F");
}

TEST(MacText, ParseCases)
{
    struct Case { const char* text; int result; const char* hex12; };
    // The hex output keeps the case of the input, so the lower-case hyphenated form gives
    // lower-case digits.
    const Case cases[] = {
        {"0A:1B:2C:3D:4E:5F", MAC_TEXT_OK, "0A1B2C3D4E5F"},
        {"0a-1b-2c-3d-4e-5f", MAC_TEXT_OK, "0a1b2c3d4e5f"},
        {"0A1B2C3D4E5F", MAC_TEXT_OK, "0A1B2C3D4E5F"},
        {"", MAC_TEXT_EMPTY, nullptr},
        {"00-00-00-00-00-00", MAC_TEXT_BAD, nullptr},
        {"00:00:00:00:00:00", MAC_TEXT_BAD, nullptr},
        {"ffffffffffff", MAC_TEXT_BAD, nullptr},
        {"FF:FF:FF:FF:FF:FF", MAC_TEXT_BAD, nullptr},
        {"0A:1B-2C:3D:4E:5F", MAC_TEXT_BAD, nullptr},    // mixed separators
        {"0A:1B:2C:3D:4E:5G", MAC_TEXT_BAD, nullptr},    // not hex
        {"0A:1B:2C:3D:4E", MAC_TEXT_BAD, nullptr},       // too short
        {"0A:1B:2C:3D:4E:5F:", MAC_TEXT_BAD, nullptr},   // too long
        {"0A.1B.2C.3D.4E.5F", MAC_TEXT_BAD, nullptr},
    };
    for (const Case& c : cases) {
        // Thirteen bytes hold twelve digits plus a terminator. The buffer is zero-filled so it
        // stays a valid string even when parsing fails.
        char hex[13] = {};
        uint8_t mac[6] = {};
        EXPECT_EQ(ParseMacText(c.text, hex, mac), c.result) << c.text;
        // The hex text is compared only for inputs that are accepted.
        if (c.hex12) {
            EXPECT_STREQ(hex, c.hex12) << c.text;
        }
    }
}

TEST(MacText, ParseGivesTheBytes)
{
    uint8_t mac[6] = {};
    // A null hex buffer is allowed when only the bytes are wanted.
    ASSERT_EQ(ParseMacText("00:b0:52:00:00:01", nullptr, mac), MAC_TEXT_OK);
    const uint8_t expected[6] = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x01};
    EXPECT_EQ(std::memcmp(mac, expected, 6), 0);
}

}  // namespace
