// Texts of the device records as the user sees them: up to the terminator or
// the field's end, read as UTF-8 (what devices report and what we write).
#pragma once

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
