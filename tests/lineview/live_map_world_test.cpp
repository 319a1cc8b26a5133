// The live map in a namespace world whose simulator follows schedules in
// scaled time: a link that falls and recovers, a station that goes away and
// returns and one that joins late all show on the map between refreshes,
// without one.
#include "lineview_world.h"

#include "fake_notifications.h"
#include "monitor/link_tray.h"

#include "history/link_history_window.h"
#include "map/live_map.h"
#include "map/main_prgrss_thread.h"

#include <QChart>
#include <QLineSeries>
#include <QTreeWidget>

#include <fstream>

namespace {

// One simulated minute per real second. Bedroom's link falls from minute 1 to
// 2 and recovers, every 3 minutes; Garage is away for one minute after ten;
// Attic joins at minute 10 (after the first refresh, which takes seconds).
std::string ScheduledNet()
{
    return "[network]\ntime-scale = 60\n\n" +
           WithDesk("\n[device bedroom]\nmac = 00:B0:52:30:00:02\nversion = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\n"
                    "model = ORBANEX KLB6100-B-20\nname = Bedroom\ntx = 151\nrx = 120\n"
                    "schedule = 1m 40/30\nschedule = 2m 151/120\nschedule-repeat = 3m\n"
                    "\n[device garage]\nmac = 00:B0:52:30:00:03\nversion = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\n"
                    "model = ORBANEX KLB6100-B-20\nname = Garage\ntx = 100\nrx = 90\n"
                    "schedule = 10m away\nschedule = 11m 100/90\nschedule-repeat = 12m\n"
                    "\n[device attic]\nmac = 00:B0:52:30:00:04\nversion = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\n"
                    "model = ORBANEX KLB6100-B-20\nname = Attic\ntx = 90\nrx = 80\n"
                    "schedule = 1ms away\nschedule = 10m 90/80\n");
}

TEST_F(LineviewWorld, LiveMapFollowsTheScheduleWithoutARefresh)
{
    RUN_IN_WORLD(ScheduledNet());
    FakeNotifications notifications;
    ASSERT_TRUE(notifications.start()) << "dbus-daemon (package dbus-daemon) is needed";
    StartAll();
    ASSERT_EQ(Gui().deviceCount, 3) << "Attic joins only after the first refresh";
    int refreshes = 0;
    QObject::connect(window_->findChild<MainPrgrssThread*>(), &QThread::started, [&] { ++refreshes; });
    LiveMap* live = window_->liveMap();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->running());
    EXPECT_EQ(live->periodMs(), 50);   // 5 s on the time seam

    // Bedroom (slot 1) hovered: its arrows' rates follow the falls and recoveries.
    Hover(QPoint(485, 270));
    ASSERT_EQ(Gui().hoveredSlot, 1);
    ASSERT_EQ(QString::fromLatin1(Gui().devices[1].name), "Bedroom");
    const QString high = QStringLiteral("Tx:%1Mbps").arg(151 * 500 / 381);
    const QString low = QStringLiteral("Tx:%1Mbps").arg(40 * 500 / 381);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("TxRate") == low; }, 20000)) << Text("TxRate").toStdString();
    EXPECT_EQ(Text("RxRate"), QStringLiteral("Rx:%1Mbps").arg(30 * 500 / 381));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("TxRate") == high; }, 20000)) << Text("TxRate").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.received.filter("link dropped").size() > 0; }, 5000));
    EXPECT_TRUE(notifications.received.filter("Bedroom (00:B0:52:30:00:02): TX 52 Mbps, RX 39 Mbps now.").size() > 0)
        << notifications.received.join(" | ").toStdString();

    // Garage (slot 2) goes away: greyed, its last rates kept; back: in colour.
    EXPECT_TRUE(QTest::qWaitFor([&] { return W("MainRemoteDev2")->property("greyed").toBool(); }, 30000));
    EXPECT_TRUE(live->gone(2));
    EXPECT_EQ(Gui().devices[2].tx_rate, unsigned(100 * 500 / 381));
    Hover(QPoint(325, 270));
    EXPECT_TRUE(Text("InformationText").contains(LiveMap::goneText().toHtmlEscaped()));
    Shot("live-gone");
    EXPECT_EQ(LinkTray::WorstLinkText(live), "Lineview: worst link Garage, no longer answers");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return notifications.received.contains("Powerline device gone\nGarage (00:B0:52:30:00:03) no longer answers."); },
        5000))
        << notifications.received.join(" | ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !W("MainRemoteDev2")->property("greyed").toBool(); }, 30000));

    // Attic has joined by now: the panel asks for a refresh instead of showing it half-known.
    Hover(QPoint(50, 200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return live->newStationSeen(); }, 20000));
    Hover(QPoint(600, 60));   // the empty map
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("InformationText").contains(LiveMap::newStationText()); }, 5000))
        << Text("InformationText").toStdString();
    EXPECT_EQ(Gui().deviceCount, 3);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.received.filter("00:B0:52:30:00:04 joined").size() > 0; }, 5000))
        << notifications.received.join(" | ").toStdString();
    EXPECT_TRUE(LinkTray::WorstLinkText(live).startsWith("Lineview: worst link ")) << LinkTray::WorstLinkText(live).toStdString();

    // Minimised or hidden, nobody looks: no readings.
    window_->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !live->running(); }, 5000));
    window_->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return live->running(); }, 5000));

    // A refresh takes Attic in and clears the notice.
    QTest::mouseClick(W<QPushButton>("MainRefreshBtn"), Qt::LeftButton);
    WaitRefreshed();
    bool attic = false;   // Garage may be away just then; Attic stays
    for (int i = 0; i < Gui().deviceCount; ++i)
        attic = attic || QString::fromLatin1(Gui().devices[i].name) == "Attic";
    EXPECT_TRUE(attic);
    EXPECT_FALSE(live->newStationSeen());
}

