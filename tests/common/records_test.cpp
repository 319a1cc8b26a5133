// The records are copied as they lie in memory: check that fields land at the
// byte offsets the peer reads them from.
#include "common/pipe_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Gives the byte-by-byte view of a value as it lies in memory.
template <typename T>
const uint8_t* Bytes(const T& value) { return reinterpret_cast<const uint8_t*>(&value); }

// Assembles a little-endian 32-bit value. p[3] is widened before the 24-bit shift because shifting
// a promoted int that far could overflow its sign bit.
uint32_t U32At(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

TEST(Records, PipeCommandFieldsLandAtTheirOffsets)
{
    // Value-initialized so every member the test leaves alone starts at zero.
    pipe_command cmd {};
    cmd.code = 0x01020304;
    cmd.remote = 1;
    // PipeCopyText fails rather than truncating, so each assertion catches a value that no longer
    // fits its field.
    ASSERT_TRUE(PipeCopyText(cmd.host, sizeof cmd.host, "192.168.1.10"));
    ASSERT_TRUE(PipeCopyText(cmd.mac_text, sizeof cmd.mac_text, "00:B0:52:AA:BB:CC"));
    // The device name is copied as 12 raw bytes with no terminator, so it is checked with memcmp
    // rather than as a string.
    std::memcpy(cmd.device_name, "ABCDEFGHIJKL", 12);
    ASSERT_TRUE(PipeCopyText(cmd.device_password, sizeof cmd.device_password, "devpass1"));
    ASSERT_TRUE(PipeCopyText(cmd.network_password, sizeof cmd.network_password, "netpass1"));
    ASSERT_TRUE(PipeCopyText(cmd.wep_passphrase, sizeof cmd.wep_passphrase, "wep"));
    cmd.led = 3;
    cmd.chip_class = CHIP_CLASS_7420;
    const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0x11, 0x22, 0x33};
    std::memcpy(cmd.mac, mac, 6);
    cmd.nmk[0] = 0xA5;
    cmd.nmk[15] = 0x5A;
    cmd.qos.mac_rule_count = 2;
    cmd.qos.port_rule_count = 1;
    cmd.qos.port_rules[0].port = 8080;
    cmd.qos.tos_priorities[7] = 3;
    ASSERT_TRUE(PipeCopyText(cmd.wireless.security_mode, sizeof cmd.wireless.security_mode, "WPA2-PSK"));
    ASSERT_TRUE(PipeCopyText(cmd.wireless.wep_key4, sizeof cmd.wireless.wep_key4, "K4"));

    const uint8_t* b = Bytes(cmd);
    // code fills bytes 0 to 3 and remote fills byte 4, so host starts at 5 with no padding between
    // them. mac_text starts 16 bytes later, at 21.
    EXPECT_EQ(U32At(b + 0), 0x01020304u);
    EXPECT_EQ(b[4], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 5), "192.168.1.10");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 21), "00:B0:52:AA:BB:CC");
    EXPECT_EQ(std::memcmp(b + 73, "ABCDEFGHIJKL", 12), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 85), "devpass1");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 150), "netpass1");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 215), "wep");
    // led and chip_class are single bytes at 312 and 313. They are followed by the six MAC bytes
    // at 314 to 319 and the 16-byte nmk at 320 to 335, which is checked at both ends.
    EXPECT_EQ(b[312], 3);
    EXPECT_EQ(b[313], 32);
    EXPECT_EQ(std::memcmp(b + 314, mac, 6), 0);
    EXPECT_EQ(b[320], 0xA5);
    EXPECT_EQ(b[335], 0x5A);
    // The qos block starts at 336, and offsets inside it are written as 336 plus the distance
    // within the block. For example, the first port rule's port sits at 336 + 60 + 4 = 400.
    EXPECT_EQ(b[336], 2);
    EXPECT_EQ(b[336 + 57], 1);
    EXPECT_EQ(U32At(b + 336 + 60 + 4), 8080u);
    EXPECT_EQ(b[336 + 166 + 7], 3);
    // The wireless settings start at byte 512.
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 512 + 130), "WPA2-PSK");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 512 + 790), "K4");
    // Bytes 1430 and 1431 are never set here and must read zero.
    EXPECT_EQ(b[1430], 0);
    EXPECT_EQ(b[1431], 0);
}

