// The request envelopes, byte for byte, and the parameters each write sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backend/wireless/soap_client.h"
#include "backend/wireless/soap_envelope.h"
#include "backend/wireless/soap_transport.h"
#include "backend/wireless/soap_xml_check.h"

namespace {

// The block is zeroed first, so every byte after each copied string is a terminator.
WirelessSettingsBlock Block()
{
    WirelessSettingsBlock b{};
    std::strcpy(b.address, "192.168.1.20");
    // The SSID holds all five XML special characters, to show they are escaped in the envelope but
    // passed raw in the parameter list.
    std::strcpy(b.ssid, "Caf\xC3\xA9 <&\"'>");
    std::strcpy(b.region, "Europe");
    std::strcpy(b.security_mode, "WPA2-PSK");
    std::strcpy(b.wpa_passphrase, "secret99");
    std::strcpy(b.wep_passphrase, "wp");
    std::strcpy(b.wep_auth_type, "Open");
    std::strcpy(b.wep_key_length, "64");
    std::strcpy(b.wep_key1, "1111111111");
    std::strcpy(b.wep_key2, "2222222222");
    std::strcpy(b.wep_key3, "3333333333");
    std::strcpy(b.wep_key4, "4444444444");
    return b;
}

TEST(SoapEnvelope, WriteWithSessionHeader)
{
    // Channel Auto and wireless mode 300Mbps are not in the block; they come from the write
    // request itself, and the session number appears inside the session header.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
        "<SOAP-ENV:Header><dslf:SessionID xmlns:dslf=\"dslforum-org\" SOAP-ENV:mustUnderstand=\"1\">"
        "483920175</dslf:SessionID></SOAP-ENV:Header>"
        "<SOAP-ENV:Body><method:SetWLANNoSecurity"
        " xmlns:method=\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1\">"
        "<NewSSID xsi:type=\"xsd:string\">Caf\xC3\xA9 &lt;&amp;&quot;&apos;&gt;</NewSSID>"
        "<NewRegion xsi:type=\"xsd:string\">Europe</NewRegion>"
        "<NewChannel xsi:type=\"xsd:string\">Auto</NewChannel>"
        "<NewWirelessMode xsi:type=\"xsd:string\">300Mbps</NewWirelessMode>"
        "</method:SetWLANNoSecurity></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // The whole document is compared byte for byte, and then it is also checked for
    // well-formedness.
    const std::string envelope =
        SoapWriteEnvelope(SoapWriteRequestFor(SoapWriteOp::SetWlanNoSecurity, Block()));
    EXPECT_EQ(envelope, expected);
    EXPECT_TRUE(SoapIsWellFormedXml(envelope));
}

TEST(SoapEnvelope, ConfigurationActionsHaveNoHeader)
{
    // Here the same session number travels as a body parameter of the configuration service, and
    // no Header element is written.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
        "<SOAP-ENV:Body><method:ConfigurationStarted"
        " xmlns:method=\"urn:ORBANEX-ROUTER:service:DeviceConfig:1\">"
        "<NewSessionID xsi:type=\"xsd:string\">483920175</NewSessionID>"
        "</method:ConfigurationStarted></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    EXPECT_EQ(SoapWriteEnvelope(SoapWriteRequestFor(SoapWriteOp::ConfigurationStarted, Block())),
              expected);
    // Finishing carries exactly one fixed parameter and no session header.
    const SoapWriteRequest finished = SoapWriteRequestFor(SoapWriteOp::ConfigurationFinished, Block());
    EXPECT_FALSE(finished.session_header);
    ASSERT_EQ(finished.parameters.size(), 1u);
    EXPECT_EQ(finished.parameters[0].first, "NewStatus");
    EXPECT_EQ(finished.parameters[0].second, "ChangesApplied");
}

