/*
 * Shows one link's rate history from the monitor's history database as a chart over a chosen span,
 * lists the events of that span below it, exports the shown rows as CSV and can run plexctl to
 * turn monitoring on. reload reads the database afresh into rows_ and events_ and fixes nowMs_,
 * and fillChart and fillEvents draw only from those members. A span change therefore reloads
 * everything, while the event filter only refills the list. Links are keyed by their MAC packed
 * into a 64-bit number, first byte most significant.
 */
#include "history/link_history_window.h"

#include "common/history/paths.h"
#include "widgets/off_thread.h"

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Unpacks the low 48 bits, high byte first: 0x0011223344AB gives "00:11:22:33:44:AB". Bits above
// the 48th are never printed.
QString MacText(uint64_t mac)
{
    QString t;
    for (int i = 5; i >= 0; --i)
        t += QString::asprintf(i ? "%02X:" : "%02X", unsigned(mac >> (8 * i) & 0xFF));
    return t;
}

// The machine's local time, to the second; it is used by the event list, the pointer line and the
// CSV's time_local column.
QString Local(int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

// Day is 86,400,000 ms and Year counts 365 days. The final return covers a Span value outside the
// four cases.
int64_t LinkHistoryWindow::SpanMs(Span span)
{
    static const int64_t kHour = 3600LL * 1000;
    switch (span) {
    case Hour: return kHour;
    case Day: return 24 * kHour;
    case Week: return 7 * 24 * kHour;
    case Year: return 365 * 24 * kHour;
    }
    return kHour;
}

LinkHistoryWindow::LinkHistoryWindow(uint64_t mac, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), mac_(mac), name_(name)
{
    setObjectName(QStringLiteral("LinkHistoryWindow"));
    // The window deletes itself when closed, so a pointer returned by Open dangles after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);   // the style sheet's window colour
    setWindowTitle(tr("Link history - %1").arg(name.isEmpty() ? MacText(mac) : name));
    resize(860, 640);

    spanBox_ = new QComboBox(this);
    spanBox_->setObjectName(QStringLiteral("HistorySpan"));
    spanBox_->addItems({tr("Last hour"), tr("Last day"), tr("Last week"), tr("Last year")});
    export_ = new QPushButton(tr("Export CSV..."), this);
    export_->setObjectName(QStringLiteral("HistoryExport"));
    auto* top = new QHBoxLayout;
    top->addWidget(spanBox_);
    top->addStretch(1);
    top->addWidget(export_);

    view_ = new QChartView(new QChart, this);
    view_->setObjectName(QStringLiteral("HistoryChart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(300);
    emptyText_ = new QLabel(this);
    emptyText_->setObjectName(QStringLiteral("HistoryEmpty"));
    emptyText_->setWordWrap(true);
    emptyText_->setAlignment(Qt::AlignCenter);
    monitorOn_ = new QPushButton(tr("Turn monitoring on"), this);
    monitorOn_->setObjectName(QStringLiteral("HistoryMonitorOn"));
    auto* empty = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch(1);
    emptyLayout->addWidget(emptyText_);
    emptyLayout->addWidget(monitorOn_, 0, Qt::AlignCenter);
    emptyLayout->addStretch(1);
    // The page order matters: reload selects index 0 for the chart and index 1 for the page that
    // offers to turn monitoring on.
    stack_ = new QStackedWidget(this);
    stack_->addWidget(view_);
    stack_->addWidget(empty);

    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("HistoryPointer"));

    eventFilter_ = new QComboBox(this);
    eventFilter_->setObjectName(QStringLiteral("EventFilter"));
    eventFilter_->addItems({tr("This device"), tr("All devices")});
    eventList_ = new QTreeWidget(this);
    eventList_->setObjectName(QStringLiteral("EventList"));
    eventList_->setHeaderLabels({tr("Time"), tr("Event"), tr("Device")});
    eventList_->setRootIsDecorated(false);
    eventList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    eventList_->setMinimumHeight(140);
    auto* eventsTop = new QHBoxLayout;
    eventsTop->addWidget(new QLabel(tr("Events"), this));
    eventsTop->addStretch(1);
    eventsTop->addWidget(eventFilter_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stack_, 3);
    layout->addWidget(pointer_);
    layout->addLayout(eventsTop);
    layout->addWidget(eventList_, 1);

    // Span(i) relies on the four items being in the order of the Span values (hour, day, week,
    // year).
    connect(spanBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setSpan(Span(i)); });
    // The filter only refills the list from events_; it reads nothing new.
    connect(eventFilter_, &QComboBox::currentIndexChanged, this, &LinkHistoryWindow::fillEvents);
    connect(monitorOn_, &QPushButton::clicked, this, &LinkHistoryWindow::turnMonitoringOn);
    connect(export_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, tr("Export the shown span"), QString(),
                                                          tr("CSV files (*.csv)"));
        QString error;
        // An empty file name (the dialog was cancelled) writes nothing; a failed write shows its
        // reason.
        if (!file.isEmpty() && !exportCsv(file, &error))
            QMessageBox::warning(this, windowTitle(), error);
    });
    reload();
}

