// Plexard: the backend service. One instance per user; serves the newest
// client of the local socket until SIGTERM or SIGINT.
#include "handlers.h"
#include "server.h"

#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "backend/wireless/soap_transport.h"
#include "platform/instance_lock.h"
#include "platform/local_socket.h"
#include "platform/runtime_dir.h"
#include "plex_version.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Plexard %s\n", PLEX_VERSION);
        return 0;
    }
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

    const int rc = app.exec();
    server.close();
    // Removed while the lock is still held, so no newer backend's socket is hit.
    std::error_code ignored;
    std::filesystem::remove(socketPath, ignored);
    return rc;
}
