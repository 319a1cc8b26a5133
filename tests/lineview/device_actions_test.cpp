// What a click on the map offers, what each device action waits for, and
// what the rename dialog shows and takes.
#include "app/gui_state.h"
#include "map/device_actions.h"
#include "widgets/device_widget.h"

#include "box_watcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Returns a zeroed record with the model copied in. The copy stops one byte short of the field, so
// the model always ends in a zero byte. The chip class defaults to the older 6400 class, and the
// LED starts on.
DeviceRecord Record(const char* model, uint8_t chipClass = CHIP_CLASS_6400_OLD)
{
    DeviceRecord r{};
    std::strncpy(r.model, model, sizeof r.model - 1);
    r.chip_class = chipClass;
    r.led = 1;
    return r;
}

// Joins the entry texts with "|" and puts no separator before the first entry. For example,
// {"Security", "Add an adapter"} gives "Security|Add an adapter", and an empty menu gives "".
std::string Names(const std::vector<actions::MenuEntry>& menu)
{
    std::string s;
    for (const auto& e : menu)
        s += (s.empty() ? "" : "|") + e.text.toStdString();
    return s;
}

TEST(DeviceMenu, EntriesByDeviceAndPlace)
{
    // A six-device table. The entries that the cases check come from these fields: the chip class
    // (QoS), an unknown model "--", the IP text and storage path (the share and web entries), the
    // third token 01 (excluded) and the LED state (Turn LED on or off).
    DeviceRecord t[PIPE_MAX_DEVICES] = {};
    t[0] = Record("KLB6100", CHIP_CLASS_7400);
    t[1] = Record("KLB6162", CHIP_CLASS_7420);
    t[2] = Record("--");
    t[3] = Record("KLU4151");
    std::strcpy(t[3].ip_text, "192.168.77.51");
    std::strcpy(t[3].storage_path, "\\\\STUDY\\USB_Storage\\Photos");
    t[4] = Record("KLB3710");
    t[4].third_token_01 = 1;
    t[5] = Record("KLBW4100v2");
    t[5].led = 0;

    struct Case {
        int hovered, page;
        const char* menu;
    };
    // hovered is the slot under the pointer on the given page, and -1 is empty space. An
    // out-of-range slot such as 100 gives no menu at all. Empty space, an excluded device and an
    // unknown model all give the network menu. Going by the case comments, page 2's slots 1 and 2
    // reach t[4] and t[5], so t[5] (LED 0, a KLBW) offers Turn LED on and Wireless Configuration.
    const Case cases[] = {
        {100, 1, ""},
        {-1, 1, "Security|QoS(Quality of Service)|Add an adapter"},
        {4, 1, "Security|QoS(Quality of Service)|Add an adapter"},
        {2, 1, "Security|QoS(Quality of Service)|Add an adapter"},   // an unknown device: the network menu
        {0, 1, "Device Name|Turn LED off|Security|QoS(Quality of Service)|Factory Reset"},
        {1, 1, "Device Name|Turn LED off|Security|Factory Reset"},   // class 32: no QoS
        {3, 1,
         "Device Name|Turn LED off|Security|QoS(Quality of Service)|\\\\STUDY\\Photos|Factory Reset|"
         "http://192.168.77.51"},
        {1, 2, ""},   // excluded (third token 01): no menu at all
        {2, 2, "Device Name|Turn LED on|Security|QoS(Quality of Service)|Wireless Configuration|Factory Reset"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(actions::MenuFor(c.hovered, c.page, 6, t)), c.menu) << c.hovered << " page " << c.page;

    // With a device count of 0, even empty space gets no menu, although t still holds records.
    EXPECT_EQ(Names(actions::MenuFor(-1, 1, 0, t)), "");   // no device: no menu

    // Only classes 3 and 32 in the network: no QoS; only routers: nothing.
    DeviceRecord noQos[2] = {Record("KLB6162", CHIP_CLASS_7420), Record("KLB4100", CHIP_CLASS_6400_45)};
    // QoS is left out when no device in the network could use it. A network made only of "Router"
    // records gets no menu at all, not even Security.
    EXPECT_EQ(Names(actions::MenuFor(-1, 1, 2, noQos)), "Security|Add an adapter");
    DeviceRecord routers[1] = {Record("Router")};
    EXPECT_EQ(Names(actions::MenuFor(-1, 1, 1, routers)), "");
}

TEST(DeviceMenu, LeftClicksOnEmptySpaceOpenEverySecondTime)
{
    // The toggle byte is the state that PressOpensMenu keeps from one press to the next.
    uint8_t toggle = 0;
    std::string opened;
    // Four left presses on empty space open, skip, open, skip. After the fourth press the toggle
    // is back at 0.
    for (int i = 0; i < 4; ++i)
        opened += actions::PressOpensMenu(false, -1, &toggle) ? 'y' : 'n';
    EXPECT_EQ(opened, "ynyn");
    // A press on a device slot opens the menu whatever the toggle says, and a press on the
    // out-of-range slot 100 never does. Neither of them moves the toggle, which is why it still
    // reads 0 afterwards.
    EXPECT_TRUE(actions::PressOpensMenu(false, 2, &toggle));
    EXPECT_FALSE(actions::PressOpensMenu(false, 100, &toggle));
    EXPECT_EQ(toggle, 0);
    // With the first argument true, empty space opens the menu without the alternation. Slot 100
    // still does not open it.
    EXPECT_TRUE(actions::PressOpensMenu(true, -1, &toggle));
    EXPECT_FALSE(actions::PressOpensMenu(true, 100, &toggle));
}

TEST(DeviceActions, WaitsAndPausesByModel)
{
    using actions::Action;
    struct Case {
        const char* model;
        Action action;
        int pause;
        bool reload, byParams;
        int pending;
    };
    const Case cases[] = {
        {"KLBW4100v2", Action::Rename, 3000, false, false, 60000},
        {"KWX6100", Action::Led, 3000, false, false, 5000},
        {"KWX6100", Action::FactoryReset, 0, false, false, 60000},
        {"KLBW4100", Action::Rename, 3000, true, false, 45000},
        {"KLBW4100", Action::Led, 3000, true, false, 45000},
        {"KLBW4100", Action::FactoryReset, 0, false, false, 45000},
        {"KLBW9", Action::Rename, 3000, true, false, 45000},   // rename and reset: any KLBW
        {"KLBW9", Action::Led, 0, false, false, 5000},
        {"KLU4151", Action::Rename, 3000, true, false, 25000},
        {"KLU4151", Action::FactoryReset, 0, false, false, 120000},
        {"KLB3710", Action::Led, 5000, false, true, 5000},
        {"KLB3710", Action::Rename, 0, false, false, 5000},
        {"KLB6100", Action::Led, 0, false, false, 5000},
    };
    for (const Case& c : cases) {
        // WaitFor reads the model from a zero-padded 16-byte buffer, as a record's field would
        // hold it.
        char model[16] = {};
        std::strcpy(model, c.model);
        // Each case checks four values from one lookup: the pause before the action, whether the
        // extender is reloaded, whether the LED goes by parameters, and how long the action stays
        // pending. For example, a KLU4151 factory reset has no pause and stays pending for 120000
        // ms.
        const actions::Wait w = actions::WaitFor(c.action, model);
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(static_cast<int>(c.action)));
        EXPECT_EQ(w.pauseMs, c.pause);
        EXPECT_EQ(w.reloadExtender, c.reload);
        EXPECT_EQ(w.ledByParameters, c.byParams);
        EXPECT_EQ(w.pendingMs, c.pending);
    }
}

