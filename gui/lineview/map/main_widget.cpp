// The main window's construction, its backend connection, input and ending.
// The other parts of the class live beside it: main_widget_refresh.cpp (the
// refresh), main_widget_paint.cpp (the busy indicator and the painting),
// main_widget_map.cpp (the map's pictures, labels and pages),
// main_widget_flows.cpp (the map's menu and the device flows),
// main_widget_language.cpp (language and style) and main_widget_update.cpp
// (the update check).
#include "map/main_widget.h"

#include "app/gui_state.h"
#include "map/device_actions.h"
#include "map/live_map.h"
#include "map/map_logic.h"
#include "monitor/desktop_alerts.h"
#include "monitor/link_tray.h"
#include "pipe_client.h"
#include "ui_main_widget.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

MainWidget::MainWidget(QWidget* parent) : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::MainWidget>())
{
    thread_ = new MainPrgrssThread(this);
    setWindowFlags(kMainFrame);

    StartBackend();

    setMinimumSize(666, 500);
    setMaximumSize(666, 500);
    ui_->setupUi(this);
    // Labels drawn over the map pass the pointer to the window, which hit-tests it.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != ui_->InformationText)
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->ImageTXHDev1->hide();
    ui_->ImageTXHDev2->hide();
    ui_->ImageTXVDev1->hide();
    languageStartup();

    setMouseTracking(true);
    ui_->InformationText->setMouseTracking(true);

    socket_ = new LocalSocket(this);
    if (!connectOrAsk()) {
        startFailed_ = true;
        return;
    }

    loadStyle();
    setFixedImages();
    retranslate();

    vMainRefresh();

    connect(ui_->MainRefreshBtn, &QPushButton::clicked, this, &MainWidget::vMainRefresh);
    connect(ui_->MainPageLeft, &QPushButton::clicked, this, &MainWidget::vPageLeft);
    connect(ui_->MainPageRight, &QPushButton::clicked, this, &MainWidget::vPageRight);
    connect(ui_->MainCloseBtn, &QPushButton::clicked, this, &MainWidget::slot_quit);
    connect(ui_->MainCloseBtn, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(thread_, &MainPrgrssThread::notify, this, &MainWidget::vScanNotify, Qt::QueuedConnection);
    connect(ui_->MainLangComboBox, &QComboBox::currentIndexChanged, this, &MainWidget::slot_vMultiLangHDL);
    connect(ui_->MainUpgardeButton, &QPushButton::clicked, this, &MainWidget::slot_vCheckUpadate);

    live_ = new LiveMap(this, [this] {
        return !Gui().busy && !waiting_ && !thread_->isRunning() && !QApplication::activeModalWidget() &&
               !QApplication::activePopupWidget();
    });
    // The desktop hears of drops; the tray says the worst link.
    new DesktopAlerts(live_, this);
    new LinkTray(live_, this);
    connect(live_, &LiveMap::changed, this, [this] {
        if (Gui().busy)
            return;
        updateIcons();
        fillInformation(Gui().lastHoveredSlot);
    });
}

MainWidget::~MainWidget()
{
    // A window destroyed mid-refresh (a test, or the end of the program) lets
    // the worker finish its rounds before the state it writes goes away.
    thread_->wait();
}

// ---------------------------------------------------------------------------
// The backend
// ---------------------------------------------------------------------------

bool MainWidget::connectOrAsk()
{
    while (!bPipeConnect()) {
        QString cause = QString::fromStdString(PipeLastConnectError());
        if (BackendPid() < 0)
            cause = tr("Plexard could not be started from %1.").arg(QCoreApplication::applicationDirPath()) +
                    QLatin1Char(' ') + cause;
        if (!askAfterUnreachable(cause))
            return false;
        StartBackend();
    }
    return true;
}

bool MainWidget::askAfterUnreachable(const QString& cause)
{
    QMessageBox box(QMessageBox::Critical, tr("Information"),
                    tr("Lineview cannot reach its backend service Plexard, so it cannot show your "
                       "powerline network."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("BackendUnreachableBox"));
    box.setInformativeText(cause);
    QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    box.addButton(tr("Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

void MainWidget::endBackend()
{
    vPipeDisconnect();
    EndBackend();
}

void MainWidget::slot_quit() { endBackend(); }

// ---------------------------------------------------------------------------
// Input and ending
// ---------------------------------------------------------------------------

void MainWidget::mouseMoveEvent(QMouseEvent* event)
{
    GuiState& g = Gui();
    if (g.busy)
        return;
    g.hoveredSlot = map::HitTest(event->position().toPoint(), g.deviceCount, g.currentPage);
    if (g.hoveredSlot != g.lastHoveredSlot) {
        fillInformation(g.hoveredSlot);
        g.lastHoveredSlot = g.hoveredSlot;
    }
}

void MainWidget::mousePressEvent(QMouseEvent* event)
{
    GuiState& g = Gui();
    if (g.busy)
        return;
    g.hoveredSlot = map::HitTest(event->position().toPoint(), g.deviceCount, g.currentPage);
    const bool right = event->button() == Qt::RightButton;
    if (!right && event->button() != Qt::LeftButton)
        return;
    if (!actions::PressOpensMenu(right, g.hoveredSlot, &g.clickToggle))
        return;
    fillInformation(g.hoveredSlot);
    g.lastHoveredSlot = g.hoveredSlot;
    openMenu(g.hoveredSlot, event->globalPosition().toPoint());
    event->accept();
}

void MainWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (Gui().busy)
            return;   // never while the worker uses the connection
        endBackend();
        close();
        return;
    }
    if (event->key() == Qt::Key_P && event->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        writeDeviceList();
        return;
    }
    QVimboBaseWidget::keyPressEvent(event);
}

void MainWidget::closeEvent(QCloseEvent* event)
{
    if (Gui().busy) {
        event->ignore();
        return;
    }
    endBackend();
    event->accept();
}

void MainWidget::slot_vScanWindow(int) { QTimer::singleShot(1, this, &MainWidget::vMainRefresh); }
