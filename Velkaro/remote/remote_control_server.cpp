#include "Velkaro/remote/remote_control_server.h"

#include "Velkaro/model/diagnostics.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTextStream>

namespace velkaro {

const QString RemoteLink::serviceUuid = QStringLiteral("8F530DCD-5741-45E5-B965-D7E90C2ED212");
const QString RemoteLink::characteristicUuid = QStringLiteral("E5E10B7F-1BB7-4459-A9F3-C3D0E1C97B24");
const QString RemoteLink::keepAliveText = QStringLiteral("__");

namespace {

// One diagnostic line with control characters escaped, so a remote's text can never pose as another
// line; on standard error, since standard output carries the program's results.
void log(const QString& line) { writeDiagnosticLine(line); }

}  // namespace

std::shared_ptr<RemoteControlServer> RemoteControlServer::shared() {
    static const std::shared_ptr<RemoteControlServer> server = create();
    return server;
}

std::shared_ptr<RemoteControlServer> RemoteControlServer::create() {
    return std::shared_ptr<RemoteControlServer>(new RemoteControlServer());
}

void RemoteControlServer::setCallback(Callback callback, const foundation::LifetimeToken& owner) {
    callbackBinding_.reset();
    callback_ = std::move(callback);
    if (!callback_) return;
    callbackBinding_ = owner.bind([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->callback_ = nullptr;
    });
}

void RemoteControlServer::deliver(const QString& text) {
    if (!callback_) {
        writeDiagnosticLine(QStringLiteral("remote key without a receiver: ") + escapedControlCharacters(text));
        return;
    }
    // A local copy: the callback may replace or clear the slot while it runs.
    const Callback callback = callback_;
    callback(RemoteKey::parse(text));
}

QString RemoteControlServer::advertisedName(const QString& deviceName) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, deviceName);
    QString fitting;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QString prefix = deviceName.left(end);
        if (prefix.toUtf8().size() > RemoteLink::advertisedNameBytes) break;
        fitting = prefix;
    }
    return fitting;
}

void RemoteControlServer::attachPeripheral(std::shared_ptr<bluetooth::PeripheralManager> peripheral, QString deviceName) {
    peripheral_ = std::move(peripheral);
    deviceName_ = std::move(deviceName);
    if (!peripheral_) return;
    const std::weak_ptr<RemoteControlServer> weak = weak_from_this();
    peripheral_->stateChanged = [weak](bluetooth::ManagerState state) {
        if (const auto self = weak.lock()) self->stateChanged(state);
    };
    peripheral_->writesReceived = [weak](const std::vector<bluetooth::WriteRequest>& requests) {
        if (const auto self = weak.lock()) self->handleWriteRequests(requests);
    };
    peripheral_->centralConnected = [weak](const QString& central) {
        const auto self = weak.lock();
        if (self && self->isOn_ && self->acceptedCentral_.isEmpty()) self->acceptedCentral_ = central;
    };
    peripheral_->centralDisconnected = [weak](const QString& central) {
        const auto self = weak.lock();
        if (self && central == self->acceptedCentral_) self->acceptedCentral_.clear();
    };
}

void RemoteControlServer::enable() {
    if (isStarted_) return;
    acceptedCentral_.clear();
    if (isPowerOn_) start();
    isStarted_ = true;
}

void RemoteControlServer::stop() {
    if (!isStarted_) return;
    if (peripheral_) {
        peripheral_->removeAllServices();
        peripheral_->stopAdvertising();
    }
    isStarted_ = false;
    isOn_ = false;
    acceptedCentral_.clear();
}

void RemoteControlServer::start() {
    if (isOn_ || !peripheral_) return;
    isOn_ = true;
    peripheral_->addService({RemoteLink::serviceUuid, RemoteLink::characteristicUuid, RemoteLink::characteristicProperties,
                             RemoteLink::characteristicPermissions, true});
    peripheral_->startAdvertising(advertisedName(deviceName_), RemoteLink::serviceUuid);
}

void RemoteControlServer::stateChanged(bluetooth::ManagerState state) {
    // A machine without an adapter is told in words, once, not by its state number besides.
    if (state == bluetooth::ManagerState::Unsupported) log(QStringLiteral("Bluetooth: no adapter here, the remote stays off"));
    else log(QStringLiteral("Peripheral Manager Did Update %1").arg(int(state)));
    if (state == bluetooth::ManagerState::PoweredOn) {
        if (isStarted_) start();
        isPowerOn_ = true;
        return;
    }
    // The adapter forgot the service and the advertising: publish them again at the next power-on.
    isOn_ = false;
    acceptedCentral_.clear();
}

void RemoteControlServer::handleWriteRequests(const std::vector<bluetooth::WriteRequest>& requests) {
    if (!isOn_) return;
    for (const auto& request : requests) {
        if (acceptedCentral_.isEmpty()) acceptedCentral_ = request.central;
        if (request.central != acceptedCentral_) continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(request.value);
        if (!utf8.hasError()) {
            log(QStringLiteral("remote key ") + text);
            deliver(text);
        }
        peripheral_->setValue(request.value);
    }
}

}  // namespace velkaro
