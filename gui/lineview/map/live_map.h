// The live map: while the main window is shown and idle, the rates on its
// arrows and in its information panel follow the backend's fast status (one
// station-list exchange, pipe command 40) every few seconds. A station that
// vanished stays on the map greyed with its last rates until the next
// refresh; one the last refresh did not know is not drawn half-known, the
// information panel asks for a refresh instead. It keeps its own state; the
// scan's table in GuiState only gets its rates brought up to date.
#pragma once

#include "common/pipe_records.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QThread;
class QWidget;

namespace live {

// What one successful reading means for the last refresh's table (index 0 is
// the local adapter, the rest its remotes).
struct Reading {
    std::vector<bool> gone;        // per index: absent from the reading though the link was known
    std::vector<bool> changed;     // per index: the reading brought other rates
    bool newStation = false;       // a station the last refresh did not find
};

// seen[i]: device i had a link at the scan or in an earlier reading.
Reading Compare(const DeviceRecord* devices, int count, const std::vector<bool>& seen, const LinkStatusTable& t);

}  // namespace live

class LiveMap : public QObject {
    Q_OBJECT
public:
    // idle says whether the window may be asked now (no refresh, no flow).
    LiveMap(QWidget* window, std::function<bool()> idle);
    ~LiveMap() override;

    // The period between readings, in ms of real time (5 s on the time seam).
    int periodMs() const { return timer_.interval(); }
    bool running() const { return timer_.isActive(); }
    // A refresh ended: its table is the new truth.
    void restart();
    bool gone(int index) const { return index >= 0 && index < int(gone_.size()) && gone_[index]; }
    bool newStationSeen() const { return newStation_; }
    // Below half of the refresh's rate in either direction since a reading.
    bool dropped(int index) const { return index >= 0 && index < int(dropped_.size()) && dropped_[index]; }

    // The information panel's notices (this family's texts).
    static QString newStationText();
    static QString goneText();

    // One reading now (the timer's work): asked on a thread of its own, taken
    // in when it ends; the window never waits for it.
    void poll();

signals:
    // The rates, the gone stations or the new-station notice changed.
    void changed();
    // Transitions, once each (desktop notifications follow them).
    void linkDropped(int index);
    void stationGone(int index);
    void newStationFound(QString mac);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followVisibility();
    void take(bool ok, const LinkStatusTable& table, int generation);

    QWidget* window_;
    std::function<bool()> idle_;
    QTimer timer_;
    QThread* worker_ = nullptr;
    int generation_ = 0;   // a refresh since the reading was asked makes it stale
    std::vector<bool> seen_;
    std::vector<bool> gone_;
    std::vector<bool> dropped_;
    std::vector<uint32_t> refTx_, refRx_;   // the refresh's rates: a drop is judged against them
    bool newStation_ = false;
};
