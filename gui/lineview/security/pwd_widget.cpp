#include "security/pwd_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "app/secrets.h"
#include "pipe_client.h"
#include "security/key_steps.h"
#include "ui_pwd_widget.h"
#include "widgets/header_fit.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <cstring>

namespace {

const char* const kPasswordPattern = "([a-zA-Z][a-zA-Z][a-zA-Z][a-zA-Z]-){3}[a-zA-Z][a-zA-Z][a-zA-Z][a-zA-Z]";
// The local device takes its key without a device password.
const char* const kLocalPassword = "XXXX-XXXX-XXXX-XXXX";

bool CompletePassword(const QString& text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QLatin1String(kPasswordPattern)));
    return re.match(text).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------------------
// The editor
// ---------------------------------------------------------------------------

PWDLineEdit::PWDLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPasswordPattern)), this));
}

void PWDLineEdit::keyPressEvent(QKeyEvent* event)
{
    // A letter typed where a dash was taken back brings the dash first.
    const int before = text().size();
    if ((before == 4 || before == 9 || before == 14) && cursorPosition() == before &&
        event->text().size() == 1 && event->text()[0].isLetter())
        setText(text() + QLatin1Char('-'));
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Backspace)
        return;   // deleting never grows the text
    const QString upper = text().toUpper();
    if (upper != text())
        setText(upper);
    const int n = text().size();
    if (n == 4 || n == 9 || n == 14)
        setText(text() + QLatin1Char('-'));
}

void PWDLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

QWidget* PWDEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new PWDLineEdit(parent);
}

void PWDEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    static_cast<QLineEdit*>(editor)->setText(text.contains(QLatin1Char('-')) && !text.startsWith(QLatin1Char('<'))
                                                 ? text
                                                 : QString());
}

void PWDEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

// ---------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------

QString PWDWidget::unknownCellText() { return tr("< Double click here to enter the Password >"); }

PWDWidget::PWDWidget(const QList<int>& devices, const QString& networkPassword, QWidget* parent)
    : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::PWDWidget>()), devices_(devices),
      networkPassword_(networkPassword)
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    setFixedSize(470, 355);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    ui_->PWDPic->setPixmap(QPixmap(AssetPath(QStringLiteral("res/password.png"))));

    QTableWidget* t = ui_->PWDTable;
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels({tr("Device Name"), tr("MAC Address"), tr("Device Password")});
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    t->setColumnWidth(0, 84);
    t->setColumnWidth(1, 106);
    t->horizontalHeader()->setStretchLastSection(true);
    FitHeaderSections(t);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::SelectedClicked);
    t->setItemDelegateForColumn(2, new PWDEditorDelegate(t));
    t->setRowCount(static_cast<int>(devices_.size()));
    const GuiState& g = Gui();
    for (int row = 0; row < devices_.size(); ++row) {
        const DeviceRecord& r = g.devices[devices_[row]];
        const QString name = DeviceText(r.name);
        auto* nameItem = new QTableWidgetItem(name.isEmpty() ? tr("un-named") : name);
        auto* macItem = new QTableWidgetItem(QString::fromLatin1(MacTextOf(r)));
        QString cell = unknownCellText();
        bool editable = true;
        if (r.location == 0) {
            cell = QString::fromLatin1(kLocalPassword);
            editable = false;
        } else {
            QByteArray stored;
            if (iGetParaFromPWDtxt(MacTextOf(r), &stored) && stored.contains('-'))
                cell = QString::fromLatin1(stored);
            WipeSecret(stored);
        }
        auto* pwdItem = new QTableWidgetItem(cell);
        for (QTableWidgetItem* it : {nameItem, macItem})
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        if (!editable)
            pwdItem->setFlags(pwdItem->flags() & ~Qt::ItemIsEditable);
        t->setItem(row, 0, nameItem);
        t->setItem(row, 1, macItem);
        t->setItem(row, 2, pwdItem);
    }

    connect(t, &QTableWidget::cellChanged, this, &PWDWidget::vHandleTableClick);
    connect(ui_->PWDOkBtn, &QPushButton::clicked, this, &PWDWidget::vHandlePWDProcess);
    connect(ui_->PWDCancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &PWDWidget::vPWDSUCESSandClose, this, &QWidget::close);
}

PWDWidget::~PWDWidget() { wipeSecrets(); }

