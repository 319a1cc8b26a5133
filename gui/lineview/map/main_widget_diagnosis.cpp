// The main window's part of the diagnosis: after a refresh that found no
// adapter, or fewer than the refresh before, the information panel says so in
// one line with a link to the diagnosis window.
#include "map/main_widget.h"

#include "app/gui_state.h"
#include "diagnosis/diagnosis_window.h"
#include "ui_main_widget.h"

void MainWidget::noteShortfall()
{
    const GuiState& g = Gui();
    shortfall_.clear();
    // A failed scan is said otherwise; it says nothing about the adapters.
    if (g.scanOutcome != PipeOutcome::Ok)
        return;
    const QString line = DiagnosisWindow::shortfallLine(g.deviceCount, lastDeviceCount_);
    lastDeviceCount_ = g.deviceCount;
    if (line.isEmpty())
        return;
    shortfall_ = QStringLiteral("<font face=\"Arial\" size=3 color=red><B>%1</B></font> %2")
                     .arg(line.toHtmlEscaped(), DiagnosisWindow::whatCanIDoLink());
    connect(ui_->InformationText, &QLabel::linkActivated, this, &MainWidget::openDiagnosis, Qt::UniqueConnection);
}

void MainWidget::openDiagnosis()
{
    const GuiState& g = Gui();
    auto* window = new DiagnosisWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &DiagnosisWindow::refreshWanted, this, &MainWidget::vMainRefresh);
    connect(window, &DiagnosisWindow::securityWizardWanted, this, [this] { openSecurityWizard(); });
    window->show(DiagnosisWindow::GatherFacts(g.deviceCount, g.devices, g.scanOutcome == PipeOutcome::Ok));
}
