// Address rules: dotted-quad texts, the subnet test over the host's address
// lists, the free-address draw, and the ARP frames behind it.
#include "backend/wireless/extender_address.h"
#include "platform/ipnet_arp.h"

#include <gtest/gtest.h>

#include <set>

using namespace extender;
using platform::Ipv4Interface;

TEST(DottedQuad, ParseTable)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    } cases[] = {
        {"192.168.1.10", true, 0xC0A8010A},
        {"0.0.0.0", true, 0},
        {"255.255.255.255", true, 0xFFFFFFFF},
        {"010.1.1.1", true, 0x0A010101},   // decimal, leading zero allowed
        {"256.1.1.1", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {".1.2.3", false, 0},
        {"1.2.3.4.", false, 0},
        {"1..2.3", false, 0},
        {"1.2.3.4 ", false, 0},
        {" 1.2.3.4", false, 0},
        {"1.2.3.-4", false, 0},
        {"1.2.3.0004", false, 0},
        {"1.2.3.a", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        uint32_t value = 12345;
        EXPECT_EQ(ParseDottedQuad(c.text, &value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(DottedQuadOrZero(c.text), c.value);
    }
    EXPECT_FALSE(ParseDottedQuad(nullptr, nullptr));
    char text[16];
    FormatDottedQuad(0xC0A801FD, text);
    EXPECT_STREQ(text, "192.168.1.253");
}

TEST(SubnetTest, WalksPastZeroEntriesAndSkipsUnaddressedInterfaces)
{
    const std::vector<Ipv4Interface> host = {
        // an interface whose first address is 0.0.0.0 is not looked at at all
        {"down0", {{"0.0.0.0", "0.0.0.0"}, {"172.16.0.1", "255.255.0.0"}}},
        // 0.0.0.0 after a valid first address is passed over, the list goes on;
        // taken as an address, its mask 0.0.0.0 would reach everything
        {"eth0", {{"192.168.1.10", "255.255.255.0"}, {"0.0.0.0", "0.0.0.0"},
                  {"10.0.0.5", "255.0.0.0"}, {"bad..text", "0.0.0.0"}}},
    };
    struct Case {
        const char* target;
        bool reachable;
    } cases[] = {
        {"192.168.1.0", true},     // the network address itself: (A & M) <= T
        {"192.168.1.200", true},
        {"192.168.1.255", false},  // the broadcast address: T < (A | ~M)
        {"192.168.2.1", false},
        {"10.20.30.40", true},     // found after the 0.0.0.0 entry
        {"172.16.0.9", false},     // only on the skipped interface
        {"169.254.1.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(AddressReachable(host, DottedQuadOrZero(c.target)), c.reachable);
    }
    EXPECT_FALSE(AddressReachable({}, DottedQuadOrZero("192.168.1.20")));
}

TEST(FreeAddress, DrawsInRangeAndSkipsTakenAndOwn)
{
    const uint32_t own = DottedQuadOrZero("192.168.1.10");
    // Draws: 0 and 1 are below range, 256+10 lands on our own address, 255 mod
    // 254 = 1, then 7 (taken), then 253.
    std::vector<uint32_t> draws = {0, 1, 264, 255, 7, 253};
    size_t next = 0;
    std::vector<uint32_t> probed;
    uint32_t chosen = 0;
    const Choice c = ChooseFreeAddress(
        own, 64, [&] { return draws.at(next++); },
        [&](uint32_t candidate) {
            probed.push_back(candidate);
            return candidate == DottedQuadOrZero("192.168.1.7") ? Probe::Taken : Probe::Free;
        },
        &chosen);
    ASSERT_EQ(c, Choice::Chosen);
    EXPECT_EQ(chosen, DottedQuadOrZero("192.168.1.253"));
    EXPECT_EQ(probed, (std::vector<uint32_t>{DottedQuadOrZero("192.168.1.7"), chosen}));
}

TEST(FreeAddress, GivesUpAfterTheBoundWhenEveryCandidateAnswers)
{
    int probes = 0;
    uint32_t seed = 1;
    uint32_t chosen = 0;
    const Choice c = ChooseFreeAddress(
        DottedQuadOrZero("10.0.0.1"), 20, [&] { return seed = seed * 1103515245 + 12345; },
        [&](uint32_t) {
            ++probes;
            return Probe::Taken;
        },
        &chosen);
    EXPECT_EQ(c, Choice::AllTaken);
    EXPECT_LE(probes, 20);
    EXPECT_GT(probes, 0);
    EXPECT_EQ(chosen, 0u);

    EXPECT_EQ(ChooseFreeAddress(DottedQuadOrZero("10.0.0.1"), 20, [] { return 50u; },
                                [](uint32_t) { return Probe::Failed; }, &chosen),
              Choice::Failed);
}

TEST(ArpFrames, RequestAndReply)
{
    const uint8_t mac[6] = {0x02, 0, 0, 0, 0, 0x01};
    uint8_t frame[platform::ARP_FRAME_LEN];
    platform::BuildArpRequest(mac, 0x0A000001, 0x0A000002, frame);
    const std::vector<uint8_t> head(frame, frame + 42);
    const std::vector<uint8_t> expected = {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0x01, 0x08, 0x06,  // Ethernet
        0x00, 0x01, 0x08, 0x00, 6, 4, 0x00, 0x01,                                // who-has
        0x02, 0, 0, 0, 0, 0x01, 10, 0, 0, 1,                                     // from us
        0, 0, 0, 0, 0, 0, 10, 0, 0, 2,                                           // asking for
    };
    EXPECT_EQ(head, expected);
    for (size_t i = 42; i < sizeof frame; ++i)
        EXPECT_EQ(frame[i], 0);

    // The answer: the request with the roles swapped and operation 2.
    std::vector<uint8_t> reply = {
        0x02, 0, 0, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0x02, 0x08, 0x06,
        0x00, 0x01, 0x08, 0x00, 6, 4, 0x00, 0x02,
        0x02, 0, 0, 0, 0, 0x02, 10, 0, 0, 2,
        0x02, 0, 0, 0, 0, 0x01, 10, 0, 0, 1,
    };
    EXPECT_TRUE(platform::IsArpReplyFrom(reply.data(), reply.size(), 0x0A000002));
    EXPECT_FALSE(platform::IsArpReplyFrom(reply.data(), reply.size(), 0x0A000003));
    EXPECT_FALSE(platform::IsArpReplyFrom(reply.data(), reply.size() - 1, 0x0A000002));
    EXPECT_FALSE(platform::IsArpReplyFrom(frame, sizeof frame, 0x0A000001));   // a request is no answer
}
