// The QoS and wireless wizards without a backend: the QoS block's bytes, what
// the tables take and refuse, deleting rules, the wireless form filled from
// the extender's and the router's settings, and Apply's checks.
#include "app/gui_state.h"
#include "qos/editor_delegate.h"
#include "qos/qos_logic.h"
#include "qos/qos_widget.h"
#include "security/pwd_widget.h"
#include "security/security_widget.h"
#include "wireless/wireless_logic.h"
#include "wireless/wireless_widget.h"

#include "box_watcher.h"
#include "texts_whole.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTranslator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The waiting window counts on the time seam, read once per process.
const bool kFastWaits = [] { return qputenv("LINEVIEW_TIME_SCALE", "0.01"); }();


// Copies at most width - 1 characters and never writes the last byte, so the text ends with a
// terminator only because every caller passes a field that is already zero (a value-initialised
// record or state wiped with memset).
void SetText(char* field, size_t width, const char* text) { std::strncpy(field, text, width - 1); }

// Builds a scan block with macRules MAC rules, one port rule and TOS switched on. The caller must
// keep macRules within the block's MAC slots; the tests go up to eight. Example: RulesBlock(3)
// gives addresses ending in 01, 02 and 03 with priorities 0, 1 and 2.
QosBlock RulesBlock(int macRules)
{
    QosBlock b{};
    b.mac_rule_count = static_cast<uint8_t>(macRules);
    for (int i = 0; i < macRules; ++i) {
        // Only the last byte varies and starts at 1, so every address is distinct and none is all
        // zeros, which the table refuses.
        const uint8_t mac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, static_cast<uint8_t>(i + 1)};
        std::memcpy(b.mac_rules[i].mac, mac, 6);
        // Priorities cycle 0 to 3. The opening test reads index 0 as "Low" and index 1 as
        // "Normal".
        b.mac_rules[i].priority = static_cast<uint8_t>(i % 4);
    }
    // The one port rule is 8080. The acceptance test relies on it: entering 8080 again is refused
    // as a duplicate, and the port table's row 1 is the placeholder.
    b.port_rule_count = 1;
    b.port_rules[0].port = 8080;
    b.port_rules[0].priority = 3;
    // TOS is 1 and VLAN stays 0, so the wizard opens with the TOS box checked and the VLAN box
    // clear.
    b.tos_classification = 1;
    return b;
}

// The last scan as the wizards read it: the local device with these rules.
void ScanWith(const QosBlock& local)
{
    // The widgets read this shared state when they are built, so this must run before a QoSWidget
    // is constructed.
    GuiState& g = Gui();
    // Every device record is wiped first, so fields from an earlier test (location, MAC text,
    // model) cannot leak into device 0. Tests that need a second device add it after this call.
    std::memset(g.devices, 0, sizeof g.devices);
    g.deviceCount = 1;
    g.devices[0].qos = local;
}

// Returns an empty string for a missing item, so rows past the placeholder compare equal to "".
QString Cell(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }
// Only the first column's colour is tested, and the item must exist because it is dereferenced.
// Placeholder rows are the red ones; rules are not.
bool Red(QTableWidget* t, int r) { return t->item(r, 0)->foreground().color() == QColor(255, 0, 0); }

// Types an address into a row through the table's own editor and presses Enter.
void Enter(QoSWidget& w, QTableWidget* table, int row, const QString& text)
{
    // The handler is chosen by comparing the table pointer, and column 0 is the address cell that
    // opens a line editor.
    if (table == w.macTable())
        w.vHandleMACTableClick(row, 0);
    else
        w.vHandlePORTTableClick(row, 0);
    // Finds the first line editor under the table. This depends on any earlier editor having
    // already been destroyed (see below).
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no editor on row " << row;
    editor->setText(text);   // past the validator: the acceptance checks must hold alone
    // Return commits the edit through the editor's own handling, the same path a user's key takes.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Deferred deletes are flushed now, so the closed editor is really gone and a later findChild
    // does not return a dying editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The expected bytes are laid out by hand. The MAC count is at 0 and 7-byte MAC entries start at
// 1. The port count sits at 57 (1 + 7 * 8) and 12-byte port entries start at 60. VLAN and TOS are
// at 156 and 157 (60 + 12 * 8). These offsets fit eight slots of each kind.
TEST(QosBlockBytes, RulesAndSwitchesLandAtTheirOffsets)
{
    const QosBlock block = qos::BuildBlock(
        {{"AA:BB:CC:DD:EE:01", qos::PriorityName(3)}, {"00:11:22:33:44:55", qos::PriorityName(0)}},
        {{"65535", qos::PriorityName(2)}, {"80", qos::PriorityName(1)}}, true, true);
    // The block is compared over exactly these 176 bytes. Anything past them is not checked.
    uint8_t expected[176] = {};
    expected[0] = 2;                                               // MAC rule count
    // Priority names go back to their indices: PriorityName(3) is stored as byte 3.
    const uint8_t mac1[] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x01, 3};   // 1 + 7*0: MAC, priority
    const uint8_t mac2[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0};   // 1 + 7*1
    std::memcpy(expected + 1, mac1, 7);
    std::memcpy(expected + 8, mac2, 7);
    // Each port entry holds the port as both low and high of a range, little-endian. 65535 becomes
    // FF FF twice, and 80 becomes 50 00 twice.
    expected[57] = 2;                                              // port rule count
    const uint8_t port1[] = {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 2};  // 60: low, high, -, u32, priority
    const uint8_t port2[] = {0x50, 0x00, 0, 0, 0x50, 0x00, 0, 0, 1};  // 72
    std::memcpy(expected + 60, port1, 9);
    std::memcpy(expected + 72, port2, 9);
    expected[156] = 1;                                             // VLAN
    expected[157] = 1;                                             // TOS; the maps stay zero
    // The two sides are compared as spaced hex strings, so a failure prints a byte-by-byte
    // readable diff rather than two opaque buffers.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&block), 176).toHex(' '),
              QByteArray(reinterpret_cast<const char*>(expected), 176).toHex(' '));
}

