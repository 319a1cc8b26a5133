// The main window's menu on the map and the device flows it starts: rename,
// LED, factory reset, the wizards, the question about unconfigured extenders
// and the device list for support.
#include "map/main_widget.h"

#include "adding/add_adapter_window.h"
#include "app/assets.h"
#include "app/device_list.h"
#include "app/device_text.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "history/link_history_window.h"
#include "map/device_actions.h"
#include "map/map_logic.h"
#include "pipe_client.h"
#include "qos/qos_widget.h"
#include "security/security_widget.h"
#include "ui_main_widget.h"
#include "widgets/device_widget.h"
#include "widgets/off_thread.h"
#include "widgets/scan_widget.h"
#include "wireless/wireless_query_widget.h"
#include "wireless/wireless_widget.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>

// Builds the menu from actions::MenuFor for the hovered slot and shows it modally at the pointer.
// It then acts on the Entry value stored in the chosen action's data. An empty entry list opens
// nothing, and dismissing the menu does nothing.
void MainWidget::openMenu(int hovered, QPoint globalPos)
{
    GuiState& g = Gui();
    const std::vector<actions::MenuEntry> entries = actions::MenuFor(hovered, g.currentPage, g.deviceCount, g.devices);
    if (entries.empty())
        return;
    // Slots 0 to 3 are turned into a device index on the current page; any other hovered value
    // falls back to index 0, which the entries below then use.
    const int index = hovered >= 0 && hovered <= 3 ? map::SlotIndex(hovered, g.currentPage) : 0;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DeviceMenu"));
    const QIcon icon(AssetPath(QStringLiteral("res/green.png")));
    for (const actions::MenuEntry& e : entries) {
        // Storage and Web entries skip tr(): their text is read back from the chosen action and
        // handed to StorageUrl or QUrl, so it must reach them unchanged.
        const bool fixed = e.entry != actions::Entry::Storage && e.entry != actions::Entry::Web;
        QAction* a = menu.addAction(icon, fixed ? tr(e.text.toLatin1().constData()) : e.text);
        // The entry is kept as an int in the action's data and cast back to actions::Entry after
        // exec; the history entry is told apart by kHistoryEntry.
        a->setData(static_cast<int>(e.entry));
    }
    // A remote's link history, a window of its own beside the map.
    constexpr int kHistoryEntry = -1;
    if (hovered >= 1 && hovered <= 3)
        menu.addAction(icon, LinkHistoryWindow::MenuText())->setData(kHistoryEntry);
    // exec blocks until the user picks an entry or dismisses the menu, in which case it returns
    // null.
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    if (chosen->data().toInt() == kHistoryEntry) {
        hideInformationPopup();
        LinkHistoryWindow::Open(g.devices[index].mac, DeviceText(g.devices[index].name), this);
        return;
    }
    const auto entry = static_cast<actions::Entry>(chosen->data().toInt());
    const QString text = chosen->text();
    // The entries that open a window of ours take the device's popup away first:
    // it would stay on screen over the wizard or dialog.
    if (entry != actions::Entry::Storage && entry != actions::Entry::Web)
        hideInformationPopup();
    // Security and QoS clear the hovered slot and refresh once their wizard closes. Wireless
    // instead records the device in selectedDevice before its wizard opens. AddAdapter refreshes
    // nothing here.
    switch (entry) {
    case actions::Entry::Security:
        g.hoveredSlot = map::kNothing;
        openSecurityWizard();
        vMainRefresh();
        break;
    case actions::Entry::AddAdapter: {
        g.hoveredSlot = map::kNothing;
        // The window refreshes the map itself when an adapter joined.
        AddAdapterWindow window(this);
        window.exec();
        break;
    }
    case actions::Entry::Qos:
        g.hoveredSlot = map::kNothing;
        openQosWizard();
        vMainRefresh();
        break;
    case actions::Entry::Wireless:
        g.selectedDevice = index;
        openWirelessWizard();
        vMainRefresh();
        break;
    case actions::Entry::DeviceName: renameFlow(index); break;
    // The LED is asked to go on when the device's led field is 0 and off otherwise, so each choice
    // toggles it.
    case actions::Entry::Led: ledFlow(index, g.devices[index].led == 0); break;
    case actions::Entry::FactoryReset: factoryResetFlow(index); break;
    case actions::Entry::Storage:
        // An invalid URL from StorageUrl opens nothing.
        if (const QUrl url = actions::StorageUrl(text, DeviceText(g.devices[index].ip_text)); url.isValid())
            QDesktopServices::openUrl(url);
        break;
    case actions::Entry::Web: QDesktopServices::openUrl(QUrl(text)); break;
    }
}

