/*
 * Computes what the device map shows without touching a widget: which table entry sits in which of
 * the four slots on which page, the icon file names to try for a device, the colour class of a
 * rate, what a mouse position hits, and the rich texts of the tooltip, labels and information
 * panel. Slot 0 always holds table entry 0, the local device, and remote entries fill slots 1-3,
 * three per page. Device texts placed into rich text are HTML-escaped first. InformationFor ties
 * these together for the hovered slot.
 */
#include "map/map_logic.h"

#include "app/assets.h"
#include "app/device_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace map {

namespace {

// Tr::tr("...") reads as a MainWidget text, to the program and to lupdate alike.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MainWidget)
};

QString Field(const char* field, size_t width) { return DeviceText(field, width); }

QString Model(const DeviceRecord& r) { return Field(r.model, sizeof r.model); }

bool Contains(const DeviceRecord& r, const char* what) { return Model(r).contains(QLatin1String(what)); }

// The two wireless model names are matched as substrings, so suffixed variants count as wireless
// too; DeviceKind repeats the same test.
bool IsWireless(const DeviceRecord& r) { return Contains(r, "KLBW4100") || Contains(r, "KWX6100"); }

const char* const kBlueFont = "<font face=\"Arial\" size=3 color=blue><B>";
const char* const kBlueFontBold = "<font face=\"Arial\" size=3 color=blue bold><B>";
const char* const kFontEnd = "</B></font>";
const char* const kSmallBlue = "<font face=\"Arial\" size=2 color=blue>";

}  // namespace

const char* const kTooltipStyle =
    "QLabel{border: 2px solid rgb( 148, 144, 221);padding: 3px;border-radius: 3px;opacity: 150;"
    "background-color:rgb(255,255,255);min-width:370px;}";

// Slot 0 always holds the local device, so only deviceCount - 1 remote entries are paged, three
// per page, rounded up: 7 devices give (6 + 2) / 3 = 2 pages, 8 give 3. Counts below 4, including
// 0, give one page.
int PageCount(int deviceCount)
{
    if (deviceCount < 4)
        return 1;
    return (deviceCount - 1 + 2) / 3;
}

// With fewer than two pages both arrows stay disabled; otherwise left is enabled past page 1 and
// right before the last page, so page 2 of 3 enables both.
PageArrows ArrowsFor(int page, int pages)
{
    if (pages < 2)
        return {};
    return {page > 1, page < pages};
}

// Page 1 maps slots 1-3 to entries 1-3 and page 2 to entries 4-6; slot 0 ignores the page.
int SlotIndex(int slot, int page) { return slot == 0 ? 0 : 3 * page - 3 + slot; }

// A remote slot is present when its entry lies inside the table, so the last page may show fewer
// than three: with 5 devices, page 2 slot 1 is entry 4 (present) and slot 2 is entry 5 (absent).
bool SlotPresent(int slot, int page, int deviceCount)
{
    if (slot == 0)
        return deviceCount >= 1;
    return SlotIndex(slot, page) <= deviceCount - 1;
}

// The wireless names are tested before "KLU", so a model matching both is kind 3; "Router" is
// tested only after "KLU".
int DeviceKind(const char* model)
{
    const QString m = DeviceText(model, sizeof(DeviceRecord::model));
    if (m.contains(QLatin1String("KLBW4100")) || m.contains(QLatin1String("KWX6100")))
        return 3;
    if (m.contains(QLatin1String("KLU")))
        return 2;
    if (m.contains(QLatin1String("Router")))
        return 3;
    return 1;
}

