// Plexard: the backend service. One instance per user; serves the newest
// client of the local socket until SIGTERM or SIGINT.
#include "handlers.h"
#include "link_status.h"
#include "scan.h"
#include "server.h"

#include "backend/engine/clock.h"
#include "backend/monitor/monitor.h"
#include "common/history/paths.h"
#include "backend/engine/engine.h"
#include "backend/wireless/soap_transport.h"
#include "platform/instance_lock.h"
#include "platform/local_socket.h"
#include "platform/runtime_dir.h"
#include "plex_version.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Set by the signal handler; the event loop watches it.
int g_stopFd = -1;

void OnStopSignal(int)
{
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(g_stopFd, &one, sizeof one);   // async-signal-safe
}

bool InstallStopSignals()
{
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // Standard output may be a pipe whose reader is gone (the password lines):
    // that must cost the line, not the backend.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return ::sigaction(SIGTERM, &sa, nullptr) == 0 && ::sigaction(SIGINT, &sa, nullptr) == 0 &&
           ::sigaction(SIGPIPE, &ignore, nullptr) == 0;
}

// The engine's pauses, each cut to at most the cap (PLEXARD_ENGINE_PAUSE_MAX_MS,
// a test seam: a rename's 5000 ms settling, the 1000 ms between tries);
// deadlines keep real time, so answers are still waited for in full.
class CappedPauses final : public engine::Clock {
public:
    explicit CappedPauses(int64_t capMs) : capMs_(capMs) {}
    int64_t NowMs() override { return real_.NowMs(); }
    void SleepMs(int64_t ms) override { real_.SleepMs(std::min(ms, capMs_)); }

private:
    engine::RealClock real_;
    int64_t capMs_;
};

// Whether this Plexard samples the link status, and how often: on with
// --monitor (the systemd user unit passes it) or with the user's setting
// (plexctl monitor on); LINEVIEW_MONITOR_PERIOD overrides the period.
struct MonitorChoice {
    bool on = false;
    int periodS = monitor::DEFAULT_PERIOD_S;
};

bool ChooseMonitoring(bool flag, MonitorChoice* choice, std::string* error)
{
    std::string pathError;
    const std::string configPath = monitor::MonitorConfigPath(false, &pathError);
    monitor::MonitorConfig config;
    if (!configPath.empty() && !monitor::ReadMonitorConfig(configPath, &config, error))
        return false;
    choice->on = flag || config.enabled;
    choice->periodS = config.periodS;
    if (const char* period = std::getenv("LINEVIEW_MONITOR_PERIOD"); period != nullptr) {
        if (!monitor::ParsePeriod(period, &choice->periodS, error)) {
            *error = "LINEVIEW_MONITOR_PERIOD: " + *error;
            return false;
        }
    }
    return true;
}

// The monitor's sample: the fast status. With no local adapter yet (nobody
// has scanned since Plexard started, as under the user unit) it scans first,
// at most once in ten minutes, so that a Plexard with no window still finds
// its adapter. Runs on the main thread, between pipe requests.
bool SampleLinkStatus(LinkStatusTable& table)
{
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastScan{};
    static bool scanned = false;
    if (ReadLinkStatus(table) || table.reason != LINK_STATUS_NO_SCAN)
        return table.reason == LINK_STATUS_OK;
    const Clock::time_point now = Clock::now();
    if (scanned && now - lastScan < std::chrono::minutes(10))
        return false;
    scanned = true;
    lastScan = now;
    static DeviceTable reply;
    scan::ScanDevices(&reply);
    return ReadLinkStatus(table);
}

