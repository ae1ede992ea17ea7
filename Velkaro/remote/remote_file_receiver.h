#pragma once

#include "Velkaro/remote/scene_message.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/dns_sd_publisher.h"
#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

class QTcpSocket;

namespace velkaro {

class ConnectionListener;

// Receives scene files over the local network: a TCP listener announced over DNS-SD as
// "VelkaroMac" of "_vkovk._tcp"; every message is decoded and written into the private folder off the
// main thread, imported into the library and opened; it starts 2.0 s later unless a show is running. The
// written file goes once its import has ended.
class RemoteFileReceiver : public std::enable_shared_from_this<RemoteFileReceiver> {
public:
    static const QString serviceType;  // "_vkovk._tcp"
    static const QString serviceName;  // "VelkaroMac"
    static const QString openNewSceneFileNotification;  // "OpenNewSceneFile"
    static const QString playSceneFileNotification;     // "PlaySceneFile"
    static constexpr double playDelay = 2.0;
    static constexpr int portAttempts = 16;
    // What all connections together may hold of unfinished messages.
    static constexpr qint64 defaultMaximumPendingBytes = SceneMessageAssembler::defaultMaximumBytes;
    // A connection that sends nothing for this long goes, with what it sent of a message.
    static constexpr double defaultIdleTimeout = 30;
    static constexpr std::size_t defaultMaximumConnections = 32;
    // After a failed accept (no descriptors left), the listener rests before it tries again.
    static constexpr double acceptPause = 1.0;

    // Imports a received scene file into the library, replacing a scene of its name; ended runs on the
    // main thread once the import is over, with whether it succeeded.
    using Importer = std::function<void(const QString& sceneFile, std::function<void(bool imported)> ended)>;

    struct Options {
        std::unique_ptr<foundation::DnsSdPublisher> publisher;
        Importer importer;
        QString folder;  // where received files are written
        std::function<bool()> isShowRunning;
        qint64 maximumMessageBytes = SceneMessageAssembler::defaultMaximumBytes;
        qint64 maximumPendingBytes = defaultMaximumPendingBytes;
        double idleTimeout = defaultIdleTimeout;
        std::size_t maximumConnections = defaultMaximumConnections;
        // Draws the next port to try; the default gives 32767 to 65534.
        std::function<quint16()> drawPort;
    };
    static std::shared_ptr<RemoteFileReceiver> create(Options options);
    // The given import (the library's, as for opened files), the shared player, the real publisher and
    // the private runtime folder.
    static std::shared_ptr<RemoteFileReceiver> createForApplication(Importer importer);
    ~RemoteFileReceiver();

    // Listens and announces; once. A taken port is retried with a new draw.
    void start();
    bool isRunning() const { return running_; }
    quint16 port() const;
    std::size_t connectionCount() const { return connections_.size(); }
    // What the connections hold of unfinished messages.
    qint64 pendingBytes() const;

private:
    explicit RemoteFileReceiver(Options options);
    struct Connection {
        SceneMessageAssembler assembler;
        foundation::TimerPtr idle;
        std::uint64_t lastActivity = 0;  // when it was taken in or last sent, in the order of activity_
    };
    void accept(QTcpSocket* socket);
    void acceptFailed(const QString& reason);
    void read(QTcpSocket* socket);
    void close(QTcpSocket* socket, bool resumeListener = true);
    // Past the cap a newcomer takes the place of the connection that is in no message and sent nothing
    // for longest, so idle peers cannot keep a sender out; with every one mid-message the newcomer waits.
    QTcpSocket* oldestIdleConnection() const;
    void closeOldestIdleConnection();
    void drop(QTcpSocket* socket, const QString& reason);
    void watchIdle(QTcpSocket* socket, Connection& connection);
    // Decodes one whole plist, writes the scene it carries and imports it; called on the main thread, the
    // decoding and writing run on a worker.
    void handleMessage(MessageBuffer bytes);
    void import(const QString& file);

    Options options_;
    std::map<QTcpSocket*, Connection> connections_;
    std::unique_ptr<ConnectionListener> listener_;
    std::shared_ptr<foundation::DispatchQueue> writer_;
    // After a failed accept, until the pause is over.
    bool resting_ = false;
    std::uint64_t activity_ = 0;
    bool saidIdleClosing_ = false;
    std::set<QString> filesInImport_;
    bool started_ = false;
    bool running_ = false;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
