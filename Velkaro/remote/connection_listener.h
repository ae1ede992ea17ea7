#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpSocket;

namespace velkaro {

// A TCP listener on every IPv4 address that takes connections only while its owner wants more, and that
// stops at a failed accept instead of trying again at once: out of descriptors the failure repeats for as
// long as the peer waits, and a listener that retries spins the main thread. Connections not taken wait
// in the system's queue.
class ConnectionListener {
public:
    struct Handlers {
        std::function<bool()> wantsMore;
        // The owner takes the socket.
        std::function<void(QTcpSocket*)> accepted;
        // Accepting has stopped until resume().
        std::function<void(const QString& reason)> failed;
    };

    explicit ConnectionListener(Handlers handlers);
    ~ConnectionListener();
    ConnectionListener(const ConnectionListener&) = delete;
    ConnectionListener& operator=(const ConnectionListener&) = delete;

    std::expected<void, QString> listen(quint16 port);
    bool isListening() const { return fd_ >= 0; }
    quint16 port() const;

    // Takes what waits and goes on taking connections as they come, while the owner wants more.
    void resume();

private:
    void acceptWaiting();
    void stop();

    Handlers handlers_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool stopped_ = false;
};

}  // namespace velkaro