TEST(Records, DeviceRecordFieldsLandAtTheirOffsets)
{
    // The scan reply is a header followed by a table. The table's count sits at byte 8 and its
    // records begin at byte 12.
    PipeReplyScan reply {};
    reply.header.status = PIPE_STATUS_OK;
    reply.table.count = 2;
    DeviceRecord& r = reply.table.devices[1];
    r.mac[0] = 0x00;
    r.mac[5] = 0xEE;
    PipeCopyText(r.mac_text, sizeof r.mac_text, "00:B0:52:00:00:EE");
    r.location = 1;
    PipeCopyText(r.name, sizeof r.name, "Kitchen");
    PipeCopyText(r.firmware, sizeof r.firmware, "INT6400-MAC-4-5-4562-00-3-20091124-FINAL-B");
    r.led = 1;
    r.user_id[63] = 0x77;
    PipeCopyText(r.model, sizeof r.model, "KLB6100");
    r.third_token_01 = 1;
    r.default_key = 1;
    r.tx_rate = 200;
    r.rx_rate = 150;
    r.raw_rx = 113;
    r.raw_tx = 151;
    r.ip[0] = 192;
    PipeCopyText(r.ssid, sizeof r.ssid, "home");
    r.not_configured = 1;
    r.qos.vlan_classification = 1;
    r.dak[0] = 0xDA;
    r.nmk[15] = 0x4E;
    r.chip_class = CHIP_CLASS_6400_45;
    r.bridged_count = 100;
    // A bridged_count of 100, with an entry written at index 99, checks the far end of the bridged
    // array.
    r.bridged[99][5] = 0xBB;

    const uint8_t* reply_bytes = Bytes(reply);
    // Byte 4 holds the status, which reads as 1 for PIPE_STATUS_OK.
    EXPECT_EQ(U32At(reply_bytes + 4), 1u);
    EXPECT_EQ(U32At(reply_bytes + 8), 2u);
    // Records are 1292 bytes each, so slot 1 begins at 12 + 1292 = 1304 bytes into the reply.
    const uint8_t* b = reply_bytes + 12 + 1292;   // slot 1
    EXPECT_EQ(b[6], 0xEE);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 7), "00:B0:52:00:00:EE");
    EXPECT_EQ(b[27], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 28), "Kitchen");
    EXPECT_EQ(std::memcmp(b + 41, "INT6400", 7), 0);
    EXPECT_EQ(b[106], 1);
    EXPECT_EQ(b[107 + 63], 0x77);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 251), "KLB6100");
    EXPECT_EQ(b[267], 1);
    EXPECT_EQ(b[268], 1);
    // The four rate counters are 32-bit values packed back to back at 272, 276, 280 and 284.
    EXPECT_EQ(U32At(b + 272), 200u);
    EXPECT_EQ(U32At(b + 276), 150u);
    EXPECT_EQ(U32At(b + 280), 113u);
    EXPECT_EQ(U32At(b + 284), 151u);
    EXPECT_EQ(b[288], 192);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 308), "home");
    EXPECT_EQ(b[392], 1);
    EXPECT_EQ(b[396 + 156], 1);
    EXPECT_EQ(b[572], 0xDA);
    EXPECT_EQ(b[588 + 15], 0x4E);
    EXPECT_EQ(b[604], 3);
    EXPECT_EQ(b[605], 100);
    // Entry 99 of the six-byte entries starting at 606 ends at 606 + 594 + 5 = 1205.
    EXPECT_EQ(b[606 + 99 * 6 + 5], 0xBB);
}

TEST(Records, ReplySizesComeFromOneTable)
{
    struct Case { uint32_t code; size_t size; };
    const Case cases[] = {
        {1, 20684}, {2, 500}, {3, 41644}, {4, 560}, {5, 136},
        {6, 8}, {7, 8}, {8, 8}, {9, 8}, {16, 8}, {17, 8}, {18, 8}, {19, 8},
        {20, 8}, {21, 8}, {22, 8}, {23, 8}, {24, 128}, {25, 128}, {40, 1824},
        {41, 16}, {42, 84}, {43, 84}, {44, 84}, {45, 84}, {50, 1040},
        {0, 0}, {10, 0}, {12, 0}, {15, 0}, {26, 0}, {39, 0}, {46, 0}, {49, 0}, {51, 0}, {0xFFFFFFFF, 0},
    };
    // Codes without a reply of their own give size 0. These include 0, gaps such as 10 and 26, and
    // the largest 32-bit value.
    for (const Case& c : cases)
        EXPECT_EQ(PipeReplySize(c.code), c.size) << "code " << c.code;
}

TEST(Records, TextsAreCopiedOnlyWhenTheyFitWithTheirTerminator)
{
    char field[5] = {'x', 'x', 'x', 'x', 'x'};
    // Five characters need six bytes with the terminator, so they are refused and the field is
    // left as it was. The empty text needs one byte and fits.
    EXPECT_FALSE(PipeCopyText(field, sizeof field, "12345"));
    EXPECT_EQ(field[0], 'x');   // untouched
    EXPECT_TRUE(PipeCopyText(field, sizeof field, "1234"));
    EXPECT_STREQ(field, "1234");
    EXPECT_TRUE(PipeCopyText(field, sizeof field, ""));
    EXPECT_STREQ(field, "");
}

}  // namespace
