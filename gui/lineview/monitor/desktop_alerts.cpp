/*
 * Turns the live map's link-dropped, station-gone and new-station signals into freedesktop desktop
 * notifications, keeping the last texts for lastSummary and lastBody.
 */
#include "monitor/desktop_alerts.h"

#include "app/gui_state.h"
#include "map/live_map.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

// Names a device by its trimmed name with its MAC in brackets, or by the MAC alone when the name
// is blank; qstrnlen keeps both reads inside their fixed fields.
QString DeviceName(int index)
{
    const DeviceRecord& d = Gui().devices[index];
    const QString name = QString::fromUtf8(d.name, int(qstrnlen(d.name, sizeof d.name))).trimmed();
    const QString mac = QString::fromLatin1(d.mac_text, int(qstrnlen(d.mac_text, sizeof d.mac_text)));
    return name.isEmpty() ? mac : QStringLiteral("%1 (%2)").arg(name, mac);
}

}  // namespace

DesktopAlerts::DesktopAlerts(LiveMap* live, QObject* parent) : QObject(parent)
{
    // The rates come from the shared table as it stands when the signal is handled.
    connect(live, &LiveMap::linkDropped, this, [this](int i) {
        const DeviceRecord& d = Gui().devices[i];
        send(tr("Powerline link dropped"),
             tr("%1: TX %2 Mbps, RX %3 Mbps now.").arg(DeviceName(i)).arg(d.tx_rate).arg(d.rx_rate));
    });
    connect(live, &LiveMap::stationGone, this,
            [this](int i) { send(tr("Powerline device gone"), tr("%1 no longer answers.").arg(DeviceName(i))); });
    connect(live, &LiveMap::newStationFound, this, [this](const QString& mac) {
        send(tr("New powerline device"), tr("%1 joined the network. Press Refresh in Lineview to show it.").arg(mac));
    });
}

void DesktopAlerts::send(const QString& summary, const QString& body)
{
    // The texts are kept before the bus check, so they are recorded even when nothing is shown.
    lastSummary_ = summary;
    lastBody_ = body;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;   // no session bus: the map and the tray say it
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("/org/freedesktop/Notifications"),
                                                    QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("Notify"));
    // Notify's arguments in order: application name, replaces id 0 for a new notification, icon
    // name, summary, body, no actions, no hints, and -1 for the server's own timeout.
    m << QStringLiteral("Lineview") << uint(0) << QStringLiteral("network-wired") << summary << body
      << QStringList() << QVariantMap() << int(-1);
    // Sent without waiting for the reply: a missing or slow service costs nothing.
    m.setAutoStartService(false);
    bus.send(m);
}
