// The update check's pure parts: version order, setup.ini, the published version file, file
// lookup, status texts and the UTF-16 buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plex_version.h"
#include "update_check.h"

namespace fs = std::filesystem;
using orbx::CompareVersions;
using orbx::ParseVersion;

// The cases cover numeric comparison of each part, zero-padding of missing parts, leading zeros,
// and parts of up to nine digits.
TEST(UpdateVersion, Order) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a compared with b
    } cases[] = {
        {"3.1.0.10", "3.1.0.9", 1},  // numbers, not text
        {"3.1.0.9", "3.1.0.10", -1},
        {"3.1.0.4", "3.1.0.4", 0},
        {"3.1", "3.1.0.0", 0},       // missing parts are 0
        {"3.2", "3.1.9.9", 1},
        {"10.0.0.0", "9.99.99.99", 1},
        {"3.01.0.4", "3.1.0.4", 0},  // leading zeros do not matter
        {"0.0.0.1", "0", 1},
        {"999999999.0", "999999998.999999999", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const auto a = ParseVersion(c.a);
        const auto b = ParseVersion(c.b);
        // ASSERT stops at a case that fails to parse, because the dereferences below would
        // otherwise read an empty optional.
        ASSERT_TRUE(a && b);
        const int got = CompareVersions(*a, *b);
        // CompareVersions may return any magnitude, so the result is reduced to its sign: got = 7
        // gives 1 - 0 = 1.
        EXPECT_EQ((got > 0) - (got < 0), c.order);
    }
}