// Exact names and names containing one of the listed families return the model text itself, so a
// longer variant keeps its own name and IconCandidates adds the family as a fallback. Any other
// model mentioning KLB or KLU falls back to a generic picture chosen by chip class.
QString IconCategory(const DeviceRecord& record)
{
    static const char* const kExact[] = {
        "KLB3710", "KLB6710", "KLB4150",  "KLB6150",  "KLB210",  "KLB4100", "KLB6100",
        "KLBP3700", "KLBP4700", "KLB3820", "KLB4160", "KLB3830", "KLB3860", "KLB6160",
        "KLB6110", "KLB3840", "KLU4151", "KLB6120", "KLB6162", "KWX6100"};
    static const char* const kContained[] = {"KLBW4100", "KLB4110", "KLB4162", "Router"};
    const QString m = Model(record);
    for (const char* name : kExact)
        if (m == QLatin1String(name))
            return m;
    for (const char* name : kContained)
        if (m.contains(QLatin1String(name)))
            return m;
    if (m.contains(QLatin1String("KLB")) || m.contains(QLatin1String("KLU")))
        return record.chip_class == CHIP_CLASS_7400 ? QStringLiteral("KLB6100") : QStringLiteral("KLB4100");
    return QStringLiteral("UNKNOWN");
}

// Reads only the leading decimal digits, within the field's width: "1:Storage" gives 1, and a text
// starting with a non-digit gives 0.
int UsbCount(const char* usbText)
{
    int n = 0;
    for (size_t i = 0; i < USB_TYPES_TEXT_SIZE && usbText[i] >= '0' && usbText[i] <= '9'; ++i) {
        n = n * 10 + (usbText[i] - '0');
        if (n > 1000000)   // a hostile text cannot overflow the count
            break;
    }
    return n;
}

// Drops the first two characters (the one-digit count and its colon), treats ';' and ',' alike and
// keeps the first type: "1:Storage;Printer" becomes "Storage".
QString UsbType(const char* usbText)
{
    const QString text = Field(usbText, USB_TYPES_TEXT_SIZE);
    QString type = text.mid(2);
    type.replace(QLatin1Char(';'), QLatin1Char(','));
    return type.section(QLatin1Char(','), 0, 0);
}

namespace {

// Builds the name from the LED state and a suffix: wireless models show whether they are
// configured, routers are always -L-C, a KLU with at least one USB device carries its type after
// '+', and a local device gets -PC unless the '+' form already holds it. A local KLU4151 with LED
// on and type Storage gives "res/KLU4151-ON-L-PC+Storage.png"; a remote KLB6100 with LED off gives
// "res/KLB6100-OFF-L.png".
QString IconName(const DeviceRecord& record, bool local, const char* usbText, const QString& category,
                 const QString& usbType)
{
    const QString led = record.led == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
    QString suffix;
    if (IsWireless(record))
        suffix = record.not_configured == 1 ? QStringLiteral("-L-NC") : QStringLiteral("-L-C");
    else if (Contains(record, "Router"))
        suffix = QStringLiteral("-L-C");
    else if (Contains(record, "KLU") && UsbCount(usbText) >= 1)
        suffix = (local ? QStringLiteral("-L-PC+") : QStringLiteral("-L+")) + usbType;
    else
        suffix = QStringLiteral("-L");
    if (local && !suffix.contains(QLatin1Char('+')))
        suffix += QStringLiteral("-PC");
    return QStringLiteral("res/") + category + QLatin1Char('-') + led + suffix + QStringLiteral(".png");
}

// Admits only res/, one name of letters, digits, '+', '_', space and '-', then .png, so a model or
// USB text holding a slash or a dot yields no path outside res/.
bool SafeName(const QString& name)
{
    static const QRegularExpression kPlain(QStringLiteral("^res/[A-Za-z0-9+_ -]+\\.png$"));
    return kPlain.match(name).hasMatch();
}

}  // namespace

QString IconFileName(const DeviceRecord& record, bool local, const char* usbText)
{
    return IconName(record, local, usbText, IconCategory(record), UsbType(usbText));
}