// Packs the six bytes, first byte most significant: 00:11:22:33:44:AB becomes 0x0011223344AB, the
// key MacText unpacks. The window is a separate top-level window even with a parent.
LinkHistoryWindow* LinkHistoryWindow::Open(const uint8_t mac[6], const QString& name, QWidget* parent)
{
    uint64_t key = 0;
    for (int i = 0; i < 6; ++i)
        key = key << 8 | mac[i];
    auto* w = new LinkHistoryWindow(key, name, parent);
    w->show();
    return w;
}

QChart* LinkHistoryWindow::chart() const { return view_->chart(); }

// Setting the box's index emits currentIndexChanged, which enters setSpan again with the same
// span. That inner call finds the index already equal and reloads, then the outer call reloads
// too; a change made in the box itself reloads once.
void LinkHistoryWindow::setSpan(Span span)
{
    span_ = span;
    if (spanBox_->currentIndex() != int(span))
        spanBox_->setCurrentIndex(int(span));   // comes back here once
    reload();
}

// Takes a new now and reads the rows and events from now minus the span. If any step fails,
// hasHistory_ is false, the monitoring page replaces the chart and export is disabled. Nothing
// refreshes on its own: new samples appear only after another reload.
void LinkHistoryWindow::reload()
{
    nowMs_ = QDateTime::currentMSecsSinceEpoch();
    rows_.clear();
    events_.clear();
    std::string error;
    monitor::HistoryReader reader;
    const std::string path = monitor::HistoryDbPath(false, &error);
    hasHistory_ = !path.empty() && reader.open(path, &error) &&
                  reader.history(mac_, nowMs_ - SpanMs(span_), &rows_, &error) &&
                  reader.events(nowMs_ - SpanMs(span_), 0, &events_, &error);
    // Empty rows for a link the database knows still count as history, so the chart is shown empty
    // for that span instead of the monitoring page.
    if (hasHistory_ && rows_.empty() && !reader.station(mac_, &error))
        hasHistory_ = false;   // the database knows nothing of this link yet
    emptyText_->setText(tr("No history of this link yet. Plexard keeps one while monitoring is on."));
    stack_->setCurrentIndex(hasHistory_ ? 0 : 1);
    export_->setEnabled(hasHistory_);
    fillChart();
    fillEvents();
}

