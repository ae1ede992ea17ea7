#include "Velkaro/engine/vibration.h"

#include "Velkaro/engine/scene_player_view_controller.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        before = ScenePlayerViewController::vibrate();
        ScenePlayerViewController::vibrate() = [this] { ++pulses; };
    }
    void TearDown() override { ScenePlayerViewController::vibrate() = before; }

    foundation::ScopedVirtualClock clock;
    foundation::Lifetime step;
    std::function<void()> before;
    int pulses = 0;
};

TEST_F(VibrationTest, EachChoicePulsesAsOftenAsItSays) {
    struct Case {
        const char* choice;
        int afterStart;
        int afterThreeSeconds;
    };
    const Case cases[] = {{"Once", 1, 1}, {"Continuous", 1, 4}, {"Continuously", 1, 4}, {"None", 0, 0}, {"", 0, 0}, {"once", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        pulses = 0;
        Vibration vibration;
        vibration.start(QString::fromUtf8(c.choice), step.token());
        EXPECT_EQ(pulses, c.afterStart);
        clock.advance(3.5);
        EXPECT_EQ(pulses, c.afterThreeSeconds);
    }
}

TEST_F(VibrationTest, TheRepeatEndsWithStopWithItsLifetimeAndWithTheHelper) {
    struct Case {
        const char* how;
        std::function<void(std::optional<Vibration>&, foundation::Lifetime&)> end;
    };
    const Case cases[] = {
        {"stop", [](std::optional<Vibration>& vibration, foundation::Lifetime&) { vibration->stop(); }},
        {"lifetime", [](std::optional<Vibration>&, foundation::Lifetime& lifetime) { lifetime.end(); }},
        {"helper", [](std::optional<Vibration>& vibration, foundation::Lifetime&) { vibration.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        foundation::Lifetime lifetime;
        std::optional<Vibration> vibration(std::in_place);
        vibration->start(QStringLiteral("Continuously"), lifetime.token());
        clock.advance(1.5);
        ASSERT_EQ(pulses, 2);
        c.end(vibration, lifetime);
        if (vibration) {
            EXPECT_FALSE(vibration->isRepeating());
        }
        clock.advance(5);
        EXPECT_EQ(pulses, 2);
        pulses = 0;
    }
}

TEST_F(VibrationTest, StartingAgainReplacesTheRepeatAndAnEndedLifetimeStartsNothing) {
    Vibration vibration;
    vibration.start(QStringLiteral("Continuous"), step.token());
    vibration.start(QStringLiteral("Continuous"), step.token());
    clock.advance(1.5);
    EXPECT_EQ(pulses, 3);  // two starts, one repeat

    step.end();
    pulses = 0;
    vibration.start(QStringLiteral("Once"), step.token());
    vibration.start(QStringLiteral("Continuous"), step.token());
    clock.advance(3);
    EXPECT_EQ(pulses, 0);
    EXPECT_FALSE(vibration.isRepeating());
}

}  // namespace
}  // namespace velkaro
