/*
 * Counts pulses against a virtual clock, so that seconds of repeating run without waiting. The
 * fixture puts a counter in place of the global vibrate function, and the tests move the clock by
 * hand and compare the count.
 */
#include "Velkaro/engine/vibration.h"

#include "Velkaro/engine/scene_player_view_controller.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The function is global to the process; TearDown() puts it back, as the counter captures
        // this fixture and must not outlive it.
        before = ScenePlayerViewController::vibrate();
        ScenePlayerViewController::vibrate() = [this] { ++pulses; };
    }
    void TearDown() override { ScenePlayerViewController::vibrate() = before; }

    foundation::ScopedVirtualClock clock;
    foundation::Lifetime step;
    std::function<void()> before;
    int pulses = 0;
};

TEST_F(VibrationTest, EachPatternPulsesAsOftenAsItSays) {
    struct Case {
        std::optional<VibratePattern> pattern;
        int afterStart;
        int afterThreeSeconds;
    };
    // Continuous gives 4: one pulse at the start and one each at 1, 2 and 3 seconds.
    const Case cases[] = {{VibratePattern::once, 1, 1}, {VibratePattern::continuous, 1, 4}, {std::nullopt, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterThreeSeconds);
        pulses = 0;
        // Made anew for each case, so its destructor ends the continuous repeat before the next
        // case counts.
        Vibration vibration;
        vibration.start(c.pattern, step.token());
        EXPECT_EQ(pulses, c.afterStart);
        // The extra half second keeps the check clear of a tick, so the count doesn't hang on how
        // a timer due exactly then is treated.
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
        // Optional so that the "helper" case can destroy the object in mid-repeat; in the other
        // two cases it is still there to be asked isRepeating().
        std::optional<Vibration> vibration(std::in_place);
        vibration->start(VibratePattern::continuous, lifetime.token());
        clock.advance(1.5);
        // One pulse at the start and one at 1 second. It is an ASSERT because the check after the
        // end means something only if the repeat was running.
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
    vibration.start(VibratePattern::continuous, step.token());
    vibration.start(VibratePattern::continuous, step.token());
    clock.advance(1.5);
    // A surviving first timer would make this 4.
    EXPECT_EQ(pulses, 3);  // two starts, one repeat

    step.end();
    pulses = 0;
    // With the lifetime ended even the immediate pulse is withheld, since start() checks the token
    // before it pulses.
    vibration.start(VibratePattern::once, step.token());
    vibration.start(VibratePattern::continuous, step.token());
    clock.advance(3);
    EXPECT_EQ(pulses, 0);
    EXPECT_FALSE(vibration.isRepeating());
}

}  // namespace
}  // namespace velkaro
