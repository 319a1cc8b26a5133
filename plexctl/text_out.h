// Safe presentation of texts that come from devices and the network.
#pragma once

#include <cstddef>
#include <string>

// Device texts are read as UTF-8 when they are UTF-8, else as Latin-1 (see
// common/text_rules.h).

// The text of a fixed field (up to its terminator or its width), with every
// control character (C1 ones of Latin-1 bytes included) shown as '?': a
// device name must never be able to send escape sequences to the user's
// terminal.
std::string DisplayText(const char* field, size_t width);

// The characters a text takes on the terminal (for column widths).
size_t DisplayWidth(const std::string& text);

// The same field as a quoted JSON string, always valid UTF-8.
std::string JsonText(const char* field, size_t width);
inline std::string JsonText(const std::string& text) { return JsonText(text.c_str(), text.size() + 1); }

// A text shown in place of a secret that was not asked for (JSON: null).
constexpr const char* HIDDEN_TEXT = "(hidden; use --show-secrets)";
