/*
 * Runs a small HTTP/1.1 server on its own thread. Listen binds one or more IPv4 listening sockets,
 * Start launches Run with the handler and a note callback, and Stop signals the stop_ eventfd and
 * joins. Run polls the listeners and all connections together and reads each connection until
 * ParseHttpRequest sees a whole request. It then serialises the handler's response, or a 400 or
 * 413 for a refused request, and writes it out. Each connection serves exactly one request and has
 * a fixed deadline from accept. Listen calls belong before Start, since Run walks listeners_ from
 * its own thread.
 */
#include "sim/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace plcsim {
namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string TrimSpaces(std::string s)
{
    // Only spaces and tabs are trimmed; an all-blank string gives "".
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Phrases for the statuses this server produces; any other status gets "Error".
const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Error";
    }
}

// Every response announces Connection: close, matching Run's one request per connection;
// Content-Length is the body's byte count.
std::string Serialize(const HttpResponse& r)
{
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
    out += "Content-Type: " + r.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    out += "Connection: close\r\nServer: plcsim\r\n\r\n";
    out += r.body;
    return out;
}

using Clock = std::chrono::steady_clock;

// in gathers received bytes until a whole request parses, out holds the serialised response and
// sent counts how much of it is written. answering switches the poll interest from reading to
// writing, and deadline is set at accept and never extended.
struct Connection {
    platform::UniqueFd fd;
    size_t listener = 0;
    Clock::time_point deadline;
    std::string in;
    std::string out;
    size_t sent = 0;
    bool answering = false;
};

}  // namespace

// Names match case-insensitively and the first match wins; a missing header gives "", so an
// empty-valued header looks absent.
std::string HttpRequest::Header(const std::string& name) const
{
    const std::string want = Lower(name);
    for (const auto& [n, v] : headers)
        if (Lower(n) == want) return v;
    return "";
}

