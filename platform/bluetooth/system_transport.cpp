// The adapter through QtBluetooth (BlueZ over D-Bus on Linux). Qt objects live on the main thread and
// report through signals there; every slot captures a weak link to its manager, so a manager that is
// gone hears nothing.
#include "platform/bluetooth/transport.h"

#include "platform/foundation/dispatch.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QLowEnergyAdvertisingData>
#include <QLowEnergyAdvertisingParameters>
#include <QLowEnergyCharacteristicData>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QLowEnergyServiceData>

#include <map>
#include <set>

namespace bluetooth {

namespace {

// Any host mode other than HostPoweredOff counts as PoweredOn, so a change between connectable and
// discoverable still reads as on. Validity is checked first because the mode means nothing without
// an adapter.
ManagerState stateOf(const QBluetoothLocalDevice& adapter) {
    if (!adapter.isValid()) return ManagerState::Unsupported;
    return adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? ManagerState::PoweredOff : ManagerState::PoweredOn;
}

// The adapter's power state, reported once at start (later on the main queue) and on every change.
template <class Manager>
void watchAdapter(const std::shared_ptr<Manager>& manager, QBluetoothLocalDevice& adapter) {
    // The connection below is owned by the adapter, which is itself a member of the manager. A
    // shared pointer captured there would form a cycle, and the manager would never be destroyed.
    const std::weak_ptr<Manager> weak = manager;
    QObject::connect(&adapter, &QBluetoothLocalDevice::hostModeStateChanged, &adapter, [weak](QBluetoothLocalDevice::HostMode) {
        if (const auto self = weak.lock()) self->adapterChanged();
    });
    // Queued rather than called directly, so that whoever made the manager can still set
    // stateChanged before the first report. Until this runs, state() returns Unknown.
    foundation::DispatchQueue::main().async([weak] {
        if (const auto self = weak.lock()) self->adapterChanged();
    });
}

// Translates the CharacteristicProperty bits one by one; bits without a line here are dropped. For
// example 22 is 16 + 4 + 2 and yields Notify, WriteNoResponse and Read.
QLowEnergyCharacteristic::PropertyTypes propertiesOf(unsigned bits) {
    QLowEnergyCharacteristic::PropertyTypes properties;
    if (bits & PropertyRead) properties |= QLowEnergyCharacteristic::Read;
    if (bits & PropertyWriteWithoutResponse) properties |= QLowEnergyCharacteristic::WriteNoResponse;
    if (bits & PropertyWrite) properties |= QLowEnergyCharacteristic::Write;
    if (bits & PropertyNotify) properties |= QLowEnergyCharacteristic::Notify;
    return properties;
}

// Runs the GATT server role over one controller and one service. The controller is created on
// demand and thrown away when the adapter goes off or the services are removed. The name, the
// advertised UUID and the advertising wish live outside it, so advertising can be set up again on
// a new controller.
class SystemPeripheralManager : public PeripheralManager, public std::enable_shared_from_this<SystemPeripheralManager> {
public:
    // Separate from the constructor because shared_from_this() throws until a shared_ptr owns the
    // object; the factory calls it right after make_shared.
    void start() { watchAdapter(shared_from_this(), adapter_); }

    ManagerState state() const override { return state_; }

    void adapterChanged() {
        const ManagerState next = stateOf(adapter_);
        // The controller goes before the state is stored and reported, so a stateChanged listener
        // told of a powered-off adapter already finds isAdvertising() false.
        if (next != ManagerState::PoweredOn) dropController();
        state_ = next;
        if (stateChanged) stateChanged(state_);
    }