QStringList IconCandidates(const DeviceRecord& record, bool local, const char* usbText)
{
    // Categories to try: the model's own, then each family its name contains but does not equal,
    // then UNKNOWN; "KLBW4100v2" gives KLBW4100v2, KLBW4100, UNKNOWN.
    QStringList categories{IconCategory(record)};
    for (const char* family : {"KLBW4100", "KLB4110", "KLB4162", "Router"})
        if (categories[0] != QLatin1String(family) && categories[0].contains(QLatin1String(family)))
            categories << QString::fromLatin1(family);
    categories << QStringLiteral("UNKNOWN");
    // Each category is tried with the device's USB type and then the generic USB mark; for names
    // without a '+' part both give the same file, which the duplicate check drops.
    const QStringList types{UsbType(usbText), QStringLiteral("USB")};
    QStringList names;
    for (const QString& category : categories)
        for (const QString& type : types) {
            const QString name = IconName(record, local, usbText, category, type);
            // Names failing SafeName are skipped rather than altered, so the list can be shorter
            // than categories times types.
            if (SafeName(name) && !names.contains(name))
                names << name;
        }
    return names;
}

// Chips of class 7400 or 7420 get higher thresholds: 45 Mbps is red (2) on them but yellow (1) on
// others, while 60 Mbps is yellow on them and green elsewhere.
int RateClass(uint32_t rate, uint8_t chipClass)
{
    const bool fast = chipClass == CHIP_CLASS_7400 || chipClass == CHIP_CLASS_7420;
    const uint32_t green = fast ? 80 : 60, yellow = fast ? 48 : 40;
    if (rate >= green)
        return 0;
    return rate >= yellow ? 1 : 2;
}

QRect LocalDeviceRect() { return QRect(70, 72, 140, 80); }

QRect RemoteDeviceRect(int slot)
{
    // Indexed by slot; entry 0 is unused because slot 0 is drawn by LocalDeviceRect. Slot 1 lies
    // rightmost at x 445, slot 3 leftmost at 125.
    static const int kX[] = {0, 445, 285, 125};
    return QRect(kX[slot], 230, 80, 80);
}

QRect SecurityRect() { return QRect(20, 187, 60, 60); }

namespace {

// Edges do not count: for LocalDeviceRect (70, 72, 140, 80) only x 71-209 and y 73-151 hit.
bool StrictlyInside(const QRect& r, QPoint p)
{
    return p.x() > r.left() && p.x() < r.x() + r.width() && p.y() > r.top() && p.y() < r.y() + r.height();
}

}  // namespace

// Areas are checked local, remote, security in turn; a point on an empty slot, or on the security
// mark with no devices, is kNothing, not kOutside. Only points beyond x 11-645, y 41-309 give
// kOutside.
int HitTest(QPoint p, int deviceCount, int page)
{
    if (StrictlyInside(LocalDeviceRect(), p))
        return deviceCount >= 1 ? 0 : kNothing;
    for (int slot = 1; slot <= 3; ++slot)
        if (StrictlyInside(RemoteDeviceRect(slot), p))
            return SlotPresent(slot, page, deviceCount) ? slot : kNothing;
    if (StrictlyInside(SecurityRect(), p))
        return deviceCount >= 1 ? kSecurity : kNothing;
    if (p.x() < 11 || p.y() < 41 || p.x() >= 646 || p.y() >= 310)
        return kOutside;
    return kNothing;
}

