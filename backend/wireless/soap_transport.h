// One SOAP exchange over HTTP POST, done by libcurl.
//
// The exchange fails (false) on a transport error, an HTTP status other than
// 200, a reply body larger than the limit, or a body that is not well-formed
// XML. Nothing is sent through a proxy, whatever the environment says.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct SoapTransportSettings {
    long connect_timeout_ms = 30000;
    long total_timeout_ms = 30000;
    size_t max_reply_bytes = 1 << 20;
    // When set, no exchange runs past it: the exchanges of one command share
    // the time its client waits for the reply, however many there are.
    std::chrono::steady_clock::time_point deadline{};
    // Tests serve the device's ports from ephemeral loopback ports.
    uint16_t (*map_port)(uint16_t port) = nullptr;
};

// The settings every exchange uses; tests shorten the time-outs here.
SoapTransportSettings& SoapTransport();

// "http://<host>:<port>/soap/server_sa/", or empty when the host is not a
// dotted IPv4 address or the port is not a number from 1 to 65535: the host
// comes from the network or the pipe and must not be able to change the URL.
std::string SoapEndpointUrl(std::string_view host, std::string_view port);

// POSTs the envelope with the SOAPAction text; on success *reply holds the body.
bool SoapPost(const std::string& url, std::string_view action, const std::string& envelope,
              std::string* reply);
