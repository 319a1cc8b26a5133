// The one acceptance rule of each kind of typed text.
#include "common/text_rules.h"

#include <gtest/gtest.h>

namespace {

using textrules::PasswordProblem;

TEST(TextRules, NetworkPassword)
{
    const struct {
        std::string password;
        PasswordProblem problem;
    } cases[] = {
        {"HomePlugAV", PasswordProblem::None},
        {std::string(64, 'p'), PasswordProblem::None},
        {"seven77", PasswordProblem::Length},
        {std::string(65, 'p'), PasswordProblem::Length},
        {"tab\tinside", PasswordProblem::Character},
        {"caf\xC3\xA9-au-lait", PasswordProblem::Character},
        {"del\x7Finside", PasswordProblem::None},   // as the password check has always taken it
    };
    for (const auto& c : cases)
        EXPECT_EQ(textrules::NetworkPasswordProblem(c.password), c.problem) << c.password;
}

TEST(TextRules, WpaPassphrase)
{
    const struct {
        std::string passphrase;
        bool ok;
    } cases[] = {
        {"eight888", true},
        {std::string(63, '~'), true},
        {std::string(64, 'f'), true},
        {std::string(63, 'f') + "g", false},   // 64 characters, not all hexadecimal
        {"seven77", false},
        {std::string(65, 'f'), false},
        {"tab\tin the phrase", false},
        {"caf\xC3\xA9 au lait", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textrules::WpaPassphraseOk(c.passphrase), c.ok) << c.passphrase;
}

TEST(TextRules, DeviceTextIsUtf8CountedInCharacters)
{
    const struct {
        std::string text;
        std::string problem;   // "" when acceptable
    } cases[] = {
        {"Caf\xC3\xA9", ""},
        {"\xF0\x9F\x93\xB6 net", ""},
        {"", "the SSID is empty"},
        {"Caf\xE9", "the SSID is not UTF-8 text"},             // Latin-1, not UTF-8
        {"\xC0\xAF", "the SSID is not UTF-8 text"},            // overlong '/'
        {"\xED\xA0\x80", "the SSID is not UTF-8 text"},        // a surrogate
        {"\xC3", "the SSID is not UTF-8 text"},                // cut short
        {"new\nline", "the SSID may not hold control characters"},
        {"c1\xC2\x85", "the SSID may not hold control characters"},
        {std::string(9, 'x'), "the SSID has 9 characters; at most 8 are allowed"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "the SSID takes 10 bytes in UTF-8; at most 9 fit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textrules::DeviceTextProblem(c.text, "SSID", 8, 9, false), c.problem) << c.text;
    EXPECT_EQ(textrules::DeviceTextProblem("", "region", 8, 9, true), "");
    // Seven characters as the user sees them, fourteen bytes.
    const std::string sevenE = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(textrules::DeviceTextProblem(sevenE, "SSID", 7, 32, false), "");
    EXPECT_EQ(textrules::DeviceTextProblem(sevenE, "SSID", 6, 32, false), "the SSID has 7 characters; at most 6 are allowed");
}

// Device names: what fits the adapter's 12 Latin-1 bytes, typed as UTF-8.
TEST(TextRules, DeviceNamesAreTwelveLatin1Characters)
{
    const struct {
        std::string name;
        std::string problemStart;   // "" when acceptable
        std::string bytes;          // what the adapter gets
    } cases[] = {
        {"Kitchen", "", "Kitchen"},
        {"K\xC3\xBC" "che", "", "K\xFC" "che"},
        {"\xC3\x85" "lesund \xC3\x98st", "", "\xC5" "lesund \xD8" "st"},
        {"Caf\xC3\xA9 \xC2\xA0\xC3\xBF", "", "Caf\xE9 \xA0\xFF"},                  // no-break space, ÿ: the last Latin-1
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "",
         "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9"},                          // 12 characters, 24 bytes typed
        {"", "the device name is empty", ""},
        {"thirteen-char", "the device name has 13 characters", ""},
        {"\xE2\x82\xAC" "uro", "the device name holds '\xE2\x82\xAC', which the adapter cannot store", ""},
        {"\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F", "the device name holds '\xD0\x9A'", ""},
        {"\xF0\x9F\x93\xB6", "the device name holds", ""},
        {"tab\there", "the device name may not hold control characters", ""},
        {"c1\xC2\x85", "the device name may not hold control characters", ""},
        {"K\xFC" "che", "the device name is not UTF-8 text", ""},
    };
    for (const auto& c : cases) {
        const std::string problem = textrules::DeviceNameProblem(c.name);
        EXPECT_EQ(problem.substr(0, c.problemStart.size()), c.problemStart) << c.name;
        if (c.problemStart.empty()) {
            EXPECT_EQ(problem, "") << c.name;
            EXPECT_EQ(textrules::DeviceNameBytes(c.name), c.bytes) << c.name;
        } else {
            // Every refusal says what is allowed.
            EXPECT_NE(problem.find(textrules::kDeviceNameRule), std::string::npos) << problem;
        }
    }
}

// Reading device texts: UTF-8 when the bytes are UTF-8, else Latin-1.
TEST(TextRules, DeviceTextsReadAsUtf8ElseLatin1)
{
    const struct {
        std::string bytes, utf8;
    } cases[] = {
        {"Office", "Office"},
        {"K\xC3\xBC" "che", "K\xC3\xBC" "che"},           // written as UTF-8 by another tool
        {"K\xFC" "che", "K\xC3\xBC" "che"},               // Latin-1, as the adapters hold it
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},    // not UTF-8 as a whole: every byte Latin-1
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textrules::DeviceTextUtf8(c.bytes), c.utf8) << c.bytes;
    // What is written reads back as what was typed.
    const std::string typed = "K\xC3\xBC" "che \xC3\x85" "se";
    EXPECT_EQ(textrules::DeviceTextUtf8(textrules::DeviceNameBytes(typed)), typed);
}

}  // namespace
