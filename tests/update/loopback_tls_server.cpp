#include "loopback_tls_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cstring>

// The length is the body size in bytes, e.g. "version=3\n" gives "Content-Length: 10".
std::string HttpAnswer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nConnection: close\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

LoopbackTlsServer::LoopbackTlsServer(const std::string& cert_file, const std::string& key_file,
                                     TlsAnswer answer)
    : answer_(std::move(answer)) {
    ctx_ = SSL_CTX_new(TLS_server_method());
    // SSL_CTX_free accepts null, so this path also covers a failed SSL_CTX_new; listen_fd_ stays
    // -1, so ok() is false.
    if (ctx_ == nullptr || SSL_CTX_use_certificate_chain_file(ctx_, cert_file.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx_);
        ctx_ = nullptr;
        return;
    }
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // sin_port is still 0 from the value-initialisation, so bind picks any free port and
    // getsockname writes the real one back into addr.
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_fd_, 8) != 0 ||
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe2(stop_pipe_, O_CLOEXEC) != 0) {
        if (listen_fd_ >= 0)
            ::close(listen_fd_);
        listen_fd_ = -1;
        return;
    }
    port_ = ntohs(addr.sin_port);
    // The thread starts last, once every member that Run and Serve read is set.
    thread_ = std::thread([this] { Run(); });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    // The thread is joinable only if the constructor reached its end; the byte makes stop_pipe_[0]
    // readable.
    if (thread_.joinable()) {
        (void)!::write(stop_pipe_[1], "x", 1);
        thread_.join();
    }
    // Descriptors left at -1 by a failed constructor are skipped.
    for (int fd : {listen_fd_, stop_pipe_[0], stop_pipe_[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    SSL_CTX_free(ctx_);
}

size_t LoopbackTlsServer::requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackTlsServer::Run() {
    // One connection at a time is enough: each test makes one request.
    while (true) {
        pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
        // The stop pipe is checked even when a connection is also pending, so stopping wins.
        if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0)
            return;
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Serving on this thread means a second client waits in the listen backlog until the first
        // connection is closed.
        Serve(fd);
        ::close(fd);
    }
}

void LoopbackTlsServer::Serve(int fd) {
    const auto wait_for_stop_or_close = [&] {
        // Hold the connection without a word until the client gives up or the test ends.
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
        while (::poll(fds, 2, -1) > 0 && fds[1].revents == 0) {
            char sink[512];
            if (::recv(fd, sink, sizeof sink, 0) <= 0)
                return;
        }
    };
    if (answer_.silent_before_tls) {
        wait_for_stop_or_close();
        return;
    }
    // A client that stops mid-handshake must not hold the server forever.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, fd);
    // A failed handshake, e.g. a client that rejects the certificate, skips reading and counting,
    // so requests() stays 0.
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buf[1024];
        // Only the head up to the blank line is read, capped at 16384 bytes; a body after it is
        // ignored.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0)
                break;
            request.append(buf, static_cast<size_t>(n));
        }
        if (request.find("\r\n\r\n") != std::string::npos) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++requests_;
            }
            if (answer_.silent_after_tls) {
                wait_for_stop_or_close();
            } else {
                bool sent = SSL_write(ssl, answer_.head_and_body.data(),
                                      static_cast<int>(answer_.head_and_body.size())) > 0;
                const std::string filler(4096, 'x');
                // Filler goes out in 4096-byte writes, e.g. 1 << 20 bytes take 256 writes; the
                // first failed write ends the loop.
                for (size_t left = answer_.filler_bytes; sent && left > 0;) {
                    const size_t n = std::min(left, filler.size());
                    sent = SSL_write(ssl, filler.data(), static_cast<int>(n)) > 0;
                    left -= n;
                }
                SSL_shutdown(ssl);
            }
        }
    }
    // Every SSL object made by SSL_new is freed here; Run closes the socket itself.
    SSL_free(ssl);
}
