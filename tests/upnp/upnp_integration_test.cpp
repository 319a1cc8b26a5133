// The gateway client against a real gateway (miniupnpd) and against scripted
// peers, each in network namespaces of its own. Needs root; skipped otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/upnp/upnp_nat.h"
#include "descriptions.h"
#include "netns_world.h"
#include "scripted_peer.h"

namespace upnp {
namespace {

using namespace test;

// The port miniupnpd is configured to serve HTTP on; the expected description and control URLs use
// it.
constexpr int kMiniupnpdPort = 5000;
// The error text the client leaves after a failed discovery. It is compared verbatim, trailing
// newline included.
constexpr char kNotFound[] = "Fail to find an UPNP NAT.\n";

class UpnpIntegration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Namespace and ruleset commands need root. A skipped SetUp leaves world_ null, and the
        // test body does not run.
        if (geteuid() != 0) GTEST_SKIP() << "needs root for network namespaces";
        world_ = std::make_unique<NetnsWorld>();
        ASSERT_TRUE(world_->ok()) << "could not build the namespaces";
    }
    std::unique_ptr<NetnsWorld> world_;
};

// miniupnpd as the gateway, in the gateway namespace.
class Miniupnpd {
public:
    Miniupnpd(const NetnsWorld& world, bool descriptionV1)
    {
        // mkdtemp replaces the six X's in place, so the buffer must be a writable array.
        char dirTemplate[] = "/tmp/upnp-miniupnpd-XXXXXX";
        if (!mkdtemp(dirTemplate)) return;
        dir_ = dirTemplate;
        // miniupnpd expects its chains; the packaged init script does not work here.
        const std::string rules =
            "table inet filter {\n"
            " chain forward { type filter hook forward priority 0; policy accept; jump miniupnpd; }\n"
            " chain miniupnpd { }\n"
            " chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }\n"
            " chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; }\n"
            " chain prerouting_miniupnpd { }\n"
            " chain postrouting_miniupnpd { }\n"
            "}\n";
        // Each temporary ofstream is flushed and closed at the end of its statement, before nft or
        // miniupnpd reads the file.
        std::ofstream(dir_ + "/rules.nft") << rules;
        std::ofstream(dir_ + "/miniupnpd.conf")
            << "ext_ifname=" << world.extIf() << "\n"
            << "ext_ip=93.184.1.2\n"  // a private external address would disable mapping
            << "listening_ip=" << world.gatewayIf() << "\n"
            << "http_port=" << kMiniupnpdPort << "\n"
            << "enable_upnp=yes\nenable_natpmp=no\nsecure_mode=no\nsystem_uptime=yes\n"
            << "force_igd_desc_v1=" << (descriptionV1 ? "yes" : "no") << "\n"
            << "lease_file=" << dir_ << "/leases\n"
            << "uuid=3d3cec3a-8cf0-11e0-98ee-001a6bd2d07b\n";
        // The chains are loaded in the gateway namespace before the daemon starts. If loading
        // fails, nothing is forked, pid_ stays -1 and ready() is false.
        if (!Sh("ip netns exec " + world.gateway() + " nft -f " + dir_ + "/rules.nft")) return;
        // Everything the child needs is made before fork: it only opens and execs.
        const std::string logPath = dir_ + "/log", confPath = dir_ + "/miniupnpd.conf",
                          pidPath = dir_ + "/pid";
        // A failed fork returns -1, which the destructor's pid_ > 0 check skips.
        pid_ = fork();
        if (pid_ == 0) {
            // Standard output and error go to the log file so that log() can show why the daemon
            // failed. If the file cannot be opened, the child keeps the parent's streams.
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            // Launched through ip netns exec so that the daemon starts inside the gateway
            // namespace.
            execlp("ip", "ip", "netns", "exec", world.gateway().c_str(), "miniupnpd", "-d", "-f",
                   confPath.c_str(), "-P", pidPath.c_str(), nullptr);
            // Reached only if exec failed. 127 matches the shell's code for a command that cannot
            // be run, and _exit skips the atexit handlers and stdio buffers the child inherited
            // through fork.
            _exit(127);
        }
        // Ready once its HTTP port accepts.
        RunIn(world.client(), [&] {
            // Up to 50 attempts 100 ms apart, so about five seconds plus connect time before
            // giving up. Each probe is a fresh UPNPNAT in the client namespace, so ready means the
            // daemon is reachable across the veth pair.
            for (int i = 0; i < 50 && !ready_; ++i) {
                UPNPNAT probe;
                probe.init(1, 0);
                ready_ = probe.tcp_connect(kGatewayAddress, kMiniupnpdPort);
                if (!ready_) usleep(100 * 1000);
            }
        });
    }

