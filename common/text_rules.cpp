/*
 * Checks and converts the texts users type and devices report: network passwords, WPA passphrases,
 * device texts and device names. NextChar is the one UTF-8 decoder the rest build on.
 * DeviceTextProblem, IsUtf8, DeviceNameProblem and DeviceNameBytes each walk their text with it,
 * one character per call, and take kBadChar as malformed input. DeviceTextUtf8 uses IsUtf8 to
 * choose between UTF-8 and Latin-1 reading. DeviceNameBytes expects a name that DeviceNameProblem
 * has accepted.
 */
#include "text_rules.h"

namespace textrules {

PasswordProblem NetworkPasswordProblem(std::string_view password)
{
    if (password.size() < 8 || password.size() > 64)
        return PasswordProblem::Length;
    for (const unsigned char c : password)
        if (c < 0x20 || c > 0x7F)
            return PasswordProblem::Character;
    return PasswordProblem::None;
}

bool WpaPassphraseOk(std::string_view passphrase)
{
    // Exactly 64 characters is taken as a raw hexadecimal key, so any non-hex character fails it,
    // even a printable one.
    if (passphrase.size() == 64) {
        for (const char c : passphrase)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
        return true;
    }
    if (passphrase.size() < 8 || passphrase.size() > 63)
        return false;
    for (const unsigned char c : passphrase)
        if (c < 0x20 || c >= 0x7F)
            return false;
    return true;
}

char32_t NextChar(std::string_view text, size_t* pos)
{
    const size_t at = *pos;
    // The caller must keep *pos below text.size(), as every loop here does, because text[at] is
    // read unchecked.
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    *pos = at + 1;
    if (lead < 0x80)
        return lead;
    size_t more = 0;
    char32_t c = 0;
    char32_t least = 0;
    // The lead bytes 0xC0 and 0xC1 are left out because they could only start overlong two-byte
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kBadChar;
    }
    // This counts the bytes after the lead byte. Since at < size, the subtraction cannot wrap.
    if (text.size() - at - 1 < more)
        return kBadChar;
    for (size_t i = 1; i <= more; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80)
            return kBadChar;
        // For C3 A4, c starts at 0x03 and becomes 0x03 << 6 | 0x24 = 0xE4, which is ä.
        c = c << 6 | (b & 0x3F);
    }
    // The least check rejects overlong forms. For example, E0 80 80 decodes to 0, which is below
    // 0x800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kBadChar;
    *pos = at + 1 + more;
    return c;
}

std::string DeviceTextProblem(std::string_view text, const std::string& what, size_t maxChars,
                              size_t maxBytes, bool allowEmpty)
{
    if (text.empty())
        return allowEmpty ? "" : "the " + what + " is empty";
    size_t chars = 0;
    // Characters and bytes are counted apart, so "\xC3\xA4" counts as 1 character against maxChars
    // but 2 bytes against maxBytes.
    for (size_t pos = 0; pos < text.size(); ++chars) {
        const char32_t c = NextChar(text, &pos);
        if (c == kBadChar)
            return "the " + what + " is not UTF-8 text";
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return "the " + what + " may not hold control characters";
    }
    if (chars > maxChars)
        return "the " + what + " has " + std::to_string(chars) + " characters; at most " +
               std::to_string(maxChars) + " are allowed";
    if (text.size() > maxBytes)
        return "the " + what + " takes " + std::to_string(text.size()) + " bytes in UTF-8; at most " +
               std::to_string(maxBytes) + " fit";
    return "";
}

bool IsUtf8(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();)
        if (NextChar(bytes, &pos) == kBadChar)
            return false;
    return true;
}

std::string DeviceTextUtf8(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string out;
    // Each byte at or above 0x80 becomes two bytes, so the output is at most twice as long. For
    // example, 0xFC becomes C3 BC.
    out.reserve(bytes.size() * 2);
    for (const unsigned char b : bytes) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

bool DeviceNameChar(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF); }

std::string DeviceNameProblem(std::string_view name)
{
    const std::string allowed = std::string(" (allowed: ") + kDeviceNameRule + ")";
    if (name.empty())
        return "the device name is empty" + allowed;
    size_t chars = 0;
    for (size_t pos = 0; pos < name.size(); ++chars) {
        // The start is kept so that the rejected character's bytes can be quoted in the message.
        const size_t at = pos;
        const char32_t c = NextChar(name, &pos);
        if (c == kBadChar)
            return "the device name is not UTF-8 text" + allowed;
        if (!DeviceNameChar(c)) {
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                return "the device name may not hold control characters" + allowed;
            return "the device name holds '" + std::string(name.substr(at, pos - at)) +
                   "', which the adapter cannot store" + allowed;
        }
    }
    if (chars > kDeviceNameMaxChars)
        return "the device name has " + std::to_string(chars) + " characters; at most " +
               std::to_string(kDeviceNameMaxChars) + " fit" + allowed;
    return "";
}

std::string DeviceNameBytes(std::string_view name)
{
    std::string out;
    for (size_t pos = 0; pos < name.size();) {
        const char32_t c = NextChar(name, &pos);
        // Malformed bytes and characters above U+00FF are dropped, and each code point left is
        // written as one byte. For an accepted name nothing is dropped, so the result is at most
        // 12 bytes.
        if (c != kBadChar && c <= 0xFF)
            out.push_back(static_cast<char>(c));
    }
    return out;
}

}  // namespace textrules
