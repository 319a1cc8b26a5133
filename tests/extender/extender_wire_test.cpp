// Extender messages byte for byte, and the discovery-reply parser on good,
// cut and over-long replies.
#include "backend/wireless/extender_wire.h"
#include "reply_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace extender;

namespace {

const uint8_t kPc[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
const uint8_t kDevice[6] = {0x00, 0x0B, 0x3B, 0x10, 0x20, 0x30};

std::vector<uint8_t> Bytes(const uint8_t* p, size_t n) { return {p, p + n}; }

// Parses from a heap copy of exactly `size` bytes, so that a read past the end
// is caught by the address sanitizer, not hidden by a larger buffer.
bool ParseExact(const std::vector<uint8_t>& data, size_t size, DiscoveryReply* out)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    std::memcpy(copy.get(), data.data(), size);
    return ParseDiscoveryReply(copy.get(), size, out);
}

}  // namespace

TEST(ExtenderMessages, DiscoveryRequestIsExactly18Bytes)
{
    uint8_t out[SHORT_REQUEST_LEN];
    ASSERT_EQ(BuildDiscoverRequest(kPc, out), 18u);
    const std::vector<uint8_t> expected = {
        0x02, 0x01, 0x00,                     // version, request, discovery
        0x02, 0x11, 0x22, 0x33, 0x44, 0x55,   // sender: first host adapter
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,   // target: everyone
        0xFF, 0x01, 0x00,                     // end element
    };
    EXPECT_EQ(Bytes(out, 18), expected);
}