    // Silently does nothing unless the adapter is on, so callers should wait for stateChanged to
    // report PoweredOn. Nothing is kept for later: a service asked for too early must be added
    // again.
    void addService(const ServiceDescription& description) override {
        if (state_ != ManagerState::PoweredOn) return;
        ensureController();
        QLowEnergyCharacteristicData characteristic;
        characteristic.setUuid(QBluetoothUuid(description.characteristicUuid));
        characteristic.setProperties(propertiesOf(description.properties));
        // Accepts values of 0 to 512 bytes, so an empty value is allowed too.
        characteristic.setValueLength(0, 512);
        // BlueZ asks the central to pair when a write needs encryption; without pairing the write fails.
        if (description.requireEncryption)
            characteristic.setWriteConstraints(QBluetooth::AttAccessConstraint::AttEncryptionRequired);
        QLowEnergyServiceData data;
        data.setType(QLowEnergyServiceData::ServiceTypePrimary);
        data.setUuid(QBluetoothUuid(description.serviceUuid));
        data.addCharacteristic(characteristic);
        // No parent is passed, so the service object belongs to service_. The result is null when
        // the controller refuses the service, and then no writes are reported and setValue() has
        // no effect.
        service_.reset(controller_->addService(data));
        characteristicUuid_ = QBluetoothUuid(description.characteristicUuid);
        if (!service_) return;
        const std::weak_ptr<SystemPeripheralManager> weak = weak_from_this();
        // In the peripheral role Qt emits this signal when a central writes the characteristic,
        // not when setValue() changes it locally.
        QObject::connect(service_.get(), &QLowEnergyService::characteristicChanged, service_.get(),
                         [weak](const QLowEnergyCharacteristic&, const QByteArray& value) {
                             const auto self = weak.lock();
                             if (!self || !self->writesReceived) return;
                             // Each signal carries one write, so the list has exactly one request.
                             // The writer is named by its address string, the same form
                             // centralConnected uses, so the two can be matched.
                             self->writesReceived({{self->controller_->remoteAddress().toString(), value}});
                         });
    }

    void removeAllServices() override {
        // A peripheral controller cannot drop one service: the services go with it.
        const bool wasAdvertising = advertising_;
        dropController();
        // dropController() leaves advertising_ and the remembered name and UUID alone, so
        // advertise() can build a new controller from them. That controller has no services until
        // addService() is called again.
        if (wasAdvertising) advertise();
    }

    void startAdvertising(const QString& localName, const QString& serviceUuid) override {
        // The name and UUID are kept because advertise() needs them again after a central
        // disconnects or the services are removed.
        localName_ = localName;
        advertisedService_ = serviceUuid;
        advertising_ = true;
        advertise();
    }

    void stopAdvertising() override {
        // Clearing the flag also keeps the disconnected handler from starting advertising again.
        // The controller and its service stay in place.
        advertising_ = false;
        if (controller_) controller_->stopAdvertising();
    }

    // The flag alone only says that advertising was asked for. With the adapter off,
    // startAdvertising() sets it but creates no controller, so this still returns false. While a
    // central is connected it stays true, although the platform has paused the advertisement.
    bool isAdvertising() const override { return advertising_ && controller_; }

    void setValue(const QByteArray& value) override {
        // In the peripheral role this updates the local value and notifies subscribed centrals.
        // Without a service the value is dropped, not saved for the next addService().
        if (service_) service_->writeCharacteristic(service_->characteristic(characteristicUuid_), value);
    }

private:
    // Handlers are attached only when a controller is created, so repeated calls do not double the
    // reports. The controller is both sender and context of the connections, so they end with it.
    void ensureController() {
        if (controller_) return;
        controller_.reset(QLowEnergyController::createPeripheral());
        const std::weak_ptr<SystemPeripheralManager> weak = weak_from_this();
        QObject::connect(controller_.get(), &QLowEnergyController::connected, controller_.get(), [weak] {
            const auto self = weak.lock();
            if (!self) return;
            // Saved so that the disconnected handler can name the same central without asking the
            // controller for an address after the link has gone.
            self->central_ = self->controller_->remoteAddress().toString();
            if (self->centralConnected) self->centralConnected(self->central_);
        });
        // The platform stops advertising while a central is connected: advertise again once it leaves.
        QObject::connect(controller_.get(), &QLowEnergyController::disconnected, controller_.get(), [weak] {
            const auto self = weak.lock();
            if (!self) return;
            if (self->centralDisconnected) self->centralDisconnected(self->central_);
            // Read after the callback, so a listener that calls stopAdvertising() from
            // centralDisconnected prevents the restart.
            if (self->advertising_) self->advertise();
        });
    }

