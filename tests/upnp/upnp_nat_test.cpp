// The gateway client without a network: the description walk on fixtures, and
// its HTTP exchanges against scripted peers on loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <string>

#include "backend/upnp/upnp_nat.h"
#include "descriptions.h"
#include "scripted_peer.h"

namespace upnp {
namespace {

using test::Description;
using test::DescriptionShape;
using test::HttpOk;
using test::PeerMode;
using test::ScriptedHttpPeer;

// A WANPPPConnection:1 service with relative SCPD and control URLs; the PPP-only test appends it
// after services the walk must pass over, so both URLs only come out right if they are joined to
// the base.
constexpr char kWanPpp[] =
    "<service><serviceType>urn:schemas-upnp-org:service:WANPPPConnection:1</serviceType>"
    "<SCPDURL>WANPPPCn.xml</SCPDURL><controlURL>/ctl/PPPConn</controlURL></service>";

// Short timings so each failing exchange ends within about a second or two: 10 ms between tries,
// 1000 ms per connect, 1500 ms for a reply; searchMs keeps its default because these tests never
// search.
UpnpTimings Quick()
{
    UpnpTimings t;
    t.pauseMs = 10;
    t.connectMs = 1000;
    t.replyMs = 1500;
    return t;
}

// The client comes back by value, so these tests lean on the copy behaviour checked in
// InitAndCopy; attempts goes to init as its first argument, and Client(2) is used where a refused
// connect is retried.
UPNPNAT Client(int attempts = 1)
{
    UPNPNAT nat;
    nat.init(attempts, 10);
    nat.set_timings(Quick());
    return nat;
}

TEST(SearchAnswer, Table)
{
    struct Case {
        std::string answer;
        const char* url;  // null: passed over
    };
    // Only the first case is accepted: a bare LF, a 404, an https location, a header block cut by
    // a NUL and a LOCATION line with no CRLF end are all passed over, as is an empty answer. The
    // NUL case needs its explicit length of 51, the whole literal, since building it from a plain
    // char pointer would stop at the NUL.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nST: x\r\nLOCATION: http://10.0.0.1:5000/rootDesc.xml\r\n\r\n",
         "http://10.0.0.1:5000/rootDesc.xml"},
        {"HTTP/1.1 200 OK\nLOCATION: http://10.0.0.1:5000/rootDesc.xml\n\n", nullptr},  // no "\r"
        {"HTTP/1.1 404 Not Found\r\nLOCATION: http://10.0.0.1/d.xml\r\n", nullptr},
        {"HTTP/1.1 200 OK\r\nLOCATION: https://10.0.0.1/d.xml\r\n", nullptr},
        {std::string("HTTP/1.1 200 OK\r\n\0LOCATION: http://10.0.0.1/d.xml\r\n", 51), nullptr},
        {"HTTP/1.1 200 OK\r\nLOCATION: http://10.0.0.1/d.xml", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::string url;
        // ASSERT stops this case on a wrong verdict, and the URL is compared only when one is
        // expected, because a rejected answer leaves it unspecified here.
        ASSERT_EQ(ParseSearchAnswer(c.answer, &url), c.url != nullptr);
        if (c.url) {
            EXPECT_EQ(url, c.url);
        }
    }
}

TEST(SearchAnswer, LocationMustBeTheAnsweringHost)
{
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, "10.0.0.1", &from.sin_addr);
    struct Case {
        const char* url;
        bool followed;
    };
    const Case cases[] = {
        {"http://10.0.0.1:5000/rootDesc.xml", true},
        {"http://10.0.0.1/rootDesc.xml", true},
        {"http://10.0.0.2:5000/rootDesc.xml", false},   // another LAN host
        {"http://10.0.0.10:5000/rootDesc.xml", false},  // same leading text
        {"http://10.0.0.1.evil:5000/d.xml", false},
        {"http://gateway.lan:5000/rootDesc.xml", false},  // names are not followed
        {"http://:5000/rootDesc.xml", false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LocationIsSender(c.url, from, sizeof from), c.followed);
    }
    // An address of another family, or cut short, is never the answering host.
    sockaddr_in other = from;
    // The bytes of the IPv4 address stay in place and only the family changes, so the family check
    // alone must reject it.
    other.sin_family = AF_INET6;
    EXPECT_FALSE(LocationIsSender("http://10.0.0.1/d.xml", other, sizeof other));
    // A length of 2 is shorter than sockaddr_in, so the address may not be read even though its
    // bytes match.
    EXPECT_FALSE(LocationIsSender("http://10.0.0.1/d.xml", from, 2));
}

