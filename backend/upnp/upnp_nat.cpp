/*
 * Finds a UPnP Internet gateway and asks it for a port mapping, using plain BSD sockets.
 * discovery() multicasts an SSDP search on a UDP socket and takes each answer whose description
 * URL points back at its sender. get_description() then fetches that document over TCP through
 * tcp_connect, SendAll and ReceiveAll, and parser_description() walks it down to a WAN IP or PPP
 * connection service and stores its control URL, which add_port_mapping() posts a SOAP request to.
 * Every wait is cut by WithinSearch to what is left of search_deadline_, which is set only while
 * discovery() runs, and every failure goes through Fail, which sets status_ to kUpnpFailed and
 * keeps the message.
 */
#include "backend/upnp/upnp_nat.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

#include "backend/upnp/url.h"
#include "backend/upnp/xml_escape.h"
#include "backend/upnp/xml_reader.h"

namespace upnp {
namespace {

constexpr char kSsdpGroup[] = "239.255.255.250";
constexpr std::uint16_t kSsdpPort = 1900;
// The search asks only for WAN connection devices; its HOST line names the same group and port as
// kSsdpGroup and kSsdpPort, but the destination actually used is the sockaddr built from those
// constants in discovery().
constexpr std::string_view kSearch =
    "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMan:\"ssdp:discover\"\r\nMX: 5\r\n"
    "ST: urn:schemas-upnp-org:device:WANConnectionDevice:1\r\n\r\n";

// Device types of the three nesting levels parser_description descends through, in this order:
// gateway, WAN device, WAN connection device.
constexpr char kGatewayDevice[] = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
constexpr char kWanDevice[] = "urn:schemas-upnp-org:device:WANDevice:1";
constexpr char kWanConnectionDevice[] = "urn:schemas-upnp-org:device:WANConnectionDevice:1";
// Either service type is accepted; the first one listed in the serviceList is taken.
constexpr char kServiceWanIp[] = "urn:schemas-upnp-org:service:WANIPConnection:1";
constexpr char kServiceWanPpp[] = "urn:schemas-upnp-org:service:WANPPPConnection:1";

// Size of one recv in ReceiveAll; the whole answer is still capped by kUpnpMaxDocument.
constexpr std::size_t kReceiveChunk = 102400;

using Clock = std::chrono::steady_clock;

// The format attribute lets the compiler check each call's arguments against its printf format.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    // Two passes: the first vsnprintf only measures, so the va_list is copied beforehand because
    // that pass consumes it. The second prints into out.size() + 1 bytes, room for the NUL that
    // std::string keeps past size(). A negative count yields an empty string.
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

// Sends the search to the group. Linux has no route to a multicast group
// unless one is set up (Windows keeps one on every interface), and a PC
// without a default gateway, the case the lookup is for, often has none: the
// search then goes out on every IPv4 interface that is up and takes
// multicast. False when it left on none.
bool SendSearch(int fd, std::string_view search, const sockaddr_in& group)
{
    // The lambda sends on whatever IP_MULTICAST_IF the socket has at the moment, so after each
    // setsockopt below the same call leaves by that interface.
    const auto send = [&] {
        return sendto(fd, search.data(), search.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&group),
                      sizeof group) >= 0;
    };
    if (send()) return true;
    // Only an unreachable network leads to the per-interface retry; any other send error fails at
    // once.
    if (errno != ENETUNREACH) return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool sent = false;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        const unsigned wanted = IFF_UP | IFF_MULTICAST;
        // Skips entries without an IPv4 address, interfaces that are down or lack multicast, and
        // loopback.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & wanted) != wanted ||
            (i->ifa_flags & IFF_LOOPBACK))
            continue;
        ip_mreqn via{};
        via.imr_address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        via.imr_ifindex = static_cast<int>(if_nametoindex(i->ifa_name));
        // One interface that takes the datagram is enough for true; interfaces that fail are
        // skipped, and the socket keeps the last interface set.
        if (setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &via, sizeof via) == 0 && send()) sent = true;
    }
    freeifaddrs(list);
    return sent;
}

