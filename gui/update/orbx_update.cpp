// C entry points of libOrbxAdapterUpdate.so; only these four are exported.
#include "orbx_update.h"

#include <dlfcn.h>

#include <fstream>

#include <mutex>
#include <optional>
#include <string>

#include "update_check.h"

namespace {

// Buffer capacity in UTF-16 units, terminator included: 1024 / 2 = 512.
constexpr size_t kBufferUnits = ORBX_UPDATE_BUFFER_BYTES / sizeof(char16_t);
// Each argument is read up to this many units; one with no zero among them makes ReadArguments
// fail.
constexpr size_t kMaxArgumentUnits = 4096;

// The published version of the last check that got an answer, for GetDownloadFileInfo.
std::mutex g_last_mutex;
// Written only when a check produced a published version and never cleared, so a later failing
// check leaves the earlier version readable.
std::optional<orbx::Version> g_last_published;

// dladdr on one of this library's own functions yields the path of the loaded file; on failure ""
// is returned and ResolveFile then skips this directory, and a path without '/' gives ".".
std::string LibraryDirectory() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&IsNewUpdateAvailable), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string Resolve(const std::string& name) {
    return orbx::ResolveFile(name, LibraryDirectory(), ORBX_SHARE_DIR);
}

struct Arguments {
    std::string lang, setup, strings;
};

bool ReadArguments(const char16_t* lang, const char16_t* setup, const char16_t* strings,
                   Arguments* out) {
    return lang != nullptr && setup != nullptr && strings != nullptr &&
           orbx::Utf16ToUtf8(lang, kMaxArgumentUnits, &out->lang) &&
           orbx::Utf16ToUtf8(setup, kMaxArgumentUnits, &out->setup) &&
           orbx::Utf16ToUtf8(strings, kMaxArgumentUnits, &out->strings);
}

orbx::StatusTexts LoadTexts(const Arguments& args) {
    orbx::StatusTexts texts;
    std::string file;
    const std::string path = Resolve(args.strings);
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        // At most 64 KiB of the string table is read; a longer file is cut there, and a missing or
        // unreadable one leaves the text empty so Format falls back to the built-in English texts.
        file.assign(64 * 1024, '\0');
        in.read(file.data(), static_cast<std::streamsize>(file.size()));
        file.resize(static_cast<size_t>(in.gcount()));
    }
    // Section names are language codes such as "enu"; anything else falls back to English.
    const bool plain = !args.lang.empty() && args.lang.size() <= 16 &&
                       args.lang.find_first_of("[]\n") == std::string::npos;
    texts.Load(file, plain ? args.lang : "enu");
    return texts;
}

}  // namespace

extern "C" int IsNewUpdateAvailable(const char16_t* lang, const char16_t* setupIni,
                                     const char16_t* stringTable, char16_t* buffer) {
    Arguments args;
    if (!ReadArguments(lang, setupIni, stringTable, &args)) {
        // The string table is not read for bad arguments, so the built-in English text is written.
        orbx::WriteUtf16(orbx::StatusTexts().Format("bad_arguments", {}), buffer, kBufferUnits);
        return ORBX_UPDATE_FAILED;
    }
    // Resolve gives "" when setup.ini is found nowhere; CheckForUpdate then reports no_setup.
    const orbx::CheckOutcome outcome = orbx::CheckForUpdate(Resolve(args.setup));
    // Set for both results 4 and 5, that is whenever the server sent a parsable version.
    if (outcome.published) {
        std::lock_guard<std::mutex> lock(g_last_mutex);
        g_last_published = outcome.published;
    }
    // The string table is loaded on every call, after the network exchange.
    orbx::WriteUtf16(LoadTexts(args).Format(outcome.status_key, outcome.fields), buffer,
                     kBufferUnits);
    return outcome.result;
}

extern "C" int GetUpdateFromServer(const char16_t* lang, const char16_t* setupIni,
                                    const char16_t* stringTable, char16_t* buffer) {
    Arguments args;
    if (!ReadArguments(lang, setupIni, stringTable, &args)) {
        orbx::WriteUtf16(orbx::StatusTexts().Format("bad_arguments", {}), buffer, kBufferUnits);
        return 0;
    }
    // Answers without any network traffic; only the status text depends on the arguments.
    orbx::WriteUtf16(LoadTexts(args).Format("no_download", {}), buffer, kBufferUnits);
    return 0;
}

extern "C" int GetDownloadFileInfo(char16_t* buffer) {
    std::optional<orbx::Version> last;
    {
        std::lock_guard<std::mutex> lock(g_last_mutex);
        last = g_last_published;
    }
    orbx::WriteUtf16(last ? orbx::VersionText(*last) : std::string(), buffer, kBufferUnits);
    return last ? 1 : 0;
}

extern "C" int GetDownloadProgressInfo(char16_t* buffer) {
    orbx::WriteUtf16("", buffer, kBufferUnits);
    return 0;
}
