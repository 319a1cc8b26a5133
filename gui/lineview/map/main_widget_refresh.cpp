// The main window's refresh: the map hidden while the worker scans, then shown
// with what it found.
#include "map/main_widget.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "map/live_map.h"
#include "map/map_logic.h"
#include "pipe_client.h"
#include "ui_main_widget.h"

#include <QTimer>

#include <chrono>
#include <thread>
#include <utility>

void MainWidget::setMapVisible(bool visible)
{
    QWidget* const widgets[] = {ui_->MainLocalDev,      ui_->MainRemoteDev1,    ui_->MainRemoteDev2,
                                ui_->MainRemoteDev3,    ui_->MainSecLable,      ui_->LocalDeviceName,
                                ui_->LocalModelName,    ui_->RemoteDeviceName1, ui_->RemoteDeviceName2,
                                ui_->RemoteDeviceName3, ui_->RemoteModelName1,  ui_->RemoteModelName2,
                                ui_->RemoteModelName3,  ui_->MainPageLeft,      ui_->MainPageRight,
                                ui_->MainPageIndex,     ui_->RxRate,            ui_->TxRate,
                                ui_->MainLangComboBox};
    for (QWidget* w : widgets)
        w->setVisible(visible);
    ui_->MainCloseBtn->setEnabled(visible);
    ui_->MainRefreshBtn->setEnabled(visible);
    ui_->MainUpgardeButton->setEnabled(visible);
}

void MainWidget::vMainRefresh()
{
    GuiState& g = Gui();
    if (thread_->isRunning() && g.busy)
        return;   // one refresh at a time
    g.busy = 1;
    g.hoveredSlot = map::kOutside;
    setCursor(Qt::WaitCursor);
    ui_->InformationText->setText(QStringLiteral("<font face=\"Arial\" size=3 color=blue><B>") +
                                  tr("Scanning the powerline devices, please wait...") +
                                  QStringLiteral("</B></font>"));
    g.currentPage = 1;
    setMapVisible(false);
    ui_->RxRate->clear();
    ui_->TxRate->clear();
    hideInformationPopup();
    slot_startAnimation();
    thread_->wait();   // the previous run may still be in its last round
    thread_->start();
}

void MainWidget::vScanNotify(int step)
{
    GuiState& g = Gui();
    if (step == 1) {
        if (timerId_ != -1)
            killTimer(timerId_);
        timerId_ = -1;
        repaint();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        slot_startAnimation();
        return;
    }
    if (step != 100)
        return;
    setMapVisible(true);
    updateMap();
    vRecordNewDevices();
    if (live_)
        live_->restart();   // the refresh's table is the new truth
    // What the backend cannot see is said where the user looks for their devices.
    backendProblem_ = QString::fromStdString(PipeBackendNetworkAccessProblem());
    noteShortfall();
    fillInformation(map::kNothing);
    g.lastHoveredSlot = map::kNothing;
    g.busy = 0;
    if (screenshotFile_.isEmpty())
        unconfiguredWirelessCheck();
    slot_stopAnimation();
    setCursor(Qt::ArrowCursor);
    setFocus();

    if (!screenshotFile_.isEmpty()) {
        QTimer::singleShot(ScaledMs(300), this, [this] {
            const QString file = std::exchange(screenshotFile_, QString());
            if (!grab().save(file, "PNG"))
                qWarning("Lineview: cannot write %s", qPrintable(file));
            close();
        });
        return;
    }

    const PipeOutcome o = g.scanOutcome;
    if (o != PipeOutcome::Ok && o != PipeOutcome::Failed) {
        // The backend went away: say so instead of showing an empty network.
        QTimer::singleShot(0, this, [this, o] {
            if (askAfterUnreachable(tr("The last scan failed: %1.").arg(QString::fromLatin1(PipeOutcomeText(o))))) {
                vPipeDisconnect();
                if (BackendPid() >= 0 && !bPipeTryConnect())
                    EndBackend();   // ours, and no longer serving: launch it anew
                StartBackend();
                bPipeConnect();
                vMainRefresh();
            } else {
                close();
            }
        });
    }
}
