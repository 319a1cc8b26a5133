/*
 * Decodes device text fields into Unicode characters and re-encodes them for the terminal or for
 * JSON. Both outputs first bound the field with strnlen, convert it with
 * textrules::DeviceTextUtf8, then walk it one character at a time with textrules::NextChar.
 */
#include "text_out.h"

#include "common/text_rules.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends a character as UTF-8.
void PutChar(std::string& out, char32_t c)
{
    // Encodes by range; e.g. U+00E9 takes the two-byte branch: 0xC0 | (0xE9 >> 6) = 0xC3, then
    // 0x80 | (0xE9 & 0x3F) = 0xA9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string DisplayText(const char* field, size_t width)
{
    const std::string text = textrules::DeviceTextUtf8(std::string_view(field, ::strnlen(field, width)));
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = textrules::NextChar(text, &pos);
        // An undecodable sequence and any control character become a single '?', so the output
        // holds no escape bytes.
        if (c == textrules::kBadChar || IsControl(c))
            out.push_back('?');
        else
            PutChar(out, c);
    }
    return out;
}

size_t DisplayWidth(const std::string& text)
{
    size_t chars = 0;
    // Counts characters as NextChar steps over them, not bytes, so the two-byte "é" counts as one.
    for (size_t pos = 0; pos < text.size(); ++chars)
        textrules::NextChar(text, &pos);
    return chars;
}

std::string JsonText(const char* field, size_t width)
{
    const std::string text = textrules::DeviceTextUtf8(std::string_view(field, ::strnlen(field, width)));
    std::string out = "\"";
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = textrules::NextChar(text, &pos);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c == textrules::kBadChar) {
            // U+FFFD keeps the output valid UTF-8 where the input was not.
            PutChar(out, 0xFFFD);
        } else if (IsControl(c)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
            out += esc;
        } else {
            PutChar(out, c);
        }
    }
    out.push_back('"');
    return out;
}