// The wait depends on which models are present, not only on how many. With no device it is 5000
// ms. Two different two-device lists give 5000 and 25000 ms, and a three-device list gives 45000
// ms.
TEST(QosBlockBytes, WaitingTimeByModel)
{
    struct Case {
        std::vector<const char*> models;
        int ms;
    } cases[] = {{{}, 5000},
                 {{"KLB6100", "KLB3710"}, 5000},
                 {{"KLB6100", "KLU4151"}, 25000},
                 {{"KLBW4100v2", "KLU4151", "KLB6100"}, 45000}};
    // Each case gets a fresh zeroed array, so records past the listed models have an empty model
    // text.
    for (const Case& c : cases) {
        DeviceRecord devices[PIPE_MAX_DEVICES] = {};
        for (size_t i = 0; i < c.models.size(); ++i)
            SetText(devices[i].model, sizeof devices[i].model, c.models[i]);
        // Only the first models.size() records are offered. The streamed size tells the cases
        // apart when one fails.
        EXPECT_EQ(qos::WaitMsAfterChange(devices, int(c.models.size())), c.ms) << c.models.size();
    }
}

// Each entry is typed past the editor's validator, so the table's own checks decide alone. Refused
// are: an all-zero address, a duplicate of another rule, a short address, a port above 65535, a
// port with leading zeros and a duplicate port. A rule re-entering its own value is accepted, so
// the duplicate check skips the row being edited.
TEST(QosWizard, AcceptsOrRefusesEntriesAsTheRulesSay)
{
    struct Case {
        bool mac;
        int row;
        const char* text;
        const char* stored;   // nullptr: refused, the cell unchanged
    } cases[] = {
        {true, 1, "aa:bb:cc:dd:ee:0f", "AA:BB:CC:DD:EE:0F"},   // the placeholder row takes it, upper case
        {true, 1, "00:00:00:00:00:00", nullptr},
        {true, 1, "02:00:00:00:00:01", nullptr},                 // rule 0 holds it
        {true, 1, "02:00:00:00:00", nullptr},                    // short
        {true, 0, "02:00:00:00:00:01", "02:00:00:00:00:01"},     // a rule may keep its own address
        {false, 1, "65535", "65535"},
        {false, 1, "80", "80"},
        {false, 1, "65536", nullptr},
        {false, 1, "00080", nullptr},
        {false, 1, "8080", nullptr},                             // rule 0 holds it
        {false, 0, "443", "443"},
    };
    // Every case rebuilds the scan and the widget, so an entry stored by one case is never seen by
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // With one rule of each kind, row 0 is the rule and row 1 is the placeholder in both
        // tables.
        ScanWith(RulesBlock(1));
        QoSWidget w;
        // The window is shown so the editor opened by the click handler is on screen and takes the
        // key press.
        w.show();
        QTableWidget* table = c.mac ? w.macTable() : w.portTable();
        const QString before = Cell(table, c.row, 0);
        Enter(w, table, c.row, c.text);
        const QosTableRules& rules = c.mac ? w.macRules() : w.portRules();
        // A refused entry must leave both the cell text and the rule count as they were.
        if (!c.stored) {
            EXPECT_EQ(Cell(table, c.row, 0), before);
            EXPECT_EQ(rules.count, 1);
            continue;
        }
        EXPECT_EQ(Cell(table, c.row, 0), c.stored);
        EXPECT_EQ(rules.texts.value(c.row), c.stored);
        if (c.row == 1) {   // a new rule: highest priority, black; the placeholder moves down
            EXPECT_EQ(rules.count, 2);
            EXPECT_EQ(Cell(table, 1, 1), "Highest");
            EXPECT_FALSE(Red(table, 1));
            EXPECT_EQ(Cell(table, 2, 1), "<Select Priority>");
            EXPECT_TRUE(Red(table, 2));
        }
    }
}

