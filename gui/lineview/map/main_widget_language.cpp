// The main window's language (the stored choice, the box and the translator)
// and the program's style sheet.
#include "map/main_widget.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "app/language.h"
#include "plex_version.h"
#include "ui_main_widget.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>

namespace {

// The product version text: the build's one version behind the product line's letter.
const char* const kVersion = "D " PLEX_VERSION;

}  // namespace

// A stored index and the system language pick the translation file. A missing file leaves an empty
// translator installed, and a file that will not load logs a warning. The box's setCurrentIndex
// here runs before the constructor connects currentIndexChanged, so it does not call
// slot_vMultiLangHDL.
void MainWidget::languageStartup()
{
    GuiState& g = Gui();
    translator_ = new QTranslator(this);
    g.languageIndex = lang::ReadStoredIndex();
    const QString file = AssetPath(QStringLiteral("Language/") + lang::FileFor(g.languageIndex, lang::SystemLangId()));
    if (QFile::exists(file) && !translator_->load(file))
        qWarning("Lineview: %s is not a translation file", qPrintable(file));
    QCoreApplication::installTranslator(translator_);
    ui_->MainLangComboBox->clear();
    for (int i = 0; i < lang::kEntries; ++i)
        ui_->MainLangComboBox->addItem(tr(lang::EntryName(i)));
    ui_->MainLangComboBox->setCurrentIndex(g.languageIndex);
}

void MainWidget::slot_vMultiLangHDL(int index)
{
    GuiState& g = Gui();
    auto* next = new QTranslator(this);
    // A negative index, as the box gives when it is cleared, becomes 0.
    g.languageIndex = index >= 0 ? index : 0;
    {
        // Blocking the box's signals keeps setCurrentIndex from calling this slot again.
        const QSignalBlocker block(ui_->MainLangComboBox);
        ui_->MainLangComboBox->setCurrentIndex(g.languageIndex);
    }
    lang::WriteStoredIndex(g.languageIndex);
    const QString file = AssetPath(QStringLiteral("Language/") + lang::FileFor(g.languageIndex, lang::SystemLangId()));
    // The old translator is removed and deleted later, and its replacement, made above, is
    // installed after its load.
    QCoreApplication::removeTranslator(translator_);
    translator_->deleteLater();
    translator_ = next;
    if (QFile::exists(file) && !translator_->load(file))
        qWarning("Lineview: %s is not a translation file", qPrintable(file));
    QCoreApplication::installTranslator(translator_);
    for (int i = 0; i < lang::kEntries; ++i)
        ui_->MainLangComboBox->setItemText(i, tr(lang::EntryName(i)));
    retranslate();
    // Labels and the panel are refilled only when no refresh is running; during one, the map is
    // not shown.
    if (!g.busy) {
        updateLabels();
        fillInformation(g.lastHoveredSlot);
    }
    update();
}

void MainWidget::retranslate()
{
    setWindowTitle(tr("ORBANEX Lineview %1").arg(QLatin1String(kVersion)));
    ui_->MainRefreshBtn->setText(tr("Refresh"));
    ui_->MainCloseBtn->setText(tr("Close"));
    ui_->MainInfoGrpBox->setTitle(tr("Information"));
    ui_->MainUpgardeButton->setText(tr("Check for Upgrade"));
}

// Without the style file, the application's style sheet stays as it was; the file is read as
// Latin-1.
void MainWidget::loadStyle()
{
    QFile f(AssetPath(QStringLiteral("qss/Orbanex.qss")));
    if (f.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(f.readAll()));
}
