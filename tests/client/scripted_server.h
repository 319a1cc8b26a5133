// A stand-in for Plexard in tests: a SEQPACKET listener in a fresh runtime
// directory (PLEXARD_RUNTIME_DIR points at it while the server lives) and a
// thread that answers as the test scripts it.
#pragma once

#include "common/pipe_records.h"
#include "platform/local_socket.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A reply of the command's own size: header (zero, status), payload bytes set to fill.
std::vector<uint8_t> MakeReply(uint32_t code, uint32_t status, uint8_t fill = 0);

class ScriptedServer {
public:
    // listen = false: only the runtime directory, no socket (no backend running).
    explicit ScriptedServer(bool listen = true);
    ~ScriptedServer();

    const std::string& dir() const { return dir_; }

    // Runs script on the server thread.
    void Run(std::function<void(ScriptedServer&)> script);
    void Join();

    // Script steps; each is bounded so that a wrong client cannot hang a test.
    platform::UniqueFd Accept(int timeoutMs = 5000);
    bool Recv(int fd, pipe_command* request, int timeoutMs = 5000);
    bool Send(int fd, const void* data, size_t size);
    bool Send(int fd, const std::vector<uint8_t>& reply) { return Send(fd, reply.data(), reply.size()); }

    // A common script: accept connections one after another and answer every
    // request with status (full reply size, zero payload), until no
    // connection arrives for idleMs. Records every request and connection.
    void ServeAll(uint32_t status = PIPE_STATUS_OK, int idleMs = 500);

    std::vector<pipe_command> requests();
    int connections() const { return connections_; }

private:
    std::string dir_;
    std::string oldRuntimeDir_;
    bool hadRuntimeDir_ = false;
    platform::UniqueFd listen_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<pipe_command> requests_;
    std::atomic<int> connections_{0};
};
