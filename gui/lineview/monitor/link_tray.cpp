/*
 * Keeps a tray icon whose tooltip reports the worst powerline link, recomputed from the shared
 * device table each time the live map signals a change. The tray object is parented to the window
 * and owns the icon; clicking the icon restores and raises that window.
 */
#include "monitor/link_tray.h"

#include "app/gui_state.h"
#include "map/live_map.h"

#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>

LinkTray::LinkTray(LiveMap* live, QWidget* window)
    : QObject(window), live_(live), icon_(new QSystemTrayIcon(window->windowIcon(), this))
{
    connect(live, &LiveMap::changed, this, &LinkTray::update);
    // A click brings the window back.
    connect(icon_, &QSystemTrayIcon::activated, window, [window] {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    // Sets the first tooltip before any change arrives.
    update();
    // Where the desktop has no tray the icon is not shown; nothing else changes.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon_->show();
}

QString LinkTray::toolTip() const { return icon_->toolTip(); }

// Static so tests can call it; live may be null, and then no station counts as gone.
QString LinkTray::WorstLinkText(const LiveMap* live)
{
    const GuiState& g = Gui();
    auto name = [&g](int i) {
        const DeviceRecord& d = g.devices[i];
        const QString n = QString::fromUtf8(d.name, int(qstrnlen(d.name, sizeof d.name))).trimmed();
        return n.isEmpty() ? QString::fromLatin1(d.mac_text, int(qstrnlen(d.mac_text, sizeof d.mac_text))) : n;
    };
    // While a refresh runs, the table is being refilled, so no link is judged.
    if (g.busy)
        return tr("Lineview: reading the network");
    // Entry 0 is the local adapter, so the loops start at 1; the first gone station outranks any
    // rate.
    for (int i = 1; i < g.deviceCount; ++i)
        if (live && live->gone(i))
            return tr("Lineview: worst link %1, no longer answers").arg(name(i));
    int worst = -1;
    for (int i = 1; i < g.deviceCount; ++i) {
        const DeviceRecord& d = g.devices[i];
        if (d.tx_rate == 0 && d.rx_rate == 0)
            continue;   // no link of the local adapter's (another network)
        // A link is as weak as its slower direction, and ties keep the earlier entry: TX 100/RX 40
        // is worse than TX 50/RX 50, since 40 is below 50.
        if (worst < 0 || std::min(d.tx_rate, d.rx_rate) <
                             std::min(g.devices[worst].tx_rate, g.devices[worst].rx_rate))
            worst = i;
    }
    if (worst < 0)
        return tr("Lineview: no powerline link");
    return tr("Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps")
        .arg(name(worst))
        .arg(g.devices[worst].tx_rate)
        .arg(g.devices[worst].rx_rate);
}

void LinkTray::update() { icon_->setToolTip(WorstLinkText(live_)); }
