/*
 * Checks that the system's brightness and the fake clamp alike, that an idle timer without a
 * reachable session bus still remembers its flag, and that scoped fakes give way to the earlier
 * services when their scope ends.
 */
#include "platform/devices/screen_services.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <limits>

namespace devices {
namespace {

TEST(ScreenServicesTest, BrightnessIsKeptBetweenDarkAndFullByTheSystemAndTheFake) {
    struct Case {
        double requested;
        double kept;
    };
    const Case cases[] = {{0.4, 0.4}, {-0.2, 0}, {1.7, 1}, {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        SystemScreenBrightness system;
        system.setBrightness(c.requested);
        EXPECT_DOUBLE_EQ(system.brightness(), c.kept);
        // Starts at 0.5, a value that no case expects, so a setter that did nothing would fail
        // every case.
        FakeScreenBrightness fake(0.5);
        fake.setBrightness(c.requested);
        EXPECT_DOUBLE_EQ(fake.brightness(), c.kept);
        EXPECT_EQ(fake.changes(), std::vector<double>{c.kept});
    }
}

TEST(ScreenServicesTest, WithoutTheSessionsScreenSaverTheSystemReportsItCannotKeepAwakeOrDim) {
    // Set before the timer is built, because its constructor is where support is decided.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent/velkaro-test-bus"));
    SystemIdleTimer timer;
    timer.setDisabled(true);
    EXPECT_TRUE(timer.isDisabled());
    EXPECT_FALSE(timer.isSupported());
    EXPECT_FALSE(SystemScreenBrightness().isSupported());
}

TEST(ScreenServicesTest, FakesStandInForAScopeAndRecordWhatTheAppDid) {
    const auto original = IdleTimer::shared();
    const auto originalBrightness = ScreenBrightness::shared();
    {
        auto timer = std::make_shared<FakeIdleTimer>();
        auto brightness = std::make_shared<FakeScreenBrightness>(0.8);
        ScopedScreenServices scope(timer, brightness);
        // The flag is already false, yet the fake records this call, hence the leading false
        // expected below.
        IdleTimer::shared()->setDisabled(false);
        IdleTimer::shared()->setDisabled(true);
        EXPECT_EQ(timer->changes(), (std::vector<bool>{false, true}));
        brightness->setSystemBrightness(0.3);
        EXPECT_DOUBLE_EQ(ScreenBrightness::shared()->brightness(), 0.3);
        EXPECT_TRUE(brightness->changes().empty()) << "the system's own change is no app change";
    }
    EXPECT_EQ(IdleTimer::shared(), original);
    EXPECT_EQ(ScreenBrightness::shared(), originalBrightness);
    // A null service makes the holder build a new system timer, a different object from original,
    // so original is put back afterwards.
    IdleTimer::setShared(nullptr);
    EXPECT_TRUE(IdleTimer::shared()) << "clearing puts the system's back";
    IdleTimer::setShared(original);
}

}  // namespace
}  // namespace devices
