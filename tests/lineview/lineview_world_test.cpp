// Lineview against a real Plexard and the simulated powerline network, in a
// namespace world of each test's own: what the map shows after a refresh,
// paging, the requests a refresh makes, and a backend that goes away.
#include "lineview_world.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "platform/process.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

TEST_F(LineviewWorld, TheDemoNetworkOnTheMap)
{
    RUN_IN_WORLD(Net("demo.net"));
    StartAll();

    EXPECT_EQ(Gui().deviceCount, 6);
    EXPECT_EQ(window_->windowTitle(), "ORBANEX Lineview D 3.1.0.4");
    EXPECT_TRUE(Text("LocalDeviceName").contains(" Office "));
    EXPECT_TRUE(Text("LocalModelName").contains(">KLB6100<"));
    EXPECT_EQ(Picture("MainLocalDev"), "res/KLB6100-ON-L-PC.png");
    EXPECT_EQ(Picture("MainSecLable"), "res/security-pub-M.png");
    EXPECT_EQ(Picture("MainRemoteDev1"), "res/KLB6162-ON-L.png");
    EXPECT_EQ(Picture("MainRemoteDev3"), "res/KLB3710-OFF-L.png");
    EXPECT_TRUE(Text("RemoteDeviceName2").contains(" Bedroom "));
    EXPECT_EQ(Text("MainPageIndex"), "1/2");
    EXPECT_FALSE(W<QPushButton>("MainPageLeft")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("MainPageRight")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("MainRefreshBtn")->isEnabled());
    EXPECT_TRUE(Text("InformationText").contains("Move the cursor on a device icon"));
    EXPECT_FALSE(window_->animationRunning());

    // Hovering the first remote: rates, tooltip, the pointing hand.
    Hover(QPoint(485, 270));
    EXPECT_EQ(Gui().hoveredSlot, 1);
    EXPECT_TRUE(Text("TxRate").startsWith("Tx:"));
    EXPECT_TRUE(Text("TxRate").endsWith("Mbps"));
    EXPECT_TRUE(Text("MainToolTip").contains("Model: KLB6162"));
    EXPECT_TRUE(Text("MainToolTip").contains("MAC Address: 00:B0:52:10:00:02"));
    EXPECT_EQ(window_->cursor().shape(), Qt::PointingHandCursor);
    Shot("hover-remote");
    Hover(QPoint(50, 200));
    EXPECT_EQ(Gui().hoveredSlot, 4);
    EXPECT_TRUE(Text("InformationText").contains("using the default key"));

    // Page 2: the unconfigured extender and the USB adapter; slot 3 is empty.
    QTest::mouseClick(W<QPushButton>("MainPageRight"), Qt::LeftButton);
    EXPECT_EQ(Text("MainPageIndex"), "2/2");
    EXPECT_EQ(Picture("MainRemoteDev1"), "res/KLBW4100v2-ON-L-NC.png");
    EXPECT_EQ(Picture("MainRemoteDev2"), "res/KLU4151-ON-L+Storage.png");
    EXPECT_EQ(Picture("MainRemoteDev3"), "");
    EXPECT_TRUE(Text("RemoteDeviceName3").isEmpty());
    Hover(QPoint(165, 270));
    EXPECT_EQ(Gui().hoveredSlot, -1);

    // Enter on the map presses no button: none of them is the window's default.
    QStringList pressed;
    for (QPushButton* b : window_->findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, [&pressed, b] { pressed << b->objectName(); });
    QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(), Qt::Key_Return);
    EXPECT_EQ(pressed.join(", ").toStdString(), "");
}

