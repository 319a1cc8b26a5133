// Lineview on the demo network (a real Plexard and plcsim, in a namespace world
// of its own), in real time: no time seam anywhere, every wait is the real one.
//
//   sudo build/bench/lineview_bench
//
// Two parts, one after the other in the same world:
//
// 1. The real program (build/bin/Lineview, offscreen platform), watched from
//    outside through /proc. Its refresh runs on a thread of its own (named
//    after its class), so the refresh is the life of that thread: CPU while
//    busy is the process's utime + stime over that thread's life (goal: under
//    5 % of one core). Idle: the 5 s after the first refresh has ended (the
//    demo network's unconfigured extender leaves its question window open, as a
//    user sees it): context switches of every thread (goal: none, that is no
//    timer running) and CPU. Peak RSS is VmHWM at the end (goal: under 60 MB).
//
// 2. The same windows in this program (MainWidget from lineview_core, started
//    anew as a child process the way Lineview's main starts it), against a
//    Plexard of its own:
//    - start to first frame: from just before the child is spawned to the end
//      of the main window's first paint (the event after its first paintEvent);
//    - one refresh by the Refresh button, wall time from the click to the end
//      of its thread, next to its floor: 101 x 35 ms plus the time of the
//      backend exchanges of that same refresh (the scan at round 25, the USB,
//      shared-folder and router requests at round 50), taken from the rounds'
//      timestamps (the map is filled after round 100: printed too, beside
//      100 x 35 ms plus the exchanges);
//    - the timers still registered on any widget once the refresh has ended
//      (goal: none);
//    - rename of "Bedroom" (a KLB4100: no pause, pending wait 5000 ms) from the
//      dialog's OK to the map showing the new name, next to its floor: the
//      waiting window's own time (the pending wait plus its closing tick: the
//      window closes on the tick after the count reached 0) plus the floor of
//      the refresh that follows up to the filled map (100 rounds and the
//      exchanges), measured in that refresh; the rename request itself (the
//      backend pauses 5 s after the commit while the adapter restarts) is
//      measured and added too. The success message
//      is answered at once; the time it stayed open is printed;
//    - the live map idle (the map shown, the fast status read once per 5 s):
//      wake-ups per period (goal: those of one reading, nothing between), CPU
//      (goal: under 0.5 % of one core) and peak RSS (goal: under 60 MB).
#include "app/assets.h"
#include "app/gui_state.h"
#include "map/live_map.h"
#include "map/main_prgrss_thread.h"
#include "map/main_widget.h"
#include "pipe_client.h"
#include "proc_stats.h"
#include "self_in_world.h"
#include "widgets/device_widget.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRoundMs = 35;
constexpr int kRounds = 101;
// The rename's device: slot 2 of the first page on the demo network.
constexpr int kRenameX = 325, kRenameY = 270;
constexpr int kRenamePendingMs = 5000;
constexpr int kWindowClosingTickMs = 1000;

long long MonoNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}
double MsSince(long long ns) { return (MonoNs() - ns) / 1e6; }
double TicksToMs(long ticks) { return ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK)); }

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return s;
}

// Context switches (voluntary + involuntary) of every thread of pid, and which
// threads had them since `before` (name:count), for the report.
struct Switches {
    long total = 0;
    std::vector<std::pair<std::string, long>> perThread;   // tid/comm, count
};
Switches ReadSwitches(pid_t pid)
{
    Switches s;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::string comm = ReadFile((task.path() / "comm").string());
        if (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        long n = 0;
        std::istringstream status(ReadFile((task.path() / "status").string()));
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                n += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        s.total += n;
        s.perThread.emplace_back(task.path().filename().string() + "/" + comm, n);
    }
    return s;
}

std::string SwitchesBetween(const Switches& a, const Switches& b)
{
    std::string out;
    for (const auto& [name, n] : b.perThread) {
        long before = 0;
        for (const auto& [n0, c0] : a.perThread)
            if (n0 == name)
                before = c0;
        if (n != before)
            out += " " + name + "+" + std::to_string(n - before);
    }
    return out.empty() ? " none" : out;
}