QString TooltipText(const DeviceRecord& r, const char* usbText)
{
    // Every text here comes from a device; none may add markup of its own.
    auto text = [](const char* field, size_t width) { return Field(field, width).toHtmlEscaped(); };
    const QString tri = QStringLiteral("<img src='%1'>").arg(AssetPath(QStringLiteral("res/tri_s.png")));
    const QString br = QStringLiteral("<br>");
    const QString model = text(r.model, sizeof r.model);
    // A model text containing '-' is shown as UNKNOWN, and its firmware version as "--".
    const bool unknown = model.contains(QLatin1Char('-'));
    QString t;
    t += Tr::tr("%1Model: %2%3").arg(tri, unknown ? QStringLiteral("UNKNOWN") : model, br);
    t += Tr::tr("%1MAC Address: %2%3").arg(tri, text(r.mac_text, sizeof r.mac_text), br);
    t += Tr::tr("%1LED Status: %2%3").arg(tri, r.led == 1 ? QStringLiteral("ON") : QStringLiteral("OFF"), br);
    if (unknown)
        t += Tr::tr("%1Firmware Version: %2 <br>").arg(tri, QStringLiteral("--"));
    else
        t += Tr::tr("%1Firmware Version: ORBANEX %2 %3 <br>")
                 .arg(tri, model, text(r.display_version, sizeof r.display_version));
    t += Tr::tr("%1(  %2  )").arg(QStringLiteral("<img src='%1'>").arg(AssetPath(QStringLiteral("res/space.png"))),
                              text(r.firmware, sizeof r.firmware));
    // Kind 3 adds IP, SSID and security lines, kind 2 the IP and, when the USB text counts at
    // least one device, its type; plain adapters end after the firmware line.
    const int kind = DeviceKind(r.model);
    const QString ip = text(r.ip_text, sizeof r.ip_text);
    if (kind == 3) {
        t += br;
        t += Tr::tr("%1IP Address: %2%3").arg(tri, ip, br);
        t += Tr::tr("%1SSID: %2%3").arg(tri, text(r.ssid, sizeof r.ssid), br);
        t += Tr::tr("%1Wireless Security Type: %2").arg(tri, text(r.security, sizeof r.security));
    } else if (kind == 2) {
        t += br;
        t += Tr::tr("%1IP Address: %2").arg(tri, ip);
        if (UsbCount(usbText) >= 1)
            t += br + Tr::tr("%1USB: %2").arg(tri, UsbType(usbText).toHtmlEscaped());
    }
    return t;
}

QString NameLabel(const DeviceRecord& r)
{
    const QString font = QString::fromLatin1(kSmallBlue), end = QStringLiteral("</font>");
    const QString name = Field(r.name, sizeof r.name);
    // An empty name shows a fixed "un-named" label instead of a blank line.
    if (name.isEmpty())
        return Tr::tr("%1 un-named %2").arg(font, end);
    return Tr::tr("%1 %2 %3").arg(font, name.toHtmlEscaped(), end);
}

QString ModelLabel(const DeviceRecord& r)
{
    return QString::fromLatin1(kSmallBlue) + Model(r).toHtmlEscaped() + QStringLiteral("</font>");
}

// Compares all 16 key bytes of the given entry; InformationFor passes the local entry, table[0].
bool NmkIsDefault(const DeviceRecord& local, const uint8_t defaultNmk[16])
{
    return std::memcmp(local.nmk, defaultNmk, 16) == 0;
}

// h is a HitTest result; for 0-3 it must be a present slot, since the table is indexed directly.
// Local slot 0 shows no rates, and the security mark reads the local entry's key. Any other value,
// kNothing and kOutside included, leaves the tooltip empty and only picks between the hint and the
// empty-network text.
InfoPanel InformationFor(int h, int page, int deviceCount, const DeviceRecord* table,
                         const char (*usbTypes)[USB_TYPES_TEXT_SIZE], const uint8_t defaultNmk[16])
{
    InfoPanel p;
    const QString blue = QString::fromLatin1(kBlueFont), end = QString::fromLatin1(kFontEnd);
    if (h >= 0 && h <= 3) {
        p.pointingHand = true;
        p.text = Tr::tr("%1Click the device to config the device %2").arg(QString::fromLatin1(kBlueFontBold), end);
        const int index = SlotIndex(h, page);
        if (h >= 1) {
            p.txRate = QStringLiteral("Tx:%1Mbps").arg(table[index].tx_rate);
            p.rxRate = QStringLiteral("Rx:%1Mbps").arg(table[index].rx_rate);
        }
        p.tooltip = TooltipText(table[index], usbTypes[index]);
    } else if (h == kSecurity) {
        p.pointingHand = true;
        p.text = NmkIsDefault(table[0], defaultNmk)
                     ? Tr::tr("%1Your network is using the default key%2").arg(blue, end)
                     : Tr::tr("%1Your network is secured with the private key%2").arg(blue, end);
    } else {
        p.text = deviceCount != 0
                     ? Tr::tr("%1Move the cursor on a device icon to see detailed device information%2").arg(blue, end)
                     : Tr::tr("%1no device in the network%2").arg(blue, end);
    }
    return p;
}

}  // namespace map
