#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace devices {

// The sensor beside the earpiece that tells when the phone is held to the face. While monitoring is on
// it posts stateDidChangeNotification on the default notification centre each time the covered state
// changes; monitoring asked for on a device without the sensor stays off.
class ProximitySensor {
public:
    static const QString stateDidChangeNotification;

    virtual ~ProximitySensor() = default;
    virtual bool isMonitoringEnabled() const = 0;
    virtual void setMonitoringEnabled(bool enabled) = 0;
    // Something covers the sensor; false while monitoring is off.
    virtual bool proximityState() const = 0;
    // False when the device has no sensor: monitoring then never goes on.
    virtual bool isSupported() const = 0;

    // The process's sensor: the system's unless a test put its own in place.
    static std::shared_ptr<ProximitySensor> shared();
    static void setShared(std::shared_ptr<ProximitySensor> sensor);
};

// A desktop has no such sensor: monitoring never goes on and nothing is ever covered.
class SystemProximitySensor : public ProximitySensor {
public:
    bool isMonitoringEnabled() const override { return false; }
    void setMonitoringEnabled(bool) override {}
    bool proximityState() const override { return false; }
    bool isSupported() const override { return false; }
};

// For tests: a sensor the test covers and uncovers, and every monitoring switch the app made, in order.
class FakeProximitySensor : public ProximitySensor {
public:
    bool isMonitoringEnabled() const override { return monitoring_; }
    void setMonitoringEnabled(bool enabled) override;
    bool proximityState() const override { return monitoring_ && covered_; }
    bool isSupported() const override { return true; }
    // Posts the change, as the device does, only while monitoring is on.
    void setCovered(bool covered);
    const std::vector<bool>& switches() const { return switches_; }
    void clearSwitches() { switches_.clear(); }

private:
    bool monitoring_ = false;
    bool covered_ = false;
    std::vector<bool> switches_;
};

// Puts a sensor in place for a scope and restores the previous one.
class ScopedProximitySensor {
public:
    explicit ScopedProximitySensor(std::shared_ptr<ProximitySensor> sensor);
    ~ScopedProximitySensor();
    ScopedProximitySensor(const ScopedProximitySensor&) = delete;
    ScopedProximitySensor& operator=(const ScopedProximitySensor&) = delete;

private:
    std::shared_ptr<ProximitySensor> previous_;
};

}  // namespace devices
