/*
 * The wireless wizard for the extender selected in the shared state. The constructor fits the
 * translated texts and, when asked, reads the extender's settings on a thread of their own and
 * shows them. Search asks the pipe for a router and shows its settings, Copy puts those settings
 * into the form, and the WEP button has the pipe make keys from a passphrase. Apply takes the
 * widgets into a wls::Form, validates it, fills a settings block and sends it by the command for
 * its security type, then waits out the extender's reload. Secrets pass through local forms,
 * blocks and buffers that are wiped after use, and the fields are emptied when the dialog ends.
 */
#include "wireless/wireless_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/secrets.h"
#include "pipe_client.h"
#include "ui_wireless_widget.h"
#include "widgets/off_thread.h"
#include "widgets/scan_widget.h"
#include "widgets/text_fit.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <string.h>

namespace {

// T::tr("...") reads as a wirelessWidget text, to the program and to lupdate alike.
struct T {
    Q_DECLARE_TR_FUNCTIONS(wirelessWidget)
};

}  // namespace

// With readNow false no read is made, and the form opens with its defaults, unencrypted.
WirelessWidget::WirelessWidget(QWidget* parent, bool readNow)
    : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::wirelessWidget>())
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    // extender() gives an all-zero record for a selection that is out of range.
    const DeviceRecord& device = extender();
    const QString model = DeviceText(device.model);
    const QString searchText = T::tr("Search my ORBANEX Router");
    ui_->WLS_LampLogo->setPixmap(QPixmap(AssetPath(QStringLiteral("res/bulb_8.png"))));
    // The sentence ends with the search button's own text in quotes, translated as a separate text
    // so that both read the same.
    ui_->WLS_WarningLable->setText(
        T::tr("If you have a ORBANEX router installed in your network, this Wireless Setup Wizard \noffers aquick "
          "wireless extender setup for the %1. Make sure your router is \ncinnected on your network,then click ")
            .arg(model) +
        QLatin1Char('"') + searchText + QLatin1Char('"') + T::tr(" for quick setup."));

    // The address comes from the network: only a well-formed IPv4 address
    // goes into the link's markup.
    const QString ip = DeviceText(device.ip_text);
    in_addr parsed{};
    // inet_pton returns 1 only for a dotted-quad address; anything else leaves the link label as
    // the form has it.
    if (::inet_pton(AF_INET, ip.toLatin1().constData(), &parsed) == 1)
        ui_->WLS_AdvLink->setText(QStringLiteral("<html><a href=\"http://%1\">http://%1</a></html>").arg(ip));
    ui_->WLS_AdvLable2->setText(T::tr("to login to the web page of the %1").arg(model));
    placeAdvancedLink();
    // Translations longer than the form's places take room from their rows.
    textfit::FitLabelColumn({ui_->WLS_SSID_Lable, ui_->WLS_SecType_Lable, ui_->WLS_SSID_Passphrase_Lable});
    textfit::FitLabelColumn({ui_->WLS_WEP_AUTH_Lable});
    textfit::FitLabelColumn({ui_->WLS_WEP_STR_LABLE});
    textfit::FitLabelColumn({ui_->WLS_WEP_PHASE_LABLE, ui_->WLS_WEP_KEY1_RDBTN, ui_->WLS_WEP_KEY2_RDBTN,
                             ui_->WLS_WEP_KEY3_RDBTN, ui_->WLS_WEP_KEY4_RDBTN});
    textfit::FitRightButton(ui_->WLS_SearchBtn);
    textfit::FitRightButton(ui_->WLS_RTRCOPY_BTN);
    textfit::FitWrappedText(ui_->WLS_WarningLable);

    // The group makes the four radios exclusive, and its ids 0 to 3 match Form::selectedKey.
    auto* keys = new QButtonGroup(this);
    keys->addButton(ui_->WLS_WEP_KEY1_RDBTN, 0);
    keys->addButton(ui_->WLS_WEP_KEY2_RDBTN, 1);
    keys->addButton(ui_->WLS_WEP_KEY3_RDBTN, 2);
    keys->addButton(ui_->WLS_WEP_KEY4_RDBTN, 3);
    ui_->WLS_WEP_KEY1_RDBTN->setChecked(true);
    // The validator matches the whole text: up to 26 hex digits are accepted while typing, and any
    // other character or a 27th digit is refused. Whether a key has its 10 or 26 digits is checked
    // on Apply.
    const QRegularExpression hexKey(QStringLiteral("([0-9a-fA-F]){26}"));
    for (QLineEdit* e : {ui_->WLS_WEP_KEY1_LEDIT, ui_->WLS_WEP_KEY2_LEDIT, ui_->WLS_WEP_KEY3_LEDIT,
                         ui_->WLS_WEP_KEY4_LEDIT})
        e->setValidator(new QRegularExpressionValidator(hexKey, e));

    connect(ui_->WLS_SecType_CBox, &QComboBox::currentIndexChanged, this, &WirelessWidget::vSlotSecTypeHdl);
    connect(ui_->WLS_WEP_PHASE_BTN, &QPushButton::clicked, this, &WirelessWidget::iGaeneratePassphase);
    connect(ui_->WLS_SearchBtn, &QPushButton::clicked, this, &WirelessWidget::vWLSSEARCHROUTER);
    connect(ui_->WLS_RTRCOPY_BTN, &QPushButton::clicked, this, &WirelessWidget::vWLSCOPYROUTER);
    connect(ui_->WLS_APPLY_BTN, &QPushButton::clicked, this, &WirelessWidget::iWLS_Write_Info);
    connect(ui_->WLS_CANCEL_BTN, &QPushButton::clicked, this, &QWidget::close);

    // The router panels stay hidden until a search finds a router.
    hideRouter();
    wls::Form current;
    if (readNow) {
        WirelessReadBlock block{};
        static_assert(sizeof block == WIRELESS_READ_BLOCK_SIZE);
        // A terminated copy of the address, so the other thread reads no shared state and the pipe
        // gets a terminated string even when ip_text fills its whole field.
        char host[sizeof device.ip_text];
        std::memcpy(host, device.ip_text, sizeof host);
        host[sizeof host - 1] = '\0';
        // The wizard is not shown yet, so the window that opens it is the one kept from closing
        // during the read; that window may be null.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An extender that does not answer holds the read up to its limit; the
        // window that opens the wizard goes on painting meanwhile.
        const bool read = RunOffGuiThread(parentWidget(), [&block, &host] {
            return bPipeGetWireless(host, reinterpret_cast<uint8_t*>(&block));
        });
        // A failed read leaves the form at its defaults.
        if (read)
            current = wls::FromReadBlock(block);
        QApplication::restoreOverrideCursor();
        // The block is wiped whether or not the read succeeded, since it may hold the extender's
        // passphrase and keys.
        WipeSecret(block);
    }
    setForm(current);
    // setForm has already copied the values into the fields, so the local copy is wiped.
    current.clear();
}

