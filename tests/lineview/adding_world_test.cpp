// "Add an adapter" against a real Plexard and the simulated network of the key
// tests: a stranded adapter brought in by its printed password (a wrong one
// first), pairing by button while the window watches, and a pairing nobody
// answers. Each adapter's key is read back from the simulator's blocks.
#include "lineview_world.h"
#include "sim_keys.h"

#include "adding/add_adapter_window.h"
#include "app/assets.h"
#include "common/keys.h"

#include <algorithm>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

const char kDesk[] = "00:B0:52:91:00:01";
const char kLoft[] = "00:B0:52:91:00:09";
const char kNewbie[] = "00:B0:52:91:00:10";

std::string KeysNet() { return simworld::ReadFile(std::string(PLEX_SOURCE_DIR) + "/tests/keys_world/keys.net"); }

class AddingWorld : public LineviewWorld {
protected:
    // scale: the window's waits under the time seam, fixed before anything
    // reads it (the world sets 0.01, too short for an adapter that is to
    // come: the window's limits are the backend's 60 s and 120 s).
    void StartWith(const char* scale)
    {
        ::setenv("LINEVIEW_TIME_SCALE", scale, 1);
        ASSERT_GT(ScaledMs(100000), 0);
        StartAll();
        ASSERT_EQ(Gui().deviceCount, 4);
        window_->hide();
    }

    // Clicks button and waits until the window has its result.
    static void RunUntilDone(AddAdapterWindow& w, const char* button)
    {
        w.findChild<QPushButton*>(button)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.watching(); }, 60000));
    }

    static void Snap(AddAdapterWindow& w, const char* name)
    {
        if (const QString dir = qEnvironmentVariable("LINEVIEW_SHOT_DIR"); !dir.isEmpty()) {
            w.raise();
            QTest::qWait(200);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name + ".png");
        }
    }

    static bool SimSaid(const char* text, size_t from)
    {
        return simworld::ReadFile(simworld::Env("PLX_SIM_LOG")).find(text, from) != std::string::npos;
    }
};