// The layout numbers are fixed pixel values. Row 3 is the first row below the placeholder, so its
// height shows that empty rows get the same height.
TEST(QosWizard, OpensFromTheScanWithPlaceholdersAndSwitches)
{
    ScanWith(RulesBlock(2));
    QoSWidget w;
    EXPECT_EQ(w.windowTitle(), "QoS(Quality of Service)");
    // Both tables carry the same object name, so the tests reach each one through macTable() and
    // portTable() rather than by name.
    const auto tables = w.findChildren<QTableWidget*>("QoSMacTable");
    ASSERT_EQ(tables.size(), 2);
    QTableWidget* mac = w.macTable();
    EXPECT_EQ(mac->geometry(), QRect(QPoint(30, 80), QPoint(310, 290)));
    EXPECT_EQ(w.portTable()->geometry(), QRect(QPoint(320, 80), QPoint(600, 290)));
    EXPECT_EQ(mac->columnWidth(0), 175);
    EXPECT_EQ(mac->columnWidth(1), 100);
    EXPECT_EQ(mac->rowHeight(3), 23);
    EXPECT_EQ(mac->horizontalHeaderItem(0)->text(), "Destination Mac Address");
    EXPECT_EQ(w.portTable()->horizontalHeaderItem(0)->text(), "Destination Port Number");
    EXPECT_EQ(Cell(mac, 0, 0), "02:00:00:00:00:01");
    EXPECT_EQ(Cell(mac, 0, 1), "Low");
    EXPECT_EQ(Cell(mac, 1, 1), "Normal");
    EXPECT_EQ(Cell(mac, 2, 0), "<Enter MAC Address>");
    EXPECT_TRUE(Red(mac, 2));
    EXPECT_FALSE(Red(mac, 1));
    EXPECT_EQ(Cell(w.portTable(), 0, 0), "8080");
    EXPECT_EQ(Cell(w.portTable(), 1, 0), "<Enter Port Number>");
    // These follow RulesBlock: VLAN is 0 and TOS is 1.
    EXPECT_FALSE(w.findChild<QCheckBox*>("QoSVLANCheck")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("QoSTOSCheck")->isChecked());
    // The priority of the placeholder row has no editor; a rule's has.
    w.show();
    // Clicking the priority column of the placeholder row must open no combo box, so a priority
    // can only be set on a real rule.
    w.vHandleMACTableClick(2, 1);
    EXPECT_EQ(mac->findChild<QComboBox*>(), nullptr);
    // A click below the placeholder opens no editor, so rules cannot be entered with gaps between
    // them.
    w.vHandleMACTableClick(3, 0);   // below the placeholder: nothing
    EXPECT_EQ(mac->findChild<QLineEdit*>(), nullptr);
}

// Deleting rule 0 of three moves the rest up a row. The rule ending in 02 with priority 1
// ("Normal") becomes row 0. The placeholder moves up to row 2 and row 3 is left empty.
TEST(QosWizard, DeleteOnTheFirstOfThreeRulesMovesTheRestUp)
{
    ScanWith(RulesBlock(3));
    QoSWidget w;
    w.show();
    QTableWidget* mac = w.macTable();
    // Delete acts on the table's current cell, so the table is given focus and a current cell
    // first.
    mac->setFocus();
    mac->setCurrentCell(0, 0);
    QTest::keyClick(mac, Qt::Key_Delete);
    EXPECT_EQ(w.macRules().count, 2);
    EXPECT_EQ(w.macRules().texts, QStringList({"02:00:00:00:00:02", "02:00:00:00:00:03"}));
    EXPECT_EQ(Cell(mac, 0, 0), "02:00:00:00:00:02");
    EXPECT_EQ(Cell(mac, 0, 1), "Normal");
    EXPECT_EQ(Cell(mac, 1, 0), "02:00:00:00:00:03");
    EXPECT_EQ(Cell(mac, 2, 0), "<Enter MAC Address>");
    EXPECT_TRUE(Red(mac, 2));
    // Row 3 has no item after the shift, and Cell turns that into an empty string.
    EXPECT_EQ(Cell(mac, 3, 0), "");
    // On the placeholder row Delete does nothing.
    mac->setCurrentCell(2, 0);
    QTest::keyClick(mac, Qt::Key_Delete);
    EXPECT_EQ(w.macRules().count, 2);
    // The block built for sending reflects the edited list, not the scan it opened with.
    const QosBlock sent = w.currentBlock();
    EXPECT_EQ(sent.mac_rule_count, 2);
    EXPECT_EQ(sent.mac_rules[0].mac[5], 2);
    EXPECT_EQ(sent.mac_rules[0].priority, 1);
}

// Eight rules fill all the MAC slots, so the table has eight rows and none of them is a red
// placeholder.
TEST(QosWizard, EightMacRulesLeaveNoPlaceholder)
{
    ScanWith(RulesBlock(8));
    QoSWidget w;
    w.show();
    QTableWidget* mac = w.macTable();
    // The table stops at eight rows: the number of rules, with no extra row for a placeholder.
    ASSERT_EQ(mac->rowCount(), 8);
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE(Red(mac, r)) << r;
    EXPECT_EQ(Cell(mac, 7, 0), "02:00:00:00:00:08");
    // A ninth address has nowhere to go; deleting one brings the placeholder back at row 7.
    mac->setFocus();
    // With seven rules left in rows 0 to 6, the placeholder comes back in the freed row 7.
    mac->setCurrentCell(7, 0);
    QTest::keyClick(mac, Qt::Key_Delete);
    EXPECT_EQ(w.macRules().count, 7);
    EXPECT_EQ(Cell(mac, 7, 0), "<Enter MAC Address>");
}

