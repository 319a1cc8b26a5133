// Value extraction, the unescape step and the records filled from replies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backend/wireless/soap_reply.h"

namespace {

std::string Wrap(const std::string& inner)
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"x\"><s:Body><m:R xmlns:m=\"y\">" + inner +
           "</m:R></s:Body></s:Envelope>";
}

template <size_t N>
std::string Text(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
}

bool AllZero(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

TEST(SoapUnescape, DecodesOnlyItsFourSequences)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a&amp;quot;b", "a\"b"},
        {"a&quot;b", "a&quot;b"},      // kept as six characters
        {"&apos;", "&apos;"},
        {"&lt;tag&gt;", "<tag>"},
        {"x&amp;y", "x&y"},
        {"&amp;amp;", "&amp;"},        // one pass only
        {"&amp;quo", "&quo"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoapUnescape(c.in), c.out) << c.in;
}

TEST(SoapUnescape, DecodesTheWholeValueUpToItsFirstZero)
{
    EXPECT_EQ(SoapUnescape(std::string(70, 'a')), std::string(70, 'a'));
    // A sequence past the 64th escaped character is decoded too.
    EXPECT_EQ(SoapUnescape(std::string(60, 'a') + "&amp;quot;"), std::string(60, 'a') + "\"");
    EXPECT_EQ(SoapUnescape(std::string("ab\0cd", 5)), "ab");
}

TEST(SoapExtractValue, TakesTheFirstElementBetweenPlainTags)
{
    const std::string body = Wrap("<A>1</A><NewSSID>first</NewSSID><NewSSID>second</NewSSID>");
    EXPECT_EQ(SoapExtractValue(body, "NewSSID").value(), "first");
    EXPECT_EQ(SoapExtractValue(Wrap("<NewSSID></NewSSID>"), "NewSSID").value(), "");
    EXPECT_FALSE(SoapExtractValue(body, "NewRegion"));
    // Tags with a prefix or attributes are not the element's plain tag.
    EXPECT_FALSE(SoapExtractValue(Wrap("<m:NewSSID>x</m:NewSSID>"), "NewSSID"));
    EXPECT_FALSE(SoapExtractValue(Wrap("<NewSSID a=\"1\">x</NewSSID>"), "NewSSID"));
    // Opened and never closed: no value.
    EXPECT_FALSE(SoapExtractValue("<NewSSID>open", "NewSSID"));
    EXPECT_FALSE(SoapExtractValue("", "NewSSID"));
}

TEST(SoapWepKeyLength, LongerThan25CharactersIs128)
{
    EXPECT_STREQ(SoapWepKeyLength(std::string(26, 'A')), "128");
    EXPECT_STREQ(SoapWepKeyLength(std::string(25, 'A')), "64");
    EXPECT_STREQ(SoapWepKeyLength("0123456789"), "64");
}

TEST(SoapFillRouter, FillsTheRecordFieldByField)
{
    RouterRecord record{};
    EXPECT_TRUE(SoapFillRouterInfo(Wrap("<NewSSID>Home&amp;quot;Net&quot;</NewSSID>"
                            "<NewBasicEncryptionModes>WEP</NewBasicEncryptionModes>"
                            "<NewWEPAuthType>Open&amp;x</NewWEPAuthType>"
                            "<NewWLANMACAddress>00:11:22:33:44:55</NewWLANMACAddress>"),
                       record).fits());
    EXPECT_EQ(Text(record.ssid), "Home\"Net&quot;");
    EXPECT_EQ(Text(record.basic_encryption), "WEP");
    EXPECT_EQ(Text(record.wep_auth_type), "Open&amp;x");  // copied as it stands
    EXPECT_EQ(Text(record.wlan_mac), "00:11:22:33:44:55");

    EXPECT_TRUE(SoapFillRouterWepKeys(Wrap("<NewWEPPassphrase>pass</NewWEPPassphrase>"
                               "<NewWEPKey>0123456789ABCDEF0123456789</NewWEPKey>"),
                          record).fits());
    EXPECT_EQ(Text(record.wep_passphrase), "pass");
    EXPECT_EQ(Text(record.wep_key), "0123456789ABCDEF0123456789");
    EXPECT_EQ(Text(record.wep_key_length), "128");

    EXPECT_TRUE(SoapFillRouterWpaKeys(Wrap("<NewWPAPassphrase>a&lt;b</NewWPAPassphrase>"), record).fits());
    EXPECT_EQ(Text(record.wpa_passphrase), "a<b");
    SoapFillRouterModel(Wrap("<ModelName>R&amp;D 1</ModelName>"), record);
    EXPECT_EQ(Text(record.model_name), "R&D 1");
}

TEST(SoapFillRouter, WepKeyOnlyWithPassphrase)
{
    RouterRecord record{};
    EXPECT_TRUE(SoapFillRouterWepKeys(Wrap("<NewWEPKey>0123456789</NewWEPKey>"), record).fits());
    EXPECT_TRUE(AllZero(&record, sizeof record));

    EXPECT_TRUE(SoapFillRouterWepKeys(Wrap("<NewWEPPassphrase>p</NewWEPPassphrase>"
                               "<NewWEPKey>0123456789</NewWEPKey>"),
                          record).fits());
    EXPECT_EQ(Text(record.wep_key_length), "64");
}

