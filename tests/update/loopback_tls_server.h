// A tiny HTTPS server on 127.0.0.1 for the update check tests: one scripted answer per connection.
#pragma once

#include <openssl/ssl.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct TlsAnswer {
    std::string head_and_body;      // sent after the request has been read
    size_t filler_bytes = 0;        // then this many 'x' (oversized answers)
    bool silent_before_tls = false; // accept the connection, never say a word
    bool silent_after_tls = false;  // finish the handshake, never answer the request
};

class LoopbackTlsServer {
public:
    // cert_file holds the server certificate (PEM), key_file its key.
    LoopbackTlsServer(const std::string& cert_file, const std::string& key_file, TlsAnswer answer);
    ~LoopbackTlsServer();

    bool ok() const { return ctx_ != nullptr && listen_fd_ >= 0; }
    uint16_t port() const { return port_; }
    size_t requests();  // requests read in full

private:
    void Run();
    void Serve(int fd);

    TlsAnswer answer_;
    SSL_CTX* ctx_ = nullptr;
    int listen_fd_ = -1;
    int stop_pipe_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::mutex mutex_;
    size_t requests_ = 0;
    std::thread thread_;
};

// An HTTP/1.1 answer with the given status line and body, closing the connection.
std::string HttpAnswer(const std::string& status, const std::string& body);