// With no device the wait comes out at 5000 ms, as in the model table above. The apply fails and
// must hand the window back in a usable state.
TEST(QosWizard, ApplyWithoutBackendSaysFailedAndStaysOpen)
{
    ScanWith(RulesBlock(1));
    Gui().deviceCount = 0;   // no device: the wait is 5000 ms
    QoSWidget w;
    w.show();
    BoxWatcher boxes;
    // The click is expected to produce exactly one message box, holding the failure text.
    w.findChild<QPushButton*>("QosApplyBtn")->click();
    EXPECT_EQ(boxes.texts, QStringList({"QoS setting failed"}));
    EXPECT_TRUE(w.isVisible());
    // After the failure the Apply button and the table are enabled again, so the user can retry
    // without reopening the wizard.
    EXPECT_TRUE(w.findChild<QPushButton*>("QosApplyBtn")->isEnabled());
    EXPECT_TRUE(w.macTable()->isEnabled());
}

// --- Enter ------------------------------------------------------------------

// Enter in a field or a table cell ends that entry and nothing more: no
// button of the window runs (Apply would reach the whole network).
TEST(WizardKeys, EnterCommitsTheEntryAndPressesNoButton)
{
    // Each case names its dialog and how to open it. It also says which editor to type into, what
    // to type, and how to read the committed entry back.
    struct Case {
        const char* what;
        std::function<QDialog*()> open;
        std::function<QWidget*(QDialog*)> edit;   // the editor to type into
        const char* typed;
        std::function<QString(QDialog*)> entry;   // what the entry holds afterwards
        const char* expected;
    };
    // The returned lambda opens the editor on row 1, which is the placeholder once
    // ScanWith(RulesBlock(1)) has run.
    auto qosCell = [](bool mac) {
        return [mac](QDialog* d) -> QWidget* {
            auto* w = static_cast<QoSWidget*>(d);
            mac ? w->vHandleMACTableClick(1, 0) : w->vHandlePORTTableClick(1, 0);
            return (mac ? w->macTable() : w->portTable())->findChild<QLineEdit*>();
        };
    };
    auto qosEntry = [](bool mac) {
        return [mac](QDialog* d) {
            auto* w = static_cast<QoSWidget*>(d);
            return Cell(mac ? w->macTable() : w->portTable(), 1, 0);
        };
    };
    // The password cell shows that a commit is not just a copy: 16 lowercase characters are stored
    // upper case in groups of four joined by dashes.
    const Case cases[] = {
        {"QoS port cell", [] { return new QoSWidget; }, qosCell(false), "443", qosEntry(false), "443"},
        {"QoS MAC cell", [] { return new QoSWidget; }, qosCell(true), "02:00:00:00:00:09", qosEntry(true),
         "02:00:00:00:00:09"},
        {"security key field", [] { return new SecurityWidget; },
         [](QDialog* d) -> QWidget* { return d->findChild<QLineEdit*>("SecNMKLineEdit"); }, "OurPrivateKey1",
         [](QDialog* d) { return d->findChild<QLineEdit*>("SecNMKLineEdit")->text(); }, "OurPrivateKey1"},
        {"device password cell", [] { return new PWDWidget({1}, QStringLiteral("OurPrivateKey1")); },
         [](QDialog* d) -> QWidget* {
             auto* t = d->findChild<QTableWidget*>("PWDTable");
             t->editItem(t->item(0, 2));
             return t->findChild<QLineEdit*>();
         },
         "ertyuiopasdfghjk",
         [](QDialog* d) { return d->findChild<QTableWidget*>("PWDTable")->item(0, 2)->text(); },
         "ERTY-UIOP-ASDF-GHJK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanWith(RulesBlock(1));
        GuiState& g = Gui();
        // A second device is put into the shared state before each dialog is built, since the
        // dialogs read it on construction.
        g.deviceCount = 2;   // the local device and one remote one
        g.devices[1].location = 1;
        SetText(g.devices[1].mac_text, sizeof g.devices[1].mac_text, "00:B0:52:10:00:03");
        std::unique_ptr<QDialog> d(c.open());
        d->show();
        QStringList pressed;
        // Every push button records its object name when clicked, so any button set off by Enter
        // shows up in pressed.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, [&pressed, b] { pressed << b->objectName(); });
        BoxWatcher boxes;
        QWidget* editor = c.edit(d.get());
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Characters are typed one by one so the editor's validators and input handling run as
        // they would for a user.
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(c.entry(d.get()), c.expected);
        // A second Enter, where the focus went after the entry.
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d.get(), Qt::Key_Return);
        QApplication::processEvents();
        // Comparing as std::string makes a failure print the names of the buttons that were
        // pressed.
        EXPECT_EQ(pressed.join(", ").toStdString(), "");
        EXPECT_EQ(boxes.texts.join(" / ").toStdString(), "");
        EXPECT_TRUE(d->isVisible());
        d->close();
        // The device count is cleared so the extra device does not carry into later tests.
        g.deviceCount = 0;
    }
}

// --- headers ----------------------------------------------------------------

