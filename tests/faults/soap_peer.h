// A misbehaving SOAP peer on a loopback port of the test's own namespace: it
// takes each request whole, then answers as its mode says. One thread; every
// connection it holds is closed when it stops.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class MisbehavingPeer {
public:
    enum class Mode {
        Silent,        // reads the request and never answers
        Slow,          // a good answer after a pause
        Status500,     // a UPnP fault with HTTP 500
        Megabytes,     // a 200 whose body runs to megabytes
        CloseMidReply, // headers announce a body; half of it, then the connection closes
        OnceThenSilent,// the first request gets a good answer, every later one none
    };

    // Listens on address:port; ok() says whether that worked.
    MisbehavingPeer(const std::string& address, int port, Mode mode, std::string goodBody, int slowMs = 0);
    ~MisbehavingPeer();
    bool ok() const { return listen_ >= 0; }
    int requests() const { return requests_; }

private:
    void Run();
    void Serve(int fd);

    Mode mode_;
    std::string goodBody_;
    int slowMs_;
    int listen_ = -1;
    int stop_[2] = {-1, -1};
    std::vector<int> held_;
    std::atomic<int> requests_{0};
    std::thread thread_;
};
