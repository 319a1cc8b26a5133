// The host's own IP configuration per Ethernet interface: MAC, first IPv4
// address and mask, default gateway. A source interface lets tests inject a
// snapshot instead of reading the running system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr size_t kMaxHostAdapters = 8;

// Texts are dotted-quad ASCII, NUL-padded; "0.0.0.0" when the interface has none.
struct HostAdapter {
    int ifindex = 0;
    uint8_t address[8] = {};   // hardware address; the first 6 bytes are the MAC
    char ip[16] = {};
    char mask[16] = {};
    char gateway[16] = {};
};

class HostAdapterSource {
public:
    virtual ~HostAdapterSource() = default;
    // At most kMaxHostAdapters entries, in interface-index order.
    virtual std::vector<HostAdapter> Snapshot() = 0;
};

// Reads getifaddrs() and the main routing table of the current namespace.
class SystemHostAdapters final : public HostAdapterSource {
public:
    std::vector<HostAdapter> Snapshot() override;
};

// A fixed list, for tests.
class FixedHostAdapters final : public HostAdapterSource {
public:
    explicit FixedHostAdapters(std::vector<HostAdapter> adapters = {}) : adapters_(std::move(adapters)) {}
    void Set(std::vector<HostAdapter> adapters) { adapters_ = std::move(adapters); }
    std::vector<HostAdapter> Snapshot() override { return adapters_; }

private:
    std::vector<HostAdapter> adapters_;
};

// Fills a 16-byte text field with a dotted quad (network-order address).
void FormatIpv4(uint32_t networkOrder, char out[16]);

}  // namespace platform