// The result is the full answer size the headers promise, header block plus Content-Length,
// whatever part of the body has arrived. For the first case, 17 bytes of status line, 19 of header
// and 2 of blank line make 38, plus 5 gives 43 while only "ab" is present. The header name is
// matched without regard to case and the space after the colon is optional. Open headers, a
// missing length or a non-numeric length give no size.
TEST(HttpAnswerLength, Table)
{
    EXPECT_EQ(HttpAnswerLength("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab"), 43u);
    EXPECT_EQ(HttpAnswerLength("HTTP/1.1 200 OK\r\nCONTENT-LENGTH:0\r\n\r\n"), 37u);
    EXPECT_EQ(HttpAnswerLength("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"), std::nullopt);  // headers open
    EXPECT_EQ(HttpAnswerLength("HTTP/1.1 200 OK\r\nServer: x\r\n\r\nabc"), std::nullopt);
    EXPECT_EQ(HttpAnswerLength("HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\n"), std::nullopt);
    // A huge announcement stays a large number, never an overflow.
    const auto huge = HttpAnswerLength("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n");
    ASSERT_TRUE(huge.has_value());
    // Staying above kUpnpMaxDocument is what lets a reader refuse such an answer by size alone.
    EXPECT_GT(*huge, kUpnpMaxDocument);
}

TEST(DescriptionWalk, UrlBaseWithRelativeControlUrl)
{
    DescriptionShape shape;
    shape.urlBase = "http://10.0.0.1:5000";
    UPNPNAT nat = Client();
    nat.set_description("http://10.0.0.9:1900/rootDesc.xml", "HTTP/1.1 200 OK\r\n\r\n" + Description(shape));
    ASSERT_TRUE(nat.parser_description()) << nat.get_last_error();
    EXPECT_EQ(nat.status(), kUpnpControlUrlFound);
    EXPECT_EQ(nat.base_url(), "http://10.0.0.1:5000");
    EXPECT_EQ(nat.control_url(), "http://10.0.0.1:5000/ctl/IPConn");
    EXPECT_EQ(nat.service_description_url(), "http://10.0.0.1:5000/WANIPCn.xml");
    EXPECT_EQ(nat.service_type(), "urn:schemas-upnp-org:service:WANIPConnection:1");
}

// With no URLBase, the base is the scheme, host and port of the description URL. The first
// service, which has no type, and WANIPConnection:2 are both skipped, leaving the PPP service; the
// document has no HTTP header block here.
TEST(DescriptionWalk, BaseFromDescriptionUrlAndPppOnlyDevice)
{
    DescriptionShape shape;
    shape.services = std::string("<service><serviceId>no type</serviceId></service>") +
                     "<service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:2</serviceType>"
                     "<controlURL>/ctl/IP2</controlURL></service>" + kWanPpp;
    UPNPNAT nat = Client();
    nat.set_description("http://192.168.1.1:5000/rootDesc.xml", Description(shape));
    ASSERT_TRUE(nat.parser_description()) << nat.get_last_error();
    EXPECT_EQ(nat.base_url(), "http://192.168.1.1:5000");
    EXPECT_EQ(nat.service_type(), "urn:schemas-upnp-org:service:WANPPPConnection:1");
    EXPECT_EQ(nat.control_url(), "http://192.168.1.1:5000/ctl/PPPConn");
    EXPECT_EQ(nat.service_description_url(), "http://192.168.1.1:5000/WANPPPCn.xml");
}

