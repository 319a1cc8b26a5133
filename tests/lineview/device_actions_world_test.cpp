// The device actions end to end: the map's menu, the dialogs and the backend's
// work on the simulated adapters, every wait on the time seam.
#include "lineview_world.h"

#include <QLineEdit>

namespace {

// The adapters restart after a change; on the time seam the GUI's waits are a
// hundredth of the real ones, so the simulated restarts are as short.
std::string Quick(const char* net) { return Net(net) + "\n[network]\nrestart-ms = 30\n"; }

const DeviceRecord* ByMac(const char* mac)
{
    for (int i = 0; i < Gui().deviceCount; ++i)
        if (std::string(Gui().devices[i].mac_text) == mac)
            return &Gui().devices[i];
    return nullptr;
}

TEST_F(LineviewWorld, RenameThroughTheDialogShowsTheNewName)
{
    RUN_IN_WORLD(Quick("demo.net"));
    StartAll();
    QString result;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Device Name"))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("DEVICEWIDGET",
              [](QWidget* w) {
                  auto* edit = w->findChild<QLineEdit*>("lineEdit");
                  EXPECT_EQ(edit->text(), "Bedroom");
                  edit->setText("Kitchen");
                  ModalScript::Click("okButton")(w);
              })
        .then("QMessageBox", ModalScript::Button("OK", &result));
    RightClickAndRun(QPoint(325, 270), script);   // slot 2: Bedroom
    EXPECT_EQ(result, "Device name is changed successfully");
    ASSERT_EQ(Gui().deviceCount, 6);
    EXPECT_TRUE(Text("RemoteDeviceName2").contains(" Kitchen ")) << Text("RemoteDeviceName2").toStdString();
    ASSERT_NE(ByMac("00:B0:52:10:00:03"), nullptr);
    EXPECT_STREQ(ByMac("00:B0:52:10:00:03")->name, "Kitchen");
}

// A name another tool left in Latin-1 is shown as it reads; an accented name
// typed in the dialog lands in the adapter as Latin-1 and shows on the map.
TEST_F(LineviewWorld, AccentedNamesThroughTheDialogAreStoredInLatin1)
{
    std::string net = Quick("demo.net");
    net.replace(net.find("name = Bedroom"), 14, "name = Caf\xE9");
    RUN_IN_WORLD(net);
    StartAll();
    EXPECT_TRUE(Text("RemoteDeviceName2").contains(QString::fromUtf8(" Caf\xC3\xA9 ")))
        << Text("RemoteDeviceName2").toStdString();
    QString result;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Device Name"))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("DEVICEWIDGET",
              [](QWidget* w) {
                  auto* edit = w->findChild<QLineEdit*>("lineEdit");
                  EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\xC3\xA9"));
                  edit->setText(QString::fromUtf8("K\xC3\xBC" "che"));
                  ModalScript::Click("okButton")(w);
              })
        .then("QMessageBox", ModalScript::Button("OK", &result));
    RightClickAndRun(QPoint(325, 270), script);   // slot 2
    EXPECT_EQ(result, "Device name is changed successfully");
    ASSERT_NE(ByMac("00:B0:52:10:00:03"), nullptr);
    EXPECT_STREQ(ByMac("00:B0:52:10:00:03")->name, "K\xFC" "che");
    EXPECT_TRUE(Text("RemoteDeviceName2").contains(QString::fromUtf8(" K\xC3\xBC" "che ")))
        << Text("RemoteDeviceName2").toStdString();
}

TEST_F(LineviewWorld, EmptyNameIsRefusedWithTheDialogLeftOpen)
{
    RUN_IN_WORLD(Quick("single.net"));
    StartAll();
    QString error;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Device Name"))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("DEVICEWIDGET",
              [](QWidget* w) {
                  w->findChild<QLineEdit*>("lineEdit")->clear();
                  ModalScript::Click("okButton")(w);
              })
        .then("QMessageBox", ModalScript::Button("OK", &error))
        .then("DEVICEWIDGET", [](QWidget* w) {
            // Still open, its controls usable again: cancel sends nothing.
            EXPECT_TRUE(w->findChild<QLineEdit*>("lineEdit")->isEnabled());
            EXPECT_TRUE(w->findChild<QAbstractButton*>("okButton")->isEnabled());
            ModalScript::Click("cancelButton")(w);
        });
    RightClickAndRun(QPoint(140, 110), script);   // the local device
    EXPECT_EQ(error, "The device name entered is invalid.");
    EXPECT_STREQ(Gui().devices[0].name, "Alone");
}

