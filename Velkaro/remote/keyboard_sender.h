#pragma once

#include "platform/bluetooth/transport.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The remote's side of the link: a Bluetooth LE central that finds every receiver advertising the
// remote service, connects to each, and writes key texts to those the performer has enabled.
class KeyboardSender : public std::enable_shared_from_this<KeyboardSender> {
public:
    static constexpr double keepAliveInterval = 5.0;
    // A receiver that could not be reached, or left, is looked for again after this long.
    static constexpr double rescanDelay = 2.0;

    struct Client {
        QString identifier;
        QString name;
        bool isEnabled = true;  // the performer lets ordinary key texts go to this receiver
        bool canUse = false;    // its remote service was found
        QStringList mainService;
        QStringList mainCharacteristic;
    };

    static std::shared_ptr<KeyboardSender> shared();
    static std::shared_ptr<KeyboardSender> create();

    // The device list sets it each time it loads, replacing the earlier one.
    void setCentralManager(std::shared_ptr<bluetooth::CentralManager> central);
    const std::shared_ptr<bluetooth::CentralManager>& centralManager() const { return central_; }

    std::function<void()> willClientChangeCallback;
    std::function<void()> didClientChangeCallback;

    const std::vector<std::shared_ptr<Client>>& prepareClients() const { return prepareClients_; }
    // The usable clients, in discovery order.
    std::vector<std::shared_ptr<Client>> clients() const;
    void setEnabled(const std::shared_ptr<Client>& client, bool enabled);

    // Writes the text to every usable receiver with a characteristic that is enabled, or to all with force.
    void send(const QString& text, bool force);
    // The keep-alive: "__" to every usable receiver.
    void ping();

private:
    KeyboardSender() = default;
    std::shared_ptr<Client> client(const QString& identifier) const;
    void changeClients(const std::function<void()>& change);
    void stateChanged(bluetooth::ManagerState state);
    void startScanning();
    void rescanLater();
    void discovered(const QString& identifier, const QString& name);
    void removeClient(const QString& identifier);

    std::shared_ptr<bluetooth::CentralManager> central_;
    std::vector<std::shared_ptr<Client>> prepareClients_;
    foundation::TimerPtr timer_;
    foundation::TimerPtr rescanTimer_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
