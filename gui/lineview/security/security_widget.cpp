/*
 * Runs the security wizard. fillTable copies the shared device table into a grid with a checkbox
 * and a password cell per device. vSecNmkProcess then takes the chosen key and the checked rows
 * down one of three paths: the local adapter alone, the PWDWidget dialog when a chosen row has no
 * password, or applyAllKnown, which moves each remote and then the local adapter. pendingKey_,
 * moved_ and movedPasswords_ carry a change across a Retry, so a cancel or close can bring the
 * moved remotes back through bringMovedBack. Refresh runs the MainPrgrssThread worker under
 * Gui().busy and draws turning bars over the hidden table until vScanNotify sees step 100.
 */
#include "security/security_widget.h"

#include "app/assets.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "app/secrets.h"
#include "map/main_prgrss_thread.h"
#include "map/main_widget.h"
#include "pipe_client.h"
#include "security/key_steps.h"
#include "security/pwd_widget.h"
#include "ui_security_widget.h"
#include "widgets/busy_indicator.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>

#include <cstring>

namespace {

// Passed as the device password whenever the local adapter is given a key; no password is typed
// for the local row.
const char* const kLocalPassword = "XXXX-XXXX-XXXX-XXXX";
// Item data role of a remote's password cell that holds the unmasked password; the display text
// holds only the mask, so applying reads this role.
constexpr int kPasswordRole = Qt::UserRole + 1;

// The table's texts have their own context; callers mark them with
// QT_TRANSLATE_NOOP so that lupdate collects them.
QString TableText(const char* text) { return QCoreApplication::translate("securityWidget", text); }

// The result may be empty; each caller puts the translated "un-named" in its place.
QString NameOf(const DeviceRecord& r) { return DeviceText(r.name); }

// Length 8-64, and only what the backend's password check takes (no control
// characters, nothing beyond 7-bit): a key other tools derive the same way.
bool KeyAcceptable(const QString& key)
{
    // Counts UTF-16 units: a 7-character or a 65-character key is refused.
    if (key.size() < 8 || key.size() > 64)
        return false;
    // Every accepted character lies between 0x20 and 0x7F, so the toLatin1 conversion in
    // vSecNmkProcess loses nothing.
    for (QChar c : key)
        if (c.unicode() < 0x20 || c.unicode() > 0x7F)
            return false;
    return true;
}

bool CompletePassword(const QString& text)
{
    // Four groups of four capital letters joined by dashes, 19 characters in all; lower case,
    // digits or a missing group fail. The pattern is compiled once, on the first call.
    static const QRegularExpression re(QStringLiteral("^([A-Z]{4}-){3}[A-Z]{4}$"));
    return re.match(text).hasMatch();
}

QString Masked(const QByteArray& password)
{
    // Keeps each dash and turns every other byte into a bullet, so four groups of four come out as
    // four groups of four bullets.
    QString masked;
    for (char c : password)
        masked += c == '-' ? QChar(u'-') : QChar(0x2022);   // a bullet narrow enough for the column
    return masked;
}

}  // namespace

