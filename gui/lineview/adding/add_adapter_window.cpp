/*
 * Dialog that adds an adapter to the network in one of two ways: by a typed MAC address and device
 * password (join), or by a pairing-button press (pair). Either way, a pipe call run off the GUI
 * thread starts a watch in the backend. On success, follow() arms a single-shot timer, and poll()
 * asks about the watch once per scaled second until it reports a join, a timeout, a cancel or a
 * lost watch, or until the local limit runs out. Endings shown to the user go through finish(),
 * which clears watching_, stops the timer, re-enables input and shows a green or red result.
 * Closing, rejecting or destroying the window cancels a running watch.
 */
#include "adding/add_adapter_window.h"

#include "app/assets.h"
#include "app/secrets.h"
#include "common/mac_text.h"
#include "common/text_rules.h"
#include "map/main_widget.h"
#include "pipe_client.h"
#include "pipe_client_add.h"
#include "widgets/off_thread.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// A call's record and whether a whole reply came (the outcome is per thread).
struct AddCall {
    bool ok = false;
    // replied tells a refusal that came with a full reply apart from a backend that never
    // answered.
    bool replied = false;
    AddWatchRecord record {};
};

// Runs one pipe call on a fresh record through RunOffGuiThread and returns the record with both
// flags. The call is captured by value into the worker's lambda.
template <class Call>
AddCall Run(QWidget* window, Call call)
{
    return RunOffGuiThread(window, [call] {
        AddCall c;
        c.ok = call(&c.record);
        // PipeLastReplyCame is read on the worker thread, right after the call, because its
        // outcome is kept per thread.
        c.replied = c.ok || PipeLastReplyCame();
        return c;
    });
}

QString Mac(const uint8_t mac[6]) { return QString::fromStdString(FormatMac(mac)); }

}  // namespace

AddAdapterWindow::AddAdapterWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddAdapterWindow"));
    setWindowTitle(tr("Add an adapter"));
    auto* layout = new QVBoxLayout(this);

    auto* byPassword = new QGroupBox(tr("By its password"), this);
    auto* form = new QFormLayout(byPassword);
    auto* intro = new QLabel(tr("The MAC address and device password printed on the adapter's label:"), byPassword);
    intro->setWordWrap(true);
    form->addRow(intro);
    // 17 characters are six hex pairs plus five separators, the placeholder's form.
    mac_ = new QLineEdit(byPassword);
    mac_->setObjectName(QStringLiteral("AddMacEdit"));
    mac_->setPlaceholderText(QStringLiteral("00:B0:52:12:34:56"));
    mac_->setMaxLength(17);
    form->addRow(tr("MAC address"), mac_);
    password_ = new QLineEdit(byPassword);
    password_->setObjectName(QStringLiteral("AddPasswordEdit"));
    password_->setEchoMode(QLineEdit::Password);
    // 64 matches the upper bound that join() checks.
    password_->setMaxLength(64);
    form->addRow(tr("Device password"), password_);
    joinButton_ = new QPushButton(tr("Join"), byPassword);
    joinButton_->setObjectName(QStringLiteral("AddJoinBtn"));
    form->addRow(QString(), joinButton_);
    layout->addWidget(byPassword);

    auto* byButton = new QGroupBox(tr("By its button"), this);
    auto* buttonBox = new QVBoxLayout(byButton);
    auto* hint = new QLabel(tr("Click Pair, then press the pairing button on the new adapter within two minutes."), byButton);
    hint->setWordWrap(true);
    buttonBox->addWidget(hint);
    pairButton_ = new QPushButton(tr("Pair"), byButton);
    pairButton_->setObjectName(QStringLiteral("AddPairBtn"));
    buttonBox->addWidget(pairButton_, 0, Qt::AlignLeft);
    layout->addWidget(byButton);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("AddProgress"));
    progress_->setTextVisible(false);
    // A range of 0..1 at value 0 shows an empty bar while idle; follow() switches the range to
    // milliseconds.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    layout->addWidget(progress_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("AddStatus"));
    layout->addWidget(status_);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("AddResult"));
    result_->setWordWrap(true);
    layout->addWidget(result_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("AddCancelBtn"));
    cancelButton_->setEnabled(false);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("AddCloseBtn"));
    buttons->addWidget(cancelButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    // Single-shot: poll() restarts the timer itself only while the watch is still waiting, so
    // ticks never pile up behind a slow pipe call.
    poll_.setSingleShot(true);
    connect(&poll_, &QTimer::timeout, this, &AddAdapterWindow::poll);
    connect(joinButton_, &QPushButton::clicked, this, &AddAdapterWindow::join);
    connect(pairButton_, &QPushButton::clicked, this, &AddAdapterWindow::pair);
    connect(cancelButton_, &QPushButton::clicked, this, &AddAdapterWindow::cancel);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    // Opened over the main window, a joined adapter reaches its map; queued,
    // so the refresh starts once this call is over.
    if (auto* main = qobject_cast<MainWidget*>(parent))
        connect(this, &AddAdapterWindow::networkChanged, main, &MainWidget::vMainRefresh, Qt::QueuedConnection);
}

