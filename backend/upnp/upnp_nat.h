// The UPnP gateway client: finds the Internet gateway by an SSDP search, reads
// its device description over HTTP, walks it down to the WAN connection
// service, and can add a port mapping there. Waits are bounded everywhere: a
// peer that never answers, or answers without end, costs a deadline, not a hang.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace upnp {

// Status values of UPNPNAT.
enum UpnpStatus : int {
    kUpnpInit = 0,
    kUpnpDiscovered = 1,
    kUpnpConnected = 2,
    kUpnpControlUrlFound = 4,
    kUpnpMappingAdded = 5,
    kUpnpFailed = 8,
};

// Where the search goes and how long each step may take. The defaults are
// the system's; tests shorten the waits and point the search at their own peer.
// A LAN gateway connects and answers in milliseconds. Each answer of a search
// may cost its connect tries and its reply wait, so without a bound on the
// whole a few answers pointing at an address nobody holds keep the search
// for over a minute; searchMs caps it. The router search runs it twice around
// SOAP exchanges that may take 45 s, and its client waits 60 s.
struct UpnpTimings {
    int pauseMs = 1000;    // between attempts
    int connectMs = 2000;  // one TCP connect attempt
    int replyMs = 5000;    // a whole HTTP answer, from the request on
    int searchMs = 10000;  // a whole discovery, every fetch in it included
};

// A description (or SOAP answer) larger than this is refused.
inline constexpr std::size_t kUpnpMaxDocument = 1024 * 1024;
// One SSDP datagram is read into a buffer of this size.
inline constexpr std::size_t kUpnpDatagramBuffer = 102400;

class UPNPNAT {
public:
    UPNPNAT();
    // A copy takes the texts and numbers; sockets belong to the original only.
    UPNPNAT(const UPNPNAT& other);
    UPNPNAT& operator=(const UPNPNAT& other);
    ~UPNPNAT();

    // Stores the attempt count and the interval; status 0.
    bool init(int attempts, int interval);
    // The whole search; true when a gateway with a WAN IP or PPP connection
    // service was found (status 1).
    bool discovery();
    bool add_port_mapping(const char* description, const char* internal_client,
                          std::uint16_t external_port, std::uint16_t internal_port,
                          const char* protocol);
    const std::string& get_last_error() const { return last_error_; }

    // The steps of discovery, callable on their own.
    bool tcp_connect(const char* host, int port);
    bool get_description();
    bool parser_description();

    int status() const { return status_; }
    const std::string& service_type() const { return service_type_; }
    const std::string& description_url() const { return describe_url_; }
    const std::string& control_url() const { return control_url_; }
    const std::string& base_url() const { return base_url_; }
    const std::string& service_description_url() const { return service_describe_url_; }
    const std::string& description_document() const { return description_info_; }

    // Seams for tests: shorter waits, and a description URL and document to
    // parse without a search.
    void set_timings(const UpnpTimings& timings) { timings_ = timings; }
    void set_description(std::string_view url, std::string_view document);

private:
    bool Fail(std::string message);
    // ms, cut to what is left of the running discovery (0 once it is over).
    int WithinSearch(int ms) const;
    bool SearchOver() const { return search_deadline_ && WithinSearch(1) == 0; }
    bool SendAll(std::string_view data);
    enum class Received { Whole, TooLarge, CutShort };
    // Reads until the peer closes, the deadline passes or an error occurs.
    // TooLarge when the answer grows past kUpnpMaxDocument; CutShort when it
    // announced a Content-Length and ended before it (a shortened document
    // could still parse, into a shortened URL).
    Received ReceiveAll(std::string* out);

    std::string service_type_;
    std::string describe_url_;
    std::string control_url_;
    std::string base_url_;
    std::string service_describe_url_;
    std::string description_info_;
    std::string last_error_;
    std::string unused_;
    platform::UniqueFd udp_socket_;
    platform::UniqueFd tcp_socket_;
    int status_ = kUpnpInit;
    int attempts_ = 0;
    int interval_ = 0;
    UpnpTimings timings_;
    // Set while discovery() runs; not copied.
    std::optional<std::chrono::steady_clock::time_point> search_deadline_;
};

// One SSDP answer: taken when it has "200 OK" and an "http://" followed by a
// "\r"; the description URL runs from "http://" up to that "\r". A NUL ends
// the answer's text.
bool ParseSearchAnswer(std::string_view answer, std::string* url);

// Whether the host of a description URL is the IPv4 address an SSDP answer came
// from (a dotted address; names are not followed).
bool LocationIsSender(std::string_view url, const sockaddr_in& from, socklen_t fromLen);

// The whole length (headers and body) that an HTTP answer announces, once its
// headers are complete and carry a Content-Length; nullopt otherwise (such an
// answer ends when the peer closes).
std::optional<std::size_t> HttpAnswerLength(std::string_view answer);

// The gateway address lookup of the router search: a search with 5 attempts,
// over within the default searchMs (10 s) whatever the LAN answers;
// on success the gateway's dotted address (see GatewayAddressFromDescriptionUrl)
// is copied, zero-terminated, into routerAddress. Returns 1 on success, 0 when
// no gateway was found or its address does not fit.
int LookupGatewayAddress(char* routerAddress, std::size_t size);

}  // namespace upnp