    ~Miniupnpd()
    {
        if (pid_ > 0) {
            // SIGTERM comes first for an orderly exit. Reaping is polled for up to 30 × 100 ms = 3
            // s, then SIGKILL and a blocking wait ensure the child is reaped before the fixture
            // goes.
            kill(pid_, SIGTERM);
            int status = 0;
            bool reaped = false;
            for (int i = 0; i < 30 && !reaped; ++i) {
                reaped = waitpid(pid_, &status, WNOHANG) == pid_;
                if (!reaped) usleep(100 * 1000);
            }
            if (!reaped) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
        // An empty dir_ means mkdtemp failed and nothing was created.
        if (!dir_.empty()) Sh("rm -rf " + dir_);
    }

    bool ready() const { return ready_; }
    // Gives empty output when the log was never written.
    std::string log() const { return ShOut("cat " + dir_ + "/log"); }

private:
    std::string dir_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// Short timings keep failing searches quick: 1 s to connect, 2 s for a reply, and pauseMs 100
// unless the caller passes another value.
UpnpTimings Quick(int pauseMs = 100)
{
    UpnpTimings t;
    t.pauseMs = pauseMs;
    t.connectMs = 1000;
    t.replyMs = 2000;
    return t;
}

TEST_F(UpnpIntegration, MiniupnpdIsFoundAndMapsAPort)
{
    // The test is skipped, not failed, on hosts without these tools, which are probed through the
    // shell's command -v.
    if (!Sh("command -v miniupnpd") || !Sh("command -v nft")) GTEST_SKIP() << "miniupnpd or nft missing";
    // true forces the daemon to serve version-1 device types.
    Miniupnpd gateway(*world_, true);
    ASSERT_TRUE(gateway.ready()) << gateway.log();
    // Preset so the check after RunIn shows whether the lookup wrote anything.
    char routerAddress[32] = "unchanged";
    // ASSERTs inside the lambda only return from the lambda. RunIn's result is asserted
    // separately, to catch a namespace that could not be entered.
    ASSERT_TRUE(RunIn(world_->client(), [&] {
        UPNPNAT nat;
        ASSERT_TRUE(nat.init(5, 10));
        ASSERT_TRUE(nat.discovery()) << nat.get_last_error();
        EXPECT_EQ(nat.status(), kUpnpDiscovered);
        EXPECT_EQ(nat.description_url(), "http://10.77.0.1:5000/rootDesc.xml");
        // The expected base URL is the scheme, host and port of the description URL, with no path.
        EXPECT_EQ(nat.base_url(), "http://10.77.0.1:5000");
        // The control URL is that base joined with the service's /ctl/IPConn.
        EXPECT_EQ(nat.control_url(), "http://10.77.0.1:5000/ctl/IPConn");
        EXPECT_EQ(nat.service_type(), "urn:schemas-upnp-org:service:WANIPConnection:1");
        EXPECT_TRUE(nat.add_port_mapping("Plexard test", kClientAddress, 40000, 8080, "TCP"))
            << nat.get_last_error();
        EXPECT_EQ(nat.status(), kUpnpMappingAdded);
        EXPECT_EQ(LookupGatewayAddress(routerAddress, sizeof routerAddress), 1);
    }));
    // Checked after RunIn returns: the buffer is written on the worker thread, and the join orders
    // that write before this read.
    EXPECT_STREQ(routerAddress, "10.77.0.1");
    // The gateway put the forward into its ruleset.
    const std::string rules = ShOut("ip netns exec " + world_->gateway() + " nft list chain inet filter prerouting_miniupnpd");
    // The forward appears as a dnat rule in the prerouting chain loaded from rules.nft.
    EXPECT_NE(rules.find("dport 40000 dnat ip to 10.77.0.2:8080"), std::string::npos) << rules;
}

TEST_F(UpnpIntegration, MiniupnpdVersion2DescriptionIsNotTaken)
{
    if (!Sh("command -v miniupnpd") || !Sh("command -v nft")) GTEST_SKIP() << "miniupnpd or nft missing";
    // false lets the daemon serve its version-2 description.
    Miniupnpd gateway(*world_, false);
    ASSERT_TRUE(gateway.ready()) << gateway.log();
    ASSERT_TRUE(RunIn(world_->client(), [&] {
        UPNPNAT nat;
        nat.init(2, 10);
        nat.set_timings(Quick());
        EXPECT_FALSE(nat.discovery());
        EXPECT_EQ(nat.status(), kUpnpFailed);
        // A description with no usable device is reported the same way as finding no gateway at
        // all.
        EXPECT_EQ(nat.get_last_error(), kNotFound);
        // It did answer and serve its description; the walk refused the ":2" types.
        ASSERT_NE(nat.description_document().find("InternetGatewayDevice:2"), std::string::npos)
            << nat.description_document();
        // Parsing the kept document again gives the specific error, naming the device type the
        // walk looked for.
        EXPECT_FALSE(nat.parser_description());
        EXPECT_EQ(nat.get_last_error(),
                  "Fail to find device \"urn:schemas-upnp-org:device:InternetGatewayDevice:1 \"\n");
        EXPECT_TRUE(nat.control_url().empty());
    }));
}

TEST_F(UpnpIntegration, ScriptedPppGatewayAndMalformedAnswers)
{
    DescriptionShape shape;
    // The WAN connection device offers only a PPP connection service, with a relative control URL.
    shape.services = "<service><serviceType>urn:schemas-upnp-org:service:WANPPPConnection:1</serviceType>"
                     "<controlURL>/ctl/PPPConn</controlURL></service>";
    std::unique_ptr<ScriptedHttpPeer> http;
    std::unique_ptr<ScriptedSsdpResponder> ssdp;
    ASSERT_TRUE(RunIn(world_->gateway(), [&] {
        http = std::make_unique<ScriptedHttpPeer>(kGatewayAddress, HttpOk(Description(shape)),
                                                  PeerMode::ReplyAndClose);
        const std::string location =
            std::string("http://") + kGatewayAddress + ":" + std::to_string(http->port()) + "/desc.xml";
        // Each search gets three answers, in order: one with bare "\n" line ends, one with a 404
        // status, and a good one. Only the third should be followed.
        ssdp = std::make_unique<ScriptedSsdpResponder>(
            kGatewayAddress, std::vector<std::string>{
                                 SearchAnswer(location, "\n"),                      // no "\r": passed over
                                 "HTTP/1.1 404 Not Found\r\nLOCATION: " + location + "\r\n\r\n",
                                 SearchAnswer(location),
                             });
    }));
    ASSERT_TRUE(ssdp->ok());
    ASSERT_TRUE(RunIn(world_->client(), [&] {
        UPNPNAT nat;
        nat.init(3, 10);
        // A long pause: the malformed answers must not cost one each.
        nat.set_timings(Quick(5000));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(nat.discovery()) << nat.get_last_error();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4500));
        EXPECT_EQ(nat.service_type(), "urn:schemas-upnp-org:service:WANPPPConnection:1");
        // The relative /ctl/PPPConn is resolved against the host and port of the description's
        // location.
        EXPECT_EQ(nat.control_url(),
                  std::string("http://") + kGatewayAddress + ":" + std::to_string(http->port()) + "/ctl/PPPConn");
    }));
    // One search sent and one description fetched: the good answer was used in the first round.
    ASSERT_EQ(ssdp->searches().size(), 1u);
    // The search datagram is compared byte for byte, including its "Man" spelling and MX value.
    EXPECT_EQ(ssdp->searches()[0],
              "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMan:\"ssdp:discover\"\r\nMX: 5\r\n"
              "ST: urn:schemas-upnp-org:device:WANConnectionDevice:1\r\n\r\n");
    EXPECT_EQ(http->requests().size(), 1u);
}

