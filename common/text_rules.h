// The acceptance rules of the texts a user types, shared by the backend and
// every client, so that no two places judge the same input differently.
//
// Device texts (SSIDs, regions and what devices report) travel in the 8-bit
// record fields as UTF-8: the SOAP exchanges that carry them declare UTF-8,
// so the bytes reach the device unchanged. Lengths are counted in characters.
// The device name is the exception: its 12-byte field in the adapter holds one
// byte per character, Latin-1, as other tools have always written it.
//
// Reading any device text back: bytes that are well-formed UTF-8 are read as
// UTF-8, any other bytes as Latin-1 (a Latin-1 "K\xFCche" is never valid
// UTF-8, while plain ASCII reads the same either way).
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

// Device texts as UTF-8 by the reading rule above: well-formed UTF-8 stays
// as it is, anything else is taken byte by byte as Latin-1.
bool IsUtf8(std::string_view bytes);
std::string DeviceTextUtf8(std::string_view bytes);

// Device names: 1 to 12 characters, each a printable Latin-1 character
// (U+0020-U+007E or U+00A0-U+00FF), so that the name fills at most the 12
// bytes of the adapter's field. name is UTF-8. "" when acceptable, else a
// message that says what is allowed.
constexpr size_t kDeviceNameMaxChars = 12;
bool DeviceNameChar(char32_t c);
std::string DeviceNameProblem(std::string_view name);
// What is allowed, for messages and help texts.
constexpr const char* kDeviceNameRule =
    "1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European "
    "letters such as \xC3\xA4, \xC3\xA9, \xC3\xB1 and \xC3\x9F included";

// The Latin-1 bytes written into the adapter for an acceptable name.
std::string DeviceNameBytes(std::string_view name);

}  // namespace textrules