TEST(DeviceActions, LedCodeByChipClass)
{
    // The LED code depends on the chip class as well as on the on/off choice. "On" is 3 for the
    // 7420 and 7400 classes but 5 for the 6400_42 class.
    EXPECT_EQ(actions::LedCode(true, CHIP_CLASS_7420), 3);
    EXPECT_EQ(actions::LedCode(false, CHIP_CLASS_7420), 2);
    EXPECT_EQ(actions::LedCode(true, CHIP_CLASS_7400), 3);
    EXPECT_EQ(actions::LedCode(true, CHIP_CLASS_6400_42), 5);
    EXPECT_EQ(actions::LedCode(false, CHIP_CLASS_6400_45), 0);
}

TEST(DeviceActions, StoragePathsBecomeSmbAddresses)
{
    // The host name is lowered and the backslashes become slashes. A path with no host is invalid
    // unless a second argument supplies the host, and "\\\\" with nothing after it is invalid.
    EXPECT_EQ(actions::StorageUrl("\\\\STUDY\\Photos").toString().toStdString(), "smb://study/Photos");
    EXPECT_EQ(actions::StorageUrl("\\\\192.168.77.51\\share\\dir").toString().toStdString(),
              "smb://192.168.77.51/share/dir");
    EXPECT_FALSE(actions::StorageUrl("Photos").isValid());
    EXPECT_EQ(actions::StorageUrl("Photos", "192.168.77.51").toString().toStdString(), "smb://192.168.77.51/Photos");
    EXPECT_FALSE(actions::StorageUrl("\\\\").isValid());
}