TEST_F(LineviewWorld, LedOffOnA7420FamilyAdapter)
{
    RUN_IN_WORLD(Quick("demo.net"));
    StartAll();
    ASSERT_EQ(Gui().devices[1].chip_class, CHIP_CLASS_7420);
    ASSERT_EQ(Gui().devices[1].led, 1);
    QString result;
    QStringList entries;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Turn LED off", &entries))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("QMessageBox", ModalScript::Button("OK", &result));
    RightClickAndRun(QPoint(485, 270), script);   // slot 1: the KLB6162
    EXPECT_FALSE(entries.contains("QoS(Quality of Service)"));
    EXPECT_EQ(result, "LED has been turned off.");
    ASSERT_NE(ByMac("00:B0:52:10:00:02"), nullptr);
    EXPECT_EQ(ByMac("00:B0:52:10:00:02")->led, 0);
    EXPECT_EQ(Picture("MainRemoteDev1"), "res/KLB6162-OFF-L.png");
}

// Looks at the main window whenever the GUI thread is free to while a flow
// waits on a call (its indicator turning, no refresh going on): how often it
// painted, whether a wait cursor showed and whether Refresh was on.
class BusyWatch {
public:
    struct Seen {
        int paints;
        bool waitCursor, refreshEnabled;
    };
    explicit BusyWatch(MainWidget* window) : window_(window)
    {
        window_->installEventFilter(&counter_);
        QObject::connect(&sampler_, &QTimer::timeout, [this] {
            if (!window_->animationRunning() || Gui().busy != 0)
                return;
            const QCursor* app = QApplication::overrideCursor();
            seen_.push_back({counter_.paints,
                             window_->cursor().shape() == Qt::WaitCursor || (app && app->shape() == Qt::WaitCursor),
                             window_->findChild<QPushButton*>("MainRefreshBtn")->isEnabled()});
        });
        sampler_.start(10);
    }
    ~BusyWatch() { window_->removeEventFilter(&counter_); }

    // The window was free, painting, with the wait cursor and Refresh off, all along the wait.
    void expectPaintingWhileBusy() const
    {
        ASSERT_GE(seen_.size(), 5u) << "the window was not free while the call waited";
        EXPECT_GE(seen_.back().paints - seen_.front().paints, 5);
        for (const Seen& s : seen_) {
            EXPECT_TRUE(s.waitCursor);
            EXPECT_FALSE(s.refreshEnabled);
        }
    }

private:
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter_;
    MainWidget* window_;
    QTimer sampler_;
    std::vector<Seen> seen_;
};

// An adapter that takes its LED command and never confirms it: the backend
// waits out its tries. The window goes on painting meanwhile (its indicator
// turning), with the busy cursor and its buttons off, then says it failed.
TEST_F(LineviewWorld, LedCallToASilentAdapterLeavesTheWindowPainting)
{
    RUN_IN_WORLD(WithDesk(R"(
[device hall]
mac = 00:B0:52:30:00:02
version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B
model = ORBANEX KLB6100-B-20
name = Hall
late-ms = 60000
late-only = 0xA094
)") + "\n[network]\nrestart-ms = 30\n");
    StartAll();
    ASSERT_EQ(Gui().deviceCount, 2);

    QString result;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry(Gui().devices[1].led == 1 ? "Turn LED off" : "Turn LED on"))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("QMessageBox", ModalScript::Button("OK", &result));
    {
        const BusyWatch watch(window_.get());
        RightClickAndRun(QPoint(485, 270), script);
        watch.expectPaintingWhileBusy();
    }
    EXPECT_EQ(result, "LED Setting has failed.");
}

