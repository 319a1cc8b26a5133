/*
 * Formats a Mac as six colon-separated upper-case hex pairs, and parses the separated or bare
 * twelve-digit forms back, writing out only after every check has passed.
 */
#include "sim/wire.h"

#include <cctype>
#include <cstdio>

namespace plcsim {

std::string MacText(const Mac& m)
{
    // Seventeen characters plus the terminator that snprintf always writes.
    char t[18];
    std::snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    return t;
}

bool ParseMac(const std::string& text, Mac* out)
{
    std::string hex;
    // Separated form: positions 2, 5, 8, 11 and 14 must all hold the separator found at position
    // 2, and the other twelve characters are collected as digits.
    if (text.size() == 17) {
        const char sep = text[2];
        if (sep != ':' && sep != '-') return false;
        for (size_t i = 0; i < 17; ++i) {
            if (i % 3 == 2) {
                if (text[i] != sep) return false;
            } else {
                hex += text[i];
            }
        }
    } else if (text.size() == 12) {
        hex = text;
    } else {
        return false;
    }
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Each byte comes from two digits in order, e.g. "0A" at digits 2 and 3 gives out[1] = 10.
    for (size_t i = 0; i < 6; ++i) (*out)[i] = uint8_t(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return true;
}

}  // namespace plcsim
