// Texts of the device records as the user sees them: the one reader of a
// record's text field, up to the terminator or the field's end. Every window
// reads them here, by the rule plexctl reads them with (common/text_rules.h):
// UTF-8 when the bytes are UTF-8, else Latin-1, as adapters hold the names
// that other tools and the rename dialog wrote.
#pragma once

#include "common/pipe_records.h"
#include "common/text_rules.h"

#include <QString>

#include <cstddef>
#include <cstring>
#include <string_view>

inline QString DeviceText(const char* field, size_t width)
{
    const std::string_view bytes(field, ::strnlen(field, width));
    const auto n = static_cast<qsizetype>(bytes.size());
    return textrules::IsUtf8(bytes) ? QString::fromUtf8(bytes.data(), n) : QString::fromLatin1(bytes.data(), n);
}

template <size_t N>
QString DeviceText(const char (&field)[N])
{
    return DeviceText(field, N);
}

// Whether the record's model field begins with prefix, byte for byte and
// within the field (the model families the flows tell apart).
inline bool ModelStartsWith(const DeviceRecord& record, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return ::strnlen(record.model, sizeof record.model) >= n && std::memcmp(record.model, prefix, n) == 0;
}
