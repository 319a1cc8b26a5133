#include "backend/wireless/wep_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Expected keys computed with an independent implementation (Python hashlib)
// of the generator's rules; the bytes above 0x7F enter unchanged as unsigned.
struct WepCase {
    const char* what;
    std::string passphrase;
    std::array<std::string, 4> keys64;
    std::string key128;
};

class WepKeysTest : public testing::TestWithParam<WepCase> {};

TEST_P(WepKeysTest, Keys)
{
    const WepCase& c = GetParam();
    EXPECT_EQ(MakeWep64Keys(c.passphrase), c.keys64);
    EXPECT_EQ(MakeWep128Key(c.passphrase), c.key128);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, WepKeysTest,
    testing::Values(
        WepCase {"empty", "", {"", "", "", ""}, ""},
        // 128 bits of "a" is the MD5 of 64 letters a, first 26 digits.
        WepCase {"a", "a", {"63CACE42D9", "F201F42A09", "D275059AF9", "B4721C60FD"},
                 "014842D480B571495A4A036379"},
        WepCase {"abcde", "abcde", {"1167739413", "E2C1B3E03B", "AE3A9A6184", "23E3BB1DAB"},
                 "04E49E18F78A0111DF976D1A5A"},
        WepCase {"byte_e9", "caf\xE9", {"FAC53FF554", "E1AF91F9C5", "C259DAB679", "DD99D9328E"},
                 "6B15039BAB4F3F2D512C73E17D"},
        // 32 letters a: the seed bytes cancel out to zero, unlike a single "a".
        WepCase {"a_x32", std::string(32, 'a'),
                 {"2627F68597", "15AD1DD294", "DDC4761939", "31F1ADB558"},
                 "014842D480B571495A4A036379"}),
    [](const testing::TestParamInfo<WepCase>& info) { return std::string(info.param.what); });

}  // namespace
