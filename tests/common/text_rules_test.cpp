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

}  // namespace
