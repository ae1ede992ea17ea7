/*
 * Simulates Bluetooth links in memory: the radio keeps a map of peripherals and one of centrals by
 * identifier, and the managers find each other through it. A call changes the shared state at
 * once, while the matching callback is queued on the main queue, so a getter can show a change
 * before its callback has run. The radio and its managers hold only weak pointers to each other,
 * so whoever made them must keep them alive. A link is recorded on both sides, in the central's
 * connected_ and the peripheral's connectedCentrals_, and code that makes or drops one has to keep
 * the two in step.
 */
#include "platform/bluetooth/fake_radio.h"

#include "platform/foundation/dispatch.h"

namespace bluetooth {

namespace {

// Runs a manager's callback later, if the manager is still there and the callback is set then.
template <class Manager, class Member, class... Args>
void report(const std::shared_ptr<Manager>& manager, Member member, Args... args) {
    // The arguments are captured by value because the caller's references may be gone by the time
    // the block runs. The callback member is read only then, so one set after the event but before
    // delivery still gets the report.
    foundation::DispatchQueue::main().async([weak = std::weak_ptr<Manager>(manager), member, args...] {
        const auto alive = weak.lock();
        if (!alive) return;
        const auto callback = (*alive).*member;  // a copy: the callback may replace itself
        if (callback) callback(args...);
    });
}

// The first service with the characteristic decides, ignoring case. When none matches, properties
// is left untouched.
bool servesCharacteristic(const FakePeripheralManager& peripheral, const QString& characteristic, unsigned* properties) {
    for (const auto& service : peripheral.services()) {
        if (service.characteristicUuid.compare(characteristic, Qt::CaseInsensitive) != 0) continue;
        *properties = service.properties;
        return true;
    }
    return false;
}

}  // namespace

// The constructor is private, which rules out make_shared. The radio must be owned by a shared_ptr
// because the factories below hand out weak_from_this.
std::shared_ptr<FakeRadio> FakeRadio::create() { return std::shared_ptr<FakeRadio>(new FakeRadio()); }

std::shared_ptr<FakePeripheralManager> FakeRadio::makePeripheral(const QString& identifier, const QString& name) {
    auto peripheral = std::shared_ptr<FakePeripheralManager>(new FakePeripheralManager(weak_from_this(), identifier, name));
    // A second peripheral with the same identifier takes over the entry, and lookups no longer
    // find the first.
    peripherals_[identifier] = peripheral;
    return peripheral;
}

std::shared_ptr<FakeCentralManager> FakeRadio::makeCentral(const QString& identifier) {
    auto central = std::shared_ptr<FakeCentralManager>(new FakeCentralManager(weak_from_this(), identifier));
    centrals_[identifier] = central;
    return central;
}

std::shared_ptr<FakePeripheralManager> FakeRadio::peripheral(const QString& identifier) const {
    const auto found = peripherals_.find(identifier);
    // Entries of destroyed managers stay in the map; lock then gives null, the same answer as for
    // an unknown identifier.
    return found == peripherals_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<FakeCentralManager> FakeRadio::central(const QString& identifier) const {
    const auto found = centrals_.find(identifier);
    return found == centrals_.end() ? nullptr : found->second.lock();
}

void FakeRadio::advertisingChanged(const FakePeripheralManager& peripheral) {
    // Offering only queues reports, so no callback can change the map during this loop.
    for (const auto& [identifier, weak] : centrals_)
        if (const auto central = weak.lock()) central->offer(peripheral);
}

void FakeRadio::peripheralPoweredOff(const FakePeripheralManager& peripheral) {
    // Only the centrals hear of the lost link; the peripheral itself gets just its state change.
    for (const QString& identifier : peripheral.connectedCentrals_)
        if (const auto central = this->central(identifier)) central->lose(peripheral.identifier());
}

void FakeRadio::centralPoweredOff(const FakeCentralManager& central) {
    for (const QString& identifier : std::set(central.connected_)) {
        if (const auto peripheral = this->peripheral(identifier)) {
            peripheral->connectedCentrals_.erase(central.identifier());
            report(peripheral, &PeripheralManager::centralDisconnected, central.identifier());
        }
    }
}

// Peripheral.

void FakePeripheralManager::setState(ManagerState state) {
    state_ = state;
    if (state != ManagerState::PoweredOn) {
        // Switched off, the adapter forgets its services and advertising, and its links drop.
        advertising_ = false;
        services_.clear();
        // This must come before the clear below, since the radio reads connectedCentrals_ to find
        // whom to tell.
        if (const auto radio = radio_.lock()) radio->peripheralPoweredOff(*this);
        connectedCentrals_.clear();
    }
    report(shared_from_this(), &PeripheralManager::stateChanged, state);
}

void FakePeripheralManager::addService(const ServiceDescription& service) {
    // Counted even when the adapter is off and the service is dropped.
    ++addServiceCalls;
    if (state_ == ManagerState::PoweredOn) services_.push_back(service);
}

void FakePeripheralManager::removeAllServices() { services_.clear(); }

void FakePeripheralManager::startAdvertising(const QString& localName, const QString& serviceUuid) {
    ++startAdvertisingCalls;
    if (state_ != ManagerState::PoweredOn) return;
    advertising_ = true;
    advertisedName_ = localName;
    advertisedService_ = serviceUuid;
    // The name and service are set first because offer reads them. Calling this again while
    // advertising gives no second report to a scan that already has this peripheral.
    if (const auto radio = radio_.lock()) radio->advertisingChanged(*this);
}

void FakePeripheralManager::stopAdvertising() { advertising_ = false; }

// Central.

void FakeCentralManager::setState(ManagerState state) {
    state_ = state;
    if (state != ManagerState::PoweredOn) {
        scanning_ = false;
        // The radio reads connected_ to tell the peripherals, so this runs before the loop that
        // empties it.
        if (const auto radio = radio_.lock()) radio->centralPoweredOff(*this);
        // Iterates over a copy because lose erases from connected_.
        for (const QString& peripheral : std::set(connected_)) lose(peripheral);
    }
    report(shared_from_this(), &CentralManager::stateChanged, state);
}

void FakeCentralManager::scanForPeripherals(const QString& serviceUuid) {
    if (state_ != ManagerState::PoweredOn) return;
    scanning_ = true;
    scannedService_ = serviceUuid;
    // A new scan reports peripherals again that an earlier one already found.
    reportedThisScan_.clear();
    const auto radio = radio_.lock();
    if (!radio) return;
    for (const auto& [identifier, weak] : radio->peripherals_)
        if (const auto peripheral = weak.lock()) offer(*peripheral);
}

void FakeCentralManager::stopScan() { scanning_ = false; }

void FakeCentralManager::offer(const FakePeripheralManager& peripheral) {
    if (!scanning_ || !peripheral.advertising_ || reportedThisScan_.count(peripheral.identifier())) return;
    if (peripheral.advertisedService_.compare(scannedService_, Qt::CaseInsensitive) != 0) return;
    reportedThisScan_.insert(peripheral.identifier());
    report(shared_from_this(), &CentralManager::discovered, peripheral.identifier(), peripheral.advertisedName_);
}

void FakeCentralManager::lose(const QString& peripheral) {
    // Erasing nothing means there was no link, so a link is reported lost only once.
    if (!connected_.erase(peripheral)) return;
    report(shared_from_this(), &CentralManager::disconnected, peripheral);
}

void FakeCentralManager::connect(const QString& identifier) {
    const auto radio = radio_.lock();
    const auto peripheral = radio ? radio->peripheral(identifier) : nullptr;
    // The planned failure is erased before the other checks, so an attempt uses it up even if the
    // peripheral is absent or switched off.
    if (!radio || radio->failNextConnectTo.erase(identifier) || !peripheral || state_ != ManagerState::PoweredOn ||
        peripheral->state() != ManagerState::PoweredOn) {
        report(shared_from_this(), &CentralManager::failedToConnect, identifier);
        return;
    }
    connected_.insert(identifier);
    peripheral->connectedCentrals_.insert(identifier_);
    report(std::static_pointer_cast<PeripheralManager>(peripheral), &PeripheralManager::centralConnected, identifier_);
    report(shared_from_this(), &CentralManager::connected, identifier);
}

void FakeCentralManager::cancelConnection(const QString& identifier) {
    if (!connected_.count(identifier)) return;
    const auto radio = radio_.lock();
    // If the peripheral is gone, the central still drops its side and gets its report.
    if (const auto peripheral = radio ? radio->peripheral(identifier) : nullptr) {
        peripheral->connectedCentrals_.erase(identifier_);
        report(std::static_pointer_cast<PeripheralManager>(peripheral), &PeripheralManager::centralDisconnected, identifier_);
    }
    lose(identifier);
}

void FakeCentralManager::discoverServices(const QString& identifier, const QString& serviceUuid) {
    const auto radio = radio_.lock();
    const auto peripheral = radio && connected_.count(identifier) ? radio->peripheral(identifier) : nullptr;
    // Without a link there is no report at all, whereas a linked peripheral with no match yields a
    // report with an empty list.
    if (!peripheral) return;
    QStringList found;
    for (const auto& service : peripheral->services())
        if (service.serviceUuid.compare(serviceUuid, Qt::CaseInsensitive) == 0) found << service.serviceUuid;
    report(shared_from_this(), &CentralManager::servicesDiscovered, identifier, found);
}

void FakeCentralManager::discoverCharacteristics(const QString& identifier, const QString& serviceUuid,
                                                 const QString& characteristicUuid) {
    const auto radio = radio_.lock();
    const auto peripheral = radio && connected_.count(identifier) ? radio->peripheral(identifier) : nullptr;
    if (!peripheral) return;
    QStringList found;
    for (const auto& service : peripheral->services()) {
        if (service.serviceUuid.compare(serviceUuid, Qt::CaseInsensitive) == 0 &&
            service.characteristicUuid.compare(characteristicUuid, Qt::CaseInsensitive) == 0)
            found << service.characteristicUuid;
    }
    // The service UUID goes back as the caller spelled it, the characteristics as the peripheral
    // registered them.
    report(shared_from_this(), &CentralManager::characteristicsDiscovered, identifier, serviceUuid, found);
}

void FakeCentralManager::writeValue(const QString& identifier, const QString& characteristicUuid, const QByteArray& value,
                                    WriteType type) {
    const auto radio = radio_.lock();
    const auto peripheral = radio && connected_.count(identifier) ? radio->peripheral(identifier) : nullptr;
    unsigned properties = 0;
    if (!peripheral || !servesCharacteristic(*peripheral, characteristicUuid, &properties)) return;
    // Only writes with response are checked. For a characteristic lacking PropertyWrite, such a
    // write arrives while deliversWritesWithoutTheProperty is true and vanishes without a report
    // when it is false.
    if (type == WriteType::WithResponse && !(properties & PropertyWrite) && !radio->deliversWritesWithoutTheProperty) return;
    report(std::static_pointer_cast<PeripheralManager>(peripheral), &PeripheralManager::writesReceived,
           std::vector<WriteRequest>{{identifier_, value}});
}

}  // namespace bluetooth
