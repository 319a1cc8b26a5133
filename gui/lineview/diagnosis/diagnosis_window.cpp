/*
 * Gathers what Lineview already knows into diagnosis facts, turns them into checks with
 * diagnosis::Diagnose and lays out each check as a framed panel with its verdict, finding, next
 * step and, for two actions, a button. GatherFacts is static and comes first; show keeps both the
 * facts and the checks, and writeReport reads those members later, so a report describes the last
 * shown diagnosis. Texts come from a table of message ids with English sources marked for
 * translation: checkTextSource looks an id up and checkText translates it, falling back to the
 * diagnosis's English template for ids the table lacks.
 */
#include "diagnosis/diagnosis_window.h"

#include "common/history/paths.h"
#include "common/history/reader.h"
#include "pipe_client.h"
#include "plex_version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QMessageBox>
#include <QTimeZone>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstring>

namespace {

// As many events as plexctl report lists.
constexpr size_t kReportEvents = 50;

// The checks' texts in Lineview's languages: each message id of the diagnosis
// with its English, marked for translation in a context of their own. A test
// holds this table to the diagnosis's own English.
struct CheckText {
    // The diagnosis's message id; checkTextSource compares it with == against a std::string, so it
    // must match exactly.
    const char* id;
    // The English template with %1-style placeholders; checkText passes this same string to
    // QCoreApplication::translate in the DiagnosisChecks context, so it is the translation key as
    // well.
    const char* source;
};
// clang-format off
const CheckText kCheckTexts[] = {
    {"backend-unreachable", QT_TRANSLATE_NOOP("DiagnosisChecks", "Plexard cannot be reached: %1")},
    {"backend-start", QT_TRANSLATE_NOOP("DiagnosisChecks", "start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names")},
    {"backend-raw-sockets", QT_TRANSLATE_NOOP("DiagnosisChecks", "run Plexard as root or give it CAP_NET_RAW")},
    {"backend-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "Plexard answers and can open raw sockets.")},
    {"interfaces-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "searched: %1; wired with a carrier: %2.")},
    {"interfaces-wireless-only", QT_TRANSLATE_NOOP("DiagnosisChecks", "only wireless interfaces are up (%1); powerline adapters are reached over a cable.")},
    {"interfaces-connect-cable", QT_TRANSLATE_NOOP("DiagnosisChecks", "connect this computer to a powerline adapter with an Ethernet cable")},
    {"interfaces-none", QT_TRANSLATE_NOOP("DiagnosisChecks", "this host has no Ethernet interface.")},
    {"interfaces-add-port", QT_TRANSLATE_NOOP("DiagnosisChecks", "connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable")},
    {"interfaces-down", QT_TRANSLATE_NOOP("DiagnosisChecks", "no wired interface is up with a carrier: %1.")},
    {"interfaces-bring-up", QT_TRANSLATE_NOOP("DiagnosisChecks", "plug the Ethernet cable in at both ends and bring the interface up (%1)")},
    {"needs-backend", QT_TRANSLATE_NOOP("DiagnosisChecks", "needs the backend")},
    {"scan-failed", QT_TRANSLATE_NOOP("DiagnosisChecks", "the scan failed.")},
    {"scan-failed-because", QT_TRANSLATE_NOOP("DiagnosisChecks", "the scan failed: %1.")},
    {"scan-refresh", QT_TRANSLATE_NOOP("DiagnosisChecks", "refresh; if it fails again, restart Plexard")},
    {"local-none", QT_TRANSLATE_NOOP("DiagnosisChecks", "no powerline adapter answered on any interface.")},
    {"local-check-cable", QT_TRANSLATE_NOOP("DiagnosisChecks", "check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh")},
    {"local-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1, model %2, firmware %3.")},
    {"local-ok-on", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1, model %2, firmware %3, on %4.")},
    {"local-per-interface", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1.")},
    {"local-none-per-interface", QT_TRANSLATE_NOOP("DiagnosisChecks", "no powerline adapter answered on any interface (%1).")},
    {"local-on-interface", QT_TRANSLATE_NOOP("DiagnosisChecks", "local adapter %1 (%2, %3) on %4")},
    {"local-none-on-interface", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1: no adapter answered")},
    {"needs-local-adapter", QT_TRANSLATE_NOOP("DiagnosisChecks", "needs a local adapter")},
    {"remotes-alone", QT_TRANSLATE_NOOP("DiagnosisChecks", "the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.")},
    {"bring-in", QT_TRANSLATE_NOOP("DiagnosisChecks", "plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with \"Add an adapter\" in Lineview, plexctl join or plexctl pair")},
    {"remotes-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 in the network.")},
    {"known-none", QT_TRANSLATE_NOOP("DiagnosisChecks", "none seen before.")},
    {"known-all-here", QT_TRANSLATE_NOOP("DiagnosisChecks", "every adapter seen before answered.")},
    {"known-missing", QT_TRANSLATE_NOOP("DiagnosisChecks", "missing now: %1.")},
    {"known-bring-back", QT_TRANSLATE_NOOP("DiagnosisChecks", "check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with \"Add an adapter\" in Lineview, plexctl join or plexctl pair")},
    {"key-default", QT_TRANSLATE_NOOP("DiagnosisChecks", "the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.")},
    {"key-set-own", QT_TRANSLATE_NOOP("DiagnosisChecks", "set a network password of your own with the security wizard in Lineview or plexctl set-key")},
    {"key-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "the network uses a key of its own.")},
    {"rates-no-history", QT_TRANSLATE_NOOP("DiagnosisChecks", "no history (plexctl monitor on keeps one)")},
    {"rates-ok", QT_TRANSLATE_NOOP("DiagnosisChecks", "every link is near its own median.")},
    {"rates-slow", QT_TRANSLATE_NOOP("DiagnosisChecks", "far below its median: %1.")},
    {"rate-slow-link", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 %2 Mbit/s, median %3")},
    {"interface", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1")},
    {"interface-bridge", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 (bridge)")},
    {"interface-bond", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 (bond)")},
    {"interface-port-of", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 (port of %2)")},
    {"interface-up", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 up")},
    {"interface-no-carrier", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 no carrier")},
    {"interface-down", QT_TRANSLATE_NOOP("DiagnosisChecks", "%1 down")},
    {"rates-replug", QT_TRANSLATE_NOOP("DiagnosisChecks", "plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history")},
};
// clang-format on


}  // namespace

// Builds a scrolling column for the check panels, with the report and Close buttons below it;
// list_ is the only widget kept, because show replaces panels only inside it.
DiagnosisWindow::DiagnosisWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DiagnosisWindow"));
    setWindowTitle(tr("What can I do?"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    // The column belongs to the scroll area's inner widget; AlignTop keeps a few panels at the top
    // instead of spreading them over the whole height.
    list_ = new QVBoxLayout(inner);
    list_->setAlignment(Qt::AlignTop);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    auto* buttons = new QHBoxLayout;
    auto* report = new QPushButton(tr("Write a support report..."), this);
    report->setObjectName(QStringLiteral("DiagnosisReportBtn"));
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addWidget(report);
    buttons->addStretch();
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(report, &QPushButton::clicked, this, &DiagnosisWindow::askForReport);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    resize(720, 640);
}

// Collects facts without scanning: the backend's state, the host's interfaces, the given devices
// with their secrets cleared, and the password file's MACs. The loop stops at whichever comes
// first, deviceCount or PIPE_MAX_DEVICES. A count above the table's size therefore reads no
// further than the table, and a count of zero or less adds no device.
diagnosis::Facts DiagnosisWindow::GatherFacts(int deviceCount, const DeviceRecord* devices, bool scanned)
{
    diagnosis::Facts f;
    f.backendReachable = bPipeIsConnected();
    // Exactly one of the two is recorded: either the connect error ("no connection" when the pipe
    // left it empty), or, once connected, the backend's network-access problem.
    if (!f.backendReachable)
        f.backendError = PipeLastConnectError().empty() ? "no connection" : PipeLastConnectError();
    else
        f.accessProblem = PipeBackendNetworkAccessProblem();
    f.interfaces = diagnosis::ReadHostInterfaces();
    f.scanned = scanned;
    if (!scanned)
        f.scanError = "the last refresh did not complete";
    // The backend only reads what its last scan's search found: no traffic, no wait.
    LocalAdapterTable local {};
    // Local interfaces are asked for only after a completed refresh over a live connection;
    // otherwise haveLocalInterfaces stays false and localInterfaces stays empty.
    if (scanned && f.backendReachable && bPipeLocalAdapters(&local)) {
        f.haveLocalInterfaces = true;
        f.localInterfaces = diagnosis::LocalInterfacesOf(local);
    }
    std::string localMac;
    for (int i = 0; i < deviceCount && i < static_cast<int>(PIPE_MAX_DEVICES); ++i) {
        // d is a copy by value, so clearing its password, dak and nmk leaves the caller's table
        // untouched.
        DeviceRecord d = devices[i];
        // The window needs no secret; the GUI-side password never leaves here.
        std::memset(d.password, 0, sizeof d.password);
        std::memset(d.dak, 0, sizeof d.dak);
        std::memset(d.nmk, 0, sizeof d.nmk);
        f.devices.push_back(d);
        // A record with location 0 supplies localMac; if several do, the last one wins. mac_text
        // is read only up to its field size, so a value that fills the field without a terminator
        // is still bounded.
        if (d.location == 0)
            localMac.assign(d.mac_text, strnlen(d.mac_text, sizeof d.mac_text));
    }
    // Each MAC of the password file other than localMac becomes a known adapter tagged "password
    // file". With no record at location 0, localMac stays empty, so the filter can drop only an
    // empty entry.
    for (const std::string& mac : diagnosis::PasswordFileMacs(diagnosis::PasswordFilePath()))
        if (mac != localMac)
            f.known.push_back({mac, "", "password file"});
    return f;
}

// Linear search: the first entry with the id wins. nullptr tells the caller that this window has
// no translatable source for the id.
const char* DiagnosisWindow::checkTextSource(const std::string& id)
{
    for (const CheckText& t : kCheckTexts)
        if (id == t.id)
            return t.source;
    return nullptr;
}

QString DiagnosisWindow::checkText(const diagnosis::Message& message)
{
    // Verbatim messages carry their finished text as the first argument and are shown
    // untranslated; with no argument the result is an empty string.
    if (message.id == diagnosis::kVerbatim)
        return message.args.empty() ? QString() : QString::fromStdString(message.args.front());
    // Each id in Lineview's language; one this table lacks still shows, in English.
    return QString::fromStdString(diagnosis::MessageText(message, [](const std::string& id) {
        const char* source = checkTextSource(id);
        return source ? QCoreApplication::translate("DiagnosisChecks", source).toStdString()
                      : diagnosis::EnglishTemplate(id);
    }));
}

// The seven known check ids get translated titles; any other id shows the check's own title
// untranslated.
QString DiagnosisWindow::titleOf(const diagnosis::Check& c) const
{
    if (c.id == "backend") return tr("Backend");
    if (c.id == "interfaces") return tr("Host interfaces");
    if (c.id == "local-adapter") return tr("Local adapter");
    if (c.id == "remotes") return tr("Remote adapters");
    if (c.id == "missing") return tr("Known adapters");
    if (c.id == "network-key") return tr("Network key");
    if (c.id == "link-rates") return tr("Link rates");
    return QString::fromStdString(c.title);
}

// Stores the facts and their checks, deletes every earlier panel, then adds one panel per check in
// the order Diagnose returned them, and only then shows the dialog. It hides QDialog::show rather
// than overriding it, so it runs only when called on a DiagnosisWindow with facts.
void DiagnosisWindow::show(const diagnosis::Facts& facts)
{
    facts_ = facts;
    checks_ = diagnosis::Diagnose(facts);
    // takeAt(0) repeats until the layout is empty. Each panel widget is deleted together with its
    // labels and buttons, and the layout item is deleted separately.
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const diagnosis::Check& c : checks_) {
        auto* box = new QFrame;
        box->setFrameShape(QFrame::StyledPanel);
        auto* row = new QVBoxLayout(box);
        // Three outcomes: Attention is red "Needs attention", Ok is green "OK", and any other
        // verdict is grey "Not checked".
        const bool attention = c.verdict == diagnosis::Verdict::Attention;
        const QString result = attention ? tr("Needs attention")
                               : c.verdict == diagnosis::Verdict::Ok ? tr("OK")
                                                                      : tr("Not checked");
        // The label renders rich text, so the title and result are HTML-escaped; a title such as
        // "A<B" would otherwise be parsed as markup.
        auto* head = new QLabel(QStringLiteral("<b>%1</b> &mdash; <font color=\"%2\">%3</font>")
                                    .arg(titleOf(c).toHtmlEscaped(),
                                         attention ? QStringLiteral("#c00000")
                                         : c.verdict == diagnosis::Verdict::Ok ? QStringLiteral("#207020")
                                                                               : QStringLiteral("#707070"),
                                         result.toHtmlEscaped()));
        row->addWidget(head);
        auto* found = new QLabel(checkText(c.foundMessage));
        found->setWordWrap(true);
        row->addWidget(found);
        // Whether the line appears depends on next, but its text comes from nextMessage.
        if (!c.next.empty()) {
            auto* next = new QLabel(tr("Next step: %1").arg(checkText(c.nextMessage)));
            next->setWordWrap(true);
            row->addWidget(next);
        }
        QPushButton* action = nullptr;
        // Only checks that need attention and whose action Lineview performs itself get a button.
        // The click emits the signal first and then closes the window.
        if (attention && c.action == diagnosis::Action::Refresh) {
            action = new QPushButton(tr("Refresh"));
            connect(action, &QPushButton::clicked, this, [this] {
                emit refreshWanted();
                close();
            });
        } else if (attention && c.action == diagnosis::Action::SecurityWizard) {
            action = new QPushButton(tr("Open the security wizard"));
            connect(action, &QPushButton::clicked, this, [this] {
                emit securityWizardWanted();
                close();
            });
        }
        if (action) {
            auto* line = new QHBoxLayout;
            line->addWidget(action);
            line->addStretch();
            row->addLayout(line);
        }
        list_->addWidget(box);
    }
    QDialog::show();
}

// Builds the report from checks_ and facts_ as show left them; the device list is included only
// when those facts came from a completed refresh. Up to kReportEvents newest history events are
// listed as "UTC ISO time, two spaces, kind, two spaces, text". If the database cannot be found,
// opened or read, note keeps the reader's reason, or "no history" when none was given.
QString DiagnosisWindow::writeReport(const QString& path) const
{
    // The last events of the user's history, as plexctl report lists them.
    std::vector<std::string> events;
    std::string note;
    monitor::HistoryReader reader;
    std::vector<monitor::Event> newest;
    const std::string db = monitor::HistoryDbPath(false, &note);
    // The && chain stops at the first step that fails, so note holds that step's reason.
    if (!db.empty() && reader.open(db, &note) && reader.newestEvents(kReportEvents, &newest, &note)) {
        for (const monitor::Event& e : newest)
            events.push_back(QDateTime::fromMSecsSinceEpoch(e.timeMs, QTimeZone::utc()).toString(Qt::ISODate).toStdString() +
                             "  " + e.kind + "  " + e.text);
        // After a successful read, note is cleared so an earlier step's remark does not reach the
        // report.
        note.clear();
    } else if (note.empty()) {
        note = "no history";
    }
    const std::string versions = std::string("Lineview ") + PLEX_VERSION + "\n";
    const std::string text = diagnosis::ReportText(
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(), versions, checks_,
        facts_.scanned ? &facts_.devices : nullptr, events, note);
    std::string error;
    // Both the write and its failure reason come from diagnosis::WritePrivateText; an empty return
    // means success.
    if (!diagnosis::WritePrivateText(path.toStdString(), text, &error))
        return QString::fromStdString(error);
    return QString();
}

void DiagnosisWindow::askForReport()
{
    // The suggested name is relative, so the dialog places it in its default directory; Cancel
    // returns an empty path and nothing is written.
    const QString path = QFileDialog::getSaveFileName(this, tr("Write a support report..."),
                                                      QStringLiteral("lineview-report.txt"));
    if (path.isEmpty())
        return;
    const QString error = writeReport(path);
    if (error.isEmpty())
        QMessageBox::information(this, windowTitle(), tr("The support report was written to %1.").arg(path));
    else
        QMessageBox::warning(this, windowTitle(), tr("The support report could not be written: %1").arg(error));
}

// Examples: (0, 4) gives "No powerline adapter was found."; (3, 5) gives "3 adapters found, fewer
// than the 5 of the last refresh."; (5, 3) and (2, 0) give "".
QString DiagnosisWindow::shortfallLine(int count, int lastCount)
{
    if (count <= 0)
        return tr("No powerline adapter was found.");
    if (count < lastCount)
        return tr("%1 adapters found, fewer than the %2 of the last refresh.").arg(count).arg(lastCount);
    return QString();
}

QString DiagnosisWindow::whatCanIDoLink()
{
    // The href is the fixed text "diagnosis". Only the translated caption is escaped, so a
    // translation cannot break the anchor's markup.
    return QStringLiteral("<a href=\"diagnosis\">%1</a>").arg(tr("What can I do?").toHtmlEscaped());
}
