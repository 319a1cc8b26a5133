/*
 * Runs a local seqpacket server for client tests inside a fresh temporary directory, and points
 * PLEXARD_RUNTIME_DIR at that directory for the object's lifetime before restoring the earlier
 * value. A test passes a script to Run, which executes it on a single background thread. The
 * script drives Accept, Recv and Send itself, or calls ServeAll. Each received request is appended
 * under a mutex so the test thread can read it through requests(), and accepted connections are
 * counted atomically.
 */
#include "scripted_server.h"

#include "platform/runtime_dir.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <stdexcept>

std::vector<uint8_t> MakeReply(uint32_t code, uint32_t status, uint8_t fill)
{
    // The reply is as long as PipeReplySize gives for the command code. Every byte is first set to
    // fill, and then the header overwrites the start.
    std::vector<uint8_t> reply(PipeReplySize(code), fill);
    PipeReplyHeader header{0, status};
    std::memcpy(reply.data(), &header, sizeof header);
    return reply;
}

ScriptedServer::ScriptedServer(bool listen)
{
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created path.
    char pattern[] = "/tmp/plexclient-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    // The earlier value is kept so the destructor can restore it, or unset the variable if it was
    // absent.
    if (const char* old = std::getenv("PLEXARD_RUNTIME_DIR")) {
        hadRuntimeDir_ = true;
        oldRuntimeDir_ = old;
    }
    ::setenv("PLEXARD_RUNTIME_DIR", dir_.c_str(), 1);
    if (listen) {
        std::string error;
        listen_ = platform::ListenSeqpacket(platform::PipeSocketPath(), &error);
        if (!listen_.valid())
            throw std::runtime_error("listen failed: " + error);
    }
}

ScriptedServer::~ScriptedServer()
{
    // Joining first lets a running script finish with the listening socket before that socket is
    // closed and the directory is removed.
    Join();
    listen_.reset();
    if (hadRuntimeDir_)
        ::setenv("PLEXARD_RUNTIME_DIR", oldRuntimeDir_.c_str(), 1);
    else
        ::unsetenv("PLEXARD_RUNTIME_DIR");
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

void ScriptedServer::Run(std::function<void(ScriptedServer&)> script)
{
    // An earlier script must be joined first, because assigning to a std::thread that is still
    // joinable calls std::terminate.
    Join();
    thread_ = std::thread([this, script = std::move(script)] { script(*this); });
}

void ScriptedServer::Join()
{
    if (thread_.joinable())
        thread_.join();
}

platform::UniqueFd ScriptedServer::Accept(int timeoutMs)
{
    // A timeout or a failed wait yields an empty descriptor, which ServeAll treats as the end of
    // serving.
    if (platform::WaitFd(listen_.get(), POLLIN, timeoutMs, -1) != platform::IoResult::Ok)
        return {};
    bool refused = false;
    platform::UniqueFd fd = platform::AcceptPeer(listen_.get(), &refused);
    if (fd.valid())
        ++connections_;
    return fd;
}

bool ScriptedServer::Recv(int fd, pipe_command* request, int timeoutMs)
{
    std::memset(request, 0, sizeof *request);
    size_t got = 0;
    bool truncated = false;
    // Only a complete record of exactly sizeof(pipe_command) bytes counts. A short or truncated
    // record, a timeout or an error returns false and records nothing.
    if (platform::RecvRecord(fd, request, sizeof *request, &got, &truncated, timeoutMs) != platform::IoResult::Ok ||
        got != sizeof *request || truncated)
        return false;
    // The lock is needed because requests() is read from the test thread while the script thread
    // appends.
    std::lock_guard lock(mutex_);
    requests_.push_back(*request);
    return true;
}

bool ScriptedServer::Send(int fd, const void* data, size_t size)
{
    return platform::SendRecord(fd, data, size, 5000) == platform::IoResult::Ok;
}

void ScriptedServer::ServeAll(uint32_t status, int idleMs)
{
    for (;;) {
        // Serving ends when no new connection arrives within idleMs. The inner loop ends when a
        // receive fails, for example when the peer closes or stays idle. Send results are ignored.
        platform::UniqueFd fd = Accept(idleMs);
        if (!fd.valid())
            return;
        pipe_command request;
        while (Recv(fd.get(), &request, idleMs))
            Send(fd.get(), MakeReply(request.code, status));
    }
}

std::vector<pipe_command> ScriptedServer::requests()
{
    std::lock_guard lock(mutex_);
    return requests_;
}