bool HasThread(pid_t pid, const char* comm)
{
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
        if (ReadFile((task.path() / "comm").string()).rfind(comm, 0) == 0)
            return true;
    return false;
}

bool Exited(pid_t pid, int* status)
{
    return ::waitpid(pid, status, WNOHANG) == pid;
}

// Spawns program with extra NAME=VALUE words added to this environment, its
// output to log.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& log)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const std::string& x : extraEnv)
            if (std::strncmp(*e, x.c_str(), x.find('=') + 1) == 0)
                replaced = true;
        if (!replaced && std::strncmp(*e, "LINEVIEW_TIME_SCALE=", 20) != 0)
            env.emplace_back(*e);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::vector<pid_t> Children(pid_t pid)
{
    std::vector<pid_t> out;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::istringstream in(ReadFile((task.path() / "children").string()));
        pid_t c;
        while (in >> c)
            out.push_back(c);
    }
    return out;
}

void EndAndWait(pid_t pid, bool ours)
{
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (ours ? Exited(pid, nullptr) : ::kill(pid, 0) != 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    if (ours)
        ::waitpid(pid, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Part 1: the real Lineview, from outside.

int MeasureRealLineview(const std::string& work)
{
    const std::string rt = work + "/lineview-rt", data = work + "/lineview-data", log = work + "/lineview.log";
    std::filesystem::create_directories(rt);
    std::filesystem::create_directories(data);
    std::filesystem::permissions(rt, std::filesystem::perms::owner_all);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    const pid_t pid = Spawn(PLEX_BIN_DIR "/Lineview", {},
                            {"QT_QPA_PLATFORM=offscreen", "PLEXARD_RUNTIME_DIR=" + rt, "LINEVIEW_DATA_DIR=" + data,
                             "XDG_RUNTIME_DIR=" + rt},
                            log);
    if (pid < 0) {
        std::printf("Lineview: cannot start %s\n", PLEX_BIN_DIR "/Lineview");
        return 1;
    }
    const char* worker = "MainPrgrssThrea";   // the thread's name, cut to 15 characters
    const long long t0 = MonoNs();
    int status = 0;
    auto waitFor = [&](bool present, int timeoutMs) {
        while (HasThread(pid, worker) != present) {
            if (Exited(pid, &status) || MsSince(t0) > timeoutMs)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    };
    int rc = 1;
    if (!waitFor(true, 20000)) {
        std::printf("Lineview: no refresh began (%s; log %s)\n",
                    WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "it ended at once: another Lineview of this user runs?"
                                                                  : "see its log",
                    log.c_str());
        EndAndWait(pid, true);
        return 1;
    }
    const long long busyStart = MonoNs();
    const long cpuStart = bench::CpuTicks(pid);
    if (waitFor(false, 120000)) {
        const double busyMs = MsSince(busyStart);
        const long cpuBusy = bench::CpuTicks(pid) - cpuStart;
        std::printf("Lineview busy: CPU %.0f ms of %.0f ms = %.2f %% of one core (%s; from the first refresh's start)\n",
                    TicksToMs(cpuBusy), busyMs, 100.0 * TicksToMs(cpuBusy) / busyMs,
                    TicksToMs(cpuBusy) / busyMs < 0.05 ? "under 5 %" : "OVER 5 %");
        // The last round's signal, the map and the question window settle first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        const int idleS = 5;
        const Switches before = ReadSwitches(pid);
        const long cpuBefore = bench::CpuTicks(pid);
        const long long runBefore = bench::RunNs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleS));
        const Switches after = ReadSwitches(pid);
        const long cpuIdle = bench::CpuTicks(pid) - cpuBefore;
        const double runIdleMs = (bench::RunNs(pid) - runBefore) / 1e6;
        std::printf("Lineview idle: wake-ups %ld in %d s = %.1f per second, CPU %.0f ms = %.2f %% (run time %.2f ms);"
                    " threads woken:%s\n",
                    after.total - before.total, idleS, double(after.total - before.total) / idleS, TicksToMs(cpuIdle),
                    100.0 * TicksToMs(cpuIdle) / (idleS * 1000.0), runIdleMs, SwitchesBetween(before, after).c_str());
        const long hwm = bench::StatusKb(pid, "VmHWM:");
        std::printf("Lineview peak RSS %ld kB (%s)\n", hwm, hwm >= 0 && hwm < 60 * 1024 ? "under 60 MB" : "OVER 60 MB");
        rc = 0;
    } else {
        std::printf("Lineview: the first refresh did not end within 120 s (log %s)\n", log.c_str());
    }
    // SIGTERM ends Lineview without its close handling: end the Plexard it started too.
    const std::vector<pid_t> children = Children(pid);
    EndAndWait(pid, true);
    for (pid_t c : children)
        EndAndWait(c, false);
    return rc;
}

// ---------------------------------------------------------------------------
// Part 2: MainWidget in this process (a child started for it).

// The main window with its first frame timed: the event after the first
// paintEvent comes once the whole window has been painted and flushed.
class TimedWindow : public MainWidget {
public:
    explicit TimedWindow(long long t0) : t0_(t0) {}
    double firstFrameMs = -1;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        MainWidget::paintEvent(e);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] { firstFrameMs = (MonoNs() - t0_) / 1e6; });
        }
    }

