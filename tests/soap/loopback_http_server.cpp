/*
 * Runs a one-thread HTTP server on a free loopback port for tests. The constructor binds the port
 * and starts the thread. Run accepts connections one at a time, and Serve reads one request,
 * records it and writes back what the script returns. The script runs on the server thread, and
 * the recorded requests and the connection count are shared with the test under mutex_. The
 * destructor's byte on the stop pipe makes every wait return false, which ends both the connection
 * in progress and the accept loop.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <strings.h>

namespace {

// Waits for the descriptor or the stop pipe; false when stopping.
bool WaitReadable(int fd, int stop_fd)
{
    // The stop pipe is polled beside fd and is never drained, so once the destructor writes its
    // byte every later call returns false at once.
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
    for (;;) {
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (fds[1].revents == 0);
    }
}

bool SendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool HttpRequest::Header(const std::string& name, std::string* value) const
{
    for (const auto& line : headers) {
        const size_t colon = line.find(':');
        // The colon must sit exactly at the name's length, so a longer header name with the same
        // prefix does not match, and neither does a space before the colon.
        if (colon == std::string::npos || colon != name.size() ||
            ::strncasecmp(line.c_str(), name.c_str(), name.size()) != 0)
            continue;
        size_t start = colon + 1;
        // Only leading spaces are removed: "content-length:  12" gives "12", and trailing text is
        // kept.
        while (start < line.size() && line[start] == ' ')
            ++start;
        *value = line.substr(start);
        return true;
    }
    return false;
}

// Content-Length is the body's byte count, and every answer carries Connection: close; an empty
// body gives Content-Length: 0.
HttpAnswer HttpStatus(int status, const std::string& reason, const std::string& body)
{
    HttpAnswer a;
    a.bytes = "HTTP/1.1 " + std::to_string(status) + " " + reason +
              "\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\n\r\n" + body;
    return a;
}

HttpAnswer Http200(const std::string& body)
{
    return HttpStatus(200, "OK", body);
}

LoopbackHttpServer::LoopbackHttpServer(std::function<HttpAnswer(const HttpRequest&)> script)
    : script_(std::move(script))
{
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The address keeps port zero, so bind picks a free port and getsockname reads it back; any
    // failed step throws before the thread exists.
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_fd_, 16) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe2(stop_pipe_, O_CLOEXEC) != 0)
        throw std::runtime_error("loopback server: cannot listen");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    (void)!::write(stop_pipe_[1], "x", 1);
    // Joining before the closes keeps the thread from polling descriptors that are already closed.
    thread_.join();
    ::close(listen_fd_);
    ::close(stop_pipe_[0]);
    ::close(stop_pipe_[1]);
}

std::vector<HttpRequest> LoopbackHttpServer::requests()
{
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackHttpServer::connections()
{
    std::lock_guard lock(mutex_);
    return connections_;
}

void LoopbackHttpServer::Run()
{
    while (WaitReadable(listen_fd_, stop_pipe_[0])) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        {
            std::lock_guard lock(mutex_);
            // Counted at accept, before any byte is read, so a client that connects and sends
            // nothing still counts.
            ++connections_;
        }
        // Connections are served one after another, so a held-open answer delays the next accept
        // until it ends.
        Serve(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::Serve(int fd)
{
    // Read the head, then the body by its Content-Length.
    std::string data;
    size_t head_end = std::string::npos;
    size_t want = 0;
    char buf[4096];
    for (;;) {
        // The body starts four bytes past head_end: with the blank line at 100 and Content-Length
        // 20, reading stops once 124 bytes are in.
        if (head_end != std::string::npos && data.size() >= head_end + 4 + want)
            break;
        if (!WaitReadable(fd, stop_pipe_[0]))
            return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        data.append(buf, static_cast<size_t>(n));
        // The head is parsed as soon as the blank line first appears, only to learn
        // Content-Length; without that header want stays 0 and the body is empty.
        if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos) {
            HttpRequest probe;
            size_t pos = data.find("\r\n");
            // Each header runs from two bytes past one CRLF to the next; the loop ends when pos
            // reaches head_end, the first CRLF of the blank line.
            while (pos < head_end) {
                const size_t next = data.find("\r\n", pos + 2);
                probe.headers.push_back(data.substr(pos + 2, next - pos - 2));
                pos = next;
            }
            std::string length;
            if (probe.Header("Content-Length", &length))
                want = std::stoul(length);
        }
    }
    HttpRequest request;
    size_t pos = data.find("\r\n");
    request.request_line = data.substr(0, pos);
    while (pos < head_end) {
        const size_t next = data.find("\r\n", pos + 2);
        request.headers.push_back(data.substr(pos + 2, next - pos - 2));
        pos = next;
    }
    request.body = data.substr(head_end + 4, want);
    {
        // Stored before the script runs, so a request is recorded even when sending its answer
        // then fails.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }

    const HttpAnswer answer = script_(request);
    if (!SendAll(fd, answer.bytes.data(), answer.bytes.size()))
        return;
    const std::string filler(64 * 1024, 'x');
    // Filler goes out in 64 KiB chunks, with the last one cut to what remains; 8388608 bytes make
    // 128 full chunks.
    for (size_t sent = 0; sent < answer.stream_bytes; sent += filler.size()) {
        if (!SendAll(fd, filler.data(), std::min(filler.size(), answer.stream_bytes - sent)))
            return;
    }
    if (!SendAll(fd, answer.tail.data(), answer.tail.size()))
        return;
    if (answer.hold_open) {
        // Until the client gives up (it closes) or the test ends.
        while (WaitReadable(fd, stop_pipe_[0]) && ::recv(fd, buf, sizeof buf, 0) > 0) {
        }
    }
}
