#include "map/live_map.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "pipe_client.h"

#include <QEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace live {

Reading Compare(const DeviceRecord* devices, int count, const std::vector<bool>& seen, const LinkStatusTable& t)
{
    Reading r;
    r.gone.assign(count, false);
    r.changed.assign(count, false);
    const int stations = int(std::min<uint32_t>(t.count, PIPE_MAX_LINK_STATIONS));
    std::vector<bool> matched(count, false);
    for (int s = 0; s < stations; ++s) {
        const LinkStation& st = t.stations[s];
        static constexpr uint8_t kNone[6] = {};
        if (std::memcmp(st.mac, t.local_mac, 6) == 0 || std::memcmp(st.mac, kNone, 6) == 0)
            continue;
        bool known = false;
        for (int i = 1; i < count; ++i) {
            if (std::memcmp(devices[i].mac, st.mac, 6) != 0)
                continue;
            known = matched[i] = true;
            r.changed[i] = devices[i].tx_rate != st.tx_rate || devices[i].rx_rate != st.rx_rate;
        }
        if (!known)
            r.newStation = true;
    }
    // Only a link the map knew can vanish: an adapter the scan found on
    // another network was never in the local adapter's station list.
    for (int i = 1; i < count; ++i)
        r.gone[i] = !matched[i] && i < int(seen.size()) && seen[i];
    return r;
}

}  // namespace live

LiveMap::LiveMap(QWidget* window, std::function<bool()> idle) : QObject(window), window_(window), idle_(std::move(idle))
{
    timer_.setInterval(ScaledMs(5000));
    connect(&timer_, &QTimer::timeout, this, &LiveMap::poll);
    window_->installEventFilter(this);
    followVisibility();
}

QString LiveMap::newStationText()
{
    return tr("A new device has joined the network. Press Refresh to show it.");
}

QString LiveMap::goneText() { return tr("This device no longer answers. Its last rates are shown."); }

void LiveMap::restart()
{
    ++generation_;
    const GuiState& g = Gui();
    seen_.assign(g.deviceCount, false);
    for (int i = 1; i < g.deviceCount; ++i)
        seen_[i] = g.devices[i].tx_rate != 0 || g.devices[i].rx_rate != 0;
    gone_.assign(g.deviceCount, false);
    dropped_.assign(g.deviceCount, false);
    refTx_.assign(g.deviceCount, 0);
    refRx_.assign(g.deviceCount, 0);
    for (int i = 0; i < g.deviceCount; ++i) {
        refTx_[i] = g.devices[i].tx_rate;
        refRx_[i] = g.devices[i].rx_rate;
    }
    newStation_ = false;
    followVisibility();
    emit changed();
}

bool LiveMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                               event->type() == QEvent::WindowStateChange))
        QTimer::singleShot(0, this, &LiveMap::followVisibility);   // after the window took its new state
    return false;
}

void LiveMap::followVisibility()
{
    // Nothing to follow while nobody sees the map: no timer, no wake-ups.
    const bool shown = window_->isVisible() && !window_->isMinimized();
    if (shown && !timer_.isActive())
        timer_.start();
    else if (!shown)
        timer_.stop();
}

LiveMap::~LiveMap()
{
    // A reading under way ends within the pipe client's bounds.
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

void LiveMap::poll()
{
    if (worker_ || !idle_())
        return;   // never beside a refresh or a flow, nor two readings at once
    // The exchange is short but bounded only by the adapter's answer deadline:
    // off the GUI thread, and without a local event loop, so that nothing the
    // window does meanwhile (a close, a refresh) waits for it or is held back.
    auto result = std::make_shared<std::pair<bool, LinkStatusTable>>();
    worker_ = QThread::create([result] { result->first = bPipeLinkStatus(&result->second); });
    const int generation = generation_;
    connect(worker_, &QThread::finished, this, [this, result, generation] {
        worker_->deleteLater();
        worker_ = nullptr;
        take(result->first, result->second, generation);
    });
    worker_->start();
}

void LiveMap::take(bool ok, const LinkStatusTable& table, int generation)
{
    GuiState& g = Gui();
    if (!ok || generation != generation_ || !idle_() || int(seen_.size()) != g.deviceCount)
        return;   // no answer (the map keeps what it shows), or a refresh came meanwhile
    const live::Reading r = live::Compare(g.devices, g.deviceCount, seen_, table);
    bool any = r.newStation != newStation_;
    if (r.newStation && !newStation_) {
        const int stations = int(std::min<uint32_t>(table.count, PIPE_MAX_LINK_STATIONS));
        for (int s = 0; s < stations; ++s) {
            bool known = std::memcmp(table.stations[s].mac, table.local_mac, 6) == 0;
            for (int i = 1; i < g.deviceCount && !known; ++i)
                known = std::memcmp(table.stations[s].mac, g.devices[i].mac, 6) == 0;
            if (!known) {
                const uint8_t* m = table.stations[s].mac;
                emit newStationFound(QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]));
                break;
            }
        }
    }
    newStation_ = r.newStation;
    for (int i = 1; i < g.deviceCount; ++i) {
        if (r.gone[i] != gone_[i]) {
            gone_[i] = r.gone[i];
            any = true;
            if (gone_[i])
                emit stationGone(i);
        }
        if (r.gone[i])
            continue;   // its last rates stay
        for (int s = 0; s < int(std::min<uint32_t>(table.count, PIPE_MAX_LINK_STATIONS)); ++s)
            if (std::memcmp(table.stations[s].mac, g.devices[i].mac, 6) == 0) {
                seen_[i] = true;
                if (r.changed[i]) {
                    g.devices[i].tx_rate = table.stations[s].tx_rate;
                    g.devices[i].rx_rate = table.stations[s].rx_rate;
                    any = true;
                }
                const bool low = 2 * g.devices[i].tx_rate < refTx_[i] || 2 * g.devices[i].rx_rate < refRx_[i];
                if (low != dropped_[i]) {
                    dropped_[i] = low;
                    if (low)
                        emit linkDropped(i);
                }
            }
    }
    if (any)
        emit changed();
}
