/*
 * Implements the scripted HTTP and SSDP peers. Each constructor opens and binds its sockets in the
 * calling thread's namespace, then starts a Serve thread. Serve polls with a 200 ms bound and a
 * stop eventfd, so the destructor's set-then-join ends it promptly. Received requests and searches
 * are appended under a mutex and copied out by the accessors. ScriptedGateway builds both peers
 * inside a namespace through RunIn, with the search answer pointing at the HTTP peer's port.
 */
#include "scripted_peer.h"

#include "descriptions.h"
#include "netns_world.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace upnp::test {
namespace {

// Bounds every wait of the peers so a broken test cannot hang.
constexpr int kPeerWaitMs = 200;

bool Stopped(const platform::EventFd& stop) { return stop.isSet(); }

// Reads one HTTP request: headers, then Content-Length bytes of body.
std::string ReadRequest(int fd, const platform::EventFd& stop)
{
    std::string in;
    char buf[4096];
    // idle counts waits that did not report readable data. 25 of them at 200 ms each cap a quiet
    // connection at about five seconds, after which whatever has arrived is returned.
    for (int idle = 0; idle < 25 && !Stopped(stop);) {
        const std::size_t headerEnd = in.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            std::size_t length = 0;
            const std::size_t at = in.find("Content-Length: ");
            // The header is matched case-sensitively with exactly one space, and 16 is the length
            // of "Content-Length: ". A request without the header is complete at the blank line:
            // with the header end at 100 and no length, it is done once 104 bytes are in.
            if (at != std::string::npos && at < headerEnd) length = std::stoul(in.substr(at + 16));
            // Stops only when the headers and the whole body have both arrived.
            if (in.size() >= headerEnd + 4 + length) break;
        }
        if (platform::WaitFd(fd, POLLIN, kPeerWaitMs, stop.fd()) != platform::IoResult::Ok) {
            ++idle;
            continue;
        }
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // The peer closed the connection or recv failed: the partial request is returned.
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
    }
    return in;
}

void SendAll(int fd, const std::string& data, const platform::EventFd& stop)
{
    std::size_t sent = 0;
    while (sent < data.size() && !Stopped(stop)) {
        // The send is non-blocking and raises no SIGPIPE. A client that has gone away makes send
        // fail with an error, instead of killing the test process or blocking past the stop
        // signal.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        // Any error other than a full buffer drops the rest of the reply without notice.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return;
        // With the buffer full, waits up to 200 ms for room and then retries; a stop signal ends
        // the loop.
        platform::WaitFd(fd, POLLOUT, kPeerWaitMs, stop.fd());
    }
}

}  // namespace

