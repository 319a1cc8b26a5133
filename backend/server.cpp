#include "server.h"

#include "handlers.h"
#include "platform/local_socket.h"

#include <QThread>
#include <cstring>
#include <vector>

bool connectionTaken = false;

Server::Server(QObject* parent) : QObject(parent), server_(new LocalServer(this))
{
    setObjectName(QStringLiteral("ServerClass"));
    connect(server_, &LocalServer::newConnection, this, &Server::setConnectID);
}

Server::~Server()
{
    close();
}

bool Server::start(const std::string& path, std::string* error)
{
    return server_->start(path, error);
}

void Server::close()
{
    server_->close();
}

void Server::setConnectID()
{
    if (connectionTaken && socket_) {
        socket_->slot_discn();
        // Later, not now: this may run while a record of that connection is
        // still being delivered further up the stack.
        socket_->deleteLater();
    }
    connectionTaken = true;
    socket_ = server_->socket();
    if (socket_)
        connect(socket_, &LocalSocket::readyRead, this, &Server::recvData);
}

void Server::recvData(pipe_command record)
{
    // The sender is the connection the record was read from: its reply goes
    // there and to no other client.
    dispatch(record, qobject_cast<LocalSocket*>(sender()));
}

void Server::dispatch(const pipe_command& record, LocalSocket* origin)
{
    const Handler handler = HandlerFor(record.code);
    if (handler == nullptr)
        return;   // not a defined command: no reply
    const QPointer<LocalSocket> from(origin);

    if (options_.dispatchDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(options_.dispatchDelayMs));

    std::vector<uint8_t> reply(PipeReplySize(record.code), 0);
    const pipe_command request = record;   // the handler's own copy
    const uint32_t status = handler(request, reply);
    PipeReplyHeader header {0, status};
    std::memcpy(reply.data(), &header, sizeof header);

    // A connection retired or closed meanwhile gets nothing, and no other
    // client ever receives this reply in its place.
    if (!from || !from->isOpen())
        return;
    // A timed-out or failed write loses the reply; the client's own bound handles it.
    platform::SendRecord(from->handle(), reply.data(), reply.size(), options_.replyTimeoutMs,
                         options_.stopFd);
}
