/*
 * Checks that a cue built from setting lines yields the right tap gesture, and that its tag
 * creates the right class. The gesture cases go through the cue's own settings table, so a wrong
 * name or kind there fails them too.
 */
#include "Velkaro/cues/swipe_right_cue.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

std::optional<TapKind> requirementFor(const QStringList& settings) {
    const auto cue = makeCue("SwipeRight", "a", settings);
    return SwipeRightCue::tapRequirement(SwipeRightCue::settingsTable().read(cue->settings));
}

TEST(SwipeRightCueTest, TapTypeNamesTapsAndFingersAndNoneOrNothingGivesNoGesture) {
    struct Case {
        const char* choice;
        int taps, touches;
    };
    // The last entry is not a known choice and must fall back to one tap with one finger.
    const Case cases[] = {{"Single Tap", 1, 1},       {"Two Finger Tap", 1, 2}, {"Three Finger Tap", 1, 3},
                          {"Four Finger Tap", 1, 4},  {"Double Tap", 2, 1},     {"Triple Tap", 3, 1},
                          {"Five Finger Tap", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const auto requirement = requirementFor({setting("Tap Type", choice(c.choice))});
        // Has to stop the test here, as the next lines dereference the optional.
        ASSERT_TRUE(requirement);
        EXPECT_EQ(requirement->taps, c.taps);
        EXPECT_EQ(requirement->touches, c.touches);
    }
    EXPECT_FALSE(requirementFor({setting("Tap Type", choice("None"))}));
    EXPECT_FALSE(requirementFor({}));
    // A setting of another kind counts as missing.
    EXPECT_FALSE(requirementFor({setting("Tap Type", text("Single Tap"))}));
}

TEST(SwipeRightCueTest, TheCueIsItsOwnClassForItsTag) {
    // The cast gives null if the registry row makes a plain ScreenCue instead.
    EXPECT_TRUE(std::dynamic_pointer_cast<SwipeRightCue>(makeCue("SwipeRight")));
}

}  // namespace
}  // namespace velkaro