// Zero or negative ms returns at once, so a pause cut to nothing by a spent search deadline costs
// no time.
void Pause(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Never negative: a deadline 250 ms ahead gives 250, one 3 ms behind gives 0.
int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Text of the first child called name, or empty.
std::string ChildText(const XmlHandle& node, std::string_view name)
{
    const std::string* text = XmlText(XmlChild(node, name, 0), 0);
    return text ? *text : std::string();
}

// Among list's device children, the first whose deviceType is type.
XmlHandle FindDevice(const XmlHandle& list, std::string_view type)
{
    // Only direct children of list are searched; a device without deviceType gives empty text and
    // so matches no non-empty type.
    for (const XmlHandle& device : list->children)
        if (XmlNameMatches(device, "device") && ChildText(device, "deviceType") == type) return device;
    return nullptr;
}

// A text that goes into a request header: no line breaks, quotes or controls.
bool HeaderSafe(std::string_view text)
{
    // Rejects bytes below 0x20 (CR and LF among them), DEL and the double quote, since
    // service_type_ goes inside the quoted SOAPACTION header. Bytes above 0x7f pass.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '"') return false;
    return true;
}

}  // namespace

UPNPNAT::UPNPNAT() = default;

// The copy gets the texts, status, counts and timings; unused_, both sockets and search_deadline_
// start empty, so a copy is never bound by a running discovery's deadline.
UPNPNAT::UPNPNAT(const UPNPNAT& other)
    : service_type_(other.service_type_),
      describe_url_(other.describe_url_),
      control_url_(other.control_url_),
      base_url_(other.base_url_),
      service_describe_url_(other.service_describe_url_),
      description_info_(other.description_info_),
      last_error_(other.last_error_),
      status_(other.status_),
      attempts_(other.attempts_),
      interval_(other.interval_),
      timings_(other.timings_)
{
}

// Assignment drops this object's own sockets and clears unused_, but leaves its search_deadline_
// as it was.
UPNPNAT& UPNPNAT::operator=(const UPNPNAT& other)
{
    if (this == &other) return *this;
    service_type_ = other.service_type_;
    describe_url_ = other.describe_url_;
    control_url_ = other.control_url_;
    base_url_ = other.base_url_;
    service_describe_url_ = other.service_describe_url_;
    description_info_ = other.description_info_;
    last_error_ = other.last_error_;
    unused_.clear();
    udp_socket_.reset();
    tcp_socket_.reset();
    status_ = other.status_;
    attempts_ = other.attempts_;
    interval_ = other.interval_;
    timings_ = other.timings_;
    return *this;
}

UPNPNAT::~UPNPNAT() = default;

// Returns false so that a failing step can end with return Fail(...).
bool UPNPNAT::Fail(std::string message)
{
    status_ = kUpnpFailed;
    last_error_ = std::move(message);
    return false;
}

// Outside discovery() ms passes unchanged; inside, 2000 with 700 ms left gives 700, and 0 once the
// deadline has passed.
int UPNPNAT::WithinSearch(int ms) const
{
    if (!search_deadline_) return ms;
    return std::min(ms, MsLeft(*search_deadline_));
}

void UPNPNAT::set_description(std::string_view url, std::string_view document)
{
    describe_url_ = std::string(url);
    description_info_ = std::string(document);
}

// attempts bounds both the search loop and each connect loop; the pauses between attempts come
// from timings_.pauseMs.
bool UPNPNAT::init(int attempts, int interval)
{
    // BSD sockets need no library start-up.
    attempts_ = attempts;
    interval_ = interval;
    status_ = kUpnpInit;
    return true;
}

bool ParseSearchAnswer(std::string_view answer, std::string* url)
{
    // The answer is text: a NUL ends it.
    answer = answer.substr(0, answer.find('\0'));
    if (answer.find("200 OK") == std::string_view::npos) return false;
    const std::size_t begin = answer.find("http://");
    if (begin == std::string_view::npos) return false;
    const std::size_t end = answer.find('\r', begin);
    if (end == std::string_view::npos) return false;
    *url = std::string(answer.substr(begin, end - begin));
    return true;
}

