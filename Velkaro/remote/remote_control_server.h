#pragma once

#include "Velkaro/engine/remote_key.h"
#include "platform/bluetooth/transport.h"
#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// The remote link's service and characteristic, and the texts with a meaning of their own.
struct RemoteLink {
    static const QString serviceUuid;         // "8F530DCD-5741-45E5-B965-D7E90C2ED212"
    static const QString characteristicUuid;  // "E5E10B7F-1BB7-4459-A9F3-C3D0E1C97B24"
    static const QString keepAliveText;       // "__"
    static constexpr unsigned characteristicProperties = 22;  // read, write without response, notify
    static constexpr unsigned characteristicPermissions = 3;  // readable, writeable
    static constexpr int advertisedNameBytes = 8;
};

// The player's receiver of remote key texts: a Bluetooth LE peripheral whose one characteristic a
// remote writes key texts to, and the inline host's key lines; both end in the one key callback of
// the screen on top.
class RemoteControlServer : public std::enable_shared_from_this<RemoteControlServer> {
public:
    using Callback = std::function<void(const RemoteKey& key)>;

    static std::shared_ptr<RemoteControlServer> shared();
    static std::shared_ptr<RemoteControlServer> create();

    // The one key slot: whoever sets it last receives every text. It is cleared when the owner's
    // lifetime ends, so no text reaches a screen that is gone.
    void setCallback(Callback callback, const foundation::LifetimeToken& owner);
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Hands one key text to the slot, read once into its key; without a callback it is logged and dropped.
    void deliver(const QString& text);

    // The Bluetooth role: without a peripheral (the inline host) enable and stop only change flags.
    void attachPeripheral(std::shared_ptr<bluetooth::PeripheralManager> peripheral, QString deviceName);
    void enable();
    void stop();
    bool isStarted() const { return isStarted_; }
    bool isPowerOn() const { return isPowerOn_; }
    bool isOn() const { return isOn_; }

    // The device name cut to the longest prefix of whole characters that fits in 8 UTF-8 bytes.
    static QString advertisedName(const QString& deviceName);

private:
    RemoteControlServer() = default;
    void start();
    void stateChanged(bluetooth::ManagerState state);
    void handleWriteRequests(const std::vector<bluetooth::WriteRequest>& requests);

    Callback callback_;
    foundation::LifetimeBinding callbackBinding_;
    std::shared_ptr<bluetooth::PeripheralManager> peripheral_;
    QString deviceName_;
    bool isStarted_ = false;
    bool isPowerOn_ = false;
    bool isOn_ = false;
    // Only the central that came first since the receiver was enabled drives the show, until it leaves.
    QString acceptedCentral_;
};

}  // namespace velkaro