namespace {

// True only when the user picks Ok; every other answer counts as Cancel.
bool AskOkCancel(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, MainWidget::tr("ORBANEX Lineview"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace

// The map is refreshed whether or not the user went on to the rename dialog.
void MainWidget::renameFlow(int index)
{
    if (AskOkCancel(this, tr("Connectivity will be temporarily lost if you continue with this setting\n\n Click OK to proceed"))) {
        DEVICEWIDGET dialog(index, this);
        dialog.exec();
    }
    vMainRefresh();
}

// A Cancel restores the arrow cursor and refreshes. Otherwise the LED call runs off the GUI
// thread, then the model's follow-up steps from WaitFor run: a pause, an extender reload or an LED
// set by parameters. Only the first call's result decides the message; the follow-up results are
// not checked.
void MainWidget::ledFlow(int index, bool on)
{
    if (!AskOkCancel(this, tr("Connectivity will be temporarily lost if you continue with this setting\n Click OK to proceed"))) {
        setCursor(Qt::ArrowCursor);
        vMainRefresh();
        return;
    }
    setCursor(Qt::WaitCursor);
    // The record is copied, and the off-thread lambdas capture that copy by reference; each
    // RunOffGuiThread returns a result, so the copy is still alive while they run.
    const DeviceRecord r = Gui().devices[index];
    const uint8_t mode = actions::LedCode(on, r.chip_class);
    // A device that does not answer holds the call for up to its limit: the
    // window goes on painting meanwhile.
    setWaiting(true);
    const bool ok = RunOffGuiThread(this, [&r, mode] { return bPipeSetLed(r.mac, mode); });
    const actions::Wait w = actions::WaitFor(actions::Action::Led, r.model);
    if (w.pauseMs)
        PauseMs(w.pauseMs);
    if (w.reloadExtender)
        RunOffGuiThread(this, [&r] { return bPipeReloadExtender(r.mac_text); });
    if (w.ledByParameters)
        RunOffGuiThread(this, [&r, on] { return bPipeSetLedByParameters(r.mac, on ? 1 : 0, r.chip_class); });
    // Waiting ends before the pending window and the message box, so the controls are enabled
    // again under them.
    setWaiting(false);
    ShowWaitingWindow(this, w.pendingMs);
    QMessageBox::information(this, tr("Information"),
                             !ok ? tr("LED Setting has failed.")
                                 : on ? tr("LED has been turned on.") : tr("LED has been turned off."));
    vMainRefresh();
}

// Asks with the device's MAC in the text; a Cancel only refreshes. After a successful reset of a
// model starting with "KLBW", the wireless configuration for its MAC is set to "TRUE". The message
// and the refresh follow either way.
void MainWidget::factoryResetFlow(int index)
{
    const DeviceRecord r = Gui().devices[index];
    const QString mac = DeviceText(r.mac_text);
    if (!AskOkCancel(this, tr("The configuration of device(%1) will be restored to the default setting and the existing "
                              "Powerline connection to this local device will be dropped. Click OK to proceed")
                               .arg(mac))) {
        vMainRefresh();
        return;
    }
    setCursor(Qt::WaitCursor);
    const actions::Wait w = actions::WaitFor(actions::Action::FactoryReset, r.model);
    setWaiting(true);
    const bool ok = RunOffGuiThread(this, [&r] { return bPipeFactoryReset(r.mac); });
    setWaiting(false);
    if (ok && ModelStartsWith(r, "KLBW"))
        vSetWirelessConfig(r.mac_text, "TRUE");
    ShowWaitingWindow(this, w.pendingMs);
    QMessageBox::information(this, tr("Information"),
                             ok ? tr("Device is reset to the factory default") : tr("Factory reset has failed"));
    vMainRefresh();
}

// Stops the indicator and clears configureRequested, then asks about each extender from
// UnconfiguredWireless for which bCheckDeviceNeedCFG still holds. selectedDevice is set before
// that check. The map refreshes only when configureRequested became nonzero during the questions.
void MainWidget::unconfiguredWirelessCheck()
{
    GuiState& g = Gui();
    slot_stopAnimation();
    setCursor(Qt::ArrowCursor);
    g.configureRequested = 0;
    // Every unconfigured extender is asked about, not only the first four.
    for (int index : actions::UnconfiguredWireless(g.deviceCount, g.devices)) {
        g.selectedDevice = index;
        if (!bCheckDeviceNeedCFG(index))
            continue;
        WIRELESSQUERYWIDGET question([this] { openWirelessWizard(); }, this);
        question.exec();
    }
    if (g.configureRequested)
        vMainRefresh();
}

void MainWidget::openSecurityWizard()
{
    SecurityWidget wizard(this);
    wizard.exec();
}
void MainWidget::openQosWizard()
{
    QoSWidget wizard(this);
    wizard.exec();
}

// Waiting covers only the wizard's construction and ends before exec, so the main window's
// controls are enabled again while the modal wizard is open.
void MainWidget::openWirelessWizard()
{
    // The wizard reads the extender before it shows: busy meanwhile.
    setWaiting(true);
    WirelessWidget wizard(this);
    setWaiting(false);
    wizard.exec();
}

void MainWidget::writeDeviceList()
{
    // Refused while a refresh runs: the worker is rewriting the table the list is made from.
    const DeviceListResult r = WriteDeviceList();
    // On success r.text is the written path, placed in the message; on failure r.text is itself
    // the message, shown in red.
    const QString text = r.ok ? tr("The device list was written to %1").arg(r.text) : r.text;
    ui_->InformationText->setText(QStringLiteral("<font face=\"Arial\" size=3 color=%1><B>%2</B></font>")
                                      .arg(r.ok ? QStringLiteral("blue") : QStringLiteral("red"), text.toHtmlEscaped()));
}