    void advertise() {
        if (state_ != ManagerState::PoweredOn || !advertising_) return;
        ensureController();
        QLowEnergyAdvertisingData data;
        data.setDiscoverability(QLowEnergyAdvertisingData::DiscoverabilityGeneral);
        data.setLocalName(localName_);
        data.setServices({QBluetoothUuid(advertisedService_)});
        // The same data serves as advertisement and as scan response, and default parameters mean
        // connectable, undirected advertising.
        controller_->startAdvertising(QLowEnergyAdvertisingParameters(), data, data);
    }

    void dropController() {
        // The service object works through its controller, so it is released first. The member
        // order gives the same sequence on destruction, since members are destroyed in reverse.
        service_.reset();
        controller_.reset();
    }

    QBluetoothLocalDevice adapter_;
    ManagerState state_ = ManagerState::Unknown;
    std::unique_ptr<QLowEnergyController> controller_;
    std::unique_ptr<QLowEnergyService> service_;
    QBluetoothUuid characteristicUuid_;
    QString localName_;
    QString advertisedService_;
    QString central_;
    bool advertising_ = false;
};

// Runs the GATT client role as a chain of steps: a scan fills devices_, connect() turns a found
// device into an entry in links_, and service discovery, characteristic discovery and writes then
// work on that entry. Each step depends on the one before and is answered through a callback,
// except writes, which report no result.
class SystemCentralManager : public CentralManager, public std::enable_shared_from_this<SystemCentralManager> {
public:
    void start() {
        const std::weak_ptr<SystemCentralManager> weak = weak_from_this();
        QObject::connect(&agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, &agent_, [weak](const QBluetoothDeviceInfo& info) {
            if (const auto self = weak.lock()) self->offer(info);
        });
        // Updates go through the same filter as first sightings, because a device may be seen
        // before its service UUIDs are known. offer() takes care of the repeats.
        QObject::connect(&agent_, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, &agent_,
                         [weak](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) {
                             if (const auto self = weak.lock()) self->offer(info);
                         });
        watchAdapter(shared_from_this(), adapter_);
    }

    ManagerState state() const override { return state_; }

    void adapterChanged() {
        state_ = stateOf(adapter_);
        if (state_ != ManagerState::PoweredOn) {
            agent_.stop();
            // Destroys the controllers and services of all links before the listener hears of the
            // change. devices_ is kept, so a peripheral found earlier can still be looked up by
            // connect() once the adapter is on again.
            links_.clear();
        }
        if (stateChanged) stateChanged(state_);
    }

    void scanForPeripherals(const QString& serviceUuid) override {
        if (state_ != ManagerState::PoweredOn) return;
        scannedService_ = QBluetoothUuid(serviceUuid);
        // Starts a new round of reports: a peripheral already reported in an earlier scan is
        // reported again.
        reported_.clear();
        agent_.setLowEnergyDiscoveryTimeout(0);  // until stopped
        agent_.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    }

    void stopScan() override { agent_.stop(); }