TEST(DeviceActions, EveryUnconfiguredExtenderIsFound)
{
    DeviceRecord t[6] = {};
    // Every slot starts as an unconfigured wireless model. Odd slots get KWX6100 and even slots
    // get KLBW4100v2.
    for (int i = 0; i < 6; ++i) {
        t[i] = Record(i % 2 ? "KWX6100" : "KLBW4100v2");
        t[i].not_configured = 1;
    }
    // t[2] is marked configured, and t[3] is replaced by a KLB6100 that is unconfigured but not
    // wireless. Both drop out, which leaves {0, 1, 4, 5}.
    t[2].not_configured = 0;
    t[3] = Record("KLB6100");
    t[3].not_configured = 1;
    EXPECT_EQ(actions::UnconfiguredWireless(6, t), (std::vector<int>{0, 1, 4, 5}));
}

// Types text as a keyboard with those keys would (QTest types ASCII only).
void Type(QWidget* w, const QString& text)
{
    // Each code point goes in as one press and release, with key code 0 and the character as the
    // event text. This way non-ASCII input passes through the line edit's own checks just as
    // typing would.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// The rename dialog reads a name as every tool does (UTF-8 when it is UTF-8,
// else Latin-1) and takes as typed only what the adapter's Latin-1 field can
// hold, saying what is allowed when it refuses a character.
TEST(RenameDialog, ShowsStoredNamesAndRefusesWhatCannotBeStoredWhileTyping)
{
    struct Case {
        const char* stored;   // the record's bytes
        const char* shown;
        const char* typed;
        const char* kept;
        // The fourth case types two Cyrillic letters and neither is kept. The tip names the second
        // one, the last to be refused.
        const char* refused;   // the character named, "" when none was refused
    } cases[] = {
        {"Caf\xE9", "Caf\xC3\xA9", "K\xC3\xBC" "che", "K\xC3\xBC" "che", ""},           // Latin-1 as adapters hold it
        {"K\xC3\xBC" "che", "K\xC3\xBC" "che", "\xC3\x85se \xC3\x98st", "\xC3\x85se \xC3\x98st", ""},   // UTF-8 from another tool
        {"Den", "Den", "Bad\xE2\x82\xAC" "x", "Badx", "\xE2\x82\xAC"},
        {"Den", "Den", "\xD0\x9A\xD1\x83", "", "\xD1\x83"},
    };
    GuiState& g = Gui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The devices are cleared on each pass so that an earlier name cannot show. A count of 1
        // lets widget 0 read devices[0].
        std::memset(g.devices, 0, sizeof g.devices);
        g.deviceCount = 1;
        std::strncpy(g.devices[0].name, c.stored, sizeof g.devices[0].name - 1);
        DEVICEWIDGET w(0, nullptr);
        w.show();
        auto* edit = w.findChild<QLineEdit*>("lineEdit");
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        // The tip is hidden first, so that the visibility checks below see only what this typing
        // caused.
        QToolTip::hideText();
        // Select all and then Delete empties the field through the keyboard path before the typing
        // starts.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        if (*c.refused) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), DEVICEWIDGET::refusalTip(QString::fromUtf8(c.refused)));
            EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(c.refused))) << QToolTip::text().toStdString();
            EXPECT_TRUE(QToolTip::text().contains("1 to 12 characters of Latin-1")) << QToolTip::text().toStdString();
        } else {
            EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
        }
        QToolTip::hideText();
    }
    // A text the field never took from typing (a translated "un-named" in
    // another script) is refused on OK with the rule, and nothing is sent.
    std::memset(g.devices, 0, sizeof g.devices);
    DEVICEWIDGET w(0, nullptr);
    w.show();
    // setText goes around the typing checks. The OK click must then refuse the name with exactly
    // one box, which the BoxWatcher answers and records.
    w.findChild<QLineEdit*>("lineEdit")->setText(QString::fromUtf8("\xCF\x87\xCF\x89\xCF\x81\xCE\xAF\xCF\x82"));
    BoxWatcher boxes;
    w.findChild<QPushButton*>("okButton")->click();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], "The device name entered is invalid.\n" + DEVICEWIDGET::refusalText(QString()));
    // The count is reset to 0 so that later tests start from an empty device table.
    g.deviceCount = 0;
}

}  // namespace
