/*
 * Runs the warning rule over pairs of look and system, with the metrics given directly instead of
 * read from a device.
 */
#include "Velkaro/scenes/media/camera/video_camera_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(VideoCameraLookTest, WarnsUnlessBothTheLookAndTheSystemAreOs26OrLater) {
    const struct {
        Appearance look;
        bool system26, warns;
    } cases[] = {{Appearance::os18, true, true},   {Appearance::os26, false, true}, {Appearance::os26, true, false},
                 {Appearance::os27, true, false},  {Appearance::os9, false, true}};
    // The os27 row shows that a later look passes too, so the rule is a minimum and not an exact
    // match.
    for (const auto& row : cases) {
        EXPECT_EQ(VideoCameraLook::forLook(row.look, {.systemIsAtLeast26 = row.system26}, {}).warnsOfOlderLook, row.warns)
            << int(row.look) << row.system26;
    }
}

}  // namespace
}  // namespace velkaro