TEST(ExtenderMessages, PaddedRequests)
{
    struct Case {
        const char* name;
        size_t (*build)(const uint8_t*, const uint8_t*, uint8_t*);
        std::vector<uint8_t> elements;   // from offset 15; the rest up to 48 is zero
        uint8_t code;
    };
    const Case cases[] = {
        {"reload (no end element)", BuildReload, {0x02, 0x01, 0x00}, 0x40},
        {"factory reset", BuildFactoryReset, {0xFF, 0x01, 0x00}, 0x50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t out[PADDED_REQUEST_LEN];
        std::memset(out, 0xAA, sizeof out);
        ASSERT_EQ(c.build(kPc, kDevice, out), 48u);
        std::vector<uint8_t> expected = {0x02, 0x01, c.code};
        expected.insert(expected.end(), kPc, kPc + 6);
        expected.insert(expected.end(), kDevice, kDevice + 6);
        expected.insert(expected.end(), c.elements.begin(), c.elements.end());
        expected.resize(48, 0);
        EXPECT_EQ(Bytes(out, 48), expected);
    }
}

TEST(ExtenderMessages, SetAddressWritesValuesLastOctetFirst)
{
    uint8_t out[PADDED_REQUEST_LEN];
    ASSERT_EQ(BuildSetAddress(kPc, kDevice, 0xC0A80117 /* 192.168.1.23 */, 0xFFFFFF00, out), 48u);
    std::vector<uint8_t> expected = {0x02, 0x01, 0x10};
    expected.insert(expected.end(), kPc, kPc + 6);
    expected.insert(expected.end(), kDevice, kDevice + 6);
    expected.insert(expected.end(), {
        0x02, 0x01, 0x01,                     // action: set address
        0x01, 0x04, 23, 1, 168, 192,          // address
        0x03, 0x04, 0, 255, 255, 255,         // mask
        0xFF, 0x01, 0x00,                     // end
    });
    expected.resize(48, 0);
    EXPECT_EQ(Bytes(out, 48), expected);
}

TEST(ExtenderMessages, ShortRequestsCarryTheTarget)
{
    uint8_t out[SHORT_REQUEST_LEN];
    ASSERT_EQ(BuildShortRequest(CODE_LED_QUERY, kPc, kDevice, out), 18u);
    EXPECT_EQ(out[2], 0x60);
    EXPECT_EQ(Bytes(out + 9, 6), Bytes(kDevice, 6));
    EXPECT_EQ(Bytes(out + 15, 3), (std::vector<uint8_t>{0xFF, 0x01, 0x00}));
}

TEST(ExtenderReply, FullReply)
{
    ReplySpec spec;
    DiscoveryReply r;
    ASSERT_TRUE(ParseExact(MakeReply(spec), MakeReply(spec).size(), &r));
    EXPECT_EQ(Bytes(r.sender, 6), Bytes(spec.sender, 6));
    EXPECT_EQ(Bytes(r.address, 4), (std::vector<uint8_t>{192, 168, 1, 77}));
    EXPECT_STREQ(r.mac_text, "00:0B:3B:10:20:30");
    EXPECT_STREQ(r.status, "Configured");
    EXPECT_STREQ(r.ssid, "HomeNet");
    EXPECT_STREQ(r.security, "WPA2-PSK");
}

TEST(ExtenderReply, MacTextIsUpperCased)
{
    ReplySpec spec;
    spec.macText = "00:0b:3b:1a:2b:3c";
    DiscoveryReply r;
    ASSERT_TRUE(ParseExact(MakeReply(spec), MakeReply(spec).size(), &r));
    EXPECT_STREQ(r.mac_text, "00:0B:3B:1A:2B:3C");
}

TEST(ExtenderReply, WithoutElement8SsidAndSecurityStayEmpty)
{
    ReplySpec spec;
    spec.withSsid = false;
    spec.status = "Not Configured";
    auto data = MakeReply(spec);
    // Once with the chain ending after element 7, once with a trailing element
    // of another type there.
    for (bool trailing : {false, true}) {
        SCOPED_TRACE(trailing);
        auto d = data;
        if (trailing)
            PutElement(&d, 9, "WPA2-PSK");
        DiscoveryReply r;
        ASSERT_TRUE(ParseExact(d, d.size(), &r));
        EXPECT_STREQ(r.status, "Not Configured");
        EXPECT_STREQ(r.ssid, "");
        EXPECT_STREQ(r.security, "");
    }
}

TEST(ExtenderReply, ChainRunningPastTheEndIsRefused)
{
    const auto full = MakeReply(ReplySpec{});
    ReplySpec bare;
    bare.withSsid = false;
    const size_t endOf7 = MakeReply(bare).size();
    // Every cut of the datagram is refused, except the one right after element 7,
    // which is a reply without SSID.
    for (size_t size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(size);
        DiscoveryReply r;
        std::memset(&r, 0x5A, sizeof r);
        const bool ok = ParseExact(full, size, &r);
        EXPECT_EQ(ok, size == endOf7);
        if (!ok) {
            EXPECT_STREQ(r.mac_text, "");   // nothing half-filled is left behind
        }
    }
    // A length byte that claims more than is there.
    auto claim = full;
    claim[22] = 250;   // element 1's length byte (type at 21)
    DiscoveryReply r;
    EXPECT_FALSE(ParseExact(claim, claim.size(), &r));
}

TEST(ExtenderReply, NotADiscoveryReplyIsRefused)
{
    struct Case {
        const char* name;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"version 1", 0, 1},
        {"a request", 1, 1},
        {"LED reply", 2, 0x60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = MakeReply(ReplySpec{});
        d[c.at] = c.value;
        DiscoveryReply r;
        EXPECT_FALSE(ParseExact(d, d.size(), &r));
    }
    ReplySpec shortAddress;
    auto d = MakeReply(shortAddress);
    d[16] = 3;   // element 0 with a 3-byte address
    d.erase(d.begin() + 20);
    DiscoveryReply r;
    EXPECT_FALSE(ParseExact(d, d.size(), &r));
}

TEST(ExtenderReply, OverLongValuesAreCutAndTerminated)
{
    ReplySpec spec;
    spec.macText = std::string(40, 'a');
    spec.status = std::string(200, 'S');
    spec.ssid = std::string(255, 'N');
    spec.security = std::string(30, 'W');
    DiscoveryReply r;
    const auto d = MakeReply(spec);
    ASSERT_TRUE(ParseExact(d, d.size(), &r));
    EXPECT_EQ(std::string(r.mac_text), std::string(19, 'A'));
    EXPECT_EQ(std::string(r.status), std::string(19, 'S'));
    EXPECT_EQ(std::string(r.ssid), std::string(63, 'N'));
    EXPECT_EQ(std::string(r.security), std::string(19, 'W'));
}

TEST(ExtenderReply, ValueWithZeroByteEndsThere)
{
    ReplySpec spec;
    spec.ssid = std::string("Home\0Net", 8);
    DiscoveryReply r;
    const auto d = MakeReply(spec);
    ASSERT_TRUE(ParseExact(d, d.size(), &r));
    EXPECT_STREQ(r.ssid, "Home");
    EXPECT_STREQ(r.security, "WPA2-PSK");
}
