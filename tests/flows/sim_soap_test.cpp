// plcsim's SOAP peers as pure logic: its XML and HTTP readers on hostile input, the session
// rules of the service, and the description keys. The requests come from the backend's own
// envelope builder, so a change on either side that breaks the exchange shows here first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backend/wireless/soap_client.h"
#include "backend/wireless/soap_envelope.h"
#include "sim/http_server.h"
#include "sim/soap_service.h"

namespace {

using namespace plcsim;

// Elements come out in document order with the prolog and comment skipped. attributes[1] is x
// because the xmlns:e declaration is kept as attributes[0]. B inherits the default namespace. Its
// text decodes &lt; as <, keeps CDATA raw and resolves &#65; and &#x42; to A and B. depth counts
// from the root at 0.
TEST(SimXml, ReadsNamesNamespacesAndText)
{
    std::vector<XmlElement> el;
    std::string why;
    ASSERT_TRUE(ParseXml("<?xml version=\"1.0\"?><!-- c --><e:A xmlns:e=\"urn:e\" x='1 &amp; 2'>"
                         "<B xmlns=\"urn:d\">t&lt;<![CDATA[<raw>]]>&#65;&#x42;</B><p:C/></e:A>",
                         &el, &why))
        << why;
    ASSERT_EQ(el.size(), 3u);
    EXPECT_EQ(el[0].prefix, "e");
    EXPECT_EQ(el[0].local, "A");
    EXPECT_EQ(el[0].ns, "urn:e");
    EXPECT_EQ(el[0].attributes[1], (std::pair<std::string, std::string>{"x", "1 & 2"}));
    EXPECT_EQ(el[1].ns, "urn:d");
    EXPECT_EQ(el[1].text, "t<<raw>AB");
    EXPECT_EQ(el[1].depth, 1);
    EXPECT_EQ(el[2].prefix, "p");   // undeclared: kept, no namespace
    EXPECT_EQ(el[2].ns, "");
}

// Each input breaks one rule: a mismatched close, an unterminated attribute, an unknown entity, an
// unclosed root, a DOCTYPE, two roots, text before the root, a &#0; reference, a repeated
// attribute, empty input, and forty nested elements, which exceeds the depth the parser allows.
// Every refusal also fills why.
TEST(SimXml, RefusesWhatIsNotWellFormed)
{
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "<a>";
    for (int i = 0; i < 40; ++i) deep += "</a>";
    for (const std::string& bad :
         {std::string("<a><b>x</a>"), std::string("<a x='1>"), std::string("<a>&bogus;</a>"), std::string("<a>"),
          std::string("<!DOCTYPE a [<!ENTITY x \"y\">]><a/>"), std::string("<a/><b/>"), std::string("x<a/>"),
          std::string("<a>&#0;</a>"), std::string("<a x='1' x='2'/>"), std::string(""), deep}) {
        std::vector<XmlElement> el;
        std::string why;
        EXPECT_FALSE(ParseXml(bad, &el, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

// The parser answers 0 for a request still incomplete (a cut head or a short body), 1 for a whole
// one and -1 for one refused. Header lookup ignores case, as "soapaction" finds SOAPAction.
TEST(SimHttp, ParsesOnlyWholeBoundedRequests)
{
    HttpRequest r;
    std::string why;
    const std::string head = "POST /soap/server_sa/ HTTP/1.1\r\nHost: x\r\nSOAPAction: \"a#b\"\r\nContent-Length: 4\r\n\r\n";
    EXPECT_EQ(ParseHttpRequest(head.substr(0, 20), &r, &why), 0);
    EXPECT_EQ(ParseHttpRequest(head + "ab", &r, &why), 0);
    ASSERT_EQ(ParseHttpRequest(head + "abcd", &r, &why), 1);
    EXPECT_EQ(r.target, "/soap/server_sa/");
    EXPECT_EQ(r.Header("soapaction"), "\"a#b\"");
    EXPECT_EQ(r.body, "abcd");
    // Refused are a huge or negative Content-Length, chunked bodies, a bad request line, a header
    // without a colon, and a head longer than HttpServer::kMaxHead with no blank line.
    for (const std::string& bad :
         {std::string("POST / HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"),
          std::string("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"),
          std::string("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n"), std::string("GARBAGE\r\n\r\n"),
          std::string("POST / HTTP/1.1\r\nno colon\r\n\r\n"), std::string(HttpServer::kMaxHead + 1, 'a')})
        EXPECT_EQ(ParseHttpRequest(bad, &r, &why), -1) << bad.substr(0, 40);
}

WirelessSettingsBlock Block()
{
    WirelessSettingsBlock b{};
    std::strcpy(b.address, "192.168.77.51");
    // Quotes, ampersand and angle brackets in the SSID exercise escaping on the way out and
    // decoding in the service.
    std::strcpy(b.ssid, "Say \"hi\" & <go>");
    std::strcpy(b.region, "Europe");
    std::strcpy(b.security_mode, "WPA2-PSK");
    std::strcpy(b.wpa_passphrase, "pass phrase");
    return b;
}

// The action is sent quoted, as an HTTP SOAPAction header; Read below sends it unquoted, and the
// service accepts both forms.
SoapResult Send(SoapPeer& peer, SoapWriteOp op, const WirelessSettingsBlock& b)
{
    const SoapWriteRequest request = SoapWriteRequestFor(op, b);
    return HandleSoapRequest(peer, "\"" + SoapActionText(request.service, request.action) + "\"",
                             SoapWriteEnvelope(request));
}

SoapResult Read(SoapPeer& peer, const std::string& service, const std::string& action)
{
    return HandleSoapRequest(peer, SoapActionText(service, action), SoapReadEnvelope());
}

// A set action before ConfigurationStarted is refused with error code 606. After start, set and
// finish, the peer counts one applied change and stores the SSID decoded back to its original
// text. The WPA2-PSK mode is stored with rate 300Mbps.
TEST(SimSoap, SetActionsNeedTheirSession)
{
    SoapPeer peer;
    const WirelessSettingsBlock b = Block();
    SoapResult r = Send(peer, SoapWriteOp::SetWlanWpa2ByPassphrase, b);
    EXPECT_EQ(r.status, 500);
    EXPECT_NE(r.body.find("<errorCode>606</errorCode>"), std::string::npos);
    EXPECT_EQ(Send(peer, SoapWriteOp::ConfigurationStarted, b).status, 200);
    EXPECT_EQ(Send(peer, SoapWriteOp::SetWlanWpa2ByPassphrase, b).status, 200);
    EXPECT_EQ(Send(peer, SoapWriteOp::ConfigurationFinished, b).status, 200);
    EXPECT_EQ(peer.applied, 1);
    EXPECT_EQ(peer.ssid, "Say \"hi\" & <go>");
    EXPECT_EQ(peer.mode, "WPA2-PSK");
    EXPECT_EQ(peer.wirelessMode, "300Mbps");

    // Another session identifier in the header is refused.
    peer.sessionOpen = true;
    peer.session = "1";
    EXPECT_EQ(Send(peer, SoapWriteOp::SetWlanNoSecurity, b).status, 500);
}

TEST(SimSoap, MethodElementMustMatchTheAction)
{
    SoapPeer peer;
    const WirelessSettingsBlock b = Block();
    const SoapWriteRequest request = SoapWriteRequestFor(SoapWriteOp::ConfigurationStarted, b);
    // The envelope's method element comes from the request built for the op, and it does not match
    // the WLANConfiguration action named in the header. The peer answers 500 with error code 401.
    const SoapResult r = HandleSoapRequest(peer, SoapActionText("WLANConfiguration", "ConfigurationStarted"),
                                           SoapWriteEnvelope(request));
    EXPECT_EQ(r.status, 500);
    EXPECT_NE(r.body.find("<errorCode>401</errorCode>"), std::string::npos);
    // A peer of kind Router refuses configuration sessions and USB reads; only the scripted reads
    // apply to it.
    SoapPeer router;
    router.kind = SoapPeer::Router;
    EXPECT_EQ(Send(router, SoapWriteOp::ConfigurationStarted, b).status, 500);
    EXPECT_EQ(Read(router, "USBPortInfo", "GetUSBType").status, 500);
}

TEST(SimSoap, ReadsAnswerWhatTheClientExtracts)
{
    SoapPeer peer;
    peer.ssid = "Say \"hi\" & <go>";
    peer.mode = "WEP";
    peer.wepPassphrase = "wp";
    peer.wepKeys[0] = std::string(26, 'A');
    peer.wlanMac = "00:B0:52:10:00:05";
    const SoapResult info = Read(peer, "WLANConfiguration", "GetInfo");
    ASSERT_EQ(info.status, 200);
    // The quote is escaped twice, first to &quot; and then its & to &amp;, while & and < are
    // escaped once. The client's extra unescape step undoes exactly this.
    EXPECT_NE(info.body.find("<NewSSID>Say &amp;quot;hi&amp;quot; &amp; &lt;go&gt;</NewSSID>"), std::string::npos);
    EXPECT_EQ(info.elements.back().local, "Fun_Add");
    EXPECT_EQ(info.elements.back().prefix, "THDP.WebService");
    // An unknown action, a foreign service name and an unparsable body each get a 500.
    EXPECT_EQ(Read(peer, "WLANConfiguration", "Nothing").status, 500);
    EXPECT_EQ(HandleSoapRequest(peer, "\"urn:other#GetInfo\"", SoapReadEnvelope()).status, 500);
    EXPECT_EQ(HandleSoapRequest(peer, SoapActionText("WLANConfiguration", "GetInfo"), "<a").status, 500);
}

// ParseDescription accepts every text here; the errors come only from BuildSoapPeers. Each error
// is matched by substring, the unknown-key one together with where that key sits in the text. A
// valid device with soap enabled becomes peers[0], and the router becomes peers[1].
TEST(SimSoap, DescriptionKeys)
{
    struct Case {
        const char* text;
        const char* error;   // nullptr: accepted
    } cases[] = {
        {"[device e]\nmac = 00:B0:52:00:00:09\nversion = INT6400-MAC-4-3-4309\nip = 10.0.0.5\nsoap = yes\n"
         "soap-passphrase = p\n[router r]\nip = 10.0.0.1\nport = 5000\n",
         nullptr},
        {"[device e]\nmac = 00:B0:52:00:00:09\nversion = INT6400-MAC-4-3-4309\nsoap = yes\n", "soap needs an ip"},
        {"[device e]\nmac = 00:B0:52:00:00:09\nversion = INT6400-MAC-4-3-4309\nip = 10.0.0.5\nsoap-bogus = 1\n",
         ":5: unknown device key"},
        {"[router r]\nport = 80\n", "has no ip"},
        {"[router r]\nip = 10.0.0.1\nport = 8080\n", "port takes 80 or 5000"},
        {"[router r]\nip = 10.0.0.1\n[router s]\nip = 10.0.0.1\n", "two SOAP peers"},
    };
    for (const Case& c : cases) {
        NetworkSpec spec;
        std::string error;
        ASSERT_TRUE(ParseDescription(c.text, "t.net", &spec, &error)) << error;
        std::vector<SoapPeer> peers;
        const bool ok = BuildSoapPeers(spec, "t.net", &peers, &error);
        if (c.error == nullptr) {
            ASSERT_TRUE(ok) << error;
            ASSERT_EQ(peers.size(), 2u);
            EXPECT_EQ(peers[0].wpaPassphrase, "p");
            EXPECT_EQ(peers[1].port, 5000);
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// A WPA passphrase holds up to 63 characters, or 64 hexadecimal digits as routers allow.
TEST(SimSoap, PassphraseKeysTakeSixtyFourHexDigits)
{
    // Any 63 characters are accepted, even ampersands. Exactly 64 are accepted only when all are
    // hex digits, so a trailing "g" fails, and 65 hex digits fail as well.
    const std::string hex64(64, 'a');
    const struct {
        std::string value;
        bool accepted;
    } cases[] = {
        {std::string(63, '&'), true},
        {hex64, true},
        {std::string(63, 'a') + "g", false},
        {hex64 + "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string text = "[router r]\nip = 10.0.0.1\npassphrase = " + c.value + "\n";
        NetworkSpec spec;
        std::string error;
        ASSERT_TRUE(ParseDescription(text, "t.net", &spec, &error)) << error;
        std::vector<SoapPeer> peers;
        ASSERT_EQ(BuildSoapPeers(spec, "t.net", &peers, &error), c.accepted) << error;
        if (c.accepted)
            EXPECT_EQ(peers.at(0).wpaPassphrase, c.value);
        else
            EXPECT_NE(error.find("63 characters or 64 hexadecimal digits"), std::string::npos) << error;
    }
}

}  // namespace
