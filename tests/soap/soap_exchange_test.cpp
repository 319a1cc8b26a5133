// SOAP exchanges against a scripted HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "backend/wireless/soap_client.h"
#include "backend/wireless/soap_transport.h"
#include "loopback_http_server.h"

namespace {

// Every device port the client asks for is served by the test's server.
uint16_t g_server_port = 0;
// Used as the client's port mapping, so every device port, such as "80" or "5000", reaches the
// current test server.
uint16_t ToServer(uint16_t) { return g_server_port; }

// The wrapper element and the namespace prefixes differ from those in the sent request, so the
// client must find the fields by their element names alone.
std::string Reply(const std::string& inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<u:R xmlns:u=\"urn:x\">" + inner + "</u:R></s:Body></s:Envelope>";
}

template <size_t N>
std::string Text(const char (&field)[N])
{
    // Reads at most N bytes, so a field filled to its end without a terminator still compares
    // correctly.
    return std::string(field, ::strnlen(field, N));
}

class SoapExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Short timeouts make a hung exchange fail the test rather than block it.
        SoapTransport().connect_timeout_ms = 2000;
        SoapTransport().total_timeout_ms = 2000;
        SoapTransport().map_port = ToServer;
        // One extender lets writes proceed; RefusedWritesSendNothing shows that a count of zero,
        // or no source, refuses them.
        SoapSetExtenderCountSource([] { return size_t{1}; });
    }
    void TearDown() override
    {
        // Restoring the defaults keeps this fixture's port mapping and timeouts out of other
        // tests.
        SoapTransport() = SoapTransportSettings{};
        SoapSetExtenderCountSource(nullptr);
    }
    void Serve(std::function<HttpAnswer(const HttpRequest&)> script)
    {
        // The new server is built before the old one is released, so the two servers briefly
        // coexist on different ports.
        server_ = std::make_unique<LoopbackHttpServer>(std::move(script));
        g_server_port = server_->port();
    }
    std::unique_ptr<LoopbackHttpServer> server_;
};

TEST_F(SoapExchange, RouterReadsFillTheRecord)
{
    // A proxy from the environment must never be used.
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    Serve([](const HttpRequest& r) {
        std::string action;
        r.Header("SOAPAction", &action);
        // The SOAPAction value arrives with its surrounding double quotes.
        if (action == "\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1#GetInfo\"")
            return Http200(Reply("<NewSSID>Home&amp;quot;1</NewSSID><NewBasicEncryptionModes>WEP"
                                 "</NewBasicEncryptionModes><NewWEPAuthType>Shared</NewWEPAuthType>"
                                 "<NewWLANMACAddress>00:11:22:33:44:55</NewWLANMACAddress>"));
        if (action == "\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1#GetWEPSecurityKeys\"")
            return Http200(Reply("<NewWEPPassphrase>pp</NewWEPPassphrase>"
                                 "<NewWEPKey>00112233445566778899AABBCC</NewWEPKey>"));
        if (action == "\"urn:ORBANEX-ROUTER:service:DeviceInfo:1#GetInfo\"")
            return Http200(Reply("<ModelName>Router&amp;X</ModelName>"));
        return HttpStatus(500, "Internal Server Error", "");
    });
    ASSERT_TRUE(SoapSetRouterAddress("127.0.0.1"));
    RouterRecord record{};
    EXPECT_EQ(SoapReadRouterInfo("80", record), 1);
    EXPECT_EQ(SoapReadRouterWepKeys("80", record), 1);
    EXPECT_EQ(SoapReadRouterModel("5000", record), 1);
    // Any action the script does not know gets status 500.
    EXPECT_EQ(SoapReadRouterWpaKeys("80", record), 0);  // the server refuses it
    ::unsetenv("http_proxy");

    // "&amp;quot;" ends up as a plain double quote, so this value is unescaped twice, while
    // "Router&amp;X" gives "Router&X".
    EXPECT_EQ(Text(record.ssid), "Home\"1");
    EXPECT_EQ(Text(record.basic_encryption), "WEP");
    EXPECT_EQ(Text(record.wep_auth_type), "Shared");
    EXPECT_EQ(Text(record.wlan_mac), "00:11:22:33:44:55");
    EXPECT_EQ(Text(record.wep_passphrase), "pp");
    // The reply carries no key length; "128" follows from the 26-character key.
    EXPECT_EQ(Text(record.wep_key_length), "128");
    EXPECT_EQ(Text(record.model_name), "Router&X");
    EXPECT_EQ(Text(record.wpa_passphrase), "");

    const auto requests = server_->requests();
    // Each of the four reads is one POST, including the refused one.
    ASSERT_EQ(requests.size(), 4u);
    const HttpRequest& r = requests[0];
    EXPECT_EQ(r.request_line, "POST /soap/server_sa/ HTTP/1.1");
    EXPECT_EQ(r.body, SoapReadEnvelope());
    std::string value;
    ASSERT_TRUE(r.Header("Content-Type", &value));
    EXPECT_EQ(value, "text/xml; charset=\"UTF-8\"");
    EXPECT_FALSE(r.Header("Expect", &value));
}

