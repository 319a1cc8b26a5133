// The diagnosis as a window: each check with its result and its next step,
// a button where the step is something Lineview does itself (refresh, the
// security wizard), and a support report written to a file of the user's
// choice. The checks are the pipe client's, shared with plexctl doctor; this
// window judges the last refresh and does not scan again.
#pragma once

#include "diagnosis.h"

#include <QDialog>

class QVBoxLayout;

class DiagnosisWindow : public QDialog {
    Q_OBJECT

public:
    explicit DiagnosisWindow(QWidget* parent = nullptr);

    // The facts Lineview has: the backend connection, the host's interfaces,
    // the last refresh's devices, the MACs of the per-user password file.
    static diagnosis::Facts GatherFacts(int deviceCount, const DeviceRecord* devices, bool scanned);

    void show(const diagnosis::Facts& facts);

    // Writes the support report; "" on success, else why not.
    QString writeReport(const QString& path) const;

    // The information panel's line after a refresh, "" when nothing is missing:
    // no adapter at all, or fewer than the refresh before.
    static QString shortfallLine(int count, int lastCount);
    static QString whatCanIDoLink();

    // A check's text in the user's language (context DiagnosisChecks), and the
    // English source this window translates for a message id (nullptr: none).
    static QString checkText(const diagnosis::Message& message);
    static const char* checkTextSource(const std::string& id);

signals:
    void refreshWanted();
    void securityWizardWanted();

private:
    QString titleOf(const diagnosis::Check& check) const;
    void askForReport();

    QVBoxLayout* list_ = nullptr;
    diagnosis::Facts facts_;
    std::vector<diagnosis::Check> checks_;
};