TEST(SoapEnvelope, Read)
{
    // The read envelope takes no arguments and is the same for every read.
    EXPECT_EQ(SoapReadEnvelope(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<SOAP:Body><THDP.WebService:Fun_Add></THDP.WebService:Fun_Add>"
              "</SOAP:Body></SOAP:Envelope>");
    // The action text joins the service's URN and the action name with '#'.
    EXPECT_EQ(SoapActionText("WLANConfiguration", "GetInfo"),
              "urn:ORBANEX-ROUTER:service:WLANConfiguration:1#GetInfo");
}

// Builds "name=value " for each parameter in order, with a trailing space, so one string
// comparison checks names, values and order together.
std::string Names(const SoapWriteRequest& r)
{
    std::string names;
    for (const auto& [name, value] : r.parameters)
        names += std::string(name) + "=" + value + " ";
    return names;
}

TEST(SoapEnvelope, ParametersInTheTablesOrder)
{
    const WirelessSettingsBlock b = Block();
    const struct {
        SoapWriteOp op;
        const char* action;
        const char* parameters;
    } cases[] = {
        {SoapWriteOp::SetWlanWepByPassphrase, "SetWLANWEPByPassphrase",
         "NewSSID=Caf\xC3\xA9 <&\"'> NewRegion=Europe NewChannel=Auto NewWirelessMode=54Mbps "
         "NewWEPAuthType=Open NewWEPLength=64 NewWEPPassphrase=wp "},
        {SoapWriteOp::SetWlanWepByKeys, "SetWLANWEPByKeys",
         "NewSSID=Caf\xC3\xA9 <&\"'> NewRegion=Europe NewChannel=Auto NewWirelessMode=54Mbps "
         "NewWEPAuthType=Open NewWEPLength=64 NewKey1=1111111111 NewKey2=2222222222 "
         "NewKey3=3333333333 NewKey4=4444444444 "},
        {SoapWriteOp::SetWlanWpa2ByPassphrase, "SetWLANWPAPSKByPassphrase",
         "NewSSID=Caf\xC3\xA9 <&\"'> NewRegion=Europe NewChannel=Auto NewWirelessMode=300Mbps "
         "NewWPAEncryptionModes=WPA2-PSK NewWPAPassphrase=secret99 "},
    };
    // Every wireless write uses the WLANConfiguration service with a session header; the WEP
    // variants of this block expect mode 54Mbps, and WPA2 expects 300Mbps.
    for (const auto& c : cases) {
        const SoapWriteRequest r = SoapWriteRequestFor(c.op, b);
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.service, "WLANConfiguration");
        EXPECT_TRUE(r.session_header);
        EXPECT_EQ(Names(r), c.parameters);
    }
}

// Only the exact mode "WPA2-PSK" gets 300Mbps: the mixed mode gets 54Mbps even under the WPA2
// operation, and the mode string itself is passed through unchanged.
TEST(SoapEnvelope, WirelessModeOfTheWpaVariants)
{
    const struct {
        SoapWriteOp op;
        const char* mode;
        const char* wireless_mode;
    } cases[] = {
        {SoapWriteOp::SetWlanWpaByPassphrase, "WPA-PSK", "54Mbps"},
        {SoapWriteOp::SetWlanWpa2ByPassphrase, "WPA2-PSK", "300Mbps"},
        {SoapWriteOp::SetWlanWpa2ByPassphrase, "WPA-PSK/WPA2-PSK", "54Mbps"},
    };
    for (const auto& c : cases) {
        WirelessSettingsBlock b = Block();
        std::strcpy(b.security_mode, c.mode);
        const SoapWriteRequest r = SoapWriteRequestFor(c.op, b);
        // Parameter 3 is NewWirelessMode and parameter 4 is NewWPAEncryptionModes, following the
        // order the parameter table checks.
        ASSERT_EQ(r.parameters.size(), 6u);
        EXPECT_EQ(r.parameters[3].second, c.wireless_mode) << c.mode;
        EXPECT_EQ(r.parameters[4].second, c.mode);
    }
}

TEST(SoapEnvelope, UnterminatedBlockFieldsStayInsideTheirField)
{
    WirelessSettingsBlock b = Block();
    // The field is filled to its end with no terminator, so a reader that relied on one would run
    // into region.
    std::memset(b.ssid, 'S', sizeof b.ssid);  // runs straight into the region
    const SoapWriteRequest r = SoapWriteRequestFor(SoapWriteOp::SetWlanNoSecurity, b);
    // The value stops at the field's 64 bytes.
    EXPECT_EQ(r.parameters[0].second, std::string(64, 'S'));
}

TEST(SoapEndpoint, OnlyDottedAddressesAndNumericPorts)
{
    EXPECT_EQ(SoapEndpointUrl("192.168.1.1", "80"), "http://192.168.1.1:80/soap/server_sa/");
    EXPECT_EQ(SoapEndpointUrl("10.0.0.1", "5000"), "http://10.0.0.1:5000/soap/server_sa/");
    const struct {
        const char* host;
        const char* port;
    } refused[] = {
        {"", "80"}, {"1.2.3", "80"}, {"1.2.3.4.5", "80"}, {"256.1.1.1", "80"}, {"01.2.3.4", "80"},
        {"1.2.3.4/x", "80"}, {"user@1.2.3.4", "80"}, {"1..3.4", "80"}, {"router.lan", "80"},
        {"1.2.3.4", ""}, {"1.2.3.4", "0"}, {"1.2.3.4", "65536"}, {"1.2.3.4", "8o"},
        {"1.2.3.4", "-80"},
    };
    // A refusal returns an empty string.
    for (const auto& r : refused)
        EXPECT_EQ(SoapEndpointUrl(r.host, r.port), "") << r.host << " " << r.port;
}

} // namespace
