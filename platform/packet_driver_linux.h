// The packet driver on Linux: one AF_PACKET socket per interface with a
// 32-frame TPACKET_V2 receive ring whose frames are the receive slots.
// A closed interface's socket is kept (not promiscuous, its ring drained on
// the next open) so that re-opening every scan costs no kernel set-up; it is
// closed for good when the interface is no longer listed or the driver ends.
#pragma once

#include <memory>
#include <vector>

#include "platform/packet_driver.h"

namespace platform {

class LinuxPacketDriver final : public PacketDriver {
public:
    LinuxPacketDriver();
    ~LinuxPacketDriver() override;

    bool EnumerateInterfaces(std::vector<PacketInterface>* out) override;
    int Open(const PacketInterface& iface) override;
    void Close(int handle) override;
    bool QueryMac(int handle, uint8_t mac[6]) override;
    bool SetPromiscuous(int handle, bool on) override;
    bool InstallFilter(int handle, const sock_filter* program, size_t count) override;
    bool StartReceiving(int handle) override;
    bool TakeDelivered(int handle, DeliveredFrame* out) override;
    void Repost(int handle, int slot) override;
    SendResult Send(int handle, const uint8_t* frame, size_t length) override;
    int Poll(const int* handles, size_t count, int timeoutMs) override;

private:
    struct Socket;
    Socket* Get(int handle) const;

    std::vector<std::unique_ptr<Socket>> sockets_;   // index = handle; null once closed
};

}  // namespace platform