// fromLen must cover a whole sockaddr_in, and the URL host must be an IPv4 literal equal to the
// sender's address; the port is not compared.
bool LocationIsSender(std::string_view url, const sockaddr_in& from, socklen_t fromLen)
{
    UrlParts parts;
    in_addr host{};
    return fromLen >= sizeof from && from.sin_family == AF_INET && SplitUrl(url, &parts) &&
           inet_pton(AF_INET, parts.host.c_str(), &host) == 1 && host.s_addr == from.sin_addr.s_addr;
}

bool UPNPNAT::discovery()
{
    constexpr char kNotFound[] = "Fail to find an UPNP NAT.\n";
    // Non-blocking, so each receive waits through WaitFd with a bound instead of blocking in
    // recvfrom.
    udp_socket_.reset(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!udp_socket_.valid()) return Fail(kNotFound);
    const int on = 1;
    // The result of SO_BROADCAST is not checked; the search goes to a multicast group either way.
    setsockopt(udp_socket_.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(kSsdpPort);
    inet_pton(AF_INET, kSsdpGroup, &group.sin_addr);
    if (!SendSearch(udp_socket_.get(), kSearch, group)) {
        // Sent nowhere: no answer can come, so waiting is pointless.
        udp_socket_.reset();
        return Fail(kNotFound);
    }

    // The deadline starts after the search has left; EndSearch clears it on every return, so steps
    // called on their own afterwards run with their plain timings.
    search_deadline_ = Clock::now() + std::chrono::milliseconds(timings_.searchMs);
    struct EndSearch {
        UPNPNAT* nat;
        ~EndSearch() { nat->search_deadline_.reset(); }
    } endSearch{this};
    std::vector<char> buffer(kUpnpDatagramBuffer);
    // Each wait, answer or failed read uses one attempt; the loop also ends once searchMs has
    // passed, whatever attempts remain.
    for (int attempt = 0; attempt < attempts_ && !SearchOver(); ++attempt) {
        // Waiting for the datagram up to the pause is the pause of an empty receive.
        if (platform::WaitFd(udp_socket_.get(), POLLIN, WithinSearch(timings_.pauseMs), -1) !=
            platform::IoResult::Ok)
            continue;
        // An empty or failed read uses up its attempt without a pause.
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = recvfrom(udp_socket_.get(), buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (got <= 0) continue;
        std::string url;
        // An answer without "200 OK" or a URL is skipped like a foreign one, at no pause.
        if (!ParseSearchAnswer(std::string_view(buffer.data(), static_cast<std::size_t>(got)), &url))
            continue;
        // Any host on the LAN can answer a search; follow only a description
        // on the host that answered, or one device could point the router
        // search at another. Such an answer costs no pause.
        if (!LocationIsSender(url, from, fromLen))
            continue;
        // describe_url_ holds the URL last tried, so after a failed search it names the last
        // answer followed.
        describe_url_ = std::move(url);
        // Both steps share the search deadline through WithinSearch, so a slow description fetch
        // shortens the rest of the search.
        if (get_description() && parser_description()) {
            udp_socket_.reset();
            status_ = kUpnpDiscovered;
            return true;
        }
        // Only a followed answer whose fetch or parse failed costs a pause.
        Pause(WithinSearch(timings_.pauseMs));
    }
    udp_socket_.reset();
    return Fail(kNotFound);
}

bool UPNPNAT::tcp_connect(const char* host, int port)
{
    // Any earlier connection is closed first, also when this call then fails.
    tcp_socket_.reset();
    const std::string failed =
        Format("Fail to connect to %s:%i (using TCP)\n", host ? host : "", port);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    // host must be a dotted IPv4 literal and port within 1-65535; names are not resolved.
    if (!host || port < 1 || port > 65535 || inet_pton(AF_INET, host, &peer.sin_addr) != 1)
        return Fail(failed);

    // Each attempt uses a fresh socket; a failed attempt only closes it.
    for (int attempt = 0; attempt < attempts_; ++attempt) {
        // The pause comes only before retries and is cut to what is left of a running search.
        if (attempt > 0) Pause(WithinSearch(timings_.pauseMs));
        if (SearchOver()) break;
        platform::UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd.valid()) continue;
        // A non-blocking connect usually returns EINPROGRESS; writability then signals the end,
        // and SO_ERROR tells whether it succeeded.
        if (connect(fd.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
            if (errno != EINPROGRESS) continue;
            if (platform::WaitFd(fd.get(), POLLOUT, WithinSearch(timings_.connectMs), -1) !=
                platform::IoResult::Ok)
                continue;
            int error = 0;
            socklen_t len = sizeof error;
            if (getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) continue;
        }
        tcp_socket_ = std::move(fd);
        status_ = kUpnpConnected;
        return true;
    }
    return Fail(failed);
}

bool UPNPNAT::SendAll(std::string_view data)
{
    // One deadline covers the whole send, however many partial writes it takes.
    const auto deadline = Clock::now() + std::chrono::milliseconds(WithinSearch(timings_.replyMs));
    while (!data.empty()) {
        const ssize_t n = send(tcp_socket_.get(), data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        // A zero count and retryable errors fall through to waiting for writability; any other
        // error fails.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        if (platform::WaitFd(tcp_socket_.get(), POLLOUT, MsLeft(deadline), -1) != platform::IoResult::Ok)
            return false;
    }
    return true;
}

UPNPNAT::Received UPNPNAT::ReceiveAll(std::string* out)
{
    out->clear();
    const auto deadline = Clock::now() + std::chrono::milliseconds(WithinSearch(timings_.replyMs));
    std::vector<char> chunk(kReceiveChunk);
    // A gateway that keeps the connection open ends its answer by Content-Length.
    bool headersSeen = false;
    std::size_t scanned = 0;
    std::optional<std::size_t> announced;
    for (;;) {
        if (!headersSeen) {
            // Rescans from 3 bytes before the previous end, so a "\r\n\r\n" split across two reads
            // is still found: after 100 bytes the next scan starts at byte 97.
            const std::size_t from = scanned > 3 ? scanned - 3 : 0;
            headersSeen = out->find("\r\n\r\n", from) != std::string::npos;
            scanned = out->size();
            if (headersSeen) announced = HttpAnswerLength(*out);
        }
        if (announced && out->size() >= *announced) return Received::Whole;
        // Without a Content-Length the answer ends where the peer stops.
        const Received ended = announced ? Received::CutShort : Received::Whole;
        const int left = MsLeft(deadline);
        if (left == 0) return ended;
        if (platform::WaitFd(tcp_socket_.get(), POLLIN, left, -1) != platform::IoResult::Ok) return ended;
        const ssize_t n = recv(tcp_socket_.get(), chunk.data(), chunk.size(), 0);
        if (n == 0) return ended;
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return ended;
        }
        // Checked before appending, so out never grows past kUpnpMaxDocument.
        if (out->size() + static_cast<std::size_t>(n) > kUpnpMaxDocument) return Received::TooLarge;
        out->append(chunk.data(), static_cast<std::size_t>(n));
    }
}

bool UPNPNAT::get_description()
{
    UrlParts url;
    if (!SplitUrl(describe_url_, &url)) return Fail("Failed to parseURl: " + describe_url_ + "\n");
    if (!tcp_connect(url.host.c_str(), url.port)) return false;
    const std::string request =
        Format("GET %s HTTP/1.1\r\nHost: %s:%d\r\n\r\n", url.path.c_str(), url.host.c_str(), url.port);
    if (!SendAll(request)) {
        tcp_socket_.reset();
        return Fail(Format("Fail to send the description request to %s:%d\n", url.host.c_str(), url.port));
    }
    std::string document;
    const Received received = ReceiveAll(&document);
    // The connection is closed whatever the outcome; each fetch opens its own.
    tcp_socket_.reset();
    if (received == Received::TooLarge)
        return Fail(Format("The device description at %s is larger than %zu bytes.\n",
                           describe_url_.c_str(), kUpnpMaxDocument));
    if (received == Received::CutShort)
        return Fail(Format("The device description at %s ended before its announced length.\n",
                           describe_url_.c_str()));
    // The document is kept only when read whole within the size limit.
    description_info_ = std::move(document);
    return true;
}

bool UPNPNAT::parser_description()
{
    const XmlHandle root = XmlParse(description_info_, "root");
    if (XmlIsEmpty(root))
        return Fail("The device descripe XML file is not a valid XML file. Cann't find root element.\n");

    base_url_ = ChildText(root, "URLBase");
    if (base_url_.empty()) {
        const std::size_t slash = describe_url_.find('/', 7);
        if (describe_url_.size() < 7 || slash == std::string::npos)
            return Fail("Fail to get base_URL from XMLNode \"URLBase\" or describe_url.\n");
        base_url_ = describe_url_.substr(0, slash);
    }

    // The gateway device must be a direct child of root, and each next device a direct child of
    // the previous one's deviceList.
    const XmlHandle gateway = FindDevice(root, kGatewayDevice);
    if (XmlIsEmpty(gateway))
        return Fail("Fail to find device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n");
    const XmlHandle gatewayList = XmlChild(gateway, "deviceList", 0);
    if (XmlIsEmpty(gatewayList))
        return Fail(" Fail to find deviceList of device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n");
    const XmlHandle wan = FindDevice(gatewayList, kWanDevice);
    if (XmlIsEmpty(wan)) return Fail("Fail to find device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n");
    const XmlHandle wanList = XmlChild(wan, "deviceList", 0);
    if (XmlIsEmpty(wanList))
        return Fail(" Fail to find deviceList of device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n");
    const XmlHandle connection = FindDevice(wanList, kWanConnectionDevice);
    if (XmlIsEmpty(connection))
        return Fail("Fail to find device \"urn:schemas-upnp-org:device:WANConnectionDevice:1\"\n");
    const XmlHandle services = XmlChild(connection, "serviceList", 0);
    if (XmlIsEmpty(services))
        return Fail(" Fail to find serviceList of device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n");

    XmlHandle found;
    for (const XmlHandle& service : services->children) {
        if (!XmlNameMatches(service, "service")) continue;
        const std::string* type = XmlText(XmlChild(service, "serviceType", 0), 0);
        if (type && (*type == kServiceWanIp || *type == kServiceWanPpp)) {
            found = service;
            break;
        }
    }
    if (XmlIsEmpty(found))
        return Fail("can't find  \" SERVICE_WANIP \" or \" SERVICE_WANPPP \" service.\n");

    service_type_ = ChildText(found, "serviceType");
    // Both URLs are resolved against base_url_, which came from URLBase or from the description
    // URL.
    control_url_ = MakeAbsoluteUrl(base_url_, ChildText(found, "controlURL"));
    service_describe_url_ = MakeAbsoluteUrl(base_url_, ChildText(found, "SCPDURL"));
    tcp_socket_.reset();
    // Status 4 also marks that control_url_ is ready for add_port_mapping.
    status_ = kUpnpControlUrlFound;
    return true;
}

bool UPNPNAT::add_port_mapping(const char* description, const char* internal_client,
                               std::uint16_t external_port, std::uint16_t internal_port,
                               const char* protocol)
{
    const std::string_view desc = description ? description : "";
    const std::string_view client = internal_client ? internal_client : "";
    const std::string_view proto = protocol ? protocol : "";
    const std::string refused =
        "Fail to add port mapping (" + std::string(desc) + "/" + std::string(proto) + ")\n";

    UrlParts url;
    // control_url_ comes from parser_description or a copy; without it the mapping fails before
    // any connection.
    if (!SplitUrl(control_url_, &url)) return Fail("Fail to parseURl: " + describe_url_ + "\n");
    // Checked before connecting, since service_type_ is written raw into the SOAPACTION header.
    if (!HeaderSafe(service_type_)) return Fail(refused);
    if (!tcp_connect(url.host.c_str(), url.port)) return false;

    // Caller texts are XML-escaped into the body; the ports are printed as plain unsigned numbers.
    const std::string content = Format(
        "<NewRemoteHost></NewRemoteHost>\r\n<NewExternalPort>%u</NewExternalPort>\r\n"
        "<NewProtocol>%s</NewProtocol>\r\n<NewInternalPort>%u</NewInternalPort>\r\n"
        "<NewInternalClient>%s</NewInternalClient>\r\n<NewEnabled>1</NewEnabled>\r\n"
        "<NewPortMappingDescription>%s</NewPortMappingDescription>\r\n"
        "<NewLeaseDuration>63072000</NewLeaseDuration>\r\n",
        static_cast<unsigned>(external_port), XmlEscape(proto).c_str(),
        static_cast<unsigned>(internal_port), XmlEscape(client).c_str(), XmlEscape(desc).c_str());
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
        "<s:Body>\r\n"
        "<u:AddPortMapping xmlns:u=\"" + XmlEscape(service_type_) + "\">\r\n" + content +
        "</u:AddPortMapping>\r\n"
        "</s:Body>\r\n"
        "</s:Envelope>\r\n";
    // Content-Length counts only the body bytes, as the header is sent ahead of them.
    const std::string header = Format(
        "POST %s HTTP/1.1\r\nHOST: %s:%u\r\nSOAPACTION:\"%s#%s\"\r\n"
        "CONTENT-TYPE: text/xml ; charset=\"utf-8\"\r\nContent-Length: %d \r\n\r\n",
        url.path.c_str(), url.host.c_str(), static_cast<unsigned>(url.port), service_type_.c_str(),
        "AddPortMapping", static_cast<int>(body.size()));

    std::string answer;
    const bool sent = SendAll(header + body);
    // The answer counts only if read whole, and it must then contain "200 OK" somewhere.
    const bool fits = sent && ReceiveAll(&answer) == Received::Whole;
    tcp_socket_.reset();
    if (!fits || answer.find("200 OK") == std::string::npos) return Fail(refused);
    status_ = kUpnpMappingAdded;
    return true;
}

std::optional<std::size_t> HttpAnswerLength(std::string_view answer)
{
    const std::size_t headerEnd = answer.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) return std::nullopt;
    const std::string_view headers = answer.substr(0, headerEnd);
    // The leading "\r\n" matches only at the start of a header line, so the status line is never
    // taken; case is ignored, and the first Content-Length header wins.
    constexpr std::string_view kLength = "\r\ncontent-length:";
    for (std::size_t i = 0; i + kLength.size() <= headers.size(); ++i) {
        if (strncasecmp(headers.data() + i, kLength.data(), kLength.size()) != 0) continue;
        std::size_t j = i + kLength.size();
        while (j < headers.size() && (headers[j] == ' ' || headers[j] == '\t')) ++j;
        std::size_t length = 0;
        bool digits = false;
        // Past the document limit the exact number no longer matters.
        while (j < headers.size() && headers[j] >= '0' && headers[j] <= '9') {
            // Once length passes kUpnpMaxDocument it stops growing, so it stays at most ten times
            // that limit plus nine, cannot overflow, and still exceeds what ReceiveAll accepts.
            if (length <= kUpnpMaxDocument) length = length * 10 + static_cast<std::size_t>(headers[j] - '0');
            digits = true;
            ++j;
        }
        // A Content-Length without digits counts as absent, so the answer is then read until the
        // peer closes.
        if (!digits) return std::nullopt;
        // Headers end at offset 116 with "Content-Length: 300" give 116 + 4 + 300 = 420 bytes in
        // all.
        return headerEnd + 4 + length;
    }
    return std::nullopt;
}

int LookupGatewayAddress(char* routerAddress, std::size_t size)
{
    UPNPNAT nat;
    nat.init(5, 10);
    if (!nat.discovery()) return 0;
    const std::string address = GatewayAddressFromDescriptionUrl(nat.description_url());
    // size must hold the address and its terminating NUL: an 11-character address needs size 12,
    // otherwise nothing is copied and the result is 0.
    if (address.empty() || !routerAddress || address.size() + 1 > size) return 0;
    std::memcpy(routerAddress, address.c_str(), address.size() + 1);
    return 1;
}

}  // namespace upnp
