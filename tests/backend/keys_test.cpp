/*
 * Checks CheckPassword and the key derivations from common/keys.h. Each password case captures
 * standard output around one call, so both the returned value and the single printed line are
 * compared. Derived keys are compared as uppercase hex text against fixed vectors.
 */
#include "common/keys.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Turns the 16 key bytes into 32 uppercase hex digits, two per byte in key order, so a mismatch
// prints readably.
std::string Hex(const Key16& key)
{
    std::string text;
    // Holds two digits plus the terminator that snprintf always writes.
    char byte[3];
    for (uint8_t b : key) {
        std::snprintf(byte, sizeof byte, "%02X", b);
        text += byte;
    }
    return text;
}

// One row of the parameter table; its what field also becomes the generated test name.
struct PasswordCase {
    const char* what;
    std::string password;
    int result;
    const char* line;   // what appears on standard output
};

const char* const TOO_SHORT_OR_LONG = "Password length illegal, use 8-64 chars\n";
const char* const ILLEGAL = "Illegal character in password, CTRL and ALT characters not allowed.\n";

class CheckPasswordTest : public testing::TestWithParam<PasswordCase> {};

TEST_P(CheckPasswordTest, ResultAndPrintedLine)
{
    const PasswordCase& c = GetParam();
    testing::internal::CaptureStdout();
    const int result = CheckPassword(c.password.c_str());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(printed, c.line);
}

// The name generator returns each row's what, so those texts must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckPasswordTest,
    testing::Values(
        PasswordCase {"empty", "", 0, TOO_SHORT_OR_LONG},
        PasswordCase {"seven", "1234567", 0, TOO_SHORT_OR_LONG},
        PasswordCase {"eight", "12345678", 1, ""},
        PasswordCase {"sixty_four", std::string(64, 'p'), 1, ""},
        PasswordCase {"sixty_five", std::string(65, 'p'), 0, TOO_SHORT_OR_LONG},
        PasswordCase {"tab", "pass\tword", 0, ILLEGAL},
        PasswordCase {"e_acute", "caf\xE9word", 0, ILLEGAL},
        PasswordCase {"high_0x80", "\x80password", 0, ILLEGAL},
        PasswordCase {"del_0x7f", "pass\x7Fword", 1, ""},
        PasswordCase {"space_0x20", "pass word", 1, ""},
        // The length is judged first: a short text with a control character is "too short".
        PasswordCase {"short_with_tab", "ab\tc", 0, TOO_SHORT_OR_LONG}),
    [](const testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.what); });

// A null pointer is its own case, with a message different from both rule lines.
TEST(CheckPassword, MissingText)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(CheckPassword(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No password was entered...exiting\n");
}

// Vectors: the standard's default NMK, and DAKs computed with an independent
// PBKDF1-SHA256 (Python hashlib).
TEST(KeyDerivation, KnownVectors)
{
    EXPECT_EQ(Hex(*DeriveNetworkKey("HomePlugAV")), "50D3E4933F855B7040784DF815AA8DB7");
    EXPECT_EQ(Hex(*DeriveDeviceKey("HomePlugAV")), "689F074B8B0275A2710B0B5779AD1630");
    EXPECT_EQ(Hex(*DeriveDeviceKey("ABCDEFGHIJKLMNOP")), "3150C364EC09A8F73CD53A2DA1C73FE6");
}

// Only the first 64 bytes of a password count: appending "yyyyyy" to 64 x's must give the same key
// as the 64 x's alone.
TEST(KeyDerivation, PasswordCutAt64Bytes)
{
    const std::string sixtyFour(64, 'x');
    EXPECT_EQ(Hex(*DeriveNetworkKey(sixtyFour)), "A318A3C2A8A6E17E2D08F0640C7EA7C8");
    EXPECT_EQ(*DeriveNetworkKey(sixtyFour + "yyyyyy"), *DeriveNetworkKey(sixtyFour));
}

}  // namespace
