#pragma once

#include "Velkaro/remote/scene_message.h"
#include "platform/foundation/dns_sd_publisher.h"
#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace velkaro {

// Receives scene files over the local network: a TCP listener announced over DNS-SD as
// "VelkaroMac" of "_vkovk._tcp"; every message is written into the private folder, imported
// into the library and opened; it starts 2.0 s later unless a show is running.
class RemoteFileReceiver : public std::enable_shared_from_this<RemoteFileReceiver> {
public:
    static const QString serviceType;  // "_vkovk._tcp"
    static const QString serviceName;  // "VelkaroMac"
    static const QString openNewSceneFileNotification;  // "OpenNewSceneFile"
    static const QString playSceneFileNotification;     // "PlaySceneFile"
    static constexpr double playDelay = 2.0;
    static constexpr int portAttempts = 16;

    // Imports a received scene file into the library, replacing a scene of its name; completion runs
    // on the main thread when the import is done (not when it fails).
    using Importer = std::function<void(const QString& sceneFile, std::function<void()> completion)>;

    struct Options {
        std::unique_ptr<foundation::DnsSdPublisher> publisher;
        Importer importer;
        QString folder;  // where received files are written
        std::function<bool()> isShowRunning;
        qint64 maximumMessageBytes = SceneMessageAssembler::defaultMaximumBytes;
        // Draws the next port to try; the default gives 32767 to 65534.
        std::function<quint16()> drawPort;
    };
    static std::shared_ptr<RemoteFileReceiver> create(Options options);
    // The library's import and the shared player, the real publisher and the private runtime folder.
    static std::shared_ptr<RemoteFileReceiver> createForApplication();
    ~RemoteFileReceiver();

    // Listens and announces; once. A taken port is retried with a new draw.
    void start();
    bool isRunning() const { return running_; }
    quint16 port() const;
    std::size_t connectionCount() const { return connections_.size(); }

    // Writes and imports one message (main thread).
    void handleMessage(const SceneMessage& message);

private:
    explicit RemoteFileReceiver(Options options);
    void accept();
    void read(QTcpSocket* socket);
    void close(QTcpSocket* socket);

    Options options_;
    std::unique_ptr<QTcpServer> server_;
    std::map<QTcpSocket*, SceneMessageAssembler> connections_;
    bool started_ = false;
    bool running_ = false;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
