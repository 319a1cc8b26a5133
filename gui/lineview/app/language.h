// The language box's table, the stored choice and the automatic choice from
// the system language.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace lang {

constexpr int kEntries = 12;   // 0 Auto, 1-11 the translations

// The untranslated name of entry i (translated where shown).
const char* EntryName(int index);

// "lineview_v3_guid_XX.qm" for entries 1-11; for 0, the file of the automatic
// choice for the given Windows language identifier.
QString FileFor(int index, uint16_t windowsLangId);

// The Windows language identifier (primary | sublanguage << 10) of a locale;
// the sublanguage is 0 where that pair has no identifier of its own.
uint16_t WindowsLangId(const QLocale& locale);

// The system's identifier: LINEVIEW_LANG (a locale name such as "es_MX") when
// set, else the system locale.
uint16_t SystemLangId();

// "Language/Language.ini": one big-endian i32. Missing, unreadable or out of
// range reads as 0 (Auto); reading never rewrites the file.
int ReadStoredIndex(const QString& path = QStringLiteral("Language/Language.ini"));
bool WriteStoredIndex(int index, const QString& path = QStringLiteral("Language/Language.ini"));

}  // namespace lang
