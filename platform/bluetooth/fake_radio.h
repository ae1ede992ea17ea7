#pragma once

#include "platform/bluetooth/transport.h"

#include <map>
#include <memory>
#include <set>

namespace bluetooth {

class FakePeripheralManager;
class FakeCentralManager;

// An in-process stand-in for the air between devices: peripherals and centrals made here find each
// other as real ones in range do. Every report is delivered later on the main queue, as a platform
// would; tests turn the event loop to let them arrive.
class FakeRadio : public std::enable_shared_from_this<FakeRadio> {
public:
    static std::shared_ptr<FakeRadio> create();

    // A device of the given identifier and name, powered off until powerOn.
    std::shared_ptr<FakePeripheralManager> makePeripheral(const QString& identifier, const QString& name);
    std::shared_ptr<FakeCentralManager> makeCentral(const QString& identifier);

    // Whether a write with response to a characteristic without that property still arrives (platforms
    // differ); by default it does.
    bool deliversWritesWithoutTheProperty = true;
    // Connection attempts to these peripherals fail, each once.
    std::set<QString> failNextConnectTo;

private:
    friend class FakePeripheralManager;
    friend class FakeCentralManager;
    FakeRadio() = default;
    void post(std::function<void()> report);
    std::shared_ptr<FakePeripheralManager> peripheral(const QString& identifier) const;
    std::shared_ptr<FakeCentralManager> central(const QString& identifier) const;
    void advertisingChanged(const FakePeripheralManager& peripheral);
    void peripheralPoweredOff(const FakePeripheralManager& peripheral);
    void centralPoweredOff(const FakeCentralManager& central);

    std::map<QString, std::weak_ptr<FakePeripheralManager>> peripherals_;
    std::map<QString, std::weak_ptr<FakeCentralManager>> centrals_;
};

class FakePeripheralManager : public PeripheralManager, public std::enable_shared_from_this<FakePeripheralManager> {
public:
    ManagerState state() const override { return state_; }
    void addService(const ServiceDescription& service) override;
    void removeAllServices() override;
    void startAdvertising(const QString& localName, const QString& serviceUuid) override;
    void stopAdvertising() override;
    bool isAdvertising() const override { return advertising_; }
    void setValue(const QByteArray& value) override { value_ = value; }

    void setState(ManagerState state);
    const QString& identifier() const { return identifier_; }
    const QString& deviceName() const { return deviceName_; }
    const QString& advertisedName() const { return advertisedName_; }
    const std::vector<ServiceDescription>& services() const { return services_; }
    const QByteArray& value() const { return value_; }
    int addServiceCalls = 0;
    int startAdvertisingCalls = 0;

private:
    friend class FakeRadio;
    friend class FakeCentralManager;
    FakePeripheralManager(std::weak_ptr<FakeRadio> radio, QString identifier, QString name)
        : radio_(std::move(radio)), identifier_(std::move(identifier)), deviceName_(std::move(name)) {}

    std::weak_ptr<FakeRadio> radio_;
    QString identifier_;
    QString deviceName_;
    ManagerState state_ = ManagerState::PoweredOff;
    std::vector<ServiceDescription> services_;
    QString advertisedName_;
    QString advertisedService_;
    bool advertising_ = false;
    QByteArray value_;
    std::set<QString> connectedCentrals_;
};

class FakeCentralManager : public CentralManager, public std::enable_shared_from_this<FakeCentralManager> {
public:
    ManagerState state() const override { return state_; }
    void scanForPeripherals(const QString& serviceUuid) override;
    void stopScan() override;
    void connect(const QString& peripheral) override;
    void cancelConnection(const QString& peripheral) override;
    void discoverServices(const QString& peripheral, const QString& serviceUuid) override;
    void discoverCharacteristics(const QString& peripheral, const QString& serviceUuid,
                                 const QString& characteristicUuid) override;
    void writeValue(const QString& peripheral, const QString& characteristicUuid, const QByteArray& value,
                    WriteType type) override;

    void setState(ManagerState state);
    const QString& identifier() const { return identifier_; }
    bool isScanning() const { return scanning_; }
    const std::set<QString>& connectedPeripherals() const { return connected_; }

private:
    friend class FakeRadio;
    FakeCentralManager(std::weak_ptr<FakeRadio> radio, QString identifier)
        : radio_(std::move(radio)), identifier_(std::move(identifier)) {}
    // Reports the peripheral to a scan when it advertises the scanned service and was not reported yet.
    void offer(const FakePeripheralManager& peripheral);
    void lose(const QString& peripheral);

    std::weak_ptr<FakeRadio> radio_;
    QString identifier_;
    ManagerState state_ = ManagerState::PoweredOff;
    bool scanning_ = false;
    QString scannedService_;
    std::set<QString> reportedThisScan_;
    std::set<QString> connected_;
};

}  // namespace bluetooth
