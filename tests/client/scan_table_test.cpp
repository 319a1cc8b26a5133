// The scan table as people and scripts see it.
#include "scan_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

DeviceRecord Device(uint8_t last, uint8_t location, const char* name, const char* model)
{
    DeviceRecord d{};
    const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0x00, 0x00, last};
    std::memcpy(d.mac, mac, 6);
    d.location = location;
    std::strncpy(d.name, name, sizeof d.name - 1);
    std::strcpy(d.model, model);
    std::strcpy(d.display_version, "v1.0.2");
    d.led = 1;
    return d;
}

class ScanTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        table[0] = Device(1, 0, "Office", "KLB6100");
        table[0].default_key = 1;
        table[1] = Device(2, 1, "Den", "KLBW6300");
        table[1].tx_rate = 153;
        table[1].rx_rate = 98;
        table[1].led = 0;
        const uint8_t ip[4] = {192, 168, 0, 50};
        std::memcpy(table[1].ip, ip, 4);
        std::strcpy(table[1].ip_text, "192.168.0.50");
        std::strcpy(table[1].ssid, "home");
    }
    DeviceRecord table[PIPE_MAX_DEVICES] = {};
};

TEST_F(ScanTable, OneAlignedLinePerDevice)
{
    const std::string text = FormatScanTable(table, 2);
    EXPECT_EQ(text,
              "WHERE   MODEL     NAME    MAC                FIRMWARE  LED  TX Mbit/s  RX Mbit/s  KEY      EXTENDER      SSID\n"
              "local   KLB6100   Office  00:B0:52:00:00:01  v1.0.2    on   -          -          default  -             -\n"
              "remote  KLBW6300  Den     00:B0:52:00:00:02  v1.0.2    off  153        98         -        192.168.0.50  home\n");
}

TEST_F(ScanTable, DeviceTextsCannotReachTheTerminalRaw)
{
    std::strcpy(table[1].name, "\x1b[2Jevil\xE9");
    table[1].not_configured = 1;
    const std::string text = FormatScanTable(table, 2);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("?[2Jevil\xC3\xA9"), std::string::npos);   // the 0xE9 is Latin-1
    EXPECT_NE(text.find("Not Configured"), std::string::npos);
}

TEST_F(ScanTable, NameThatFillsItsFieldIsCutAtTheField)
{
    std::memset(table[0].name, 'N', sizeof table[0].name);   // no terminator
    const std::string text = FormatScanTable(table, 1);
    EXPECT_NE(text.find(std::string(13, 'N') + "  00:B0"), std::string::npos) << text;
}

// Device texts are UTF-8: "Café" reads back as written, a stray byte as U+FFFD.
TEST_F(ScanTable, JsonEscapesAndClampsTheCount)
{
    // Not UTF-8 as a whole: every byte is read as Latin-1.
    std::strcpy(table[1].name, "a\"b\\c\xC3\xA9\xE9");
    const std::string json = ScanTableJson(table, 200);
    EXPECT_EQ(json.rfind("{\"count\":16,", 0), 0u);
    EXPECT_NE(json.find("\"name\":\"a\\\"b\\\\c\xC3\x83\xC2\xA9\xC3\xA9\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"default_key\":true"), std::string::npos);
    EXPECT_NE(json.find("\"tx_rate\":153,\"rx_rate\":98"), std::string::npos);
    EXPECT_NE(json.find("\"extender\":{\"address\":\"192.168.0.50\",\"ssid\":\"home\""), std::string::npos);
}

// C1 controls (CSI is U+009B) from a device's name are escaped like the C0
// ones, whether the name is UTF-8 or Latin-1 bytes (0x9B read as Latin-1 is
// U+009B): none reaches a terminal as a control.
TEST_F(ScanTable, JsonEscapesC1Controls)
{
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"x\xC2\x9B" "2J\xC2\x85\xC2\xA0", "\"name\":\"x\\u009b2J\\u0085\xC2\xA0\""},
        {"x\x9B" "2J\x85\xA0", "\"name\":\"x\\u009b2J\\u0085\xC2\xA0\""},
    };
    for (const auto& c : cases) {
        std::strcpy(table[1].name, c.name);
        const std::string json = ScanTableJson(table, 2);
        EXPECT_NE(json.find(c.json), std::string::npos) << json;
        EXPECT_EQ(json.find("\xC2\x9B"), std::string::npos);
        EXPECT_EQ(FormatScanTable(table, 2).find("\xC2\x9B"), std::string::npos);
    }
}

// Scripts read every device with the same keys: null where one does not apply.
TEST_F(ScanTable, JsonHasTheSameKeysForEveryDevice)
{
    const std::string json = ScanTableJson(table, 2);
    EXPECT_NE(json.find("\"default_key\":true,\"tx_rate\":null,\"rx_rate\":null,\"extender\":null"),
              std::string::npos) << json;
    EXPECT_NE(json.find("\"default_key\":null,\"tx_rate\":153,\"rx_rate\":98,\"extender\":{"), std::string::npos)
        << json;
}

TEST_F(ScanTable, Utf8TextsKeepTheirCharactersAndTheColumnsLineUp)
{
    std::strcpy(table[1].ssid, "Caf\xC3\xA9");
    const std::string text = FormatScanTable(table, 2);
    EXPECT_NE(text.find("192.168.0.50  Caf\xC3\xA9\n"), std::string::npos) << text;
    std::strcpy(table[0].name, "\xC3\xA9\xC3\xA9");   // two characters, four bytes
    const std::string aligned = FormatScanTable(table, 2);
    EXPECT_NE(aligned.find("local   KLB6100   \xC3\xA9\xC3\xA9    00:B0"), std::string::npos) << aligned;
    // A name the adapter holds in Latin-1, as other tools write it.
    std::strcpy(table[0].name, "K\xFC" "che");
    const std::string latin1 = FormatScanTable(table, 2);
    EXPECT_NE(latin1.find("local   KLB6100   K\xC3\xBC" "che  00:B0"), std::string::npos) << latin1;
}

}  // namespace
