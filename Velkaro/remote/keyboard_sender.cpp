#include "Velkaro/remote/keyboard_sender.h"

#include "Velkaro/remote/remote_control_server.h"

#include <QStringEncoder>
#include <QTextStream>

namespace velkaro {

std::shared_ptr<KeyboardSender> KeyboardSender::shared() {
    static const std::shared_ptr<KeyboardSender> sender = create();
    return sender;
}

std::shared_ptr<KeyboardSender> KeyboardSender::create() { return std::shared_ptr<KeyboardSender>(new KeyboardSender()); }

void KeyboardSender::setCentralManager(std::shared_ptr<bluetooth::CentralManager> central) {
    if (central_) {
        central_->stopScan();
        for (const auto& client : prepareClients_) central_->cancelConnection(client->identifier);
        central_->stateChanged = nullptr;
        central_->discovered = nullptr;
    }
    changeClients([this] { prepareClients_.clear(); });
    central_ = std::move(central);
    if (!central_) return;
    const auto on = [weak = weak_from_this()](auto method) {
        return [weak, method](auto... args) {
            if (const auto self = weak.lock()) method(*self, args...);
        };
    };
    central_->stateChanged = on([](KeyboardSender& self, bluetooth::ManagerState state) { self.stateChanged(state); });
    central_->discovered = on([](KeyboardSender& self, const QString& identifier, const QString& name) {
        self.discovered(identifier, name);
    });
    central_->connected = on([](KeyboardSender& self, const QString& identifier) {
        if (self.client(identifier)) self.central_->discoverServices(identifier, RemoteLink::serviceUuid);
    });
    central_->failedToConnect = on([](KeyboardSender& self, const QString& identifier) {
        // Dropped and looked for again, so a receiver out of reach for a moment comes back.
        self.removeClient(identifier);
        self.rescanLater();
    });
    central_->disconnected = on([](KeyboardSender& self, const QString& identifier) {
        self.removeClient(identifier);
        self.rescanLater();
    });
    central_->servicesDiscovered = on([](KeyboardSender& self, const QString& identifier, const QStringList& services) {
        const auto client = self.client(identifier);
        if (!client) return;
        for (const QString& service : services) {
            if (service.compare(RemoteLink::serviceUuid, Qt::CaseInsensitive) != 0) continue;
            client->mainService << service;
            self.central_->discoverCharacteristics(identifier, service, RemoteLink::characteristicUuid);
            self.changeClients([&] { client->canUse = true; });
        }
    });
    central_->characteristicsDiscovered = on([](KeyboardSender& self, const QString& identifier, const QString&,
                                                const QStringList& characteristics) {
        const auto client = self.client(identifier);
        if (!client) return;
        for (const QString& characteristic : characteristics)
            if (characteristic.compare(RemoteLink::characteristicUuid, Qt::CaseInsensitive) == 0)
                client->mainCharacteristic << characteristic;
    });
    central_->servicesInvalidated = on([](KeyboardSender& self, const QString& identifier) {
        const auto client = self.client(identifier);
        if (!client) return;
        QTextStream(stdout) << "services invalidated: " << client->mainService.join(u',') << Qt::endl;
        self.changeClients([&] { client->canUse = false; });
        self.central_->cancelConnection(identifier);
    });
    if (central_->state() == bluetooth::ManagerState::PoweredOn) startScanning();
}

std::vector<std::shared_ptr<KeyboardSender::Client>> KeyboardSender::clients() const {
    std::vector<std::shared_ptr<Client>> usable;
    for (const auto& client : prepareClients_)
        if (client->canUse) usable.push_back(client);
    return usable;
}

void KeyboardSender::setEnabled(const std::shared_ptr<Client>& client, bool enabled) { client->isEnabled = enabled; }

std::shared_ptr<KeyboardSender::Client> KeyboardSender::client(const QString& identifier) const {
    for (const auto& client : prepareClients_)
        if (client->identifier == identifier) return client;
    return nullptr;
}

void KeyboardSender::changeClients(const std::function<void()>& change) {
    if (const auto will = willClientChangeCallback) will();
    change();
    if (const auto did = didClientChangeCallback) did();
}

void KeyboardSender::stateChanged(bluetooth::ManagerState state) {
    if (state == bluetooth::ManagerState::PoweredOn) startScanning();
}

void KeyboardSender::startScanning() {
    central_->scanForPeripherals(RemoteLink::serviceUuid);
    if (timer_) timer_->invalidate();
    timer_ = foundation::Clock::shared().schedule(
        keepAliveInterval,
        [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->ping();
        },
        lifetime_.token(), keepAliveInterval);
}

void KeyboardSender::rescanLater() {
    if (rescanTimer_) rescanTimer_->invalidate();
    rescanTimer_ = foundation::Clock::shared().schedule(
        rescanDelay,
        [weak = weak_from_this()] {
            const auto self = weak.lock();
            if (!self || !self->central_ || self->central_->state() != bluetooth::ManagerState::PoweredOn) return;
            // A new scan reports every advertising receiver again; known ones are ignored.
            self->central_->stopScan();
            self->central_->scanForPeripherals(RemoteLink::serviceUuid);
        },
        lifetime_.token());
}

void KeyboardSender::discovered(const QString& identifier, const QString& name) {
    if (client(identifier)) return;
    auto client = std::make_shared<Client>();
    client->identifier = identifier;
    client->name = name;
    changeClients([&] { prepareClients_.push_back(client); });
    central_->connect(identifier);
}

void KeyboardSender::removeClient(const QString& identifier) {
    const auto found = client(identifier);
    if (!found) return;
    changeClients([&] { std::erase(prepareClients_, found); });
}

void KeyboardSender::send(const QString& text, bool force) {
    QStringEncoder utf8(QStringEncoder::Utf8);
    const QByteArray bytes = utf8.encode(text);
    if (utf8.hasError() || !central_) return;
    for (const auto& client : clients()) {
        if (!client->isEnabled && !force) continue;
        // One write without response, the one kind the characteristic declares: a receiving platform
        // that also took a write with response would hand the same key on twice.
        for (const QString& characteristic : client->mainCharacteristic)
            central_->writeValue(client->identifier, characteristic, bytes, bluetooth::WriteType::WithoutResponse);
    }
}

void KeyboardSender::ping() { send(RemoteLink::keepAliveText, true); }

}  // namespace velkaro
