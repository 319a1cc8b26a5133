// One client connection of the pipe server: the connected socket and the
// thread that reads its requests.
#pragma once

#include "common/pipe_records.h"
#include "platform/local_socket.h"

#include <QMetaType>
#include <QObject>
#include <QThread>
#include <atomic>

Q_DECLARE_METATYPE(pipe_command)

// Registers pipe_command for queued signals; safe to call any number of times.
void RegisterPipeMetaTypes();

// Reads whole records from one connection and hands out a copy of each.
class LocalSocketThread : public QThread {
    Q_OBJECT
public:
    explicit LocalSocketThread(int fd);
    ~LocalSocketThread() override;

    // Sets the stop event and waits for run() to end.
    void stop();
    // The consumer took one record handed out by readyData().
    void recordTaken();

    // Records handed out but not yet taken, at most. A client that sends
    // without reading its replies is then held back by its own socket instead
    // of piling up copies in the event queue; far above any real burst.
    static constexpr int MAX_QUEUED = 1024;

signals:
    void readyData(pipe_command record);
    // The client went away (or its socket failed): nothing more will be read.
    // Queued behind every record read before it.
    void ended();

protected:
    void run() override;

private:
    void readLoop();

    const int fd_;
    platform::EventFd stop_;
    std::atomic<int> queued_ {0};
    platform::EventFd room_;   // set when a record is taken from a full queue
};

class LocalSocket : public QObject {
    Q_OBJECT
public:
    explicit LocalSocket(QObject* parent = nullptr);
    ~LocalSocket() override;

    // Takes over a connected socket and starts its reader.
    void setHandle(platform::UniqueFd fd);
    // Stops the reader and closes the socket; a second call does nothing.
    void close();

    bool isOpen() const { return fd_.valid(); }
    // The connected socket, for writing replies; -1 once closed.
    int handle() const { return fd_.get(); }

signals:
    void readyRead(pipe_command record);
    // The client went away; every record it sent was delivered before this.
    void disconnected();

public slots:
    void slot_readyData(pipe_command record);
    void slot_ended();
    // Disconnects the client: on a socket, closing our end is the disconnect.
    void slot_discn();

private:
    platform::UniqueFd fd_;
    LocalSocketThread* thread_ = nullptr;
};