WirelessWidget::~WirelessWidget() { clearSecrets(); }

const DeviceRecord& WirelessWidget::extender() const
{
    // A selection outside the device count or the table gives this all-zero record instead of a
    // read past the table.
    static const DeviceRecord none{};
    const GuiState& g = Gui();
    if (g.selectedDevice < 0 || g.selectedDevice >= g.deviceCount || g.selectedDevice >= int(PIPE_MAX_DEVICES))
        return none;
    return g.devices[g.selectedDevice];
}

wls::Form WirelessWidget::form() const
{
    wls::Form f;
    f.ssid = ui_->WLS_SSID_LEdit->text();
    // The box's index is the SecurityType, since the enum follows the box's order.
    f.type = ui_->WLS_SecType_CBox->currentIndex();
    f.passphrase = ui_->WLS_SSID_Passphrase_LEdit->text();
    f.wepPassphrase = ui_->WLS_WEP_PHASE_LEDIT->text();
    f.keys[0] = ui_->WLS_WEP_KEY1_LEDIT->text();
    f.keys[1] = ui_->WLS_WEP_KEY2_LEDIT->text();
    f.keys[2] = ui_->WLS_WEP_KEY3_LEDIT->text();
    f.keys[3] = ui_->WLS_WEP_KEY4_LEDIT->text();
    f.auth = ui_->WLS_WEP_AUTH_CBX->currentIndex();
    f.strength = ui_->WLS_WEP_STR_CBX->currentIndex();
    const QRadioButton* radios[] = {ui_->WLS_WEP_KEY1_RDBTN, ui_->WLS_WEP_KEY2_RDBTN, ui_->WLS_WEP_KEY3_RDBTN,
                                    ui_->WLS_WEP_KEY4_RDBTN};
    // The group allows only one checked radio; with none checked, the key stays 0.
    for (int i = 0; i < 4; ++i)
        if (radios[i]->isChecked())
            f.selectedKey = i;
    return f;
}