// Every table title shows whole, in every language and with the program's
// style sheet (its padding widens the sections' needs): no section is
// narrower than its title (bold where a selected column's title turns
// bold), and no table scrolls sideways for it.
TEST(WizardHeaders, TitlesFitInEveryLanguage)
{
    // One remote device at location 1 is set up before the dialogs are built, as in the Enter
    // test.
    ScanWith(RulesBlock(1));
    GuiState& g = Gui();
    g.deviceCount = 2;
    g.devices[1].location = 1;
    SetText(g.devices[1].mac_text, sizeof g.devices[1].mac_text, "00:B0:52:10:00:03");
    // The widgets are constructed inside the callback, so each pass builds them fresh in that
    // pass's translations.
    InEveryLanguage([] {
        QoSWidget qos;
        PWDWidget pwd({1}, QStringLiteral("x"));
        for (QTableWidget* t : {qos.macTable(), qos.portTable(), pwd.findChild<QTableWidget*>("PWDTable")}) {
            QHeaderView* h = t->horizontalHeader();
            for (int s = 0; s < h->count(); ++s) {
                const QString title = t->horizontalHeaderItem(s)->text();
                SCOPED_TRACE(title.toStdString());
                // The size hint already includes the style sheet's padding, so it is the width the
                // section needs.
                int need = h->sectionSizeHint(s);
                // When a selected section's title turns bold, its width grows by the bold advance
                // minus the normal advance, and the section must also cover that extra width.
                if (h->highlightSections()) {
                    QFont bold = h->font();
                    bold.setBold(true);
                    need += QFontMetrics(bold).horizontalAdvance(title) - h->fontMetrics().horizontalAdvance(title);
                }
                EXPECT_GE(h->sectionSize(s), need);
            }
            // The header's total length must fit inside the table's width minus the frame on both
            // sides, or a horizontal scroll bar would appear.
            EXPECT_LE(h->length(), t->width() - 2 * t->frameWidth());
        }
    });
    g.deviceCount = 0;
}

// --- wireless ---------------------------------------------------------------

void SelectExtender(const char* model, const char* ip)
{
    // Device 1 becomes the selected extender, and the wireless wizard takes its model and address
    // text from it. Device 0 is left all zero.
    GuiState& g = Gui();
    std::memset(g.devices, 0, sizeof g.devices);
    g.deviceCount = 2;
    g.selectedDevice = 1;
    SetText(g.devices[1].model, sizeof g.devices[1].model, model);
    SetText(g.devices[1].ip_text, sizeof g.devices[1].ip_text, ip);
    SetText(g.devices[1].mac_text, sizeof g.devices[1].mac_text, "00:B0:52:30:00:03");
}

