// The local socket between Lineview and Plexard: a SOCK_SEQPACKET Unix socket,
// one record per message, waits in poll() that a stop eventfd can end.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace platform {

// Owns one file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// A manual-reset event: readable while set.
class EventFd {
public:
    EventFd();
    bool valid() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }
    void set();
    void reset();
    bool isSet() const;

private:
    UniqueFd fd_;
};

enum class IoResult {
    Ok,
    Timeout,   // the bound ran out
    Stopped,   // the stop event was set
    Closed,    // the peer went away
    Error,
};

// Server side: removes a stale socket file (the caller holds the instance lock),
// binds, restricts the file to its owner and listens.
UniqueFd ListenSeqpacket(const std::string& path, std::string* error);

// Accepts one connection. A peer whose uid is neither ours nor 0 is closed at
// once and an invalid fd is returned with *refused set.
UniqueFd AcceptPeer(int listenFd, bool* refused);

// Client side: one connect attempt (no waiting).
UniqueFd ConnectSeqpacket(const std::string& path);

// The process at the other end of a connected Unix socket (SO_PEERCRED), as it
// was when the connection was made. False when the kernel does not say.
bool PeerCredentials(int fd, pid_t* pid, uid_t* uid);

// Waits until fd is readable (POLLIN) or writable (POLLOUT). timeoutMs < 0 waits
// without bound; stopFd < 0 means no stop event.
IoResult WaitFd(int fd, short events, int timeoutMs, int stopFd);

// Sends one whole record as one message.
IoResult SendRecord(int fd, const void* data, size_t size, int timeoutMs, int stopFd = -1);

// Receives one message into buf. *got is the number of bytes stored (a longer
// message is cut to size and *truncated set).
IoResult RecvRecord(int fd, void* buf, size_t size, size_t* got, bool* truncated,
                    int timeoutMs, int stopFd = -1);

}  // namespace platform
