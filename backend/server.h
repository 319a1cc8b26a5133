// Plexard's server object: owns the pipe server, takes each new client as the
// current connection and runs every request it receives through its handler.
#pragma once

#include "backend/pipe/localserver.h"
#include "common/pipe_records.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

// Set once a client connection has been taken; the next one retires it.
extern bool connectionTaken;

class Server : public QObject {
    Q_OBJECT
public:
    struct Options {
        int replyTimeoutMs = 60000;   // bound of one reply write
        int dispatchDelayMs = 0;      // test seam: hold each command as a slow operation would
        int stopFd = -1;              // an event that ends a pending reply write at once (shutdown)
    };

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

private:
    // Runs one request and writes its reply to the connection it came from.
    void dispatch(const pipe_command& record, LocalSocket* origin);

    LocalServer* server_;
    QPointer<LocalSocket> socket_;
    Options options_;
    // One reply buffer of the largest size, reused: a fresh 20-40 KB block per
    // reply costs page faults on every exchange.
    std::vector<uint8_t> replyBuffer_;
    bool replyBufferInUse_ = false;
};
