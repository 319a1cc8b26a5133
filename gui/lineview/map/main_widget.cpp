#include "map/main_widget.h"

#include "app/assets.h"
#include "app/device_list.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/language.h"
#include "app/password_file.h"
#include "map/device_actions.h"
#include "map/map_logic.h"
#include "pipe_client.h"
#include "plex_version.h"
#include "qos/qos_widget.h"
#include "security/security_widget.h"
#include "ui_main_widget.h"
#include "widgets/busy_indicator.h"
#include "widgets/device_widget.h"
#include "widgets/scan_widget.h"
#include "wireless/wireless_query_widget.h"
#include "wireless/wireless_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QFile>
#include <QKeyEvent>
#include <QLibrary>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <thread>
#include <utility>

namespace {

// The product version text: the build's one version behind the product line's letter.
const char* const kVersion = "D " PLEX_VERSION;

}  // namespace

MainWidget::MainWidget(QWidget* parent) : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::MainWidget>())
{
    thread_ = new MainPrgrssThread(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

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
// Refresh
// ---------------------------------------------------------------------------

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
    ui_->MainToolTip->clear();
    ui_->MainToolTip->setStyleSheet(QString());
    ui_->MainToolTip->adjustSize();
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
    // What the backend cannot see is said where the user looks for their devices.
    backendProblem_ = QString::fromStdString(PipeBackendNetworkAccessProblem());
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

// ---------------------------------------------------------------------------
// The busy indicator
// ---------------------------------------------------------------------------

void MainWidget::slot_startAnimation()
{
    angle_ = 0;
    delayMs_ = 40;
    shownWhenStopped_ = true;
    color_ = Qt::black;
    if (timerId_ == -1)
        timerId_ = startTimer(delayMs_);
}

void MainWidget::slot_stopAnimation()
{
    if (timerId_ != -1)
        killTimer(timerId_);
    timerId_ = -1;
    update();
}

void MainWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_)
        return QVimboBaseWidget::timerEvent(event);
    angle_ = (angle_ + 30) % 360;
    // Only the indicator turns: repainting the whole window 25 times a second
    // would redraw every child for nothing.
    const QPoint centre(width() / 2, int(0.4 * height()));
    update(QRect(centre - QPoint(16, 16), QSize(32, 32)));
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void MainWidget::paintEvent(QPaintEvent*)
{
    const GuiState& g = Gui();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::gray, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRect(10, 33, 646, 318);

    if (g.busy) {
        if (!shownWhenStopped_ && timerId_ == -1)
            return;
        DrawBusyBars(p, QPointF(0.5 * width(), 0.4 * height()), angle_, color_, QRectF(-1, -13, 2, 8), 1.44305);
        return;
    }

    p.setPen(QPen(Qt::blue, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(30, 200, 620, 200);
    p.drawLine(140, 152, 140, 197);
    static const int kDropX[] = {0, 485, 325, 165};
    for (int slot = 1; slot <= 3; ++slot)
        if (map::SlotPresent(slot, g.currentPage, g.deviceCount))
            p.drawLine(kDropX[slot], 204, kDropX[slot], 235);

    const int h = g.hoveredSlot;
    if (h < 1 || h > 3 || !map::SlotPresent(h, g.currentPage, g.deviceCount))
        return;
    const DeviceRecord& r = g.devices[map::SlotIndex(h, g.currentPage)];
    static const QColor kRate[] = {Qt::green, Qt::yellow, Qt::red};
    static const int kTxX[] = {0, 497, 337, 177};
    static const int kRxX[] = {0, 475, 315, 155};

    p.setPen(QPen(kRate[map::RateClass(r.tx_rate, r.chip_class)], 2, Qt::SolidLine));
    const int x = kTxX[h];
    p.drawLine(150, 157, 150, 190);
    p.drawLine(150, 190, x, 190);
    p.drawLine(x, 190, x, 230);
    p.drawLine(x, 230, x - 5, 225);
    p.drawLine(x, 230, x + 5, 225);

    p.setPen(QPen(kRate[map::RateClass(r.rx_rate, r.chip_class)], 2, Qt::SolidLine));
    const int y = kRxX[h];
    p.drawLine(128, 210, 128, 157);
    p.drawLine(128, 157, 123, 162);
    p.drawLine(128, 157, 133, 162);
    p.drawLine(128, 210, y, 210);
    p.drawLine(y, 210, y, 230);
}

// ---------------------------------------------------------------------------
// The map
// ---------------------------------------------------------------------------

void MainWidget::setPicture(QLabel* label, const QString& name)
{
    // The name is kept beside the picture: what the map shows, without pixels.
    label->setProperty("picture", name);
    if (name.isEmpty()) {
        label->clear();
        return;
    }
    QPixmap pm(AssetPath(name));
    if (pm.isNull())
        label->clear();
    else
        label->setPixmap(pm);
}

void MainWidget::setFixedImages()
{
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    ui_->MainPageLeft->setIcon(QIcon(AssetPath(QStringLiteral("res/left.png"))));
    ui_->MainPageRight->setIcon(QIcon(AssetPath(QStringLiteral("res/right.png"))));
    ui_->MainPageLeft->setIconSize(QSize(20, 20));
    ui_->MainPageRight->setIconSize(QSize(20, 20));
}

void MainWidget::updatePageControls()
{
    const GuiState& g = Gui();
    const int pages = map::PageCount(g.deviceCount);
    ui_->MainPageIndex->setText(QString::asprintf("%d/%d", g.currentPage, pages));
    const map::PageArrows arrows = map::ArrowsFor(g.currentPage, pages);
    ui_->MainPageLeft->setEnabled(arrows.left);
    ui_->MainPageRight->setEnabled(arrows.right);
}

void MainWidget::updateIcons()
{
    const GuiState& g = Gui();
    setFixedImages();
    if (g.deviceCount < 1)
        setPicture(ui_->MainSecLable, QString());
    else
        setPicture(ui_->MainSecLable, map::NmkIsDefault(g.devices[0], g.defaultNmk())
                                          ? QStringLiteral("res/security-pub-M.png")
                                          : QStringLiteral("res/security-priv-M.png"));
    QLabel* const icons[] = {ui_->MainLocalDev, ui_->MainRemoteDev1, ui_->MainRemoteDev2, ui_->MainRemoteDev3};
    for (int slot = 0; slot < map::kSlots; ++slot) {
        if (!map::SlotPresent(slot, g.currentPage, g.deviceCount)) {
            setPicture(icons[slot], QString());
            continue;
        }
        const int index = map::SlotIndex(slot, g.currentPage);
        QString chosen;
        for (const QString& name : map::IconCandidates(g.devices[index], slot == 0, g.usbTypes[index]))
            if (QFile::exists(AssetPath(name))) {
                chosen = name;
                break;
            }
        setPicture(icons[slot], chosen);
    }
}

void MainWidget::updateLabels()
{
    const GuiState& g = Gui();
    QLabel* const names[] = {ui_->LocalDeviceName, ui_->RemoteDeviceName1, ui_->RemoteDeviceName2,
                             ui_->RemoteDeviceName3};
    QLabel* const models[] = {ui_->LocalModelName, ui_->RemoteModelName1, ui_->RemoteModelName2,
                              ui_->RemoteModelName3};
    for (int slot = 0; slot < map::kSlots; ++slot) {
        if (!map::SlotPresent(slot, g.currentPage, g.deviceCount)) {
            names[slot]->clear();
            models[slot]->clear();
            continue;
        }
        const DeviceRecord& r = g.devices[map::SlotIndex(slot, g.currentPage)];
        names[slot]->setText(map::NameLabel(r));
        models[slot]->setText(map::ModelLabel(r));
    }
}

void MainWidget::updateMap()
{
    updatePageControls();
    updateIcons();
    updateLabels();
}

void MainWidget::vPageLeft()
{
    GuiState& g = Gui();
    g.currentPage = g.currentPage < 2 ? 1 : g.currentPage - 1;
    updateMap();
    update();
}

void MainWidget::vPageRight()
{
    GuiState& g = Gui();
    const int pages = map::PageCount(g.deviceCount);
    g.currentPage = g.currentPage >= pages ? pages : g.currentPage + 1;
    updateMap();
    update();
}

void MainWidget::fillInformation(int hovered)
{
    const GuiState& g = Gui();
    const map::InfoPanel p =
        map::InformationFor(hovered, g.currentPage, g.deviceCount, g.devices, g.usbTypes, g.defaultNmk());
    setCursor(p.pointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QString text = p.text;
    if (!p.pointingHand && !backendProblem_.isEmpty())
        text = QStringLiteral("<font face=\"Arial\" size=3 color=red><B>%1</B></font>")
                   .arg(backendProblem_.toHtmlEscaped());
    ui_->InformationText->setText(text);
    ui_->TxRate->setText(p.txRate);
    ui_->RxRate->setText(p.rxRate);
    ui_->MainToolTip->setText(p.tooltip);
    ui_->MainToolTip->setStyleSheet(p.tooltip.isEmpty() ? QString() : QString::fromLatin1(map::kTooltipStyle));
    ui_->MainToolTip->adjustSize();
    update();
}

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

void MainWidget::openMenu(int hovered, QPoint globalPos)
{
    GuiState& g = Gui();
    const std::vector<actions::MenuEntry> entries = actions::MenuFor(hovered, g.currentPage, g.deviceCount, g.devices);
    if (entries.empty())
        return;
    const int index = hovered >= 0 && hovered <= 3 ? map::SlotIndex(hovered, g.currentPage) : 0;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DeviceMenu"));
    const QIcon icon(AssetPath(QStringLiteral("res/green.png")));
    for (const actions::MenuEntry& e : entries) {
        const bool fixed = e.entry != actions::Entry::Storage && e.entry != actions::Entry::Web;
        QAction* a = menu.addAction(icon, fixed ? tr(e.text.toLatin1().constData()) : e.text);
        a->setData(static_cast<int>(e.entry));
    }
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    const auto entry = static_cast<actions::Entry>(chosen->data().toInt());
    const QString text = chosen->text();
    switch (entry) {
    case actions::Entry::Security:
        g.hoveredSlot = map::kNothing;
        openSecurityWizard();
        vMainRefresh();
        break;
    case actions::Entry::Qos:
        g.hoveredSlot = map::kNothing;
        openQosWizard();
        vMainRefresh();
        break;
    case actions::Entry::Wireless:
        g.selectedDevice = index;
        openWirelessWizard();
        vMainRefresh();
        break;
    case actions::Entry::DeviceName: renameFlow(index); break;
    case actions::Entry::Led: ledFlow(index, g.devices[index].led == 0); break;
    case actions::Entry::FactoryReset: factoryResetFlow(index); break;
    case actions::Entry::Storage:
        if (const QUrl url = actions::StorageUrl(text, DeviceText(g.devices[index].ip_text)); url.isValid())
            QDesktopServices::openUrl(url);
        break;
    case actions::Entry::Web: QDesktopServices::openUrl(QUrl(text)); break;
    }
}

namespace {

bool AskOkCancel(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, MainWidget::tr("ORBANEX Lineview"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace

void MainWidget::renameFlow(int index)
{
    if (AskOkCancel(this, tr("Connectivity will be temporarily lost if you continue with this setting\n\n Click OK to proceed"))) {
        DEVICEWIDGET dialog(index, this);
        dialog.exec();
    }
    vMainRefresh();
}

void MainWidget::ledFlow(int index, bool on)
{
    if (!AskOkCancel(this, tr("Connectivity will be temporarily lost if you continue with this setting\n Click OK to proceed"))) {
        setCursor(Qt::ArrowCursor);
        vMainRefresh();
        return;
    }
    setCursor(Qt::WaitCursor);
    const DeviceRecord r = Gui().devices[index];
    const bool ok = bPipeSetLed(r.mac, actions::LedCode(on, r.chip_class));
    const actions::Wait w = actions::WaitFor(actions::Action::Led, r.model);
    if (w.pauseMs)
        PauseMs(w.pauseMs);
    if (w.reloadExtender)
        bPipeReloadExtender(r.mac_text);
    if (w.ledByParameters)
        bPipeSetLedByParameters(r.mac, on ? 1 : 0, r.chip_class);
    ShowWaitingWindow(this, w.pendingMs);
    QMessageBox::information(this, tr("Information"),
                             !ok ? tr("LED Setting has failed.")
                                 : on ? tr("LED has been turned on.") : tr("LED has been turned off."));
    vMainRefresh();
}

void MainWidget::factoryResetFlow(int index)
{
    const DeviceRecord r = Gui().devices[index];
    const QString mac = DeviceText(r.mac_text);
    if (!AskOkCancel(this, tr("The configuration of device(%1) will be restored to the default setting and the existing "
                              "Powerline connection to this local device will be dropped. Click OK to proceed")
                               .arg(mac))) {
        vMainRefresh();
        return;
    }
    setCursor(Qt::WaitCursor);
    const actions::Wait w = actions::WaitFor(actions::Action::FactoryReset, r.model);
    const bool ok = bPipeFactoryReset(r.mac);
    if (ok && std::strncmp(r.model, "KLBW", 4) == 0)
        vSetWirelessConfig(r.mac_text, "TRUE");
    ShowWaitingWindow(this, w.pendingMs);
    QMessageBox::information(this, tr("Information"),
                             ok ? tr("Device is reset to the factory default") : tr("Factory reset has failed"));
    vMainRefresh();
}

void MainWidget::unconfiguredWirelessCheck()
{
    GuiState& g = Gui();
    slot_stopAnimation();
    setCursor(Qt::ArrowCursor);
    g.configureRequested = 0;
    // Every unconfigured extender is asked about, not only the first four.
    for (int index : actions::UnconfiguredWireless(g.deviceCount, g.devices)) {
        g.selectedDevice = index;
        if (!bCheckDeviceNeedCFG(index))
            continue;
        WIRELESSQUERYWIDGET question([this] { openWirelessWizard(); }, this);
        question.exec();
    }
    if (g.configureRequested)
        vMainRefresh();
}

void MainWidget::openSecurityWizard()
{
    SecurityWidget wizard(this);
    wizard.exec();
}
void MainWidget::openQosWizard()
{
    QoSWidget wizard(this);
    wizard.exec();
}

void MainWidget::openWirelessWizard()
{
    WirelessWidget wizard(this);
    wizard.exec();
}

void MainWidget::writeDeviceList()
{
    // Refused while a refresh runs: the worker is rewriting the table the list is made from.
    const DeviceListResult r = WriteDeviceList();
    const QString text = r.ok ? tr("The device list was written to %1").arg(r.text) : r.text;
    ui_->InformationText->setText(QStringLiteral("<font face=\"Arial\" size=3 color=%1><B>%2</B></font>")
                                      .arg(r.ok ? QStringLiteral("blue") : QStringLiteral("red"), text.toHtmlEscaped()));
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

// ---------------------------------------------------------------------------
// Language, style, update check
// ---------------------------------------------------------------------------

void MainWidget::languageStartup()
{
    GuiState& g = Gui();
    translator_ = new QTranslator(this);
    g.languageIndex = lang::ReadStoredIndex();
    const QString file = AssetPath(QStringLiteral("Language/") + lang::FileFor(g.languageIndex, lang::SystemLangId()));
    if (QFile::exists(file) && !translator_->load(file))
        qWarning("Lineview: %s is not a translation file", qPrintable(file));
    QCoreApplication::installTranslator(translator_);
    ui_->MainLangComboBox->clear();
    for (int i = 0; i < lang::kEntries; ++i)
        ui_->MainLangComboBox->addItem(tr(lang::EntryName(i)));
    ui_->MainLangComboBox->setCurrentIndex(g.languageIndex);
}

void MainWidget::slot_vMultiLangHDL(int index)
{
    GuiState& g = Gui();
    auto* next = new QTranslator(this);
    g.languageIndex = index >= 0 ? index : 0;
    {
        const QSignalBlocker block(ui_->MainLangComboBox);
        ui_->MainLangComboBox->setCurrentIndex(g.languageIndex);
    }
    lang::WriteStoredIndex(g.languageIndex);
    const QString file = AssetPath(QStringLiteral("Language/") + lang::FileFor(g.languageIndex, lang::SystemLangId()));
    QCoreApplication::removeTranslator(translator_);
    translator_->deleteLater();
    translator_ = next;
    if (QFile::exists(file) && !translator_->load(file))
        qWarning("Lineview: %s is not a translation file", qPrintable(file));
    QCoreApplication::installTranslator(translator_);
    for (int i = 0; i < lang::kEntries; ++i)
        ui_->MainLangComboBox->setItemText(i, tr(lang::EntryName(i)));
    retranslate();
    if (!g.busy) {
        updateLabels();
        fillInformation(g.lastHoveredSlot);
    }
    update();
}

void MainWidget::retranslate()
{
    setWindowTitle(tr("ORBANEX Lineview %1").arg(QLatin1String(kVersion)));
    ui_->MainRefreshBtn->setText(tr("Refresh"));
    ui_->MainCloseBtn->setText(tr("Close"));
    ui_->MainInfoGrpBox->setTitle(tr("Information"));
    ui_->MainUpgardeButton->setText(tr("Check for Upgrade"));
}

void MainWidget::loadStyle()
{
    QFile f(AssetPath(QStringLiteral("qss/Orbanex.qss")));
    if (f.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(f.readAll()));
}

void MainWidget::slot_vScanWindow(int) { QTimer::singleShot(1, this, &MainWidget::vMainRefresh); }

void MainWidget::slot_vCheckUpadate()
{
    using IsNewUpdateAvailableFn = int (*)(const char16_t*, const char16_t*, const char16_t*, char16_t*);
    // Only the library that lies beside Lineview (or the installed one): a
    // library found through the search path could be anyone's.
    QLibrary library(LibraryPath(QStringLiteral("libOrbxAdapterUpdate.so")));
    IsNewUpdateAvailableFn check = nullptr;
    if (library.load()) {
        check = reinterpret_cast<IsNewUpdateAvailableFn>(library.resolve("IsNewUpdateAvailable"));
        library.resolve("GetUpdateFromServer");
        library.resolve("GetDownloadFileInfo");
        library.resolve("GetDownloadProgressInfo");
    }
    const QString unreachable = tr("ERROR: Could not connect to the ORBANEX server.");
    if (!check) {
        QMessageBox::information(this, tr("Information"), unreachable);
        return;
    }
    char16_t buffer[512] = {};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = check(u"enu", u"setup.ini", u"stringtable.dat", buffer);
    QApplication::restoreOverrideCursor();
    if (result == 5) {
        if (QMessageBox::information(this, tr("Information"), tr("A new version of the ORBANEX software is available."),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            close();
    } else if (result == 4) {
        QMessageBox::information(this, tr("Information"), tr("Your software is up-to-date."));
    } else {
        QMessageBox::information(this, tr("Information"), unreachable);
    }
}
