#include "Velkaro/remote/remote_file_receiver.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/remote/connection_listener.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/private_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpSocket>

namespace velkaro {

const QString RemoteFileReceiver::serviceType = QStringLiteral("_vkovk._tcp");
const QString RemoteFileReceiver::serviceName = QStringLiteral("VelkaroMac");
const QString RemoteFileReceiver::openNewSceneFileNotification = QStringLiteral("OpenNewSceneFile");
const QString RemoteFileReceiver::playSceneFileNotification = QStringLiteral("PlaySceneFile");

namespace {

const QString sceneExtension = QStringLiteral(".vkoscene");
const QString runtimeFolderName = QStringLiteral("velkaro");

// What a socket takes from the system before we read it: Qt reads without bound otherwise.
constexpr qint64 socketReadBufferBytes = qint64(1) << 20;

quint16 randomPort() { return quint16((QRandomGenerator::global()->generate() & 0x7FFF) + 0x7FFF); }

void writeReceiverLine(const QString& line) { writeDiagnosticLine(QStringLiteral("scene receiver: ") + line); }

}  // namespace

std::shared_ptr<RemoteFileReceiver> RemoteFileReceiver::create(Options options) {
    if (!options.drawPort) options.drawPort = randomPort;
    if (!options.isShowRunning) options.isShowRunning = [] { return false; };
    return std::shared_ptr<RemoteFileReceiver>(new RemoteFileReceiver(std::move(options)));
}

std::shared_ptr<RemoteFileReceiver> RemoteFileReceiver::createForApplication(Importer importer) {
    Options options;
    options.publisher = foundation::DnsSdPublisher::makeSystem();
    const auto folder = foundation::privateRuntimeFolder(runtimeFolderName);
    if (folder) options.folder = *folder;
    else writeDiagnosticLine(folder.error().message);
    options.importer = std::move(importer);
    options.isShowRunning = [] { return ScenePlayer::sharedPlayer()->isRunning; };
    return create(std::move(options));
}

RemoteFileReceiver::RemoteFileReceiver(Options options)
    : options_(std::move(options)), writer_(foundation::DispatchQueue::makeSerial(QStringLiteral("scene receiver"))) {}

RemoteFileReceiver::~RemoteFileReceiver() {
    lifetime_.end();
    if (options_.publisher) options_.publisher->withdraw();
    // A file whose import never reported back goes with the receiver.
    for (const QString& file : filesInImport_) QFile::remove(file);
    // The sockets are ours; disconnected first so no signal reaches a receiver that is gone.
    for (const auto& [socket, connection] : connections_) {
        if (connection.idle) connection.idle->invalidate();
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        delete socket;
    }
}

quint16 RemoteFileReceiver::port() const { return listener_ ? listener_->port() : 0; }

void RemoteFileReceiver::start() {
    if (started_) return;
    started_ = true;
    if (options_.folder.isEmpty()) return;
    // Bound to this receiver: the listener goes with it, so its handlers never outlive it.
    listener_ = std::make_unique<ConnectionListener>(ConnectionListener::Handlers{
        .wantsMore = [this] { return connections_.size() < options_.maximumConnections || oldestIdleConnection(); },
        .accepted = [this](QTcpSocket* socket) { accept(socket); },
        .failed = [this](const QString& reason) { acceptFailed(reason); }});
    for (int attempt = 0; attempt < portAttempts && !listener_->isListening(); ++attempt) {
        if (const auto listening = listener_->listen(options_.drawPort()); !listening) writeReceiverLine(listening.error());
    }
    if (!listener_->isListening()) return;
    if (options_.publisher) {
        options_.publisher->publish({serviceType, serviceName, listener_->port()}, [](foundation::DnsSdState, const QString&) {});
    }
    running_ = true;
}

void RemoteFileReceiver::accept(QTcpSocket* socket) {
    if (connections_.size() >= options_.maximumConnections) closeOldestIdleConnection();
    socket->setReadBufferSize(socketReadBufferBytes);
    auto& connection = connections_.emplace(socket, Connection{SceneMessageAssembler(options_.maximumMessageBytes), {}, ++activity_}).first->second;
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [weak, socket] {
        if (const auto self = weak.lock()) self->read(socket);
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [weak, socket] {
        if (const auto self = weak.lock()) self->close(socket);
    });
    watchIdle(socket, connection);
    if (socket->bytesAvailable() > 0) read(socket);
}

QTcpSocket* RemoteFileReceiver::oldestIdleConnection() const {
    QTcpSocket* oldest = nullptr;
    std::uint64_t oldestActivity = 0;
    for (const auto& [socket, connection] : connections_) {
        if (connection.assembler.pendingBytes() > 0) continue;
        if (!oldest || connection.lastActivity < oldestActivity) {
            oldest = socket;
            oldestActivity = connection.lastActivity;
        }
    }
    return oldest;
}

void RemoteFileReceiver::closeOldestIdleConnection() {
    QTcpSocket* const idle = oldestIdleConnection();
    if (!idle) return;
    if (!saidIdleClosing_) {
        writeReceiverLine(QStringLiteral("more than %1 connections: the one idle longest is closed for each newcomer")
                              .arg(options_.maximumConnections));
        saidIdleClosing_ = true;
    }
    idle->abort();
    // The listener is taking this newcomer already: resuming it here would take the next one inside it.
    close(idle, false);
}

void RemoteFileReceiver::acceptFailed(const QString& reason) {
    // Out of descriptors the failure repeats at once: rest instead of spinning, one line a rest.
    writeReceiverLine(QStringLiteral("cannot take a connection: ") + reason);
    resting_ = true;
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    foundation::Clock::shared().schedule(acceptPause, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->resting_ = false;
        self->listener_->resume();
    }, lifetime_.token());
}