int64_t WallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Plexard %s\n", PLEX_VERSION);
        return 0;
    }
    bool monitorFlag = false;
    for (int i = 1; i < argc; ++i)
        monitorFlag = monitorFlag || std::strcmp(argv[i], "--monitor") == 0;
    // The lock comes first: a second backend leaves at once, touching nothing.
    std::string error;
    const std::string lockPath = platform::BackendLockPath(&error);
    if (lockPath.empty()) {
        std::fprintf(stderr, "Plexard: runtime directory unusable: %s\n", error.c_str());
        return 1;
    }
    platform::UniqueFd lock;
    switch (platform::AcquireInstanceLock(lockPath, &lock, &error)) {
    case platform::LockResult::Acquired:
        break;
    case platform::LockResult::HeldElsewhere:
        // The user unit's Plexard waits for the one Lineview or plexctl started
        // to end: a failure exit lets systemd try again later.
        if (monitorFlag) {
            std::fprintf(stderr, "Plexard: another Plexard serves this user; monitoring starts when it ends\n");
            return 75;
        }
        return 0;
    case platform::LockResult::Error:
        std::fprintf(stderr, "Plexard: cannot take the instance lock: %s\n", error.c_str());
        return 1;
    }
    const std::string socketPath = platform::PipeSocketPath(&error);
    if (socketPath.empty()) {
        std::fprintf(stderr, "Plexard: runtime directory unusable: %s\n", error.c_str());
        return 1;
    }

    platform::EventFd stopEvent;
    g_stopFd = stopEvent.fd();
    if (!stopEvent.valid() || !InstallStopSignals()) {
        std::fprintf(stderr, "Plexard: cannot set up signal handling\n");
        return 1;
    }

    QCoreApplication app(argc, argv);
    QSocketNotifier stopNotifier(stopEvent.fd(), QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [&] {
        stopNotifier.setEnabled(false);
        QCoreApplication::quit();
    });

    // Before any scan opens an adapter; 0 would turn waits into busy loops.
    const int pauseCapMs = EnvMs("PLEXARD_ENGINE_PAUSE_MAX_MS", 0, 60000);
    static CappedPauses cappedPauses(pauseCapMs);
    if (pauseCapMs > 0)
        engine::EngineInstall(nullptr, nullptr, &cappedPauses);

    // Each SOAP exchange's limit (tests shorten it; a command's exchanges share
    // 1.5 of it). 0 would mean no limit at all to libcurl.
    if (const int soapMs = EnvMs("PLEXARD_SOAP_TIMEOUT_MS", 30000, 30000); soapMs > 0)
        SoapTransport().connect_timeout_ms = SoapTransport().total_timeout_ms = soapMs;

    Server server;
    Server::Options options;
    options.replyTimeoutMs = EnvMs("PLEXARD_REPLY_TIMEOUT_MS", 60000, 60000);
    options.dispatchDelayMs = EnvMs("PLEXARD_DISPATCH_DELAY_MS", 0, 60000);
    options.stopFd = stopEvent.fd();
    server.setOptions(options);
    if (!server.start(socketPath, &error)) {
        std::fprintf(stderr, "Plexard: cannot open the local socket: %s\n", error.c_str());
        return 1;
    }

    // The history: a timer on this thread takes each sample between requests
    // (so it waits its turn behind a scan or a write); the database work runs
    // on the monitor's writer thread. Off, nothing of it exists.
    MonitorChoice monitorChoice;
    if (!ChooseMonitoring(monitorFlag, &monitorChoice, &error))
        std::fprintf(stderr, "Plexard: monitoring stays off: %s\n", error.c_str());
    std::unique_ptr<monitor::Monitor> linkMonitor;
    QTimer sampleTimer;
    if (monitorChoice.on) {
        const std::string dbPath = monitor::HistoryDbPath(true, &error);
        if (dbPath.empty()) {
            std::fprintf(stderr, "Plexard: history is off: the state folder is unusable: %s\n", error.c_str());
        } else {
            linkMonitor = std::make_unique<monitor::Monitor>(
                monitor::StoreOptions{dbPath}, monitorChoice.periodS,
                [](const std::string& line) { std::fprintf(stderr, "Plexard: %s\n", line.c_str()); });
            // PLEXARD_MONITOR_PERIOD_MS: a test seam, so that tests see samples in
            // milliseconds; below 10 ms it would be a busy loop.
            const int periodMs = EnvMs("PLEXARD_MONITOR_PERIOD_MS", monitorChoice.periodS * 1000, 3600000);
            sampleTimer.setInterval(periodMs >= 10 ? periodMs : monitorChoice.periodS * 1000);
            QObject::connect(&sampleTimer, &QTimer::timeout, &app,
                             [&] { linkMonitor->sample(SampleLinkStatus, WallMs); });
            sampleTimer.start();
            std::fprintf(stderr, "Plexard: monitoring every %d s into %s\n", monitorChoice.periodS, dbPath.c_str());
        }
    }

    const int rc = app.exec();
    sampleTimer.stop();
    linkMonitor.reset();   // what is queued is written first
    server.close();
    // Removed while the lock is still held, so no newer backend's socket is hit.
    std::error_code ignored;
    std::filesystem::remove(socketPath, ignored);
    return rc;
}
