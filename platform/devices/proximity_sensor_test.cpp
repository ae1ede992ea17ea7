/*
 * Checks the desktop's sensor, which leaves monitoring off, and the fake that takes its place. The
 * second test makes the fake the shared sensor before it causes any change, because the log reads
 * the state from the shared sensor each time a notification arrives.
 */
#include "platform/devices/proximity_sensor.h"

#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

namespace devices {
namespace {

// Counts the sensor's change notifications and the state each one reports.
struct ChangeLog {
    ChangeLog()
        : observer(foundation::NotificationCenter::defaultCenter(),
                   foundation::NotificationCenter::defaultCenter().addObserver(
                       ProximitySensor::stateDidChangeNotification,
                       [this](const foundation::Notification&) { states.push_back(ProximitySensor::shared()->proximityState()); })) {}
    // Declared before observer, so the list exists before a notification can reach the closure and
    // is destroyed after the observer.
    std::vector<bool> states;
    foundation::ScopedObserver observer;
};

TEST(ProximitySensorTest, TheDesktopHasNoSensorSoMonitoringStaysOff) {
    SystemProximitySensor system;
    system.setMonitoringEnabled(true);
    EXPECT_FALSE(system.isMonitoringEnabled());
    EXPECT_FALSE(system.proximityState());
    EXPECT_FALSE(system.isSupported());
    EXPECT_TRUE(std::dynamic_pointer_cast<SystemProximitySensor>(ProximitySensor::shared()));
}

TEST(ProximitySensorTest, TheFakeReportsCoveringOnlyWhileMonitoring) {
    const auto fake = std::make_shared<FakeProximitySensor>();
    const ScopedProximitySensor scoped(fake);
    ChangeLog log;
    fake->setCovered(true);
    EXPECT_FALSE(fake->proximityState()) << "not monitored yet";
    EXPECT_TRUE(log.states.empty());
    fake->setMonitoringEnabled(true);
    fake->setCovered(false);
    fake->setCovered(false);
    fake->setCovered(true);
    fake->setMonitoringEnabled(false);
    // Monitoring that starts while covered gives the first true, the repeated setCovered(false)
    // adds nothing, and switching off while covered gives the last false.
    EXPECT_EQ(log.states, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(fake->switches(), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace devices
