// The link history of one remote adapter: TX and RX over the last hour, day,
// week or year from the history database Plexard keeps while monitoring is on
// (hourly summaries drawn as a min-max band around the average), the drops
// and absences marked on the time axis, the value under the pointer, the
// events list, and the shown span exported as CSV. It reads the database
// read-only through common/history and owns all it shows.
#pragma once

#include "common/history/event.h"
#include "common/history/reader.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class LinkHistoryWindow : public QWidget {
    Q_OBJECT
public:
    enum Span { Hour, Day, Week, Year };
    LinkHistoryWindow(uint64_t mac, const QString& name, QWidget* parent = nullptr);

    void setSpan(Span span);
    // What is shown (tests, export).
    const std::vector<monitor::HistoryRow>& rows() const { return rows_; }
    QChart* chart() const;
    bool hasHistory() const { return hasHistory_; }
    // Writes the shown span; false with *error.
    bool exportCsv(const QString& file, QString* error) const;

    static int64_t SpanMs(Span span);
    // An event's kind as the list shows it.
    static QString KindText(const std::string& kind);
    // The entry in a remote adapter's device menu.
    static QString MenuText() { return tr("Link history"); }
    // Opens the window for the device's MAC (6 bytes) and name.
    static LinkHistoryWindow* Open(const uint8_t mac[6], const QString& name, QWidget* parent);

private:
    void reload();
    void fillChart();
    void fillEvents();
    void turnMonitoringOn();

    uint64_t mac_;
    QString name_;
    Span span_ = Hour;
    int64_t nowMs_ = 0;
    bool hasHistory_ = false;
    std::vector<monitor::HistoryRow> rows_;
    std::vector<monitor::Event> events_;

    QComboBox* spanBox_;
    QStackedWidget* stack_;
    QChartView* view_;
    QLabel* emptyText_;
    QPushButton* monitorOn_;
    QLabel* pointer_;
    QPushButton* export_;
    QComboBox* eventFilter_;
    QTreeWidget* eventList_;
};
