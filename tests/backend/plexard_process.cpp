/*
 * Runs the real backend as a child process on a runtime directory of its own and talks to its
 * local socket as a raw client. PlexardProcess forks and execs the binary with PLEXARD_RUNTIME_DIR
 * set, sending standard output and error to per-process files. connect retries until the socket
 * accepts, and waitExit or the destructor reaps the child. The free helpers build zeroed request
 * records, send whole records and read one reply record at a time. ExpectMarkerIsNext checks a
 * 128-bit WEP request's answer against the key computed in the test itself.
 */
#include "plexard_process.h"

#include "backend/wireless/wep_keys.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The test's own environment, copied into the child's so it runs with the same settings.
extern char** environ;

TempDir::TempDir()
{
    // mkdtemp replaces the X's and creates the directory with mode 0700. On failure path_ stays
    // empty, which the fixture's SetUp asserts against.
    char templ[] = "/tmp/plexard-test-XXXXXX";
    const char* made = ::mkdtemp(templ);
    path_ = made ? made : "";
}

TempDir::~TempDir()
{
    // An empty path means nothing was made, so there is nothing to remove.
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

std::string SocketPath(const std::string& runtimeDir)
{
    return runtimeDir + "/PLC_Pipe_Server";
}

PlexardProcess::PlexardProcess(const std::string& runtimeDir, const std::string& outputDir,
                               const std::map<std::string, std::string>& env, bool brokenStdout)
    : runtimeDir_(runtimeDir)
{
    // The pid plus a counter keep output files apart: the first two processes started by pid 1234
    // write plexard-1234-1.out and plexard-1234-2.out.
    static int serial = 0;
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++serial);
    outPath_ = outputDir + "/plexard-" + tag + ".out";
    errPath_ = outputDir + "/plexard-" + tag + ".err";

    std::vector<std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string var = *e;
        const std::string name = var.substr(0, var.find('='));
        // Drops inherited variables that are set again below, so each name appears once. For
        // example, an inherited PLEXARD_REPLY_TIMEOUT_MS is replaced by the value passed in env.
        if (name != "PLEXARD_RUNTIME_DIR" && env.find(name) == env.end())
            vars.push_back(var);
    }
    vars.push_back("PLEXARD_RUNTIME_DIR=" + runtimeDir);
    for (const auto& [name, value] : env)
        vars.push_back(name + "=" + value);
    // The pointers refer into vars and are built before fork, so the child does only system calls
    // before execve.
    std::vector<char*> envp;
    for (auto& v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const std::string program = std::string(PLEX_BIN_DIR) + "/Plexard";
    pid_ = ::fork();
    if (pid_ == 0) {
        int out = ::open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int pipeFds[2];
        // With brokenStdout, standard output becomes a pipe whose reading end is closed at once,
        // so every write the backend makes there fails.
        if (brokenStdout && ::pipe(pipeFds) == 0) {
            ::close(pipeFds[0]);
            out = pipeFds[1];
        }
        const int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit code 126 marks a failed redirection and 127 a failed exec, so a test can tell them
        // apart in the wait status.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
}

PlexardProcess::~PlexardProcess()
{
    // pid_ is positive only until the child is reaped, so a process already collected by waitExit
    // is neither signalled nor waited for again.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int st;
        ::waitpid(pid_, &st, 0);
    }
}

platform::UniqueFd PlexardProcess::connect(int timeoutMs) const
{
    // The backend creates its socket some time after the fork, so connection is retried every 5
    // ms. At the deadline, the invalid descriptor is returned.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        platform::UniqueFd fd = platform::ConnectSeqpacket(SocketPath(runtimeDir_));
        if (fd.valid() || std::chrono::steady_clock::now() >= deadline)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int PlexardProcess::waitExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid_ > 0) {
        int st = 0;
        // WNOHANG returns 0 while the child still runs. An error returns -1 and leaves pid_ set,
        // so the destructor still tries to reap the child.
        const pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            return st;
        }
        if (r < 0 || std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

void PlexardProcess::signal(int sig) const
{
    if (pid_ > 0)
        ::kill(pid_, sig);
}

// A file that is missing or not yet written reads as an empty string.
static std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string PlexardProcess::output() const { return ReadFile(outPath_); }
std::string PlexardProcess::errors() const { return ReadFile(errPath_); }

pipe_command MakeRequest(uint32_t code)
{
    pipe_command r;
    // Zeroing the whole record, padding included, leaves every field the caller does not set at
    // zero.
    std::memset(&r, 0, sizeof r);
    r.code = code;
    return r;
}

uint32_t Reply::status() const
{
    PipeReplyHeader h {};
    // A reply shorter than the header reports status 0, from the zeroed header.
    if (bytes.size() >= sizeof h)
        std::memcpy(&h, bytes.data(), sizeof h);
    return h.status;
}

std::string Reply::text(size_t offset) const
{
    if (offset >= bytes.size())
        return {};
    const char* p = reinterpret_cast<const char*>(bytes.data() + offset);
    // strnlen stops at the end of the reply when the text has no terminator.
    return std::string(p, ::strnlen(p, bytes.size() - offset));
}

bool SendBytes(int fd, const void* data, size_t size)
{
    return platform::SendRecord(fd, data, size, 5000) == platform::IoResult::Ok;
}

bool SendRequest(int fd, const pipe_command& request)
{
    return SendBytes(fd, &request, sizeof request);
}

Reply ReadReply(int fd, int timeoutMs)
{
    Reply reply;
    // Because the buffer is one byte larger than the largest reply, an oversized reply yields more
    // than PIPE_MAX_REPLY_SIZE bytes. The truncated flag is not consulted.
    reply.bytes.resize(PIPE_MAX_REPLY_SIZE + 1);   // one more, so an oversized reply shows
    size_t got = 0;
    bool truncated = false;
    reply.result = platform::RecvRecord(fd, reply.bytes.data(), reply.bytes.size(), &got, &truncated,
                                        timeoutMs);
    reply.bytes.resize(got);
    return reply;
}

pipe_command Wep128Request(const std::string& passphrase)
{
    pipe_command r = MakeRequest(PIPE_CMD_MAKE_WEP128_KEY);
    PipeCopyText(r.wep_passphrase, sizeof r.wep_passphrase, passphrase.c_str());
    return r;
}

void ExpectMarkerIsNext(int fd, const std::string& tag, int timeoutMs)
{
    ASSERT_TRUE(SendRequest(fd, Wep128Request(tag)));
    const Reply r = ReadReply(fd, timeoutMs);
    ASSERT_EQ(r.result, platform::IoResult::Ok) << "marker " << tag;
    ASSERT_EQ(r.bytes.size(), sizeof(PipeReplyWep128));
    EXPECT_EQ(r.status(), PIPE_STATUS_OK);
    EXPECT_EQ(r.text(offsetof(PipeReplyWep128, key)), *MakeWep128Key(tag)) << "marker " << tag;
}
