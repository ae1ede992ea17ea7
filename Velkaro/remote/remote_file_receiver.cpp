#include "Velkaro/remote/remote_file_receiver.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/private_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace velkaro {

const QString RemoteFileReceiver::serviceType = QStringLiteral("_vkovk._tcp");
const QString RemoteFileReceiver::serviceName = QStringLiteral("VelkaroMac");
const QString RemoteFileReceiver::openNewSceneFileNotification = QStringLiteral("OpenNewSceneFile");
const QString RemoteFileReceiver::playSceneFileNotification = QStringLiteral("PlaySceneFile");

namespace {

const QString sceneExtension = QStringLiteral(".vkoscene");
const QString runtimeFolderName = QStringLiteral("velkaro");

quint16 randomPort() { return quint16((QRandomGenerator::global()->generate() & 0x7FFF) + 0x7FFF); }

}  // namespace

std::shared_ptr<RemoteFileReceiver> RemoteFileReceiver::create(Options options) {
    if (!options.drawPort) options.drawPort = randomPort;
    if (!options.isShowRunning) options.isShowRunning = [] { return false; };
    return std::shared_ptr<RemoteFileReceiver>(new RemoteFileReceiver(std::move(options)));
}

std::shared_ptr<RemoteFileReceiver> RemoteFileReceiver::createForApplication() {
    Options options;
    options.publisher = foundation::DnsSdPublisher::makeSystem();
    const auto folder = foundation::privateRuntimeFolder(runtimeFolderName);
    if (folder) options.folder = *folder;
    else writeDiagnosticLine(folder.error().message);
    options.importer = [](const QString& sceneFile, std::function<void()> completion) {
        auto& coordinator = SceneFileCoordinator::shared();
        SceneInstaller installer(coordinator);
        const QString name = SceneInstaller::sceneNameForFile(sceneFile);
        const auto installed = installer.installScene(sceneFile, QDir(coordinator.scenesDirectory).filePath(name));
        if (!installed) {
            writeDiagnosticLine(InstallAlert::title + QStringLiteral(": ") + installed.error().message);
            return;
        }
        completion();
    };
    options.isShowRunning = [] { return ScenePlayer::sharedPlayer()->isRunning; };
    return create(std::move(options));
}

RemoteFileReceiver::RemoteFileReceiver(Options options) : options_(std::move(options)) {}

RemoteFileReceiver::~RemoteFileReceiver() {
    lifetime_.end();
    if (options_.publisher) options_.publisher->withdraw();
    // The sockets are the server's children; disconnect first so no signal reaches a receiver that is gone.
    for (const auto& [socket, assembler] : connections_) QObject::disconnect(socket, nullptr, nullptr, nullptr);
}

quint16 RemoteFileReceiver::port() const { return server_ ? server_->serverPort() : 0; }

void RemoteFileReceiver::start() {
    if (started_) return;
    started_ = true;
    if (options_.folder.isEmpty()) return;
    server_ = std::make_unique<QTcpServer>();
    for (int attempt = 0; attempt < portAttempts && !server_->isListening(); ++attempt) {
        if (!server_->listen(QHostAddress::AnyIPv4, options_.drawPort()))
            writeDiagnosticLine(QStringLiteral("scene receiver: ") + server_->errorString());
    }
    if (!server_->isListening()) return;
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [weak] {
        if (const auto self = weak.lock()) self->accept();
    });
    // A failed accept pauses the server; one bad connection must not end the service.
    QObject::connect(server_.get(), &QTcpServer::acceptError, server_.get(), [weak](QAbstractSocket::SocketError) {
        if (const auto self = weak.lock()) {
            writeDiagnosticLine(QStringLiteral("scene receiver: ") + self->server_->errorString());
            self->server_->resumeAccepting();
        }
    });
    if (options_.publisher) {
        options_.publisher->publish({serviceType, serviceName, server_->serverPort()}, [](foundation::DnsSdState, const QString&) {});
    }
    running_ = true;
}

void RemoteFileReceiver::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connections_.emplace(socket, SceneMessageAssembler(options_.maximumMessageBytes));
        const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [weak, socket] {
            if (const auto self = weak.lock()) self->read(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [weak, socket] {
            if (const auto self = weak.lock()) self->close(socket);
        });
        if (socket->bytesAvailable() > 0) read(socket);
    }
}

void RemoteFileReceiver::read(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end() || !running_) return;
    auto result = found->second.append(socket->readAll());
    for (const SceneMessage& message : result.messages) handleMessage(message);
    if (result.overflow) {
        writeDiagnosticLine(QStringLiteral("scene receiver: a message larger than a scene file or than the memory left; connection closed"));
        socket->abort();
        close(socket);
    }
}

void RemoteFileReceiver::close(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return;
    // What is left is decoded once: a complete message the peer ended with, or a partial one that goes.
    if (socket->bytesAvailable() > 0) found->second.append(socket->readAll());
    std::optional<SceneMessage> last = found->second.finish();
    connections_.erase(found);
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->deleteLater();
    if (last) handleMessage(*last);
}

void RemoteFileReceiver::handleMessage(const SceneMessage& message) {
    // Without the scene's bytes there is nothing to import and nothing to play.
    if (!message.data) return;
    const QString file = QDir(options_.folder).filePath(message.sceneName() + sceneExtension);
    QFile::remove(file);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(*message.data) != message.data->size() || !out.commit()) {
        writeDiagnosticLine(QStringLiteral("scene receiver: cannot write ") + escapedControlCharacters(file));
        return;
    }
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    options_.importer(file, foundation::bound(lifetime_.token(), [weak] {
        const auto self = weak.lock();
        if (!self) return;
        foundation::NotificationCenter::defaultCenter().post(openNewSceneFileNotification);
        // Any peer may send a scene: during a show it is installed and waits for the performer.
        if (self->options_.isShowRunning()) return;
        foundation::DispatchQueue::main().asyncAfter(playDelay, [weak] {
            const auto receiver = weak.lock();
            if (!receiver || receiver->options_.isShowRunning()) return;
            foundation::NotificationCenter::defaultCenter().post(playSceneFileNotification);
        }, self->lifetime_.token());
    }));
}

}  // namespace velkaro