TEST_F(LineviewWorld, SixteenDevicesPageByPage)
{
    RUN_IN_WORLD(Net("full.net"));
    StartAll();
    ASSERT_EQ(Gui().deviceCount, 16);
    EXPECT_EQ(Text("MainPageIndex"), "1/5");
    for (int i = 0; i < 6; ++i)   // one more press than pages: stays on the last
        QTest::mouseClick(W<QPushButton>("MainPageRight"), Qt::LeftButton);
    EXPECT_EQ(Text("MainPageIndex"), "5/5");
    EXPECT_FALSE(W<QPushButton>("MainPageRight")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("MainPageLeft")->isEnabled());
    for (const char* slot : {"MainRemoteDev1", "MainRemoteDev2", "MainRemoteDev3"})
        EXPECT_FALSE(Picture(slot).isEmpty()) << slot;
    Hover(QPoint(165, 270));
    EXPECT_EQ(Gui().hoveredSlot, 3);
    EXPECT_TRUE(Text("MainToolTip").contains(QString::fromLatin1(Gui().devices[15].mac_text)));
    Shot("page5-of-16");

    QTest::mouseClick(W<QPushButton>("MainRefreshBtn"), Qt::LeftButton);
    EXPECT_EQ(Gui().busy, 1);
    EXPECT_FALSE(W<QPushButton>("MainRefreshBtn")->isEnabled());
    EXPECT_FALSE(W("MainRemoteDev1")->isVisible());
    EXPECT_TRUE(window_->animationRunning());
    QTest::qWait(100);
    Shot("busy");
    // While the worker uses the connection, neither Escape nor closing ends the window.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    WaitRefreshed();
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

const std::string kUsbAndWireless = "[network]\nseed = 2\n" + WithDesk(R"(device-password = KAXB-QTWE-LMNO-PRSV
[device usb]
mac = 00:B0:52:30:00:02
version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B
model = ORBANEX KLU4151-A-10
name = Printer
device-password = MNBV-CXZL-KJHG-FDSA
extender = yes
ip = 192.168.77.51
mask = 255.255.255.0
soap = yes
soap-usb-types = "1:Storage;Printer"
soap-folder = "Music*2*3*4*5*6*7*rest"
[device wifi]
mac = 00:B0:52:30:00:03
version = INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B
model = ORBANEX KLBW4100v2-A-10
name = Garden
device-password = QWER-TYUI-OPAS-DFGH
extender = yes
ip = 192.168.77.52
mask = 255.255.255.0
ssid = Garden
security = WPA2-PSK
configured = yes
[router home]
ip = 192.168.77.1
ssid = HomeNet
passphrase = router-secret
)");

std::string SoapLog() { return simworld::ReadFile(simworld::Env("PLX_STATE_DIR") + "/soap-requests.log"); }

TEST_F(LineviewWorld, RefreshAsksUsbFoldersAndRouterOnlyWhenThereAreSuch)
{
    RUN_IN_WORLD(kUsbAndWireless);
    // The router search asks the PC's gateway first.
    ASSERT_EQ(std::system(("ip route add default via 192.168.77.1 dev " + simworld::Env("PLX_IFACE")).c_str()), 0);
    StartAll();
    ASSERT_EQ(Gui().deviceCount, 3);
    const std::string log = SoapLog();
    EXPECT_NE(log.find("GetUSBType"), std::string::npos) << log;
    EXPECT_NE(log.find("Quillaspan"), std::string::npos) << log;   // the shared folders
    EXPECT_NE(log.find("\thome\t192.168.77.1:80\turn:ORBANEX-ROUTER:service:WLANConfiguration"), std::string::npos)
        << log;   // the router search read the router
    EXPECT_STREQ(Gui().usbTypes[1], "1:Storage;Printer");
    EXPECT_STREQ(Gui().devices[1].storage_path, "Music");
    QTest::mouseClick(W<QPushButton>("MainPageRight"), Qt::LeftButton);   // one page: stays
    EXPECT_EQ(Picture("MainRemoteDev1"), "res/KLU4151-ON-L+Storage.png");
}

TEST_F(LineviewWorld, RefreshWithoutUsbOrWirelessSendsNoSuchRequest)
{
    RUN_IN_WORLD(Net("single.net"));
    StartAll();
    ASSERT_EQ(Gui().deviceCount, 1);
    EXPECT_EQ(SoapLog().find("request"), std::string::npos) << SoapLog();
    EXPECT_EQ(Text("MainPageIndex"), "1/1");
}

TEST_F(LineviewWorld, BackendGoneMidSessionSaysSoWithRetryAndQuit)
{
    RUN_IN_WORLD(Net("single.net"));
    StartAll();
    plexard_->signal(SIGKILL);
    plexard_->waitExit();

    QMessageBox* seen = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() &&
                                                          box->objectName() == "BackendUnreachableBox") {
                seen = box;
                EXPECT_TRUE(box->text().contains("cannot reach its backend"));
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == "Quit")
                        b->click();
            }
    });
    poll.start(20);
    QTest::mouseClick(W<QPushButton>("MainRefreshBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen != nullptr; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->isVisible(); }, 5000));
}

}  // namespace

