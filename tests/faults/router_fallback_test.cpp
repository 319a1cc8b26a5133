// The router search when the PC has no default route, end to end: a real
// Plexard in the pc namespace of a world without a default gateway, so the
// search asks the LAN by SSDP; on the powerline side of the veth a scripted
// SSDP responder, a scripted description server and a SOAP router peer, each
// misbehaving in its own way per case. Each case checks what the GUI would
// see through the local socket (status, count, router record), that the reply
// comes in time, and that the next command (a scan) is answered.
//
// Times: a client waits 60 s for a reply. Plexard's UPnP lookup keeps its
// real waits (1 s per empty receive or failed fetch, 5 attempts, the whole
// search capped at 10 s); where a router may be mute the SOAP exchange limit
// is cut to 2 s, so the command's SOAP exchanges share 3 s. Each case's bound
// is what those allow it plus slack; every bound is far inside the client's 60 s.
#include "plexard_world_test.h"
#include "soap_peer.h"
#include "tests/upnp/descriptions.h"
#include "tests/upnp/netns_world.h"
#include "tests/upnp/scripted_peer.h"

#include "common/router_records.h"
#include "common/pipe_records.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using simworld::Env;

namespace {

using upnp::test::DescriptionShape;
using upnp::test::PeerMode;
using upnp::test::ScriptedHttpPeer;
using upnp::test::ScriptedSsdpResponder;
using upnp::test::SearchAnswer;

constexpr int kReplyMs = 60000;   // what a client waits
constexpr int kScanBoundMs = 15000;

const char* const kHub = "00:B0:52:92:00:01";
const char* const kShelf = "00:B0:52:92:00:02";

// A local adapter and one remote: enough for the scan that follows each case.
std::string Net()
{
    return std::string("[network]\nseed = 11\nrestart-ms = 30\n\n"
                       "[device hub]\nrole = local\nmac = ") + kHub +
           "\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\nblock-length = 2048\n"
           "model = ORBANEX KLB6100-B-20\nname = Hub\n\n"
           "[device shelf]\nmac = " + kShelf +
           "\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\nblock-length = 2048\n"
           "model = ORBANEX KLB4100-A-10\nname = Shelf\ntx = 151\nrx = 120\n";
}

std::string Text(const char* field, size_t size) { return std::string(field, ::strnlen(field, size)); }
#define TEXT(f) Text((f), sizeof(f))

// One SOAP answer that serves every read of the search: the router's GetInfo,
// its WPA keys and its model.
const std::string kRouterAnswer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<s:Envelope "
    "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><u:GetInfoResponse "
    "xmlns:u=\"urn:ORBANEX-ROUTER:service:WLANConfiguration:1\"><NewSSID>Home&amp;quot;Net</NewSSID>"
    "<NewBasicEncryptionModes>WPA2-PSK</NewBasicEncryptionModes><NewWEPAuthType>Open System"
    "</NewWEPAuthType><NewWLANMACAddress>02:00:00:00:00:01</NewWLANMACAddress>"
    "<NewWPAPassphrase>router-secret</NewWPAPassphrase><ModelName>KWR2000</ModelName>"
    "</u:GetInfoResponse></s:Body></s:Envelope>";

// A gateway's description: URLBase given, the control URL relative to it.
std::string GoodDescription()
{
    DescriptionShape shape;
    shape.urlBase = "http://192.168.77.1:5000";
    return upnp::test::Description(shape);
}

std::string VersionTwoDescription()
{
    DescriptionShape shape;
    shape.gatewayType = "urn:schemas-upnp-org:device:InternetGatewayDevice:2";
    shape.wanType = "urn:schemas-upnp-org:device:WANDevice:2";
    shape.connectionType = "urn:schemas-upnp-org:device:WANConnectionDevice:2";
    shape.services = "<service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:2</serviceType>"
                     "<controlURL>/ctl/IPConn</controlURL></service>";
    return upnp::test::Description(shape);
}

// Megabytes of description: a device list that runs on past any sane size.
std::string HugeDescription()
{
    std::string d = GoodDescription();
    std::string filler;
    for (int i = 0; filler.size() < 3u * 1024 * 1024; ++i)
        filler += "<device><deviceType>urn:example:device:Filler:" + std::to_string(i) + "</deviceType></device>";
    d.insert(d.find("<device>"), filler);
    return d;
}

// The headers announce the whole description; the peer closes halfway.
std::string CutDescriptionAnswer()
{
    const std::string whole = upnp::test::HttpOk(GoodDescription());
    return whole.substr(0, whole.size() / 2);
}

// The router's SOAP service on the gateway's port 80 (port 5000 refuses).
enum class Soap { None, Good, Mute, Status500, OnceThenMute };

// Where an SSDP answer points; "desc" is the scripted description server.
enum class Location {
    Desc,          // http://<gateway>:<desc port>/rootDesc.xml
    DescNoCr,      // the same, lines ended by "\n" only
    HostName,      // a host that is not a dotted address
    ClosedPort,    // the gateway, a port nobody listens on
    Unreachable,   // an address on the LAN that no one holds (not the answering host)
};

struct Case {
    const char* what;
    std::vector<Location> answers;
    std::string description;   // the whole HTTP answer of the description server
    PeerMode descriptionMode;
    Soap soap;
    uint32_t status;
    int boundMs;
};

class RouterFallback : public PlexardWorldTest {
protected:
    void SetUp() override
    {
        if (!simworld::Inside())
            return;
        const std::string pc = Env("PLX_PC_ADDR");
        prefix_ = pc.substr(0, pc.rfind('.'));
        gateway_ = prefix_ + ".1";
        // The world has no default route: the adapter names no usable gateway.
        ASSERT_EQ(upnp::test::ShOut("ip route show default"), "");
        // SSDP needs a route to its group; the gateway side gets an address of its own.
        ASSERT_TRUE(upnp::test::Sh("ip route add 239.0.0.0/8 dev " + Env("PLX_IFACE")));
        ASSERT_TRUE(upnp::test::Sh("ip -n " + Env("PLX_PL_NS") + " addr add " + gateway_ + "/24 dev " +
                                   Env("PLX_SIM_IFACE")));
    }

