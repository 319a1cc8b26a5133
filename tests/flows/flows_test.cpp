// The wireless flows against recorded hooks and a scripted SOAP service on
// 127.0.0.1: the order and choice of the write steps, the tail that runs
// whatever the results, and the router search with its UPnP fallback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "backend/wireless/flows.h"
#include "backend/wireless/soap_transport.h"
#include "../soap/loopback_http_server.h"

namespace {

using Op = SoapWriteOp;

WirelessSettingsBlock BlockWithMode(const char* mode)
{
    WirelessSettingsBlock b{};
    std::strcpy(b.address, "192.168.77.51");
    std::strcpy(b.ssid, "Home");
    std::strncpy(b.security_mode, mode, sizeof b.security_mode - 1);
    return b;
}

// Each case pairs a write kind and a security mode with the full step list. ConfigurationStarted
// and ConfigurationFinished always bracket the list. The Wpa kind adds a middle step only for an
// exact, case-sensitive WPA mode, so "wpa2-psk", "WEP" and "" leave the session empty. The mixed
// "WPA-PSK/WPA2-PSK" mode takes the WPA2 step.
TEST(WriteSteps, KindAndModeChooseTheMiddleSteps)
{
    struct Case {
        flows::WirelessWrite kind;
        const char* mode;
        std::vector<Op> steps;
    } cases[] = {
        {flows::WirelessWrite::Open, "", {Op::ConfigurationStarted, Op::SetWlanNoSecurity, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wep, "", {Op::ConfigurationStarted, Op::SetWlanWepByPassphrase, Op::SetWlanWepByKeys, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "WPA-PSK", {Op::ConfigurationStarted, Op::SetWlanWpaByPassphrase, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "WPA2-PSK", {Op::ConfigurationStarted, Op::SetWlanWpa2ByPassphrase, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "WPA-PSK/WPA2-PSK", {Op::ConfigurationStarted, Op::SetWlanWpa2ByPassphrase, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "WEP", {Op::ConfigurationStarted, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "wpa2-psk", {Op::ConfigurationStarted, Op::ConfigurationFinished}},
        {flows::WirelessWrite::Wpa, "", {Op::ConfigurationStarted, Op::ConfigurationFinished}},
    };
    // The mode is streamed into the failure message so a failing row can be told apart from the
    // others.
    for (const Case& c : cases)
        EXPECT_EQ(flows::WriteSteps(c.kind, BlockWithMode(c.mode)), c.steps) << c.mode;
}

// Both WPA variants send the same SOAP action and echo the mode text as NewWPAEncryptionModes.
// Only NewWirelessMode differs: pure WPA2-PSK gets "300Mbps", and the mixed and WPA-only modes get
// "54Mbps".
TEST(WriteSteps, Wpa2VariantSendsTheRateOfItsMode)
{
    struct Case {
        const char* mode;
        const char* rate;
    } cases[] = {{"WPA2-PSK", "300Mbps"}, {"WPA-PSK/WPA2-PSK", "54Mbps"}, {"WPA-PSK", "54Mbps"}};
    for (const Case& c : cases) {
        const WirelessSettingsBlock b = BlockWithMode(c.mode);
        // Index 1 is the middle step, since step 0 is always ConfigurationStarted.
        const Op op = flows::WriteSteps(flows::WirelessWrite::Wpa, b)[1];
        const SoapWriteRequest r = SoapWriteRequestFor(op, b);
        std::string rate, mode;
        // A parameter missing from the request leaves its string empty, so the expectations below
        // fail instead of passing vacuously.
        for (const auto& [name, value] : r.parameters) {
            if (name == "NewWirelessMode") rate = value;
            if (name == "NewWPAEncryptionModes") mode = value;
        }
        EXPECT_EQ(rate, c.rate) << c.mode;
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(r.action, "SetWLANWPAPSKByPassphrase");
    }
}

// Records every hook call in order.
struct Recorder {
    std::vector<std::string> calls;
    // Filled by each test before its run; read in order through next.
    std::vector<int> results;   // per write step; 1 when the list runs out
    // Position in results of the answer for the next write call.
    size_t next = 0;

    // Every lambda captures this, so the Recorder must outlive the hooks it hands to SetHooks; the
    // fixture's TearDown clears them for that reason.
    flows::Hooks Hooks()
    {
        flows::Hooks h;
        h.write = [this](Op op, const WirelessSettingsBlock&) {
            calls.push_back("write " + std::to_string(static_cast<int>(op)));
            return next < results.size() ? results[next++] : 1;
        };
        h.mark = [this](const char* mac) { calls.push_back(std::string("mark ") + mac); return 0; };
        h.pause = [this](int ms) { calls.push_back("pause " + std::to_string(ms)); };
        h.reload = [this](const char* mac) { calls.push_back(std::string("reload ") + mac); return 0; };
        // An empty gateway and a lookup that returns 0 mean these hooks never lead to a router.
        h.gateway = [this] { calls.push_back("gateway"); return std::string(); };
        h.lookupGateway = [this](char*, size_t) { calls.push_back("lookup"); return 0; };
        return h;
    }
};

// Hooks and transport settings are process-wide state. Resetting both after each test keeps hooks
// that capture a test's locals from outliving them, and gives the next test the default transport.
class Flows : public ::testing::Test {
protected:
    void TearDown() override
    {
        flows::SetHooks({});
        // SoapTransport() hands back the shared settings by reference, so assigning a
        // default-constructed value resets every field at once.
        SoapTransport() = SoapTransportSettings{};
    }
};

// A failed write configured nothing: the device is marked "Wireless
// Configured" only after a write whose every step succeeded.
TEST_F(Flows, EveryStepAndTheTailRunWhateverTheResultsButOnlySuccessMarks)
{
    // Results are per write step in the Wep order: start, WEP passphrase, WEP keys, finish. Only
    // the first row, all ones, may return 1 and mark the device.
    struct Case {
        std::vector<int> results;
        int expected;
    } cases[] = {
        {{1, 1, 1, 1}, 1},
        {{0, 1, 1, 1}, 0},   // the session start failed
        {{1, 0, 1, 1}, 0},
        {{1, 1, 1, 0}, 0},   // the session end failed
        {{0, 0, 0, 0}, 0},   // nothing answered: still reloaded, never marked
    };
    for (const Case& c : cases) {
        Recorder rec;
        rec.results = c.results;
        flows::SetHooks(rec.Hooks());
        // The Wep kind has exactly four steps, matching the four results in each case.
        EXPECT_EQ(flows::RunWirelessWrite(flows::WirelessWrite::Wep, "00:B0:52:40:00:05", BlockWithMode("")),
                  c.expected);
        // All four writes appear even after a failure: the flow does not stop at the first failed
        // step.
        std::vector<std::string> expected = {
            "write " + std::to_string(int(Op::ConfigurationStarted)),
            "write " + std::to_string(int(Op::SetWlanWepByPassphrase)),
            "write " + std::to_string(int(Op::SetWlanWepByKeys)),
            "write " + std::to_string(int(Op::ConfigurationFinished))};
        if (c.expected == 1)
            expected.push_back("mark 00:B0:52:40:00:05");
        // The pause and the reload run in every case, after the optional mark, so the device is
        // reloaded whether or not the write worked.
        expected.push_back("pause 3000");
        expected.push_back("reload 00:B0:52:40:00:05");
        EXPECT_EQ(rec.calls, expected);
    }
}

// The MAC arrives as a view over 52 bytes with no terminator. The reload hook receives exactly
// those 52 characters, so the flow copies the view's length and does not read past the array.
TEST_F(Flows, MacTextWithoutTerminatorStopsAtItsField)
{
    Recorder rec;
    flows::SetHooks(rec.Hooks());
    char field[52];
    std::memset(field, 'A', sizeof field);
    flows::RunWirelessWrite(flows::WirelessWrite::Open, std::string_view(field, sizeof field), BlockWithMode(""));
    EXPECT_EQ(rec.calls.back(), "reload " + std::string(52, 'A'));
}

// ReloadExtender returns whatever the reload hook returns for that MAC text, with no change of its
// own.
TEST_F(Flows, ReloadAnswersWhatTheExtenderListSays)
{
    flows::Hooks h;
    h.reload = [](const char* mac) { return std::strcmp(mac, "00:B0:52:40:00:05") == 0 ? 1 : 0; };
    flows::SetHooks(h);
    EXPECT_EQ(flows::ReloadExtender("00:B0:52:40:00:05"), 1);
    EXPECT_EQ(flows::ReloadExtender("00:B0:52:40:00:06"), 0);
}

// ---------------------------------------------------------------------------
// Router search and reads against a scripted service
// ---------------------------------------------------------------------------

// Device port 80 and 5000 go to the test's servers; a port with no server goes
// to a loopback port where nothing listens.
uint16_t g_port80 = 0, g_port5000 = 0, g_closed = 0;
// For example, device port 80 with g_port80 set to 0, or any port other than 80 and 5000, yields
// g_closed, so the connection is refused at once instead of timing out.
uint16_t MapPort(uint16_t port)
{
    const uint16_t mapped = port == 80 ? g_port80 : port == 5000 ? g_port5000 : 0;
    return mapped != 0 ? mapped : g_closed;
}

// A port on 127.0.0.1 that refuses connections: bound once, then closed.
uint16_t ClosedPort()
{
    // Binding with port 0, left by the zero initialiser, lets the kernel pick a free loopback
    // port; getsockname reads which one it chose.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Wraps the response fields in a SOAP envelope body, the shape the client parses for its named
// elements.
std::string Reply(const std::string& inner)
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body><u:R xmlns:u=\"urn:x\">" + inner + "</u:R></s:Body></s:Envelope>";
}

// A router whose GetInfo reports mode; it remembers the actions asked of it.
std::function<HttpAnswer(const HttpRequest&)> Router(std::string mode, std::string ssid,
                                                     std::string passphrase = "secret-wpa")
{
    // The strings are captured by value, so the handler stays valid after Router returns while the
    // server keeps calling it.
    return [mode, ssid, passphrase](const HttpRequest& r) {
        std::string action;
        // The SOAPAction header is compared with its quotes included; a missing header leaves
        // action empty and ends in the 500 answer.
        r.Header("SOAPAction", &action);
        const std::string wlan = "\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1#";
        if (action == wlan + "GetInfo\"")
            return Http200(Reply("<NewSSID>" + ssid + "</NewSSID><NewBasicEncryptionModes>" + mode +
                                 "</NewBasicEncryptionModes><NewWLANMACAddress>00:11:22:33:44:55</NewWLANMACAddress>"));
        if (action == wlan + "GetWPASecurityKeys\"")
            return Http200(Reply("<NewWPAPassphrase>" + passphrase + "</NewWPAPassphrase>"));
        if (action == wlan + "GetWEPSecurityKeys\"")
            return Http200(Reply("<NewWEPPassphrase>wep</NewWEPPassphrase><NewWEPKey>0011223344</NewWEPKey>"));
        if (action == "\"urn:ORBANEX-ROUTER:service:DeviceInfo:1#GetInfo\"")
            return Http200(Reply("<ModelName>KWR-1</ModelName>"));
        // Any action not scripted above, including every write, gets a 500 so an unexpected
        // request shows up as a failure.
        return HttpStatus(500, "Internal Server Error", "");
    };
}

// Each request's SOAPAction is cut to the text after ":service:", nine characters long. For
// example, "urn:...:service:WLANConfiguration:1#GetInfo\"" becomes
// "WLANConfiguration:1#GetInfo\"", keeping the closing quote.
std::vector<std::string> Actions(LoopbackHttpServer& server)
{
    std::vector<std::string> out;
    for (const HttpRequest& r : server.requests()) {
        std::string action;
        r.Header("SOAPAction", &action);
        out.push_back(action.substr(action.find(":service:") + 9));
    }
    return out;
}

// strnlen stops at N, so a record field filled to its end without a terminator still gives at most
// N characters.
template <size_t N>
std::string Text(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
}

class RouterSearch : public Flows {
protected:
    void SetUp() override
    {
        // Clearing both ports means only servers started by the current test are reachable; every
        // other port maps to the closed one.
        g_port80 = g_port5000 = 0;
        g_closed = ClosedPort();
        SoapTransport().connect_timeout_ms = 2000;
        SoapTransport().total_timeout_ms = 2000;
        // Every device port the transport dials passes through MapPort, so the flow's port 80 and
        // 5000 land on the test servers.
        SoapTransport().map_port = MapPort;
    }
    // The gateway hook returns the given text as is. The lookup hook counts its calls and fails
    // when its answer is empty or, with its terminator, would not fit the caller's buffer.
    void Use(std::string gateway, std::string lookupAnswer)
    {
        flows::Hooks h;
        h.gateway = [gateway] { return gateway; };
        h.lookupGateway = [this, lookupAnswer](char* out, size_t size) {
            ++lookups_;
            if (lookupAnswer.empty() || lookupAnswer.size() >= size)
                return 0;
            std::strcpy(out, lookupAnswer.c_str());
            return 1;
        };
        flows::SetHooks(h);
    }
    int lookups_ = 0;
};

TEST_F(RouterSearch, GatewayOnPort80FillsTheRecord)
{
    // The SSID "Home&amp;quot;Net" is read by the XML parser as "Home&quot;Net". The flow's
    // unescape step then turns &quot; into a quote, giving Home"Net in the record.
    LoopbackHttpServer router(Router("WPA2-PSK", "Home&amp;quot;Net"));
    g_port80 = router.port();
    Use("127.0.0.1", "");
    EXPECT_EQ(flows::FindRouter(), 1u);
    const RouterRecord& r = flows::LastRouterRecord();
    EXPECT_EQ(Text(r.ssid), "Home\"Net");
    EXPECT_EQ(Text(r.basic_encryption), "WPA2-PSK");
    EXPECT_EQ(Text(r.wpa_passphrase), "secret-wpa");
    EXPECT_EQ(Text(r.model_name), "KWR-1");
    EXPECT_EQ(Text(r.wlan_mac), "00:11:22:33:44:55");
    // A usable gateway answered, so the lookup fallback was never consulted.
    EXPECT_EQ(lookups_, 0);
    EXPECT_EQ(Actions(router), (std::vector<std::string>{"WLANConfiguration:1#GetInfo\"",
                                                        "WLANConfiguration:1#GetWPASecurityKeys\"",
                                                        "DeviceInfo:1#GetInfo\""}));
}

TEST_F(RouterSearch, Port5000WhenPort80IsClosed)
{
    // Port 80 maps to the closed port, so the answers here prove the flow retried on port 5000.
    LoopbackHttpServer router(Router("WEP", "Home"));
    g_port5000 = router.port();
    Use("127.0.0.1", "");
    EXPECT_EQ(flows::FindRouter(), 1u);
    const RouterRecord& r = flows::LastRouterRecord();
    EXPECT_EQ(Text(r.wep_passphrase), "wep");
    // The record reports key length 64 for the ten hex digits in the scripted GetWEPSecurityKeys
    // reply.
    EXPECT_EQ(Text(r.wep_key_length), "64");
    EXPECT_EQ(Text(r.model_name), "KWR-1");
    EXPECT_EQ(Actions(router), (std::vector<std::string>{"WLANConfiguration:1#GetInfo\"",
                                                        "WLANConfiguration:1#GetWEPSecurityKeys\"",
                                                        "DeviceInfo:1#GetInfo\""}));
}

// With mode "None" the flow skips both key reads and goes straight to the model query.
TEST_F(RouterSearch, ModeNoneReadsNoKeys)
{
    LoopbackHttpServer router(Router("None", "Open"));
    g_port80 = router.port();
    Use("127.0.0.1", "");
    EXPECT_EQ(flows::FindRouter(), 1u);
    EXPECT_EQ(Actions(router), (std::vector<std::string>{"WLANConfiguration:1#GetInfo\"", "DeviceInfo:1#GetInfo\""}));
}

// Both ports of the given gateway map to the closed port. The search fails, and a gateway that was
// given but silent does not trigger the lookup.
TEST_F(RouterSearch, GatewayThatDoesNotAnswerFailsWithoutTheLookup)
{
    Use("127.0.0.1", "127.0.0.1");
    EXPECT_EQ(flows::FindRouter(), 0u);
    EXPECT_EQ(flows::RouterCount(), 0u);
    EXPECT_EQ(lookups_, 0);
}

TEST_F(RouterSearch, NoGatewayFallsBackToTheLookup)
{
    for (const char* gateway : {"0.0.0.0", ""}) {
        LoopbackHttpServer router(Router("WPA-PSK", "Up"));
        g_port80 = router.port();
        lookups_ = 0;
        Use(gateway, "127.0.0.1");
        EXPECT_EQ(flows::FindRouter(), 1u) << gateway;
        EXPECT_EQ(Text(flows::LastRouterRecord().ssid), "Up");
        EXPECT_EQ(Text(flows::LastRouterRecord().model_name), "KWR-1");
        EXPECT_EQ(lookups_, 2) << "once for the router, once more for its model";
    }
}

// After a failed search the last record is all zero, not left over from an earlier test.
TEST_F(RouterSearch, LookupFindsAGatewayThatDoesNotAnswerIsNoRouter)
{
    Use("0.0.0.0", "127.0.0.1");
    EXPECT_EQ(flows::FindRouter(), 0u);
    const RouterRecord zero{};
    EXPECT_EQ(std::memcmp(&flows::LastRouterRecord(), &zero, sizeof zero), 0);
}

TEST_F(RouterSearch, LookupThatFindsNothingIsNoRouter)
{
    // A lookup that finds nothing ends the search; no second lookup is made for the model.
    Use("0.0.0.0", "");
    EXPECT_EQ(flows::FindRouter(), 0u);
    EXPECT_EQ(lookups_, 1);
}

TEST_F(RouterSearch, SilentDeviceGivesAZeroWirelessBlockAndAFailure)
{
    WirelessReadBlock block;
    // Filling with 0xAA first makes it visible that the failed read cleared the whole block rather
    // than leaving it untouched.
    std::memset(&block, 0xAA, sizeof block);
    EXPECT_EQ(flows::ReadWireless("127.0.0.1", &block), 0);
    const WirelessReadBlock zero{};
    EXPECT_EQ(std::memcmp(&block, &zero, sizeof zero), 0);
    std::memset(&block, 0xAA, sizeof block);
    // An empty address fails the same way and also zeroes the block.
    EXPECT_EQ(flows::ReadWireless("", &block), 0);
    EXPECT_EQ(std::memcmp(&block, &zero, sizeof zero), 0);
}

// A setting longer than its field, after the unescape step, is never copied shortened:
// the search (or the read by address) fails and leaves nothing of it behind.
TEST_F(RouterSearch, ASettingTooLongForItsFieldFailsTheReadInsteadOfBeingCut)
{
    // The XML parser turns "&amp;quot;&lt;&gt;&amp;" into "&quot;<>&", and the unescape step turns
    // that into four characters: a quote, <, > and &. So 60 plus 4 gives 64, exactly the field's
    // room.
    const std::string fits = std::string(60, 'a') + "&amp;quot;&lt;&gt;&amp;";   // 64 after the unescape step
    const struct {
        const char* what;
        std::string ssid, passphrase;
        bool found;
    } cases[] = {
        {"a passphrase of 64 characters", "Home", fits, true},
        {"a passphrase of 65 characters", "Home", fits + "b", false},
        {"an SSID of 65 characters", std::string(65, 's'), "secret-wpa", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpServer router(Router("WPA2-PSK", c.ssid, c.passphrase));
        g_port80 = router.port();
        Use("127.0.0.1", "");
        EXPECT_EQ(flows::FindRouter(), c.found ? 1u : 0u);
        const RouterRecord& r = flows::LastRouterRecord();
        const RouterRecord zero{};
        if (c.found) {
            EXPECT_EQ(Text(r.wpa_passphrase), std::string(60, 'a') + "\"<>&");
        } else {
            EXPECT_EQ(std::memcmp(&r, &zero, sizeof zero), 0);
            // The router answered on port 80: port 5000 is not asked instead.
            EXPECT_EQ(router.requests().size(), c.ssid.size() > 64 ? 1u : 2u);
        }

        WirelessReadBlock block;
        std::memset(&block, 0xAA, sizeof block);
        // The same limits apply when the wireless block is read by address: only the fitting case
        // succeeds, and a failure leaves the block zeroed.
        EXPECT_EQ(flows::ReadWireless("127.0.0.1", &block), c.found ? 1 : 0);
        if (!c.found) {
            const WirelessReadBlock empty{};
            EXPECT_EQ(std::memcmp(&block, &empty, sizeof empty), 0);
        }
    }
}

TEST_F(RouterSearch, EmptyHostSendsNothing)
{
    // Any request would get a success reply, so zero connections proves that the empty host was
    // refused before dialling.
    LoopbackHttpServer device([](const HttpRequest&) { return Http200(Reply("<ResponseCode>0</ResponseCode>")); });
    g_port80 = device.port();
    SharedFolderTable table{};
    char text[USB_TYPES_TEXT_SIZE] = {};
    EXPECT_EQ(flows::ReadSharedFolders("", &table), 0);
    EXPECT_EQ(flows::ReadUsbTypes("", text), 0);
    EXPECT_EQ(device.connections(), 0u);
    // The same call with a real host reaches the server on port 80 and succeeds, showing the empty
    // host was the only reason for the failures above.
    EXPECT_EQ(flows::ReadSharedFolders("127.0.0.1", &table), 1);
}

}  // namespace