TEST_F(AddingWorld, AStrandedAdapterComesInByItsPasswordAfterAWrongOne)
{
    RUN_IN_WORLD(KeysNet());
    StartWith("0.1");
    const QByteArray loftBefore = SimNmk(kLoft);
    AddAdapterWindow w(window_.get());
    w.show();
    Snap(w, "add_adapter_idle");
    auto* mac = w.findChild<QLineEdit*>("AddMacEdit");
    auto* password = w.findChild<QLineEdit*>("AddPasswordEdit");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    // Refused before anything is sent; the typed password is gone either way.
    struct Case {
        const char *mac, *password, *says;
    };
    const Case refused[] = {
        {"00:B0:52:91:00", "LOFT-PASS-0009", "six hex pairs"},
        {"01:00:5E:00:00:01", "LOFT-PASS-0009", "not a group address"},
        {kLoft, "short", "8 to 64 printable ASCII"},
        {kLoft, "LOFT-PASS-0009\xc3\xa9", "8 to 64 printable ASCII"},
        {kDesk, "LOFT-PASS-0009", "refused"},
    };
    for (const Case& c : refused) {
        mac->setText(c.mac);
        password->setText(QString::fromUtf8(c.password));
        RunUntilDone(w, "AddJoinBtn");
        EXPECT_TRUE(w.resultText().contains(c.says)) << c.mac << ": " << w.resultText().toStdString();
        EXPECT_TRUE(password->text().isEmpty());
    }

    // A wrong password: the key does not reach it, the window says so when the watch ends.
    mac->setText(kLoft);
    password->setText("LOFT-WRONG-0009");
    w.findChild<QPushButton*>("AddJoinBtn")->click();
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(w.watching());
    auto* progress = w.findChild<QProgressBar*>("AddProgress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0 || !w.watching(); }, 10000));
    Snap(w, "add_adapter_progress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.watching(); }, 60000));
    EXPECT_EQ(w.resultText(), QString(kLoft) + " did not appear: check the password and that the adapter is plugged in.");
    EXPECT_EQ(SimNmk(kLoft), loftBefore);

    // The right one: it takes the local adapter's key and the map is refreshed.
    QSignalSpy changed(&w, &AddAdapterWindow::networkChanged);
    mac->setText(QString(kLoft).toLower());
    password->setText("LOFT-PASS-0009");
    RunUntilDone(w, "AddJoinBtn");
    EXPECT_EQ(w.resultText(), QString(kLoft) + " joined the network.");
    Snap(w, "add_adapter_joined");
    EXPECT_EQ(SimNmk(kLoft).toHex(), Nmk("Home net 2026").toHex());
    EXPECT_EQ(SimNmk(kDesk).toHex(), Nmk("Home net 2026").toHex());
    EXPECT_EQ(changed.count(), 1);
    QCoreApplication::processEvents();
    WaitRefreshed();
    EXPECT_EQ(Gui().deviceCount, 5);
}

TEST_F(AddingWorld, PairingByTheButtonWhileTheWindowWatches)
{
    RUN_IN_WORLD(KeysNet());
    StartWith("0.1");
    AddAdapterWindow w(window_.get());
    w.show();
    const size_t logBefore = simworld::ReadFile(simworld::Env("PLX_SIM_LOG")).size();
    w.findChild<QPushButton*>("AddPairBtn")->click();
    ASSERT_TRUE(w.watching()) << w.resultText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SimSaid("desk: join mode", logBefore); }, 10000));
    EXPECT_FALSE(w.findChild<QPushButton*>("AddPairBtn")->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>("AddCancelBtn")->isEnabled());
    simworld::AddToSimNet("[device newbie]\n", "button = join");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.watching(); }, 60000));
    EXPECT_EQ(w.resultText(), QString("Joined the network: ") + kNewbie);
    EXPECT_EQ(SimNmk(kNewbie).toHex(), Nmk("Home net 2026").toHex());
    EXPECT_EQ(SimNmk(kDesk).toHex(), Nmk("Home net 2026").toHex());
}

TEST_F(AddingWorld, APairingNobodyAnswersSaysNoneJoinedAndCancelEndsTheWatch)
{
    RUN_IN_WORLD(KeysNet());
    StartWith("0.01");
    const QByteArray newbieBefore = SimNmk(kNewbie);
    AddAdapterWindow w(window_.get());
    w.show();
    RunUntilDone(w, "AddPairBtn");
    EXPECT_EQ(w.resultText(), "No adapter joined.");
    Snap(w, "add_adapter_none");

    // Cancel ends the backend's watch: the next pairing is not refused as busy.
    w.findChild<QPushButton*>("AddPairBtn")->click();
    ASSERT_TRUE(w.watching()) << w.resultText().toStdString();
    w.findChild<QPushButton*>("AddCancelBtn")->click();
    EXPECT_FALSE(w.watching());
    EXPECT_EQ(w.resultText(), "Cancelled: nothing more is watched for.");
    RunUntilDone(w, "AddPairBtn");
    EXPECT_EQ(w.resultText(), "No adapter joined.");
    EXPECT_EQ(SimNmk(kNewbie), newbieBefore);
}

TEST_F(AddingWorld, TheNetworkMenuOpensTheWindow)
{
    RUN_IN_WORLD(KeysNet());
    StartWith("0.01");
    window_->show();
    bool opened = false;
    ModalScript script;
    script.then("QMenu", ModalScript::MenuEntry("Add an adapter"))
        .then("AddAdapterWindow", [&](QWidget* w) {
            opened = w->findChild<QPushButton*>("AddPairBtn") != nullptr;
            ModalScript::Click("AddCloseBtn")(w);
        });
    // The empty map: the network menu. The flow has ended when the click returns.
    QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, QPoint(600, 60));
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(opened);
    // Closed with no adapter joined: the map is still right, no refresh starts.
    QTest::qWait(50);
    EXPECT_EQ(Gui().busy, 0);
    EXPECT_EQ(Gui().deviceCount, 4);
}

}  // namespace