    // The command's SOAP budget (1.5 times the exchange limit) counts from its
    // start, the lookup included: cases that find the router keep the real
    // limit, which they never wait on; the others cut it so a mute router
    // costs 2 s, not 30.
    void StartWithSoapLimit(const std::string& soapTimeoutMs)
    {
        runtime_ = std::make_unique<TempDir>();
        plexard_ = std::make_unique<PlexardProcess>(
            runtime_->path(), runtime_->path(),
            std::map<std::string, std::string>{{"PLEXARD_ENGINE_PAUSE_MAX_MS", "50"},
                                               {"PLEXARD_SOAP_TIMEOUT_MS", soapTimeoutMs}});
        ASSERT_TRUE(plexard_->connect().valid()) << plexard_->errors();
    }

    void Run(const Case& c);

    std::string Url(Location at, std::uint16_t descPort) const
    {
        const std::string path = "/rootDesc.xml";
        switch (at) {
        case Location::Desc:
        case Location::DescNoCr: return "http://" + gateway_ + ":" + std::to_string(descPort) + path;
        case Location::HostName: return "http://gateway.lan:" + std::to_string(descPort) + path;
        case Location::ClosedPort: return "http://" + gateway_ + ":9" + path;
        case Location::Unreachable: return "http://" + prefix_ + ".99:" + std::to_string(descPort) + path;
        }
        return {};
    }

    uint32_t ScanStatus(uint32_t* count)
    {
        platform::UniqueFd fd = plexard_->connect();
        EXPECT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_SCAN)));
        const auto start = std::chrono::steady_clock::now();
        const Reply r = ReadReply(fd.get(), kReplyMs);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kScanBoundMs));
        PipeReplyScan reply{};
        if (r.bytes.size() != sizeof reply)
            return 0;
        std::memcpy(&reply, r.bytes.data(), sizeof reply);
        *count = reply.table.count;
        return reply.header.status;
    }

    std::string prefix_;
    std::string gateway_;
};