private:
    long long t0_;
    bool painted_ = false;
};

// Answers the windows a flow opens as soon as they are shown (no polling, so
// that nothing of this program runs while the GUI waits).
class Answers : public QObject {
public:
    std::function<void(QWidget*)> onShow;
    std::function<void(QWidget*)> onHide;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            if (e->type() == QEvent::Show && onShow)
                onShow(static_cast<QWidget*>(o));
            if (e->type() == QEvent::Hide && onHide)
                onHide(static_cast<QWidget*>(o));
        }
        return false;
    }
};

void ClickLater(QAbstractButton* b, std::function<void()> before = {})
{
    QTimer::singleShot(0, b, [b, before] {
        if (before)
            before();
        b->click();
    });
}

QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text)
            return b;
    return nullptr;
}

struct RefreshFloor {
    double exchangesMs = 0, scanMs = 0, detailsMs = 0;
    // Up to round n: the map is filled after round 100, the thread ends after round 101.
    double floorMs(int rounds = kRounds) const { return rounds * kRoundMs + exchangesMs; }
};

int RunWindows()
{
    const long long t0 = std::atoll(qgetenv("PLX_GUI_BENCH_T0").constData());
    int argc = 1;
    char name[] = "lineview_bench";
    char* argv[] = {name, nullptr};
    // As Lineview's main does (its single-instance guard aside).
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lineview"));
    const DataDirResult data = EnterDataDir();
    if (data.problem != DataDirProblem::None) {
        std::fprintf(stderr, "lineview_bench: %s\n", qPrintable(DataDirMessage(data)));
        return 1;
    }

    Answers answers;
    app.installEventFilter(&answers);
    // Always: the question about the unconfigured extender is declined, an
    // unreachable backend ends the run.
    std::function<void(QWidget*)> flowStep;
    answers.onShow = [&](QWidget* w) {
        if (w->inherits("WIRELESSQUERYWIDGET")) {
            if (auto* no = w->findChild<QAbstractButton*>(QStringLiteral("WQ_NO")))
                ClickLater(no);
        } else if (w->objectName() == QLatin1String("BackendUnreachableBox")) {
            if (auto* quit = ButtonWithText(qobject_cast<QMessageBox*>(w), QStringLiteral("Quit")))
                ClickLater(quit);
        } else if (flowStep) {
            flowStep(w);
        }
    };

    const double appMs = MsSince(t0);
    TimedWindow window(t0);
    const double constructedMs = MsSince(t0);
    if (window.startFailed()) {
        std::printf("windows: the backend could not be reached\n");
        return 1;
    }
    auto* thread = window.findChild<MainPrgrssThread*>();
    if (!thread) {
        std::printf("windows: no refresh thread\n");
        return 1;
    }
    std::array<std::atomic<long long>, kRounds + 2> roundNs{};
    QObject::connect(thread, &MainPrgrssThread::notify, thread,
                     [&roundNs](int step) { roundNs[step] = MonoNs(); }, Qt::DirectConnection);
    // Queued after MainWidget's own connection: runs once the step is handled.
    std::atomic<long long> threadEndNs{0};
    QObject::connect(thread, &QThread::finished, thread, [&threadEndNs] { threadEndNs = MonoNs(); },
                     Qt::DirectConnection);
    QEventLoop* waiting = nullptr;
    long long mapFilledNs = 0;
    QObject::connect(thread, &MainPrgrssThread::notify, &window, [&](int step) {
        if (step != 100)
            return;
        mapFilledNs = MonoNs();
        if (waiting)
            waiting->quit();
    }, Qt::QueuedConnection);
    auto waitMapFilled = [&](int timeoutMs) {
        mapFilledNs = 0;
        QEventLoop loop;
        waiting = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        waiting = nullptr;
        // The map is filled before the question window opens; wait until it is answered.
        while (QApplication::activeModalWidget())
            QTest::qWait(5);
        return mapFilledNs != 0;
    };
    auto floorOfLastRefresh = [&] {
        RefreshFloor f;
        f.scanMs = (roundNs[26] - roundNs[25]) / 1e6 - kRoundMs;
        f.detailsMs = (roundNs[51] - roundNs[50]) / 1e6 - kRoundMs;
        f.exchangesMs = f.scanMs + f.detailsMs;
        return f;
    };

    window.show();
    // First frame, then the first refresh (the one the program starts with).
    if (!waitMapFilled(120000)) {
        std::printf("windows: the first refresh did not end\n");
        return 1;
    }
    std::printf("windows: start to first frame %.1f ms (application up at %.1f ms, main window constructed at %.1f ms:"
                " it launches Plexard and pauses 350 ms after the launch, then connects)\n",
                window.firstFrameMs, appMs, constructedMs);

    // A refresh by the button.
    QTest::qWait(200);
    const long long clickNs = MonoNs();
    window.findChild<QPushButton*>(QStringLiteral("MainRefreshBtn"))->click();
    if (!waitMapFilled(120000) || Gui().deviceCount != 6) {
        std::printf("windows: the refresh did not end with the demo network's 6 devices (%d)\n", Gui().deviceCount);
        return 1;
    }
    thread->wait();
    const double refreshMs = (threadEndNs - clickNs) / 1e6;
    const double mapMs = (mapFilledNs - clickNs) / 1e6;
    const RefreshFloor rf = floorOfLastRefresh();
    std::printf("windows: refresh wall %.1f ms, floor %.1f ms (101 x 35 ms + exchanges %.1f ms: scan %.1f ms,"
                " USB/shares/router %.1f ms), over the floor %+.1f ms; map filled after %.1f ms (floor %.1f ms,"
                " 100 rounds)\n",
                refreshMs, rf.floorMs(), rf.exchangesMs, rf.scanMs, rf.detailsMs, refreshMs - rf.floorMs(), mapMs,
                rf.floorMs(kRounds - 1));

    // Nothing may keep running once the map is shown.
    QTest::qWait(300);
    int timers = 0;
    std::string holders;
    QList<QObject*> objects;
    for (QWidget* w : QApplication::allWidgets())
        objects << w;
    objects << thread;
    for (QObject* o : window.findChildren<QObject*>())
        if (!o->isWidgetType())
            objects << o;
    for (QObject* o : objects) {
        if (o == window.liveMap() || o->parent() == window.liveMap())
            continue;   // its period timer is the live map's own row below
        const auto list = QAbstractEventDispatcher::instance()->registeredTimers(o);
        if (!list.isEmpty()) {
            timers += int(list.size());
            holders += std::string(" ") + o->metaObject()->className() + "(" + o->objectName().toStdString() + ")";
        }
    }
    std::printf("windows: timers after the refresh %d%s, busy indicator %s\n", timers, holders.c_str(),
                window.animationRunning() ? "RUNNING" : "stopped");

    // The rename: menu, confirmation, dialog, OK; the waiting window; the message; the refresh.
    const QString newName = QStringLiteral("Kitchen");
    long long okNs = 0, waitShownNs = 0, waitHiddenNs = 0, messageShownNs = 0, messageAnsweredNs = 0;
    int step = 0;
    flowStep = [&](QWidget* w) {
        if (step == 0 && w->inherits("QMenu")) {
            ++step;
            auto* menu = static_cast<QMenu*>(w);
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Device Name"))
                    QTimer::singleShot(0, menu, [menu, a] {
                        menu->setActiveAction(a);
                        QTest::keyClick(menu, Qt::Key_Return);
                    });
        } else if (step == 1 && w->inherits("QMessageBox")) {
            ++step;
            ClickLater(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok));
        } else if (step == 2 && w->inherits("DEVICEWIDGET")) {
            ++step;
            w->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(newName);
            ClickLater(w->findChild<QAbstractButton*>(QStringLiteral("okButton")), [&] { okNs = MonoNs(); });
        } else if (step == 3 && w->inherits("SCANWIDGET")) {
            ++step;
            waitShownNs = MonoNs();
        } else if (step == 4 && w->inherits("QMessageBox")) {
            ++step;
            messageShownNs = MonoNs();
            ClickLater(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok), [&] { messageAnsweredNs = MonoNs(); });
        }
    };
    answers.onHide = [&](QWidget* w) {
        if (w->inherits("SCANWIDGET") && waitShownNs && !waitHiddenNs)
            waitHiddenNs = MonoNs();
    };
    QTimer::singleShot(0, &window, [&window] {
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(kRenameX, kRenameY));
    });
    const bool filled = waitMapFilled(180000);
    const QString shown = window.findChild<QLabel*>(QStringLiteral("RemoteDeviceName2"))->text();
    if (!filled || step != 5 || !okNs || !shown.contains(newName)) {
        std::printf("windows: the rename did not end with the new name on the map (step %d, label \"%s\")\n", step,
                    qPrintable(shown));
        return 1;
    }
    const double renameMs = (mapFilledNs - okNs) / 1e6;
    const double requestMs = (waitShownNs - okNs) / 1e6;
    const RefreshFloor after = floorOfLastRefresh();
    const double floorMs = requestMs + kRenamePendingMs + kWindowClosingTickMs + after.floorMs(kRounds - 1);
    std::printf("windows: rename OK to new name %.1f ms, floor %.1f ms (rename request %.1f ms + waiting window %d + %d ms"
                " + refresh floor to the filled map %.1f ms), over the floor %+.1f ms; waiting window open %.1f ms,"
                " message open %.1f ms\n",
                renameMs, floorMs, requestMs, kRenamePendingMs, kWindowClosingTickMs, after.floorMs(kRounds - 1),
                renameMs - floorMs,
                (waitHiddenNs - waitShownNs) / 1e6, (messageAnsweredNs - messageShownNs) / 1e6);
    flowStep = nullptr;

    // The live map, idle: the window shown, nothing open over it, the fast
    // status read once per period. Wake-ups of this process's threads (the
    // short-lived reader thread's own are not seen: it is gone by the end),
    // CPU and peak RSS over a few periods; one wait that wakes only at its end.
    {
        const int periods = 4;
        const int periodMs = window.liveMap()->periodMs();
        int readings = 0;
        const auto counter =
            QObject::connect(window.liveMap(), &LiveMap::changed, [&readings] { ++readings; });
        QTest::qWait(300);
        const Switches before = ReadSwitches(::getpid());
        const long cpuBefore = bench::CpuTicks(::getpid());
        QEventLoop idle;
        QTimer::singleShot(periods * periodMs, &idle, &QEventLoop::quit);
        idle.exec();
        const Switches after = ReadSwitches(::getpid());
        const long cpu = bench::CpuTicks(::getpid()) - cpuBefore;
        QObject::disconnect(counter);
        const double seconds = periods * periodMs / 1000.0;
        const long hwm = bench::StatusKb(::getpid(), "VmHWM:");
        std::printf("windows: live map idle (period %d ms, %s): wake-ups %ld in %.0f s = %.2f per period, CPU %.0f ms ="
                    " %.2f %% of one core (%s); threads woken:%s; peak RSS %ld kB (%s); map changes seen %d\n",
                    periodMs, window.liveMap()->running() ? "running" : "NOT RUNNING", after.total - before.total,
                    seconds, double(after.total - before.total) / periods, TicksToMs(cpu),
                    100.0 * TicksToMs(cpu) / (seconds * 1000.0),
                    TicksToMs(cpu) / (seconds * 1000.0) < 0.005 ? "under 0.5 %" : "OVER 0.5 %",
                    SwitchesBetween(before, after).c_str(), hwm,
                    hwm >= 0 && hwm < 60 * 1024 ? "under 60 MB" : "OVER 60 MB", readings);
    }
    Gui().busy = 0;
    window.close();
    return 0;
}

