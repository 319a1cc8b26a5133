// The tray icon while Lineview runs: its tooltip says the worst link now
// (a gone station first, else the lowest rate of the last reading).
#pragma once

#include <QObject>
#include <QString>

class LiveMap;
class QSystemTrayIcon;
class QWidget;

class LinkTray : public QObject {
    Q_OBJECT
public:
    LinkTray(LiveMap* live, QWidget* window);

    QString toolTip() const;
    // The tooltip for the map's table as it stands (tests read it too).
    static QString WorstLinkText(const LiveMap* live);

private:
    void update();

    LiveMap* live_;
    QSystemTrayIcon* icon_;
};
