// The QoS and wireless wizards against a real Plexard and the simulator, in a
// namespace world of each test's own: rules reach the adapters and come back,
// the router's settings are found and copied to an extender, WEP keys are
// generated, and the region follows the extender's model.
#include "backend/engine/settings.h"
#include "lineview_world.h"
#include "qos/qos_widget.h"
#include "wireless/wireless_widget.h"

#include "box_watcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

#include <cstring>
#include <sstream>

namespace {


// Reads the whole SOAP request log that the simulator writes under PLX_STATE_DIR; Sent re-reads it
// on every call, so each result covers every request made so far in the world.
std::string SoapLog() { return simworld::ReadFile(simworld::Env("PLX_STATE_DIR") + "/soap-requests.log"); }

// The texts of every element of that name in the SOAP log, in order.
std::vector<std::string> Sent(const std::string& element)
{
    std::vector<std::string> texts;
    std::istringstream log(SoapLog());
    for (std::string line; std::getline(log, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // Splits one log line on tabs only, so a text that holds spaces stays one field.
        for (std::string f; std::getline(parts, f, '\t');)
            fields.push_back(f);
        // A record counts only with at least eight fields, "element" first and the element's name
        // fifth; its text is the eighth field, so "element\tx\tx\tx\tNewSSID\tx\tx\tHomeNet"
        // yields "HomeNet".
        if (fields.size() >= 8 && fields[0] == "element" && fields[4] == element)
            texts.push_back(fields[7]);
    }
    // Log order is kept: an element sent in two requests appears twice, as NewRegion does in the
    // WEP test.
    return texts;
}

// Compares with strcmp, so the argument must equal the model string stored in the scan exactly;
// the first match wins.
int IndexOfModel(const char* model)
{
    for (int i = 0; i < Gui().deviceCount; ++i)
        if (std::strcmp(Gui().devices[i].model, model) == 0)
            return i;
    // Callers assert the index is not negative before using it.
    return -1;
}

class WizardsWorld : public LineviewWorld {
protected:
    // Refreshes until the scan shows what the test waits for (devices restart
    // after a change and stay silent meanwhile).
    bool RefreshUntil(const std::function<bool()>& done)
    {
        // Twelve rounds with one-second waits give restarting devices about twelve seconds; the
        // check comes first, so a state that already holds returns without any refresh.
        for (int i = 0; i < 12; ++i) {
            if (done())
                return true;
            QTest::qWait(1000);
            window_->vMainRefresh();
            WaitRefreshed();
        }
        // One last check, so the twelfth refresh still counts.
        return done();
    }

    void Enter(QoSWidget& w, QTableWidget* table, int row, const QString& text)
    {
        // Any table other than the MAC table goes to the port handler; clicking column 0 of the
        // row opens its editor.
        table == w.macTable() ? w.vHandleMACTableClick(row, 0) : w.vHandlePORTTableClick(row, 0);
        // The click must leave a QLineEdit under the table, otherwise the test stops here.
        auto* editor = table->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Runs pending deleteLater deletions, so an editor scheduled for deletion is no longer a
        // child when the next Enter looks for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(WizardsWorld, QosRulesReachEveryEligibleAdapterAndShowWhenReopened)
{
    RUN_IN_WORLD(Net("demo.net"));
    StartAll();
    ASSERT_GE(Gui().deviceCount, 5);
    std::vector<std::string> eligible;
    for (int i = 0; i < Gui().deviceCount; ++i) {
        const DeviceRecord& d = Gui().devices[i];
        // An adapter is eligible when third_token_01 is zero and chip_class is neither 3 nor 32;
        // each eligible one must later hold the rules in its block file.
        if (!d.third_token_01 && d.chip_class != 3 && d.chip_class != 32)
            eligible.push_back(d.mac_text);
    }
    // At least two, so the rules must reach more than one adapter.
    ASSERT_GE(eligible.size(), 2u);

    {
        QoSWidget w(window_.get());
        w.show();
        ASSERT_EQ(w.portRules().count, 1);   // the local adapter's 8080 of the description
        // Row 1 of the port table follows the existing 8080 in row 0; 65535 is the largest 16-bit
        // port.
        Enter(w, w.macTable(), 0, "02:aa:bb:cc:dd:01");
        Enter(w, w.portTable(), 1, "65535");
        w.findChild<QCheckBox*>("QoSTOSCheck")->setChecked(true);
        BoxWatcher boxes;
        w.findChild<QPushButton*>("QosApplyBtn")->click();
        EXPECT_EQ(boxes.texts, QStringList({"QoS setting successful"}));
        // The QoS widget stays open after a successful apply, while the wireless widget closes.
        EXPECT_TRUE(w.isVisible());
        w.close();
    }

    // Device 0 must report one MAC rule and two port rules, 8080 and 65535.
    ASSERT_TRUE(RefreshUntil([] {
        return Gui().deviceCount > 0 && Gui().devices[0].qos.mac_rule_count == 1 &&
               Gui().devices[0].qos.port_rule_count == 2;
    }));
    for (const std::string& mac : eligible) {
        SCOPED_TRACE(mac);
        std::string hex;
        // The block file is named by the MAC without colons: 00:B0:52:00:00:02 gives
        // 00B052000002.block.
        for (char c : mac)
            if (c != ':')
                hex += c;
        const std::string image = simworld::ReadFile(simworld::Env("PLX_STATE_DIR") + "/" + hex + ".block");
        QosBlock stored{};
        ASSERT_TRUE(engine::ReadPriorities(reinterpret_cast<const uint8_t*>(image.data()), image.size(), &stored));
        EXPECT_EQ(stored.mac_rule_count, 1);
        EXPECT_EQ(stored.mac_rules[0].mac[0], 0x02);
        // The test never chose a priority, yet the new MAC rule is stored as 3; the reopened
        // widget shows it as Highest.
        EXPECT_EQ(stored.mac_rules[0].priority, 3);
        ASSERT_EQ(stored.port_rule_count, 2);
        EXPECT_EQ(stored.port_rules[1].port, 65535u);
        EXPECT_EQ(stored.tos_classification, 1);
    }

    // A fresh widget must rebuild the tables from the devices: MAC upper-cased, both ports, then
    // the placeholder row; VLAN is checked too, though the test never touched it.
    QoSWidget again(window_.get());
    EXPECT_EQ(again.macTable()->item(0, 0)->text(), "02:AA:BB:CC:DD:01");
    EXPECT_EQ(again.macTable()->item(0, 1)->text(), "Highest");
    EXPECT_EQ(again.portTable()->item(0, 0)->text(), "8080");
    EXPECT_EQ(again.portTable()->item(1, 0)->text(), "65535");
    EXPECT_EQ(again.portTable()->item(2, 0)->text(), "<Enter Port Number>");
    EXPECT_TRUE(again.findChild<QCheckBox*>("QoSTOSCheck")->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>("QoSVLANCheck")->isChecked());
}

const std::string kExtenderAndRouter = WithDesk(R"(
[device wifi]
mac = 00:B0:52:30:00:03
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLBW4100v2-A-10
name = Garden
extender = yes
ip = 192.168.77.52
mask = 255.255.255.0
ssid = ORBANEX-Setup
security = None
configured = no
soap = yes
[router home]
ip = 192.168.77.1
ssid = HomeNet
mode = WPA2-PSK
passphrase = router-secret
)");

TEST_F(WizardsWorld, RouterFoundCopiedAndAppliedConfiguresTheExtender)
{
    RUN_IN_WORLD(kExtenderAndRouter);
    // The router search asks the PC's gateway.
    ASSERT_EQ(std::system(("ip route add default via 192.168.77.1 dev " + simworld::Env("PLX_IFACE")).c_str()), 0);
    StartAll();
    Gui().configureRequested = 0;
    const int extender = IndexOfModel("KLBW4100v2");
    ASSERT_GE(extender, 0);
    // The description's configured = no appears as not_configured 1.
    EXPECT_EQ(Gui().devices[extender].not_configured, 1);
    Gui().selectedDevice = extender;
    {
        WirelessWidget w(window_.get());
        w.show();
        EXPECT_EQ(w.findChild<QLineEdit*>("WLS_SSID_LEdit")->text(), "ORBANEX-Setup");
        // Index 4 is what the widget shows for security None; after the router's WPA2-PSK is
        // copied it shows 1.
        EXPECT_EQ(w.findChild<QComboBox*>("WLS_SecType_CBox")->currentIndex(), 4);
        w.findChild<QPushButton*>("WLS_SearchBtn")->click();
        EXPECT_TRUE(w.findChild<QWidget*>("wROUTER1")->isVisible());
        EXPECT_EQ(w.findChild<QLabel*>("WLS_RTRSSID_Lable")->text(), "Wireless Network Name(SSID) : HomeNet");
        EXPECT_EQ(w.findChild<QLabel*>("WLS_RTRPASS_Lable")->text(), "Passphrase : router-secret");
        w.findChild<QPushButton*>("WLS_RTRCOPY_BTN")->click();
        EXPECT_EQ(w.findChild<QComboBox*>("WLS_SecType_CBox")->currentIndex(), 1);
        BoxWatcher boxes;
        w.findChild<QPushButton*>("WLS_APPLY_BTN")->click();
        // The wireless message ends in a newline, and the widget closes on success.
        EXPECT_EQ(boxes.texts, QStringList({"Wireless setting successful\n"}));
        EXPECT_FALSE(w.isVisible());
    }
    // Each element must go out exactly once, carrying the router's values.
    EXPECT_EQ(Sent("NewSSID"), std::vector<std::string>({"HomeNet"}));
    EXPECT_EQ(Sent("NewWPAEncryptionModes"), std::vector<std::string>({"WPA2-PSK"}));
    EXPECT_EQ(Sent("NewWPAPassphrase"), std::vector<std::string>({"router-secret"}));
    EXPECT_EQ(Sent("NewRegion"), std::vector<std::string>({"Unknown"}));   // a KLBW4100v2

    // The extender restarts after applying; wait until a scan reports it configured.
    EXPECT_TRUE(RefreshUntil([&] {
        const int i = IndexOfModel("KLBW4100v2");
        return i >= 0 && Gui().devices[i].not_configured == 0;
    }));
    // The simulator's extender protocol keeps the SSID of its description, so
    // the extender's own settings (command 4) show the router's name.
    Gui().selectedDevice = IndexOfModel("KLBW4100v2");
    WirelessWidget again(window_.get());
    EXPECT_EQ(again.findChild<QLineEdit*>("WLS_SSID_LEdit")->text(), "HomeNet");
    EXPECT_EQ(again.findChild<QComboBox*>("WLS_SecType_CBox")->currentIndex(), 1);
    EXPECT_EQ(again.findChild<QLineEdit*>("WLS_SSID_Passphrase_LEdit")->text(), "router-secret");
}

const std::string kKwx = WithDesk(R"(
[device wifi]
mac = 00:B0:52:30:00:04
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KWX6100-A-10
name = Hall
extender = yes
ip = 192.168.77.53
mask = 255.255.255.0
ssid = Hall
security = WPA2-PSK
configured = yes
soap = yes
soap-passphrase = "hall secret"
)");

TEST_F(WizardsWorld, WepWithGenerated128BitKeysOnAKwx6100InRegionUnknown)
{
    RUN_IN_WORLD(kKwx);
    StartAll();
    const int extender = IndexOfModel("KWX6100");
    ASSERT_GE(extender, 0);
    Gui().selectedDevice = extender;
    WirelessWidget w(window_.get());
    w.show();
    // The description quotes the passphrase, but the field shows it without the quotes.
    EXPECT_EQ(w.findChild<QLineEdit*>("WLS_SSID_Passphrase_LEdit")->text(), "hall secret");
    w.findChild<QComboBox*>("WLS_SecType_CBox")->setCurrentIndex(3);
    // Strength index 1 is the choice that sends NewWEPLength 128 below.
    w.findChild<QComboBox*>("WLS_WEP_STR_CBX")->setCurrentIndex(1);
    w.findChild<QLineEdit*>("WLS_WEP_PHASE_LEDIT")->setText("a");
    w.findChild<QPushButton*>("WLS_WEP_PHASE_BTN")->click();
    // MD5 of 64 letters a, the first 26 digits.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(64, 'a'), QCryptographicHash::Md5).toHex().toUpper().left(26));
    // Generating from one passphrase fills all four key fields with the same 26 hex digits, the
    // length of a 128-bit WEP key.
    for (const char* name : {"WLS_WEP_KEY1_LEDIT", "WLS_WEP_KEY2_LEDIT", "WLS_WEP_KEY3_LEDIT", "WLS_WEP_KEY4_LEDIT"})
        EXPECT_EQ(w.findChild<QLineEdit*>(name)->text(), key) << name;

    BoxWatcher boxes;
    w.findChild<QPushButton*>("WLS_APPLY_BTN")->click();
    EXPECT_EQ(boxes.texts, QStringList({"Wireless setting successful\n"}));
    const std::string k = key.toStdString();
    EXPECT_EQ(Sent("NewKey1"), std::vector<std::string>({k}));
    EXPECT_EQ(Sent("NewKey4"), std::vector<std::string>({k}));
    // Length and region go out in two requests, while each key and the passphrase go out once.
    EXPECT_EQ(Sent("NewWEPLength"), std::vector<std::string>({"128", "128"}));
    EXPECT_EQ(Sent("NewWEPPassphrase"), std::vector<std::string>({"a"}));
    EXPECT_EQ(Sent("NewRegion"), std::vector<std::string>({"Unknown", "Unknown"}));
}

}  // namespace
