// plexctl through a real Plexard in a runtime directory of its own: plexctl
// starts the backend when none runs, without holding on to its output; the
// network-free commands answer; a command the backend refuses exits 1.
#include "run_program.h"
#include "scripted_server.h"

#include "platform/local_socket.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <openssl/evp.h>
#include <sys/prctl.h>
#include <sstream>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string BIN = PLEX_BIN_DIR;
const std::string PLEXCTL = BIN + "/plexctl";

std::string RealPath(const std::string& path)
{
    char buf[4096];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The Plexard processes that serve runtimeDir (found by program and environment).
std::vector<pid_t> BackendsOf(const std::string& runtimeDir)
{
    const std::string program = RealPath(BIN + "/Plexard");
    const std::string marker = "PLEXARD_RUNTIME_DIR=" + runtimeDir;
    std::vector<pid_t> found;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (dirent* e = ::readdir(proc)) {
        if (!std::isdigit(static_cast<unsigned char>(e->d_name[0])))
            continue;
        const std::string base = std::string("/proc/") + e->d_name;
        char exe[4096];
        const ssize_t n = ::readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
        if (n <= 0 || std::string(exe, static_cast<size_t>(n)) != program)
            continue;
        std::ifstream env(base + "/environ", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(env)), std::istreambuf_iterator<char>());
        if ((std::string(1, '\0') + all).find(std::string(1, '\0') + marker + '\0') != std::string::npos)
            found.push_back(static_cast<pid_t>(std::stoi(e->d_name)));
    }
    ::closedir(proc);
    return found;
}

bool IsHexKey(const std::string& text, size_t digits)
{
    if (text.size() != digits)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The first 26 hex digits of the MD5 of 64 copies of "a", upper-case.
std::string Md5OfSixtyFourA()
{
    const std::string text(64, 'a');
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), md, &len, EVP_md5(), nullptr);
    std::string hex;
    char byte[3];
    for (unsigned i = 0; i < len; ++i) {
        std::snprintf(byte, sizeof byte, "%02X", md[i]);
        hex += byte;
    }
    return hex.substr(0, 26);
}

class PlexctlWithPlexard : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct stat st;
        if (::stat((BIN + "/Plexard").c_str(), &st) != 0)
            GTEST_SKIP() << "no Plexard built beside plexctl";
        // The backend outlives the plexctl that started it; adopt it so that
        // this test can end and reap it.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    void TearDown() override
    {
        for (pid_t pid : BackendsOf(runtime_.dir()))
            platform::EndProcess(pid, 5000);
    }
    ScriptedServer runtime_{false};   // a fresh runtime directory, no socket
};

