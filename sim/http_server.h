// A small HTTP/1.1 server for the simulator's SOAP peers: listens on given IPv4 address and
// port pairs, reads one request per connection (request line, headers, a body announced by
// Content-Length), hands it to a callback and writes its answer, then closes. Runs on a thread
// of its own with one poll() over every socket; bounded sizes and a deadline per connection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/local_socket.h"

namespace plcsim {

struct HttpRequest {
    std::string method, target, version;
    std::vector<std::pair<std::string, std::string>> headers;   // names as sent
    std::string body;
    // The first header of that name, case-insensitive; empty when absent.
    std::string Header(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/xml; charset=\"utf-8\"";
    std::string body;
};

// Parses a complete request head and body from buf. Returns 1 when a whole request is in buf,
// 0 when more bytes are needed, -1 when the request is malformed or too large (*error says why).
int ParseHttpRequest(const std::string& buf, HttpRequest* out, std::string* error);

class HttpServer {
public:
    // listener is the index of the Listen call that accepted the connection.
    using Handler = std::function<HttpResponse(size_t listener, const HttpRequest&)>;
    using Note = std::function<void(const std::string&)>;

    HttpServer() = default;
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Before Start: one listening socket on ip (host order) and port.
    bool Listen(uint32_t ip, uint16_t port, std::string* error);
    // Serves on a thread until Stop or destruction. note receives connection-level problems.
    bool Start(Handler handler, Note note, std::string* error);
    void Stop();

    static constexpr size_t kMaxHead = 16 * 1024;
    static constexpr size_t kMaxBody = 256 * 1024;
    static constexpr int kConnectionMs = 5000;
    static constexpr size_t kMaxConnections = 64;

private:
    void Run();

    std::vector<platform::UniqueFd> listeners_;
    platform::EventFd stop_;
    Handler handler_;
    Note note_;
    std::thread thread_;
};

}  // namespace plcsim
