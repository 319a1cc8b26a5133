/*
 * Runs the QoS wizard window: one eight-row table for MAC rules, one for port rules, and the VLAN
 * and TOS checks. In each table, rows 0 to count-1 hold rules in black, row `count` holds a red
 * placeholder, and any later rows are blank. mac_ and port_ hold that count and the list of rule
 * address texts; the list is rebuilt after every change and is what the editor delegates get a
 * pointer to. Double-clicks open editors through edit, a finished entry returns through
 * ruleEntered, Delete goes through the event filter, and Apply packs the shown rules with
 * qos::BuildBlock and sends them.
 */
#include "qos/qos_widget.h"

#include "app/gui_state.h"
#include "pipe_client.h"
#include "ui_qos_widget.h"
#include "widgets/off_thread.h"
#include "widgets/scan_widget.h"
#include "widgets/header_fit.h"
#include "widgets/window_frame.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>

namespace {

constexpr int kRows = qos::kMaxRules;
const QColor kPlaceholderColour(255, 0, 0);

}  // namespace

QoSWidget::QoSWidget(QWidget* parent) : QVimboBaseWidget(parent), ui_(std::make_unique<Ui::QoSWidget>())
{
    ui_->setupUi(this);
    setWindowFlags(kDialogFrame);
    setFixedSize(size());
    // Both tables carry the same object name; the form needs distinct members.
    ui_->QoSPortTable->setObjectName(QStringLiteral("QoSMacTable"));
    QFont stepFont = ui_->QoSStep1Lable->font();
    stepFont.setBold(true);
    stepFont.setPointSize(stepFont.pointSize() + 1);
    ui_->QoSStep1Lable->setFont(stepFont);
    ui_->QoSStep2Lable->setFont(stepFont);
    ui_->QoSStep1Lable->setText(tr("%1 1  %2").arg(tr("Step"), tr("QoS Setup")));
    ui_->QoSStep2Lable->setText(tr("%1 2  %2").arg(tr("Step"), tr("Apply Changes")));

    auto* macDelegate = new EditorDelegate(EditorDelegate::Table::Mac, &mac_, this);
    auto* portDelegate = new EditorDelegate(EditorDelegate::Table::Port, &port_, this);
    setupTable(ui_->QoSMacTable, tr("Destination Mac Address"), macDelegate);
    setupTable(ui_->QoSPortTable, tr("Destination Port Number"), portDelegate);
    connect(macDelegate, &EditorDelegate::vMACReturnControl, this, &QoSWidget::MACTableModifyHDL);
    connect(portDelegate, &EditorDelegate::vPORTReturnControl, this, &QoSWidget::PORTTableModifyHDL);
    connect(ui_->QoSMacTable, &QTableWidget::cellDoubleClicked, this, &QoSWidget::vHandleMACTableClick);
    connect(ui_->QoSPortTable, &QTableWidget::cellDoubleClicked, this, &QoSWidget::vHandlePORTTableClick);
    connect(ui_->QosApplyBtn, &QPushButton::clicked, this, &QoSWidget::vHandleQoSProcess);
    connect(ui_->QosCloseBtn, &QPushButton::clicked, this, &QWidget::close);

    // The local device's rules as the last scan read them (slot 0).
    QosBlock block{};
    const GuiState& g = Gui();
    // Without a scanned device the block stays zeroed, so both tables start with no rules and both
    // checks off.
    if (g.deviceCount > 0)
        block = g.devices[0].qos;
    const auto macRules = qos::MacRulesOf(block);
    const auto portRules = qos::PortRulesOf(block);
    // The counts must be set before fillTable and refreshTexts, which read them to place the
    // placeholder and collect the texts.
    mac_.count = static_cast<int>(macRules.size());
    port_.count = static_cast<int>(portRules.size());
    fillTable(ui_->QoSMacTable, macRules);
    fillTable(ui_->QoSPortTable, portRules);
    refreshTexts(ui_->QoSMacTable, mac_);
    refreshTexts(ui_->QoSPortTable, port_);
    ui_->QoSVLANCheck->setChecked(block.vlan_classification == 1);
    ui_->QoSTOSCheck->setChecked(block.tos_classification == 1);
}

