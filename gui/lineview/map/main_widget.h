// The main window: the powerline network as a map, refreshed on a worker thread
// while a busy indicator turns. One class in files by concern (main_widget.cpp
// lists them).
#pragma once

#include "map/main_prgrss_thread.h"
#include "widgets/qvimbo_base_widget.h"

#include <QColor>

#include <memory>

namespace Ui { class MainWidget; }
class LiveMap;
class QLabel;
class QPainter;
class QTranslator;

// Stands for the backend connection's QObject side; the exchanges do not use it.
class LocalSocket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void discnnected(LocalSocket*);
};

class MainWidget : public QVimboBaseWidget {
    Q_OBJECT
public:
    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

    // The user chose Quit when the backend could not be reached at start.
    bool startFailed() const { return startFailed_; }
    bool animationRunning() const { return timerId_ != -1; }
    // The reason the backend cannot see the network, or "" (shown in the panel).
    QString backendProblem() const { return backendProblem_; }
    // Writes a picture of the window to file when the first refresh has
    // ended, then closes (documentation, bug reports, the headless demo).
    void screenshotAfterFirstRefresh(const QString& file) { screenshotFile_ = file; }
    // The rates that follow the fast status between refreshes.
    LiveMap* liveMap() const { return live_; }

protected:
    bool eventFilter(QObject*, QEvent*) override { return false; }
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent*) override {}

public slots:
    void vMainRefresh();
    void vScanNotify(int step);
    void vPageLeft();
    void vPageRight();
    void slot_quit();
    void slot_startAnimation();
    void slot_stopAnimation();
    void slot_vMultiLangHDL(int iLangIndex);
    void slot_vScanWindow(int);
    void slot_vCheckUpadate();

private:
    void languageStartup();
    void loadStyle();
    void setFixedImages();
    void retranslate();
    void updateMap();
    void updatePageControls();
    void updateIcons();
    void updateLabels();
    void fillInformation(int hovered);
    // The device's popup on the map, taken away (a refresh, a window opened from the menu).
    void hideInformationPopup();
    void setMapVisible(bool visible);
    void setPicture(QLabel* label, const QString& name, bool greyed = false);
    void paintMap(QPainter& p) const;
    void drawBusyIndicator(QPainter& p) const;
    // A flow waits on a call run off the GUI thread (widgets/off_thread.h):
    // controls off, the indicator turning over the map.
    void setWaiting(bool waiting);
    // Connects, offering Retry and Quit while the backend cannot be reached.
    // false when the user chose Quit.
    bool connectOrAsk();
    bool askAfterUnreachable(const QString& cause);
    void endBackend();

    // Device actions from the map's menu.
    void openMenu(int hovered, QPoint globalPos);
    void renameFlow(int index);
    void ledFlow(int index, bool on);
    void factoryResetFlow(int index);
    void openSecurityWizard();
    void openQosWizard();
    void openWirelessWizard();
    void unconfiguredWirelessCheck();
    void writeDeviceList();

    std::unique_ptr<Ui::MainWidget> ui_;
    MainPrgrssThread* thread_ = nullptr;
    LocalSocket* socket_ = nullptr;
    QTranslator* translator_ = nullptr;
    LiveMap* live_ = nullptr;

    int timerId_ = -1;
    int delayMs_ = 40;
    int angle_ = 0;
    bool shownWhenStopped_ = true;
    QColor color_ = Qt::black;
    bool waiting_ = false;

    bool startFailed_ = false;
    QString backendProblem_;
    QString screenshotFile_;

    // The diagnosis (map/main_widget_diagnosis.cpp): the panel's line when a
    // refresh found no adapter or fewer than the one before, and its window.
    void noteShortfall();
    void openDiagnosis();
    int lastDeviceCount_ = -1;
    QString shortfall_;
};
