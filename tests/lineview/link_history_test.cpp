// The link history window against a database the history writer filled: the
// plot's series hold the database's rows for each span, the drops are marked,
// the events are listed newest first and filtered by device, the export
// writes the shown span, and without a database it says so.
#include "history/link_history_window.h"

#include "backend/monitor/store.h"
#include "box_watcher.h"
#include "texts_whole.h"

#include <QAreaSeries>
#include <QChart>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr uint64_t kBedroom = 0x00B052300002, kGarage = 0x00B052300003;

QAbstractSeries* Series(QChart* c, const char* name)
{
    for (QAbstractSeries* s : c->series())
        if (s->objectName() == QLatin1String(name))
            return s;
    return nullptr;
}

class LinkHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ::setenv("LINEVIEW_STATE_DIR", dir_.path().toLocal8Bit().constData(), 1);
    }
    // Samples at the given ages (ms before now, oldest first): Bedroom's rate
    // falls to a tenth in the last ten minutes; Garage is there throughout.
    void Fill(const std::vector<int64_t>& ages)
    {
        monitor::StoreOptions o;
        o.path = (dir_.path() + "/history.sqlite").toStdString();
        o.syncToDisk = false;
        monitor::HistoryStore store(o, [](const std::string&) {});
        ASSERT_TRUE(store.open());
        const int64_t now = QDateTime::currentMSecsSinceEpoch();
        for (int64_t age : ages) {
            monitor::Reading r;
            r.timeMs = now - age;
            r.localMac = 0x00B052300001;
            const uint16_t tx = age < 10 * 60000 ? 15 : 150;
            r.stations = {{kBedroom, 2, tx, uint16_t(tx - 10), "Bedroom"}, {kGarage, 3, 100, 90, "Garage"}};
            ASSERT_TRUE(store.append(r));
        }
    }
    QTemporaryDir dir_;
};

