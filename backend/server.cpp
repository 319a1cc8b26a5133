#include "server.h"

#include "handlers.h"
#include "platform/local_socket.h"

#include <QThread>
#include <cstring>
#include <span>

bool connectionTaken = false;

Server::Server(QObject* parent)
    : QObject(parent), server_(new LocalServer(this)), replyBuffer_(PIPE_MAX_REPLY_SIZE)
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

    // A handler that ever ran a nested event loop could re-enter here: it then
    // gets a buffer of its own instead of the shared one.
    const size_t size = PipeReplySize(record.code);
    std::vector<uint8_t> ownBuffer;
    const bool shared = !replyBufferInUse_;
    if (!shared)
        ownBuffer.resize(size);
    const std::span<uint8_t> reply(shared ? replyBuffer_.data() : ownBuffer.data(), size);
    struct InUse {
        bool& flag;
        const bool held;
        ~InUse() { if (held) flag = false; }
    } inUse {replyBufferInUse_, shared};
    replyBufferInUse_ = true;
    std::memset(reply.data(), 0, reply.size());

    pipe_command request = record;   // the handler's own copy
    const uint32_t status = handler(request, reply);
    // Requests carry passwords and keys: the copy is wiped once handled.
    ::explicit_bzero(&request, sizeof request);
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