void WirelessWidget::setForm(const wls::Form& f)
{
    ui_->WLS_SSID_LEdit->setText(f.ssid);
    ui_->WLS_SSID_Passphrase_LEdit->setText(f.passphrase);
    ui_->WLS_WEP_PHASE_LEDIT->setText(f.wepPassphrase);
    ui_->WLS_WEP_KEY1_LEDIT->setText(f.keys[0]);
    ui_->WLS_WEP_KEY2_LEDIT->setText(f.keys[1]);
    ui_->WLS_WEP_KEY3_LEDIT->setText(f.keys[2]);
    ui_->WLS_WEP_KEY4_LEDIT->setText(f.keys[3]);
    ui_->WLS_WEP_AUTH_CBX->setCurrentIndex(f.auth);
    ui_->WLS_WEP_STR_CBX->setCurrentIndex(f.strength);
    QRadioButton* radios[] = {ui_->WLS_WEP_KEY1_RDBTN, ui_->WLS_WEP_KEY2_RDBTN, ui_->WLS_WEP_KEY3_RDBTN,
                              ui_->WLS_WEP_KEY4_RDBTN};
    // A selected key outside 0 to 3 checks key 1.
    radios[f.selectedKey >= 0 && f.selectedKey < 4 ? f.selectedKey : 0]->setChecked(true);
    // The type is set last, after the fields it shows or hides have been filled.
    ui_->WLS_SecType_CBox->setCurrentIndex(f.type);
    vSlotSecTypeHdl(f.type);   // also when the index did not change
}

void WirelessWidget::vSlotSecTypeHdl(int index)
{
    // Types 0 to 2 are WPA. WPA2 (1) shows the passphrase row in a group 112 high; WEP (3) hides
    // that row at 84 and shows the WEP panel; None (4) shows neither.
    const bool wpa = index >= wls::kWpaWpa2 && index <= wls::kWpa;
    ui_->WLS_SSID_Passphrase_Lable->setVisible(wpa);
    ui_->WLS_SSID_Passphrase_LEdit->setVisible(wpa);
    // The group closes up over the hidden passphrase row.
    ui_->WLS_SettingGroup->setFixedHeight(wpa ? 112 : 84);
    ui_->wWEP->setVisible(index == wls::kWep);
}

void WirelessWidget::hideRouter()
{
    for (QWidget* w : {ui_->wROUTER1, ui_->wROUTER2, ui_->wROUTER3, ui_->wROUTER4})
        w->hide();
}

// Shows the settings of the record passed in; the passphrase and key go into labels that
// clearSecrets empties.
void WirelessWidget::showRouter(const RouterRecord& router)
{
    const QString model = DeviceText(extender().model);
    const QString mode = DeviceText(router.basic_encryption);
    ui_->WLS_RTRWarning_Lable->setText(
        T::tr("The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same "
          "setting to the %1 to make it a wireless extender for your router, or you can change the setting to "
          "create a separate wireless network.")
            .arg(model));
    textfit::FitWrappedText(ui_->WLS_RTRWarning_Lable);
    ui_->WLS_RTRSSID_Lable->setText(T::tr("Wireless Network Name(SSID) : %1").arg(DeviceText(router.ssid)));
    ui_->WLS_RTRTYPE_Lable->setText(T::tr("Wireless Security Type : %1").arg(mode));
    ui_->WLS_RTRPASS_Lable->setText(T::tr("Passphrase : %1").arg(DeviceText(router.wpa_passphrase)));
    ui_->WLS_RTR_WEP_AUTHTYPE_Lable->setText(T::tr("Authentication Type : %1").arg(DeviceText(router.wep_auth_type)));
    ui_->WLS_RTR_WEP_CURRENTSTR_Lable->setText(T::tr("Encryption Strenghth : %1").arg(DeviceText(router.wep_key_length)) +
                                               QStringLiteral("    ") + T::tr("Key : %1").arg(DeviceText(router.wep_key)));
    const bool wep = mode == QLatin1String("WEP");
    const bool none = mode == QLatin1String("None");
    ui_->wROUTER1->show();
    ui_->wROUTER2->show();
    // Panel 3, the passphrase line, shows for the WPA modes and for any unknown mode; panel 4, the
    // WEP line, shows only for WEP; None shows the first two panels alone.
    ui_->wROUTER3->setVisible(!wep && !none);
    ui_->wROUTER4->setVisible(wep);
}

