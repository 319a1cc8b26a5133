// Parameter blocks built from a description: lengths, fields, checksums, consistency checks.
#include <gtest/gtest.h>

#include "sim/blocks.h"
#include "sim/keys.h"

using namespace plcsim;

namespace {

// Renders n bytes as uppercase hex, two digits per byte, so keys and block ranges compare as
// strings and a mismatch prints readably; the 3-byte buffer holds the two digits plus the
// terminator snprintf writes.
std::string Hex(const uint8_t* p, size_t n)
{
    std::string s;
    char t[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(t, sizeof t, "%02X", p[i]);
        s += t;
    }
    return s;
}

// Builds the same device for either layout; only the version text and the block length (8192 for
// Container, 16384 for Older) depend on the layout, which lets LedAndKeyEdits loop over both
// layouts with one spec.
DeviceSpec Spec(Layout layout)
{
    DeviceSpec d;
    d.mac = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x42};
    d.version = layout == Layout::Container ? "MAC-QCA7420-1.5" : "INT6400-MAC-4-5";
    d.layout = layout;
    d.blockLength = layout == Layout::Container ? 8192 : 16384;
    d.model = "ORBANEX KLB6100-B-20";
    d.name = "Office";
    d.devicePassword = "KAXB-QTWE-LMNO-PRSV";
    d.networkPassword = "MyPrivateNet1";
    d.qos.vlan = true;
    // Eight VLAN priorities; the Older block packs them two bits each, low bits first: 0,1,2,3
    // gives 0 | 1<<2 | 2<<4 | 3<<6 = 0xE4, and 3,2,1,0 gives 3 | 2<<2 | 1<<4 = 0x1B, as checked at
    // bytes 548 and 549.
    d.qos.vlanPrio = {0, 1, 2, 3, 3, 2, 1, 0};
    d.qos.ports = {{8080, 3}};
    return d;
}

TEST(SimKeys, StandardVector)
{
    const Key nmk = NetworkKeyFromPassword("HomePlugAV");
    // Only the first 16 bytes of the derived key are compared; the Older factory image is expected
    // to carry this same value.
    EXPECT_EQ(Hex(nmk.data(), 16), "50D3E4933F855B7040784DF815AA8DB7");
}

TEST(SimBlocks, ChecksumHandComputed)
{
    // Words 0x04030201 and 0x00000010; the trailing 3 bytes are not a whole word and are left out.
    const uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0x10, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
    // Trace: 0x04030201 ^ 0x00000010 = 0x04030211, whose complement is the result; the 3 trailing
    // bytes never reach the XOR.
    EXPECT_EQ(block::Checksum(data, sizeof data), ~uint32_t(0x04030201 ^ 0x10));
    // With no words the XOR stays 0, so the checksum is its complement, all ones.
    EXPECT_EQ(block::Checksum(data, 0), 0xFFFFFFFFu);
}

TEST(SimBlocks, OlderLayout)
{
    const DeviceSpec d = Spec(Layout::Older);
    Bytes b = block::Build(d, false);
    ASSERT_EQ(b.size(), 16384u);
    // The length field at bytes 4-5 is little-endian and equals the whole block size.
    EXPECT_EQ(b[4] | b[5] << 8, 16384);
    // Checksum at 8-11: the complement of the XOR of all words, with the field zero.
    Bytes zeroed = b;
    zeroed[8] = zeroed[9] = zeroed[10] = zeroed[11] = 0;
    uint32_t x = 0;
    // Stepping by 4 covers every byte, since 16384 is a multiple of 4.
    for (size_t i = 0; i < zeroed.size(); i += 4)
        x ^= uint32_t(zeroed[i]) | uint32_t(zeroed[i + 1]) << 8 | uint32_t(zeroed[i + 2]) << 16 |
             uint32_t(zeroed[i + 3]) << 24;
    EXPECT_EQ(LoadU32le(b, 8), ~x);
    // A null reason pointer is accepted when only the verdict is wanted.
    EXPECT_TRUE(block::Check(b, Layout::Older, nullptr));
    EXPECT_EQ(Hex(&b[18], 16), Hex(DeviceKeyFromPassword(d.devicePassword).data(), 16));
    EXPECT_EQ(Hex(&b[100], 16), Hex(NetworkKeyFromPassword("MyPrivateNet1").data(), 16));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[116])), "ORBANEX KLB6100-B-20");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[156])), "Office");
    EXPECT_EQ(b[544], 1);
    EXPECT_EQ(b[548], 0xE4);   // priorities 0,1,2,3 for entries 0-3
    EXPECT_EQ(b[549], 0x1B);   // 3,2,1,0
    EXPECT_EQ(b[552], 1);
    EXPECT_EQ(b[560], 3);      // first rule: priority, port kind, port big-endian
    EXPECT_EQ(b[564], 0xE1);
    // Bytes 572-573 hold the port big-endian: 0x1F * 256 + 0x90 = 8080, the port given in Spec.
    EXPECT_EQ(b[572], 0x1F);
    EXPECT_EQ(b[573], 0x90);
    EXPECT_EQ(b[8026], 27);    // LED on in every stored form
    EXPECT_EQ(b[8580], 64);
    EXPECT_EQ(b[10899], 1);
    // The factory image carries the default key.
    const Bytes f = block::Build(d, true);
    EXPECT_EQ(Hex(&f[100], 16), "50D3E4933F855B7040784DF815AA8DB7");

    // Flipping one bit away from the length and checksum fields leaves the length valid, so the
    // checksum must be what fails.
    b[200] ^= 1;
    std::string why;
    EXPECT_FALSE(block::Check(b, Layout::Older, &why));
    EXPECT_NE(why.find("checksum"), std::string::npos);
    // The 0xFFFF length exceeds the 16384 bytes present; only the verdict is checked here, not the
    // reason text.
    b[4] = 0xFF, b[5] = 0xFF;  // claims more than there is
    EXPECT_FALSE(block::Check(b, Layout::Older, &why));
}