AddAdapterWindow::~AddAdapterWindow()
{
    // Never left behind: a watch of ours ends with the window.
    if (watching_)
        Run(nullptr, [](AddWatchRecord* r) { return bPipeAddCancel(r); });
    // Takes the field's text only to wipe that copy, then clears the field.
    QString typed = password_->text();
    WipeSecret(typed);
    password_->clear();
}

QString AddAdapterWindow::resultText() const { return result_->text(); }

void AddAdapterWindow::setBusy(bool busy)
{
    joinButton_->setEnabled(!busy);
    pairButton_->setEnabled(!busy);
    mac_->setEnabled(!busy);
    password_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
}

void AddAdapterWindow::join()
{
    // Typed once, used once: the field and every copy are wiped whatever comes of it.
    QString typed = password_->text();
    // The password must survive a Latin-1 round trip. toLatin1 turns characters outside Latin-1
    // into '?', so the comparison fails for them instead of sending altered text; the text rules
    // are checked after that.
    QByteArray password = typed.toLatin1();
    const bool passwordOk = QString::fromLatin1(password) == typed &&
                            textrules::NetworkPasswordProblem(std::string_view(password.constData(), password.size())) ==
                                textrules::PasswordProblem::None;
    password_->clear();
    WipeSecret(typed);
    uint8_t mac[6];
    const QByteArray macText = mac_->text().trimmed().toLatin1();
    QString problem;
    // Only the first problem is shown, checked in this order: parse, group bit, password. Example:
    // 01:00:5E:00:00:01 parses, but the low bit of its first byte is set, so it is refused as a
    // group address.
    if (ParseMacText(macText.constData(), nullptr, mac) != MAC_TEXT_OK)
        problem = tr("Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.");
    else if ((mac[0] & 0x01) != 0)
        problem = tr("The MAC address must be one adapter's, not a group address.");
    else if (!passwordOk)
        problem = tr("The device password must have 8 to 64 printable ASCII characters.");
    if (!problem.isEmpty()) {
        // Every early return also wipes the Latin-1 copy; typed and the field are already cleared
        // above.
        WipeSecret(password);
        finish(problem, false);
        return;
    }
    result_->clear();
    setBusy(true);
    // target_ keeps the MAC for poll()'s messages after this call returns.
    std::copy(mac, mac + 6, target_);
    // password is captured by reference. Run hands back the call's result, so the buffer is still
    // in scope while the call uses it, and only this one copy is left to wipe afterwards.
    const AddCall c = Run(this, [&password, mac](AddWatchRecord* r) {
        return bPipeJoinAdapter(mac, password.constData(), r);
    });
    WipeSecret(password);
    if (c.ok) {
        follow(c.record);
        return;
    }
    // With no full reply, the refusal is reported as silence. ADD_ALREADY_MEMBER is shown in green
    // because the adapter already belongs to the network.
    if (!c.replied)
        finish(tr("The backend did not answer."), false);
    else if (c.record.state == ADD_ALREADY_MEMBER)
        finish(tr("%1 is on this network already; nothing was sent.").arg(Mac(mac)), true);
    else
        finish(notStartedText(c.record), false);
}

void AddAdapterWindow::pair()
{
    result_->clear();
    setBusy(true);
    const AddCall c = Run(this, [](AddWatchRecord* r) { return bPipePushButton(PUSH_BUTTON_JOIN, r); });
    if (c.ok) {
        follow(c.record);
        return;
    }
    finish(c.replied ? notStartedText(c.record) : tr("The backend did not answer."), false);
}

void AddAdapterWindow::follow(const AddWatchRecord& started)
{
    watching_ = true;
    kind_ = started.kind;
    // The backend's own window bounds the wait; the time seam shortens it.
    limitMs_ = std::max(1, ScaledMs(static_cast<int>(started.window_ms)));
    progress_->setRange(0, limitMs_);
    progress_->setValue(0);
    clock_.start();
    // Polls once per scaled second, but never more often than every 20 ms.
    poll_.start(std::max(20, ScaledMs(1000)));
}