// Looks up a named child, a line editor unless another type is given. A missing child records a
// failure that names the object, and null is returned to the caller.
template <class T = QLineEdit>
T* F(const QWidget& w, const char* name)
{
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A snapshot of what the form shows. type, auth and strength are combo box indices.
struct Shown {
    int type;
    QString ssid, passphrase, wepPassphrase, key1, key4;
    int auth, strength;
    bool passVisible, wepVisible;
};

// Visibility is taken relative to the widget, so the values are right even before the window has
// been shown.
Shown Read(const WirelessWidget& w)
{
    return {F<QComboBox>(w, "WLS_SecType_CBox")->currentIndex(),
            F(w, "WLS_SSID_LEdit")->text(),
            F(w, "WLS_SSID_Passphrase_LEdit")->text(),
            F(w, "WLS_WEP_PHASE_LEDIT")->text(),
            F(w, "WLS_WEP_KEY1_LEDIT")->text(),
            F(w, "WLS_WEP_KEY4_LEDIT")->text(),
            F<QComboBox>(w, "WLS_WEP_AUTH_CBX")->currentIndex(),
            F<QComboBox>(w, "WLS_WEP_STR_CBX")->currentIndex(),
            F(w, "WLS_SSID_Passphrase_LEdit")->isVisibleTo(&w),
            F<QGroupBox>(w, "wWEP")->isVisibleTo(&w)};
}

// Twenty-six hex digits: the key length the checks require at strength 1 (128-bit). Strength 0
// requires ten.
constexpr char kKey26[] = "0123456789ABCDEF0123456789";

// The "click here" sentence shows whole in every language, its link right
// after it and inside the group, for every security type the form shows.
TEST(WirelessWizard, AdvancedLinkFollowsItsSentenceInEveryLanguage)
{
    // Each security type is checked on its own, since the type changes which parts of the form are
    // shown and so where the sentence and link fall.
    SelectExtender("KLBW4100v2", "169.254.1.5");
    InEveryLanguage([] {
        WirelessWidget w(nullptr, false);
        auto* types = F<QComboBox>(w, "WLS_SecType_CBox");
        for (int type = 0; type < types->count(); ++type) {
            types->setCurrentIndex(type);
            w.show();
            QApplication::processEvents();
            auto* text = F<QLabel>(w, "WLS_AdvLable1");
            auto* link = F<QLabel>(w, "WLS_AdvLink");
            auto* group = F<QGroupBox>(w, "WLS_AdvGroup");
            EXPECT_TRUE(link->text().contains("http://169.254.1.5"));
            EXPECT_GE(text->width(), text->sizeHint().width()) << text->text().toStdString();
            EXPECT_GT(link->x(), text->geometry().right());
            EXPECT_LE(link->x() + link->sizeHint().width(), group->width());
            EXPECT_TRUE(text->isVisible() && link->isVisible());
        }
    });
}

// Every text of the wizard shows whole in every language, for every security
// type and with the router panel shown: labels, buttons and choices set on
// one line fit the place the form gives them, wrapped texts their height.
TEST(WirelessWizard, TextsShowWholeInEveryLanguage)
{
    // The router panel is filled in before the checks, so its labels are measured as well.
    SelectExtender("KLBW4100v2", "169.254.1.5");
    RouterRecord router{};
    SetText(router.ssid, sizeof router.ssid, "Home");
    SetText(router.basic_encryption, sizeof router.basic_encryption, "WPA2-PSK");
    InEveryLanguage([&] {
        WirelessWidget w(nullptr, false);
        w.showRouter(router);
        auto* types = F<QComboBox>(w, "WLS_SecType_CBox");
        for (int type = 0; type < types->count(); ++type) {
            types->setCurrentIndex(type);
            w.show();
            QApplication::processEvents();
            ExpectTextsShowWhole(w);
        }
    });
}

// Mode texts map to combo indices 0 to 4. An empty mode falls back to index 4, the same as "None".
// Only types 0 to 2 show the passphrase line, and only type 3 shows the WEP group.
TEST(WirelessWizard, OpensWithTheExtenderSettingsOfEachMode)
{
    struct Case {
        const char* mode;
        int type;
        bool pass, wep;
    } cases[] = {{"WPA-PSK/WPA2-PSK", 0, true, false}, {"WPA2-PSK", 1, true, false}, {"WPA-PSK", 2, true, false},
                 {"WEP", 3, false, true},              {"None", 4, false, false},   {"", 4, false, false}};
    SelectExtender("KLBW4100v2", "192.168.77.52");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The block is value-initialised so every text field is zero-terminated after SetText.
        WirelessReadBlock block{};
        SetText(block.ssid, sizeof block.ssid, "Garden \"net\"");
        SetText(block.basic_encryption, sizeof block.basic_encryption, c.mode);
        SetText(block.wpa_passphrase, sizeof block.wpa_passphrase, "garden-secret");
        SetText(block.wep_passphrase, sizeof block.wep_passphrase, "wep words");
        SetText(block.wep_key, sizeof block.wep_key, kKey26);
        SetText(block.wep_auth_type, sizeof block.wep_auth_type, "Automatic");
        SetText(block.wep_key_length, sizeof block.wep_key_length, "128");
        WirelessWidget w(nullptr, false);
        // The SSID with embedded quotes must come through unchanged, from the block via the form
        // into the line editor.
        w.setForm(wls::FromReadBlock(block));
        const Shown s = Read(w);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.ssid, "Garden \"net\"");
        EXPECT_EQ(s.passVisible, c.pass);
        EXPECT_EQ(s.wepVisible, c.wep);
        // In WEP mode the one key read fills both key 1 and key 4. "Automatic" becomes auth index
        // 0 and "128" becomes strength 1, and key 1 is the one selected.
        if (c.type == 3) {
            EXPECT_EQ(s.wepPassphrase, "wep words");
            EXPECT_EQ(s.key1, kKey26);
            EXPECT_EQ(s.key4, kKey26);
            EXPECT_EQ(s.auth, 0);
            EXPECT_EQ(s.strength, 1);
            EXPECT_TRUE(F<QRadioButton>(w, "WLS_WEP_KEY1_RDBTN")->isChecked());
        } else if (c.pass) {
            EXPECT_EQ(s.passphrase, "garden-secret");
        }
    }
}

