/*
 * Checks the conversion of frame settings from a cue to a placed photo frame. The settings go
 * through the cue's own settings table first, so their names and the reading of unset values are
 * tested along with the arithmetic.
 */
#include "Velkaro/scenes/media/images/photo_frame.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/screen_cues.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

TEST(PhotoFrameTest, FrameNumbersArePercentOfTheScreenOrPixelsAndTheRadiusAlwaysPixels) {
    struct Case {
        const char* name;
        QStringList settings;
        ui::Rect frame;
        std::optional<double> radius;
    };
    const Case cases[] = {
        {"percent",
         {setting("Use Percentage for Overlay Frame", toggle(true)), setting("Photo Frame Origin X", number(10, 1000)),
          setting("Photo Frame Origin Y", number(50, 1000)), setting("Photo Frame Size Width", number(50, 1000)),
          setting("Photo Frame Size Height", number(25, 1000)), setting("Photo Frame Corner Radius", number(30, 1000))},
         {{40, 400}, {200, 200}},
         10},
        {"pixels",
         {setting("Photo Frame Origin X", number(30, 1000)), setting("Photo Frame Size Width", number(300, 1000)),
          setting("Photo Frame Size Height", number(300, 1000))},
         {{10, 0}, {100, 100}},
         std::nullopt},
        {"nothing set", {}, {}, std::nullopt},
    };
    // At 400 by 800 and scale 3, the percent case gives x 10% of 400 = 40, y 50% of 800 = 400, and
    // a height of 25% of 800 = 200. In pixels 30 / 3 = 10 and 300 / 3 = 100, and the origin Y left
    // out reads as 0.
    const ScreenMetrics metrics{.screenSize = {400, 800}, .scale = 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cue = makeCue("FullscreenImage", "one", c.settings);
        const auto read = FullscreenImageCue::settingsTable().read(cue->settings);
        const PhotoFrame placed = PhotoFrame::of(metrics, read.usePercentageForOverlayFrame, read.photoFrameOriginX, read.photoFrameOriginY,
                                                 read.photoFrameWidth, read.photoFrameHeight, read.photoFrameCornerRadius);
        EXPECT_EQ(placed.frame, c.frame);
        EXPECT_EQ(placed.cornerRadius, c.radius);
    }
}

}  // namespace
}  // namespace velkaro