// Plexard samples with monitoring on (the setting file, a period of 200 ms
// through its seam) into the state folder Lineview reads: Bedroom's scheduled
// drop reaches the events list of its Link history window, and the plot holds
// the samples.
TEST_F(LineviewWorld, TheScheduledDropIsListedInTheLinkHistoryWindow)
{
    RUN_IN_WORLD(ScheduledNet());
    const std::string state = (data_.path() + "/state").toStdString();
    std::ofstream((data_.path() + "/monitor.conf").toStdString()) << "enabled=1\nperiod=30\n";
    ::setenv("LINEVIEW_STATE_DIR", state.c_str(), 1);
    ::setenv("LINEVIEW_CONFIG_DIR", data_.path().toLocal8Bit().constData(), 1);
    StartAll({{"LINEVIEW_STATE_DIR", state},
              {"LINEVIEW_CONFIG_DIR", data_.path().toStdString()},
              {"PLEXARD_MONITOR_PERIOD_MS", "200"}});
    ASSERT_EQ(QString::fromLatin1(Gui().devices[1].name), "Bedroom");

    // What the device menu's entry opens; each poll opens it anew, as a user would look again.
    std::unique_ptr<LinkHistoryWindow> w;
    QTreeWidget* list = nullptr;
    auto dropListed = [&] {
        w.reset(LinkHistoryWindow::Open(Gui().devices[1].mac, "Bedroom", nullptr));
        list = w->findChild<QTreeWidget*>("EventList");
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == "rate_low")
                return true;
        return false;
    };
    // The drop is due a simulated minute into every three (a second in three real ones).
    ASSERT_TRUE(QTest::qWaitFor(dropListed, 60000)) << "the window never listed the drop; Plexard:\n"
                                                     << plexard_->errors();
    ASSERT_TRUE(w->hasHistory());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        EXPECT_TRUE(list->topLevelItem(i)->text(2).contains("00:B0:52:30:00:02")) << list->topLevelItem(i)->text(2).toStdString();
        if (i > 0) {
            EXPECT_GE(list->topLevelItem(i - 1)->text(0), list->topLevelItem(i)->text(0));
        }
    }
    EXPECT_FALSE(w->rows().empty());
    for (const char* name : {"tx", "rx"}) {
        QLineSeries* series = nullptr;
        for (QAbstractSeries* s : w->chart()->series())
            if (s->objectName() == QLatin1String(name))
                series = qobject_cast<QLineSeries*>(s);
        ASSERT_NE(series, nullptr) << name;
        EXPECT_EQ(series->count(), int(w->rows().size())) << name;
    }
    // Among the samples the drop's rates and the good ones (in Mbps, as the map shows them).
    bool low = false, good = false;
    for (const auto& r : w->rows()) {
        low = low || r.txMin == 40 * 500 / 381;
        good = good || r.txMax == 151 * 500 / 381;
    }
    EXPECT_TRUE(low && good);
}

}  // namespace
