// The main window's map: pictures and labels of the devices on the page, the
// page arrows and the information panel.
#include "map/main_widget.h"

#include "app/assets.h"
#include "app/gui_state.h"
#include "map/live_map.h"
#include "map/map_logic.h"
#include "ui_main_widget.h"

#include <QFile>
#include <QIcon>

// The name and greyed flag are stored as label properties even when no picture loads. An empty
// name or an unloadable file leaves the label cleared. Greyed pictures use the QIcon Disabled
// rendering of the pixmap.
void MainWidget::setPicture(QLabel* label, const QString& name, bool greyed)
{
    // The name is kept beside the picture: what the map shows, without pixels.
    label->setProperty("picture", name);
    label->setProperty("greyed", greyed);
    if (name.isEmpty()) {
        label->clear();
        return;
    }
    QPixmap pm(AssetPath(name));
    if (pm.isNull())
        label->clear();
    else if (greyed)
        label->setPixmap(QIcon(pm).pixmap(pm.size(), QIcon::Disabled));
    else
        label->setPixmap(pm);
}

void MainWidget::setFixedImages()
{
    setWindowIcon(QIcon(AssetPath(QStringLiteral("res/PLC.png"))));
    ui_->MainPageLeft->setIcon(QIcon(AssetPath(QStringLiteral("res/left.png"))));
    ui_->MainPageRight->setIcon(QIcon(AssetPath(QStringLiteral("res/right.png"))));
    ui_->MainPageLeft->setIconSize(QSize(20, 20));
    ui_->MainPageRight->setIconSize(QSize(20, 20));
}

void MainWidget::updatePageControls()
{
    const GuiState& g = Gui();
    // The index text is "page/pages", e.g. "2/3" on the second of three pages; ArrowsFor decides
    // which arrows can be used.
    const int pages = map::PageCount(g.deviceCount);
    ui_->MainPageIndex->setText(QString::asprintf("%d/%d", g.currentPage, pages));
    const map::PageArrows arrows = map::ArrowsFor(g.currentPage, pages);
    ui_->MainPageLeft->setEnabled(arrows.left);
    ui_->MainPageRight->setEnabled(arrows.right);
}

// Shows the security picture from the first device's NMK compared with the default, and none
// without devices. For each present slot, the first candidate icon whose file exists is shown,
// greyed when the live map reports the device gone. When no candidate exists, the name is empty
// and the label is cleared.
void MainWidget::updateIcons()
{
    const GuiState& g = Gui();
    setFixedImages();
    if (g.deviceCount < 1)
        setPicture(ui_->MainSecLable, QString());
    else
        setPicture(ui_->MainSecLable, map::NmkIsDefault(g.devices[0], g.defaultNmk())
                                          ? QStringLiteral("res/security-pub-M.png")
                                          : QStringLiteral("res/security-priv-M.png"));
    QLabel* const icons[] = {ui_->MainLocalDev, ui_->MainRemoteDev1, ui_->MainRemoteDev2, ui_->MainRemoteDev3};
    for (int slot = 0; slot < map::kSlots; ++slot) {
        if (!map::SlotPresent(slot, g.currentPage, g.deviceCount)) {
            setPicture(icons[slot], QString());
            continue;
        }
        const int index = map::SlotIndex(slot, g.currentPage);
        QString chosen;
        for (const QString& name : map::IconCandidates(g.devices[index], slot == 0, g.usbTypes[index]))
            if (QFile::exists(AssetPath(name))) {
                chosen = name;
                break;
            }
        setPicture(icons[slot], chosen, live_ && live_->gone(index));
    }
}

// Absent slots have their name and model cleared, so labels from a fuller page do not stay behind.
void MainWidget::updateLabels()
{
    const GuiState& g = Gui();
    QLabel* const names[] = {ui_->LocalDeviceName, ui_->RemoteDeviceName1, ui_->RemoteDeviceName2,
                             ui_->RemoteDeviceName3};
    QLabel* const models[] = {ui_->LocalModelName, ui_->RemoteModelName1, ui_->RemoteModelName2,
                              ui_->RemoteModelName3};
    for (int slot = 0; slot < map::kSlots; ++slot) {
        if (!map::SlotPresent(slot, g.currentPage, g.deviceCount)) {
            names[slot]->clear();
            models[slot]->clear();
            continue;
        }
        const DeviceRecord& r = g.devices[map::SlotIndex(slot, g.currentPage)];
        names[slot]->setText(map::NameLabel(r));
        models[slot]->setText(map::ModelLabel(r));
    }
}

void MainWidget::updateMap()
{
    updatePageControls();
    updateIcons();
    updateLabels();
}

void MainWidget::vPageLeft()
{
    GuiState& g = Gui();
    // Clamps at page 1: page 3 goes to 2, page 1 stays 1.
    g.currentPage = g.currentPage < 2 ? 1 : g.currentPage - 1;
    updateMap();
    update();
}

void MainWidget::vPageRight()
{
    GuiState& g = Gui();
    const int pages = map::PageCount(g.deviceCount);
    // Clamps at the last page: with 3 pages, page 2 goes to 3 and page 3 stays 3.
    g.currentPage = g.currentPage >= pages ? pages : g.currentPage + 1;
    updateMap();
    update();
}

// Away from a device, the panel shows, in this order, the backend problem, the shortfall line or
// the new-station notice, each only if the ones before it are absent. Over a remote slot whose
// device the live map reports gone, a grey line is appended. The tooltip gets its style only when
// it has text and is resized to fit.
void MainWidget::fillInformation(int hovered)
{
    const GuiState& g = Gui();
    const map::InfoPanel p =
        map::InformationFor(hovered, g.currentPage, g.deviceCount, g.devices, g.usbTypes, g.defaultNmk());
    setCursor(p.pointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QString text = p.text;
    if (!p.pointingHand && !backendProblem_.isEmpty())
        text = QStringLiteral("<font face=\"Arial\" size=3 color=red><B>%1</B></font>")
                   .arg(backendProblem_.toHtmlEscaped());
    else if (!p.pointingHand && !shortfall_.isEmpty())
        text = shortfall_;
    else if (!p.pointingHand && live_ && live_->newStationSeen())
        text = QStringLiteral("<font face=\"Arial\" size=3 color=blue><B>%1</B></font>")
                   .arg(LiveMap::newStationText().toHtmlEscaped());
    else if (p.pointingHand && live_ && hovered >= 1 && hovered <= 3 && live_->gone(map::SlotIndex(hovered, g.currentPage)))
        text += QStringLiteral("<br><font face=\"Arial\" size=3 color=gray><B>%1</B></font>")
                    .arg(LiveMap::goneText().toHtmlEscaped());
    ui_->InformationText->setText(text);
    ui_->TxRate->setText(p.txRate);
    ui_->RxRate->setText(p.rxRate);
    ui_->MainToolTip->setText(p.tooltip);
    ui_->MainToolTip->setStyleSheet(p.tooltip.isEmpty() ? QString() : QString::fromLatin1(map::kTooltipStyle));
    ui_->MainToolTip->adjustSize();
    update();
}

// Empties the tooltip label as fillInformation does for an empty tooltip, but leaves the panel
// text and rates alone.
void MainWidget::hideInformationPopup()
{
    ui_->MainToolTip->clear();
    ui_->MainToolTip->setStyleSheet(QString());
    ui_->MainToolTip->adjustSize();
}