    void connect(const QString& peripheral) override {
        const auto found = devices_.find(peripheral);
        // Only identifiers that offer() has stored can be connected. For any other,
        // failedToConnect is called before this method returns.
        if (found == devices_.end()) return report(failedToConnect, peripheral);
        auto& link = links_[peripheral];
        link.controller.reset(QLowEnergyController::createCentral(found->second));
        QLowEnergyController* controller = link.controller.get();
        const std::weak_ptr<SystemCentralManager> weak = weak_from_this();
        QObject::connect(controller, &QLowEnergyController::connected, controller, [weak, peripheral] {
            if (const auto self = weak.lock()) self->report(self->connected, peripheral);
        });
        QObject::connect(controller, &QLowEnergyController::errorOccurred, controller, [weak, peripheral](QLowEnergyController::Error) {
            const auto self = weak.lock();
            // The check matters because operator[] on a missing key would insert an empty Link,
            // whose null controller the next line would dereference.
            if (!self || !self->links_.count(peripheral)) return;
            // Any state but UnconnectedState counts as a link still in place, including one still
            // connecting; its end is then left to the disconnected signal.
            const bool wasConnected = self->links_[peripheral].controller->state() != QLowEnergyController::UnconnectedState;
            if (!wasConnected) self->dropLink(peripheral, self->failedToConnect);
        });
        QObject::connect(controller, &QLowEnergyController::disconnected, controller, [weak, peripheral] {
            if (const auto self = weak.lock()) self->dropLink(peripheral, self->disconnected);
        });
        QObject::connect(controller, &QLowEnergyController::discoveryFinished, controller, [weak, peripheral] {
            const auto self = weak.lock();
            if (!self || !self->links_.count(peripheral)) return;
            QStringList services;
            // Qt discovers every service, so the result is narrowed to the wanted one, and an
            // empty list means the peripheral lacks it. Qt's form "{8f530dcd-...}" becomes
            // "8F530DCD-...", without braces and in upper case.
            for (const auto& uuid : self->links_[peripheral].controller->services())
                if (uuid == self->links_[peripheral].wantedService) services << uuid.toString(QUuid::WithoutBraces).toUpper();
            if (self->servicesDiscovered) self->servicesDiscovered(peripheral, services);
        });
        // Started only after all handlers are attached, so that no signal of this attempt is
        // missed.
        controller->connectToDevice();
    }

    void cancelConnection(const QString& peripheral) override {
        const auto found = links_.find(peripheral);
        // The entry stays in links_ for now; the disconnected signal removes it through
        // dropLink(). An unknown peripheral is ignored without a callback.
        if (found != links_.end()) found->second.controller->disconnectFromDevice();
    }

    void discoverServices(const QString& peripheral, const QString& serviceUuid) override {
        const auto found = links_.find(peripheral);
        if (found == links_.end()) return;
        // Stored for the discoveryFinished handler, since the request to Qt does not name a
        // service.
        found->second.wantedService = QBluetoothUuid(serviceUuid);
        found->second.controller->discoverServices();
    }

    void discoverCharacteristics(const QString& peripheral, const QString& serviceUuid,
                                 const QString& characteristicUuid) override {
        const auto found = links_.find(peripheral);
        if (found == links_.end()) return;
        Link& link = found->second;
        // Needs a finished service discovery: Qt returns null for a service it has not found on
        // the peripheral, and the method then ends without a callback.
        link.service.reset(link.controller->createServiceObject(QBluetoothUuid(serviceUuid)));
        if (!link.service) return;
        link.characteristic = QBluetoothUuid(characteristicUuid);
        const std::weak_ptr<SystemCentralManager> weak = weak_from_this();
        QLowEnergyService* service = link.service.get();
        QObject::connect(service, &QLowEnergyService::stateChanged, service, [weak, peripheral, serviceUuid](QLowEnergyService::ServiceState state) {
            const auto self = weak.lock();
            if (!self || !self->links_.count(peripheral)) return;
            Link& link = self->links_[peripheral];
            if (state == QLowEnergyService::RemoteServiceDiscovered) {
                QStringList found;
                // An empty list tells the listener that the service is there but the
                // characteristic is not. The service UUID is handed back just as the caller wrote
                // it, while the characteristic's is reformatted.
                if (link.service->characteristic(link.characteristic).isValid())
                    found << link.characteristic.toString(QUuid::WithoutBraces).toUpper();
                if (self->characteristicsDiscovered) self->characteristicsDiscovered(peripheral, serviceUuid, found);
            } else if (state == QLowEnergyService::InvalidService && self->servicesInvalidated) {
                // Qt marks a service invalid when, for instance, the connection beneath it is
                // lost; the service object can no longer be used after that.
                self->servicesInvalidated(peripheral);
            }
        });
        service->discoverDetails();
    }