// The wireless wizard reads the extender before it shows. An extender without
// the SOAP service holds that read up to its limit: the main window goes on
// painting meanwhile, busy, and the wizard then opens with an empty form.
TEST_F(LineviewWorld, WirelessWizardReadingASilentExtenderLeavesTheWindowPainting)
{
    RUN_IN_WORLD(WithDesk(R"(
[device terrace]
mac = 00:B0:52:30:00:05
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLBW4100v2-A-10
name = Terrace
extender = yes
ip = 192.168.77.54
mask = 255.255.255.0
ssid = Terrace
security = Open
configured = yes
)") + "\n[network]\nrestart-ms = 30\nudp-command-delay-ms = 50\n");
    StartAll();
    ASSERT_EQ(QString(Gui().devices[1].model), "KLBW4100v2");
    QString ssid = "(not opened)";
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Wireless Configuration"))
        .then("WirelessWidget", [&](QWidget* w) {
            ssid = w->findChild<QLineEdit*>("WLS_SSID_LEdit")->text();
            ModalScript::Click("WLS_CANCEL_BTN")(w);
        });
    {
        const BusyWatch watch(window_.get());
        RightClickAndRun(QPoint(485, 270), script);   // slot 1: the extender
        watch.expectPaintingWhileBusy();
    }
    EXPECT_EQ(ssid, "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(W<QPushButton>("MainRefreshBtn")->isEnabled());
}

// The device's information popup goes when its menu opens a window: it never
// stays on screen over (or beside) the wizard or dialog the entry opened.
TEST_F(LineviewWorld, InformationPopupGoesWhenTheMenuOpensAWindow)
{
    RUN_IN_WORLD(Quick("demo.net"));
    StartAll();
    struct Case {
        const char* entry;
        const char* window;
        const char* close;
    };
    const Case cases[] = {{"Security", "SecurityWidget", "SecurityCloseBtn"},
                          {"Device Name", "QMessageBox", nullptr}};
    for (const Case& c : cases) {
        QString popup = "(not seen)";
        QString popupStyle = "(not seen)";
        ModalScript script;
        script.then("QMenu", [&](QWidget* menu) {
            popup.clear();
            EXPECT_FALSE(Text("MainToolTip").isEmpty()) << "the click shows the device's popup";
            ModalScript::MenuEntry(c.entry)(menu);
        });
        script.then(c.window, [&](QWidget* w) {
            popup = Text("MainToolTip");
            popupStyle = W("MainToolTip")->styleSheet();   // the popup's frame and colour
            if (c.close)
                ModalScript::Click(c.close)(w);
            else
                ModalScript::Button("Cancel")(w);
        });
        RightClickAndRun(QPoint(485, 270), script);   // slot 1
        EXPECT_TRUE(popup.isEmpty()) << c.entry << ": " << popup.toStdString();
        EXPECT_TRUE(popupStyle.isEmpty()) << c.entry;
    }
}

TEST_F(LineviewWorld, ExcludedDeviceOffersNoMenu)
{
    RUN_IN_WORLD(Quick("demo.net"));
    StartAll();
    ASSERT_EQ(Gui().devices[3].third_token_01, 1);   // the garage adapter
    QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, QPoint(165, 270));
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Gui().busy, 0);
}

}  // namespace

namespace {

// "Don't show this message again!" keeps an unconfigured extender from being
// asked about; its factory reset asks again at the next refresh.
TEST_F(LineviewWorld, FactoryResetOfAnExtenderAsksAboutItsWirelessAgain)
{
    RUN_IN_WORLD(Quick("demo.net"));
    declineWirelessQuestion_ = false;
    QString question;
    ModalScript first;
    first.then("WIRELESSQUERYWIDGET", [&](QWidget* w) {
        question = w->findChild<QLabel*>("WQ_WarningText")->text();
        w->findChild<QAbstractButton*>("WQ_Check")->setChecked(true);
        ModalScript::Click("WQ_NO")(w);
    });
    StartAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.done(); }, 5000));
    EXPECT_TRUE(question.contains("KLBW4100v2")) << question.toStdString();
    EXPECT_TRUE(question.contains("00:B0:52:10:00:05")) << question.toStdString();

    declineWirelessQuestion_ = true;
    QTest::mouseClick(W<QPushButton>("MainRefreshBtn"), Qt::LeftButton);
    WaitRefreshed();
    QTest::qWait(50);
    EXPECT_EQ(wirelessQuestions_, 0);   // not asked again

    QTest::mouseClick(W<QPushButton>("MainPageRight"), Qt::LeftButton);
    ASSERT_EQ(QString(Gui().devices[4].model), "KLBW4100v2");
    QString result;
    ModalScript reset;
    reset.then("QMenu", ModalScript::MenuEntry("Factory Reset"))
        .then("QMessageBox", ModalScript::Button("OK"))
        .then("QMessageBox", ModalScript::Button("OK", &result));
    RightClickAndRun(QPoint(485, 270), reset);   // page 2, slot 1: the extender
    EXPECT_EQ(result, "Device is reset to the factory default");
    EXPECT_TRUE(QTest::qWaitFor([&] { return wirelessQuestions_ == 1; }, 5000));
}

}  // namespace
