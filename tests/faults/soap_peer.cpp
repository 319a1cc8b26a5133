/*
 * Runs a one-thread TCP server that imitates a faulty SOAP endpoint. The constructor binds and
 * listens, then starts Run. Run accepts one connection at a time, counts it and hands it to Serve.
 * Serve first reads the whole request through ReadRequest, then answers as the mode says. A pipe
 * is the stop signal: the destructor writes one byte to it, which wakes Run's poll and cuts a Slow
 * pause short. Only after joining the thread does it close the held connections, the listener and
 * the pipe.
 */
#include "soap_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// 3 << 20 is 3,145,728 bytes; Megabytes mode announces exactly this as Content-Length and sends
// that many body bytes.
constexpr size_t kMegabytes = 3u << 20;   // beyond any sane bound on a SOAP reply
// Upper bound on the whole of ReadRequest, checked between 50 ms polls, so a client that never
// finishes its request holds the peer for about two seconds at most.
constexpr int kReadWaitMs = 2000;

bool SendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of
        // SIGPIPE, which would end the test process; partial sends resume from the offset.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// Reads the head and as much body as Content-Length announces (bounded in time).
void ReadRequest(int fd)
{
    std::string in;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadWaitMs);
    // npos means the end of the head has not been seen yet; after that, want is the total byte
    // count the request must reach.
    size_t want = std::string::npos;
    while (std::chrono::steady_clock::now() < deadline) {
        if (want == std::string::npos) {
            const size_t end = in.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t length = 0;
                std::string head = in.substr(0, end);
                for (char& c : head)
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                const size_t at = head.find("content-length:");
                if (at != std::string::npos)
                    length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
                // Example: a head ending at offset 100 with Content-Length: 50 gives want = 100 +
                // 4 + 50 = 154 bytes.
                want = end + 4 + length;
            }
        }
        if (want != std::string::npos && in.size() >= want)
            return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // End of stream or an error ends the read early; the caller answers anyway.
        if (n <= 0)
            return;
        in.append(buf, size_t(n));
    }
}

std::string Head(int status, size_t length)
{
    // Any status other than 200 gets the 500 reason text.
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Internal Server Error") +
           "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

}  // namespace

MisbehavingPeer::MisbehavingPeer(const std::string& address, int port, Mode mode, std::string goodBody, int slowMs)
    : mode_(mode), goodBody_(std::move(goodBody)), slowMs_(slowMs)
{
    // Without the pipe nothing is opened and listen_ stays -1, so ok() reports false.
    if (::pipe(stop_) != 0)
        return;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    ::inet_pton(AF_INET, address.c_str(), &a.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    listen_ = fd;
    // The thread starts only after listen_ is set, since Run polls it.
    thread_ = std::thread([this] { Run(); });
}

MisbehavingPeer::~MisbehavingPeer()
{
    // Not joinable when construction failed, so no stop byte is written then.
    if (thread_.joinable()) {
        const char b = 0;
        (void)!::write(stop_[1], &b, 1);
        thread_.join();
    }
    // Held connections are closed only after the join, so Serve can no longer add to held_.
    for (int fd : held_)
        ::close(fd);
    for (int fd : {listen_, stop_[0], stop_[1]})
        if (fd >= 0)
            ::close(fd);
}

void MisbehavingPeer::Run()
{
    for (;;) {
        pollfd p[2] = {{listen_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        // An infinite wait: only a connection or the stop byte wakes the loop, and a stop is seen
        // before any further accept.
        if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
            return;
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Counted before Serve, so the first connection sees requests_ == 1.
        ++requests_;
        // Serve runs on this thread, so a slow or long reply delays every later accept.
        Serve(fd);
    }
}

void MisbehavingPeer::Serve(int fd)
{
    ReadRequest(fd);
    // OnceThenSilent resolves to Slow for the first request (a good body after slowMs_) and to
    // Silent for every later one.
    const Mode mode = mode_ == Mode::OnceThenSilent ? (requests_ == 1 ? Mode::Slow : Mode::Silent) : mode_;
    switch (mode) {
    case Mode::OnceThenSilent:
    case Mode::Silent:
        held_.push_back(fd);   // open and mute until the peer stops
        return;
    case Mode::Slow: {
        // Waits slowMs_ unless the stop byte arrives; the reply is sent either way.
        pollfd p{stop_[0], POLLIN, 0};
        ::poll(&p, 1, slowMs_);
        SendAll(fd, Head(200, goodBody_.size()) + goodBody_);
        break;
    }
    case Mode::Status500: {
        const std::string fault =
            "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail><UPnPError "
            "xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>501</errorCode><errorDescription>Action "
            "Failed</errorDescription></UPnPError></detail></s:Fault></s:Body></s:Envelope>";
        SendAll(fd, Head(500, fault.size()) + fault);
        break;
    }
    case Mode::Megabytes: {
        // A well-formed start, then one element's text that never ends soon enough.
        const std::string open = goodBody_.substr(0, goodBody_.find("</"));
        if (SendAll(fd, Head(200, kMegabytes) + open)) {
            const std::string chunk(64 * 1024, 'x');
            // Counting starts at open.size(), so the body totals exactly kMegabytes; the last
            // chunk is cut to the remainder.
            for (size_t sent = open.size(); sent < kMegabytes; sent += chunk.size())
                if (!SendAll(fd, chunk.substr(0, std::min(chunk.size(), kMegabytes - sent))))
                    break;   // the client gave up: what we want
        }
        break;
    }
    case Mode::CloseMidReply:
        // Content-Length promises the whole body, but only half is sent (101 bytes gives 50)
        // before the socket closes.
        SendAll(fd, Head(200, goodBody_.size()) + goodBody_.substr(0, goodBody_.size() / 2));
        break;
    }
    ::close(fd);
}
