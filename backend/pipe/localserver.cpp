#include "localserver.h"

#include "handoff.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>

namespace {
// Pause after a failed accept (for example out of descriptors), so a listen
// socket that stays readable does not turn the listener into a busy loop.
constexpr int ACCEPT_RETRY_MS = 100;
}

LocalServerThread::LocalServerThread(QObject* parent) : QThread(parent) {}

LocalServerThread::~LocalServerThread()
{
    stop();
}

void LocalServerThread::stop()
{
    stop_.set();
    wait();   // unbounded: the listener only ever waits in poll() with the stop event in its set
    pipehandoff::Take(this);
}

void LocalServerThread::run()
{
    acceptLoop();
    pipehandoff::Give(this);   // to stop(), past wait()
}

void LocalServerThread::acceptLoop()
{
    for (;;) {
        const platform::IoResult r = platform::WaitFd(listenFd_, POLLIN, -1, stop_.fd());
        if (r == platform::IoResult::Stopped)
            return;
        if (r != platform::IoResult::Ok) {
            std::fprintf(stderr, "Plexard: the local socket failed; no further clients are accepted\n");
            return;
        }
        bool refused = false;
        platform::UniqueFd fd = platform::AcceptPeer(listenFd_, &refused);
        if (fd.valid()) {
            pipehandoff::Give(this);   // to openSocket(), past the event queue
            emit connected(fd.release());
            continue;
        }
        if (refused) {
            std::fprintf(stderr, "Plexard: refused a client of another user\n");
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (platform::WaitFd(stop_.fd(), POLLIN, ACCEPT_RETRY_MS, -1) == platform::IoResult::Ok)
            return;
    }
}

LocalServer::LocalServer(QObject* parent) : QObject(parent)
{
    RegisterPipeMetaTypes();
    connect(&thread_, &LocalServerThread::connected, this, &LocalServer::openSocket);
}

LocalServer::~LocalServer()
{
    close();
}

bool LocalServer::start(const std::string& path, std::string* error)
{
    if (closed_ || thread_.isRunning()) {
        if (error) *error = "the pipe server was already started";
        return false;
    }
    listenFd_ = platform::ListenSeqpacket(path, error);
    if (!listenFd_.valid())
        return false;
    thread_.setListenFd(listenFd_.get());
    thread_.start();
    return true;
}

bool LocalServer::close()
{
    closed_ = true;
    thread_.stop();
    listenFd_.reset();
    if (socket_)
        socket_->slot_discn();
    return true;
}

void LocalServer::openSocket(int fd)
{
    pipehandoff::Take(&thread_);
    platform::UniqueFd owned(fd);
    if (closed_)
        return;   // accepted just before the server stopped
    auto* socket = new LocalSocket(this);
    socket_ = socket;   // the previous connection is retired by its consumer
    socket->setHandle(std::move(owned));
    emit newConnection();
}