QoSWidget::~QoSWidget() = default;

QTableWidget* QoSWidget::macTable() const { return ui_->QoSMacTable; }
QTableWidget* QoSWidget::portTable() const { return ui_->QoSPortTable; }

void QoSWidget::setupTable(QTableWidget* table, const QString& addressTitle, EditorDelegate* delegate)
{
    table->setRowCount(kRows);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({addressTitle, tr("Priority")});
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < kRows; ++r)
        table->setRowHeight(r, 23);
    table->setColumnWidth(0, 175);
    table->setColumnWidth(1, 100);
    // No bold title for the selected column: the widths are the specified ones.
    table->horizontalHeader()->setHighlightSections(false);
    FitHeaderSections(table);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editors open through the double-click slots, which know the rule rows.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setItemDelegate(delegate);
    // The widget itself receives the tables' key presses, which is how Delete reaches eventFilter.
    table->installEventFilter(this);
}

QString QoSWidget::placeholderFor(const QTableWidget* table) const
{
    return table == ui_->QoSMacTable ? tr("<Enter MAC Address>") : tr("<Enter Port Number>");
}

void QoSWidget::fillTable(QTableWidget* table, const std::vector<qos::Rule>& rules)
{
    const int count = static_cast<int>(rules.size());
    // Example with count 3: rows 0-2 show the rules, row 3 the red placeholder, rows 4-7 empty
    // black cells; with count 8 there is no placeholder row. Every cell gets a new item, so
    // rulesIn and ruleEntered can rely on item(r, c) existing.
    for (int r = 0; r < kRows; ++r) {
        QString address, priority;
        QColor colour(Qt::black);
        if (r < count) {
            address = rules[r].address;
            priority = rules[r].priority;
        } else if (r == count) {
            address = placeholderFor(table);
            priority = tr("<Select Priority>");
            colour = kPlaceholderColour;
        }
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? address : priority);
            item->setForeground(colour);
            table->setItem(r, c, item);
        }
    }
}

std::vector<qos::Rule> QoSWidget::rulesIn(const QTableWidget* table, int count) const
{
    std::vector<qos::Rule> rules;
    // Only the first `count` rows are read, so the placeholder row is never taken as a rule.
    for (int r = 0; r < count && r < kRows; ++r)
        rules.push_back({table->item(r, 0)->text(), table->item(r, 1)->text()});
    return rules;
}

void QoSWidget::refreshTexts(const QTableWidget* table, QosTableRules& rules) const
{
    rules.texts.clear();
    for (const qos::Rule& rule : rulesIn(table, rules.count))
        rules.texts << rule.address;
}

void QoSWidget::edit(QTableWidget* table, const QosTableRules& rules, int row, int column)
{
    // The address cell opens on a rule row or on the placeholder row; the priority cell opens only
    // on a rule row. Example with count 2: double-clicking (2,0) edits the placeholder, while
    // (2,1) and (3,0) do nothing.
    const bool address = column == EditorDelegate::kAddressColumn && row <= rules.count;
    const bool priority = column == EditorDelegate::kPriorityColumn && row < rules.count;
    if (row >= 0 && row < kRows && (address || priority))
        table->editItem(table->item(row, column));
}

void QoSWidget::vHandleMACTableClick(int irow, int icolumn) { edit(ui_->QoSMacTable, mac_, irow, icolumn); }
void QoSWidget::vHandlePORTTableClick(int irow, int icolumn) { edit(ui_->QoSPortTable, port_, irow, icolumn); }

