// The acceptance rules of the texts a user types, shared by the backend and
// every client, so that no two places judge the same input differently.
//
// Device texts (SSIDs, regions and what devices report) travel in the 8-bit
// record fields as UTF-8: the SOAP exchanges that carry them declare UTF-8,
// so the bytes reach the device unchanged. Lengths are counted in characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textrules {

// Network passwords: 8 to 64 bytes, none below 0x20 nor above 0x7F (control
// and 8-bit characters split a network that other tools join by the same text).
enum class PasswordProblem { None, Length, Character };
PasswordProblem NetworkPasswordProblem(std::string_view password);

// Wi-Fi passphrases by the WPA rule: 8 to 63 printable ASCII characters, or
// exactly 64 hexadecimal digits.
bool WpaPassphraseOk(std::string_view passphrase);

// The next character of UTF-8 text at *pos, advancing *pos past it; a byte
// that does not start a well-formed character (overlong forms and surrogates
// included) gives kBadChar and advances one byte.
constexpr char32_t kBadChar = 0xFFFFFFFF;
char32_t NextChar(std::string_view text, size_t* pos);

// A device text a user typed: well-formed UTF-8, 1 (or 0 when allowEmpty) to
// maxChars characters, at most maxBytes bytes, no control characters (C0, DEL
// or C1). "" when acceptable, else a message naming what: "the SSID has ...".
std::string DeviceTextProblem(std::string_view text, const std::string& what, size_t maxChars,
                              size_t maxBytes, bool allowEmpty);

}  // namespace textrules