SecurityWidget::SecurityWidget(QWidget* parent) : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::SecurityWidget>())
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    setFixedSize(640, 435);
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    // Shows the default network password beside its radio button.
    ui_->SecPassDefault->setText(QString::fromLatin1(kDefaultNetworkPassword));

    QTableWidget* t = ui_->SecTable;
    // Column 0 holds the checkbox with the name, 1 the model, 2 the MAC and 3 the password; only
    // column 3 gets the password editor delegate.
    t->setColumnCount(4);
    t->setHorizontalHeaderLabels({TableText(QT_TRANSLATE_NOOP("securityWidget", "Device Name")),
                                  TableText(QT_TRANSLATE_NOOP("securityWidget", "Model")),
                                  TableText(QT_TRANSLATE_NOOP("securityWidget", "MAC Address")),
                                  TableText(QT_TRANSLATE_NOOP("securityWidget", "Device Password"))});
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->setAlternatingRowColors(true);
    // A remote's password cell takes a password typed anew (a stored one
    // may be the wrong one).
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    t->setItemDelegateForColumn(3, new PWDEditorDelegate(t));
    // Every item change reaches passwordEdited, which ignores everything but remote password
    // cells; fillTable, passwordEdited and markRow block signals so their own writes do not come
    // back here.
    connect(t, &QTableWidget::itemChanged, this, &SecurityWidget::passwordEdited);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setColumnWidth(0, 150);
    t->setColumnWidth(1, 100);
    t->setColumnWidth(2, 140);
    t->horizontalHeader()->setStretchLastSection(true);

    boxes_ = new QButtonGroup(this);
    // Non-exclusive, so each box toggles alone; the id given in fillTable is both row and device
    // index, which slotBoxStateChanged uses to index selected_.
    boxes_->setExclusive(false);
    connect(boxes_, &QButtonGroup::idClicked, this, &SecurityWidget::slotBoxStateChanged);

    thread_ = new MainPrgrssThread(this);
    // Progress arrives queued on the GUI thread; only step 100 does anything in vScanNotify.
    connect(thread_, &MainPrgrssThread::notify, this, &SecurityWidget::vScanNotify, Qt::QueuedConnection);
    connect(ui_->SecRefreshBtn, &QPushButton::clicked, this, &SecurityWidget::vSecRefresh);
    connect(ui_->SecAddSecDevicesBtn, &QPushButton::clicked, this, &SecurityWidget::vSecNmkProcess);
    connect(ui_->SecurityCloseBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->radioButton, &QRadioButton::clicked, this, &SecurityWidget::vfnSetFocusOnEdit);
    connect(ui_->radioButton_2, &QRadioButton::clicked, this, &SecurityWidget::vfnSetFocusOnDeafultRadio);
    // Focus entering the key field checks its radio button (see eventFilter).
    ui_->SecNMKLineEdit->installEventFilter(this);
    // Opened over the main window, the wizard's changes reach its map; queued,
    // so the refresh starts once the wizard is gone.
    if (auto* main = qobject_cast<MainWidget*>(parent))
        connect(this, &SecurityWidget::networkChanged, main, &MainWidget::vMainRefresh, Qt::QueuedConnection);

    fillTable();
}

SecurityWidget::~SecurityWidget()
{
    // Blocks until the worker thread finishes, since the thread object is destroyed along with
    // this widget; then the typed key, the pending key and the moved remotes' passwords are
    // cleared.
    thread_->wait();
    ui_->SecNMKLineEdit->clear();
    WipeSecret(pendingKey_);
    for (QByteArray& p : movedPasswords_)
        WipeSecret(p);
}

// Needs both conditions: busy alone may be set by the main window's refresh, not by this worker.
bool SecurityWidget::refreshing() const { return thread_->isRunning() && Gui().busy; }