// "WPA3-SAE" is shown as type 0 with a passphrase line. The router panel stays hidden until
// showRouter is called. Its passphrase line shows only for the WPA types and its WEP lines only
// for WEP.
TEST(WirelessWizard, CopiesTheRouterOfEachModeAndShowsItsPanel)
{
    struct Case {
        const char* mode;
        int type;
        bool passLine, wepLines;
    } cases[] = {{"WPA-PSK/WPA2-PSK", 0, true, false}, {"WPA2-PSK", 1, true, false}, {"WPA-PSK", 2, true, false},
                 {"WEP", 3, false, true},              {"None", 4, false, false},   {"WPA3-SAE", 0, true, false}};
    SelectExtender("KWX6100", "192.168.77.52");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RouterRecord r{};
        SetText(r.ssid, sizeof r.ssid, "HomeNet");
        SetText(r.basic_encryption, sizeof r.basic_encryption, c.mode);
        SetText(r.wpa_passphrase, sizeof r.wpa_passphrase, "router-secret");
        SetText(r.wep_passphrase, sizeof r.wep_passphrase, "router words");
        SetText(r.wep_key, sizeof r.wep_key, "0123456789");
        SetText(r.wep_auth_type, sizeof r.wep_auth_type, "Shared");
        SetText(r.wep_key_length, sizeof r.wep_key_length, "64");
        // The same record goes into the shared state and to showRouter, so the panel and the copy
        // action see the same settings.
        std::memcpy(Gui().router, &r, sizeof r);
        WirelessWidget w(nullptr, false);
        // The panel is hidden at construction.
        EXPECT_FALSE(F<QWidget>(w, "wROUTER1")->isVisibleTo(&w));
        w.showRouter(r);
        EXPECT_TRUE(F<QWidget>(w, "wROUTER1")->isVisibleTo(&w));
        EXPECT_EQ(F<QWidget>(w, "wROUTER3")->isVisibleTo(&w), c.passLine);
        EXPECT_EQ(F<QWidget>(w, "wROUTER4")->isVisibleTo(&w), c.wepLines);
        EXPECT_EQ(F<QLabel>(w, "WLS_RTRSSID_Lable")->text(), "Wireless Network Name(SSID) : HomeNet");
        EXPECT_EQ(F<QLabel>(w, "WLS_RTRPASS_Lable")->text(), "Passphrase : router-secret");
        EXPECT_TRUE(F<QLabel>(w, "WLS_RTRWarning_Lable")->text().contains("to the KWX6100 to make it"));

        // The copy maps the router's "Shared" to auth index 1 and its "64" to strength 0. For
        // modes without a passphrase line the passphrase field ends up empty.
        w.vWLSCOPYROUTER();
        const Shown s = Read(w);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.ssid, "HomeNet");
        if (c.type == 3) {
            EXPECT_EQ(s.wepPassphrase, "router words");
            EXPECT_EQ(s.key1, "0123456789");
            EXPECT_EQ(s.key4, "0123456789");
            EXPECT_EQ(s.auth, 1);
            EXPECT_EQ(s.strength, 0);
        } else {
            EXPECT_EQ(s.passphrase, c.passLine ? "router-secret" : "");
        }
    }
}

