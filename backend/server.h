// Plexard's server object: owns the pipe server, serves every connected client
// (a GUI's long-lived connection and command-line clients beside it) and runs
// every request it receives through its handler, one at a time, in the order
// the requests arrived; each reply goes to the connection that asked.
#pragma once

#include "backend/pipe/localserver.h"
#include "common/pipe_records.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

// Set once a client connection has been taken.
extern bool connectionTaken;

class Server : public QObject {
    Q_OBJECT
public:
    struct Options {
        int replyTimeoutMs = 60000;   // bound of one reply write (kReplyStallMs caps it)
        int dispatchDelayMs = 0;      // test seam: hold each command as a slow operation would
        int stopFd = -1;              // an event that ends a pending reply write at once (shutdown)
    };

    // Connections served at once, at most; one more is closed at once. Far
    // above a GUI and the command-line clients of a few terminals; it bounds
    // the reader threads a runaway script could make us hold.
    static constexpr size_t MAX_CLIENTS = 32;

    // A reply that cannot be written within this is a client that does not read
    // what it asked for: it is retired. Replies are written on the main thread,
    // which every other client waits for; a client that reads its replies has
    // room for far more than one in its socket, so only a stalled one waits.
    static constexpr int kReplyStallMs = 1000;

    explicit Server(QObject* parent = nullptr);
    ~Server() override;

    void setOptions(const Options& options) { options_ = options; }
    // Starts the pipe server on the socket file at path.
    bool start(const std::string& path, std::string* error);
    // Stops the pipe server and closes the current connection.
    void close();

public slots:
    void setConnectID();
    void recvData(pipe_command record);
    // The sending connection's client went away: it is closed and forgotten.
    void retireSender();

private:
    void retire(LocalSocket* socket);

    // Runs one request and writes its reply to the connection it came from.
    void dispatch(const pipe_command& record, LocalSocket* origin);

    LocalServer* server_;
    std::vector<QPointer<LocalSocket>> sockets_;
    Options options_;
    // One reply buffer of the largest size, reused: a fresh 20-40 KB block per
    // reply costs page faults on every exchange.
    std::vector<uint8_t> replyBuffer_;
    bool replyBufferInUse_ = false;
};