// A LAN host that answers the search with a description on another host is
// passed over (nothing is fetched there), and the search keeps listening for
// the gateway's own answer.
TEST_F(UpnpIntegration, AnswerPointingAtAnotherHostIsNotFollowed)
{
    constexpr char kOtherHost[] = "10.77.0.3";
    // A second address on the gateway's interface lets a decoy server sit at another host on the
    // same LAN.
    ASSERT_TRUE(Sh("ip -n " + world_->gateway() + " addr add " + kOtherHost + "/24 dev " + world_->gatewayIf()));
    std::unique_ptr<ScriptedHttpPeer> decoy;
    std::unique_ptr<ScriptedHttpPeer> http;
    std::unique_ptr<ScriptedSsdpResponder> ssdp;
    ASSERT_TRUE(RunIn(world_->gateway(), [&] {
        // The decoy serves a valid description, so following it would succeed; only its zero
        // request count shows it was passed over.
        decoy = std::make_unique<ScriptedHttpPeer>(kOtherHost, HttpOk(Description(DescriptionShape{})),
                                                   PeerMode::ReplyAndClose);
        http = std::make_unique<ScriptedHttpPeer>(kGatewayAddress, HttpOk(Description(DescriptionShape{})),
                                                  PeerMode::ReplyAndClose);
        // Both answers come from the gateway's address (the interface's first).
        ssdp = std::make_unique<ScriptedSsdpResponder>(
            kGatewayAddress,
            std::vector<std::string>{
                SearchAnswer(std::string("http://") + kOtherHost + ":" + std::to_string(decoy->port()) + "/desc.xml"),
                SearchAnswer(std::string("http://") + kGatewayAddress + ":" + std::to_string(http->port()) +
                             "/desc.xml"),
            });
    }));
    ASSERT_TRUE(ssdp->ok());
    ASSERT_TRUE(RunIn(world_->client(), [&] {
        UPNPNAT nat;
        nat.init(3, 10);
        nat.set_timings(Quick());
        ASSERT_TRUE(nat.discovery()) << nat.get_last_error();
        EXPECT_EQ(nat.description_url(),
                  std::string("http://") + kGatewayAddress + ":" + std::to_string(http->port()) + "/desc.xml");
    }));
    // The decoy received no connection at all.
    EXPECT_EQ(decoy->requests().size(), 0u);
    EXPECT_EQ(http->requests().size(), 1u);

    // The router search's lookup gives the answering gateway's address, never the other host's.
    char router[32] = {};
    // LookupGatewayAddress runs its own search, and the responder again answers first with the
    // decoy's location.
    ASSERT_TRUE(RunIn(world_->client(), [&] { EXPECT_EQ(LookupGatewayAddress(router, sizeof router), 1); }));
    EXPECT_STREQ(router, kGatewayAddress);
    EXPECT_EQ(decoy->requests().size(), 0u);
}

