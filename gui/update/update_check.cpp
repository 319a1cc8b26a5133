/*
 * Reads the update settings from an INI text, fetches a one-line version file over HTTPS with
 * libcurl, compares it with the installed version and turns the result into a status text, and
 * converts texts between UTF-16 and UTF-8. CheckForUpdate reads setup.ini, ParseSetupIni checks it
 * into UpdateSettings, and Fetch performs the request and fills a CheckOutcome with a status key,
 * the fields of its text and, on an answer, the published version and result. The status keys of
 * failures double as text keys: StatusTexts::Format looks a key up in the sections Load took from
 * the string table, then in the built-in English texts, and fills its {name} placeholders from the
 * outcome's fields.
 */
#include "update_check.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace orbx {
namespace {

constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

// Newlines are not stripped because callers split on '\n' first; removing '\r' lets CRLF files
// parse like LF files.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares byte by byte after tolower; texts of different lengths are never equal.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only a UTF-8 byte order mark at the very start is removed.
std::string_view StripBom(std::string_view s) {
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    return s;
}

// Calls visit(section, key, value) for every "key=value" line of an INI text; ';' and '#' start
// comment lines.
template <typename Visit>
void ForEachIniEntry(std::string_view text, Visit visit) {
    // The section carries over to following lines until the next header; entries before any header
    // get an empty section, which matches neither "Update" nor a language.
    std::string_view section;
    text = StripBom(text);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // On a last line without '\n', end is npos, so the line takes the rest and the whole text
        // is consumed, ending the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        visit(section, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
}

// Reads one byte beyond the limit so an oversized file is noticed: with a 65536-byte limit a file
// of exactly 65536 bytes passes, one of 65537 fails. A short read only sets eof and fail, not bad,
// so small files pass.
bool ReadSmallFile(const std::string& path, size_t limit, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out->assign(limit + 1, '\0');
    in.read(out->data(), static_cast<std::streamsize>(limit + 1));
    out->resize(static_cast<size_t>(in.gcount()));
    return !in.bad() && out->size() <= limit;
}

// stat follows symbolic links; directories and missing paths give false.
bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "/etc/x/setup.ini" gives "/etc/x", "/setup.ini" gives "/", and "setup.ini" gives ".".
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Accepts one or more dot-separated decimal parts, at most one per slot of Version, and leaves
// missing parts zero: "3.1" gives {3,1,0,0}; "3.1." fails on its empty part; "1.2.3.4.5" fails
// when a fifth part starts.
std::optional<Version> ParseVersion(std::string_view text) {
    Version v{};
    size_t part = 0;
    while (true) {
        if (part == v.size())
            return std::nullopt;
        size_t digits = 0;
        uint32_t value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            // The count includes leading zeros, so even "0000000001" fails; nine digits reach at
            // most 999999999, which fits in 32 bits.
            if (digits == 9)
                return std::nullopt;  // keeps every part within 32 bits
            value = value * 10 + static_cast<uint32_t>(text[digits] - '0');
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        v[part++] = value;
        text.remove_prefix(digits);
        if (text.empty())
            return v;
        if (text.front() != '.')
            return std::nullopt;
        text.remove_prefix(1);
    }
}

std::string VersionText(const Version& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

int CompareVersions(const Version& a, const Version& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Only keys inside an [Update] section, in any letter case, count, and a repeated key keeps its
// last value. On failure *error receives a status key that is also a text key, and nullopt is
// returned.
std::optional<UpdateSettings> ParseSetupIni(std::string_view text, const std::string& base_dir,
                                            std::string* error) {
    UpdateSettings s;
    std::optional<std::string> version, url, ca, timeout;
    ForEachIniEntry(text, [&](std::string_view section, std::string_view key, std::string_view value) {
        if (!EqualNoCase(section, "Update"))
            return;
        if (EqualNoCase(key, "InstalledVersion"))
            version = std::string(value);
        else if (EqualNoCase(key, "UpdateUrl"))
            url = std::string(value);
        else if (EqualNoCase(key, "ExtraCaFile"))
            ca = std::string(value);
        else if (EqualNoCase(key, "TimeoutMs"))
            timeout = std::string(value);
    });
    // A missing or unparsable InstalledVersion is reported before anything about the URL.
    const auto installed = version ? ParseVersion(*version) : std::nullopt;
    if (!installed) {
        *error = "bad_installed_version";
        return std::nullopt;
    }
    s.installed = *installed;
    if (!url || url->empty()) {
        *error = "no_url";
        return std::nullopt;
    }
    // Only HTTPS: the answer decides what the user is told to install.
    if (!EqualNoCase(std::string_view(*url).substr(0, 8), "https://") ||
        url->find_first_of(" \t\"") != std::string::npos) {
        *error = "bad_url";
        return std::nullopt;
    }
    s.url = *url;
    if (ca && !ca->empty())
        s.extra_ca_file = ca->front() == '/' ? *ca : base_dir + "/" + *ca;
    if (timeout && !timeout->empty()) {
        long ms = 0;
        // Only plain digits, at most six, are accepted, which keeps stol within range and rejects
        // signs; a value below kMinTimeoutMs fails, and one above kMaxTimeoutMs is cut down to it.
        const bool digits = timeout->size() <= 6 &&
                            std::all_of(timeout->begin(), timeout->end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || (ms = std::stol(*timeout)) < kMinTimeoutMs) {
            *error = "bad_timeout";
            return std::nullopt;
        }
        s.timeout_ms = std::min(ms, kMaxTimeoutMs);
    }
    // Without TimeoutMs, or with an empty one, timeout_ms keeps the default of UpdateSettings.
    return s;
}

std::optional<Version> ParsePublishedVersion(std::string_view body) {
    body = StripBom(body);
    std::string_view line = body.substr(0, body.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kKey = "version=";
    if (line.substr(0, kKey.size()) != kKey)
        return std::nullopt;
    return ParseVersion(line.substr(kKey.size()));
}

// A name with '/' is taken as a path, relative ones from the working directory; a bare name is
// looked for in lib_dir, then in share_dir, skipping empty ones. "" means not found.
std::string ResolveFile(const std::string& name, const std::string& lib_dir,
                        const std::string& share_dir) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsFile(name) ? name : std::string();
    for (const std::string* dir : {&lib_dir, &share_dir}) {
        if (dir->empty())
            continue;
        std::string path = *dir + "/" + name;
        if (IsFile(path))
            return path;
    }
    return {};
}

// ---- status texts

namespace {
const std::map<std::string, std::string>& DefaultTexts() {
    // Each key set as a status key in this file has an entry here, so Format never has to show a
    // bare key for them.
    static const std::map<std::string, std::string> texts = {
        {"newer", "Version {published} is available (installed: {installed})."},
        {"current", "Your software is up-to-date (installed: {installed}, published: {published})."},
        {"bad_arguments", "Update check called with missing or invalid arguments."},
        {"no_setup", "setup.ini was not found or cannot be read."},
        {"bad_installed_version", "setup.ini has no valid InstalledVersion."},
        {"no_url", "No update address is set (UpdateUrl in setup.ini)."},
        {"bad_url", "The update address in setup.ini must start with https://."},
        {"bad_timeout", "TimeoutMs in setup.ini must be a number of milliseconds of at least 100."},
        {"unreachable", "Could not reach the update server: {detail}"},
        {"bad_answer", "The update server sent an answer that is not a version file ({detail})."},
        {"no_download", "Downloading updates is not offered here; install the new version with your "
                        "system's package manager."},
    };
    return texts;
}
}  // namespace

// The two passes run English first, then lang, so entries of lang overwrite English ones; with
// lang "enu" the same section is read twice to the same effect. Empty values are skipped so they
// cannot blank out a text.
void StatusTexts::Load(std::string_view file_text, const std::string& lang) {
    texts_.clear();
    // The English section fills what the chosen language lacks.
    for (const std::string& want : {std::string("enu"), lang}) {
        ForEachIniEntry(file_text, [&](std::string_view section, std::string_view key,
                                       std::string_view value) {
            if (EqualNoCase(section, want) && !value.empty())
                texts_[std::string(key)] = std::string(value);
        });
    }
}

// The pattern comes from the loaded sections, else from the built-in texts, else is the key
// itself. A placeholder without a field stays literal: with no "detail" field, "{detail}" is
// copied character by character. Inserted values are not scanned again for braces.
std::string StatusTexts::Format(const std::string& key,
                                const std::map<std::string, std::string>& fields) const {
    auto it = texts_.find(key);
    std::string pattern;
    if (it != texts_.end()) {
        pattern = it->second;
    } else {
        auto def = DefaultTexts().find(key);
        pattern = def != DefaultTexts().end() ? def->second : key;
    }
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string::npos) {
                auto f = fields.find(pattern.substr(i + 1, close - i - 1));
                if (f != fields.end()) {
                    out += f->second;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += pattern[i++];
    }
    return out;
}

// ---- the exchange

namespace {

// Collects the answer body; too_long tells an overlong answer apart from other write failures.
struct AnswerSink {
    std::string body;
    bool too_long = false;
};

// The limit is checked as n against the room left, which cannot underflow because body never grows
// past kMaxAnswerBytes, and avoids overflowing size plus n.
size_t CollectAnswer(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<AnswerSink*>(user);
    const size_t n = size * count;
    if (n > kMaxAnswerBytes - sink->body.size()) {
        sink->too_long = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, n);
    return n;
}

// Adds the CA file of ExtraCaFile to the system's trusted certificates instead of replacing them.
CURLcode AddExtraCa(CURL*, void* ssl_ctx, void* user) {
    // The file is added to the store the TLS context already holds; if it cannot be loaded the
    // handshake fails with CURLE_SSL_CACERT_BADFILE, reported as unreachable.
    const auto* path = static_cast<const std::string*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(ssl_ctx));
    if (store == nullptr || X509_STORE_load_file(store, path->c_str()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// std::call_once runs the global init a single time even when several threads check at once.
void GlobalInit() {
    static std::once_flag once;
    // Never cleaned up: the library stays loaded for the life of the process.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Configures one easy handle, performs a single GET and maps each way it can end to a status key;
// result is set only when a version was parsed and compared.
CheckOutcome Fetch(const UpdateSettings& s) {
    CheckOutcome out;
    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        out.status_key = "unreachable";
        out.fields["detail"] = "out of memory";
        return out;
    }
    char error[CURL_ERROR_SIZE] = {};
    AnswerSink sink;
    CURL* c = curl.get();
    // set collects every option result, so one refused option stops the check before any traffic.
    bool set = true;
    set &= curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_URL, s.url.c_str()) == CURLE_OK;
    // Both the first request and up to three redirects are limited to HTTPS.
    set &= curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Keeps libcurl from using signals for its timeouts, which matters in a multithreaded caller.
    set &= curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // The same limit bounds the whole transfer and the connect phase.
    set &= curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, s.timeout_ms) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, s.timeout_ms) == CURLE_OK;
    // An announced length above the limit fails early with CURLE_FILESIZE_EXCEEDED; CollectAnswer
    // catches bodies sent without a length.
    set &= curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                            static_cast<curl_off_t>(kMaxAnswerBytes)) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_USERAGENT, "OrbxAdapterUpdate/1") == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectAnswer) == CURLE_OK;
    set &= curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (!s.extra_ca_file.empty()) {
        set &= curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa) == CURLE_OK;
        set &= curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &s.extra_ca_file) == CURLE_OK;
    }
    if (!set) {
        out.status_key = "unreachable";
        out.fields["detail"] = "this libcurl lacks a needed option";
        return out;
    }
    const CURLcode rc = curl_easy_perform(c);
    if (sink.too_long || rc == CURLE_FILESIZE_EXCEEDED) {
        out.status_key = "bad_answer";
        out.fields["detail"] = "longer than " + std::to_string(kMaxAnswerBytes) + " bytes";
        return out;
    }
    if (rc != CURLE_OK) {
        out.status_key = "unreachable";
        // The error buffer's detailed message is preferred over the generic text of the code.
        out.fields["detail"] = error[0] != '\0' ? error : curl_easy_strerror(rc);
        return out;
    }
    long status = 0;
    // After followed redirects this is the final response's code; any other than 200, such as 404,
    // gives "HTTP status 404".
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        out.status_key = "bad_answer";
        out.fields["detail"] = "HTTP status " + std::to_string(status);
        return out;
    }
    out.published = ParsePublishedVersion(sink.body);
    if (!out.published) {
        out.status_key = "bad_answer";
        out.fields["detail"] = "no version= line";
        return out;
    }
    out.fields["installed"] = VersionText(s.installed);
    out.fields["published"] = VersionText(*out.published);
    if (CompareVersions(*out.published, s.installed) > 0) {
        out.result = 5;
        out.status_key = "newer";
    } else {
        out.result = 4;
        out.status_key = "current";
    }
    return out;
}

}  // namespace