TEST_F(PlexctlWithPlexard, StartsTheBackendAndRunsTheNetworkFreeCommands)
{
    // No backend yet: plexctl starts one, and its output still ends with plexctl.
    ProgramResult r = RunProgram(PLEXCTL, {"check-password"}, "HomePlugAV\n", 15000);
    ASSERT_FALSE(r.timedOut) << "plexctl's output stayed open: the backend kept its streams";
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "The password is acceptable.\n");
    ASSERT_EQ(BackendsOf(runtime_.dir()).size(), 1u);

    // The backend refuses these passwords: status 2, exit 1.
    for (const char* bad : {"short\n", "tab\tinside\n", "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\n"}) {
        r = RunProgram(PLEXCTL, {"check-password"}, bad);
        EXPECT_EQ(r.exitCode, 1) << bad << r.err;
        EXPECT_NE(r.err.find("not acceptable"), std::string::npos) << r.err;
    }

    r = RunProgram(PLEXCTL, {"wep64"}, "abc\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int keys = 0;
    while (std::getline(lines, line)) {
        const std::string prefix = "Key " + std::to_string(keys + 1) + ": ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << r.out;
        EXPECT_TRUE(IsHexKey(line.substr(prefix.size()), 10)) << line;
        ++keys;
    }
    EXPECT_EQ(keys, 4);

    r = RunProgram(PLEXCTL, {"--json", "wep128"}, "a\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "{\"key\":\"" + Md5OfSixtyFourA() + "\"}\n");

    const std::string file = runtime_.dir() + "/passphrase";
    std::ofstream(file) << "a\n";
    r = RunProgram(PLEXCTL, {"wep128", "--passphrase-file", file});
    EXPECT_EQ(r.out, "Key: " + Md5OfSixtyFourA() + "\n");

    // Every later plexctl used the running backend.
    EXPECT_EQ(BackendsOf(runtime_.dir()).size(), 1u);
}

// An ordinary user's Plexard without CAP_NET_RAW finds no adapter however many
// are plugged in: plexctl scan says so, with the fix, instead of an empty table.
TEST(PlexctlUnprivilegedBackend, ScanSaysTheBackendCannotOpenRawSockets)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to start Plexard as another user in a namespace";
    for (const char* tool : {"/usr/bin/unshare", "/usr/bin/nsenter", "/usr/bin/setpriv"})
        if (::access(tool, X_OK) != 0)
            GTEST_SKIP() << "no " << tool;
    const uid_t nobody = 65534;
    // Both ends as that user, every capability gone (none can come back from a file).
    const std::vector<std::string> asNobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                               "--clear-groups", "--inh-caps=-all", "--bounding-set=-all", "--"};

    char pattern[] = "/tmp/plexctl-nocap-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    ASSERT_EQ(::chown(dir.c_str(), nobody, nobody), 0);
    const std::string program = RealPath(BIN + "/Plexard");

    // A real backend, so in a network namespace of its own; unshare and setpriv
    // exec in place, so the child's pid is Plexard's.
    const pid_t backend = ::fork();
    ASSERT_GE(backend, 0);
    if (backend == 0) {
        ::setenv("PLEXARD_RUNTIME_DIR", dir.c_str(), 1);
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3 && null >= 0; ++fd)
            ::dup2(null, fd);
        std::vector<std::string> words = {"/usr/bin/unshare", "--net", "--"};
        words.insert(words.end(), asNobody.begin(), asNobody.end());
        words.push_back(program);
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    struct Cleanup {
        pid_t pid;
        std::string dir;
        ~Cleanup()
        {
            platform::EndProcess(pid, 5000);
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    } cleanup{backend, dir};

    // Serving once its socket accepts (bounded wait).
    bool serving = false;
    for (int i = 0; i < 1000 && !serving; ++i) {
        serving = platform::ConnectSeqpacket(dir + "/PLC_Pipe_Server").valid();
        if (!serving)
            ::usleep(10000);
    }
    ASSERT_TRUE(serving) << "Plexard did not start as nobody";

    // plexctl in the backend's namespace, so that nothing it might start reaches the host's network.
    std::vector<std::string> words = {"--net=/proc/" + std::to_string(backend) + "/ns/net", "--"};
    words.insert(words.end(), asNobody.begin(), asNobody.end());
    words.insert(words.end(), {"/usr/bin/env", "PLEXARD_RUNTIME_DIR=" + dir, PLEXCTL});
    auto plexctl = [&](std::vector<std::string> args) {
        std::vector<std::string> all = words;
        all.insert(all.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/nsenter", all, "", 15000);
    };

    const std::string reason = "Plexard (pid " + std::to_string(backend) +
                               ") cannot open raw sockets: it lacks CAP_NET_RAW and is not root. "
                               "Fix: sudo setcap cap_net_raw+ep " + program + " (or run it as root)";
    ProgramResult r = plexctl({"scan"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "plexctl: scan: " + reason + "\n");

    r = plexctl({"--json", "scan"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, "{\"count\":0,\"devices\":[],\"error\":\"" + reason + "\"}\n");
}

// One WEP exchange on a connection held open, as the GUI holds its own.
bool HeldConnectionAnswers(int fd)
{
    pipe_command request{};
    request.code = PIPE_CMD_MAKE_WEP128_KEY;
    std::strcpy(request.wep_passphrase, "a");
    PipeReplyWep128 reply{};
    size_t got = 0;
    bool truncated = false;
    return platform::SendRecord(fd, &request, sizeof request, 5000) == platform::IoResult::Ok &&
           platform::RecvRecord(fd, &reply, sizeof reply, &got, &truncated, 5000) == platform::IoResult::Ok &&
           got == sizeof reply && reply.header.status == PIPE_STATUS_OK;
}

// plexctl beside a GUI's long-lived connection, and two plexctl started at the
// same moment: every one of them is served, none takes another's place.
TEST_F(PlexctlWithPlexard, CommandsBesideAHeldConnectionAndEachOtherAllSucceed)
{
    ProgramResult r = RunProgram(PLEXCTL, {"check-password"}, "HomePlugAV\n", 15000);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string why;
    platform::UniqueFd held = platform::ConnectSeqpacket(platform::PipeSocketPath(&why));
    ASSERT_TRUE(held.valid()) << why;
    ASSERT_TRUE(HeldConnectionAnswers(held.get()));

    for (int round = 0; round < 5; ++round) {
        ProgramResult results[2];
        std::thread other([&results] { results[1] = RunProgram(PLEXCTL, {"wep64"}, "abc\n"); });
        results[0] = RunProgram(PLEXCTL, {"wep128"}, "a\n");
        other.join();
        for (const ProgramResult& result : results)
            EXPECT_EQ(result.exitCode, 0) << "round " << round << ": " << result.err;
        EXPECT_TRUE(HeldConnectionAnswers(held.get())) << "round " << round;
    }
}

}  // namespace
