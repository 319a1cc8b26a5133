// A small HTTP server on 127.0.0.1 that plays a device's SOAP service in tests.
// Each connection gets one request read and one scripted answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpRequest {
    std::string request_line;
    std::vector<std::string> headers;  // as received, without line ends
    std::string body;

    // The value of the first header of that name (case-insensitive), or nothing.
    bool Header(const std::string& name, std::string* value) const;
};

struct HttpAnswer {
    std::string bytes;          // sent as they are
    size_t stream_bytes = 0;    // then this many filler bytes
    std::string tail;           // then these
    bool hold_open = false;     // then keep the connection open without a word
};

HttpAnswer Http200(const std::string& body);
HttpAnswer HttpStatus(int status, const std::string& reason, const std::string& body);

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::function<HttpAnswer(const HttpRequest&)> script);
    ~LoopbackHttpServer();

    uint16_t port() const { return port_; }
    std::vector<HttpRequest> requests();
    size_t connections();

private:
    void Run();
    void Serve(int fd);

    std::function<HttpAnswer(const HttpRequest&)> script_;
    int listen_fd_ = -1;
    int stop_pipe_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    size_t connections_ = 0;
    std::thread thread_;
};