// Turns the search, wROUTER2, settings, WEP and bottom-button panels on or off together; the pipe
// calls below are bracketed by it.
void WirelessWidget::setControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui_->wFindRouter), static_cast<QWidget*>(ui_->wROUTER2),
                       static_cast<QWidget*>(ui_->WLS_SettingGroup), static_cast<QWidget*>(ui_->wWEP),
                       static_cast<QWidget*>(ui_->wWLSSETTINGBOTTON)})
        w->setEnabled(enabled);
}

void WirelessWidget::critical(const QString& text)
{
    // Modal on this window; the object name tells this box apart from the information boxes.
    QMessageBox box(QMessageBox::Critical, T::tr("Invalid Entry"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("WirelessInvalidBox"));
    box.exec();
}

void WirelessWidget::information(const QString& title, const QString& text, const char* objectName)
{
    // The caller's objectName names the box, one name per kind of message.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(objectName));
    box.exec();
}

void WirelessWidget::vWLSSEARCHROUTER()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setControlsEnabled(false);
    GuiState& g = Gui();
    uint32_t count = 0;
    static_assert(sizeof(RouterRecord) == sizeof g.router);
    // The search runs on the GUI thread, and the record and count land in the shared state for
    // Copy to read later. A failed search counts as none found and wipes the record, so a later
    // Copy reads zeros.
    if (bPipeFindRouter(&count, g.router)) {
        g.routerCount = static_cast<int>(count);
    } else {
        g.routerCount = 0;
        WipeSecret(g.router);
    }
    setControlsEnabled(true);
    QApplication::restoreOverrideCursor();
    // A search that succeeds with a count of 0 takes the same path.
    if (g.routerCount == 0) {
        hideRouter();
        information(T::tr("Wireless Setting"), T::tr("No ORBANEX router found"), "WirelessNoRouterBox");
        return;
    }
    RouterRecord router;
    // showRouter reads a local copy, which is wiped afterwards.
    std::memcpy(&router, g.router, sizeof router);
    showRouter(router);
    WipeSecret(router);
}

void WirelessWidget::vWLSCOPYROUTER()
{
    RouterRecord router;
    // Copies whatever the last search left in the shared state; both the record and the form made
    // from it are wiped once the values are in the fields.
    std::memcpy(&router, Gui().router, sizeof router);
    wls::Form copied = wls::FromRouter(router);
    WipeSecret(router);
    setForm(copied);
    copied.clear();
}

int WirelessWidget::iGaeneratePassphase()
{
    const QString phrase = ui_->WLS_WEP_PHASE_LEDIT->text();
    // The passphrase must be 1 to 32 characters, counted as QString characters; otherwise nothing
    // is generated and 0 is returned.
    if (phrase.isEmpty() || phrase.size() > 32) {
        critical(T::tr("Please enter a passphrase (up to 32 characters) to generate the keys"));
        return 0;
    }
    const QByteArray bytes = phrase.toUtf8();
    QLineEdit* edits[] = {ui_->WLS_WEP_KEY1_LEDIT, ui_->WLS_WEP_KEY2_LEDIT, ui_->WLS_WEP_KEY3_LEDIT,
                          ui_->WLS_WEP_KEY4_LEDIT};
    // Key 1 is selected whichever strength is chosen.
    ui_->WLS_WEP_KEY1_RDBTN->setChecked(true);
    int ok = 0;
    // 64-bit: four keys, one per field, each read up to its terminator or 30 characters.
    if (ui_->WLS_WEP_STR_CBX->currentIndex() == 0) {
        char keys[4][30] = {};
        if (bPipeMakeWep64Keys(bytes.constData(), keys[0], keys[1], keys[2], keys[3])) {
            for (int i = 0; i < 4; ++i)
                edits[i]->setText(QString::fromLatin1(keys[i], ::strnlen(keys[i], 30)));
            ok = 1;
        }
        WipeSecret(keys);
    } else {
        // 128-bit: one key, put into all four fields.
        char key[120] = {};
        if (bPipeMakeWep128Key(bytes.constData(), key)) {
            for (QLineEdit* e : edits)
                e->setText(QString::fromLatin1(key, ::strnlen(key, sizeof key)));
            ok = 1;
        }
        WipeSecret(key);
    }
    setFocus();
    // Returns 1 when keys were made, and 0 when the pipe call failed, in which case the key fields
    // keep their old texts.
    return ok;
}

