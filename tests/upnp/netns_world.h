// A two-namespace LAN for the gateway client's integration tests: a gateway
// namespace and a client namespace joined by a veth pair, names made unique by
// pid and a counter, everything removed again by the destructor.
#pragma once

#include <functional>
#include <string>

namespace upnp::test {

inline constexpr char kGatewayAddress[] = "10.77.0.1";
inline constexpr char kClientAddress[] = "10.77.0.2";

class NetnsWorld {
public:
    // multicastRoute: give the client a route for 239.0.0.0/8 (SSDP needs one).
    explicit NetnsWorld(bool multicastRoute = true);
    ~NetnsWorld();
    NetnsWorld(const NetnsWorld&) = delete;
    NetnsWorld& operator=(const NetnsWorld&) = delete;

    bool ok() const { return ok_; }
    const std::string& gateway() const { return gateway_; }
    const std::string& client() const { return client_; }
    const std::string& gatewayIf() const { return gatewayIf_; }
    const std::string& extIf() const { return extIf_; }

private:
    std::string gateway_, client_, gatewayIf_, clientIf_, extIf_, extPeer_;
    bool ok_ = false;
};

// Runs fn on a thread that has entered namespace ns; sockets made there stay
// in ns. False when the namespace could not be entered.
bool RunIn(const std::string& ns, const std::function<void()>& fn);

// Runs a shell command; true when it exits 0.
bool Sh(const std::string& command);
// Runs a shell command and returns its standard output.
std::string ShOut(const std::string& command);

}  // namespace upnp::test
