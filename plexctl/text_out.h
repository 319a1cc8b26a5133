// Safe presentation of texts that come from devices and the network.
#pragma once

#include <cstddef>
#include <string>

// The text of a fixed field (up to its terminator or its width), with every
// byte that is not printable ASCII shown as '?': a device name must never be
// able to send escape sequences to the user's terminal.
std::string DisplayText(const char* field, size_t width);

// The same field as a quoted JSON string. Bytes from 0x80 are taken as
// Latin-1 so that the output is always valid UTF-8.
std::string JsonText(const char* field, size_t width);
inline std::string JsonText(const std::string& text) { return JsonText(text.c_str(), text.size() + 1); }

// A text shown in place of a secret that was not asked for.
constexpr const char* HIDDEN_TEXT = "(hidden; use --show-secrets)";