TEST_F(UpnpIntegration, SilentDescriptionServerEndsTheSearch)
{
    std::unique_ptr<ScriptedHttpPeer> http;
    std::unique_ptr<ScriptedSsdpResponder> ssdp;
    ASSERT_TRUE(RunIn(world_->gateway(), [&] {
        // The server accepts and reads the request but never replies, so the fetch can end only at
        // the reply timeout.
        http = std::make_unique<ScriptedHttpPeer>(kGatewayAddress, "", PeerMode::Silent);
        ssdp = std::make_unique<ScriptedSsdpResponder>(
            kGatewayAddress,
            std::vector<std::string>{SearchAnswer(std::string("http://") + kGatewayAddress + ":" +
                                                  std::to_string(http->port()) + "/desc.xml")});
    }));
    ASSERT_TRUE(ssdp->ok());
    ASSERT_TRUE(RunIn(world_->client(), [&] {
        UPNPNAT nat;
        nat.init(2, 10);
        UpnpTimings t = Quick();
        // replyMs is cut to 300 ms so the silent server costs little time.
        t.replyMs = 300;
        nat.set_timings(t);
        EXPECT_FALSE(nat.discovery());
        EXPECT_EQ(nat.get_last_error(), kNotFound);
        EXPECT_EQ(nat.status(), kUpnpFailed);
    }));
    // Exactly one fetch: after the silent server the search gives up rather than trying it again.
    EXPECT_EQ(http->requests().size(), 1u);
}

// Without a route to the group (no default route, none for multicast) the
// search still goes out on the PC's interface, and the gateway there is found.
TEST(UpnpIntegrationNoRoute, SearchGoesOutOnTheInterfaceWithoutAMulticastRoute)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root for network namespaces";
    NetnsWorld world(false);
    ASSERT_TRUE(world.ok());
    ScriptedGateway gateway(world.gateway(), kGatewayAddress);
    ASSERT_TRUE(gateway.ok());
    ASSERT_TRUE(RunIn(world.client(), [&] {
        // Guards the test's premise: it shows nothing if the client can route to the group.
        ASSERT_FALSE(Sh("ip route get 239.255.255.250 >/dev/null 2>&1")) << "the client has a route to the group";
        char routerAddress[32] = "unchanged";
        EXPECT_EQ(LookupGatewayAddress(routerAddress, sizeof routerAddress), 1);
        EXPECT_STREQ(routerAddress, kGatewayAddress);
    }));
    // One search reached the responder, so it went out on the client's interface.
    EXPECT_EQ(gateway.ssdp->searches().size(), 1u);
}

// With no interface to send on, no answer can come: the search ends at once.
TEST(UpnpIntegrationNoRoute, SearchWithoutAnInterfaceFailsAtOnce)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root for network namespaces";
    // A namespace with only loopback; the pid keeps the name distinct between concurrent runs.
    const std::string ns = "plx-upnp-lo-" + std::to_string(getpid());
    ASSERT_TRUE(Sh("ip netns add " + ns + " && ip -n " + ns + " link set lo up"));
    EXPECT_TRUE(RunIn(ns, [&] {
        UPNPNAT nat;
        nat.init(5, 10);
        // A long pause and five attempts: finishing under 4 s shows the search did not wait out
        // any pause.
        nat.set_timings(Quick(5000));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(nat.discovery());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(nat.get_last_error(), kNotFound);
        char routerAddress[32] = "unchanged";
        // Returns 0 and leaves the buffer untouched, so a failed lookup writes nothing.
        EXPECT_EQ(LookupGatewayAddress(routerAddress, sizeof routerAddress), 0);
        EXPECT_STREQ(routerAddress, "unchanged");
    }));
    // EXPECT_TRUE does not return early, so this cleanup runs whether or not the body passed.
    Sh("ip netns del " + ns);
}

}  // namespace
}  // namespace upnp