// The rules checked here: the SSID must not be blank, and WPA types need 8 to 63 characters or
// exactly 64 hex digits. WEP needs the selected key to hold 10 hex digits at strength 0 or 26 at
// strength 1. An accepted form yields an empty error string.
TEST(WirelessWizard, ApplyChecksAsACaseTable)
{
    // hex64 is 64 hex digits, the only 64-character passphrase accepted. notHex64 swaps one
    // character for 'g', which is enough to refuse it.
    const QString hex64 = QString("0123456789abcdef").repeated(4);
    QString notHex64 = hex64;
    notHex64[10] = 'g';
    struct Case {
        const char* what;
        QString ssid;
        int type;
        QString passphrase;
        int strength;
        int selected;
        QString key;
        const char* error;   // nullptr: accepted
    } cases[] = {
        {"blank SSID", "", 4, "", 0, 0, "", "SSID cannot be blank."},
        {"open network", "Home", 4, "", 0, 0, "", nullptr},
        {"7 characters", "Home", 0, "1234567", 0, 0, "", "(8-63 characters or 64 hex digits)"},
        {"8 characters", "Home", 1, "12345678", 0, 0, "", nullptr},
        {"63 characters", "Home", 2, QString(63, 'x'), 0, 0, "", nullptr},
        {"64 hex digits", "Home", 1, hex64, 0, 0, "", nullptr},
        {"64 other characters", "Home", 1, notHex64, 0, 0, "", "(8-63 characters or 64 hex digits)"},
        {"64-bit key of 10 digits", "Home", 3, "", 0, 0, "0123456789", nullptr},
        {"64-bit key of 9 digits", "Home", 3, "", 0, 0, "012345678",
         "Please enter 10 hexadecimal digits (any combination of 0-9, A-F)."},
        {"128-bit key of 26 digits", "Home", 3, "", 1, 2, kKey26, nullptr},
        {"128-bit key of 10 digits", "Home", 3, "", 1, 3, "0123456789",
         "Please enter 26 hexadecimal digits (any combination of 0-9, A-F)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wls::Form f;
        f.ssid = c.ssid;
        f.type = c.type;
        f.passphrase = c.passphrase;
        f.strength = c.strength;
        f.selectedKey = c.selected;
        // Only the selected key is filled, so the WEP cases show that the check reads the selected
        // slot: slot 2 passes with 26 digits and slot 3 fails with 10.
        f.keys[c.selected] = c.key;
        EXPECT_EQ(wls::ValidationError(f), c.error ? QString(c.error) : QString());
    }
}

TEST(WirelessWizard, BlockCarriesWhatEachTypeSends)
{
    wls::Form f;
    f.ssid = "Home";
    f.type = wls::kWpaWpa2;
    f.passphrase = QString("0123456789abcdef").repeated(4);
    WirelessSettingsBlock b;
    // Address, region and mode text are copied into the block as given.
    ASSERT_TRUE(wls::FillBlock(f, "192.168.77.52", "Unknown", &b));
    EXPECT_STREQ(b.address, "192.168.77.52");
    EXPECT_STREQ(b.ssid, "Home");
    EXPECT_STREQ(b.region, "Unknown");
    EXPECT_STREQ(b.security_mode, "WPA-PSK/WPA2-PSK");
    // All 64 digits go out: the field is read by its width.
    EXPECT_EQ(std::string(b.wpa_passphrase, 64), f.passphrase.toStdString());
    EXPECT_EQ(b.wep_passphrase[0], 0);

    // The same block is filled again in WEP mode. The WPA fields are found emptied, so FillBlock
    // clears the fields that the chosen mode does not use.
    f.type = wls::kWep;
    f.auth = 1;
    f.strength = 1;
    f.wepPassphrase = "words";
    for (QString& k : f.keys)
        k = kKey26;
    // Auth index 1 is written as "Shared" and strength 1 as "128". Key 4 gets the same key as the
    // others.
    ASSERT_TRUE(wls::FillBlock(f, "192.168.77.52", "US", &b));
    EXPECT_STREQ(b.security_mode, "");
    EXPECT_STREQ(b.wpa_passphrase, "");
    EXPECT_STREQ(b.wep_auth_type, "Shared");
    EXPECT_STREQ(b.wep_key_length, "128");
    EXPECT_STREQ(b.wep_passphrase, "words");
    EXPECT_STREQ(b.wep_key4, kKey26);
    f.auth = 0;
    f.strength = 0;
    ASSERT_TRUE(wls::FillBlock(f, "192.168.77.52", "US", &b));
    // Index 0 is written as "Auto", while reading accepted "Automatic" for the same index.
    EXPECT_STREQ(b.wep_auth_type, "Auto");
    EXPECT_STREQ(b.wep_key_length, "64");

    // ModeText gives the same texts that reading maps back to these types.
    EXPECT_STREQ(wls::ModeText(wls::kWpa2), "WPA2-PSK");
    EXPECT_STREQ(wls::ModeText(wls::kWpa), "WPA-PSK");
    // The target for each model fixes the region string sent and the wait afterwards. Two models
    // get "Unknown" with 60000 ms, and the other two get "US" with 45000 ms.
    struct Model {
        const char* model;
        const char* region;
        int ms;
    } models[] = {{"KWX6100", "Unknown", 60000}, {"KLBW4100v2", "Unknown", 60000}, {"KLBW4100", "US", 45000},
                  {"KLBW6100", "US", 45000}};
    for (const Model& m : models) {
        EXPECT_STREQ(wls::TargetFor(m.model).region, m.region) << m.model;
        EXPECT_EQ(wls::TargetFor(m.model).waitMs, m.ms) << m.model;
    }
}

TEST(WirelessWizard, RefusalsKeepTheFormAndClosingWipesTheSecrets)
{
    SelectExtender("KLBW4100v2", "192.168.77.52");
    WirelessWidget w(nullptr, false);
    EXPECT_EQ(w.windowTitle(), "Wireless Configuration");
    EXPECT_EQ(F<QLabel>(w, "WLS_AdvLink")->text(),
              "<html><a href=\"http://192.168.77.52\">http://192.168.77.52</a></html>");
    EXPECT_TRUE(F<QLabel>(w, "WLS_WarningLable")->text().endsWith("\"Search my ORBANEX Router\" for quick setup."));
    w.show();
    wls::Form f;
    f.type = wls::kWpa2;
    f.passphrase = "garden-secret";
    // The SSID is left blank on purpose, so Apply is refused before anything is sent.
    w.setForm(f);
    BoxWatcher boxes;
    // A refusal returns 0, shows its message and leaves the form as it was.
    EXPECT_EQ(w.iWLS_Write_Info(), 0);   // blank SSID: nothing is sent
    // In WEP mode the key generator needs a passphrase, and the WEP one is still empty.
    F<QComboBox>(w, "WLS_SecType_CBox")->setCurrentIndex(wls::kWep);
    EXPECT_EQ(w.iGaeneratePassphase(), 0);   // no generator passphrase
    EXPECT_EQ(boxes.texts, QStringList({"SSID cannot be blank.",
                                        "Please enter a passphrase (up to 32 characters) to generate the keys"}));
    // Neither refusal closes the window, and the WPA passphrase typed earlier is still there.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(F(w, "WLS_SSID_Passphrase_LEdit")->text(), "garden-secret");

    F(w, "WLS_WEP_KEY2_LEDIT")->setText("0123456789");
    // Cancel hides the window and clears the secret fields along with their undo history, so a
    // cleared secret cannot be brought back with undo.
    F<QPushButton>(w, "WLS_CANCEL_BTN")->click();
    EXPECT_FALSE(w.isVisible());
    for (const char* name : {"WLS_SSID_Passphrase_LEdit", "WLS_WEP_KEY2_LEDIT", "WLS_WEP_PHASE_LEDIT"}) {
        EXPECT_TRUE(F(w, name)->text().isEmpty()) << name;
        EXPECT_FALSE(F(w, name)->isUndoAvailable()) << name;
    }

    // An address that is not one never reaches the link's markup.
    SelectExtender("KLBW4100v2", "<b>x</b>");
    // A second widget is built after the extender's address text has been replaced with markup.
    // Such text leaves the link empty instead of putting it into the label's HTML.
    WirelessWidget odd(nullptr, false);
    EXPECT_TRUE(F<QLabel>(odd, "WLS_AdvLink")->text().isEmpty());
}

}  // namespace
