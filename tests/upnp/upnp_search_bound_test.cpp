// The whole search is bounded, however many answers point at peers that cost
// their full waits: each fetch may take its connect tries or its reply wait,
// and five of them would keep a lookup past the 60 s a client of the router
// search waits. In network namespaces of the test's own; needs root.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "backend/upnp/upnp_nat.h"
#include "descriptions.h"
#include "netns_world.h"
#include "scripted_peer.h"

namespace upnp {
namespace {

using namespace test;

TEST(UpnpSearchBound, CostlyAnswersEndAtTheSearchCap)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root for network namespaces";
    NetnsWorld world;
    ASSERT_TRUE(world.ok());
    // Uncapped, each of the five answers costs its connect tries (about 7 s)
    // or its reply wait and a pause (2.4 s): 35 s or 12 s in all.
    UpnpTimings t;
    t.pauseMs = 400;
    t.connectMs = 1000;
    t.replyMs = 2000;
    t.searchMs = 2500;
    struct Case {
        const char* what;
        bool silentServer;   // else a port of the answering host that drops every connection
    } cases[] = {{"unreachable description port", false}, {"silent description server", true}};
    // Only a description on the answering host is followed, so the costly
    // connect is to a port of the gateway whose handshakes vanish.
    constexpr int kDroppedPort = 5999;
    if (!Sh("command -v nft")) GTEST_SKIP() << "nft missing";
    ASSERT_TRUE(Sh("ip netns exec " + world.gateway() + " nft add table inet plexdrop && ip netns exec " +
                   world.gateway() + " nft add chain inet plexdrop input '{ type filter hook input priority 0; }' && " +
                   "ip netns exec " + world.gateway() + " nft add rule inet plexdrop input tcp dport " +
                   std::to_string(kDroppedPort) + " drop"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ScriptedHttpPeer> http;
        std::unique_ptr<ScriptedSsdpResponder> ssdp;
        ASSERT_TRUE(RunIn(world.gateway(), [&] {
            http = std::make_unique<ScriptedHttpPeer>(kGatewayAddress, "", PeerMode::Silent);
            const int port = c.silentServer ? http->port() : kDroppedPort;
            const std::string location =
                std::string("http://") + kGatewayAddress + ":" + std::to_string(port) + "/desc.xml";
            ssdp = std::make_unique<ScriptedSsdpResponder>(kGatewayAddress,
                                                           std::vector<std::string>(5, SearchAnswer(location)));
        }));
        ASSERT_TRUE(ssdp->ok());
        ASSERT_TRUE(RunIn(world.client(), [&] {
            UPNPNAT nat;
            nat.init(5, 10);
            nat.set_timings(t);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(nat.discovery());
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_GE(took, std::chrono::milliseconds(2400));
            EXPECT_LT(took, std::chrono::milliseconds(3500));
            EXPECT_EQ(nat.status(), kUpnpFailed);
            EXPECT_EQ(nat.get_last_error(), "Fail to find an UPNP NAT.\n");
            // The cap belongs to the search: a connect afterwards makes all its tries.
            const auto again = std::chrono::steady_clock::now();
            EXPECT_FALSE(nat.tcp_connect("10.77.0.2", 9));
            EXPECT_GE(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(4 * 400));
        }));
        if (c.silentServer) {
            EXPECT_GE(http->requests().size(), 1u);
        }
    }
}

// A good answer inside the cap is taken as before.
TEST(UpnpSearchBound, GoodAnswerInsideTheCapIsFound)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root for network namespaces";
    NetnsWorld world;
    ASSERT_TRUE(world.ok());
    ScriptedGateway gateway(world.gateway(), kGatewayAddress);
    ASSERT_TRUE(gateway.ok());
    ASSERT_TRUE(RunIn(world.client(), [&] {
        UPNPNAT nat;
        nat.init(5, 10);
        UpnpTimings t;
        t.searchMs = 2000;
        nat.set_timings(t);
        ASSERT_TRUE(nat.discovery()) << nat.get_last_error();
        EXPECT_EQ(nat.control_url(), "http://" + std::string(kGatewayAddress) + ":" +
                                         std::to_string(gateway.http->port()) + "/ctl/IPConn");
    }));
}

}  // namespace
}  // namespace upnp
