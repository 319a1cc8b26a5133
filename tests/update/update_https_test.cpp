// The update library as the GUI uses it (loaded with dlopen, entry points resolved by name) against
// an HTTPS server of the test on 127.0.0.1, with a CA and server certificates made at test time.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/update/orbx_update.h"
#include "loopback_tls_server.h"

namespace fs = std::filesystem;

namespace {

// Runs argv in a child process with stdout and stderr sent to /dev/null. It returns true only for
// a normal exit with status 0, so a failed fork (pid -1) or a signal gives false. If execvp cannot
// start the program, the child leaves with 127 through _exit, which skips the atexit handlers and
// stream flushes it inherited from the parent.
bool RunQuiet(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void WriteFile(const fs::path& path, const std::string& text) {
    // Binary mode writes "\n" unchanged.
    std::ofstream(path, std::ios::binary) << text;
}

// Widens byte by byte, which is right only for ASCII, as the paths and URLs used here are.
std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The status text must end within the 1024 bytes; returns it (ASCII part) for messages.
std::string CheckedStatus(const char16_t* buffer) {
    // The buffer's size in char16_t units, e.g. 1024 bytes give 512.
    constexpr size_t kUnits = ORBX_UPDATE_BUFFER_BYTES / sizeof(char16_t);
    size_t n = 0;
    // The scan stops at kUnits, so an unterminated buffer is never read past its end; Check's '#'
    // fill then leaves n == kUnits.
    while (n < kUnits && buffer[n] != 0)
        ++n;
    EXPECT_LT(n, kUnits) << "status text not terminated within the buffer";
    EXPECT_GT(n, 0u) << "empty status text";
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += buffer[i] < 0x80 ? static_cast<char>(buffer[i]) : '?';
    return out;
}

class UpdateHttpsTest : public ::testing::Test {
protected:
    // Runs once for the suite. It makes a self-signed CA and two server certificates signed by it
    // in a new temporary folder, then loads the library. With SIGPIPE ignored, a write to a closed
    // socket returns an error instead of ending the process.
    static void SetUpTestSuite() {
        signal(SIGPIPE, SIG_IGN);  // the server keeps writing to a client that gave up
        // The library honours the user's proxy settings; loopback tests must not use one.
        for (const char* v : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        char tmpl[] = "/tmp/orbx-update-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        // The folder lives behind a static pointer until TearDownTestSuite; if an ASSERT below
        // fails, the rest of the set-up is skipped.
        dir_ = new fs::path(tmpl);
        const fs::path d = *dir_;
        // Arguments for a new P-256 key with no passphrase (-nodes), written to p.
        const auto key = [](const fs::path& p) {
            return std::vector<std::string>{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                            "-nodes", "-keyout", p.string()};
        };
        std::vector<std::string> ca = {"openssl", "req", "-x509", "-days", "2", "-subj",
                                       "/CN=Lineview test CA", "-addext",
                                       "basicConstraints=critical,CA:TRUE", "-addext",
                                       "keyUsage=critical,keyCertSign,cRLSign", "-out",
                                       (d / "ca.pem").string()};
        auto k = key(d / "ca.key");
        // The key arguments go after "-x509" and before "-days", giving a CA valid for two days.
        ca.insert(ca.begin() + 3, k.begin(), k.end());
        ASSERT_TRUE(RunQuiet(ca)) << "openssl could not make the test CA";
        // A certificate for 127.0.0.1 and one for another name, both from the test CA.
        for (const auto& [name, san] : {std::pair<std::string, std::string>{"good", "IP:127.0.0.1"},
                                        {"wrongname", "DNS:updates.example.org"}}) {
            std::vector<std::string> req = {"openssl", "req", "-new", "-subj", "/CN=" + name,
                                            "-out", (d / (name + ".csr")).string()};
            auto kk = key(d / (name + ".key"));
            req.insert(req.begin() + 3, kk.begin(), kk.end());
            ASSERT_TRUE(RunQuiet(req));
            WriteFile(d / (name + ".ext"), "subjectAltName=" + san +
                                               "\nbasicConstraints=CA:FALSE\n"
                                               "extendedKeyUsage=serverAuth\n");
            // Signs the request with the test CA, and the extension file adds the SAN, CA:FALSE
            // and serverAuth; -CAcreateserial makes the CA serial file on first use.
            ASSERT_TRUE(RunQuiet({"openssl", "x509", "-req", "-days", "2", "-in",
                                  (d / (name + ".csr")).string(), "-CA", (d / "ca.pem").string(),
                                  "-CAkey", (d / "ca.key").string(), "-CAcreateserial",
                                  "-extfile", (d / (name + ".ext")).string(), "-out",
                                  (d / (name + ".pem")).string()}));
        }
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here. RTLD_LOCAL
        // keeps the library's symbols out of the global scope, so its entry points are reached
        // only through dlsym on lib_.
        lib_ = dlopen(PLEX_BIN_DIR "/libOrbxAdapterUpdate.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib_, nullptr) << dlerror();
    }
    static void TearDownTestSuite() {
        // dir_ is null when mkdtemp failed.
        if (dir_ != nullptr)
            fs::remove_all(*dir_);
        delete dir_;
        dir_ = nullptr;
    }

    // A setup.ini in the test folder; the extra CA is named relative to it on purpose.
    std::string Setup(const std::string& url, bool trust_ca = true, long timeout_ms = 0) {
        std::string text = "[Update]\nInstalledVersion=3.1.0.9\nUpdateUrl=" + url + "\n";
        if (trust_ca)
            text += "ExtraCaFile=ca.pem\n";
        // With 0 no TimeoutMs line is written, so the library's default limit applies.
        if (timeout_ms > 0)
            text += "TimeoutMs=" + std::to_string(timeout_ms) + "\n";
        const fs::path p = *dir_ / "setup.ini";
        WriteFile(p, text);
        return p.string();
    }

    int Check(const std::string& setup_path, std::string* status) {
        // Resolved by name on each call, the way the GUI reaches the library.
        auto check = reinterpret_cast<OrbxIsNewUpdateAvailableFn>(dlsym(lib_, "IsNewUpdateAvailable"));
        EXPECT_NE(check, nullptr);
        if (check == nullptr)
            return -1;
        char16_t buffer[ORBX_UPDATE_BUFFER_BYTES / sizeof(char16_t)];
        // The '#' fill lets CheckedStatus see a missing terminator.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        const std::u16string setup = U16(setup_path);
        // No stringtable.dat by that name: the English defaults are used.
        const int result = check(u"enu", setup.c_str(), u"no-such-stringtable.dat", buffer);
        *status = CheckedStatus(buffer);
        return result;
    }

    // The host is the IP itself, so it must match the IP entry of the "good" certificate.
    static std::string Url(uint16_t port) {
        return "https://127.0.0.1:" + std::to_string(port) + "/lineview/version.txt";
    }
    static std::string Cert(const char* name) { return (*dir_ / (std::string(name) + ".pem")).string(); }
    static std::string Key(const char* name) { return (*dir_ / (std::string(name) + ".key")).string(); }

    static fs::path* dir_;
    static void* lib_;
};

fs::path* UpdateHttpsTest::dir_ = nullptr;
void* UpdateHttpsTest::lib_ = nullptr;

TEST_F(UpdateHttpsTest, AnswersNewerOrCurrentFromThePublishedVersion) {
    struct Case {
        const char* body;
        int result;
    } cases[] = {
        {"version=3.1.0.10\n", 5},             // installed is 3.1.0.9
        {"version=4\r\nnotes=ignored\r\n", 5},  // CR LF and later lines
        {"\xEF\xBB\xBFversion=3.1.0.9", 4},     // the same, behind a byte order mark
        {"version=3.1.0.8\n", 4},
        {"version=3.1\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LoopbackTlsServer server(Cert("good"), Key("good"), {HttpAnswer("200 OK", c.body)});
        ASSERT_TRUE(server.ok());
        std::string status;
        EXPECT_EQ(Check(Setup(Url(server.port())), &status), c.result) << status;
        EXPECT_EQ(server.requests(), 1u);
        EXPECT_NE(status.find(c.result == 5 ? "is available" : "up-to-date"), std::string::npos)
            << status;
    }
}

// Every case returns 0 with a status that names the failure. The announced case has a body of 12 +
// 5000 = 5012 bytes, over 4096. The streamed one sends no length and 1 << 20 filler bytes. "not
// HTTP at all" is sent after a completed handshake.
TEST_F(UpdateHttpsTest, WrongAnswersFail) {
    struct Case {
        const char* what;
        TlsAnswer answer;
        const char* status;  // part of the status text
    } cases[] = {
        {"garbage", {HttpAnswer("200 OK", "<html>hello</html>\n")}, "no version= line"},
        {"bad version", {HttpAnswer("200 OK", "version=3.1.0.x\n")}, "no version= line"},
        {"version not on the first line", {HttpAnswer("200 OK", "\nversion=9.0\n")},
         "no version= line"},
        {"not found", {HttpAnswer("404 Not Found", "version=9.0\n")}, "HTTP status 404"},
        {"oversized, announced", {HttpAnswer("200 OK", "version=9.0\n" + std::string(5000, 'x'))},
         "longer than 4096 bytes"},
        // No length announced: the library must stop reading on its own.
        {"oversized, streamed",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nversion=9.0\n", 1 << 20},
         "longer than 4096 bytes"},
        {"not HTTP at all", {"SSH-2.0-nonsense\r\n"}, "Could not reach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackTlsServer server(Cert("good"), Key("good"), c.answer);
        ASSERT_TRUE(server.ok());
        std::string status;
        EXPECT_EQ(Check(Setup(Url(server.port())), &status), 0) << status;
        EXPECT_NE(status.find(c.status), std::string::npos) << status;
    }
}

// Both cases fail during the handshake, so the server never reads a request and its count stays 0.
TEST_F(UpdateHttpsTest, CertificatesAreChecked) {
    {
        SCOPED_TRACE("CA not trusted");
        LoopbackTlsServer server(Cert("good"), Key("good"), {HttpAnswer("200 OK", "version=9.0\n")});
        std::string status;
        // Without ExtraCaFile the test CA is not among the trusted roots.
        EXPECT_EQ(Check(Setup(Url(server.port()), /*trust_ca=*/false), &status), 0) << status;
        EXPECT_NE(status.find("certificate"), std::string::npos) << status;
        EXPECT_EQ(server.requests(), 0u);
    }
    {
        SCOPED_TRACE("certificate for another name");
        LoopbackTlsServer server(Cert("wrongname"), Key("wrongname"),
                                 {HttpAnswer("200 OK", "version=9.0\n")});
        std::string status;
        EXPECT_EQ(Check(Setup(Url(server.port())), &status), 0) << status;
        EXPECT_NE(status.find("certificate"), std::string::npos) << status;
        EXPECT_EQ(server.requests(), 0u);
    }
}

TEST_F(UpdateHttpsTest, UnreachableOrRefusedSetupsFail) {
    // A port that was just free: nothing listens there.
    uint16_t closed_port = 0;
    {
        // The probe's port is released when the probe is destroyed at the end of this block, so a
        // connect to it is refused.
        LoopbackTlsServer probe(Cert("good"), Key("good"), {});
        closed_port = probe.port();
    }
    std::string status;
    EXPECT_EQ(Check(Setup(Url(closed_port)), &status), 0);
    EXPECT_NE(status.find("Could not reach"), std::string::npos) << status;

    // Plain HTTP is refused before anything is sent.
    EXPECT_EQ(Check(Setup("http://127.0.0.1:" + std::to_string(closed_port) + "/v.txt"), &status), 0);
    EXPECT_NE(status.find("https://"), std::string::npos) << status;

    // missing.ini is never written, so the status names setup.ini.
    EXPECT_EQ(Check((*dir_ / "missing.ini").string(), &status), 0);
    EXPECT_NE(status.find("setup.ini"), std::string::npos) << status;
}

// Silent from the start, the server drains the client's hello without answering, so the client
// waits in the handshake. Silent after the handshake, the request is read and counted but gets no
// answer. Either way, the 500 ms TimeoutMs must end the wait.
TEST_F(UpdateHttpsTest, SilentServerEndsAtTheConfiguredLimit) {
    for (bool after_tls : {false, true}) {
        SCOPED_TRACE(after_tls ? "silent after the handshake" : "silent from the start");
        TlsAnswer answer;
        answer.silent_before_tls = !after_tls;
        answer.silent_after_tls = after_tls;
        LoopbackTlsServer server(Cert("good"), Key("good"), answer);
        ASSERT_TRUE(server.ok());
        const auto start = std::chrono::steady_clock::now();
        std::string status;
        EXPECT_EQ(Check(Setup(Url(server.port()), true, /*timeout_ms=*/500), &status), 0) << status;
        EXPECT_NE(status.find("Could not reach"), std::string::npos) << status;
        // The limit is 0.5 s; the margin only tells a bound limit from the 15 s default.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

TEST_F(UpdateHttpsTest, OtherEntryPointsResolveAndFailCleanly) {
    auto get = reinterpret_cast<OrbxGetUpdateFromServerFn>(dlsym(lib_, "GetUpdateFromServer"));
    auto info = reinterpret_cast<OrbxGetDownloadFileInfoFn>(dlsym(lib_, "GetDownloadFileInfo"));
    auto progress =
        reinterpret_cast<OrbxGetDownloadProgressInfoFn>(dlsym(lib_, "GetDownloadProgressInfo"));
    auto check = reinterpret_cast<OrbxIsNewUpdateAvailableFn>(dlsym(lib_, "IsNewUpdateAvailable"));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(check, nullptr);

    // Not pre-filled: the progress call below is expected to write the terminator at index 0.
    char16_t buffer[ORBX_UPDATE_BUFFER_BYTES / sizeof(char16_t)];
    EXPECT_EQ(get(u"enu", u"setup.ini", u"stringtable.dat", buffer), 0);
    EXPECT_NE(CheckedStatus(buffer).find("package manager"), std::string::npos);
    EXPECT_EQ(progress(buffer), 0);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(progress(nullptr), 0);

    // Null arguments are refused without touching anything.
    EXPECT_EQ(check(nullptr, u"setup.ini", u"stringtable.dat", buffer), 0);
    EXPECT_NE(CheckedStatus(buffer).find("invalid arguments"), std::string::npos);
    // With a null buffer only the return value can be checked.
    EXPECT_EQ(check(u"enu", u"/nonexistent/setup.ini", u"stringtable.dat", nullptr), 0);

    // After an answered check the published version is on record.
    LoopbackTlsServer server(Cert("good"), Key("good"), {HttpAnswer("200 OK", "version=3.2\n")});
    const std::u16string setup = U16(Setup(Url(server.port())));
    EXPECT_EQ(check(u"enu", setup.c_str(), u"x", buffer), 5);
    EXPECT_EQ(info(buffer), 1);
    EXPECT_EQ(std::u16string(buffer), u"3.2.0.0");
}

}  // namespace
