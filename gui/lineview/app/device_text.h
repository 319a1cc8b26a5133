// Texts of the device records as the user sees them: the one reader of a
// record's text field, up to the terminator or the field's end, read as UTF-8
// (what devices report and what we write). Every window reads them here.
#pragma once

#include "common/pipe_records.h"

#include <QString>

#include <cstddef>
#include <cstring>

inline QString DeviceText(const char* field, size_t width)
{
    return QString::fromUtf8(field, static_cast<qsizetype>(::strnlen(field, width)));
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
