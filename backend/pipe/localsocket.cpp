#include "localsocket.h"

#include "handoff.h"

#include <cstring>
#include <poll.h>

void RegisterPipeMetaTypes()
{
    qRegisterMetaType<pipe_command>("pipe_command");
}

LocalSocketThread::LocalSocketThread(int fd) : fd_(fd) {}

LocalSocketThread::~LocalSocketThread()
{
    stop();
}

void LocalSocketThread::stop()
{
    stop_.set();
    wait();   // unbounded: the reader only ever waits in poll() with the stop event in its set
    pipehandoff::Take(this);
}

void LocalSocketThread::recordTaken()
{
    // Only the step down from the limit can free a reader waiting for room;
    // below it the reader never waits, and an event per record is a system
    // call per exchange for nothing.
    if (queued_.fetch_sub(1) == MAX_QUEUED)
        room_.set();
}

void LocalSocketThread::run()
{
    readLoop();
    pipehandoff::Give(this);   // to stop(), past wait()
}

void LocalSocketThread::readLoop()
{
    for (;;) {
        if (queued_.load() >= MAX_QUEUED) {
            // Reset first, check again, then wait: a record taken in between
            // either shows in the count or sets the event after the reset.
            room_.reset();
            if (queued_.load() >= MAX_QUEUED &&
                platform::WaitFd(room_.fd(), POLLIN, -1, stop_.fd()) != platform::IoResult::Ok)
                return;   // stopped
            continue;
        }
        // Wait first: a client waits for each reply before its next request,
        // so a read tried before the wait would nearly always find nothing.
        if (platform::WaitFd(fd_, POLLIN, -1, stop_.fd()) == platform::IoResult::Stopped)
            return;
        pipe_command record;
        std::memset(&record, 0, sizeof record);
        size_t got = 0;
        bool truncated = false;
        // A shorter message leaves the rest of the record zero; a longer one is cut.
        const platform::IoResult r =
            platform::RecvRecord(fd_, &record, sizeof record, &got, &truncated, -1, stop_.fd());
        if (r == platform::IoResult::Ok) {
            queued_.fetch_add(1);
            pipehandoff::Give(this);   // to slot_readyData(), past the event queue
            emit readyData(record);   // queued: the receiver gets its own copy
            continue;
        }
        if (r == platform::IoResult::Closed &&
            platform::WaitFd(fd_, POLLRDHUP, 0, -1) == platform::IoResult::Timeout)
            continue;   // an empty message, not the end: it carries no command
        // Stopped, or the client went away: there is nothing more to read. The
        // connection stays as it is (a late reply may still be written to a
        // client that only shut down its sending side) until it is retired;
        // its consumer learns of the end after every record read before it.
        if (r != platform::IoResult::Stopped) {
            pipehandoff::Give(this);   // to slot_ended(), past the event queue
            emit ended();
        }
        return;
    }
}

LocalSocket::LocalSocket(QObject* parent) : QObject(parent)
{
    RegisterPipeMetaTypes();
}

LocalSocket::~LocalSocket()
{
    close();
}

void LocalSocket::setHandle(platform::UniqueFd fd)
{
    close();
    fd_ = std::move(fd);
    thread_ = new LocalSocketThread(fd_.get());
    connect(thread_, &LocalSocketThread::readyData, this, &LocalSocket::slot_readyData);
    connect(thread_, &LocalSocketThread::ended, this, &LocalSocket::slot_ended);
    thread_->start();
}

void LocalSocket::close()
{
    if (thread_ != nullptr) {
        thread_->stop();
        delete thread_;
        thread_ = nullptr;
    }
    fd_.reset();
}

void LocalSocket::slot_readyData(pipe_command record)
{
    pipehandoff::Take(sender());
    if (thread_ != nullptr && sender() == thread_)
        thread_->recordTaken();
    // Records still queued from a connection that was closed meanwhile belong to
    // a client nobody answers any more: drop them.
    if (isOpen())
        emit readyRead(record);
}

void LocalSocket::slot_ended()
{
    pipehandoff::Take(sender());
    // Only the current reader's end counts; a reader replaced meanwhile says nothing.
    if (thread_ != nullptr && sender() == thread_ && isOpen())
        emit disconnected();
}

void LocalSocket::slot_discn()
{
    close();
}