ScriptedHttpPeer::ScriptedHttpPeer(const std::string& address, std::string reply, PeerMode mode)
    : reply_(std::move(reply)), mode_(mode)
{
    listen_.reset(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in at{};
    at.sin_family = AF_INET;
    // The port is left at zero so the kernel picks an ephemeral one, which getsockname then reads
    // back.
    inet_pton(AF_INET, address.c_str(), &at.sin_addr);
    socklen_t len = sizeof at;
    if (bind(listen_.get(), reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        listen(listen_.get(), 8) != 0 ||
        getsockname(listen_.get(), reinterpret_cast<sockaddr*>(&at), &len) != 0) {
        // A failed setup leaves listen_ empty, port 0 and no thread; the destructor's joinable
        // check covers that case.
        listen_.reset();
        return;
    }
    port_ = ntohs(at.sin_port);
    // Started only after the socket is listening, so Serve's first poll has a valid descriptor.
    thread_ = std::thread([this] { Serve(); });
}

ScriptedHttpPeer::~ScriptedHttpPeer()
{
    // Signals the eventfd that Serve polls on, which wakes any wait so the join returns within one
    // poll.
    stop_.set();
    if (thread_.joinable()) thread_.join();
}

std::vector<std::string> ScriptedHttpPeer::requests() const
{
    // Returns a copy, so the caller can inspect it while Serve keeps appending.
    std::lock_guard lock(mutex_);
    return requests_;
}

void ScriptedHttpPeer::Serve()
{
    // Connections in ReplyAndHold and Silent modes are parked here. They stay open until Serve
    // returns and this vector's destruction closes them.
    std::vector<platform::UniqueFd> held;
    while (!Stopped(stop_)) {
        if (platform::WaitFd(listen_.get(), POLLIN, kPeerWaitMs, stop_.fd()) != platform::IoResult::Ok)
            continue;
        platform::UniqueFd peer(accept4(listen_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer.valid()) continue;
        // The request is recorded before any reply, so a Silent peer still counts each connection
        // it read.
        std::string request = ReadRequest(peer.get(), stop_);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        if (mode_ != PeerMode::Silent) SendAll(peer.get(), reply_, stop_);
        if (mode_ != PeerMode::ReplyAndClose) held.push_back(std::move(peer));
    }
}

ScriptedSsdpResponder::ScriptedSsdpResponder(const std::string& localAddress,
                                             std::vector<std::string> answers)
    : answers_(std::move(answers))
{
    socket_.reset(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    // Lets more than one responder in a namespace bind UDP port 1900.
    setsockopt(socket_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(1900);
    // Bound to any address so that datagrams sent to the multicast group are received; a socket
    // bound to a unicast address would not see them.
    at.sin_addr.s_addr = htonl(INADDR_ANY);
    ip_mreq group{};
    inet_pton(AF_INET, "239.255.255.250", &group.imr_multiaddr);
    // The group is joined on the interface that holds localAddress.
    inet_pton(AF_INET, localAddress.c_str(), &group.imr_interface);
    if (bind(socket_.get(), reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        setsockopt(socket_.get(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &group, sizeof group) != 0) {
        socket_.reset();
        return;
    }
    // Answers leave from localAddress, as a gateway's own answers do (the
    // client follows only a description on the host that answered), even
    // where it is not the interface's first address.
    reply_.reset(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, localAddress.c_str(), &from.sin_addr);
    if (bind(reply_.get(), reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
        // Clearing socket_ makes ok() false, and no thread is started.
        socket_.reset();
        return;
    }
    thread_ = std::thread([this] { Serve(); });
}

ScriptedSsdpResponder::~ScriptedSsdpResponder()
{
    stop_.set();
    if (thread_.joinable()) thread_.join();
}

std::vector<std::string> ScriptedSsdpResponder::searches() const
{
    std::lock_guard lock(mutex_);
    return searches_;
}

void ScriptedSsdpResponder::Serve()
{
    char buf[2048];
    while (!Stopped(stop_)) {
        if (platform::WaitFd(socket_.get(), POLLIN, kPeerWaitMs, stop_.fd()) != platform::IoResult::Ok)
            continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        // The sender's address and port are kept so the answers can go back to them.
        const ssize_t n = recvfrom(socket_.get(), buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0) continue;
        {
            std::lock_guard lock(mutex_);
            // A datagram longer than 2048 bytes is recorded truncated.
            searches_.emplace_back(buf, static_cast<std::size_t>(n));
        }
        for (const std::string& answer : answers_)
            sendto(reply_.get(), answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

ScriptedGateway::ScriptedGateway(const std::string& ns, const std::string& at) : address(at)
{
    // Both peers are built on the namespace thread, so their sockets bind inside ns and stay
    // usable from any thread afterwards. If ns cannot be entered, http and ssdp stay null and ok()
    // is false.
    RunIn(ns, [&] {
        http = std::make_unique<ScriptedHttpPeer>(address, HttpOk(Description(DescriptionShape{})),
                                                  PeerMode::ReplyAndClose);
        // location() reads http, which was set just before, so the answer carries the real port.
        ssdp = std::make_unique<ScriptedSsdpResponder>(address, std::vector<std::string>{SearchAnswer(location())});
    });
}

std::string ScriptedGateway::location() const
{
    return "http://" + address + ":" + std::to_string(http ? http->port() : 0) + "/desc.xml";
}

}  // namespace upnp::test
