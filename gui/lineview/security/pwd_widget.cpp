/*
 * Runs the device password dialog of a key change, with one row per device index showing name, MAC
 * and a password cell. The PWDLineEdit editor fills that cell in the XXXX-XXXX-XXXX-XXXX form. OK
 * moves each remote to the new key with its typed password and sets the local adapter only at the
 * end, so until then moved remotes can still be brought back to the key it holds. moved_ and
 * movedPasswords_ record, by matching position, the rows that already moved, across Retry rounds.
 * done() brings those rows back if the window closes early, and every exit wipes the typed
 * secrets.
 */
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

// Four groups of four letters joined by dashes, 19 characters in all. The editor's validator lets
// partial input through while typing, while CompletePassword anchors the same pattern so only
// finished text passes.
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
    // Example: after "ABCD-", a backspace leaves "ABCD"; typing "E" at the end then gives "ABCD-E"
    // instead of "ABCDE", which would not fit the pattern.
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
    // Typing the fourth letter of a group adds its dash at once, so "ABC" plus "D" becomes
    // "ABCD-".
    if (n == 4 || n == 9 || n == 14)
        setText(text() + QLatin1Char('-'));
}

void PWDLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selecting is deferred to the event loop so it runs after the focus change has finished
    // placing the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

QWidget* PWDEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new PWDLineEdit(parent);
}

void PWDEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // Only text that has a dash and is not the invitation opens in the editor; the invitation
    // opens as an empty field.
    static_cast<QLineEdit*>(editor)->setText(text.contains(QLatin1Char('-')) && !text.startsWith(QLatin1Char('<'))
                                                 ? text
                                                 : QString());
}

void PWDEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The text is stored as typed, complete or not; completeness is checked only when OK is
    // pressed.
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
        // The local adapter (location 0) gets the fixed text and cannot be edited. A remote shows
        // a stored password when the password file has one containing a dash, and the invitation
        // otherwise.
        if (r.location == 0) {
            cell = QString::fromLatin1(kLocalPassword);
            editable = false;
        } else {
            QByteArray stored;
            if (iGetParaFromPWDtxt(MacTextOf(r), &stored) && stored.contains('-'))
                cell = QString::fromLatin1(stored);
            // The copy read from the file is wiped whether or not it was used.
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

    // This is connected after the rows are filled, so building them does not trigger it.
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
        // Signals are blocked so that setting the text does not fire cellChanged into this slot
        // again.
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
    // Re-enables the controls that vHandlePWDProcess disabled; the caller returns right after
    // this.
    setButtonsEnabled(true);
}

