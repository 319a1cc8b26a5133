// Wiping a secret the windows held (device and network passwords, wireless
// passphrases and keys) once it is no longer needed: its bytes are overwritten
// in place before the memory is given back.
#pragma once

#include <QByteArray>
#include <QString>

#include <string.h>
#include <type_traits>

inline void WipeSecret(QByteArray& bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

inline void WipeSecret(QString& text)
{
    text.fill(QChar(0));
    text.clear();
}

// A record or buffer of plain bytes (a settings block, a key buffer).
template <class T>
    requires std::is_trivially_copyable_v<T>
void WipeSecret(T& record)
{
    ::explicit_bzero(&record, sizeof record);
}
