/*
 * Keeps the language box's entries, picks a translation file for the automatic choice, and reads
 * and writes the stored choice. The system locale becomes a Windows language identifier in
 * WindowsLangId, using Primary for the low 10 bits and SubLanguage for the bits above them.
 * CodeForLangId turns that identifier into a two-letter code, and FileOf turns the code into a
 * file name. FileFor uses the identifier only for entry 0 or an index out of range.
 */
#include "app/language.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


namespace lang {

namespace {

struct Entry {
    const char* name;
    const char* code;
};

// QT_TRANSLATE_NOOP only marks each name for lupdate under "MainWidget"; the table keeps the
// English text. Entry 0's empty code is never used, because FileFor takes the code only for
// indexes 1 to 11.
const Entry kTable[kEntries] = {
    {QT_TRANSLATE_NOOP("MainWidget", "Auto"), ""},
    {QT_TRANSLATE_NOOP("MainWidget", "English"), "en"},
    {QT_TRANSLATE_NOOP("MainWidget", "German"), "de"},
    {QT_TRANSLATE_NOOP("MainWidget", "Spanish"), "es"},
    {QT_TRANSLATE_NOOP("MainWidget", "French"), "fr"},
    {QT_TRANSLATE_NOOP("MainWidget", "Italian"), "it"},
    {QT_TRANSLATE_NOOP("MainWidget", "Swedish"), "sv"},
    {QT_TRANSLATE_NOOP("MainWidget", "Danish"), "da"},
    {QT_TRANSLATE_NOOP("MainWidget", "Dutch"), "nl"},
    {QT_TRANSLATE_NOOP("MainWidget", "Greek"), "el"},
    {QT_TRANSLATE_NOOP("MainWidget", "Norwegian"), "nn"},
    {QT_TRANSLATE_NOOP("MainWidget", "Finnish"), "fi"},
};

QString FileOf(const char* code) { return QStringLiteral("lineview_v3_guid_%1.qm").arg(QLatin1String(code)); }

// The automatic choice's table of identifiers.
const char* CodeForLangId(uint16_t id)
{
    // Primary is the low 10 bits and the sublanguage the rest. For 0x080A these are 0x0A and 2.
    const int primary = id & 0x3FF, sub = id >> 10;
    switch (id) {
    case 0x0406: return "da";
    // Exact identifiers only. German in a territory missing from kSubs gets sublanguage 0, giving
    // 0x0007, which no case names, so it falls through to "en".
    case 0x0407: case 0x0807: case 0x0C07: case 0x1007: case 0x1407: return "de";
    case 0x0408: return "el";
    case 0x040B: return "fi";
    case 0x040C: case 0x080C: case 0x0C0C: case 0x100C: case 0x140C: case 0x180C: return "fr";
    case 0x0410: case 0x0810: return "it";
    case 0x0413: case 0x0813: return "nl";
    case 0x0414: case 0x0814: return "nn";
    case 0x041D: case 0x081D: return "sv";
    default: break;
    }
    // Spanish is matched by range rather than by case. For example, es_MX is 0x0A | 2 << 10 =
    // 0x080A: primary 0x0A and sub 2, so "es".
    if (primary == 0x0A && sub >= 1 && sub <= 21)
        return "es";
    // English, Portuguese, an identifier of 0 and anything unmatched all end here.
    return "en";
}

// Sublanguage numbers of the territories that have an identifier of their own.
struct Sub {
    QLocale::Language language;
    QLocale::Territory territory;
    int sub;
};

// Each pair's number becomes the identifier's high bits. A pair that is not listed gets 0.
const Sub kSubs[] = {
    {QLocale::Danish, QLocale::Denmark, 1},
    {QLocale::German, QLocale::Germany, 1}, {QLocale::German, QLocale::Switzerland, 2},
    {QLocale::German, QLocale::Austria, 3}, {QLocale::German, QLocale::Luxembourg, 4},
    {QLocale::German, QLocale::Liechtenstein, 5},
    {QLocale::Greek, QLocale::Greece, 1},
    {QLocale::English, QLocale::UnitedStates, 1}, {QLocale::English, QLocale::UnitedKingdom, 2},
    {QLocale::English, QLocale::Australia, 3}, {QLocale::English, QLocale::Canada, 4},
    {QLocale::English, QLocale::NewZealand, 5}, {QLocale::English, QLocale::Ireland, 6},
    {QLocale::English, QLocale::SouthAfrica, 7}, {QLocale::English, QLocale::Jamaica, 8},
    {QLocale::English, QLocale::Belize, 10}, {QLocale::English, QLocale::TrinidadAndTobago, 11},
    {QLocale::English, QLocale::Zimbabwe, 12}, {QLocale::English, QLocale::Philippines, 13},
    {QLocale::English, QLocale::India, 16}, {QLocale::English, QLocale::Malaysia, 17},
    {QLocale::English, QLocale::Singapore, 18},
    {QLocale::Spanish, QLocale::Mexico, 2}, {QLocale::Spanish, QLocale::Spain, 3},
    {QLocale::Spanish, QLocale::Guatemala, 4}, {QLocale::Spanish, QLocale::CostaRica, 5},
    {QLocale::Spanish, QLocale::Panama, 6}, {QLocale::Spanish, QLocale::DominicanRepublic, 7},
    {QLocale::Spanish, QLocale::Venezuela, 8}, {QLocale::Spanish, QLocale::Colombia, 9},
    {QLocale::Spanish, QLocale::Peru, 10}, {QLocale::Spanish, QLocale::Argentina, 11},
    {QLocale::Spanish, QLocale::Ecuador, 12}, {QLocale::Spanish, QLocale::Chile, 13},
    {QLocale::Spanish, QLocale::Uruguay, 14}, {QLocale::Spanish, QLocale::Paraguay, 15},
    {QLocale::Spanish, QLocale::Bolivia, 16}, {QLocale::Spanish, QLocale::ElSalvador, 17},
    {QLocale::Spanish, QLocale::Honduras, 18}, {QLocale::Spanish, QLocale::Nicaragua, 19},
    {QLocale::Spanish, QLocale::PuertoRico, 20}, {QLocale::Spanish, QLocale::UnitedStates, 21},
    {QLocale::Finnish, QLocale::Finland, 1},
    {QLocale::French, QLocale::France, 1}, {QLocale::French, QLocale::Belgium, 2},
    {QLocale::French, QLocale::Canada, 3}, {QLocale::French, QLocale::Switzerland, 4},
    {QLocale::French, QLocale::Luxembourg, 5}, {QLocale::French, QLocale::Monaco, 6},
    {QLocale::Italian, QLocale::Italy, 1}, {QLocale::Italian, QLocale::Switzerland, 2},
    {QLocale::Dutch, QLocale::Netherlands, 1}, {QLocale::Dutch, QLocale::Belgium, 2},
    {QLocale::NorwegianBokmal, QLocale::Norway, 1}, {QLocale::NorwegianNynorsk, QLocale::Norway, 2},
    {QLocale::Portuguese, QLocale::Brazil, 1}, {QLocale::Portuguese, QLocale::Portugal, 2},
    {QLocale::Swedish, QLocale::Sweden, 1}, {QLocale::Swedish, QLocale::Finland, 2},
};

// A linear search, returning the first match.
int SubLanguage(QLocale::Language language, QLocale::Territory territory)
{
    for (const Sub& s : kSubs)
        if (s.language == language && s.territory == territory)
            return s.sub;
    return 0;
}

// Languages without a case give 0, and WindowsLangId then returns 0 for the whole locale.
int Primary(QLocale::Language l)
{
    switch (l) {
    case QLocale::Danish: return 0x06;
    case QLocale::German: return 0x07;
    case QLocale::Greek: return 0x08;
    case QLocale::English: return 0x09;
    case QLocale::Spanish: return 0x0A;
    case QLocale::Finnish: return 0x0B;
    case QLocale::French: return 0x0C;
    case QLocale::Italian: return 0x10;
    case QLocale::Dutch: return 0x13;
    // Both Norwegian forms share one primary. With subs 1 and 2 they give 0x0414 and 0x0814, and
    // both map to "nn".
    case QLocale::NorwegianBokmal: case QLocale::NorwegianNynorsk: return 0x14;
    case QLocale::Portuguese: return 0x16;
    case QLocale::Swedish: return 0x1D;
    default: return 0;
    }
}

}  // namespace

// An index out of range gives an empty name rather than reading past the table.
const char* EntryName(int index) { return index >= 0 && index < kEntries ? kTable[index].name : ""; }

QString FileFor(int index, uint16_t windowsLangId)
{
    if (index >= 1 && index < kEntries)
        return FileOf(kTable[index].code);
    // Entry 0 and any index out of range both take the automatic choice.
    return FileOf(CodeForLangId(windowsLangId));
}

uint16_t WindowsLangId(const QLocale& locale)
{
    const int primary = Primary(locale.language());
    if (primary == 0)
        return 0;
    // The shift binds tighter than '|'. For example, de_AT gives 0x07 | 3 << 10 = 0x0C07.
    return static_cast<uint16_t>(primary | SubLanguage(locale.language(), locale.territory()) << 10);
}

uint16_t SystemLangId()
{
    const QString over = qEnvironmentVariable("LINEVIEW_LANG");
    // A name that QLocale cannot parse gives the C locale, which has no primary here and so gives
    // 0.
    return WindowsLangId(over.isEmpty() ? QLocale::system() : QLocale(over));
}

int ReadStoredIndex(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QDataStream in(&f);
    // QDataStream reads big-endian by default, matching the one i32 the file holds.
    qint32 value = 0;
    in >> value;
    // A short file, or a value outside 0 to 11, reads as Auto.
    if (in.status() != QDataStream::Ok || value < 0 || value >= kEntries)
        return 0;
    return value;
}

bool WriteStoredIndex(int index, const QString& path)
{
    // Creates "Language" inside the working directory first. Its result is not checked, so a
    // failure shows up as the open failing.
    QDir().mkpath(QFileInfo(path).path());
    // Written beside and renamed over, so a crash never leaves half a file.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out << static_cast<qint32>(index);
    // commit() replaces the target only when everything was written. Otherwise the old file stays.
    return out.status() == QDataStream::Ok && f.commit();
}

}  // namespace lang