TEST(SoapFillWireless, FillsTheBlockAndLeavesAbsentValuesAlone)
{
    WirelessReadBlock block{};
    EXPECT_TRUE(SoapFillWirelessInfo(Wrap("<NewSSID>S</NewSSID><NewBasicEncryptionModes>None"
                              "</NewBasicEncryptionModes><NewWLANMACAddress>M</NewWLANMACAddress>"
                              "<NewRegion>Europe&amp;quot;</NewRegion>"),
                         block).fits());
    EXPECT_EQ(Text(block.ssid), "S");
    EXPECT_EQ(Text(block.basic_encryption), "None");
    EXPECT_EQ(Text(block.wlan_mac), "M");
    EXPECT_EQ(Text(block.region), "Europe\"");
    EXPECT_EQ(Text(block.wep_auth_type), "");

    const std::string key(60, 'F');
    EXPECT_TRUE(SoapFillWirelessWepKeys(Wrap("<NewWEPPassphrase>p</NewWEPPassphrase><NewWEPKey>" + key +
                                 "</NewWEPKey>"),
                            block).fits());
    EXPECT_EQ(Text(block.wep_key), key);  // the block's key field holds 127
    EXPECT_EQ(Text(block.wep_key_length), "128");
    EXPECT_TRUE(SoapFillWirelessWpaKeys(Wrap("<NewWPAPassphrase>w</NewWPAPassphrase>"), block).fits());
    EXPECT_EQ(Text(block.wpa_passphrase), "w");
}

TEST(SoapFillWireless, LongValuesFailWithoutTouchingTheirFieldOrTheNext)
{
    WirelessReadBlock block;
    std::memset(&block, 'z', sizeof block);
    const std::string long_text(300, 'x');
    const SoapFit info = SoapFillWirelessInfo(Wrap("<NewSSID>" + long_text + "</NewSSID><NewBasicEncryptionModes>" +
                                                   long_text + "</NewBasicEncryptionModes>"),
                                              block);
    EXPECT_EQ(info.element, "NewSSID");
    EXPECT_EQ(info.length, 300u);
    EXPECT_EQ(info.width, 64u);
    EXPECT_EQ(block.ssid[0], 'z');
    EXPECT_EQ(block.basic_encryption[0], 'z');   // the fill stopped at the first misfit

    const SoapFit keys = SoapFillWirelessWepKeys(Wrap("<NewWEPPassphrase>p</NewWEPPassphrase><NewWEPKey>" +
                                                      long_text + "</NewWEPKey>"),
                                                 block);
    EXPECT_EQ(keys.element, "NewWEPKey");
    EXPECT_EQ(block.wep_key[0], 'z');
    EXPECT_EQ(block.wlan_mac[0], 'z');
    EXPECT_EQ(block.wep_key_length[0], 'z');
}