void PWDWidget::vHandleTableClick(int row, int column)
{
    // An editor closed empty shows the invitation again.
    QTableWidgetItem* item = ui_->PWDTable->item(row, column);
    if (column == 2 && item && item->text().isEmpty()) {
        const QSignalBlocker block(ui_->PWDTable);
        item->setText(unknownCellText());
    }
}

void PWDWidget::setButtonsEnabled(bool enabled)
{
    ui_->PWDOkBtn->setEnabled(enabled);
    ui_->PWDCancelBtn->setEnabled(enabled);
    ui_->PWDTable->setEnabled(enabled);
}

void PWDWidget::failRow(int row)
{
    {
        const QSignalBlocker block(ui_->PWDTable);
        ui_->PWDTable->item(row, 2)->setText(unknownCellText());
    }
    QMessageBox::information(this, tr("Information"),
                             tr("The Device Password is incorrect. Please retype the Device Password."));
    setButtonsEnabled(true);
}

// Re-installs the network's current key with the typed password. A device
// given a key sealed with a wrong password confirms all the same, so this
// proves the password only as far as the backend can; the key pass below
// reads the network back and reports a device that did not follow.
bool PWDWidget::verify(int row)
{
    const QString text = ui_->PWDTable->item(row, 2)->text();
    if (!text.contains(QLatin1Char('-')))
        return false;
    if (text == QLatin1String(kLocalPassword))
        return true;
    const GuiState& g = Gui();
    const DeviceRecord& r = g.devices[devices_[row]];
    if (r.location == 0)
        return true;
    if (!CompletePassword(text))
        return false;
    QByteArray password = text.toLatin1();
    const uint8_t* networkKey = g.devices[0].nmk;
    const bool ok = bPipeSetDeviceKey(r.mac, password.constData(), networkKey);
    if (ok) {
        iSetParaFromPWDtxt(MacTextOf(r), password);
        WaitAfterKey(r);
    }
    WipeSecret(password);
    return ok;
}

void PWDWidget::vHandlePWDProcess()
{
    setButtonsEnabled(false);
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int row = 0; row < devices_.size(); ++row) {
        if (!verify(row)) {
            QApplication::restoreOverrideCursor();
            failRow(row);
            return;
        }
    }

    const GuiState& g = Gui();
    QByteArray network = networkPassword_.toLatin1();
    bool allOk = true, wireless = false, usb = false;
    QList<QByteArray> macs;
    for (int row = 0; row < devices_.size(); ++row) {
        const DeviceRecord& r = g.devices[devices_[row]];
        QByteArray device = ui_->PWDTable->item(row, 2)->text().toLatin1();
        if (bPipeSetNetworkKey(r.location != 0, r.mac, network.constData(), device.constData()))
            WaitAfterKey(r);
        else
            allOk = false;
        WipeSecret(device);
        macs.append(MacTextOf(r));
        wireless = wireless || ModelStartsWith(r, "KLBW") || ModelStartsWith(r, "KWX6100");
        usb = usb || ModelStartsWith(r, "KLU");
    }
    WipeSecret(network);
    if (wireless)
        ShowWaitingWindow(this, 45000);
    else if (usb)
        ShowWaitingWindow(this, 25000);
    // The devices confirm a key even when it did not reach its target: only
    // the network read back tells whether every one of them followed.
    bool scanned = false;
    if (!MissingFromNetwork(macs, &scanned).isEmpty() || !scanned)
        allOk = false;
    QApplication::restoreOverrideCursor();
    if (allOk) {
        QMessageBox::information(this, tr("Information"), tr("Encryption Key was changed successfully."));
        succeeded_ = true;
    } else {
        QMessageBox::information(this, tr("Information"),
                                 tr("Changing Encryption Key failed in one or more device(s) due to invalid password."));
    }
    setButtonsEnabled(true);
    emit vPWDSUCESSandClose();
}

void PWDWidget::wipeSecrets()
{
    WipeSecret(networkPassword_);
    if (QWidget* editor = ui_->PWDTable->findChild<PWDLineEdit*>())
        static_cast<QLineEdit*>(editor)->clear();
    const QSignalBlocker block(ui_->PWDTable);
    for (int row = 0; row < ui_->PWDTable->rowCount(); ++row)
        if (QTableWidgetItem* it = ui_->PWDTable->item(row, 2))
            it->setText(QString());
}

void PWDWidget::done(int result)
{
    wipeSecrets();
    QVimboBaseWidget::done(result);
}
