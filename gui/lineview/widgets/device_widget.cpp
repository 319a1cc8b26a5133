/*
 * Renames one device, the one at the given index in the shared table. DeviceNameValidator rejects
 * each keystroke that textrules refuses and signals the refused character, and sayRefused shows it
 * in a tooltip with the naming rule. OK checks the whole name again with
 * textrules::DeviceNameProblem and sends the adapter's one-byte form of it over the pipe. It then
 * waits as actions::WaitFor prescribes for the model, reports the result and closes.
 */
#include "widgets/device_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "map/device_actions.h"
#include "pipe_client.h"
#include "ui_device_widget.h"
#include "widgets/scan_widget.h"

#include "common/text_rules.h"
#include "widgets/text_fit.h"
#include "widgets/window_frame.h"

#include <QIcon>
#include <QMessageBox>
#include <QToolTip>

#include <cstring>

QValidator::State DeviceNameValidator::validate(QString& input, int&) const
{
    // Checks code points, not UTF-16 units, so a character outside the basic plane is tested
    // whole; the first refused one is signalled and the edit rejected.
    for (const char32_t c : input.toUcs4()) {
        if (!textrules::DeviceNameChar(c)) {
            emit refused(QString::fromUcs4(&c, 1));
            return Invalid;
        }
    }
    // The length limit counts UTF-16 units.
    if (input.size() > static_cast<qsizetype>(textrules::kDeviceNameMaxChars))
        return Invalid;
    // Empty is Intermediate, so the field may be cleared while typing; OK still refuses an empty
    // name.
    return input.isEmpty() ? Intermediate : Acceptable;
}

DEVICEWIDGET::DEVICEWIDGET(int index, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DEVICEWIDGET>()), index_(index)
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    setFixedSize(360, 98);
    textfit::FitLabelColumn({ui_->label});
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    const DeviceRecord& r = Gui().devices[index];
    const QString name = DeviceText(r.name);
    // The text is selected below, so typing replaces it at once.
    ui_->lineEdit->setText(name.isEmpty() ? tr("un-named") : name);
    auto* validator = new DeviceNameValidator(ui_->lineEdit);
    ui_->lineEdit->setValidator(validator);
    connect(validator, &DeviceNameValidator::refused, this, &DEVICEWIDGET::sayRefused);
    // With no character, the tooltip states the rule alone.
    ui_->lineEdit->setToolTip(refusalTip(QString()));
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

QString DEVICEWIDGET::refusalText(const QString& character)
{
    const QString rule = tr("A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, "
                            "the Western European letters such as ä, é, ñ and ß included.");
    if (character.isEmpty())
        return rule;
    // For example, a refused character c gives a first line saying "c" cannot be stored, followed
    // by the rule.
    return tr("\"%1\" cannot be stored in the device.").arg(character) + QLatin1Char('\n') + rule;
}

QString DEVICEWIDGET::refusalTip(const QString& character)
{
    // Rich text, so that the tip wraps instead of running off the screen.
    return QStringLiteral("<p>%1</p>")
        .arg(refusalText(character).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void DEVICEWIDGET::sayRefused(const QString& character)
{
    // Shown where the typing is; the field keeps what it held.
    QLineEdit* edit = ui_->lineEdit;
    // Appears just below the field's left edge and stays up to 10 seconds.
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), refusalTip(character), edit, QRect(), 10000);
}

void DEVICEWIDGET::vslotDEVNameOK()
{
    // Controls go off and repaint at once, because the pipe call and the waits below block the
    // event loop.
    setControlsEnabled(false);
    repaint();
    setCursor(Qt::WaitCursor);
    const QString name = ui_->lineEdit->text();
    // The rule of every tool (plexctl's too): what the adapter's field holds.
    const QByteArray typed = name.toUtf8();
    if (!textrules::DeviceNameProblem(std::string_view(typed.constData(), typed.size())).empty()) {
        // Empty, or a text the field never took from typing (a translated "un-named").
        QString text = tr("The device name entered is invalid.");
        if (!name.isEmpty())
            text += QLatin1Char('\n') + refusalText(QString());
        QMessageBox::critical(this, tr("Device Name"), text);
        setCursor(Qt::ArrowCursor);
        setControlsEnabled(true);
        ui_->lineEdit->setFocus();
        return;
    }
    // A copy, so mac and model stay fixed through the calls and waits below.
    const DeviceRecord r = Gui().devices[index_];
    // Latin-1, one byte per character, as the adapter's field holds names.
    const std::string bytes = textrules::DeviceNameBytes(std::string_view(typed.constData(), typed.size()));
    if (bPipeSetDeviceName(r.mac, bytes.c_str())) {
        // The pause, the extender reload and the wait come from the rename action for this model;
        // a zero pause is skipped.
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
    // Closes after both success and failure.
    close();
    setCursor(Qt::ArrowCursor);
}

void DEVICEWIDGET::vslotDEVNameCancel() { close(); }
