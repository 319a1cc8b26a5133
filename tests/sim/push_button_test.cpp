// The simulator's pairing buttons: the push-button message from the PC and its confirm, join
// windows that pass, buttons pressed by a reloaded description, and who adds and who joins.
// Time is passed in, never slept.
#include <gtest/gtest.h>

#include "sim/keys.h"
#include "sim/network.h"

using namespace plcsim;
using namespace std::chrono_literals;

namespace {

const Mac kPc = {0x02, 0x00, 0x00, 0x00, 0x00, 0x99};
const Mac kLocal = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x10};
const Mac kMember = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x11};
const Mac kNewLow = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x05};    // on the default key, lower MAC than the local one
const Mac kNewHigh = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x20};   // on the default key, higher MAC
const Mac kPrivate = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x30};   // in a private network of its own

// The local adapter and one member share a private key; the others are outside.
std::string Net(const std::string& localKey)
{
    return "[network]\ntime-scale = 60\n"   // the 120 s join window lasts 2 s
           
           "[device local]\nrole = local\nmac = 00:B0:52:00:00:10\n"
           "version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\nnetwork-password = " + localKey + "\n"
           "[device member]\nmac = 00:B0:52:00:00:11\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\n"
           "network-password = " + localKey + "\n"
           "[device newlow]\nmac = 00:B0:52:00:00:05\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\n"
           "network-password = HomePlugAV\n"
           "[device newhigh]\nmac = 00:B0:52:00:00:20\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\n"
           "network-password = HomePlugAV\n"
           "[device private]\nmac = 00:B0:52:00:00:30\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\n"
           "network-password = TheirOwnNet\n";
}

// The push-button request: MMV 0, MMTYPE 0x8000, no OUI, PBACTION at 17.
Bytes Button(const Mac& dest, uint8_t action)
{
    Bytes f;
    Writer w(f);
    w.bytes(0, dest);
    w.bytes(6, kPc);
    w.u16be(12, 0x88E1);
    w.u8(14, 0);
    w.u16le(15, 0x8000);
    w.u8(17, action);
    f.resize(60, 0);
    return f;
}

class SimPushButton : public ::testing::Test {
protected:
    void Make(const std::string& text)
    {
        ASSERT_TRUE(ParseDescription(text, "t", &spec, &err)) << err;
        net = std::make_unique<Network>(spec, nullptr, [](const std::string&) {}, [](const std::string&) {}, t0);
    }
    std::vector<Outgoing> Send(const Bytes& f, TimePoint at)
    {
        std::vector<Outgoing> out;
        net->HandleFrame(f.data(), f.size(), at, out);
        return out;
    }
    // A description that presses one adapter's button, read again as SIGHUP does.
    void Press(const std::string& label, const char* what, TimePoint at)
    {
        NetworkSpec fresh;
        std::string text = Net(localKey);
        const std::string anchor = "[device " + label + "]\n";
        text.insert(text.find(anchor) + anchor.size(), std::string("button = ") + what + "\n");
        ASSERT_TRUE(ParseDescription(text, "t", &fresh, &err)) << err;
        net->Reload(fresh);
        net->PressButtons(fresh, at);
    }
    Key K(const Mac& m) { return net->Find(m)->nmk(); }

    NetworkSpec spec;
    std::string err;
    std::string localKey = "OurPrivateNet";
    std::unique_ptr<Network> net;
    TimePoint t0 = Clock::now();
};

