// The device map's rules, apart from any widget: slots and pages, what each
// device looks like, hit testing, the rate colours and the texts the map shows.
#pragma once

#include "common/pipe_records.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace map {

constexpr int kSlots = 4;   // 0 the local device, 1-3 remote positions (1 rightmost)

// Hovered-slot values besides 0-3.
constexpr int kSecurity = 4;
constexpr int kNothing = -1;
constexpr int kOutside = 100;

int PageCount(int deviceCount);
struct PageArrows {
    bool left = false, right = false;   // enabled
};
PageArrows ArrowsFor(int page, int pages);
// Device-table index shown in slot (0-3) on page (1-based).
int SlotIndex(int slot, int page);
bool SlotPresent(int slot, int page, int deviceCount);

// 1 plain adapter, 2 USB adapter, 3 wireless-capable (or router).
int DeviceKind(const char* model);
QString IconCategory(const DeviceRecord& record);

// "1:Storage;Printer" -> 1 and "Storage".
int UsbCount(const char* usbText);
QString UsbType(const char* usbText);

// "res/<category>-<ON|OFF><suffix>", e.g. "res/KLB6100-ON-L.png".
QString IconFileName(const DeviceRecord& record, bool local, const char* usbText);

// The files to try for a device's icon, best first: the name above, then the
// same picture of the model's family (a "KLBW4100v2" is drawn as a
// "KLBW4100"), a plain USB mark for a USB type without a picture of its own,
// and an unknown adapter last. Texts from the network never leave res/.
QStringList IconCandidates(const DeviceRecord& record, bool local, const char* usbText);

// 0 green, 1 yellow, 2 red.
int RateClass(uint32_t rateMbps, uint8_t chipClass);

// Fixed geometry of the map's widgets in the 666 x 500 window.
QRect LocalDeviceRect();
QRect RemoteDeviceRect(int slot);   // 1-3
QRect SecurityRect();

int HitTest(QPoint pos, int deviceCount, int page);

// The tooltip panel's rich text for a present slot. trianglePath and spacePath
// are the images the text refers to.
QString TooltipText(const DeviceRecord& record, const char* usbText);

// Name and model labels under an icon.
QString NameLabel(const DeviceRecord& record);
QString ModelLabel(const DeviceRecord& record);

bool NmkIsDefault(const DeviceRecord& local, const uint8_t defaultNmk[16]);

// The information panel for hovered slot h.
struct InfoPanel {
    QString text;
    bool pointingHand = false;
    QString txRate, rxRate;
    QString tooltip;   // empty: the tooltip panel is cleared
};
InfoPanel InformationFor(int hovered, int page, int deviceCount, const DeviceRecord* table,
                         const char (*usbTypes)[USB_TYPES_TEXT_SIZE], const uint8_t defaultNmk[16]);

// The tooltip panel's style while it shows a device.
extern const char* const kTooltipStyle;

}  // namespace map