void SecurityWidget::fillTable()
{
    const GuiState& g = Gui();
    QTableWidget* t = ui_->SecTable;
    // No itemChanged reaches passwordEdited while the rows are rebuilt.
    const QSignalBlocker block(t);
    // Old checkboxes leave the group, so its ids start again from the new rows.
    for (QAbstractButton* b : boxes_->buttons())
        boxes_->removeButton(b);
    t->clearContents();
    t->setRowCount(g.deviceCount);
    // Every entry is cleared; the loop sets each existing row back to true, because each box
    // starts checked.
    selected_.fill(false);
    // Row 0 is taken as the local adapter for the warning line; with no devices the line is empty.
    if (g.deviceCount > 0) {
        const DeviceRecord& local = g.devices[0];
        ui_->SecPassLocalWarning->setText(
            tr("%1Password is not require for local device (%2, %3 )%4")
                .arg(QStringLiteral("<font face=\"Arial\" size=3 color=blue><B>"), NameOf(local).toHtmlEscaped(),
                     QString::fromLatin1(MacTextOf(local)), QStringLiteral("</B></font>")));
    } else {
        ui_->SecPassLocalWarning->clear();
    }
    for (int i = 0; i < g.deviceCount; ++i) {
        const DeviceRecord& r = g.devices[i];
        const QString name = NameOf(r);
        auto* box = new QCheckBox(name.isEmpty() ? TableText(QT_TRANSLATE_NOOP("securityWidget", "un-named")) : name);
        box->setObjectName(QStringLiteral("SecBox%1").arg(i));
        box->setChecked(true);
        boxes_->addButton(box, i);
        selected_[static_cast<size_t>(i)] = true;
        t->setCellWidget(i, 0, box);
        // An empty item under the checkbox gives column 0 an item whose flags can be made
        // non-editable.
        t->setItem(i, 0, new QTableWidgetItem());
        t->setItem(i, 1, new QTableWidgetItem(DeviceText(r.model)));
        t->setItem(i, 2, new QTableWidgetItem(QString::fromLatin1(MacTextOf(r))));
        // A stored password is shown masked; the cell keeps it for applying.
        auto* cell = new QTableWidgetItem();
        // The local row shows fixed text and cannot be edited: it needs no password.
        if (r.location == 0) {
            cell->setText(QStringLiteral("xxxx-xxxx-xxxx-xxxx"));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        } else {
            QByteArray stored;
            // Only a stored value containing a dash is used. Otherwise the cell stays empty, and
            // vSecNmkProcess reads an empty cell as a missing password and opens the password
            // dialog.
            if (iGetParaFromPWDtxt(MacTextOf(r), &stored) && stored.contains('-')) {
                cell->setData(kPasswordRole, QString::fromLatin1(stored));
                cell->setText(Masked(stored));
            }
            // The local copy is wiped whether or not it was used; the cell keeps its own QString.
            WipeSecret(stored);
        }
        for (int c = 1; c < 3; ++c)
            t->item(i, c)->setFlags(t->item(i, c)->flags() & ~Qt::ItemIsEditable);
        t->item(i, 0)->setFlags(t->item(i, 0)->flags() & ~Qt::ItemIsEditable);
        t->setItem(i, 3, cell);
    }
}

void SecurityWidget::slotBoxStateChanged(int id)
{
    // Ids outside selected_ are ignored.
    if (id >= 0 && id < static_cast<int>(selected_.size()))
        selected_[static_cast<size_t>(id)] = boxes_->button(id)->isChecked();
}

void SecurityWidget::setControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui_->SecTable), static_cast<QWidget*>(ui_->SecRefreshBtn),
                       static_cast<QWidget*>(ui_->SecAddSecDevicesBtn), static_cast<QWidget*>(ui_->SecurityCloseBtn),
                       static_cast<QWidget*>(ui_->radioButton), static_cast<QWidget*>(ui_->radioButton_2)})
        w->setEnabled(enabled);
    // The key field is on only while its radio button is checked.
    ui_->SecNMKLineEdit->setEnabled(enabled && ui_->radioButton->isChecked());
    // While a change is under way its key stays, and the table stays as the
    // moves left it (a refresh would drop the remotes that moved).
    if (!pendingKey_.isEmpty()) {
        // The table and the Close button stay on, so failed rows can be retyped and the change
        // closed (and so cancelled).
        for (QWidget* w : {static_cast<QWidget*>(ui_->SecRefreshBtn), static_cast<QWidget*>(ui_->radioButton),
                           static_cast<QWidget*>(ui_->radioButton_2), static_cast<QWidget*>(ui_->SecNMKLineEdit)})
            w->setEnabled(false);
        for (QAbstractButton* b : boxes_->buttons())
            b->setEnabled(false);
    } else {
        for (QAbstractButton* b : boxes_->buttons())
            b->setEnabled(true);
    }
}