    // Works only after discoverCharacteristics() has created the service object and its details
    // have arrived. Before that, or for a characteristic the service lacks, the write is dropped
    // without a report.
    void writeValue(const QString& peripheral, const QString& characteristicUuid, const QByteArray& value,
                    WriteType type) override {
        const auto found = links_.find(peripheral);
        if (found == links_.end() || !found->second.service) return;
        const auto characteristic = found->second.service->characteristic(QBluetoothUuid(characteristicUuid));
        if (!characteristic.isValid()) return;
        found->second.service->writeCharacteristic(characteristic, value,
                                                   type == WriteType::WithResponse ? QLowEnergyService::WriteWithResponse
                                                                                   : QLowEnergyService::WriteWithoutResponse);
    }

private:
    // The controller is declared before the service so that the service, which depends on it, is
    // destroyed first.
    struct Link {
        std::unique_ptr<QLowEnergyController> controller;
        std::unique_ptr<QLowEnergyService> service;
        QBluetoothUuid wantedService;
        QBluetoothUuid characteristic;
    };

    void offer(const QBluetoothDeviceInfo& info) {
        if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) return;
        if (!info.serviceUuids().contains(scannedService_)) return;
        // Linux supplies a device address. Where the platform hides it, as on Apple systems, the
        // device UUID identifies the peripheral instead.
        const QString identifier = info.address().isNull() ? info.deviceUuid().toString() : info.address().toString();
        // Stored before the duplicate check, so connect() gets the latest information. A second
        // sighting in the same scan updates this entry but is not reported, because insert()
        // returns false for a known identifier.
        devices_[identifier] = info;
        if (!reported_.insert(identifier).second) return;
        report(discovered, identifier, info.name());
    }

    // Later, on the main queue: a controller's signal must not see its controller dropped under it.
    void dropLink(const QString& peripheral, const std::function<void(const QString&)>& callback) {
        // The task takes its own copy of the identifier. The caller's string lives in a handler
        // attached to the controller, so erasing the link at once would also destroy the string
        // that the report below still reads.
        foundation::DispatchQueue::main().async([weak = weak_from_this(), peripheral] {
            if (const auto self = weak.lock()) self->links_.erase(peripheral);
        });
        report(callback, peripheral);
    }

    // Callbacks are optional, so an unset one is skipped. Arguments are taken by value and stay
    // valid even if the callback changes the maps they came from.
    template <class Callback, class... Args>
    void report(const Callback& callback, Args... args) {
        if (callback) callback(args...);
    }

    QBluetoothLocalDevice adapter_;
    QBluetoothDeviceDiscoveryAgent agent_;
    ManagerState state_ = ManagerState::Unknown;
    QBluetoothUuid scannedService_;
    // Entries outlive the scan that found them; only reported_ is cleared when a new scan starts.
    std::map<QString, QBluetoothDeviceInfo> devices_;
    std::set<QString> reported_;
    std::map<QString, Link> links_;
};

}  // namespace

std::shared_ptr<PeripheralManager> makeSystemPeripheralManager() {
    auto manager = std::make_shared<SystemPeripheralManager>();
    manager->start();
    return manager;
}

std::shared_ptr<CentralManager> makeSystemCentralManager() {
    auto manager = std::make_shared<SystemCentralManager>();
    manager->start();
    return manager;
}

}  // namespace bluetooth
