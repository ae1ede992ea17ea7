#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace bluetooth {

// The adapter's state as both roles report it; the numbers are the platform's own.
enum class ManagerState { Unknown = 0, Resetting = 1, Unsupported = 2, Unauthorized = 3, PoweredOff = 4, PoweredOn = 5 };

// Characteristic properties and permissions, as bits.
enum CharacteristicProperty : unsigned {
    PropertyRead = 2,
    PropertyWriteWithoutResponse = 4,
    PropertyWrite = 8,
    PropertyNotify = 16,
};
enum AttributePermission : unsigned { PermissionReadable = 1, PermissionWriteable = 2 };

// One primary service with one characteristic: all a peripheral of ours publishes.
struct ServiceDescription {
    QString serviceUuid;
    QString characteristicUuid;
    unsigned properties = 0;
    unsigned permissions = 0;
    // Ask for an encrypted (bonded) link for writes where the platform can.
    bool requireEncryption = false;
};

struct WriteRequest {
    QString central;  // the writing central's identifier
    QByteArray value;
};

// The GATT server role. Reports arrive on the main thread through the callbacks; a manager starts
// in Unknown and reports its first state soon after it is made.
class PeripheralManager {
public:
    virtual ~PeripheralManager() = default;
    virtual ManagerState state() const = 0;
    virtual void addService(const ServiceDescription& service) = 0;
    virtual void removeAllServices() = 0;
    virtual void startAdvertising(const QString& localName, const QString& serviceUuid) = 0;
    virtual void stopAdvertising() = 0;
    virtual bool isAdvertising() const = 0;
    // The characteristic's value for readers.
    virtual void setValue(const QByteArray& value) = 0;

    std::function<void(ManagerState)> stateChanged;
    std::function<void(const std::vector<WriteRequest>&)> writesReceived;
    std::function<void(const QString& central)> centralConnected;
    std::function<void(const QString& central)> centralDisconnected;
};

enum class WriteType { WithResponse, WithoutResponse };

// The GATT client role: scans for one service, connects, discovers, writes.
class CentralManager {
public:
    virtual ~CentralManager() = default;
    virtual ManagerState state() const = 0;
    // Each advertising peripheral is reported once per scan.
    virtual void scanForPeripherals(const QString& serviceUuid) = 0;
    virtual void stopScan() = 0;
    virtual void connect(const QString& peripheral) = 0;
    virtual void cancelConnection(const QString& peripheral) = 0;
    virtual void discoverServices(const QString& peripheral, const QString& serviceUuid) = 0;
    virtual void discoverCharacteristics(const QString& peripheral, const QString& serviceUuid,
                                         const QString& characteristicUuid) = 0;
    virtual void writeValue(const QString& peripheral, const QString& characteristicUuid, const QByteArray& value,
                            WriteType type) = 0;

    std::function<void(ManagerState)> stateChanged;
    std::function<void(const QString& peripheral, const QString& name)> discovered;
    std::function<void(const QString& peripheral)> connected;
    std::function<void(const QString& peripheral)> failedToConnect;
    std::function<void(const QString& peripheral)> disconnected;
    std::function<void(const QString& peripheral, const QStringList& services)> servicesDiscovered;
    std::function<void(const QString& peripheral, const QString& service, const QStringList& characteristics)>
        characteristicsDiscovered;
    std::function<void(const QString& peripheral)> servicesInvalidated;
};

// The machine's adapter through QtBluetooth on BlueZ; on a machine without one the managers report
// Unsupported and do nothing else.
std::shared_ptr<PeripheralManager> makeSystemPeripheralManager();
std::shared_ptr<CentralManager> makeSystemCentralManager();

}  // namespace bluetooth
