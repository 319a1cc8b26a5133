// Desktop notifications for what the live map sees happen to a link: a drop,
// a station gone, a new station. They go to the freedesktop notification
// service on the session bus; without a bus or a service nothing waits and
// nothing breaks (the map and the tray still show it).
#pragma once

#include <QObject>
#include <QString>

class LiveMap;

class DesktopAlerts : public QObject {
    Q_OBJECT
public:
    DesktopAlerts(LiveMap* live, QObject* parent);

    // The last notification's texts (shown or not).
    QString lastSummary() const { return lastSummary_; }
    QString lastBody() const { return lastBody_; }

private:
    void send(const QString& summary, const QString& body);

    QString lastSummary_, lastBody_;
};