void AddAdapterWindow::poll()
{
    if (!watching_)
        return;
    const AddCall c = Run(this, [](AddWatchRecord* r) { return bPipeAddWatch(r); });
    // watching_ is read again after the call, so if finish() ended the watch meanwhile, this reply
    // is dropped.
    if (!watching_)
        return;
    if (!c.replied) {
        finish(tr("The backend did not answer."), false);
        return;
    }
    const AddWatchRecord& r = c.record;
    const bool pairing = kind_ == ADD_KIND_PAIR;
    switch (r.state) {
    // A pairing watch lists every MAC the backend reports; a join names the typed target. Only a
    // join success emits networkChanged.
    case ADD_JOINED:
        finish(pairing ? tr("Joined the network: %1").arg(joinedList(r))
                       : tr("%1 joined the network.").arg(Mac(target_)),
               true);
        emit networkChanged();
        return;
    case ADD_WAITING: {
        const qint64 waited = clock_.elapsed();
        // When the local limit is reached, the window cancels the watch itself and falls through
        // to the same "did not join" message as ADD_TIMED_OUT.
        if (waited >= limitMs_) {
            Run(this, [](AddWatchRecord* rec) { return bPipeAddCancel(rec); });
            break;   // said below, as the backend's own end
        }
        progress_->setValue(static_cast<int>(waited));
        // Told in the backend's seconds, whatever the seam makes of them.
        const qint64 leftS = (static_cast<qint64>(limitMs_ - waited) * r.window_ms / limitMs_ + 999) / 1000;
        status_->setText(pairing ? tr("Waiting for a new adapter: %1 s left").arg(leftS)
                                 : tr("Waiting for %1: %2 s left").arg(Mac(target_)).arg(leftS));
        poll_.start(std::max(20, ScaledMs(1000)));
        return;
    }
    case ADD_TIMED_OUT: break;
    case ADD_CANCELLED: finish(tr("The watch was ended by another client."), false); return;
    // Any other state, including one not listed here, is read as the backend having lost the
    // watch.
    default: finish(tr("The backend has no watch any more (did it restart?)."), false); return;
    }
    finish(pairing ? tr("No adapter joined.")
                   : tr("%1 did not appear: check the password and that the adapter is plugged in.").arg(Mac(target_)),
           false);
}

void AddAdapterWindow::cancel()
{
    // Does nothing when idle, so closing an idle window sends no cancel.
    if (!watching_)
        return;
    poll_.stop();
    // The pipe result is ignored; the window ends its side of the watch either way.
    Run(this, [](AddWatchRecord* r) { return bPipeAddCancel(r); });
    finish(tr("Cancelled: nothing more is watched for."), false);
}

void AddAdapterWindow::finish(const QString& text, bool good)
{
    watching_ = false;
    poll_.stop();
    setBusy(false);
    status_->clear();
    // The bar returns to 0..1: full on success, empty otherwise.
    progress_->setRange(0, 1);
    progress_->setValue(good ? 1 : 0);
    result_->setStyleSheet(good ? QStringLiteral("color: #1a7f37;") : QStringLiteral("color: #b42318;"));
    result_->setText(text);
}

void AddAdapterWindow::closeEvent(QCloseEvent* event)
{
    cancel();
    QDialog::closeEvent(event);
}

void AddAdapterWindow::reject()
{
    // Escape reaches reject() rather than closeEvent(), so it cancels here as well; cancel() is a
    // no-op when idle.
    cancel();
    QDialog::reject();
}

// Maps a refused start to a message; any state not listed falls to the generic refusal, which
// names the backend's preconditions.
QString AddAdapterWindow::notStartedText(const AddWatchRecord& r) const
{
    switch (r.state) {
    case ADD_BUSY: return tr("Another join or pairing is running; try again in a moment.");
    case ADD_NO_ANSWER: return tr("The local adapter did not answer.");
    case ADD_NO_CONFIRM: return tr("The local adapter did not confirm the request.");
    case ADD_BUTTON_FAILED: return tr("The local adapter refused the pairing request (status %1).").arg(r.mstatus);
    default:
        return tr("The backend refused it: the local adapter must have been found by a scan, and the MAC must not "
                  "be the local adapter's.");
    }
}

QString AddAdapterWindow::joinedList(const AddWatchRecord& r)
{
    QStringList list;
    // Bounded by both count and PIPE_MAX_JOINED, so a count larger than the array lists only the
    // first PIPE_MAX_JOINED entries.
    for (size_t i = 0; i < r.count && i < PIPE_MAX_JOINED; ++i)
        list << Mac(r.joined[i]);
    return list.join(QStringLiteral(", "));
}