// Rebuilds the chart from rows_ and events_. The time axis spans exactly now minus span to now.
// The rate axis runs from 0 to 110% of the highest maximum, but never less than 10: an empty span
// shows 0 to 11 Mbps, and a top txMax of 200 gives 0 to 220.
void LinkHistoryWindow::fillChart()
{
    QChart* c = view_->chart();
    c->removeAllSeries();
    // removeAllSeries deletes the series, but removeAxis only takes an axis out of the chart, so
    // each axis is deleted here.
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a), delete a;
    c->setTitle(windowTitle());
    auto* time = new QDateTimeAxis;
    // Hour and Day show clock times; Week and Year show day and month.
    time->setFormat(span_ <= Day ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM."));
    time->setTitleText(tr("Time"));
    time->setRange(QDateTime::fromMSecsSinceEpoch(nowMs_ - SpanMs(span_)), QDateTime::fromMSecsSinceEpoch(nowMs_));
    auto* rate = new QValueAxis;
    rate->setTitleText(tr("Rate (Mbps)"));
    rate->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(time, Qt::AlignBottom);
    c->addAxis(rate, Qt::AlignLeft);

    auto* tx = new QLineSeries;
    tx->setName(tr("TX"));
    tx->setObjectName(QStringLiteral("tx"));
    auto* rx = new QLineSeries;
    rx->setName(tr("RX"));
    rx->setObjectName(QStringLiteral("rx"));
    // Min-max bands are drawn only for Week and Year; the four edge series are filled in every
    // case and deleted below when unused.
    const bool bands = span_ >= Week;
    auto* txMax = new QLineSeries, *txMin = new QLineSeries, *rxMax = new QLineSeries, *rxMin = new QLineSeries;
    double top = 10;
    for (const monitor::HistoryRow& r : rows_) {
        const double t = double(r.timeMs);
        tx->append(t, r.txAvg);
        rx->append(t, r.rxAvg);
        txMax->append(t, r.txMax), txMin->append(t, r.txMin);
        rxMax->append(t, r.rxMax), rxMin->append(t, r.rxMin);
        top = std::max({top, double(r.txMax), double(r.rxMax)});
    }
    rate->setRange(0, top * 1.1);
    auto attach = [&](QAbstractSeries* s) {
        c->addSeries(s);
        s->attachAxis(time);
        s->attachAxis(rate);
    };
    if (bands) {
        // The hours' spread around their average.
        for (auto [upper, lower, colour, label] :
             {std::tuple{txMax, txMin, QColor(40, 110, 200, 60), tr("TX min-max")},
              std::tuple{rxMax, rxMin, QColor(220, 120, 30, 60), tr("RX min-max")}}) {
            auto* band = new QAreaSeries(upper, lower);
            // An area does not own its edges; they go when the chart deletes the band.
            upper->setParent(band);
            lower->setParent(band);
            band->setName(label);
            // The band is named by comparing pointers, since the loop variables carry no name of
            // their own.
            band->setObjectName(upper == txMax ? QStringLiteral("txBand") : QStringLiteral("rxBand"));
            band->setBrush(colour);
            band->setPen(Qt::NoPen);
            attach(band);
        }
    } else {
        // Edges that do not become a band are owned by nothing, so they are deleted here.
        for (QLineSeries* s : {txMax, txMin, rxMax, rxMin})
            delete s;
    }
    tx->setPen(QPen(QColor(40, 110, 200), 2));
    rx->setPen(QPen(QColor(220, 120, 30), 2));
    attach(tx);
    attach(rx);

    // Drops and absences of this link on the time axis.
    auto* marks = new QScatterSeries;
    marks->setName(tr("Drops and absences"));
    marks->setObjectName(QStringLiteral("marks"));
    marks->setColor(Qt::red);
    marks->setMarkerSize(9);
    // Only this link's rate-low and station-lost events are marked, each at its time on the zero
    // line.
    for (const monitor::Event& e : events_)
        if (e.mac == mac_ && (e.kind == monitor::EVENT_RATE_LOW || e.kind == monitor::EVENT_STATION_LOST))
            marks->append(double(e.timeMs), 0);
    attach(marks);

    // The value under the pointer.
    for (QLineSeries* s : {tx, rx})
        connect(s, &QLineSeries::hovered, this, [this](const QPointF& p, bool on) {
            // Leaving a point reports on as false; the last text then stays until the chart is
            // rebuilt.
            if (!on)
                return;
            const int64_t t = int64_t(p.x());
            // Finds the row nearest the hovered time by absolute difference; on a tie, min_element
            // keeps the earlier row in rows_.
            const auto it = std::min_element(rows_.begin(), rows_.end(), [t](const auto& a, const auto& b) {
                return std::llabs(a.timeMs - t) < std::llabs(b.timeMs - t);
            });
            if (it != rows_.end())
                pointer_->setText(tr("%1: TX %2 Mbps, RX %3 Mbps")
                                      .arg(Local(it->timeMs))
                                      .arg(it->txAvg, 0, 'f', 0)
                                      .arg(it->rxAvg, 0, 'f', 0));
        });
    // The connections made above go with their series when the next fillChart deletes them.
    pointer_->clear();
}