// A value exactly as long as its field fills it without a terminator; the
// length is judged after the unescape step, so escapes never shorten a value.
TEST(SoapFillRouter, PassphrasesArriveWholeOrNotAtAll)
{
    const std::string hex64 = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdef0123";
    std::string specials;   // 63 characters, 12 of each special
    for (int i = 0; i < 12; ++i)
        specials += "&<>\"'";
    specials += "end";
    ASSERT_EQ(specials.size(), 63u);
    // Escaped as the router's firmware does it: a double quote twice.
    std::string escaped;
    for (const char c : specials + "!")
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&amp;quot;" : std::string(1, c);
    const struct {
        std::string name, sent, got;   // got empty: the value does not fit
    } cases[] = {
        {"64 hex digits", hex64, hex64},
        {"63 characters full of specials", escaped.substr(0, escaped.size() - 1), specials},
        {"64 characters after the unescape step", escaped, specials + "!"},
        {"65 characters", hex64 + "0", ""},
        {"65 characters after the unescape step", escaped + "?", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouterRecord record;
        std::memset(&record, 'z', sizeof record);
        const SoapFit fit = SoapFillRouterWpaKeys(Wrap("<NewWPAPassphrase>" + c.sent + "</NewWPAPassphrase>"), record);
        if (c.got.empty()) {
            EXPECT_EQ(fit.element, "NewWPAPassphrase");
            EXPECT_EQ(fit.length, 65u);
            EXPECT_EQ(record.wpa_passphrase[0], 'z');
        } else {
            EXPECT_TRUE(fit.fits());
            EXPECT_EQ(Text(record.wpa_passphrase), c.got);
        }
        EXPECT_EQ(record.wep_passphrase[0], 'z');   // the next field is never touched

        WirelessReadBlock block{};
        const SoapFit read = SoapFillWirelessWpaKeys(Wrap("<NewWPAPassphrase>" + c.sent + "</NewWPAPassphrase>"), block);
        EXPECT_EQ(read.fits(), !c.got.empty());
        EXPECT_EQ(Text(block.wpa_passphrase), c.got);
    }
}

TEST(SoapFillRouter, ALongModelNameIsCutToItsField)
{
    RouterRecord record{};
    SoapFillRouterModel(Wrap("<ModelName>" + std::string(100, 'm') + "</ModelName>"), record);
    EXPECT_EQ(Text(record.model_name), std::string(64, 'm'));
}

TEST(SoapUsbTypes, CutTo127Characters)
{
    char text[USB_TYPES_TEXT_SIZE] = {};
    SoapFillUsbTypes(Wrap("<USBTypeList>Storage,Printer</USBTypeList>"), text);
    EXPECT_STREQ(text, "Storage,Printer");
    SoapFillUsbTypes(Wrap("<USBTypeList>" + std::string(500, 'u') + "</USBTypeList>"), text);
    EXPECT_EQ(Text(text), std::string(127, 'u'));
}

TEST(SoapSharedFolders, SplitsAtStarsIntoTheEntryPlaces)
{
    const struct {
        const char* value;
        const char* parts[8];  // parts 1-7 and the rest, in value order
    } cases[] = {
        {"a*b*c*d*e*f*g*h", {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"a*b*c*d*e*f*g*h*i*j", {"a", "b", "c", "d", "e", "f", "g", "h*i*j"}},
        {"a*b", {"a", "b", "", "", "", "", "", ""}},
        {"only", {"only", "", "", "", "", "", "", ""}},
        {"a**c*", {"a", "", "c", "", "", "", "", ""}},
        {"", {"", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SharedFolderEntry e;
        std::memset(&e, 'z', sizeof e);
        SoapSplitFolder(c.value, e);
        const std::string got[8] = {Text(e.part1), Text(e.part2), Text(e.part3), Text(e.part4),
                                    Text(e.part5), Text(e.part6), Text(e.part7), Text(e.rest)};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], c.parts[i]) << c.value << " part " << i + 1;
    }
}

TEST(SoapSharedFolders, LongPartsAreCut)
{
    SharedFolderEntry e;
    const std::string p(100, 'p');
    SoapSplitFolder(p + "*" + p + "*c*d*e*f*" + p + "*" + p, e);
    EXPECT_EQ(Text(e.part1), std::string(63, 'p'));
    EXPECT_EQ(Text(e.part2), std::string(63, 'p'));
    EXPECT_EQ(Text(e.part7), std::string(15, 'p'));
    EXPECT_EQ(Text(e.rest), std::string(15, 'p'));
}

TEST(SoapSharedFolders, FillsCountAndEntries)
{
    SharedFolderTable table{};
    ASSERT_TRUE(SoapFillSharedFolders(
        Wrap("<ResponseCode>0</ResponseCode><NetworkFolderNumber>3</NetworkFolderNumber>"
             "<NetworkFolder0>disk*path*c*d*e*f*g*h</NetworkFolder0>"
             "<NetworkFolder2>second</NetworkFolder2>"),
        table));
    EXPECT_EQ(table.count, 3u);
    SharedFolderEntry e;
    std::memcpy(&e, table.entries[0], sizeof e);
    EXPECT_EQ(Text(e.part1), "disk");
    EXPECT_EQ(Text(e.part2), "path");
    EXPECT_TRUE(AllZero(table.entries[1], SHARED_FOLDER_ENTRY_SIZE));  // element absent
    std::memcpy(&e, table.entries[2], sizeof e);
    EXPECT_EQ(Text(e.part1), "second");
}

TEST(SoapSharedFolders, RefusedResponseLeavesAnEmptyTable)
{
    const char* refusals[] = {
        "<ResponseCode>1</ResponseCode><NetworkFolderNumber>1</NetworkFolderNumber>"
        "<NetworkFolder0>x</NetworkFolder0>",
        "<NetworkFolderNumber>1</NetworkFolderNumber><NetworkFolder0>x</NetworkFolder0>",
        "<ResponseCode>zero</ResponseCode>",
        "<ResponseCode></ResponseCode>",
    };
    for (const char* inner : refusals) {
        SharedFolderTable table;
        std::memset(&table, 0x5A, sizeof table);
        EXPECT_FALSE(SoapFillSharedFolders(Wrap(inner), table)) << inner;
        EXPECT_EQ(table.count, 0u);
        EXPECT_TRUE(AllZero(table.entries, sizeof table.entries));
    }
}

TEST(SoapSharedFolders, FolderCountIsBounded)
{
    const struct {
        const char* number;
        uint32_t count;
    } cases[] = {{"250", 100}, {"99999999999999999999", 100}, {"-4", 0}, {"x", 0}, {" 2 ", 2}};
    for (const auto& c : cases) {
        SharedFolderTable table{};
        ASSERT_TRUE(SoapFillSharedFolders(
            Wrap(std::string("<ResponseCode>0</ResponseCode><NetworkFolderNumber>") + c.number +
                 "</NetworkFolderNumber>"),
            table));
        EXPECT_EQ(table.count, c.count) << c.number;
    }
}

} // namespace