int WirelessWidget::iWLS_Write_Info()
{
    // Nothing is sent when validation fails, and the form is wiped before the message shows.
    wls::Form f = form();
    const QString error = wls::ValidationError(f);
    if (!error.isEmpty()) {
        f.clear();
        critical(error);
        return 0;
    }
    const DeviceRecord& device = extender();
    const wls::Target target = wls::TargetFor(device.model);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setControlsEnabled(false);

    WirelessSettingsBlock block;
    // The type is kept here because clear() resets the form to kNone.
    const int type = f.type;
    // If FillBlock fails, nothing is sent and failure is reported below.
    bool ok = wls::FillBlock(f, device.ip_text, target.region, &block);
    f.clear();
    if (ok) {
        // WPA, WPA2 and the mixed mode all go by the WPA command.
        if (type == wls::kWep)
            ok = bPipeSetWirelessWep(device.mac_text, block);
        else if (type == wls::kNone)
            ok = bPipeSetWirelessOpen(device.mac_text, block);
        else
            ok = bPipeSetWirelessWpa(device.mac_text, block);
    }
    WipeSecret(block);

    // The extender reloads its wireless side meanwhile.
    ShowWaitingWindow(this, target.waitMs);
    // The busy cursor stays through the wait, 45 or 60 seconds by TargetFor unless the wait is cut
    // short, and the result shows only after it.
    QApplication::restoreOverrideCursor();
    information(T::tr("Information"), ok ? T::tr("Wireless setting successful\n") : T::tr("Wireless setting fail"),
                "WirelessResultBox");
    setControlsEnabled(true);
    // The wizard closes after one Apply whatever the result; the return is 1 on success.
    close();
    return ok ? 1 : 0;
}

void WirelessWidget::clearSecrets()
{
    // The SSID field stays; only the secret fields and the router labels showing secrets are
    // emptied.
    for (QLineEdit* e : {ui_->WLS_SSID_Passphrase_LEdit, ui_->WLS_WEP_PHASE_LEDIT, ui_->WLS_WEP_KEY1_LEDIT,
                         ui_->WLS_WEP_KEY2_LEDIT, ui_->WLS_WEP_KEY3_LEDIT, ui_->WLS_WEP_KEY4_LEDIT})
        e->setText(QString());   // setText, unlike clear(), also drops the undo history
    for (QLabel* l : {ui_->WLS_RTRPASS_Lable, ui_->WLS_RTR_WEP_CURRENTSTR_Lable})
        l->clear();
}

void WirelessWidget::done(int result)
{
    // Closing the dialog rejects it, which passes through done, so the secrets leave the fields as
    // soon as the window ends, not only at destruction.
    clearSecrets();
    QVimboBaseWidget::done(result);
}

void WirelessWidget::placeAdvancedLink()
{
    // The link follows the sentence it completes, whatever that sentence's
    // length in the language shown; the row ends where the line below does.
    QLabel* text = ui_->WLS_AdvLable1;
    QLabel* link = ui_->WLS_AdvLink;
    text->ensurePolished();
    link->ensurePolished();
    const int end = ui_->WLS_AdvLable2->geometry().right();
    // Example: AdvLable1 at x 10 wanting 200, with the second line ending at 330, puts the link at
    // 214 with width 117; a text wanting 400 is cut to 320, and the link gets width 0.
    const int textWidth = std::min(text->sizeHint().width(), end - text->x());
    text->resize(textWidth, text->height());
    const int linkX = text->x() + textWidth + 4;
    link->setGeometry(linkX, link->y(), std::max(0, end - linkX + 1), link->height());
}
