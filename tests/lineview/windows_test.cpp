// The waiting window's countdown, the stored language and the automatic
// choice, the one-Lineview-per-user guard and the per-user data folder.
#include "adding/add_adapter_window.h"
#include "app/assets.h"
#include "app/gui_state.h"
#include "app/language.h"
#include "app/single_instance.h"
#include "qos/qos_widget.h"
#include "security/pwd_widget.h"
#include "security/security_widget.h"
#include "widgets/device_widget.h"
#include "wireless/wireless_query_widget.h"
#include "wireless/wireless_widget.h"
#include "widgets/scan_widget.h"

#include "box_watcher.h"
#include "texts_whole.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Seen {
    QString button, picture;
    bool visible;
};

// Opens the window for a pending wait and ticks it by hand (the timer is the
// seam: a test never waits out seconds), noting what it shows at each tick.
std::vector<Seen> RunScanWindow(int pendingMs, int ticks)
{
    Gui().pendingWaitMs = pendingMs;
    SCANWIDGET w;
    w.show();
    auto* button = w.findChild<QPushButton*>("CloseButton");
    auto* graph = w.findChild<QLabel*>("labelGraph");
    std::vector<Seen> seen{{button->text(), graph->property("picture").toString(), w.isVisible()}};
    if (const QString dir = qEnvironmentVariable("LINEVIEW_TEST_SHOTS"); !dir.isEmpty())
        w.grab().save(dir + "/scan-window.png");
    for (int i = 0; i < ticks && w.isVisible(); ++i) {
        w.vScanNotify();
        seen.push_back({button->text(), graph->property("picture").toString(), w.isVisible()});
    }
    return seen;
}

TEST(ScanWindow, CountsDownFromTheWaitAndClosesAfterIt)
{
    const auto seen = RunScanWindow(5000, 10);
    ASSERT_EQ(seen.size(), 7u);   // opening + 6 ticks, the sixth closes
    const char* const buttons[] = {"5 Sec", "5 Sec", "4 Sec", "3 Sec", "2 Sec", "1 Sec"};
    const char* const pictures[] = {"res/prog1.png", "res/prog2.png", "res/prog3.png",
                                    "res/prog4.png", "res/prog5.png", "res/prog4.png"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].button, buttons[i]) << i;
        EXPECT_EQ(seen[i].picture, pictures[i]) << i;
        EXPECT_TRUE(seen[i].visible) << i;
    }
    EXPECT_FALSE(seen[6].visible);
    EXPECT_LE(Gui().pendingWaitMs, 0);

    const auto zero = RunScanWindow(0, 3);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_EQ(zero[0].button, "0 Sec");
    EXPECT_FALSE(zero[1].visible);
}

TEST(ScanWindow, PictureSequenceRunsUpAndBack)
{
    QStringList seq;
    for (int tick = 0; tick < 9; ++tick)
        seq << SCANWIDGET::PictureForTick(tick).mid(8, 1);
    EXPECT_EQ(seq.join(""), "234543212");
}

TEST(ScanWindow, EscapeDoesNotCloseButTheButtonDoes)
{
    Gui().pendingWaitMs = 45000;
    SCANWIDGET w;
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Gui().pendingWaitMs, 45000);   // closed early: the rest is kept
}

// A wait shown is used up, however its window ends: a later flow that shows
// "whatever is left" must find nothing left over from an earlier one.
TEST(ScanWindow, AWaitIsConsumedByTheWindowThatShowsIt)
{
    struct Case {
        const char* how;
        bool early;
    };
    for (const Case& c : {Case{"ended early by the button", true}, Case{"counted down to the end", false}}) {
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* w = qobject_cast<SCANWIDGET*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            if (c.early)
                w->findChild<QPushButton*>("CloseButton")->click();
            else
                w->vScanNotify();   // the countdown's tick, by hand
        });
        driver.start(0);
        ShowWaitingWindow(nullptr, 45000);
        EXPECT_EQ(Gui().pendingWaitMs, 0) << c.how;
    }
}