TEST_F(SoapExchange, WriteSendsTheEnvelopeWithItsHeaders)
{
    Serve([](const HttpRequest&) { return Http200(Reply("")); });
    WirelessSettingsBlock b{};
    std::strcpy(b.address, "127.0.0.1");
    std::strcpy(b.ssid, "Net");
    std::strcpy(b.region, "Europe");
    std::strcpy(b.wep_auth_type, "Open");
    // The key fields are 128 bytes here: 127 characters each, with the zeroed last byte as the
    // terminator.
    std::strcpy(b.wep_key_length, "128");
    // Keys that fill their fields (127 characters, the terminator last).
    for (char* key : {b.wep_key1, b.wep_key2, b.wep_key3, b.wep_key4})
        std::memset(key, 'A', 127);
    EXPECT_EQ(SoapWrite(SoapWriteOp::SetWlanWepByKeys, b), 1);

    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    const HttpRequest& r = requests[0];
    // The body must equal the envelope built independently from the same block.
    EXPECT_EQ(r.body, SoapWriteEnvelope(SoapWriteRequestFor(SoapWriteOp::SetWlanWepByKeys, b)));
    std::string value;
    ASSERT_TRUE(r.Header("SOAPAction", &value));
    EXPECT_EQ(value, "\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1#SetWLANWEPByKeys\"");
    ASSERT_TRUE(r.Header("Content-Type", &value));
    EXPECT_EQ(value, "text/xml; charset=\"UTF-8\"");
    EXPECT_FALSE(r.Header("Expect", &value));
}

TEST_F(SoapExchange, LargeRequestsDoNotWaitFor100Continue)
{
    Serve([](const HttpRequest&) { return Http200(Reply("")); });
    // 2 << 20 is 2097152 filler bytes, well above any small-body threshold.
    const std::string envelope = "<a>" + std::string(2 << 20, 'x') + "</a>";
    std::string reply;
    EXPECT_TRUE(SoapPost(SoapEndpointUrl("127.0.0.1", "80"), "urn:a#b", envelope, &reply));
    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body.size(), envelope.size());
    std::string value;
    // An Expect header would make the client wait for an interim 100 response, which this server
    // never sends.
    EXPECT_FALSE(requests[0].Header("Expect", &value)) << value;
}

TEST_F(SoapExchange, RefusedWritesSendNothing)
{
    Serve([](const HttpRequest&) { return Http200(Reply("")); });
    WirelessSettingsBlock b{};
    std::strcpy(b.address, "127.0.0.1");

    SoapSetExtenderCountSource([] { return size_t{0}; });
    EXPECT_EQ(SoapWrite(SoapWriteOp::ConfigurationStarted, b), 0);
    // Without a source the client consults the extender list, which is empty because no discovery
    // ran.
    SoapSetExtenderCountSource(nullptr);  // the extender list itself: no discovery ran
    EXPECT_EQ(SoapWrite(SoapWriteOp::ConfigurationStarted, b), 0);

    SoapSetExtenderCountSource([] { return size_t{3}; });
    WirelessSettingsBlock no_host{};
    // A block with no address, and then one with a host name, is refused before any connection is
    // made.
    EXPECT_EQ(SoapWrite(SoapWriteOp::SetWlanNoSecurity, no_host), 0);
    std::strcpy(no_host.address, "localhost");
    EXPECT_EQ(SoapWrite(SoapWriteOp::SetWlanNoSecurity, no_host), 0);

    // No connection shows that every refusal happened before the network was used.
    EXPECT_EQ(server_->connections(), 0u);
    // The final success shows the refusals were not caused by a missing server.
    EXPECT_EQ(SoapWrite(SoapWriteOp::ConfigurationStarted, b), 1);  // the server is there
}