// Each case breaks one level of the device chain, and the error must name that level. The texts,
// spacing included, are matched exactly, so any change to a message needs the same change here.
TEST(DescriptionWalk, FailuresNameTheMissingStep)
{
    struct Case {
        const char* what;
        DescriptionShape shape;
        const char* url;
        const char* error;
    };
    // Builds a default shape and applies one change to it, so each case differs from a working
    // description in a single respect.
    auto shape = [](auto change) {
        DescriptionShape s;
        change(s);
        return s;
    };
    // Version 2 device types fail at their own level, so only version 1 gateway, WAN and
    // connection devices are followed. The "no base" case gives a description URL with no path and
    // no URLBase, from which no base can be taken.
    const Case cases[] = {
        {"version 2 gateway", shape([](DescriptionShape& s) {
             s.gatewayType = "urn:schemas-upnp-org:device:InternetGatewayDevice:2";
             s.wanType = "urn:schemas-upnp-org:device:WANDevice:2";
             s.connectionType = "urn:schemas-upnp-org:device:WANConnectionDevice:2";
         }),
         "http://10.0.0.1:5000/rootDesc.xml",
         "Fail to find device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n"},
        {"no gateway device list", shape([](DescriptionShape& s) { s.gatewayList = false; }),
         "http://10.0.0.1:5000/rootDesc.xml",
         " Fail to find deviceList of device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n"},
        {"other WAN device", shape([](DescriptionShape& s) { s.wanType = "urn:x:device:WANDevice:1"; }),
         "http://10.0.0.1:5000/rootDesc.xml",
         "Fail to find device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n"},
        {"no WAN device list", shape([](DescriptionShape& s) { s.wanList = false; }),
         "http://10.0.0.1:5000/rootDesc.xml",
         " Fail to find deviceList of device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n"},
        {"connection device version 2",
         shape([](DescriptionShape& s) {
             s.connectionType = "urn:schemas-upnp-org:device:WANConnectionDevice:2";
         }),
         "http://10.0.0.1:5000/rootDesc.xml",
         "Fail to find device \"urn:schemas-upnp-org:device:WANConnectionDevice:1\"\n"},
        {"no service list", shape([](DescriptionShape& s) { s.serviceList = false; }),
         "http://10.0.0.1:5000/rootDesc.xml",
         " Fail to find serviceList of device \"urn:schemas-upnp-org:device:WANDevice:1 \"\n"},
        {"no WAN connection service",
         shape([](DescriptionShape& s) {
             s.services = "<service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:2"
                          "</serviceType></service>";
         }),
         "http://10.0.0.1:5000/rootDesc.xml",
         "can't find  \" SERVICE_WANIP \" or \" SERVICE_WANPPP \" service.\n"},
        {"no base", DescriptionShape{}, "http://10.0.0.1:5000",
         "Fail to get base_URL from XMLNode \"URLBase\" or describe_url.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UPNPNAT nat = Client();
        nat.set_description(c.url, Description(c.shape));
        // The walk must report failure in its return value and in its status, not only through the
        // error text.
        EXPECT_FALSE(nat.parser_description());
        EXPECT_EQ(nat.status(), kUpnpFailed);
        EXPECT_EQ(nat.get_last_error(), c.error);
    }
    // An empty document, plain text, an unclosed attribute and a lone <device/> all get the same
    // root-element message.
    for (const char* document : {"", "no xml here", "<a x='1>", "<device/>"}) {
        SCOPED_TRACE(document);
        UPNPNAT nat = Client();
        nat.set_description("http://10.0.0.1:5000/rootDesc.xml", document);
        EXPECT_FALSE(nat.parser_description());
        EXPECT_EQ(nat.get_last_error(),
                  "The device descripe XML file is not a valid XML file. Cann't find root element.\n");
    }
}

TEST(DescriptionWalk, ManyDevicesAreWalkedOnce)
{
    // Tens of thousands of decoy devices before the real one.
    DescriptionShape shape;
    std::string decoys;
    for (int i = 0; i < 60000; ++i) decoys += "<device/>";
    std::string document = Description(shape);
    // The first "<device>" is the opening of the fixture's top device, so the 60000 empty devices
    // are placed before the real chain, and the walk must pass them all and still reach it.
    document.insert(document.find("<device>"), decoys);
    UPNPNAT nat = Client();
    nat.set_description("http://10.0.0.1:5000/rootDesc.xml", document);
    ASSERT_TRUE(nat.parser_description()) << nat.get_last_error();
    EXPECT_EQ(nat.control_url(), "http://10.0.0.1:5000/ctl/IPConn");
}

TEST(UpnpNat, InitAndCopy)
{
    UPNPNAT nat;
    // init returns true, and the status is kUpnpInit until a walk succeeds.
    EXPECT_TRUE(nat.init(5, 10));
    EXPECT_EQ(nat.status(), kUpnpInit);
    nat.set_description("http://10.0.0.1:5000/rootDesc.xml", Description(DescriptionShape{}));
    ASSERT_TRUE(nat.parser_description());
    // Copy construction and assignment must both carry the walk's results: control URL, status and
    // the stored document.
    UPNPNAT copy(nat);
    EXPECT_EQ(copy.control_url(), "http://10.0.0.1:5000/ctl/IPConn");
    UPNPNAT assigned;
    assigned = nat;
    EXPECT_EQ(assigned.status(), kUpnpControlUrlFound);
    EXPECT_EQ(assigned.description_document(), nat.description_document());
}

TEST(TcpConnect, RefusedAndBadHost)
{
    // A port that was just free: bind, read it, close.
    std::uint16_t port = 0;
    {
        // The peer binds a port, which is read and then released when the block ends, so
        // connecting to it afterwards should be refused.
        ScriptedHttpPeer probe("127.0.0.1", "", PeerMode::ReplyAndClose);
        port = probe.port();
    }
    // Two attempts, so the refused connect is tried twice before failing.
    UPNPNAT nat = Client(2);
    EXPECT_FALSE(nat.tcp_connect("127.0.0.1", port));
    EXPECT_EQ(nat.status(), kUpnpFailed);
    EXPECT_EQ(nat.get_last_error(), "Fail to connect to 127.0.0.1:" + std::to_string(port) + " (using TCP)\n");
    // The host name is not resolved; it fails with the same message format as a refused address.
    EXPECT_FALSE(nat.tcp_connect("router.lan", 80));  // only dotted addresses
    EXPECT_EQ(nat.get_last_error(), "Fail to connect to router.lan:80 (using TCP)\n");

    // Earlier failures do not block the same client: a later connect to a live peer succeeds and
    // sets kUpnpConnected.
    ScriptedHttpPeer peer("127.0.0.1", "", PeerMode::ReplyAndClose);
    EXPECT_TRUE(nat.tcp_connect("127.0.0.1", peer.port()));
    EXPECT_EQ(nat.status(), kUpnpConnected);
}

TEST(GetDescription, SendsTheRequestAndKeepsTheWholeAnswer)
{
    const std::string reply = HttpOk(Description(DescriptionShape{}));
    // The peer keeps the connection open: the Content-Length ends the answer.
    ScriptedHttpPeer peer("127.0.0.1", reply, PeerMode::ReplyAndHold);
    UPNPNAT nat = Client();
    // The 10 s check below sits under the 20000 given here, so it passes only if reading stops at
    // the Content-Length and not when a wait runs out.
    nat.set_timings(UpnpTimings{10, 1000, 20000});
    const std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/rootDesc.xml";
    // An empty document with a URL gives get_description what to fetch and nothing stored yet.
    nat.set_description(url, "");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(nat.get_description()) << nat.get_last_error();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The stored document is the whole answer, status line and headers included, byte for byte.
    EXPECT_EQ(nat.description_document(), reply);
    ASSERT_EQ(peer.requests().size(), 1u);
    // Exactly one request is sent, with the URL's path and a Host header that carries the port.
    EXPECT_EQ(peer.requests()[0],
              "GET /rootDesc.xml HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.port()) + "\r\n\r\n");
    ASSERT_TRUE(nat.parser_description()) << nat.get_last_error();
    EXPECT_EQ(nat.control_url(), "http://127.0.0.1:" + std::to_string(peer.port()) + "/ctl/IPConn");
}

TEST(GetDescription, BrokenPeersEndBounded)
{
    const std::string body = Description(DescriptionShape{});
    const std::string full = HttpOk(body);
    // The same answer without a Content-Length: it ends where the peer closes.
    const std::string unannounced = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
    const std::string cutShort = "ended before its announced length";
    const std::string tooLarge = "larger than 1048576 bytes";
    struct Case {
        const char* what;
        std::string reply;
        PeerMode mode;
        bool fetched;
        std::string error;   // of the fetch when it fails, else of the walk
    };
    // A silent peer, or a close with no length, still counts as fetched, and the truncated text
    // fails later in the walk. A close or a hold short of an announced Content-Length fails the
    // fetch itself, as does a body past 1048576 bytes.
    const Case cases[] = {
        {"never answers", "", PeerMode::Silent, true,
         "The device descripe XML file is not a valid XML file. Cann't find root element.\n"},
        {"closes mid-reply without a length", unannounced.substr(0, unannounced.find("<deviceList>")),
         PeerMode::ReplyAndClose, true,
         " Fail to find deviceList of device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n"},
        {"closes before its Content-Length", full.substr(0, full.find("<deviceList>")), PeerMode::ReplyAndClose,
         false, cutShort},
        // Taken whole, this would walk to a control URL of "/ctl/IP".
        {"closes inside controlURL", full.substr(0, full.find("/ctl/IPConn") + 7), PeerMode::ReplyAndClose,
         false, cutShort},
        {"holds the connection short of its Content-Length", full.substr(0, full.size() - 1),
         PeerMode::ReplyAndHold, false, cutShort},
        {"answers without end", "HTTP/1.1 200 OK\r\n\r\n<root>" + std::string(2 * 1024 * 1024, 'x'),
         PeerMode::ReplyAndHold, false, tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedHttpPeer peer("127.0.0.1", c.reply, c.mode);
        UPNPNAT nat = Client();
        nat.set_description("http://127.0.0.1:" + std::to_string(peer.port()) + "/rootDesc.xml", "");
        ASSERT_EQ(nat.get_description(), c.fetched);
        // On a failed fetch the status is kUpnpFailed and no control URL may be left behind; the
        // error is matched by substring because it also carries other text.
        if (!c.fetched) {
            EXPECT_EQ(nat.status(), kUpnpFailed);
            EXPECT_NE(nat.get_last_error().find(c.error), std::string::npos) << nat.get_last_error();
            EXPECT_TRUE(nat.control_url().empty());
            continue;
        }
        EXPECT_FALSE(nat.parser_description());
        EXPECT_EQ(nat.get_last_error(), c.error);
    }
    // A description URL with no path fails before any connect, naming the URL in the error.
    UPNPNAT nat = Client();
    nat.set_description("http://127.0.0.1:5000", "");
    EXPECT_FALSE(nat.get_description());
    EXPECT_EQ(nat.get_last_error(), "Failed to parseURl: http://127.0.0.1:5000\n");
}

// Builds the exact bytes the client must send, so any change in header case, spacing or the SOAP
// body breaks the match. Content-Length counts only the envelope body, and a space comes before
// the CRLF that ends that header. The ports, protocol and client address match the call in the
// mapping test.
std::string ExpectedMappingRequest(std::uint16_t port, const std::string& description)
{
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n"
        "<s:Body>\r\n"
        "<u:AddPortMapping xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">\r\n"
        "<NewRemoteHost></NewRemoteHost>\r\n"
        "<NewExternalPort>40000</NewExternalPort>\r\n"
        "<NewProtocol>TCP</NewProtocol>\r\n"
        "<NewInternalPort>8080</NewInternalPort>\r\n"
        "<NewInternalClient>10.0.0.2</NewInternalClient>\r\n"
        "<NewEnabled>1</NewEnabled>\r\n"
        "<NewPortMappingDescription>" + description + "</NewPortMappingDescription>\r\n"
        "<NewLeaseDuration>63072000</NewLeaseDuration>\r\n"
        "</u:AddPortMapping>\r\n"
        "</s:Body>\r\n"
        "</s:Envelope>\r\n";
    return "POST /ctl/IPConn HTTP/1.1\r\nHOST: 127.0.0.1:" + std::to_string(port) +
           "\r\nSOAPACTION:\"urn:schemas-upnp-org:service:WANIPConnection:1#AddPortMapping\"\r\n"
           "CONTENT-TYPE: text/xml ; charset=\"utf-8\"\r\nContent-Length: " +
           std::to_string(body.size()) + " \r\n\r\n" + body;
}

TEST(AddPortMapping, RequestTextAndAnswers)
{
    struct Case {
        const char* reply;
        const char* description;
        const char* sentDescription;
        bool ok;
    };
    // Success needs a 200 answer that is whole. A 500 fails, and a 200 that closes with no length
    // counts as whole. The description's five XML specials go out as entities: < > & " and '
    // become &lt; &gt; &amp; &quot; &apos;.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "Plexard", "Plexard", true},
        {"HTTP/1.1 500 Internal Server Error\r\n\r\n<errorCode>718</errorCode>", "Plexard", "Plexard", false},
        {"HTTP/1.1 200 OK\r\n\r\n", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;", true},
        // Cut short of its Content-Length: not a whole answer, so not a success.
        {"HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n<s:Envelope>", "Plexard", "Plexard", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ScriptedHttpPeer peer("127.0.0.1", c.reply, PeerMode::ReplyAndClose);
        UPNPNAT nat = Client();
        const std::string base = "http://127.0.0.1:" + std::to_string(peer.port());
        // The fixture's relative control URL /ctl/IPConn is joined to the peer's base, so the POST
        // reaches this peer.
        nat.set_description(base + "/rootDesc.xml", Description(DescriptionShape{}));
        ASSERT_TRUE(nat.parser_description());
        EXPECT_EQ(nat.add_port_mapping(c.description, "10.0.0.2", 40000, 8080, "TCP"), c.ok);
        ASSERT_EQ(peer.requests().size(), 1u);
        EXPECT_EQ(peer.requests()[0], ExpectedMappingRequest(peer.port(), c.sentDescription));
        if (c.ok) {
            EXPECT_EQ(nat.status(), kUpnpMappingAdded);
        } else {
            EXPECT_EQ(nat.status(), kUpnpFailed);
            // The error quotes the description as given by the caller, unescaped, with the
            // protocol after a slash.
            EXPECT_EQ(nat.get_last_error(), std::string("Fail to add port mapping (") + c.description + "/TCP)\n");
        }
    }
    UPNPNAT nat = Client();
    // With no walk done the control URL is empty, so the call fails while parsing the empty URL,
    // and the error shows nothing after the colon.
    EXPECT_FALSE(nat.add_port_mapping("Plexard", "10.0.0.2", 1, 1, "UDP"));  // no control URL yet
    EXPECT_EQ(nat.get_last_error(), "Fail to parseURl: \n");
}

}  // namespace
}  // namespace upnp