TEST(Language, StoredIndexReadsOutOfRangeAsAutoWithoutRewriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Language/Language.ini");
    EXPECT_EQ(lang::ReadStoredIndex(path), 0);   // missing
    for (qint32 stored : {12, -1, 3}) {
        QDir().mkpath(dir.filePath("Language"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QDataStream(&f) << stored;
        f.close();
        const QByteArray before = [&] { QFile r(path); r.open(QIODevice::ReadOnly); return r.readAll(); }();
        EXPECT_EQ(lang::ReadStoredIndex(path), stored == 3 ? 3 : 0) << stored;
        QFile r(path);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        EXPECT_EQ(r.readAll(), before);
    }
    ASSERT_TRUE(lang::WriteStoredIndex(9, path));
    QFile r(path);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(r.readAll(), QByteArray("\x00\x00\x00\x09", 4));
}

TEST(Language, AutomaticChoiceFromTheLocale)
{
    struct Case {
        const char* locale;
        uint16_t id;
        const char* file;
    };
    const Case cases[] = {
        {"es_MX", 0x080A, "lineview_v3_guid_es.qm"}, {"es_ES", 0x0C0A, "lineview_v3_guid_es.qm"},
        {"de_AT", 0x0C07, "lineview_v3_guid_de.qm"}, {"de_BE", 0x0007, "lineview_v3_guid_en.qm"},
        {"pt_BR", 0x0416, "lineview_v3_guid_en.qm"}, {"fr_CA", 0x0C0C, "lineview_v3_guid_fr.qm"},
        {"nb_NO", 0x0414, "lineview_v3_guid_nn.qm"}, {"en_US", 0x0409, "lineview_v3_guid_en.qm"},
        {"el_GR", 0x0408, "lineview_v3_guid_el.qm"}, {"sv_FI", 0x081D, "lineview_v3_guid_sv.qm"},
    };
    for (const Case& c : cases) {
        const uint16_t id = lang::WindowsLangId(QLocale(c.locale));
        EXPECT_EQ(id, c.id) << c.locale;
        EXPECT_EQ(lang::FileFor(0, id).toStdString(), c.file) << c.locale;
    }
    EXPECT_EQ(lang::FileFor(9, 0x0409).toStdString(), "lineview_v3_guid_el.qm");
}

// A child that takes the guard, tells the parent, then waits to be killed.
pid_t HolderChild()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        SingleInstance guard;
        const char ok = guard.acquire() ? 'y' : 'n';
        (void)!::write(fds[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(fds[1]);
    char ok = 0;
    (void)!::read(fds[0], &ok, 1);
    ::close(fds[0]);
    EXPECT_EQ(ok, 'y');
    return pid;
}

void Kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// One test: the guard is one per user on the whole machine, so its cases must
// not run beside each other.
TEST(SingleInstance, AHolderBlocksAKilledOneDoesNotAndASecondProgramEndsSilently)
{
    const pid_t first = HolderChild();
    ASSERT_GT(first, 0);
    {
        SingleInstance second;
        EXPECT_FALSE(second.acquire());
    }
    Kill(first);   // leaves its segment behind
    {
        SingleInstance third;
        EXPECT_TRUE(third.acquire());
    }

    for (bool killedFirst : {false, true}) {
        SCOPED_TRACE(killedFirst);
        pid_t holder = HolderChild();
        if (killedFirst) {
            // A Lineview killed by SIGKILL, then another running: the stale
            // segment is gone, the live one still blocks the next start.
            Kill(holder);
            holder = HolderChild();
        }
        QTemporaryDir data;
        const QString cmd = QStringLiteral("LINEVIEW_DATA_DIR=%1 QT_QPA_PLATFORM=offscreen %2/Lineview >%1/out 2>&1")
                                .arg(data.path(), QStringLiteral(PLEX_BIN_DIR));
        const int st = std::system(cmd.toLocal8Bit().constData());
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
        QFile out(data.filePath("out"));
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_TRUE(out.readAll().isEmpty());
        Kill(holder);
    }
}

// The data folder: made 0700 and entered; anything else named there (a
// symbolic link, a file, another user's folder, a path that cannot be made)
// is refused with the working directory left as it was.
TEST(DataFolder, MadeAndEnteredOrRefusedWithoutFallingBack)
{
    QTemporaryDir root;
    const QDir r(root.path());
    ASSERT_TRUE(r.mkdir("elsewhere"));
    ASSERT_TRUE(QFile::link(r.filePath("elsewhere"), r.filePath("link")));
    QFile file(r.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(r.mkdir("theirs"));
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::chown(QFile::encodeName(r.filePath("theirs")).constData(), 65534, 65534), 0);
    }

    struct Case {
        const char* dir;
        DataDirProblem problem;
        const char* reason;   // in the message
    } cases[] = {
        {"new/lineview", DataDirProblem::None, ""},
        {"link", DataDirProblem::SymbolicLink, "It is a symbolic link"},
        {"file", DataDirProblem::NotADirectory, "It is not a folder."},
        {"theirs", DataDirProblem::OtherOwner, "It belongs to another user."},
        {"file/lineview", DataDirProblem::CannotCreate, "It cannot be created: Not a directory."},
    };
    const QString before = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        if (c.problem == DataDirProblem::OtherOwner && !asRoot)
            continue;   // only root can hand a folder to another user
        const QString dir = r.filePath(c.dir);
        qputenv("LINEVIEW_DATA_DIR", QFile::encodeName(dir));
        const DataDirResult got = EnterDataDir();
        EXPECT_EQ(got.problem, c.problem);
        EXPECT_EQ(got.path, dir);
        if (c.problem == DataDirProblem::None) {
            EXPECT_EQ(QDir::currentPath(), dir);
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_TRUE(DataDirMessage(got).isEmpty());
            QDir::setCurrent(before);
            continue;
        }
        EXPECT_EQ(QDir::currentPath(), before);
        const QString message = DataDirMessage(got);
        EXPECT_TRUE(message.contains(dir)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains("Lineview does not start without it.")) << message.toStdString();
    }
    EXPECT_TRUE(QDir(r.filePath("elsewhere")).isEmpty());

    // What the program's start does with a refused folder: says so, in a box
    // and on stderr, and reports failure so that it quits. Nothing lands in
    // the folder it was started from, even one with a planted password file.
    ASSERT_TRUE(r.mkpath("shared/res"));
    QFile planted(r.filePath("shared/res/PASSWORD.txt"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    QDir::setCurrent(r.filePath("shared"));
    qputenv("LINEVIEW_DATA_DIR", QFile::encodeName(r.filePath("link")));
    {
        BoxWatcher boxes;
        EXPECT_FALSE(EnterDataDirOrSay());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(r.filePath("link")));
    }
    EXPECT_EQ(QDir::currentPath(), r.filePath("shared"));
    EXPECT_EQ(QFileInfo(r.filePath("shared/res/PASSWORD.txt")).size(), 0);
    EXPECT_EQ(QDir(r.filePath("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"res"});
    QDir::setCurrent(before);
    qunsetenv("LINEVIEW_DATA_DIR");
}

// Lineview's dialogs, each opened as over a map whose second device (an
// extender) is chosen; the waiting window waits 5 s.
struct Dialog {
    const char* what;
    std::function<QDialog*()> open;
    bool close;       // offers a close button
    bool fixedSize;
};

std::vector<Dialog> Dialogs()
{
    GuiState& g = Gui();
    std::memset(g.devices, 0, sizeof g.devices);
    g.deviceCount = 2;
    g.selectedDevice = 1;
    g.devices[1].location = 1;
    std::strcpy(g.devices[1].model, "KLBW4100v2");
    std::strcpy(g.devices[1].mac_text, "00:B0:52:10:00:05");
    return {
        {"rename", [] { return new DEVICEWIDGET(0, nullptr); }, true, true},
        {"wireless question", [] { return new WIRELESSQUERYWIDGET({}, nullptr); }, true, true},
        {"waiting", [] { Gui().pendingWaitMs = 5000; return new SCANWIDGET; }, false, true},
        {"device password", [] { return new PWDWidget({1}, QStringLiteral("x")); }, true, true},
        {"security", [] { return new SecurityWidget; }, true, true},
        {"QoS", [] { return new QoSWidget; }, true, true},
        {"wireless", [] { return new WirelessWidget(nullptr, false); }, true, true},
        {"add an adapter", [] { return new AddAdapterWindow; }, true, false},
    };
}

// The title-bar buttons each window asks the window manager for: every one
// that keeps its size offers no maximise; the dialogs offer close, and the
// waiting window nothing but its system menu (the wait ends it).
TEST(WindowFrames, NoMaximiseAnywhereAndOnlyASystemMenuOnTheWaitingWindow)
{
    for (const Dialog& c : Dialogs()) {
        if (!c.fixedSize)
            continue;
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> w(c.open());
        w->show();
        const Qt::WindowFlags f = w->windowFlags();
        // Without the customize hint the window manager chooses the buttons, and offers all.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        w->close();
    }
    Gui().deviceCount = 0;
}

// Every dialog's texts show whole in every language, with the style sheet
// the program runs with.
TEST(WindowTexts, ShowWholeInEveryLanguage)
{
    const std::vector<Dialog> dialogs = Dialogs();
    InEveryLanguage([&] {
        for (const Dialog& c : dialogs) {
            SCOPED_TRACE(c.what);
            std::unique_ptr<QDialog> w(c.open());
            w->show();
            QApplication::processEvents();
            ExpectTextsShowWhole(*w);
            w->close();
        }
    });
    Gui().deviceCount = 0;
}

}  // namespace
