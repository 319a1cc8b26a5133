/*
 * Provides the local building blocks of the backend: an owning descriptor, an eventfd stop flag,
 * an owner-only SOCK_SEQPACKET listener on a path with peer-credential checks, and record send and
 * receive. WaitFd is the shared wait. SendRecord and RecvRecord first try a non-blocking call and
 * wait only when it would block. A readable stopFd ends any wait early.
 */
#include "local_socket.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

void UniqueFd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

EventFd::EventFd() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void EventFd::set()
{
    const uint64_t one = 1;
    // A full counter is still "set"; nothing to do on EAGAIN.
    [[maybe_unused]] ssize_t n = ::write(fd_.get(), &one, sizeof one);
}

void EventFd::reset()
{
    uint64_t value;
    // Reading empties the whole counter at once, however many set calls came before; on an empty
    // counter it fails with EAGAIN, which is ignored.
    [[maybe_unused]] ssize_t n = ::read(fd_.get(), &value, sizeof value);
}

bool EventFd::isSet() const
{
    pollfd p{fd_.get(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

static bool FillAddress(const std::string& path, sockaddr_un* addr)
{
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    // The path and its terminator must fit in sun_path, so a path of sizeof sun_path characters or
    // more is refused.
    if (path.size() >= sizeof addr->sun_path)
        return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

UniqueFd ListenSeqpacket(const std::string& path, std::string* error)
{
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return UniqueFd();
    };
    sockaddr_un addr;
    if (!FillAddress(path, &addr)) {
        errno = ENAMETOOLONG;
        return fail(path);
    }
    struct stat st {};
    // lstat does not follow a symlink, so only an actual socket file is removed; any other file
    // makes the call fail with EEXIST.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            errno = EEXIST;
            return fail(path + " (not a socket, left alone)");
        }
        ::unlink(path.c_str());   // left behind by a backend that died
    }
    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return fail("socket");
    // Create the file with no access for others from the start, then pin it to 0600.
    const mode_t old = ::umask(0177);
    const int rc = ::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::umask(old);
    if (rc != 0)
        return fail("bind " + path);
    if (::chmod(path.c_str(), 0600) != 0)
        return fail("chmod " + path);
    if (::listen(fd.get(), 16) != 0)
        return fail("listen");
    return fd;
}

UniqueFd AcceptPeer(int listenFd, bool* refused)
{
    if (refused) *refused = false;
    UniqueFd fd(::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC));
    if (!fd.valid())
        return fd;
    ucred cred {};
    socklen_t len = sizeof cred;
    // Only peers running with the backend's effective uid or as root are kept; a refused
    // connection is closed on return, and *refused tells it apart from a failed accept, which also
    // returns an invalid descriptor.
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 ||
        (cred.uid != ::geteuid() && cred.uid != 0)) {
        if (refused) *refused = true;
        return UniqueFd();
    }
    return fd;
}

bool PeerCredentials(int fd, pid_t* pid, uid_t* uid)
{
    ucred cred {};
    socklen_t len = sizeof cred;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    if (pid) *pid = cred.pid;
    if (uid) *uid = cred.uid;
    return true;
}

UniqueFd ConnectSeqpacket(const std::string& path)
{
    sockaddr_un addr;
    if (!FillAddress(path, &addr))
        return UniqueFd();
    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return fd;
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return UniqueFd();
    return fd;
}

IoResult WaitFd(int fd, short events, int timeoutMs, int stopFd)
{
    using Clock = std::chrono::steady_clock;
    // A negative timeout means no deadline: wait stays -1 and poll waits without limit. Otherwise
    // the time left is recomputed each round, so EINTR does not restart the full timeout.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        pollfd p[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
        const int n = ::poll(p, stopFd >= 0 ? 2 : 1, wait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return IoResult::Error;
        }
        if (n == 0)
            return IoResult::Timeout;
        // The stop descriptor is checked first, so a stop wins even when fd is ready at the same
        // moment.
        if (stopFd >= 0 && (p[1].revents & POLLIN))
            return IoResult::Stopped;
        if (p[0].revents & events)
            return IoResult::Ok;
        // Hang-up or error without any requested event is Closed; POLLIN together with POLLHUP
        // still gives Ok, and the following read then sees the shutdown.
        if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL))
            return IoResult::Closed;
    }
}

IoResult SendRecord(int fd, const void* data, size_t size, int timeoutMs, int stopFd)
{
    if (fd < 0)
        return IoResult::Error;
    for (;;) {
        // MSG_NOSIGNAL turns a closed peer into EPIPE instead of SIGPIPE, and MSG_DONTWAIT makes a
        // full buffer fail with EAGAIN rather than block.
        const ssize_t n = ::send(fd, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(size))
            return IoResult::Ok;
        if (n >= 0)
            return IoResult::Error;   // a SEQPACKET send is all or nothing
        if (errno == EINTR)
            continue;
        if (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN)
            return IoResult::Closed;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return IoResult::Error;
        const IoResult waited = WaitFd(fd, POLLOUT, timeoutMs, stopFd);
        if (waited != IoResult::Ok)
            return waited;
    }
}

IoResult RecvRecord(int fd, void* buf, size_t size, size_t* got, bool* truncated,
                    int timeoutMs, int stopFd)
{
    if (got) *got = 0;
    if (truncated) *truncated = false;
    if (fd < 0)
        return IoResult::Error;
    for (;;) {
        // With MSG_TRUNC the call returns the full record length even when the buffer is shorter:
        // size 64 and a 100-byte record give *got 64 and *truncated true, and the rest is
        // discarded.
        const ssize_t n = ::recv(fd, buf, size, MSG_DONTWAIT | MSG_TRUNC);
        if (n > 0) {
            if (got) *got = static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size;
            if (truncated) *truncated = static_cast<size_t>(n) > size;
            return IoResult::Ok;
        }
        if (n == 0)
            return IoResult::Closed;   // orderly shutdown; SEQPACKET has no empty records here
        if (errno == EINTR)
            continue;
        if (errno == ECONNRESET || errno == ENOTCONN)
            return IoResult::Closed;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return IoResult::Error;
        const IoResult waited = WaitFd(fd, POLLIN, timeoutMs, stopFd);
        if (waited != IoResult::Ok)
            return waited;
    }
}

}  // namespace platform