void RouterFallback::Run(const Case& c)
{
    SCOPED_TRACE(c.what);
    std::unique_ptr<ScriptedHttpPeer> description;
    std::unique_ptr<ScriptedSsdpResponder> ssdp;
    std::unique_ptr<MisbehavingPeer> router;
    // Built on a thread inside the powerline namespace: the peers live on the LAN.
    ASSERT_TRUE(upnp::test::RunIn(Env("PLX_PL_NS"), [&] {
        description = std::make_unique<ScriptedHttpPeer>(gateway_, c.description, c.descriptionMode);
        std::vector<std::string> answers;
        for (const Location at : c.answers)
            answers.push_back(SearchAnswer(Url(at, description->port()), at == Location::DescNoCr ? "\n" : "\r\n"));
        ssdp = std::make_unique<ScriptedSsdpResponder>(gateway_, std::move(answers));
        using Mode = MisbehavingPeer::Mode;
        if (c.soap != Soap::None) {
            const Mode mode = c.soap == Soap::Good           ? Mode::Slow
                              : c.soap == Soap::Mute         ? Mode::Silent
                              : c.soap == Soap::OnceThenMute ? Mode::OnceThenSilent
                                                             : Mode::Status500;
            router = std::make_unique<MisbehavingPeer>(gateway_, 80, mode, kRouterAnswer, 0);
        }
    }));
    ASSERT_NE(description->port(), 0);
    ASSERT_TRUE(ssdp->ok());
    ASSERT_TRUE(!router || router->ok()) << "cannot listen on " << gateway_ << ":80";

    const auto start = std::chrono::steady_clock::now();
    platform::UniqueFd fd = plexard_->connect();
    ASSERT_TRUE(SendRequest(fd.get(), MakeRequest(PIPE_CMD_FIND_ROUTER)));
    const Reply r = ReadReply(fd.get(), kReplyMs);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(r.bytes.size(), PipeReplySize(PIPE_CMD_FIND_ROUTER)) << "no reply within the client's wait";
    EXPECT_LT(took.count(), c.boundMs);
    std::printf("  %-40s status %u after %lld ms\n", c.what, r.status(), static_cast<long long>(took.count()));
    EXPECT_EQ(r.status(), c.status);
    EXPECT_FALSE(ssdp->searches().empty()) << "no search reached the LAN";

    PipeReplyRouter reply{};
    std::memcpy(&reply, r.bytes.data(), sizeof reply);
    RouterRecord record{};
    std::memcpy(&record, reply.router, sizeof record);
    if (c.status == PIPE_STATUS_OK) {
        EXPECT_EQ(reply.count, 1u);
        EXPECT_EQ(TEXT(record.ssid), "Home\"Net");
        // A router gone mute after its GetInfo gives neither its keys nor its model.
        const bool whole = c.soap != Soap::OnceThenMute;
        EXPECT_EQ(TEXT(record.wpa_passphrase), whole ? "router-secret" : "");
        EXPECT_EQ(TEXT(record.model_name), whole ? "KWR2000" : "");
    } else {
        EXPECT_EQ(TEXT(record.ssid), "");
    }

    uint32_t count = 0;
    EXPECT_EQ(ScanStatus(&count), uint32_t(PIPE_STATUS_OK)) << "the next command was not answered";
    EXPECT_EQ(count, 2u);
}

// A good gateway, alone or after answers that must not cost the search.
TEST_F(RouterFallback, GatewayFoundOverSsdpGivesTheRouter)
{
    RUN_IN_WORLD(Net());
    StartWithSoapLimit("30000");
    const std::string good = upnp::test::HttpOk(GoodDescription());
    // Two lookups run (the search and the model read), each quick here.
    const Case cases[] = {
        {"the good path", {Location::Desc}, good, PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_OK, 5000},
        // Passed over without a pause; the later answer of the same search wins.
        {"answers without CR first", {Location::DescNoCr, Location::DescNoCr, Location::Desc}, good,
         PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_OK, 5000},
        // The refused fetch costs its connect tries (4 s of pauses) and a 1 s
        // pause, in each of the two lookups: about 10 s.
        {"a closed port first", {Location::ClosedPort, Location::Desc}, good, PeerMode::ReplyAndClose, Soap::Good,
         PIPE_STATUS_OK, 15000},
        // The description kept open after it: its Content-Length ends it.
        {"description held open", {Location::Desc}, good, PeerMode::ReplyAndHold, Soap::Good, PIPE_STATUS_OK, 5000},
    };
    for (const Case& c : cases)
        Run(c);
}