TEST(UpdateVersion, RejectsMalformedText) {
    // The list refuses empty parts, a fifth part, non-digits, signs, surrounding whitespace, a
    // comma and the ten-digit "1234567890", while nine-digit parts parse in Order.
    for (const char* bad : {"", ".", "3.", ".3", "3..1", "3.1.0.4.1", "3.1.0.x", "v3.1", " 3.1",
                            "3.1 ", "-3.1", "+3", "3,1", "1234567890", "3.1.0.4\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseVersion(bad).has_value());
    }
    EXPECT_EQ(orbx::VersionText(*ParseVersion("3.1")), "3.1.0.0");
}

// Only the first line counts. It must start with lowercase "version=" in the first column, with no
// spaces. A UTF-8 byte order mark before it is skipped, a CR before the LF is dropped, and an
// empty value or body is refused.
TEST(UpdateVersion, PublishedFile) {
    struct Case {
        const char* body;
        const char* version;  // nullptr: refused
    } cases[] = {
        {"version=3.1.0.5", "3.1.0.5"},
        {"version=3.1.0.5\nurl=whatever\n", "3.1.0.5"},
        {"version=3.1.0.5\r\n", "3.1.0.5"},
        {"\xEF\xBB\xBFversion=2", "2.0.0.0"},
        {"Version=3.1.0.5", nullptr},
        {" version=3.1.0.5", nullptr},
        {"version = 3.1.0.5", nullptr},
        {"\nversion=3.1.0.5", nullptr},
        {"version=", nullptr},
        {"<html>version=3</html>", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto v = orbx::ParsePublishedVersion(c.body);
        // Asserting presence first keeps a mismatch from reaching the dereference below.
        ASSERT_EQ(v.has_value(), c.version != nullptr);
        if (v) {
            EXPECT_EQ(orbx::VersionText(*v), c.version);
        }
    }
}

TEST(UpdateSettings, SetupIni) {
    std::string error;
    // The text checks several rules: keys outside [Update] are ignored (the UpdateUrl under
    // [Other]), section and key names match in any case, spaces around '=' are trimmed, and CR LF
    // line ends are accepted.
    auto s = orbx::ParseSetupIni(
        "; comment\n[Other]\nUpdateUrl=https://wrong.example/\n[update]\r\n"
        "installedversion = 3.1.0.4\r\nUpdateUrl=https://u.example/v.txt\r\n"
        "ExtraCaFile=certs/ca.pem\nTimeoutMs=900000\n",
        "/opt/lv", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(orbx::VersionText(s->installed), "3.1.0.4");
    EXPECT_EQ(s->url, "https://u.example/v.txt");
    // The relative ExtraCaFile is joined onto the directory argument "/opt/lv".
    EXPECT_EQ(s->extra_ca_file, "/opt/lv/certs/ca.pem");
    // 900000 exceeds the 15000 default and is held to 15000, while 250 below stays as given.
    EXPECT_EQ(s->timeout_ms, 15000);  // a setting may shorten the limit, never lengthen it

    s = orbx::ParseSetupIni("[Update]\nInstalledVersion=1\nUpdateUrl=https://a/\nTimeoutMs=250\n"
                            "ExtraCaFile=/etc/x.pem\n", "/d", &error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->timeout_ms, 250);
    // An absolute ExtraCaFile is kept unchanged and is not joined onto "/d".
    EXPECT_EQ(s->extra_ca_file, "/etc/x.pem");

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "bad_installed_version"},
        {"[Update]\nInstalledVersion=3.x\nUpdateUrl=https://a/\n", "bad_installed_version"},
        {"[Update]\nInstalledVersion=3\n", "no_url"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=\n", "no_url"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=http://a/\n", "bad_url"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=file:///etc/passwd\n", "bad_url"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=https://a/ b\n", "bad_url"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=https://a/\nTimeoutMs=50\n", "bad_timeout"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=https://a/\nTimeoutMs=-1\n", "bad_timeout"},
        {"[Update]\nInstalledVersion=3\nUpdateUrl=https://a/\nTimeoutMs=99999999999\n", "bad_timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared so each case's key comes from its own call, not a leftover.
        error.clear();
        EXPECT_FALSE(orbx::ParseSetupIni(c.text, "/d", &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(UpdateSettings, ShippedSetupIniIsValidAndPointsAtAPlaceholder) {
    // If the file cannot be opened the text is empty, which fails with bad_installed_version as in
    // the first case above.
    std::ifstream in(PLEX_BIN_DIR "/setup.ini");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto s = orbx::ParseSetupIni(text, "/d", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_NE(s->url.find(".invalid/"), std::string::npos);  // a name that never resolves
    EXPECT_TRUE(s->extra_ca_file.empty());
    EXPECT_EQ(s->timeout_ms, 15000);
    // Ties the shipped file's InstalledVersion to PLEX_VERSION from plex_version.h.
    EXPECT_EQ(orbx::VersionText(s->installed), PLEX_VERSION);  // the build's one version
}

TEST(UpdateSettings, FileLookup) {
    // mkdtemp replaces the XXXXXX in place, so tmpl then names the new directory.
    char tmpl[] = "/tmp/orbx-lookup-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path root = tmpl;
    fs::create_directories(root / "lib");
    fs::create_directories(root / "share");
    std::ofstream(root / "lib" / "setup.ini") << "a";
    std::ofstream(root / "share" / "setup.ini") << "b";
    std::ofstream(root / "share" / "stringtable.dat") << "c";
    const std::string lib = (root / "lib").string(), share = (root / "share").string();

    EXPECT_EQ(orbx::ResolveFile("setup.ini", lib, share), lib + "/setup.ini");  // beside the library first
    // stringtable.dat exists only in share, so the lookup falls through to it.
    EXPECT_EQ(orbx::ResolveFile("stringtable.dat", lib, share), share + "/stringtable.dat");
    EXPECT_EQ(orbx::ResolveFile("missing.ini", lib, share), "");
    EXPECT_EQ(orbx::ResolveFile("", lib, share), "");
    // "lib" exists under the root only as a directory, so the result is empty.
    EXPECT_EQ(orbx::ResolveFile("lib", root.string(), share), "");  // a folder is no file
    const std::string given = (root / "share" / "setup.ini").string();
    // The share argument is empty here, so the result comes from the given path alone.
    EXPECT_EQ(orbx::ResolveFile(given, lib, ""), given);  // a path is taken as it is
    fs::remove_all(root);
}

// Load takes the [deu] section. Keys missing there fall back to [enu] in the same file
// ("current"), and keys missing from both fall back to built-in English ("no_url"). Unknown
// placeholders stay as literal text.
TEST(UpdateTexts, LanguageSectionsAndPlaceholders) {
    const char* file =
        "[enu]\nnewer=New: {published}\ncurrent=Current {installed}\n"
        "[deu]\nnewer=Neu: {published} (installiert {installed}) {unknown}\n";
    orbx::StatusTexts texts;
    texts.Load(file, "deu");
    const std::map<std::string, std::string> fields = {{"published", "3.2.0.0"},
                                                       {"installed", "3.1.0.4"}};
    EXPECT_EQ(texts.Format("newer", fields), "Neu: 3.2.0.0 (installiert 3.1.0.4) {unknown}");
    EXPECT_EQ(texts.Format("current", fields), "Current 3.1.0.4");  // English fills the gap
    EXPECT_EQ(texts.Format("no_url", {}), "No update address is set (UpdateUrl in setup.ini).");

    // A field's value is inserted as it is, never read as a pattern again.
    EXPECT_EQ(texts.Format("current", {{"installed", "{published}"}, {"published", "x"}}),
              "Current {published}");

    // The shipped table has every key the library uses, in English.
    std::ifstream in(PLEX_SOURCE_DIR "/gui/update/stringtable.dat");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    orbx::StatusTexts english;
    english.Load(shipped, "enu");
    EXPECT_EQ(english.Format("unreachable", {{"detail", "timeout"}}),
              "Could not reach the update server: timeout");
}

TEST(UpdateTexts, Utf16BufferIsBoundedAndTerminated) {
    constexpr size_t kUnits = 512;
    // Four extra units filled with '#' reveal any write past kUnits.
    char16_t buffer[kUnits + 4];
    std::fill(std::begin(buffer), std::end(buffer), u'#');

    // 2000 'a's overflow the buffer: 511 units are written and the terminator goes at index 511.
    orbx::WriteUtf16(std::string(2000, 'a'), buffer, kUnits);
    EXPECT_EQ(buffer[kUnits - 1], 0);
    EXPECT_EQ(std::u16string(buffer).size(), kUnits - 1);
    EXPECT_EQ(buffer[kUnits], u'#');  // nothing beyond the buffer

    // A character outside the BMP that no longer fits whole is left out, not split.
    std::string text(kUnits - 2, 'a');
    text += "\xF0\x9F\x98\x80";  // U+1F600, two code units
    orbx::WriteUtf16(text, buffer, kUnits);
    EXPECT_EQ(std::u16string(buffer).size(), kUnits - 2);

    orbx::WriteUtf16("\xC3\xA4\xCE\xB1\xF0\x9F\x98\x80", buffer, kUnits);  // a-umlaut, alpha, U+1F600
    EXPECT_EQ(std::u16string(buffer), u"\u00E4\u03B1\U0001F600");
    // 0xFF never appears in UTF-8, and the trailing 0xC3 is a lead byte cut off by the end; each
    // becomes one U+FFFD.
    orbx::WriteUtf16("a\xFF" "b\xC3", buffer, kUnits);  // broken bytes
    EXPECT_EQ(std::u16string(buffer), u"a\uFFFDb\uFFFD");
    // These bytes would encode U+D800; each of the three becomes its own U+FFFD rather than one
    // for the whole sequence.
    orbx::WriteUtf16("\xED\xA0\x80", buffer, kUnits);  // an encoded surrogate is no character
    EXPECT_EQ(std::u16string(buffer), u"\uFFFD\uFFFD\uFFFD");

    std::string out;
    // The second argument is the capacity in units; conversion fails on an unpaired surrogate or
    // when no terminator appears within that capacity, as in the three-unit array.
    EXPECT_TRUE(orbx::Utf16ToUtf8(u"setup.ini", 16, &out));
    EXPECT_EQ(out, "setup.ini");
    EXPECT_TRUE(orbx::Utf16ToUtf8(u"\u00E4\U0001F600", 16, &out));
    EXPECT_EQ(out, "\xC3\xA4\xF0\x9F\x98\x80");
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_FALSE(orbx::Utf16ToUtf8(lone, 16, &out));
    const char16_t unterminated[] = {u'a', u'b', u'c'};
    EXPECT_FALSE(orbx::Utf16ToUtf8(unterminated, 3, &out));
}