TEST_F(LinkHistory, TheSeriesHoldTheDatabaseRowsOfEachSpan)
{
    std::vector<int64_t> ages = {200LL * 24 * 3600000, 3LL * 24 * 3600000, 5LL * 3600000};
    for (int64_t a = 2 * 3600000; a >= 0; a -= 60000)   // the last two hours, a sample a minute
        ages.push_back(a);
    Fill(ages);

    LinkHistoryWindow w(kBedroom, "Bedroom");
    ASSERT_TRUE(w.hasHistory());
    struct Case {
        LinkHistoryWindow::Span span;
        bool bands;
    };
    for (const Case c : {Case{LinkHistoryWindow::Hour, false}, Case{LinkHistoryWindow::Day, false},
                         Case{LinkHistoryWindow::Week, true}, Case{LinkHistoryWindow::Year, true}}) {
        w.setSpan(c.span);
        monitor::HistoryReader reader;
        std::string error;
        std::vector<monitor::HistoryRow> rows;
        ASSERT_TRUE(reader.open((dir_.path() + "/history.sqlite").toStdString(), &error)) << error;
        ASSERT_TRUE(reader.history(kBedroom, QDateTime::currentMSecsSinceEpoch() - LinkHistoryWindow::SpanMs(c.span),
                                   &rows, &error));
        ASSERT_FALSE(rows.empty());
        auto* tx = qobject_cast<QLineSeries*>(Series(w.chart(), "tx"));
        auto* rx = qobject_cast<QLineSeries*>(Series(w.chart(), "rx"));
        ASSERT_TRUE(tx && rx) << c.span;
        // Rows may differ by the one sample that crossed the span's edge meanwhile.
        ASSERT_NEAR(tx->count(), int(rows.size()), 1) << c.span;
        EXPECT_EQ(tx->count(), int(w.rows().size()));
        for (int i = 0; i < tx->count(); ++i) {
            EXPECT_EQ(tx->at(i), QPointF(double(w.rows()[i].timeMs), w.rows()[i].txAvg)) << c.span << " " << i;
            EXPECT_EQ(rx->at(i).y(), w.rows()[i].rxAvg);
        }
        EXPECT_EQ(tx->at(tx->count() - 1).y(), 15) << "the newest sample last";
        EXPECT_EQ(Series(w.chart(), "txBand") != nullptr, c.bands) << c.span;
        if (c.bands) {
            auto* band = qobject_cast<QAreaSeries*>(Series(w.chart(), "txBand"));
            EXPECT_EQ(band->upperSeries()->count(), tx->count());
        }
        // The drop raised an event that is marked on the axis.
        auto* marks = qobject_cast<QScatterSeries*>(Series(w.chart(), "marks"));
        ASSERT_NE(marks, nullptr);
        EXPECT_GE(marks->count(), 1) << c.span;
    }
    // A year holds the hour summarised from 200 days ago and the raw samples.
    EXPECT_GE(w.rows().size(), ages.size() - 1);

    // With LINEVIEW_TEST_SHOTS=DIR, pictures of the window to look at (with
    // the style sheet, and LINEVIEW_TEST_QM=FILE.qm for a language).
    const QString shots = qEnvironmentVariable("LINEVIEW_TEST_SHOTS");
    if (shots.isEmpty())
        return;
    QFile qss(QStringLiteral(PLEX_SOURCE_DIR "/gui/qss/Orbanex.qss"));
    if (qss.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(qss.readAll()));
    QTranslator translator;
    if (translator.load(qEnvironmentVariable("LINEVIEW_TEST_QM")))
        QCoreApplication::installTranslator(&translator);
    LinkHistoryWindow shown(kBedroom, "Bedroom");
    shown.show();
    for (auto [span, name] : {std::pair{LinkHistoryWindow::Hour, "hour"}, std::pair{LinkHistoryWindow::Day, "day"},
                              std::pair{LinkHistoryWindow::Year, "year"}}) {
        shown.setSpan(span);
        QTest::qWait(200);
        shown.grab().save(shots + "/history-" + name + ".png");
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(LinkHistory, EventsNewestFirstFilteredByDeviceAndTheSpanExported)
{
    Fill({3 * 3600000, 2 * 3600000, 3600000, 50 * 60000, 40 * 60000, 30 * 60000, 9 * 60000, 8 * 60000, 7 * 60000,
          6 * 60000});
    LinkHistoryWindow w(kBedroom, "Bedroom");
    w.setSpan(LinkHistoryWindow::Day);
    auto* list = w.findChild<QTreeWidget*>("EventList");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->topLevelItemCount(), 2);
    for (int i = 1; i < list->topLevelItemCount(); ++i)
        EXPECT_GE(list->topLevelItem(i - 1)->text(0), list->topLevelItem(i)->text(0));
    bool lowSeen = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        EXPECT_TRUE(list->topLevelItem(i)->text(2).contains("00:B0:52:30:00:02"));
        lowSeen = lowSeen || list->topLevelItem(i)->data(0, Qt::UserRole).toString() == "rate_low";
    }
    EXPECT_TRUE(lowSeen);
    const int own = list->topLevelItemCount();
    w.findChild<QComboBox*>("EventFilter")->setCurrentIndex(1);   // all devices: Garage's arrival too
    EXPECT_GT(list->topLevelItemCount(), own);

    const QString file = dir_.path() + "/day.csv";
    QString error;
    ASSERT_TRUE(w.exportCsv(file, &error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(w.rows().size()) + 1);
    EXPECT_EQ(lines[0], "time_utc,time_local,samples,tx_min,tx_avg,tx_max,rx_min,rx_avg,rx_max");
    EXPECT_TRUE(lines.last().endsWith(",1,15,15.0,15,5,5.0,5")) << lines.last().toStdString();
    EXPECT_FALSE(w.exportCsv(dir_.path() + "/no/such/folder/x.csv", &error));
    EXPECT_TRUE(error.contains("no/such/folder")) << error.toStdString();
}

TEST_F(LinkHistory, WithoutHistoryItSaysSoAndOffersToTurnMonitoringOn)
{
    LinkHistoryWindow w(kBedroom, "Bedroom");
    EXPECT_FALSE(w.hasHistory());
    EXPECT_EQ(w.findChild<QStackedWidget*>()->currentIndex(), 1);
    EXPECT_TRUE(w.findChild<QLabel*>("HistoryEmpty")->text().contains("No history"));
    EXPECT_NE(w.findChild<QPushButton*>("HistoryMonitorOn"), nullptr);
    EXPECT_FALSE(w.findChild<QPushButton*>("HistoryExport")->isEnabled());
    // A database that knows other links but not this one says the same.
    Fill({60000});
    LinkHistoryWindow other(0x00B0523000FF, "");
    EXPECT_FALSE(other.hasHistory());
}

// The line below the plot names the sample nearest the pointer on either
// line; leaving a line keeps what it said.
TEST_F(LinkHistory, ThePointerNamesTheNearestSample)
{
    Fill({20 * 60000, 15 * 60000, 60000});   // two good samples, then the drop
    LinkHistoryWindow w(kBedroom, "Bedroom");
    ASSERT_EQ(w.rows().size(), 3u);
    auto* tx = qobject_cast<QLineSeries*>(Series(w.chart(), "tx"));
    auto* rx = qobject_cast<QLineSeries*>(Series(w.chart(), "rx"));
    ASSERT_TRUE(tx && rx);
    auto* pointer = w.findChild<QLabel*>("HistoryPointer");
    EXPECT_TRUE(pointer->text().isEmpty());
    const double second = double(w.rows()[1].timeMs), newest = double(w.rows()[2].timeMs);
    emit tx->hovered(QPointF(second + 60000, 0), true);   // nearer the second sample than the third
    EXPECT_TRUE(pointer->text().endsWith("TX 150 Mbps, RX 140 Mbps")) << pointer->text().toStdString();
    emit rx->hovered(QPointF(newest - 60000, 0), true);
    EXPECT_TRUE(pointer->text().endsWith("TX 15 Mbps, RX 5 Mbps")) << pointer->text().toStdString();
    emit rx->hovered(QPointF(second, 0), false);
    EXPECT_TRUE(pointer->text().endsWith("TX 15 Mbps, RX 5 Mbps")) << pointer->text().toStdString();
}

// "Turn monitoring on" runs `plexctl monitor on` and says what came of it:
// done, or why not in plexctl's own words, or that there was no plexctl.
TEST_F(LinkHistory, TurnMonitoringOnSaysWhatPlexctlSaid)
{
    struct Case {
        const char* script;   // null: no program there
        const char* said;
    } cases[] = {
        {"echo \"$*\" > \"$0.args\"; echo 'plexard.service enabled'", "Monitoring is on."},
        {"echo 'plexctl: no systemd user manager for this user' >&2; exit 1",
         "Monitoring could not be turned on: plexctl: no systemd user manager for this user"},
        {nullptr, "Monitoring could not be turned on: "},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const QString program = dir_.path() + QStringLiteral("/plexctl-%1").arg(++n);
        if (c.script) {
            QFile f(program);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("LINEVIEW_PLEXCTL", program.toLocal8Bit());
        LinkHistoryWindow w(kBedroom, "Bedroom");
        BoxWatcher boxes;
        w.findChild<QPushButton*>("HistoryMonitorOn")->click();
        qunsetenv("LINEVIEW_PLEXCTL");
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(c.said)) << boxes.texts[0].toStdString();
        EXPECT_TRUE(w.findChild<QPushButton*>("HistoryMonitorOn")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    QFile args(dir_.path() + "/plexctl-1.args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), "monitor on");
}

// With and without a history, every text shows whole in every language.
TEST_F(LinkHistory, TextsShowWholeInEveryLanguage)
{
    InEveryLanguage([] {
        LinkHistoryWindow empty(kBedroom, "Bedroom");
        empty.show();
        QApplication::processEvents();
        ExpectTextsShowWhole(empty);
    });
    Fill({3 * 60000, 2 * 60000, 60000});
    InEveryLanguage([] {
        LinkHistoryWindow w(kBedroom, "Bedroom");
        w.show();
        QApplication::processEvents();
        ExpectTextsShowWhole(w);
    });
}

}  // namespace