TEST(SimBlocks, Container)
{
    const DeviceSpec d = Spec(Layout::Container);
    Bytes c = block::Build(d, false);
    // The container header is 768 bytes, followed by a 192-byte payload header and then the
    // 8192-byte payload.
    const size_t h = 768;
    ASSERT_EQ(c.size(), h + 192 + 8192);
    EXPECT_EQ(LoadU32le(c, 16), h);
    EXPECT_EQ(LoadU32le(c, h + 112), 8192u);
    EXPECT_EQ(block::ImageLength(c, Layout::Container), c.size());
    EXPECT_EQ(LoadU32le(c, h + 116), block::Checksum(&c[h + 192], 8192));
    Bytes hdr(c.begin() + h + 96, c.begin() + h + 192);
    hdr[92] = hdr[93] = hdr[94] = hdr[95] = 0;
    // The header checksum at h+188 covers the 96 bytes from h+96 to h+192 with its own field
    // (hdr[92..95]) zeroed.
    EXPECT_EQ(LoadU32le(c, h + 188), block::Checksum(hdr.data(), hdr.size()));
    EXPECT_TRUE(block::Check(c, Layout::Container, nullptr));
    // The payload's fields at their container places.
    EXPECT_EQ(Hex(&c[978], 16), Hex(DeviceKeyFromPassword(d.devicePassword).data(), 16));
    EXPECT_EQ(Hex(&c[1060], 16), Hex(NetworkKeyFromPassword("MyPrivateNet1").data(), 16));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[1076])), "ORBANEX KLB6100-B-20");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c[h + 348])), "Office");
    EXPECT_EQ(c[6994], 0x75);

    std::string why;
    Bytes bad = c;
    // The name lies inside the checksummed payload, so the payload checksum must fail.
    bad[h + 348] = 'X';
    EXPECT_FALSE(block::Check(bad, Layout::Container, &why));
    EXPECT_NE(why.find("payload checksum"), std::string::npos);
    bad = c;
    // h+100 lies inside the checksummed header range but outside the payload, so only the header
    // checksum is wrong.
    bad[h + 100] ^= 1;
    EXPECT_FALSE(block::Check(bad, Layout::Container, &why));
    EXPECT_NE(why.find("header checksum"), std::string::npos);
    // Resealing after an edit makes it consistent again, and the edit shows.
    block::Seal(bad, Layout::Container);
    EXPECT_TRUE(block::Check(bad, Layout::Container, &why)) << why;
}

TEST(SimBlocks, LedAndKeyEdits)
{
    for (Layout l : {Layout::Older, Layout::Container}) {
        Bytes b = block::Build(Spec(l), false);
        EXPECT_TRUE(block::LedOn(b, l));
        Bytes off = b;
        block::SetLed(off, l, false);
        bool on = true;
        // on starts true, so a false result proves LedChanged wrote the new state.
        EXPECT_TRUE(block::LedChanged(b, off, l, &on));
        EXPECT_FALSE(on);
        // Switching the LED must leave the block consistent for its layout.
        EXPECT_TRUE(block::Check(off, l, nullptr));
        const Key k = NetworkKeyFromPassword("Another-Net");
        block::SetNmk(off, l, k);
        EXPECT_EQ(block::Nmk(off, l), k);
        EXPECT_TRUE(block::Check(off, l, nullptr));
    }
}

}  // namespace