TEST_F(SoapExchange, BrokenAnswersFailCleanly)
{
    const std::string good = Reply("<NewSSID>should not be taken</NewSSID>");
    const struct {
        const char* name;
        HttpAnswer answer;
    } cases[] = {
        {"status 500", HttpStatus(500, "Internal Server Error", good)},
        {"status 204", HttpStatus(204, "No Content", "")},
        {"silent peer", HttpAnswer{"", 0, "", true}},
        // Well-formed, so only the size limit can refuse it.
        {"megabytes", HttpAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 8388615\r\n\r\n<a>", 8388608,
                                 "</a>", false}},
        // A complete document, but shorter than announced.
        {"close mid-reply", HttpAnswer{"HTTP/1.1 200 OK\r\nContent-Length: " +
                                           std::to_string(good.size() + 500) + "\r\n\r\n" + good,
                                       0, "", false}},
        {"malformed xml", Http200("<s:Envelope><NewSSID>x</NewSSID>")},
        {"empty body", Http200("")},
        {"not http", HttpAnswer{"garbage\r\n\r\n", 0, "", false}},
    };
    // A 500 ms limit keeps the silent peer short; that case holds the connection open until the
    // client gives up.
    SoapTransport().total_timeout_ms = 500;
    for (const auto& c : cases) {
        Serve([&c](const HttpRequest&) { return c.answer; });
        WirelessReadBlock block{};
        // Every case fails the read and leaves the SSID empty, even when a status 500 body carries
        // an SSID.
        EXPECT_EQ(SoapReadWirelessInfo("127.0.0.1", block), 0) << c.name;
        EXPECT_EQ(Text(block.ssid), "") << c.name;
        // Exactly one request per case shows the client does not retry.
        EXPECT_EQ(server_->requests().size(), 1u) << c.name;
        // Each case gets a fresh server, so the recorded requests start empty.
        server_.reset();
    }
}

TEST_F(SoapExchange, NobodyListening)
{
    {
        Serve([](const HttpRequest&) { return Http200(""); });
    }
    // g_server_port still holds the old port number, so the client connects to a port that is
    // closed.
    server_.reset();  // the port is free again: connecting is refused
    char text[USB_TYPES_TEXT_SIZE] = {};
    EXPECT_EQ(SoapGetUsbType("127.0.0.1", text), 0);
}

TEST_F(SoapExchange, SharedFoldersAndUsbTypes)
{
    Serve([](const HttpRequest& r) {
        std::string action;
        r.Header("SOAPAction", &action);
        if (action == "\"urn:ORBANEX-ROUTER:service:QuillaspanInfo:1#GetQuillaspanInfo\"")
            return Http200(Reply("<ResponseCode>0</ResponseCode>"
                                 "<NetworkFolderNumber>2</NetworkFolderNumber>"
                                 "<NetworkFolder0>USB1*share*c*d*e*f*g*h</NetworkFolder0>"
                                 "<NetworkFolder1>USB2*media</NetworkFolder1>"));
        if (action == "\"urn:ORBANEX-ROUTER:service:USBPortInfo:1#GetUSBType\"")
            return Http200(Reply("<USBTypeList>Storage</USBTypeList>"));
        return HttpStatus(404, "Not Found", "");
    });
    SharedFolderTable table;
    // Prefilling with 0x5A shows which bytes the read writes.
    std::memset(&table, 0x5A, sizeof table);
    EXPECT_EQ(SoapGetQuillaspanInfo("127.0.0.1", table), 1);
    // host_prefix takes the first four characters of the host address.
    EXPECT_EQ(std::string(table.host_prefix, 4), "127.");
    EXPECT_EQ(table.zero[0], 0x5A);  // not this read's field
    EXPECT_EQ(table.count, 2u);
    SharedFolderEntry e;
    // Entries are raw byte rows, so a SharedFolderEntry is copied out to read the parts split at
    // '*'.
    std::memcpy(&e, table.entries[1], sizeof e);
    EXPECT_EQ(Text(e.part1), "USB2");
    EXPECT_EQ(Text(e.part2), "media");
    EXPECT_EQ(Text(e.rest), "");
    // Rows beyond the reported count are cleared.
    EXPECT_EQ(table.entries[2][0], 0);

    char text[USB_TYPES_TEXT_SIZE] = {};
    EXPECT_EQ(SoapGetUsbType("127.0.0.1", text), 1);
    EXPECT_STREQ(text, "Storage");
}

TEST_F(SoapExchange, RefusedQuillaspanLeavesAnEmptyTable)
{
    Serve([](const HttpRequest&) {
        // The reply carries a folder, but response code 1 refuses it.
        return Http200(Reply("<ResponseCode>1</ResponseCode><NetworkFolderNumber>1"
                             "</NetworkFolderNumber><NetworkFolder0>a*b</NetworkFolder0>"));
    });
    SharedFolderTable table{};
    EXPECT_EQ(SoapGetQuillaspanInfo("127.0.0.1", table), 0);
    EXPECT_EQ(table.count, 0u);
    // A refusal clears the count and the first row even though the reply listed one folder.
    EXPECT_EQ(table.entries[0][0], 0);
}

} // namespace