void QoSWidget::ruleEntered(QTableWidget* table, QosTableRules& rules, int row)
{
    // Only an entry on the placeholder row adds a rule. An edit of an existing row just refreshes
    // the texts, and once all eight rows hold rules the count cannot grow.
    if (row == rules.count && rules.count < kRows) {
        // The placeholder became a rule: it starts at the highest priority.
        ++rules.count;
        table->item(row, 0)->setForeground(QColor(Qt::black));
        table->item(row, 1)->setText(qos::PriorityName(3));
        table->item(row, 1)->setForeground(QColor(Qt::black));
        // The placeholder moves down one row unless the new rule took the last row.
        if (row + 1 < kRows) {
            table->item(row + 1, 0)->setText(placeholderFor(table));
            table->item(row + 1, 1)->setText(tr("<Select Priority>"));
            for (int c = 0; c < 2; ++c)
                table->item(row + 1, c)->setForeground(kPlaceholderColour);
        }
    }
    refreshTexts(table, rules);
}

// The first argument is not used; the row alone decides what happens.
void QoSWidget::MACTableModifyHDL(int, int iR) { ruleEntered(ui_->QoSMacTable, mac_, iR); }
void QoSWidget::PORTTableModifyHDL(int, int iR) { ruleEntered(ui_->QoSPortTable, port_, iR); }

void QoSWidget::deleteRule(QTableWidget* table, QosTableRules& rules, int row)
{
    // The placeholder row, blank rows and a currentRow of -1 all end here, leaving the table
    // unchanged.
    if (row < 0 || row >= rules.count)
        return;
    std::vector<qos::Rule> kept = rulesIn(table, rules.count);
    kept.erase(kept.begin() + row);
    rules.count = static_cast<int>(kept.size());
    // Redrawing from the kept rules shifts later rules up and moves the placeholder up by one row.
    // Example: with count 3, deleting row 1 moves old rows 0 and 2 to rows 0 and 1, sets count to
    // 2 and puts the placeholder at row 2.
    fillTable(table, kept);
    refreshTexts(table, rules);
}

bool QoSWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (watched == ui_->QoSMacTable) {
            deleteRule(ui_->QoSMacTable, mac_, ui_->QoSMacTable->currentRow());
            // Delete is consumed even when no rule was removed, so the table's own key handling
            // never receives it.
            return true;
        }
        if (watched == ui_->QoSPortTable) {
            deleteRule(ui_->QoSPortTable, port_, ui_->QoSPortTable->currentRow());
            return true;
        }
    }
    return QVimboBaseWidget::eventFilter(watched, event);
}

// Only rule rows go in, so placeholder texts never reach PriorityCode.
QosBlock QoSWidget::currentBlock() const
{
    return qos::BuildBlock(rulesIn(ui_->QoSMacTable, mac_.count), rulesIn(ui_->QoSPortTable, port_.count),
                           ui_->QoSVLANCheck->isChecked(), ui_->QoSTOSCheck->isChecked());
}

void QoSWidget::setControlsEnabled(bool enabled)
{
    // Close is disabled as well, so the window cannot be closed while the command runs.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->QoSMacTable, ui_->QoSPortTable, ui_->QoSVLANCheck,
                                                      ui_->QoSTOSCheck, ui_->QosApplyBtn, ui_->QosCloseBtn})
        w->setEnabled(enabled);
}

void QoSWidget::vHandleQoSProcess()
{
    setControlsEnabled(false);
    // Painting now shows the disabled controls before the blocking steps below.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const QosBlock block = currentBlock();
    const GuiState& g = Gui();
    // The wait is chosen from the whole scanned device list before the command is sent.
    const int waitMs = qos::WaitMsAfterChange(g.devices, g.deviceCount);
    // Every eligible device is written in turn; the window goes on painting.
    const bool ok = RunOffGuiThread(this, [&block] { return bPipeSetQos(block); });
    // The wait is shown whether or not the command reported success.
    ShowWaitingWindow(this, waitMs);
    QApplication::restoreOverrideCursor();
    QMessageBox box(QMessageBox::Information, tr("Information"),
                    ok ? tr("QoS setting successful") : tr("QoS setting failed"), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("QosResultBox"));
    box.exec();
    // The controls come back only after the result box is dismissed, and the window stays open.
    setControlsEnabled(true);
}
