/*
 * Asks whether to configure an unconfigured extender, using the device selected in the shared
 * state. Either answer first records "don't ask again" when the box is ticked. Yes also sets the
 * shared configureRequested flag and runs the openWizard callback before the question closes.
 */
#include "wireless/wireless_query_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "ui_wireless_query_widget.h"
#include "widgets/text_fit.h"
#include "widgets/window_frame.h"

#include <QIcon>
#include <QPixmap>

#include <cstring>

WIRELESSQUERYWIDGET::WIRELESSQUERYWIDGET(std::function<void()> openWizard, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::WIRELESSQUERYWIDGET>()), openWizard_(std::move(openWizard))
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    setFixedSize(355, 160);
    // The check box forms a column of one: it widens to its text and pushes the rest of its row
    // along.
    textfit::FitLabelColumn({ui_->WQ_Check});
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    ui_->WQ_PIC->setPixmap(QPixmap(AssetPath(QStringLiteral("res/iconquestion.png"))));
    const DeviceRecord& r = Gui().devices[Gui().selectedDevice];
    ui_->WQ_WarningText->setText(
        tr("The wizard found an unconfigured %1\n(%2 %3). Do you want to\nconfigure the wireless settings for this device?")
            .arg(DeviceText(r.model), DeviceText(r.name), DeviceText(r.mac_text)));
    // The three hand breaks of the translation give way when a line would wrap.
    textfit::FitWrappedText(ui_->WQ_WarningText);
    connect(ui_->WQ_OK, &QPushButton::clicked, this, &WIRELESSQUERYWIDGET::vSlotOpenWireless);
    connect(ui_->WQ_NO, &QPushButton::clicked, this, &WIRELESSQUERYWIDGET::vSlotClose);
}

WIRELESSQUERYWIDGET::~WIRELESSQUERYWIDGET() = default;

void WIRELESSQUERYWIDGET::rememberChoice()
{
    // Passes the device's MAC text and "FALSE" to vSetWirelessConfig only when the box is ticked;
    // an unticked box writes nothing.
    if (ui_->WQ_Check->isChecked())
        vSetWirelessConfig(Gui().devices[Gui().selectedDevice].mac_text, "FALSE");
}

void WIRELESSQUERYWIDGET::vSlotOpenWireless()
{
    rememberChoice();
    Gui().configureRequested = 1;
    // The question is hidden before the wizard opens, so it does not stay on screen over the
    // wizard, and is closed once the callback returns.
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