int InsideWorld()
{
    char work[] = "/tmp/plx-gui-bench-XXXXXX";
    if (!::mkdtemp(work))
        return 1;
    int rc = MeasureRealLineview(work);
    // The windows' program starts as Lineview does, with a Plexard beside it
    // that its constructor launches: a copy of this program and a link to the
    // build's Plexard in a directory of their own.
    const std::string dir = std::string(work) + "/bin", self = dir + "/lineview_bench";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file("/proc/self/exe", self, ec);
    std::filesystem::permissions(self, std::filesystem::perms::owner_all, ec);
    std::filesystem::create_symlink(PLEX_BIN_DIR "/Plexard", dir + "/Plexard", ec);
    const std::string rt = std::string(work) + "/windows-rt", data = std::string(work) + "/windows-data";
    std::filesystem::create_directories(rt, ec);
    std::filesystem::permissions(rt, std::filesystem::perms::owner_all, ec);
    const long long t0 = MonoNs();
    const pid_t child = Spawn(self, {},
                              {"PLX_GUI_BENCH=windows", "PLX_GUI_BENCH_T0=" + std::to_string(t0),
                               "QT_QPA_PLATFORM=offscreen", "PLEXARD_RUNTIME_DIR=" + rt, "LINEVIEW_DATA_DIR=" + data,
                               "XDG_RUNTIME_DIR=" + rt, "LINEVIEW_ASSET_DIR=" PLEX_BIN_DIR},
                              std::string(work) + "/windows.log");
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("windows: ended with status %d\n", status);
        rc = 1;
    }
    if (rc != 0)
        std::printf("logs kept in %s\n", work);
    else
        std::filesystem::remove_all(work, ec);
    return rc;
}

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qgetenv("PLX_GUI_BENCH") == "windows")
        return RunWindows();
    if (std::getenv("PLX_IFACE") && qgetenv("PLX_GUI_BENCH") == "world")
        return InsideWorld();
    if (::geteuid() != 0) {
        std::fprintf(stderr, "lineview_bench: needs root (network namespaces)\n");
        return 77;
    }
    return bench::RunSelfInWorld(std::string(PLEX_SOURCE_DIR) + "/sim/networks/demo.net", "", "PLX_GUI_BENCH=world");
}
