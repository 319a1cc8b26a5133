// The pipe server: a listener thread accepts clients on the local socket and
// hands each connection to the main thread, where it becomes a LocalSocket.
#pragma once

#include "localsocket.h"
#include "platform/local_socket.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <string>

class LocalServerThread : public QThread {
    Q_OBJECT
public:
    explicit LocalServerThread(QObject* parent = nullptr);
    ~LocalServerThread() override;

    void setListenFd(int fd) { listenFd_ = fd; }
    // Sets the stop event and waits for run() to end.
    void stop();

signals:
    // A connected client of our own user (or root); the receiver owns fd.
    void connected(int fd);

protected:
    void run() override;

private:
    void acceptLoop();

    int listenFd_ = -1;
    platform::EventFd stop_;
};

class LocalServer : public QObject {
    Q_OBJECT
public:
    explicit LocalServer(QObject* parent = nullptr);
    ~LocalServer() override;

    // Listens on the socket file at path (a stale one is replaced; the caller
    // holds the instance lock) and starts the listener.
    bool start(const std::string& path, std::string* error);
    // Stops the listener and closes the current connection; returns true.
    bool close();
    // The newest connection; null before the first client.
    LocalSocket* socket() const { return socket_; }

signals:
    void newConnection();

public slots:
    void openSocket(int fd);

private:
    LocalServerThread thread_;
    platform::UniqueFd listenFd_;
    QPointer<LocalSocket> socket_;
    bool closed_ = false;
};
