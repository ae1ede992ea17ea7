/*
 * Supplies the shared proximity sensor and a fake that tests can drive. The fake reports covered
 * only while monitoring is on, so either setter can change the visible state; both compare it
 * before and after and post only on a difference.
 */
#include "platform/devices/proximity_sensor.h"

#include "platform/devices/shared_service.h"
#include "platform/foundation/notification_center.h"

namespace devices {

const QString ProximitySensor::stateDidChangeNotification = QStringLiteral("ProximityStateDidChangeNotification");

std::shared_ptr<ProximitySensor> ProximitySensor::shared() {
    return SharedService<ProximitySensor, SystemProximitySensor>::get();
}

void ProximitySensor::setShared(std::shared_ptr<ProximitySensor> sensor) {
    SharedService<ProximitySensor, SystemProximitySensor>::set(std::move(sensor));
}

void FakeProximitySensor::setMonitoringEnabled(bool enabled) {
    // Recorded even when the value does not change.
    switches_.push_back(enabled);
    // If the sensor was covered while monitoring was off, switching on moves the state from false
    // to true and posts.
    const bool wasCovered = proximityState();
    monitoring_ = enabled;
    if (proximityState() != wasCovered) foundation::NotificationCenter::defaultCenter().post(stateDidChangeNotification, this);
}

void FakeProximitySensor::setCovered(bool covered) {
    const bool wasCovered = proximityState();
    covered_ = covered;
    if (proximityState() != wasCovered) foundation::NotificationCenter::defaultCenter().post(stateDidChangeNotification, this);
}

ScopedProximitySensor::ScopedProximitySensor(std::shared_ptr<ProximitySensor> sensor) : previous_(ProximitySensor::shared()) {
    ProximitySensor::setShared(std::move(sensor));
}

ScopedProximitySensor::~ScopedProximitySensor() { ProximitySensor::setShared(std::move(previous_)); }

}  // namespace devices