// A password typed into a remote's cell replaces the one it had; shown masked.
void SecurityWidget::passwordEdited(QTableWidgetItem* item)
{
    // Ignores other columns, rows past the device count and the local row.
    if (!item || item->column() != 3 || item->row() >= Gui().deviceCount || Gui().devices[item->row()].location == 0)
        return;
    // The setText calls below would otherwise re-enter this slot.
    const QSignalBlocker block(ui_->SecTable);
    const QString typed = item->text();
    if (CompletePassword(typed)) {
        // A complete password goes unmasked into the role and is shown masked, clearing any red
        // mark and tooltip left by markRow.
        item->setData(kPasswordRole, typed);
        item->setText(Masked(typed.toLatin1()));
        item->setToolTip(QString());
        item->setForeground(QBrush());
    } else {
        // Not a whole password: the cell shows what it held.
        const QByteArray kept = item->data(kPasswordRole).toString().toLatin1();
        // For example, a half-typed ABCD-EF is dropped and the earlier masked password comes back,
        // or an empty cell if there was none.
        item->setText(kept.isEmpty() ? QString() : Masked(kept));
    }
}

// A remote that did not move keeps its row, marked with why; the password
// that failed is forgotten.
void SecurityWidget::markRow(int row, uint32_t outcome)
{
    QTableWidgetItem* cell = ui_->SecTable->item(row, 3);
    const QSignalBlocker block(ui_->SecTable);
    // KEY_MOVE_NOT_TAKEN gets the device-password reason; any other outcome gets the no-answer
    // one.
    const QString text = outcome == KEY_MOVE_NOT_TAKEN ? tr("Did not take the key (device password?)")
                                                       : tr("Not moved (no answer)");
    // The failed password leaves the role, so the next pass reads an empty one unless a new one is
    // typed.
    cell->setData(kPasswordRole, QVariant());
    cell->setText(text);
    cell->setToolTip(text);
    cell->setForeground(QBrush(Qt::red));
    // The row grows to show the whole reason, wrapped in its column.
    ui_->SecTable->setWordWrap(true);
    ui_->SecTable->resizeRowToContents(row);
}

// ---------------------------------------------------------------------------
// Key choice
// ---------------------------------------------------------------------------

bool SecurityWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->SecNMKLineEdit && event->type() == QEvent::FocusIn)
        vfnSetFocusOnNewRadio();
    // The event always goes on to the base class; nothing is filtered out.
    return QVimboBaseWidget::eventFilter(watched, event);
}

void SecurityWidget::vfnSetFocusOnNewRadio()
{
    // Also enables the field, which the default radio button disables.
    ui_->radioButton->setChecked(true);
    ui_->SecNMKLineEdit->setEnabled(true);
}

void SecurityWidget::vfnSetFocusOnEdit()
{
    ui_->SecNMKLineEdit->setEnabled(true);
    // Focus moves into the field, so the person can type the key straight away.
    ui_->SecNMKLineEdit->setFocus();
}