TEST_F(SimPushButton, ConfirmCarriesStatusAndMembership)
{
    Make(Net(localKey));
    struct Case {
        const char* what;
        Mac dest;
        uint8_t action;
        size_t answers;
        uint8_t mstatus, avln;
    } cases[] = {
        {"status of the local adapter, coordinator of its network", kLocal, 3, 1, 0, 0x08},
        {"status by the local-management address", kLocalManagementMac, 3, 1, 0, 0x08},
        {"status of a member", kMember, 3, 1, 0, 0x03},
        {"an unknown action", kLocal, 9, 1, 1, 0x08},
        {"an adapter outside the network is not reached", kNewHigh, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto out = Send(Button(c.dest, c.action), t0);
        ASSERT_EQ(out.size(), c.answers) << c.what;
        if (c.answers == 0) continue;
        const Bytes& f = out[0].bytes;
        ASSERT_EQ(f.size(), 60u) << c.what;
        EXPECT_EQ(Mac({f[0], f[1], f[2], f[3], f[4], f[5]}), kPc) << c.what;
        EXPECT_EQ(f[14], 0) << c.what;
        EXPECT_EQ(f[15] | f[16] << 8, 0x8001) << c.what;
        EXPECT_EQ(f[17], c.mstatus) << c.what;
        EXPECT_EQ(f[18], c.avln) << c.what;
    }
}

TEST_F(SimPushButton, WhoAddsAndWhoJoins)
{
    struct Case {
        const char* what;
        std::string localKey;          // the local adapter's network
        const char* pressed;           // the other adapter whose button is pressed
        Mac other;
        bool localJoins;               // else the other adapter joins the local one's network
        bool nobody;                   // two adders: nothing changes
    } cases[] = {
        {"a new adapter joins a private network", "OurPrivateNet", "newhigh", kNewHigh, false, false},
        {"on the default key the local adapter joins a private one", "HomePlugAV", "private", kPrivate, true, false},
        {"two joiners: the higher MAC adds", "HomePlugAV", "newhigh", kNewHigh, true, false},
        {"two joiners: the lower MAC joins", "HomePlugAV", "newlow", kNewLow, false, false},
        {"two private networks: nobody joins", "OurPrivateNet", "private", kPrivate, false, true},
    };
    for (const Case& c : cases) {
        localKey = c.localKey;
        Make(Net(localKey));
        const Key localBefore = K(kLocal), otherBefore = K(c.other);
        ASSERT_EQ(Send(Button(kLocal, 1), t0).size(), 1u) << c.what;
        Press(c.pressed, "join", t0 + 1500ms);   // within the 2000 ms window
        if (c.nobody) {
            EXPECT_EQ(K(kLocal), localBefore) << c.what;
            EXPECT_EQ(K(c.other), otherBefore) << c.what;
        } else {
            EXPECT_EQ(K(kLocal), c.localJoins ? otherBefore : localBefore) << c.what;
            EXPECT_EQ(K(c.other), c.localJoins ? otherBefore : localBefore) << c.what;
        }
    }
}

TEST_F(SimPushButton, WindowPassesAndAPairingEndsIt)
{
    Make(Net(localKey));
    const Key ours = K(kLocal), theirs = K(kNewHigh), lows = K(kNewLow);
    ASSERT_EQ(Send(Button(kLocal, 1), t0).size(), 1u);
    Press("newhigh", "join", t0 + 2000ms);   // the window has just closed
    EXPECT_EQ(K(kNewHigh), theirs);
    // Its own window is open now: the local adapter's next join mode pairs them.
    ASSERT_EQ(Send(Button(kLocal, 1), t0 + 3000ms).size(), 1u);
    EXPECT_EQ(K(kNewHigh), ours);
    // Both windows ended with the pairing: a third button finds nobody waiting.
    Press("newlow", "join", t0 + 3100ms);
    EXPECT_EQ(K(kNewLow), lows);
}

TEST_F(SimPushButton, LeaveGivesAKeyNobodyHolds)
{
    Make(Net(localKey));
    const Key before = K(kLocal);
    const auto out = Send(Button(kLocal, 2), t0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes[17], 0);
    EXPECT_EQ(out[0].bytes[18], 0x00);   // alone now
    EXPECT_NE(K(kLocal), before);
    for (const Adapter& a : net->adapters()) {
        if (a.spec.mac != kLocal) {
            EXPECT_NE(a.nmk(), K(kLocal)) << a.spec.label;
        }
    }
    EXPECT_FALSE(net->Member(*net->Find(kMember)));
}

TEST_F(SimPushButton, ButtonValuesAreChecked)
{
    NetworkSpec s;
    std::string text = Net(localKey);
    const std::string anchor = "[device member]\n";
    text.insert(text.find(anchor) + anchor.size(), "button = maybe\n");
    EXPECT_FALSE(ParseDescription(text, "t", &s, &err));
    EXPECT_NE(err.find("button takes join, leave or no"), std::string::npos) << err;
}

}  // namespace