// No gateway to take, each failing in its own way: status 2, the record empty.
// A failed lookup takes its 5 attempts of 1 s, more when a fetch waits, but
// never past the search's 10 s cap; the model read does not run.
TEST_F(RouterFallback, NoUsableGatewayFailsInTime)
{
    RUN_IN_WORLD(Net());
    StartWithSoapLimit("2000");
    const std::string good = upnp::test::HttpOk(GoodDescription());
    const Case cases[] = {
        {"no answer", {}, good, PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_FAILED, 8000},
        {"only answers without CR", {Location::DescNoCr}, good, PeerMode::ReplyAndClose, Soap::Good,
         PIPE_STATUS_FAILED, 8000},
        {"only version 2 device types", {Location::Desc}, upnp::test::HttpOk(VersionTwoDescription()),
         PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_FAILED, 8000},
        {"megabytes of description", {Location::Desc}, upnp::test::HttpOk(HugeDescription()),
         PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_FAILED, 12000},
        {"description server mute", {Location::Desc}, "", PeerMode::Silent, Soap::Good, PIPE_STATUS_FAILED, 12000},
        {"description cut mid-reply", {Location::Desc}, CutDescriptionAnswer(), PeerMode::ReplyAndClose, Soap::Good,
         PIPE_STATUS_FAILED, 8000},
        {"host not a dotted address", {Location::HostName}, good, PeerMode::ReplyAndClose, Soap::Good,
         PIPE_STATUS_FAILED, 8000},
        {"port nobody listens on", {Location::ClosedPort}, good, PeerMode::ReplyAndClose, Soap::Good,
         PIPE_STATUS_FAILED, 12000},
        // Answers pointing at an address other than the answering host's are
        // not followed at all (a fetch there would wait out its connect tries,
        // about 15 s each): the search ends without a gateway, in time.
        {"five answers pointing at another host",
         {Location::Unreachable, Location::Unreachable, Location::Unreachable, Location::Unreachable,
          Location::Unreachable},
         good, PeerMode::ReplyAndClose, Soap::Good, PIPE_STATUS_FAILED, 12000},
    };
    for (const Case& c : cases)
        Run(c);
}

// The gateway is found but its router service misbehaves on port 80 (port
// 5000 refuses): mute, it costs the 2 s exchange limit; a 500 or a refusal,
// nothing. One that answers GetInfo and then falls mute is counted, as on the
// default gateway's path: its keys read waits out the limit, the model read
// what is left of the command's 3 s.
TEST_F(RouterFallback, GatewayWithAMisbehavingRouterServiceAnswersInTime)
{
    RUN_IN_WORLD(Net());
    StartWithSoapLimit("2000");
    const std::string good = upnp::test::HttpOk(GoodDescription());
    const Case cases[] = {
        {"router service mute", {Location::Desc}, good, PeerMode::ReplyAndClose, Soap::Mute, PIPE_STATUS_FAILED,
         6000},
        {"router service answers 500", {Location::Desc}, good, PeerMode::ReplyAndClose, Soap::Status500,
         PIPE_STATUS_FAILED, 4000},
        {"no router service", {Location::Desc}, good, PeerMode::ReplyAndClose, Soap::None, PIPE_STATUS_FAILED,
         4000},
        {"router mute after its GetInfo", {Location::Desc}, good, PeerMode::ReplyAndClose, Soap::OnceThenMute,
         PIPE_STATUS_OK, 6000},
    };
    for (const Case& c : cases)
        Run(c);
}

}  // namespace
