// The simulator's SOAP peers at work: every extender with "soap = yes" and every router of the
// description gets its address on the simulator's interface and an HTTP listener there, and
// each request is answered by the SOAP service and recorded.
#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "sim/description.h"
#include "sim/http_server.h"
#include "sim/soap_service.h"

namespace plcsim {

class SoapPeers {
public:
    using LogFn = std::function<void(const std::string&)>;
    SoapPeers(LogFn log, LogFn verbose) : log_(std::move(log)), verbose_(std::move(verbose)) {}
    // Stops serving, then removes the addresses and interfaces it added.
    ~SoapPeers();

    // Nothing to serve: true at once. Otherwise the addresses go onto iface (an extender's on a
    // macvlan interface with the extender's MAC, so that its ARP answers and the TCP frames
    // agree), a listener opens per peer, and the requests are recorded in
    // stateDir/soap-requests.log when stateDir is given.
    bool Start(const NetworkSpec& spec, const std::string& origin, const std::string& iface,
               const std::string& stateDir, std::string* error);

private:
    HttpResponse Answer(size_t peer, const HttpRequest& request);
    bool Run(const std::vector<std::string>& argv, std::string* error);
    bool GiveAddress(const SoapPeer& peer, size_t index, const std::string& iface, std::string* error);

    LogFn log_, verbose_;
    std::vector<SoapPeer> peers_;
    std::mutex mutex_;   // the peers' state and the record, between the server thread and the end
    std::FILE* record_ = nullptr;
    int seq_ = 0;
    HttpServer server_;
    std::vector<std::vector<std::string>> undo_;   // commands that remove what was added, in order
};

}  // namespace plcsim