namespace {

// A Plexard that cannot open raw sockets sees no adapter however many are
// plugged in: the information panel says why, with the command that fixes it,
// instead of "no device in the network".
TEST(LineviewBackendAccess, PanelSaysTheBackendLacksTheCapability)
{
    if (::geteuid() != 0 || ::access("/usr/bin/unshare", X_OK) != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root, unshare and setpriv";
    TempDir runtime;
    const std::string program = std::string(PLEX_BIN_DIR) + "/Plexard";
    // Root without any capability, in a network namespace of its own.
    const pid_t backend = ::fork();
    ASSERT_GE(backend, 0);
    if (backend == 0) {
        ::setenv("PLEXARD_RUNTIME_DIR", runtime.path().c_str(), 1);
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd < 3 && null >= 0; ++fd)
            ::dup2(null, fd);
        ::execl("/usr/bin/unshare", "unshare", "--net", "--", "/usr/bin/setpriv", "--inh-caps=-all",
                "--bounding-set=-all", "--", program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    struct Reap {
        pid_t pid;
        ~Reap() { platform::EndProcess(pid, 5000); }
    } reap{backend};

    ::setenv("PLEXARD_RUNTIME_DIR", runtime.path().c_str(), 1);
    ::setenv("LINEVIEW_TIME_SCALE", "0.01", 1);
    QTemporaryDir data;
    ::setenv("LINEVIEW_DATA_DIR", data.path().toLocal8Bit().constData(), 1);
    PipeClientTimings t;
    t.launchPasses = 1;
    t.launchPauseMs = 0;
    SetPipeClientTimings(t);
    MainWidget window;
    ASSERT_FALSE(window.startFailed());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return Gui().busy == 0; }, 60000));
    const QString text = window.findChild<QLabel*>("InformationText")->text();
    EXPECT_TRUE(text.contains("cannot open raw sockets")) << text.toStdString();
    EXPECT_TRUE(text.contains("CAP_NET_RAW")) << text.toStdString();
    EXPECT_EQ(Gui().deviceCount, 0);
    window.close();
    vPipeDisconnect();
}

// The language box switches the main window at once: buttons, the information
// panel, the hovered device's details; a translation file that is missing
// leaves English rather than the last language.
TEST_F(LineviewWorld, LanguagesSwitchTheMainWindowAtOnce)
{
    RUN_IN_WORLD(Net("demo.net"));
    // The choice is stored in Language/Language.ini under the working folder.
    QTemporaryDir cwd;
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    StartAll();
    auto* box = W<QComboBox>("MainLangComboBox");
    ASSERT_EQ(box->count(), 12);
    const auto choose = [&](int index) {
        box->setCurrentIndex(index);
        QTest::qWait(10);
    };

    choose(2);   // German
    EXPECT_EQ(W<QPushButton>("MainRefreshBtn")->text(), "Aktualisieren");
    EXPECT_EQ(W<QPushButton>("MainCloseBtn")->text(), QString::fromUtf8("Schließen"));
    EXPECT_EQ(W<QPushButton>("MainUpgardeButton")->text(), "Nach Updates suchen");
    EXPECT_EQ(box->itemText(2), "Deutsch");
    EXPECT_TRUE(Text("InformationText").contains("Zeigen Sie mit der Maus auf ein Gerätesymbol"));
    Hover(QPoint(485, 270));
    EXPECT_TRUE(Text("MainToolTip").contains("Modell: KLB6162"));
    EXPECT_TRUE(Text("MainToolTip").contains("MAC-Adresse: 00:B0:52:10:00:02"));
    Hover(QPoint(50, 200));
    EXPECT_TRUE(Text("InformationText").contains("Standardschlüssel"));

    // Every entry of the box, for a look at what fits (LINEVIEW_TEST_SHOTS).
    for (int i = 0; i < box->count(); ++i) {
        choose(i);
        Hover(QPoint(485, 270));
        Shot(qPrintable(QStringLiteral("language-%1").arg(i, 2, 10, QLatin1Char('0'))));
    }

    // Finnish with no translation files where the assets are: English.
    choose(2);
    QTemporaryDir empty;
    const QByteArray assets = qgetenv("LINEVIEW_ASSET_DIR");
    qputenv("LINEVIEW_ASSET_DIR", empty.path().toLocal8Bit());
    choose(11);
    qputenv("LINEVIEW_ASSET_DIR", assets);
    EXPECT_EQ(W<QPushButton>("MainRefreshBtn")->text(), "Refresh");
    EXPECT_EQ(box->itemText(2), "German");

    choose(1);   // and back to English
    EXPECT_EQ(W<QPushButton>("MainRefreshBtn")->text(), "Refresh");
    EXPECT_EQ(W<QPushButton>("MainUpgardeButton")->text(), "Check for Upgrade");
    Hover(QPoint(50, 200));
    EXPECT_TRUE(Text("InformationText").contains("using the default key"));
    EXPECT_EQ(box->itemText(2), "German");
}

}  // namespace
