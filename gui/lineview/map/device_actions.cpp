/*
 * Decides, apart from any widget, what a press on the map offers and how long each device action
 * waits. MenuFor builds either the network menu, judged over the whole scan table, or one device's
 * menu from its DeviceRecord. PressOpensMenu keeps a left-click toggle in a byte the caller owns.
 * WaitFor picks the countdown, the pause and the follow-up request by model prefix. StorageUrl
 * turns a storage entry into an smb address, and UnconfiguredWireless lists devices that still
 * need wireless setup.
 */
#include "map/device_actions.h"

#include "app/device_text.h"
#include "map/map_logic.h"

#include <QStringList>

#include <cstring>

namespace actions {

namespace {

QString Model(const DeviceRecord& r) { return DeviceText(r.model); }

// Every chip class except these two counts as able to take QoS settings.
bool QosCapable(uint8_t chipClass) { return chipClass != CHIP_CLASS_6400_45 && chipClass != CHIP_CLASS_7420; }

}  // namespace

std::vector<MenuEntry> MenuFor(int h, int page, int count, const DeviceRecord* table)
{
    // QoS is offered on the network menu if any device has third_token_01 zero, a known model and
    // a QoS-capable chip. routersOnly stays true only when every model contains "Router", and then
    // the network menu stays empty.
    bool qosPossible = false, routersOnly = true;
    for (int i = 0; i < count; ++i) {
        const DeviceRecord& r = table[i];
        if (r.third_token_01 == 0 && Model(r) != QLatin1String("UNKNOWN") && QosCapable(r.chip_class))
            qosPossible = true;
        if (!Model(r).contains(QLatin1String("Router")))
            routersOnly = false;
    }

    std::vector<MenuEntry> menu;
    // Slots 0 to 3 are device positions, and SlotIndex maps a slot and a page to a table row.
    const bool deviceSlot = h >= 0 && h <= 3;
    const bool unknownDevice =
        deviceSlot && map::IconCategory(table[map::SlotIndex(h, page)]) == QLatin1String("UNKNOWN");
    // With no devices at all, even the network menu is empty.
    if (h == map::kNothing || h == map::kSecurity || unknownDevice) {
        if (count < 1)
            return menu;
        if (!routersOnly)
            menu.push_back({Entry::Security, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Security"))});
        if (qosPossible && !routersOnly)
            menu.push_back({Entry::Qos, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "QoS(Quality of Service)"))});
        // Bringing in an adapter gives it the local adapter's key: a scan must have found that one.
        if (!routersOnly)
            menu.push_back({Entry::AddAdapter, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Add an adapter"))});
        return menu;
    }
    if (!deviceSlot)
        return menu;
    const DeviceRecord& r = table[map::SlotIndex(h, page)];
    // A device whose third_token_01 is nonzero gets no menu.
    if (r.third_token_01 != 0)
        return menu;
    menu.push_back({Entry::DeviceName, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Device Name"))});
    // The entry offers the opposite of the current state: led 1 gives "Turn LED off", and any
    // other value gives "Turn LED on".
    menu.push_back({Entry::Led, r.led == 1 ? QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Turn LED off")) : QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Turn LED on"))});
    menu.push_back({Entry::Security, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Security"))});
    if (QosCapable(r.chip_class))
        menu.push_back({Entry::Qos, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "QoS(Quality of Service)"))});
    const QString storage = DeviceText(r.storage_path);
    if (!storage.isEmpty())
        menu.push_back({Entry::Storage, QString(storage).remove(QStringLiteral("\\USB_Storage"))});
    if (map::DeviceKind(r.model) == 3)
        menu.push_back({Entry::Wireless, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Wireless Configuration"))});
    menu.push_back({Entry::FactoryReset, QStringLiteral(QT_TRANSLATE_NOOP("MainWidget", "Factory Reset"))});
    const QString ip = DeviceText(r.ip_text);
    // The web entry's text is the address itself, and it is offered only for these models when
    // they have an IP text.
    if (Model(r).contains(QLatin1String("KLU")) && !ip.isEmpty())
        menu.push_back({Entry::Web, QStringLiteral("http://") + ip});
    return menu;
}

// The right button opens the menu anywhere except outside. A left press on a device slot always
// opens it. Other left presses alternate: with the toggle at 0, a press opens the menu and sets
// the toggle to 1, and the next press resets it and opens nothing. A press outside also resets the
// toggle.
bool PressOpensMenu(bool rightButton, int hit, uint8_t* toggle)
{
    if (rightButton)
        return hit != map::kOutside;
    if (hit >= 0 && hit <= 3)
        return true;
    if (*toggle == 0 && hit != map::kOutside) {
        *toggle = 1;
        return true;
    }
    *toggle = 0;
    return false;
}

// The prefixes are tested in order, so the longer "v2" prefix must come before the general one.
// For the LED action the second branch takes only "KLBW4100" models. A model that matches no
// branch keeps the defaults: a 5000 ms countdown and no pause. For example, a factory reset on a
// "KLU" model gives 120000 ms, no pause and no reload.
Wait WaitFor(Action action, const char* modelField)
{
    const QString model = DeviceText(modelField, sizeof(DeviceRecord::model));
    Wait w;
    if (model.startsWith(QLatin1String("KLBW4100v2")) || model.startsWith(QLatin1String("KWX6100"))) {
        w.pendingMs = action == Action::Led ? 5000 : 60000;
        w.pauseMs = action == Action::FactoryReset ? 0 : 3000;
    } else if (model.startsWith(action == Action::Led ? QLatin1String("KLBW4100") : QLatin1String("KLBW"))) {
        w.pendingMs = 45000;
        w.pauseMs = action == Action::FactoryReset ? 0 : 3000;
        w.reloadExtender = action != Action::FactoryReset;
    } else if (model.startsWith(QLatin1String("KLU"))) {
        w.pendingMs = action == Action::FactoryReset ? 120000 : 25000;
        w.pauseMs = action == Action::FactoryReset ? 0 : 3000;
        w.reloadExtender = action != Action::FactoryReset;
    } else if (model == QLatin1String("KLB3710") && action == Action::Led) {
        w.pauseMs = 5000;
        w.ledByParameters = true;
    }
    return w;
}

QUrl StorageUrl(const QString& text, const QString& deviceHost)
{
    QStringList parts;
    if (text.startsWith(QLatin1String("\\\\")))
        parts = text.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    else if (!deviceHost.isEmpty() && !text.isEmpty())
        parts = QStringList{deviceHost} + text.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("smb"));
    url.setHost(parts.takeFirst());
    url.setPath(QLatin1Char('/') + parts.join(QLatin1Char('/')));
    // If QUrl rejects the result or the host is empty, the return is an empty, invalid QUrl.
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

std::vector<int> UnconfiguredWireless(int count, const DeviceRecord* table)
{
    std::vector<int> found;
    for (int i = 0; i < count; ++i) {
        const QString m = Model(table[i]);
        if ((m.startsWith(QLatin1String("KLBW4100")) || m.startsWith(QLatin1String("KWX6100"))) &&
            table[i].not_configured != 0)
            found.push_back(i);
    }
    return found;
}

}  // namespace actions
