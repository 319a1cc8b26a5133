#include "widgets/device_widget.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "map/device_actions.h"
#include "pipe_client.h"
#include "ui_device_widget.h"
#include "ui_wireless_query_widget.h"
#include "widgets/scan_widget.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstring>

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
}

DEVICEWIDGET::DEVICEWIDGET(int index, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DEVICEWIDGET>()), index_(index)
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setFixedSize(360, 98);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    const DeviceRecord& r = Gui().devices[index];
    const QString name = QString::fromUtf8(r.name, static_cast<qsizetype>(strnlen(r.name, sizeof r.name)));
    ui_->lineEdit->setText(name.isEmpty() ? tr("un-named") : name);
    ui_->lineEdit->selectAll();
    ui_->lineEdit->setFocus();
    connect(ui_->okButton, &QPushButton::clicked, this, &DEVICEWIDGET::vslotDEVNameOK);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

DEVICEWIDGET::~DEVICEWIDGET() = default;

void DEVICEWIDGET::setControlsEnabled(bool enabled)
{
    ui_->okButton->setEnabled(enabled);
    ui_->cancelButton->setEnabled(enabled);
    ui_->lineEdit->setEnabled(enabled);
}

void DEVICEWIDGET::vslotDEVNameOK()
{
    setControlsEnabled(false);
    repaint();
    setCursor(Qt::WaitCursor);
    const QString name = ui_->lineEdit->text();
    // The rule plexctl applies too: 1-12 printable ASCII characters, which
    // every tool reading the adapter shows alike.
    const bool fits = !name.isEmpty() && name.size() <= 12 &&
                      std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (!fits) {
        QMessageBox::critical(this, tr("Device Name"), tr("The device name entered is invalid."));
        setCursor(Qt::ArrowCursor);
        setControlsEnabled(true);
        ui_->lineEdit->setFocus();
        return;
    }
    const DeviceRecord r = Gui().devices[index_];
    if (bPipeSetDeviceName(r.mac, name.toLatin1().constData())) {
        const actions::Wait w = actions::WaitFor(actions::Action::Rename, r.model);
        if (w.pauseMs)
            PauseMs(w.pauseMs);
        if (w.reloadExtender)
            bPipeReloadExtender(r.mac_text);
        ShowWaitingWindow(this, w.pendingMs);
        QMessageBox::information(this, tr("Device Name"), tr("Device name is changed successfully"));
    } else {
        QMessageBox::critical(this, tr("Device Name"), tr("Device name setting failed"));
    }
    close();
    setCursor(Qt::ArrowCursor);
}

void DEVICEWIDGET::vslotDEVNameCancel() { close(); }

WIRELESSQUERYWIDGET::WIRELESSQUERYWIDGET(std::function<void()> openWizard, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::WIRELESSQUERYWIDGET>()), openWizard_(std::move(openWizard))
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setFixedSize(355, 160);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    ui_->WQ_PIC->setPixmap(QPixmap(AssetPath(QStringLiteral("res/iconquestion.png"))));
    const DeviceRecord& r = Gui().devices[Gui().selectedDevice];
    auto text = [](const char* f, size_t n) { return QString::fromUtf8(f, static_cast<qsizetype>(strnlen(f, n))); };
    ui_->WQ_WarningText->setText(
        tr("The wizard found an unconfigured %1\n(%2 %3). Do you want to\nconfigure the wireless settings for this device?")
            .arg(text(r.model, sizeof r.model), text(r.name, sizeof r.name), text(r.mac_text, sizeof r.mac_text)));
    connect(ui_->WQ_OK, &QPushButton::clicked, this, &WIRELESSQUERYWIDGET::vSlotOpenWireless);
    connect(ui_->WQ_NO, &QPushButton::clicked, this, &WIRELESSQUERYWIDGET::vSlotClose);
}

WIRELESSQUERYWIDGET::~WIRELESSQUERYWIDGET() = default;

void WIRELESSQUERYWIDGET::rememberChoice()
{
    if (ui_->WQ_Check->isChecked())
        vSetWirelessConfig(Gui().devices[Gui().selectedDevice].mac_text, "FALSE");
}

void WIRELESSQUERYWIDGET::vSlotOpenWireless()
{
    rememberChoice();
    Gui().configureRequested = 1;
    hide();
    if (openWizard_)
        openWizard_();
    close();
}

void WIRELESSQUERYWIDGET::vSlotClose()
{
    rememberChoice();
    close();
}
