// The map's rules without widgets: pages, slots, pictures, rates, hit tests, texts.
#include "map/map_logic.h"

#include "app/assets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Builds a zeroed record whose model is cut to fit its field, so the last byte stays the
// terminator. It also takes the LED state and chip class, and a fixed MAC text that the tooltip
// test expects back.
DeviceRecord Record(const char* model, uint8_t led = 1, uint8_t chipClass = CHIP_CLASS_6400_OLD)
{
    DeviceRecord r{};
    std::strncpy(r.model, model, sizeof r.model - 1);
    r.led = led;
    r.chip_class = chipClass;
    std::strcpy(r.mac_text, "00:B0:52:10:00:05");
    return r;
}

// All-zero USB text, passed wherever a device should count as having no USB device.
const char kNoUsb[USB_TYPES_TEXT_SIZE] = {};

// Slot 0 is the local device and slots 1 to 3 are remote. Per these cases, 4 devices fill one
// page, 5 need a second page holding only slot 1, and 16 need 5 pages.
TEST(MapPages, SlotsPagesAndArrowsForEachCount)
{
    struct Case {
        int count, pages;
        // Which of slots 1 to 3 SlotPresent reports on the last page for this count; empty when
        // the last page shows no remote device.
        std::vector<int> lastPageSlots;   // present remote slots on the last page
    };
    const Case cases[] = {
        {0, 1, {}}, {1, 1, {}}, {4, 1, {1, 2, 3}}, {5, 2, {1}}, {16, 5, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(map::PageCount(c.count), c.pages);
        // The local slot counts as present whenever at least one device is known, even when it is
        // the only one.
        EXPECT_EQ(map::SlotPresent(0, c.pages, c.count), c.count >= 1);
        std::vector<int> present;
        for (int slot = 1; slot <= 3; ++slot)
            if (map::SlotPresent(slot, c.pages, c.count))
                present.push_back(slot);
        EXPECT_EQ(present, c.lastPageSlots);
    }
    // The expectations follow index = (page - 1) * 3 + slot: page 5 slot 1 is (5-1)*3+1 = 13, and
    // slot 3 is 15. Slot 0 is index 0 on any page.
    EXPECT_EQ(map::SlotIndex(1, 5), 13);
    EXPECT_EQ(map::SlotIndex(3, 5), 15);
    EXPECT_EQ(map::SlotIndex(0, 5), 0);

    struct Arrow {
        int page, pages;
        bool left, right;
    };
    // The left arrow is expected only after page 1 and the right arrow only before the last page,
    // so a single page shows neither.
    for (const Arrow& a : {Arrow{1, 1, false, false}, Arrow{1, 2, false, true}, Arrow{2, 2, true, false},
                           Arrow{3, 5, true, true}, Arrow{5, 5, true, false}}) {
        const map::PageArrows got = map::ArrowsFor(a.page, a.pages);
        EXPECT_EQ(got.left, a.left) << a.page << "/" << a.pages;
        EXPECT_EQ(got.right, a.right) << a.page << "/" << a.pages;
    }
}

TEST(MapDevices, KindAndCategoryFromTheModel)
{
    // Pairs a model and chip class with the kind DeviceKind should give and the icon category
    // IconCategory should give.
    struct Case {
        const char* model;
        uint8_t chipClass;
        int kind;
        const char* category;
    };
    // Listed models keep their own name as category. An unlisted KLU or KLB model takes a category
    // from its chip class, and "--" or an unknown name falls to UNKNOWN.
    const Case cases[] = {
        {"KLB6100", CHIP_CLASS_7400, 1, "KLB6100"},
        {"KLBW4100v2", CHIP_CLASS_6400_OLD, 3, "KLBW4100v2"},
        {"KWX6100", CHIP_CLASS_7400, 3, "KWX6100"},
        {"KLU4151", CHIP_CLASS_6400_OLD, 2, "KLU4151"},
        {"KLU9999", CHIP_CLASS_7400, 2, "KLB6100"},      // unlisted KLU: by chip class
        {"KLB9999", CHIP_CLASS_7420, 1, "KLB4100"},
        {"HomeRouter", CHIP_CLASS_6400_OLD, 3, "HomeRouter"},
        {"KLB4162x", CHIP_CLASS_7420, 1, "KLB4162x"},
        {"--", CHIP_CLASS_6400_OLD, 1, "UNKNOWN"},
        {"XYZ", CHIP_CLASS_7400, 1, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const DeviceRecord r = Record(c.model, 1, c.chipClass);
        EXPECT_EQ(map::DeviceKind(r.model), c.kind);
        EXPECT_EQ(map::IconCategory(r).toStdString(), c.category);
    }
}

TEST(MapDevices, UsbTextGivesCountAndFirstType)
{
    struct Case {
        const char* text;
        int count;
        const char* type;
    };
    // The count is the number before the colon, so "12:Audio" gives 12. The type is taken from the
    // text after the count up to the first ';' or ',' in the listed cases.
    for (const Case& c : {Case{"1:Storage;Printer", 1, "Storage"}, Case{"2:Printer,Storage", 2, "Printer"},
                          Case{"0:", 0, ""}, Case{"", 0, ""}, Case{"Storage", 0, "orage"},
                          Case{"12:Audio", 12, ":Audio"}}) {
        // Each case is copied into a zeroed buffer the size of the device field, since the
        // functions read that fixed-size field.
        char text[USB_TYPES_TEXT_SIZE] = {};
        std::strcpy(text, c.text);
        EXPECT_EQ(map::UsbCount(text), c.count) << c.text;
        EXPECT_EQ(map::UsbType(text).toStdString(), c.type) << c.text;
    }
    // A text that fills its field without a terminator is read within it.
    char full[USB_TYPES_TEXT_SIZE];
    // Every byte is '9' with no terminator. Only a positive count is checked, which shows the read
    // ends at the field's size.
    std::memset(full, '9', sizeof full);
    EXPECT_GT(map::UsbCount(full), 0);
}

TEST(MapDevices, IconFileNamesBySuffixRule)
{
    // Returns a static buffer that each call overwrites. This works here because each result is
    // used inside one EXPECT before the next call.
    auto usb = [](const char* t) {
        static char text[USB_TYPES_TEXT_SIZE];
        std::memset(text, 0, sizeof text);
        std::strcpy(text, t);
        return text;
    };
    DeviceRecord wirelessNc = Record("KLBW4100v2");
    wirelessNc.not_configured = 1;
    struct Case {
        DeviceRecord record;
        bool local;
        const char* usb;
        const char* name;
    };
    // Per these cases a name is res/<category>-ON or -OFF (from the LED)-L, then -C or -NC for
    // wireless kinds, -NC when not_configured is set. -PC is added for the local device, and
    // +<first USB type> only when the USB count is above zero.
    const Case cases[] = {
        {Record("KLB6100"), false, "", "res/KLB6100-ON-L.png"},
        {Record("KLB6100", 0), true, "", "res/KLB6100-OFF-L-PC.png"},
        {Record("KLBW4100v2"), false, "", "res/KLBW4100v2-ON-L-C.png"},
        {wirelessNc, false, "", "res/KLBW4100v2-ON-L-NC.png"},
        {wirelessNc, true, "", "res/KLBW4100v2-ON-L-NC-PC.png"},
        {Record("KWX6100"), true, "", "res/KWX6100-ON-L-C-PC.png"},
        {Record("MyRouter"), false, "", "res/MyRouter-ON-L-C.png"},
        {Record("KLU4151"), false, "1:Storage;Printer", "res/KLU4151-ON-L+Storage.png"},
        {Record("KLU4151"), true, "1:Printer", "res/KLU4151-ON-L-PC+Printer.png"},
        {Record("KLU4151"), false, "0:", "res/KLU4151-ON-L.png"},
        {Record("KLU4151"), true, "", "res/KLU4151-ON-L-PC.png"},
        {Record("--"), false, "", "res/UNKNOWN-ON-L.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::IconFileName(c.record, c.local, usb(c.usb)).toStdString(), c.name);
}

TEST(MapDevices, IconCandidatesFallBackAndStayInsideRes)
{
    // The first candidate is the exact name. For the unlisted revision "v9" the next drops the
    // suffix back to KLBW4100, and the last is the UNKNOWN picture with the same state suffixes.
    const DeviceRecord v2 = Record("KLBW4100v9");
    const QStringList a = map::IconCandidates(v2, false, kNoUsb);
    ASSERT_GE(a.size(), 3);
    EXPECT_EQ(a[0], "res/KLBW4100v9-ON-L-C.png");
    EXPECT_EQ(a[1], "res/KLBW4100-ON-L-C.png");
    EXPECT_EQ(a.last(), "res/UNKNOWN-ON-L-C.png");

    // A USB type with no picture of its own has "+USB" as the next candidate after the exact name.
    char usb[USB_TYPES_TEXT_SIZE] = "1:Webcam";
    const QStringList b = map::IconCandidates(Record("KLU4151"), false, usb);
    EXPECT_EQ(b[0], "res/KLU4151-ON-L+Webcam.png");
    EXPECT_EQ(b[1], "res/KLU4151-ON-L+USB.png");

    // A USB type made of path steps must not yield any candidate containing "..", which keeps
    // every file under res/.
    char hostile[USB_TYPES_TEXT_SIZE] = "1:../../../../etc/x";
    for (const QString& name : map::IconCandidates(Record("KLU4151"), false, hostile))
        EXPECT_FALSE(name.contains("..")) << name.toStdString();
}

TEST(MapRates, ClassesAtTheThresholds)
{
    struct Case {
        uint32_t rate;
        uint8_t chipClass;
        int cls;
    };
    // Each chip class is tested on both sides of its boundaries: for 7400, 80 gives class 0 and 79
    // gives class 1. For 7420, 48 gives 1 and 47 gives 2. For the 6400 classes, 40 gives 1 and 39
    // gives 2. A zero rate gives class 2.
    const Case cases[] = {
        {79, CHIP_CLASS_7400, 1}, {80, CHIP_CLASS_7400, 0}, {48, CHIP_CLASS_7420, 1}, {47, CHIP_CLASS_7420, 2},
        {79, CHIP_CLASS_6400_OLD, 0}, {60, CHIP_CLASS_6400_45, 0}, {59, CHIP_CLASS_6400_42, 1},
        {40, CHIP_CLASS_6400_OLD, 1}, {39, CHIP_CLASS_6400_OLD, 2}, {0, CHIP_CLASS_7400, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::RateClass(c.rate, c.chipClass), c.cls) << c.rate << " class " << int(c.chipClass);
}

TEST(MapHitTest, StrictlyInsideAndOutside)
{
    struct Case {
        int x, y, count, page, slot;
    };
    // Results are a slot number or -1 for no hit. Boxes are strict: the local box takes x 71 and
    // 209 but not 70 or 210, and slot 1 starts at x 446. Slot 4 at (21,188) answers only when a
    // device exists. Points at the outer edges, such as x 10 or 646 and y 40, expect 100.
    const Case cases[] = {
        {71, 73, 1, 1, 0},     {70, 73, 1, 1, -1},   {209, 151, 1, 1, 0}, {210, 100, 1, 1, -1},
        {100, 100, 0, 1, -1},  {446, 231, 2, 1, 1},  {524, 309, 2, 1, 1}, {445, 231, 2, 1, -1},
        {300, 250, 2, 1, -1},  {300, 250, 3, 1, 2},  {130, 250, 4, 1, 3}, {300, 250, 5, 2, -1},
        {446, 231, 5, 2, 1},   {21, 188, 1, 1, 4},   {21, 188, 0, 1, -1}, {10, 100, 1, 1, 100},
        {100, 40, 1, 1, 100},  {646, 100, 1, 1, 100}, {300, 310, 4, 1, 100}, {645, 309, 1, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::HitTest(QPoint(c.x, c.y), c.count, c.page), c.slot) << c.x << "," << c.y;
}

// The bullet image tag that starts each tooltip line, with its path resolved through AssetPath.
QString Tri() { return QStringLiteral("<img src='%1'>").arg(AssetPath("res/tri_s.png")); }

TEST(MapTooltip, WirelessUsbAndUnidentifiedDevices)
{
    DeviceRecord w = Record("KLBW4100v2");
    std::strcpy(w.display_version, "v1.0A");
    std::strcpy(w.firmware, "INT6400-MAC-4-3");
    std::strcpy(w.ip_text, "192.168.77.125");
    std::strcpy(w.ssid, "Home<Net>");
    std::strcpy(w.security, "WPA2-PSK");
    const QString t = Tri();
    const QString space = QStringLiteral("<img src='%1'>").arg(AssetPath("res/space.png"));
    // Lines are joined by <br>, each after a bullet. The firmware spans two lines, the raw
    // firmware in parentheses behind a spacer image. The SSID is HTML-escaped, and a wireless
    // model adds SSID and security lines.
    EXPECT_EQ(map::TooltipText(w, kNoUsb),
              t + "Model: KLBW4100v2<br>" + t + "MAC Address: 00:B0:52:10:00:05<br>" + t + "LED Status: ON<br>" + t +
                  "Firmware Version: ORBANEX KLBW4100v2 v1.0A <br>" + space + "(  INT6400-MAC-4-3  )<br>" + t +
                  "IP Address: 192.168.77.125<br>" + t + "SSID: Home&lt;Net&gt;<br>" + t +
                  "Wireless Security Type: WPA2-PSK");

    // An LED value of 0 reads OFF. The USB line appears only with a nonzero count and names only
    // the first type.
    DeviceRecord u = Record("KLU4151", 0);
    std::strcpy(u.display_version, "v1.0A");
    std::strcpy(u.ip_text, "192.168.77.51");
    char usb[USB_TYPES_TEXT_SIZE] = "1:Storage;Printer";
    const QString ut = map::TooltipText(u, usb);
    EXPECT_TRUE(ut.contains("LED Status: OFF<br>"));
    EXPECT_TRUE(ut.endsWith(")<br>" + t + "IP Address: 192.168.77.51<br>" + t + "USB: Storage")) << ut.toStdString();
    EXPECT_TRUE(map::TooltipText(u, kNoUsb).endsWith(t + "IP Address: 192.168.77.51"));

    // A "--" model with no IP text shows UNKNOWN, keeps the "--" version, and has no IP line.
    DeviceRecord n = Record("--");
    std::strcpy(n.display_version, "--");
    const QString nt = map::TooltipText(n, kNoUsb);
    EXPECT_TRUE(nt.startsWith(t + "Model: UNKNOWN<br>"));
    EXPECT_TRUE(nt.contains(t + "Firmware Version: -- <br>"));
    EXPECT_FALSE(nt.contains("IP Address"));
}

TEST(MapInformation, PanelTextsByHoveredSlot)
{
    // Page 2 slot 1 maps to (2-1)*3+1 = 4, so the remote device sits at index 4.
    DeviceRecord table[PIPE_MAX_DEVICES] = {};
    table[0] = Record("KLB6100");
    table[4] = Record("KLB4100");
    table[4].tx_rate = 151;
    table[4].rx_rate = 120;
    char usb[PIPE_MAX_DEVICES][USB_TYPES_TEXT_SIZE] = {};
    // The default key is 1 followed by zeros. The local record's key is still all zero, so it
    // differs from the default and the panel reports a private key until the key is copied in
    // below.
    uint8_t defaultNmk[16] = {1};

    const map::InfoPanel remote = map::InformationFor(1, 2, 5, table, usb, defaultNmk);
    EXPECT_TRUE(remote.pointingHand);
    EXPECT_EQ(remote.txRate, "Tx:151Mbps");
    EXPECT_EQ(remote.rxRate, "Rx:120Mbps");
    EXPECT_TRUE(remote.tooltip.contains("Model: KLB4100"));

    const map::InfoPanel local = map::InformationFor(0, 2, 5, table, usb, defaultNmk);
    // The local slot gets no rate texts, only remote slots do.
    EXPECT_TRUE(local.txRate.isEmpty());

    EXPECT_TRUE(map::InformationFor(4, 1, 5, table, usb, defaultNmk).text.contains("secured with the private key"));
    std::memcpy(table[0].nmk, defaultNmk, 16);
    EXPECT_TRUE(map::InformationFor(4, 1, 5, table, usb, defaultNmk).text.contains("using the default key"));

    // Slot -1 with no devices gives the fixed placeholder text, a normal cursor and no tooltip.
    const map::InfoPanel none = map::InformationFor(-1, 1, 0, table, usb, defaultNmk);
    EXPECT_FALSE(none.pointingHand);
    EXPECT_EQ(none.text, "<font face=\"Arial\" size=3 color=blue><B>no device in the network</B></font>");
    EXPECT_TRUE(none.tooltip.isEmpty());
}

TEST(MapLabels, NamesAreEscapedAndUnnamedSaysSo)
{
    DeviceRecord r = Record("KLB6100");
    // An empty name reads "un-named". A name with markup is HTML-escaped inside the label font.
    EXPECT_EQ(map::NameLabel(r), "<font face=\"Arial\" size=2 color=blue> un-named </font>");
    std::strcpy(r.name, "<b>Office");
    EXPECT_EQ(map::NameLabel(r), "<font face=\"Arial\" size=2 color=blue> &lt;b&gt;Office </font>");
    EXPECT_EQ(map::ModelLabel(r), "<font face=\"Arial\" size=2 color=blue>KLB6100</font>");
}

}  // namespace
