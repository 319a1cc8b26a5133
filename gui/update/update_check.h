// The update check behind libOrbxAdapterUpdate.so: setup.ini, the published version file, version
// order, status texts and the HTTPS exchange. Plain C++ so that tests can reach each piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orbx {

// Up to four dot-separated decimal parts; missing parts count as 0, so "3.1" equals "3.1.0.0".
using Version = std::array<uint32_t, 4>;
std::optional<Version> ParseVersion(std::string_view text);
std::string VersionText(const Version& v);  // always four parts
int CompareVersions(const Version& a, const Version& b);  // <0, 0, >0

// The longest answer accepted from the server; more is treated as a wrong answer.
constexpr size_t kMaxAnswerBytes = 4096;
// The whole exchange may take this long; setup.ini may only shorten it.
constexpr long kMaxTimeoutMs = 15000;
constexpr long kMinTimeoutMs = 100;

// [Update] section of setup.ini.
struct UpdateSettings {
    Version installed{};
    std::string url;             // https:// only
    std::string extra_ca_file;   // absolute, or empty
    long timeout_ms = kMaxTimeoutMs;
};
// base_dir resolves a relative ExtraCaFile. On failure returns nothing and a status key in *error.
std::optional<UpdateSettings> ParseSetupIni(std::string_view text, const std::string& base_dir,
                                            std::string* error);

// The published version file: its first line is "version=" and a version; later lines are
// ignored (room for more fields). An optional UTF-8 byte order mark and a CR before LF are allowed.
std::optional<Version> ParsePublishedVersion(std::string_view body);

// Where a file name the caller passed lies: a name with '/' as it is; a bare name in lib_dir, else
// in share_dir. Returns an empty string when the file is in neither.
std::string ResolveFile(const std::string& name, const std::string& lib_dir,
                        const std::string& share_dir);

// Status texts by key, from the section of the language in stringtable.dat, with English
// defaults. Placeholders {installed}, {published} and {detail} are replaced by plain substitution.
class StatusTexts {
public:
    void Load(std::string_view file_text, const std::string& lang);
    std::string Format(const std::string& key, const std::map<std::string, std::string>& fields) const;

private:
    std::map<std::string, std::string> texts_;
};

struct CheckOutcome {
    int result = 0;  // 0, 4 or 5
    std::string status_key;
    std::map<std::string, std::string> fields;
    std::optional<Version> published;
};
// Reads setup.ini at setup_path (empty: not found) and asks the server.
CheckOutcome CheckForUpdate(const std::string& setup_path);

// UTF-16 in, UTF-8 out; false on a missing terminator within max_units or a broken surrogate pair.
bool Utf16ToUtf8(const char16_t* text, size_t max_units, std::string* out);
// Writes utf8 as zero-terminated UTF-16 into units code units (terminator included), cutting it
// between characters when it is too long; invalid UTF-8 bytes become U+FFFD.
void WriteUtf16(std::string_view utf8, char16_t* buffer, size_t units);

}  // namespace orbx
