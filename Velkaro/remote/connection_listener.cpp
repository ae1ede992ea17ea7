/*
 * Opens a non-blocking IPv4 listening socket and hands each accepted connection to its owner as a
 * QTcpSocket. listen() ties the descriptor to a read notifier, and the notifier's signal runs
 * acceptWaiting(), the one loop that takes connections; resume() runs the same loop directly. The
 * loop asks wantsMore() before each accept and sets the notifier by the same answer when it ends,
 * so an owner that was full has to call resume() to be served again.
 */
#include "Velkaro/remote/connection_listener.h"

#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velkaro {

namespace {

constexpr int backlog = 64;

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A peer that left before it was taken, or a fault of its own connection: the next one may do.
bool concernsOnePeer(int error) {
    return error == ECONNABORTED || error == EPROTO || error == EPERM || error == ENETDOWN || error == ENOPROTOOPT ||
           error == EHOSTDOWN || error == ENONET || error == EHOSTUNREACH || error == EOPNOTSUPP || error == ENETUNREACH;
}

}  // namespace

ConnectionListener::ConnectionListener(Handlers handlers) : handlers_(std::move(handlers)) {}

ConnectionListener::~ConnectionListener() {
    // The notifier goes first, so that it never watches a descriptor that is already closed.
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

std::expected<void, QString> ConnectionListener::listen(quint16 port) {
    // A second call succeeds and changes nothing: the first port stays, whatever port is passed.
    if (fd_ >= 0) return {};
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::unexpected(errnoText(errno));
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, backlog) != 0) {
        // Saved before close(), which may set errno itself.
        const int error = errno;
        ::close(fd);
        return std::unexpected(errnoText(error));
    }
    fd_ = fd;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { acceptWaiting(); });
    return {};
}

// After listen(0) this gives the port the system chose. It is 0 when nothing listens or the query
// fails.
quint16 ConnectionListener::port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

void ConnectionListener::resume() {
    stopped_ = false;
    acceptWaiting();
}

void ConnectionListener::stop() {
    stopped_ = true;
    if (notifier_) notifier_->setEnabled(false);
}

void ConnectionListener::acceptWaiting() {
    if (fd_ < 0) return;
    while (!stopped_ && handlers_.wantsMore()) {
        const int connection = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            const int error = errno;
            if (error == EINTR || concernsOnePeer(error)) continue;
            if (error == EAGAIN || error == EWOULDBLOCK) break;
            // Stops before telling the owner, so a resume() made inside failed() is not undone
            // afterwards.
            stop();
            handlers_.failed(errnoText(error));
            return;
        }
        auto* socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(connection)) {
            ::close(connection);
            delete socket;
            continue;
        }
        handlers_.accepted(socket);
    }
    // Full: the notifier rests until a place is free, or it would fire at once again.
    if (notifier_) notifier_->setEnabled(!stopped_ && handlers_.wantsMore());
}

}  // namespace velkaro