void LinkHistoryWindow::fillEvents()
{
    eventList_->clear();
    // Index 1 lists every device's events; index 0 lists only this link's.
    const bool all = eventFilter_->currentIndex() == 1;
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {   // newest first
        if (!all && it->mac != mac_)
            continue;
        // A device with no stored name is shown by its MAC alone; otherwise the name comes first
        // with the MAC in brackets.
        const QString device = it->name.empty() ? MacText(it->mac)
                                                : QStringLiteral("%1 (%2)").arg(QString::fromStdString(it->name), MacText(it->mac));
        auto* item = new QTreeWidgetItem({Local(it->timeMs), KindText(it->kind), device});
        // The raw kind stays in column 0's UserRole, since column 1 shows only its translated
        // text.
        item->setData(0, Qt::UserRole, QString::fromStdString(it->kind));
        item->setToolTip(1, QString::fromStdString(it->text));   // the store's line, with the rates
        eventList_->addTopLevelItem(item);
    }
}

// The six known kinds get translated texts; any other kind shows as stored.
QString LinkHistoryWindow::KindText(const std::string& kind)
{
    if (kind == monitor::EVENT_RATE_LOW)
        return tr("Link dropped");
    if (kind == monitor::EVENT_RATE_RECOVERED)
        return tr("Link recovered");
    if (kind == monitor::EVENT_STATION_LOST)
        return tr("Device gone");
    if (kind == monitor::EVENT_STATION_BACK)
        return tr("Device back");
    if (kind == monitor::EVENT_STATION_NEW)
        return tr("New device");
    if (kind == monitor::EVENT_DEFAULT_KEY)
        return tr("Default network key");
    return QString::fromStdString(kind);
}

// Writes the rows of the shown span, one line each, with both UTC and local time. Averages get one
// decimal and minima and maxima are written as stored. A failure at open or after the final flush
// returns false with the reason in error.
bool LinkHistoryWindow::exportCsv(const QString& file, QString* error) const
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = tr("Cannot write %1: %2").arg(file, f.errorString());
        return false;
    }
    QTextStream out(&f);
    out << "time_utc,time_local,samples,tx_min,tx_avg,tx_max,rx_min,rx_avg,rx_max\n";
    for (const monitor::HistoryRow& r : rows_)
        out << QDateTime::fromMSecsSinceEpoch(r.timeMs, Qt::UTC).toString(Qt::ISODate) << ','
            << Local(r.timeMs) << ',' << r.samples << ',' << r.txMin << ',' << QString::number(r.txAvg, 'f', 1) << ','
            << r.txMax << ',' << r.rxMin << ',' << QString::number(r.rxAvg, 'f', 1) << ',' << r.rxMax << '\n';
    out.flush();
    if (f.error() != QFileDevice::NoError) {
        *error = tr("Cannot write %1: %2").arg(file, f.errorString());
        return false;
    }
    return true;
}

// Runs "plexctl monitor on" with 5 s to start and 30 s to finish. Success needs a normal exit with
// code 0. The merged output becomes the message, or QProcess's error string when there is no
// output. After success the window does not reload; new samples show on the next reload.
void LinkHistoryWindow::turnMonitoringOn()
{
    // The very steps of `plexctl monitor on` (the user unit and the setting):
    // plexctl beside Lineview does them and says what it did or why not. It
    // may wait on the user's service manager: the window paints meanwhile.
    struct Said {
        bool ok = false;
        QString text;
    };
    // An empty or unset variable falls back to the plexctl in Lineview's own directory.
    QString program = qEnvironmentVariable("LINEVIEW_PLEXCTL");   // another plexctl, for tests
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + QStringLiteral("/plexctl");
    // The button stays disabled and the wait cursor stays on until the run returns, so only one
    // run can be started at a time.
    monitorOn_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lambda captures only the program path by value and touches no widget; its Said result is
    // what comes back to this thread.
    const Said said = RunOffGuiThread(this, [program] {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {QStringLiteral("monitor"), QStringLiteral("on")});
        const bool finished = p.waitForStarted(5000) && p.waitForFinished(30000);
        // A process past either time limit is killed; because finished stays false, the result is
        // a failure whatever it printed.
        if (!finished)
            p.kill();
        const QString text = QString::fromLocal8Bit(p.readAll()).trimmed();
        return Said {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     text.isEmpty() ? p.errorString() : text};
    });
    QApplication::restoreOverrideCursor();
    monitorOn_->setEnabled(true);
    if (said.ok)
        QMessageBox::information(this, windowTitle(),
                                 tr("Monitoring is on. The first samples appear within a minute."));
    else
        QMessageBox::warning(this, windowTitle(), tr("Monitoring could not be turned on: %1").arg(said.text));
}