void SecurityWidget::vfnSetFocusOnDeafultRadio()
{
    ui_->radioButton_2->setChecked(true);
    // The key field is disabled while the default key is chosen; its text stays.
    ui_->SecNMKLineEdit->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Applying the key
// ---------------------------------------------------------------------------

void SecurityWidget::vSecNmkProcess()
{
    if (Gui().busy)
        return;   // the table is being rewritten
    QByteArray key;
    // A custom key is checked with KeyAcceptable before use; the other radio button takes the
    // default network password.
    if (ui_->radioButton->isChecked()) {
        const QString text = ui_->SecNMKLineEdit->text();
        if (!KeyAcceptable(text)) {
            QMessageBox::warning(this, tr("Invalid Entry"),
                                 tr("The Encryption Key Entered is Invalid.\nPlease Enter Encryption Key between 8 "
                                    "and 64 characters"));
            return;
        }
        key = text.toLatin1();
    } else {
        key = QByteArray(kDefaultNetworkPassword);
    }

    // Controls go off before anything is asked. Each return below turns them back on (on Retry,
    // applyAllKnown does it) and wipes this key copy.
    setControlsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GuiState& g = Gui();
    QList<int> chosen;
    // selected_ follows the checkboxes through slotBoxStateChanged; row index equals device index.
    for (int i = 0; i < g.deviceCount; ++i)
        if (selected_[static_cast<size_t>(i)])
            chosen.append(i);
    if (chosen.isEmpty()) {
        QApplication::restoreOverrideCursor();
        QMessageBox::information(this, tr("Information"), tr("There are no devices selected."));
        setControlsEnabled(true);
        WipeSecret(key);
        return;
    }

    QString question = tr("Connectivity will be temporarily lost if you continue with this setting\nClick OK to "
                          "proceed\n") +
                       tr("The following device(s):\n");
    // Only chosen devices whose model starts with one of the two prefixes are named in the
    // question; the others are still applied to.
    for (int i : chosen) {
        const DeviceRecord& r = g.devices[i];
        if (!ModelStartsWith(r, "KLBW") && !ModelStartsWith(r, "KLU"))
            continue;
        const QString name = NameOf(r);
        question += (name.isEmpty() ? TableText(QT_TRANSLATE_NOOP("securityWidget", "un-named")) : name) +
                    QLatin1Char(' ') + QString::fromLatin1(MacTextOf(r)) + QLatin1Char('\n');
    }
    QApplication::restoreOverrideCursor();
    // Anything but OK leaves everything as it was.
    if (QMessageBox::question(this, tr("ORBANEX Lineview"), question, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok) {
        setControlsEnabled(true);
        WipeSecret(key);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    bool passwordMissing = false;
    // A remote with neither a stored nor a typed password has empty text. The local row always
    // shows its fixed text.
    for (int i : chosen)
        if (ui_->SecTable->item(i, 3)->text().isEmpty())
            passwordMissing = true;

    // Three paths. Row 0 alone needs no device password. Any chosen row left empty sends all
    // chosen rows and the key to the password dialog, which proves and applies them itself.
    // Otherwise applyAllKnown uses the stored passwords. For example, rows 0 and 2 with row 2
    // empty open the dialog.
    if (chosen.size() == 1 && chosen[0] == 0) {
        applyLocalOnly(key);
    } else if (passwordMissing) {
        QApplication::restoreOverrideCursor();
        // Modal; the wait cursor is lifted while it runs and restored after.
        PWDWidget dialog(chosen, QString::fromLatin1(key), this);
        dialog.exec();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!applyAllKnown(key)) {
        WipeSecret(key);
        QApplication::restoreOverrideCursor();
        return;   // waits for retyped passwords
    }
    WipeSecret(key);
    QApplication::restoreOverrideCursor();
    // All other paths mark the parent's map out of date and rescan.
    finishApply();
}

void SecurityWidget::applyLocalOnly(const QByteArray& key)
{
    const DeviceRecord& local = Gui().devices[0];
    // Row 0 is given the key with the fixed local password.
    const bool ok = bPipeSetNetworkKey(false, local.mac, key.constData(), kLocalPassword);
    // The wait is 45000 ms for models with the first prefix, otherwise the shared pendingWaitMs
    // when positive, otherwise none. The result message follows either way.
    if (ModelStartsWith(local, "KLBW"))
        ShowWaitingWindow(this, 45000);
    else if (Gui().pendingWaitMs > 0)
        ShowWaitingWindow(this, Gui().pendingWaitMs);
    QApplication::restoreOverrideCursor();
    QMessageBox::information(this, tr("Information"),
                             ok ? tr("Encryption Key was changed successfully.")
                                : tr("Changing Encryption Key failed in one or more device(s) due to invalid password."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// The remotes move one by one, each watched until it left; the local adapter
// moves last, and only when every chosen remote moved or the person chose to
// leave the rest behind. Returns false while the change waits for retyped
// passwords (nothing is refreshed then).
bool SecurityWidget::applyAllKnown(const QByteArray& key)
{
    const GuiState& g = Gui();
    // Set before any move, so setControlsEnabled and done see a change under way, across a Retry
    // too.
    pendingKey_ = key;
    QList<int> failed;
    bool localChosen = false;
    for (int i = 0; i < g.deviceCount; ++i) {
        if (!selected_[static_cast<size_t>(i)])
            continue;
        const DeviceRecord& r = g.devices[i];
        if (r.location == 0) {
            localChosen = true;
            continue;
        }
        // Rows moved in an earlier pass, before a Retry, are skipped, so each remote moves once.
        if (moved_.contains(i))
            continue;
        // Empty when no password was stored or markRow cleared it.
        QByteArray device = ui_->SecTable->item(i, 3)->data(kPasswordRole).toString().toLatin1();
        const uint32_t outcome = MoveRemoteKey(this, r, device, key);
        if (outcome == KEY_MOVE_MOVED) {
            // Kept with its password, at the same position in both lists, so bringMovedBack can
            // return it to the old key.
            moved_.append(i);
            movedPasswords_.append(device);
            iSetParaFromPWDtxt(MacTextOf(r), device);   // proven: it took the key
        } else {
            failed.append(i);
            markRow(i, outcome);
            // The row is marked red and this copy of the failed password is wiped.
            WipeSecret(device);
        }
    }
    // The person sees every remote that failed in this pass. Retry leaves the change pending with
    // the controls on, so the red rows can be retyped and the button pressed again. Yes goes on
    // without those remotes. Any other answer brings the moved ones back and counts as applied, so
    // the caller refreshes.
    if (!failed.isEmpty()) {
        QString names;
        for (int i : failed) {
            const QString name = NameOf(g.devices[i]);
            names += (name.isEmpty() ? TableText(QT_TRANSLATE_NOOP("securityWidget", "un-named")) : name) +
                     QLatin1Char(' ') + QString::fromLatin1(MacTextOf(g.devices[i])) + QLatin1Char('\n');
        }
        QApplication::restoreOverrideCursor();
        const auto answer = AskAboutRemotesLeft(this, names);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (answer == QMessageBox::Retry) {
            setControlsEnabled(true);
            return false;
        }
        if (answer != QMessageBox::Yes) {
            bringMovedBack();
            return true;
        }
    }

    // Starts false if any remote was left behind; it turns false when setting the local key fails
    // or the closing scan misses an adapter.
    bool allOk = failed.isEmpty();
    QList<QByteArray> macs;
    // Every remote moved in this pass or an earlier one is searched for, plus the local adapter
    // when chosen, even if setting its key failed.
    for (int i : moved_)
        macs.append(MacTextOf(g.devices[i]));
    if (localChosen) {
        const DeviceRecord& local = g.devices[0];
        if (bPipeSetNetworkKey(false, local.mac, key.constData(), kLocalPassword))
            WaitAfterKey(local);
        else
            allOk = false;
        macs.append(MacTextOf(local));
    }
    // The change ends here: its state is cleared before the wait, so a later close brings nothing
    // back.
    moved_.clear();
    for (QByteArray& p : movedPasswords_)
        WipeSecret(p);
    movedPasswords_.clear();
    WipeSecret(pendingKey_);
    ShowWaitingWindow(this, 45000);
    // The closing scan confirms: every adapter that moved is back in sight.
    bool scanned = false;
    // A scan that did not run counts as failure too, as does any MAC not found.
    if (!MissingFromNetwork(macs, &scanned).isEmpty() || !scanned)
        allOk = false;
    QApplication::restoreOverrideCursor();
    QMessageBox::information(this, tr("Information"),
                             allOk ? tr("Encryption Key was changed successfully.")
                                   : tr("Changing Encryption Key failed in one or more device(s) due to invalid password."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

// Cancel: the remotes that moved come back to the key the local adapter still
// holds, so the network is never split. False when one did not come back.
bool SecurityWidget::bringMovedBack()
{
    // The moved rows and their passwords go over as parallel lists. The result is the rows left on
    // the new key, which ReportNotBroughtBack shows.
    const QList<int> stranded = MoveRemotesBack(this, moved_, movedPasswords_);
    // State is cleared whatever came back, so a later close or apply starts fresh.
    moved_.clear();
    for (QByteArray& p : movedPasswords_)
        WipeSecret(p);
    movedPasswords_.clear();
    WipeSecret(pendingKey_);
    ReportNotBroughtBack(this, stranded);
    return stranded.isEmpty();
}

void SecurityWidget::finishApply()
{
    // vSecRefresh does nothing while busy is set, so no rescan starts then.
    changed_ = true;
    setControlsEnabled(true);
    setCursor(Qt::ArrowCursor);
    vSecRefresh();
}

// ---------------------------------------------------------------------------
// Its own refresh
// ---------------------------------------------------------------------------

void SecurityWidget::vSecRefresh()
{
    GuiState& g = Gui();
    if (g.busy)
        return;   // a refresh runs already (ours or the main window's)
    // Cleared in vScanNotify on step 100; refreshing() and vSecNmkProcess read it.
    g.busy = 1;
    changed_ = true;
    setControlsEnabled(false);
    setCursor(Qt::WaitCursor);
    slot_startAnimation();
    // Waits for a worker still finishing its last run, because start() on a running QThread does
    // nothing.
    thread_->wait();
    thread_->start();
}

void SecurityWidget::vScanNotify(int step)
{
    if (step != 100)
        return;
    // New devices are recorded, then the table is rebuilt, which checks every row again and clears
    // marks and typed passwords.
    vRecordNewDevices();
    fillTable();
    Gui().busy = 0;
    slot_stopAnimation();
    setControlsEnabled(true);
    setCursor(Qt::ArrowCursor);
}

void SecurityWidget::slot_startAnimation()
{
    angle_ = 0;
    // The indicator turns where the table is hidden; slot_stopAnimation shows it again.
    ui_->SecTable->hide();   // the indicator turns where the table will be refilled
    // Only one timer runs; a second start keeps it. At 40 ms a tick and 30 degrees a step, the
    // bars turn a full circle in 12 ticks, 480 ms.
    if (timerId_ == -1)
        timerId_ = startTimer(40);
}

void SecurityWidget::slot_stopAnimation()
{
    if (timerId_ != -1)
        killTimer(timerId_);
    timerId_ = -1;
    ui_->SecTable->show();
    update();
}

void SecurityWidget::timerEvent(QTimerEvent* event)
{
    // Timers other than the indicator's go to the base class.
    if (event->timerId() != timerId_)
        return QVimboBaseWidget::timerEvent(event);
    // Cycles through 0, 30 and so on up to 330 degrees.
    angle_ = (angle_ + 30) % 360;
    update();
}

void SecurityWidget::paintEvent(QPaintEvent* event)
{
    QVimboBaseWidget::paintEvent(event);
    // Draws nothing unless the indicator runs.
    if (timerId_ == -1)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The table's geometry is relative to its group box, so it is shifted by the box's position
    // into this widget's coordinates. Each bar is a 3 by 10 rectangle lying 8 to 18 units from the
    // centre.
    const QRect table = ui_->SecTable->geometry().translated(ui_->Sec_GrpBox->pos());
    DrawBusyBars(p, table.center(), angle_, Qt::black, QRectF(-1.5, -18, 3, 10), 1.5);
}

void SecurityWidget::done(int result)
{
    // Closing is refused and the wizard stays open.
    if (refreshing())
        return;   // the worker still writes the shared table
    if (!pendingKey_.isEmpty()) {
        // Closed with a change under way: it is cancelled.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The moved remotes return to the old key, which the local adapter never left; changed_
        // then makes the parent refresh its map.
        bringMovedBack();
        QApplication::restoreOverrideCursor();
        changed_ = true;
    }
    ui_->SecNMKLineEdit->clear();
    QVimboBaseWidget::done(result);
    // Emitted at most once per close; the flag resets so a later exec of the same object starts
    // clean.
    if (changed_)
        emit networkChanged();
    changed_ = false;
}