// On a missing, unreadable or oversized setup.ini, or on invalid settings, only status_key is set
// and result keeps the default of CheckOutcome.
CheckOutcome CheckForUpdate(const std::string& setup_path) {
    CheckOutcome out;
    std::string text;
    if (setup_path.empty() || !ReadSmallFile(setup_path, kMaxSettingsFileBytes, &text)) {
        out.status_key = "no_setup";
        return out;
    }
    // ParseSetupIni writes its failure key straight into out.status_key.
    const auto settings = ParseSetupIni(text, DirectoryOf(setup_path), &out.status_key);
    if (!settings)
        return out;
    return Fetch(*settings);
}

// ---- UTF-16

bool Utf16ToUtf8(const char16_t* text, size_t max_units, std::string* out) {
    // Reads at most max_units units and returns true at the first zero; no zero within max_units
    // returns false, leaving out partly filled.
    out->clear();
    for (size_t i = 0; i < max_units; ++i) {
        uint32_t cp = text[i];
        if (cp == 0)
            return true;
        // A high surrogate needs a low one next; a high surrogate in the last allowed unit reads
        // low as 0 and fails, as does a lone low surrogate.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const uint32_t low = i + 1 < max_units ? text[i + 1] : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written below as four
            // bytes.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        // One byte below 0x80, two below 0x800, three below 0x10000, four above.
        if (cp < 0x80) {
            *out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out += static_cast<char>(0xC0 | (cp >> 6));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out += static_cast<char>(0xE0 | (cp >> 12));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out += static_cast<char>(0xF0 | (cp >> 18));
            *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return false;
}

// Writes at most units - 1 code units plus a terminating zero; a null buffer or zero units writes
// nothing.
void WriteUtf16(std::string_view utf8, char16_t* buffer, size_t units) {
    if (buffer == nullptr || units == 0)
        return;
    size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        // Decode one character; anything malformed becomes U+FFFD and skips one byte.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        const unsigned char b = *p;
        // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a stray continuation byte or 0xF8 and above gives 4, which
        // is always replaced.
        size_t need = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2
                                   : (b & 0xF8) == 0xF0 ? 3 : 4;
        if (need == 0) {
            cp = b;
        } else if (need < 4 && static_cast<size_t>(end - p) > need) {
            // Keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for three-byte,
            // 0x07 for four-byte sequences.
            uint32_t v = b & (0x3F >> need);
            bool ok = true;
            for (size_t k = 1; k <= need; ++k) {
                ok &= (p[k] & 0xC0) == 0x80;
                v = (v << 6) | (p[k] & 0x3F);
            }
            static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
            // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values above 0x10FFFF and
            // surrogate code points.
            if (ok && v >= kMin[need] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = need + 1;
            }
        }
        const size_t width = cp >= 0x10000 ? 2 : 1;
        // With 512 units at most 511 hold text: at n = 510 a character needing a pair stops the
        // copy, leaving the last unit for the zero.
        if (n + width > units - 1)
            break;  // cut between characters, never inside a pair
        if (width == 2) {
            buffer[n++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            buffer[n++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            buffer[n++] = static_cast<char16_t>(cp);
        }
        p += len;
    }
    // The break above keeps n at most units - 1, so the terminator always fits.
    buffer[n] = 0;
}

}  // namespace orbx