// Returns 0 when more bytes are needed, -1 with *error set for a malformed or oversized request,
// and 1 with *out filled. The head limit applies both before any blank line arrives and to a
// complete head, so a client cannot grow the buffer without end.
int ParseHttpRequest(const std::string& buf, HttpRequest* out, std::string* error)
{
    const size_t headEnd = buf.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        if (buf.size() > HttpServer::kMaxHead) {
            *error = "request head too large";
            return -1;
        }
        return 0;
    }
    if (headEnd > HttpServer::kMaxHead) {
        *error = "request head too large";
        return -1;
    }
    HttpRequest r;
    size_t pos = 0;
    bool first = true;
    while (pos < headEnd) {
        size_t eol = buf.find("\r\n", pos);
        if (eol == std::string::npos || eol > headEnd) eol = headEnd;
        const std::string line = buf.substr(pos, eol - pos);
        pos = eol + 2;
        if (first) {
            first = false;
            const size_t s1 = line.find(' ');
            const size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
            // The request line needs exactly two spaces, as in "GET /x HTTP/1.1"; a target holding
            // a space is refused.
            if (s2 == std::string::npos || line.find(' ', s2 + 1) != std::string::npos) {
                *error = "bad request line";
                return -1;
            }
            r.method = line.substr(0, s1);
            r.target = line.substr(s1 + 1, s2 - s1 - 1);
            r.version = line.substr(s2 + 1);
            if (r.version != "HTTP/1.1" && r.version != "HTTP/1.0") {
                *error = "bad HTTP version";
                return -1;
            }
            continue;
        }
        const size_t colon = line.find(':');
        // A line without a colon or with an empty name is refused; values are trimmed and
        // duplicate headers are kept in order.
        if (colon == std::string::npos || colon == 0) {
            *error = "bad header line";
            return -1;
        }
        r.headers.emplace_back(line.substr(0, colon), TrimSpaces(line.substr(colon + 1)));
    }
    // Any Transfer-Encoding header is refused, whatever its value.
    if (!r.Header("Transfer-Encoding").empty()) {
        *error = "chunked bodies are not taken";
        return -1;
    }
    size_t length = 0;
    const std::string cl = r.Header("Content-Length");
    if (!cl.empty()) {
        // Seven digits at most (up to 9999999) keep stoul in range before the kMaxBody comparison;
        // signs and spaces are refused.
        if (cl.size() > 7 || cl.find_first_not_of("0123456789") != std::string::npos) {
            *error = "bad Content-Length";
            return -1;
        }
        length = std::stoul(cl);
        if (length > HttpServer::kMaxBody) {
            *error = "body too large";
            return -1;
        }
    }
    const size_t bodyStart = headEnd + 4;
    // An incomplete body waits for more bytes; bytes after the body are ignored.
    if (buf.size() - bodyStart < length) return 0;
    r.body = buf.substr(bodyStart, length);
    *out = std::move(r);
    return 1;
}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Listen(uint32_t ip, uint16_t port, std::string* error)
{
    platform::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        *error = std::string("tcp socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(port);
    sin.sin_addr.s_addr = htonl(ip);
    // On failure the socket is released when fd leaves scope, and the message reports errno from
    // whichever call failed.
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0 || ::listen(fd.get(), 16) != 0) {
        char addr[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &sin.sin_addr, addr, sizeof addr);
        *error = std::string("listen on ") + addr + ":" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    listeners_.push_back(std::move(fd));
    return true;
}

bool HttpServer::Start(Handler handler, Note note, std::string* error)
{
    if (!stop_.valid()) {
        *error = "no eventfd";
        return false;
    }
    handler_ = std::move(handler);
    note_ = std::move(note);
    thread_ = std::thread([this] { Run(); });
    return true;
}

void HttpServer::Stop()
{
    // Does nothing if Start never ran; after the join thread_ is no longer joinable, so the
    // destructor's call is harmless.
    if (thread_.joinable()) {
        stop_.set();
        thread_.join();
    }
}

void HttpServer::Run()
{
    std::vector<Connection> conns;
    for (;;) {
        // fds holds stop_ at index 0, then one entry per listener, then one per connection in
        // conns order; the index arithmetic below relies on this.
        std::vector<pollfd> fds;
        fds.push_back({stop_.fd(), POLLIN, 0});
        for (const platform::UniqueFd& l : listeners_)
            fds.push_back({l.get(), short(conns.size() < kMaxConnections ? POLLIN : 0), 0});
        const auto now = Clock::now();
        int timeout = -1;
        for (const Connection& c : conns) {
            fds.push_back({c.fd.get(), short(c.answering ? POLLOUT : POLLIN), 0});
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count();
            // Waits until the nearest deadline plus 1 ms: 300 ms left gives 301, and a deadline
            // already 5 ms past gives 0. With no connections the timeout stays -1 and poll waits
            // indefinitely.
            const int ms = int(std::max<long long>(0, left + 1));
            timeout = timeout < 0 ? ms : std::min(timeout, ms);
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) {
            note_(std::string("http poll: ") + std::strerror(errno));
            return;
        }
        // A stop request wins over pending work; open connections are destroyed with conns.
        if (fds[0].revents & POLLIN) return;

        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (!(fds[1 + i].revents & POLLIN)) continue;
            platform::UniqueFd fd(::accept4(listeners_[i].get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!fd.valid()) continue;
            Connection c;
            c.fd = std::move(fd);
            c.listener = i;
            c.deadline = Clock::now() + std::chrono::milliseconds(kConnectionMs);
            // Accepted connections are appended after fds was built, so they have no entry this
            // round; the bound base + i < fds.size() leaves them for the next poll.
            conns.push_back(std::move(c));
        }

        const size_t base = 1 + listeners_.size();
        std::vector<bool> done(conns.size(), false);
        for (size_t i = 0; i < conns.size() && base + i < fds.size(); ++i) {
            Connection& c = conns[i];
            const short ev = fds[base + i].revents;
            if (!c.answering && (ev & (POLLIN | POLLHUP | POLLERR))) {
                char buf[8192];
                const ssize_t n = ::recv(c.fd.get(), buf, sizeof buf, 0);
                if (n <= 0) {
                    // n == 0 means the peer closed; EAGAIN or EINTR is a spurious wake and keeps
                    // the connection.
                    if (n == 0 || (errno != EAGAIN && errno != EINTR)) done[i] = true;
                    continue;
                }
                c.in.append(buf, size_t(n));
                HttpRequest req;
                std::string why;
                // The whole buffer is parsed again after every read, so a request split over
                // several reads completes later.
                const int got = ParseHttpRequest(c.in, &req, &why);
                if (got == 0) continue;
                HttpResponse resp;
                if (got < 0) {
                    note_("http: refused a request: " + why);
                    // The two "too large" errors give 413; every other refusal gives 400.
                    resp.status = why.find("large") != std::string::npos ? 413 : 400;
                    resp.contentType = "text/plain";
                    resp.body = why + "\n";
                } else {
                    // The listener index tells the handler which bound address the request came in
                    // on.
                    resp = handler_(c.listener, req);
                }
                c.out = Serialize(resp);
                c.answering = true;
            } else if (c.answering && (ev & (POLLOUT | POLLHUP | POLLERR))) {
                const ssize_t n = ::send(c.fd.get(), c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (n < 0) {
                    if (errno != EAGAIN && errno != EINTR) done[i] = true;
                    continue;
                }
                c.sent += size_t(n);
                // Once everything is sent, the write side is shut and the connection is marked
                // done, so it is dropped at the end of this round.
                if (c.sent == c.out.size()) {
                    ::shutdown(c.fd.get(), SHUT_WR);
                    done[i] = true;
                }
            }
        }
        const auto later = Clock::now();
        for (size_t i = 0; i < conns.size(); ++i)
            if (!done[i] && later >= conns[i].deadline) {
                note_("http: connection closed after " + std::to_string(kConnectionMs) + " ms without a whole request");
                done[i] = true;
            }
        // Compaction keeps the remaining connections in their original order.
        size_t keep = 0;
        for (size_t i = 0; i < conns.size(); ++i)
            if (!done[i]) {
                if (keep != i) conns[keep] = std::move(conns[i]);
                ++keep;
            }
        conns.resize(keep);
    }
}

}  // namespace plcsim
