// Small scripted peers for the gateway client's tests: an HTTP server that
// answers every connection with one scripted reply (or none), and an SSDP
// responder that answers an M-SEARCH with scripted datagrams. Each binds in
// the network namespace of the thread that builds it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/local_socket.h"

namespace upnp::test {

enum class PeerMode {
    ReplyAndClose,  // send the reply, then close
    ReplyAndHold,   // send the reply, keep the connection open
    Silent,         // read the request, never answer, keep the connection open
};

class ScriptedHttpPeer {
public:
    // Listens on address (dotted) at an ephemeral port.
    ScriptedHttpPeer(const std::string& address, std::string reply, PeerMode mode);
    ~ScriptedHttpPeer();
    ScriptedHttpPeer(const ScriptedHttpPeer&) = delete;
    ScriptedHttpPeer& operator=(const ScriptedHttpPeer&) = delete;

    std::uint16_t port() const { return port_; }
    // Every request read so far, in order.
    std::vector<std::string> requests() const;

private:
    void Serve();

    std::string reply_;
    PeerMode mode_;
    platform::UniqueFd listen_;
    platform::EventFd stop_;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

class ScriptedSsdpResponder {
public:
    // Joins 239.255.255.250:1900 on the interface with address localAddress and
    // answers each M-SEARCH with the datagrams, in order, to its sender.
    ScriptedSsdpResponder(const std::string& localAddress, std::vector<std::string> answers);
    ~ScriptedSsdpResponder();
    ScriptedSsdpResponder(const ScriptedSsdpResponder&) = delete;
    ScriptedSsdpResponder& operator=(const ScriptedSsdpResponder&) = delete;

    bool ok() const { return socket_.valid(); }
    std::vector<std::string> searches() const;

private:
    void Serve();

    std::vector<std::string> answers_;
    platform::UniqueFd socket_;
    platform::UniqueFd reply_;
    platform::EventFd stop_;
    mutable std::mutex mutex_;
    std::vector<std::string> searches_;
    std::thread thread_;
};

// A good gateway: a description server and an SSDP responder pointing at it,
// both built in namespace ns at address. ok() is false when they could not be.
struct ScriptedGateway {
    ScriptedGateway(const std::string& ns, const std::string& address);
    bool ok() const { return http && ssdp && ssdp->ok(); }
    // The description's URL, as the search answer gives it.
    std::string location() const;

    std::string address;
    std::unique_ptr<ScriptedHttpPeer> http;
    std::unique_ptr<ScriptedSsdpResponder> ssdp;
};

}  // namespace upnp::test
