#include "diagnosis/diagnosis_window.h"

#include "pipe_client.h"
#include "plex_version.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstring>

DiagnosisWindow::DiagnosisWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DiagnosisWindow"));
    setWindowTitle(tr("What can I do?"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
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

diagnosis::Facts DiagnosisWindow::GatherFacts(int deviceCount, const DeviceRecord* devices, bool scanned)
{
    diagnosis::Facts f;
    f.backendReachable = bPipeIsConnected();
    if (!f.backendReachable)
        f.backendError = PipeLastConnectError().empty() ? "no connection" : PipeLastConnectError();
    else
        f.accessProblem = PipeBackendNetworkAccessProblem();
    f.interfaces = diagnosis::ReadHostInterfaces();
    f.scanned = scanned;
    if (!scanned)
        f.scanError = "the last refresh did not complete";
    std::string localMac;
    for (int i = 0; i < deviceCount && i < static_cast<int>(PIPE_MAX_DEVICES); ++i) {
        DeviceRecord d = devices[i];
        // The window needs no secret; the GUI-side password never leaves here.
        std::memset(d.password, 0, sizeof d.password);
        std::memset(d.dak, 0, sizeof d.dak);
        std::memset(d.nmk, 0, sizeof d.nmk);
        f.devices.push_back(d);
        if (d.location == 0)
            localMac.assign(d.mac_text, strnlen(d.mac_text, sizeof d.mac_text));
    }
    for (const std::string& mac : diagnosis::PasswordFileMacs(diagnosis::PasswordFilePath()))
        if (mac != localMac)
            f.known.push_back({mac, "", "password file"});
    return f;
}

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

void DiagnosisWindow::show(const diagnosis::Facts& facts)
{
    facts_ = facts;
    checks_ = diagnosis::Diagnose(facts);
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const diagnosis::Check& c : checks_) {
        auto* box = new QFrame;
        box->setFrameShape(QFrame::StyledPanel);
        auto* row = new QVBoxLayout(box);
        const bool attention = c.verdict == diagnosis::Verdict::Attention;
        const QString result = attention ? tr("Needs attention")
                               : c.verdict == diagnosis::Verdict::Ok ? tr("OK")
                                                                      : tr("Not checked");
        auto* head = new QLabel(QStringLiteral("<b>%1</b> &mdash; <font color=\"%2\">%3</font>")
                                    .arg(titleOf(c).toHtmlEscaped(),
                                         attention ? QStringLiteral("#c00000")
                                         : c.verdict == diagnosis::Verdict::Ok ? QStringLiteral("#207020")
                                                                               : QStringLiteral("#707070"),
                                         result.toHtmlEscaped()));
        row->addWidget(head);
        auto* found = new QLabel(QString::fromStdString(c.found));
        found->setWordWrap(true);
        row->addWidget(found);
        if (!c.next.empty()) {
            auto* next = new QLabel(tr("Next step: %1").arg(QString::fromStdString(c.next)));
            next->setWordWrap(true);
            row->addWidget(next);
        }
        QPushButton* action = nullptr;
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

QString DiagnosisWindow::writeReport(const QString& path) const
{
    std::vector<std::string> none;
    const std::string versions = std::string("Lineview ") + PLEX_VERSION + "\n";
    const std::string text = diagnosis::ReportText(
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(), versions, checks_,
        facts_.scanned ? &facts_.devices : nullptr, none, "the link history is in plexctl report");
    std::string error;
    if (!diagnosis::WritePrivateText(path.toStdString(), text, &error))
        return QString::fromStdString(error);
    return QString();
}

void DiagnosisWindow::askForReport()
{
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
    return QStringLiteral("<a href=\"diagnosis\">%1</a>").arg(tr("What can I do?").toHtmlEscaped());
}