// Moves the remotes one by one with the typed passwords (each watched until it
// left the network), then the local adapter last: only when every remote moved,
// or the person chose to leave the rest behind. A password not taken is asked
// again; Cancel brings the remotes that moved back.
void PWDWidget::vHandlePWDProcess()
{
    setButtonsEnabled(false);
    repaint();
    const GuiState& g = Gui();
    for (int row = 0; row < devices_.size(); ++row) {
        const QString text = ui_->PWDTable->item(row, 2)->text();
        // Every remote not yet moved needs a complete password before any device is touched, and
        // the first failing row stops the process here.
        if (g.devices[devices_[row]].location != 0 && !moved_.contains(row) && !CompletePassword(text)) {
            failRow(row);
            return;
        }
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray network = networkPassword_.toLatin1();
    QList<int> failed;
    int localRow = -1;
    for (int row = 0; row < devices_.size(); ++row) {
        const DeviceRecord& r = g.devices[devices_[row]];
        if (r.location == 0) {
            localRow = row;
            continue;
        }
        if (moved_.contains(row))
            continue;
        QByteArray password = ui_->PWDTable->item(row, 2)->text().toLatin1();
        // Any outcome other than KEY_MOVE_MOVED counts as a failure for this round.
        if (MoveRemoteKey(this, r, password, network) == KEY_MOVE_MOVED) {
            moved_.append(row);
            movedPasswords_.append(password);
            iSetParaFromPWDtxt(MacTextOf(r), password);   // proven: it took the key
        } else {
            failed.append(row);
            WipeSecret(password);
        }
    }
    if (!failed.isEmpty()) {
        QString names;
        for (int row : failed) {
            const DeviceRecord& r = g.devices[devices_[row]];
            names += ui_->PWDTable->item(row, 0)->text() + QLatin1Char(' ') + QString::fromLatin1(MacTextOf(r)) +
                     QLatin1Char('\n');
        }
        QApplication::restoreOverrideCursor();
        const auto answer = AskAboutRemotesLeft(this, names);
        if (answer == QMessageBox::Retry) {
            WipeSecret(network);
            // Retry keeps moved_, so the next OK skips the remotes that already moved and asks
            // only for the failed ones.
            failRow(failed.first());
            for (int row : failed) {
                const QSignalBlocker block(ui_->PWDTable);
                ui_->PWDTable->item(row, 2)->setText(unknownCellText());
            }
            return;
        }
        // Cancel, or closing the question, brings the moved remotes back and leaves the local
        // adapter untouched.
        if (answer != QMessageBox::Yes) {
            WipeSecret(network);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            bringMovedBack();
            QApplication::restoreOverrideCursor();
            setButtonsEnabled(true);
            emit vPWDSUCESSandClose();
            return;
        }
        // The answer was Yes: the local adapter moves with the failed remotes left behind, and
        // allOk stays false below because failed is not empty.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    bool allOk = failed.isEmpty(), wireless = false, usb = false;
    QList<QByteArray> macs;
    for (int row : moved_)
        macs.append(MacTextOf(g.devices[devices_[row]]));
    if (localRow >= 0) {
        const DeviceRecord& local = g.devices[devices_[localRow]];
        // The local adapter is set last. A failure here also marks the change as failed, and its
        // MAC is checked in the closing scan either way.
        if (bPipeSetNetworkKey(false, local.mac, network.constData(), kLocalPassword))
            WaitAfterKey(local);
        else
            allOk = false;
        macs.append(MacTextOf(local));
    }
    // The longer waits are chosen from every device in the dialog, not only the moved ones: any
    // KLBW or KWX6100 gives 45000 ms, otherwise any KLU gives 25000 ms.
    for (int row = 0; row < devices_.size(); ++row) {
        const DeviceRecord& r = g.devices[devices_[row]];
        wireless = wireless || ModelStartsWith(r, "KLBW") || ModelStartsWith(r, "KWX6100");
        usb = usb || ModelStartsWith(r, "KLU");
    }
    // Clearing moved_ before closing keeps done() from bringing back remotes that are meant to
    // stay on the new key.
    forgetMoves();
    WipeSecret(network);
    if (wireless)
        ShowWaitingWindow(this, 45000);
    else if (usb)
        ShowWaitingWindow(this, 25000);
    // The closing scan confirms: every adapter that moved is back in sight.
    bool scanned = false;
    // A failed scan also counts as failure, since nothing is known about the devices then.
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

void PWDWidget::forgetMoves()
{
    moved_.clear();
    for (QByteArray& p : movedPasswords_)
        WipeSecret(p);
    movedPasswords_.clear();
}

// The remotes that moved come back to the key the local adapter still holds.
void PWDWidget::bringMovedBack()
{
    QList<int> devices;
    for (int row : moved_)
        devices.append(devices_[row]);
    // movedPasswords_ lines up with moved_ by position, so each device gets back the password it
    // moved with.
    const QList<int> stranded = MoveRemotesBack(this, devices, movedPasswords_);
    forgetMoves();
    ReportNotBroughtBack(this, stranded);
}

void PWDWidget::wipeSecrets()
{
    WipeSecret(networkPassword_);
    // An editor that is still open would keep its text, so it is cleared as well.
    if (QWidget* editor = ui_->PWDTable->findChild<PWDLineEdit*>())
        static_cast<QLineEdit*>(editor)->clear();
    // Signals stay blocked so that vHandleTableClick does not turn the blanked cells back into the
    // invitation.
    const QSignalBlocker block(ui_->PWDTable);
    for (int row = 0; row < ui_->PWDTable->rowCount(); ++row)
        if (QTableWidgetItem* it = ui_->PWDTable->item(row, 2))
            it->setText(QString());
}

void PWDWidget::done(int result)
{
    // Only remotes from an unfinished change are listed here, because a completed OK has already
    // cleared moved_.
    if (!moved_.isEmpty()) {
        // Closed with remotes moved and the local adapter not: they come back.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bringMovedBack();
        QApplication::restoreOverrideCursor();
    }
    wipeSecrets();
    QVimboBaseWidget::done(result);
}
