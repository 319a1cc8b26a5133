// Test helpers: a real Plexard process on a runtime directory of its own, and
// a raw client of its local socket.
#pragma once

#include "common/pipe_records.h"
#include "platform/local_socket.h"

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// A fresh 0700 directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class PlexardProcess {
public:
    // Starts build/bin/Plexard with PLEXARD_RUNTIME_DIR=runtimeDir and the extra
    // variables; its standard output and error go to files in outputDir.
    // With brokenStdout, standard output is a pipe whose reading end is already closed.
    PlexardProcess(const std::string& runtimeDir, const std::string& outputDir,
                   const std::map<std::string, std::string>& env = {}, bool brokenStdout = false);
    ~PlexardProcess();   // SIGKILL and reap if still running

    pid_t pid() const { return pid_; }
    // Waits (bounded) until the socket accepts a connection; returns it.
    platform::UniqueFd connect(int timeoutMs = 5000) const;
    // Waits (bounded) for the process to end; returns its wait status or -1.
    int waitExit(int timeoutMs = 5000);
    void signal(int sig) const;
    std::string output() const;   // standard output so far
    std::string errors() const;   // standard error so far

private:
    std::string runtimeDir_;
    std::string outPath_;
    std::string errPath_;
    pid_t pid_ = -1;
};

std::string SocketPath(const std::string& runtimeDir);

// Request builder: zero record with the code and optional text fields.
pipe_command MakeRequest(uint32_t code);

struct Reply {
    platform::IoResult result = platform::IoResult::Error;
    std::vector<uint8_t> bytes;
    uint32_t status() const;
    std::string text(size_t offset) const;   // zero-terminated text at offset
};

bool SendRequest(int fd, const pipe_command& request);
bool SendBytes(int fd, const void* data, size_t size);
Reply ReadReply(int fd, int timeoutMs = 5000);

// A 128-bit WEP key request: work that stays inside the backend, whose answer
// is known from its passphrase, so it serves as a marker in a stream of replies.
pipe_command Wep128Request(const std::string& passphrase);

// Replies come in request order, so when the answer to this marker is the next
// message, nothing else (a stray or duplicate reply) was sent before it.
void ExpectMarkerIsNext(int fd, const std::string& tag, int timeoutMs = 5000);
