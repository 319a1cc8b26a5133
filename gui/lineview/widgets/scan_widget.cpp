/*
 * The waiting window takes a second off the shared pending wait on each timer tick, shows the
 * seconds left on its button and steps a looping picture, and closes itself once nothing is left;
 * its button closes it early. ShowWaitingWindow sets the wait, runs the window modally and zeroes
 * the wait afterwards. PauseMs waits in a local loop that keeps painting but takes no input.
 */
#include "widgets/scan_widget.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "ui_scan_widget.h"
#include "widgets/window_frame.h"

#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

SCANWIDGET::SCANWIDGET(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::SCANWIDGET>())
{
    ui_->setupUi(this);
    setWindowFlags(kWaitingFrame);
    setFixedSize(240, 120);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    tick_ = 0;
    ui_->CloseButton->setText(tr("%1 Sec").arg(Gui().pendingWaitMs / 1000));
    showPicture(QStringLiteral("res/prog1.png"));
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    timer_ = new QTimer(this);
    // The tick runs on the time seam, but each tick still takes a full 1000 from the wait below.
    timer_->setInterval(ScaledMs(1000));
    connect(timer_, &QTimer::timeout, this, &SCANWIDGET::vScanNotify);
    timer_->start();
}

SCANWIDGET::~SCANWIDGET() = default;

QString SCANWIDGET::PictureForTick(int tick)
{
    // The pictures go up and back down, eight ticks a round: tick 0 shows prog2, tick 3 prog5,
    // tick 7 prog1 and tick 8 prog2 again.
    static const int kPhase[8] = {2, 3, 4, 5, 4, 3, 2, 1};
    return QStringLiteral("res/prog%1.png").arg(kPhase[tick % 8]);
}

void SCANWIDGET::showPicture(const QString& name)
{
    ui_->labelGraph->setPixmap(QPixmap(AssetPath(name)));
    ui_->labelGraph->setProperty("picture", name);
}

void SCANWIDGET::vScanNotify()
{
    GuiState& g = Gui();
    // Trace for 45000: the button first reads 45, ticks 1 to 45 show 45 down to 1, and the 46th
    // tick finds 0 and closes.
    if (g.pendingWaitMs <= 0) {
        timer_->stop();
        close();
    } else {
        ui_->CloseButton->setText(tr("%1 Sec").arg(g.pendingWaitMs / 1000));
        showPicture(PictureForTick(tick_));
    }
    ++tick_;
    g.pendingWaitMs -= 1000;
    update();
}

void PauseMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ScaledMs(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ShowWaitingWindow(QWidget* parent, int pendingMs)
{
    Gui().pendingWaitMs = pendingMs;
    SCANWIDGET wait(parent);
    wait.exec();
    // Used up, however it ended: what the person cut short is not shown again
    // by a later flow.
    Gui().pendingWaitMs = 0;
}
