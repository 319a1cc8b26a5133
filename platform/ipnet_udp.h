// UDP datagrams of the extender protocol: limited broadcasts that leave through
// one chosen interface, and a listener on a fixed port.
#pragma once

#include "platform/local_socket.h"

#include <cstddef>
#include <cstdint>

namespace platform {

// A UDP socket allowed to broadcast and tied to the interface ifname, so that
// 255.255.255.255 leaves where the adapters are and not by the default route.
// Invalid when ifname is empty or any step fails (errno tells why).
UniqueFd OpenUdpBroadcast(const char* ifname);

// Sends one datagram to 255.255.255.255:port. True when the whole datagram went.
bool SendUdpBroadcast(int fd, uint16_t port, const void* data, size_t size);

// A UDP socket bound to port on every address, shared with other listeners of
// the same port (SO_REUSEADDR).
UniqueFd OpenUdpListener(uint16_t port);
// The same, taking only datagrams that arrive on interface ifname (never those
// sent over loopback or from another interface's network).
UniqueFd OpenUdpListener(uint16_t port, const char* ifname);

enum class UdpRecv {
    Datagram,   // *got bytes stored (a longer datagram is cut to the buffer)
    Timeout,
    Error,
};

// Waits up to timeoutMs (poll) for one datagram.
UdpRecv RecvUdp(int fd, void* buf, size_t size, size_t* got, int timeoutMs);
// The same, also giving the sender's IPv4 address (host order; 0 when unknown).
UdpRecv RecvUdpFrom(int fd, void* buf, size_t size, size_t* got, int timeoutMs, uint32_t* from);

}  // namespace platform
