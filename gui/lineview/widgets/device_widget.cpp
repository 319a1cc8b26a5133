#include "widgets/device_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "map/device_actions.h"
#include "pipe_client.h"
#include "ui_device_widget.h"
#include "widgets/scan_widget.h"

#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cstring>

DEVICEWIDGET::DEVICEWIDGET(int index, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DEVICEWIDGET>()), index_(index)
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setFixedSize(360, 98);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    const DeviceRecord& r = Gui().devices[index];
    const QString name = DeviceText(r.name);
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
