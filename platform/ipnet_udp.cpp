/*
 * Opens and uses UDP sockets for the extender protocol. Broadcast senders are tied to one
 * interface by SO_BINDTODEVICE. Listeners sit on a fixed port with SO_REUSEADDR and may be tied to
 * an interface the same way. Receiving waits with WaitFd before a non-blocking recvfrom. Each
 * opener returns an invalid UniqueFd as soon as any step fails.
 */
#include "ipnet_udp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {

namespace {

// A UDP socket with one SOL_SOCKET option switched on.
UniqueFd UdpSocketWith(int option)
{
    // If socket fails, the option is not set and the invalid descriptor is returned as is.
    UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    if (fd.valid() && ::setsockopt(fd.get(), SOL_SOCKET, option, &on, sizeof on) != 0)
        return UniqueFd();
    return fd;
}

bool ValidIfname(const char* ifname)
{
    // IFNAMSIZ counts the terminator, so a name has 1 to IFNAMSIZ-1 characters; errno is set so
    // callers see EINVAL as after a failed system call.
    if (ifname == nullptr || ifname[0] == '\0' || std::strlen(ifname) >= IFNAMSIZ) {
        errno = EINVAL;
        return false;
    }
    return true;
}

bool BindToDevice(int fd, const char* ifname)
{
    return ::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, ifname, static_cast<socklen_t>(std::strlen(ifname) + 1)) == 0;
}

bool BindAnyAddress(int fd, uint16_t port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

}  // namespace

UniqueFd OpenUdpBroadcast(const char* ifname)
{
    if (!ValidIfname(ifname))
        return UniqueFd();
    UniqueFd fd = UdpSocketWith(SO_BROADCAST);
    if (fd.valid() && !BindToDevice(fd.get(), ifname))
        return UniqueFd();
    return fd;
}

bool SendUdpBroadcast(int fd, uint16_t port, const void* data, size_t size)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    ssize_t n;
    do {
        n = ::sendto(fd, data, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(size);
}

UniqueFd OpenUdpListener(uint16_t port)
{
    UniqueFd fd = UdpSocketWith(SO_REUSEADDR);
    if (fd.valid() && !BindAnyAddress(fd.get(), port))
        return UniqueFd();
    return fd;
}

UniqueFd OpenUdpListener(uint16_t port, const char* ifname)
{
    if (!ValidIfname(ifname))
        return UniqueFd();
    UniqueFd fd = UdpSocketWith(SO_REUSEADDR);
    // The device is set before the port is bound, so the socket is tied to ifname before any
    // datagram can reach it.
    if (fd.valid() && (!BindToDevice(fd.get(), ifname) || !BindAnyAddress(fd.get(), port)))
        return UniqueFd();
    return fd;
}

UdpRecv RecvUdp(int fd, void* buf, size_t size, size_t* got, int timeoutMs)
{
    uint32_t from = 0;
    return RecvUdpFrom(fd, buf, size, got, timeoutMs, &from);
}

UdpRecv RecvUdpFrom(int fd, void* buf, size_t size, size_t* got, int timeoutMs, uint32_t* from)
{
    *got = 0;
    *from = 0;
    // A negative timeout is clamped to 0, a single immediate check, and not passed on as WaitFd's
    // wait without limit.
    switch (WaitFd(fd, POLLIN, timeoutMs < 0 ? 0 : timeoutMs, -1)) {
    case IoResult::Ok:
        break;
    case IoResult::Timeout:
        return UdpRecv::Timeout;
    default:
        return UdpRecv::Error;
    }
    ssize_t n;
    sockaddr_in sender{};
    socklen_t senderLength;
    do {
        // Reset before each try, because recvfrom overwrites it with the sender's actual address
        // length.
        senderLength = sizeof sender;
        n = ::recvfrom(fd, buf, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&sender), &senderLength);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno == EAGAIN ? UdpRecv::Timeout : UdpRecv::Error;
    *got = static_cast<size_t>(n);
    // The sender is converted to host order and stays 0 when the returned address is too short or
    // not IPv4.
    if (senderLength >= sizeof sender && sender.sin_family == AF_INET)
        *from = ntohl(sender.sin_addr.s_addr);
    return UdpRecv::Datagram;
}

}  // namespace platform
