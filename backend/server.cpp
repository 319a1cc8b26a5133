#include "server.h"

#include "handlers.h"
#include "platform/local_socket.h"

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <span>

bool connectionTaken = false;

namespace {

// Whether the client of a connection has closed its end: its reader may not
// have said so yet when many clients come and go at once.
bool PeerGone(const LocalSocket& socket)
{
    pollfd p {socket.handle(), POLLIN, 0};
    return socket.isOpen() && ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR)) != 0;
}

}  // namespace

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
    for (const QPointer<LocalSocket>& socket : sockets_)
        if (socket)
            socket->slot_discn();
}

void Server::setConnectID()
{
    // A new client never retires another one: a GUI's connection and the
    // command-line clients beside it are all served.
    connectionTaken = true;
    LocalSocket* socket = server_->socket();
    if (socket == nullptr)
        return;
    sockets_.erase(std::remove_if(sockets_.begin(), sockets_.end(),
                                  [](const QPointer<LocalSocket>& s) { return !s || !s->isOpen(); }),
                   sockets_.end());
    if (sockets_.size() >= MAX_CLIENTS) {
        const std::vector<QPointer<LocalSocket>> all = sockets_;
        for (const QPointer<LocalSocket>& s : all)
            if (s && PeerGone(*s))
                retire(s);
    }
    if (sockets_.size() >= MAX_CLIENTS) {
        std::fprintf(stderr, "Plexard: %zu clients are connected; closed a new one\n", sockets_.size());
        retire(socket);
        return;
    }
    sockets_.push_back(socket);
    connect(socket, &LocalSocket::readyRead, this, &Server::recvData);
    connect(socket, &LocalSocket::disconnected, this, &Server::retireSender);
}

void Server::retireSender()
{
    retire(qobject_cast<LocalSocket*>(sender()));
}

void Server::retire(LocalSocket* socket)
{
    if (socket == nullptr)
        return;
    socket->slot_discn();
    // Later, not now: this may run while a record of that connection is still
    // being delivered further up the stack.
    socket->deleteLater();
    sockets_.erase(std::remove(sockets_.begin(), sockets_.end(), socket), sockets_.end());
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
    // A timed-out or failed write loses the reply; the client's own bound handles
    // it. A client that does not take its reply promptly is retired, so that
    // neither this write nor the requests it queued hold up the other clients.
    const int bound = std::min(options_.replyTimeoutMs, kReplyStallMs);
    const platform::IoResult sent =
        platform::SendRecord(from->handle(), reply.data(), reply.size(), bound, options_.stopFd);
    if (sent != platform::IoResult::Ok && sent != platform::IoResult::Stopped)
        retire(from);
}