void RemoteFileReceiver::watchIdle(QTcpSocket* socket, Connection& connection) {
    if (connection.idle) connection.idle->invalidate();
    if (options_.idleTimeout <= 0) return;
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    connection.idle = foundation::Clock::shared().schedule(options_.idleTimeout, [weak, socket] {
        if (const auto self = weak.lock()) self->drop(socket, QStringLiteral("a connection sent nothing for %1 s; closed").arg(self->options_.idleTimeout));
    }, lifetime_.token());
}

qint64 RemoteFileReceiver::pendingBytes() const {
    qint64 total = 0;
    for (const auto& [socket, connection] : connections_) total += connection.assembler.pendingBytes();
    return total;
}

void RemoteFileReceiver::read(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end() || !running_) return;
    found->second.lastActivity = ++activity_;
    watchIdle(socket, found->second);
    auto result = found->second.assembler.append(socket->readAll());
    for (MessageBuffer& message : result.messages) handleMessage(std::move(message));
    if (result.overflow) {
        drop(socket, QStringLiteral("a message larger than a scene file or than the memory left; connection closed"));
    } else if (pendingBytes() > options_.maximumPendingBytes) {
        drop(socket, QStringLiteral("the unfinished messages of all connections pass %1 MB; connection closed")
                         .arg(options_.maximumPendingBytes >> 20));
    }
}

void RemoteFileReceiver::drop(QTcpSocket* socket, const QString& reason) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return;
    writeReceiverLine(reason);
    // What it sent of a message goes with it.
    found->second.assembler = SceneMessageAssembler(0);
    socket->abort();
    close(socket);
}

void RemoteFileReceiver::close(QTcpSocket* socket, bool resumeListener) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return;
    // What is left is decoded once: a complete message the peer ended with, or a partial one that goes.
    if (socket->bytesAvailable() > 0) found->second.assembler.append(socket->readAll());
    std::optional<MessageBuffer> last = found->second.assembler.finish();
    if (found->second.idle) found->second.idle->invalidate();
    connections_.erase(found);
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->deleteLater();
    if (last) handleMessage(std::move(*last));
    // A place is free for a peer that waits.
    if (resumeListener && !resting_ && listener_) listener_->resume();
}

void RemoteFileReceiver::handleMessage(MessageBuffer bytes) {
    // Hundreds of megabytes take seconds to decode and write: off the main thread, so a show keeps taking
    // input; one writer, so messages are imported in the order they came.
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    writer_->async([weak, folder = options_.folder, bytes = std::make_shared<MessageBuffer>(std::move(bytes))] {
        std::optional<SceneMessage> message = SceneMessage::decode(*bytes);
        *bytes = MessageBuffer(0);
        // Without the scene's bytes there is nothing to import and nothing to play.
        if (!message || !message->data) return;
        const QString file = QDir(folder).filePath(message->sceneName() + sceneExtension);
        QFile::remove(file);
        QSaveFile out(file);
        const bool written = out.open(QIODevice::WriteOnly) && out.write(*message->data) == message->data->size() && out.commit();
        message.reset();
        foundation::DispatchQueue::main().async([weak, file, written] {
            const auto self = weak.lock();
            if (!written) {
                writeReceiverLine(QStringLiteral("cannot write ") + escapedControlCharacters(file));
                QFile::remove(file);
                return;
            }
            if (!self) {
                QFile::remove(file);
                return;
            }
            self->import(file);
        });
    });
}

void RemoteFileReceiver::import(const QString& file) {
    const std::weak_ptr<RemoteFileReceiver> weak = weak_from_this();
    filesInImport_.insert(file);
    options_.importer(file, [weak, file, token = lifetime_.token()](bool imported) {
        // The library holds its own copy now, or the scene was refused: either way the file goes, even when
        // the receiver went meanwhile, or a few received messages fill the runtime folder the preview's
        // frames live in.
        QFile::remove(file);
        const auto self = weak.lock();
        if (!self || token.hasEnded()) return;
        self->filesInImport_.erase(file);
        if (!imported) return;
        foundation::NotificationCenter::defaultCenter().post(openNewSceneFileNotification);
        // Any peer may send a scene: during a show it is installed and waits for the performer.
        if (self->options_.isShowRunning()) return;
        foundation::DispatchQueue::main().asyncAfter(playDelay, [weak] {
            const auto receiver = weak.lock();
            if (!receiver || receiver->options_.isShowRunning()) return;
            foundation::NotificationCenter::defaultCenter().post(playSceneFileNotification);
        }, self->lifetime_.token());
    });
}

}  // namespace velkaro
