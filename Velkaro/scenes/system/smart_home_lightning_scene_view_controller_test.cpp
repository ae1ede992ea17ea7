/*
 * Checks the slider arithmetic alone first, then the panel on a stage with simulated drags and a
 * rendered frame. The expected offsets, 130, 600 and 355.6, are those of a screen 844 points high,
 * which is why the fixture fixes the device. Levels are read from the labels, the rings and the
 * knobs' places, since the screen has no other record of them.
 */
#include "Velkaro/scenes/system/smart_home_lightning_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SmartHomeLightningSceneViewController;

// The panel has no cue kind of its own; the "Type" choice of a "Special" cue picks it.
std::shared_ptr<Cue> lights(const QString& label) {
    return makeCue("Special", label, {setting("Type", choice(QString(scene_keys::smartHomeLightControl)))});
}

TEST(SmartHomeTravelTest, LevelsFingersAndLabelsAlongTheTravel) {
    const SmartHomeTravel phone = SmartHomeTravel::forHeight(844);
    EXPECT_NEAR(phone.sliderBottom, 130, 1e-9);
    EXPECT_NEAR(phone.sliderTop, 600, 1e-9);
    // 48 percent of the 470 points between 130 and 600 is 225.6, on top of the 130 at the bottom.
    EXPECT_NEAR(phone.offsetForLevel(48), 355.6, 1e-9);
    const struct {
        const char* name;
        double fingerAboveBottom, offset, level;
    } drags[] = {
        {"the knob's centre under the finger", 400, 372, (372 - 130) / 470.0 * 100},
        {"above the top", 2000, 600, 100},
        {"below the bottom", -50, 130, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 130, 0},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        // With a knob 56 points high the centre is 28 above its bottom edge, so a finger at 400
        // asks for 372, which is about 51.5 percent.
        const double offset = phone.offsetUnderFinger(drag.fingerAboveBottom, 56);
        EXPECT_NEAR(offset, drag.offset, 1e-9);
        EXPECT_NEAR(phone.levelForOffset(offset), drag.level, 1e-9);
    }
    // Truncated and not rounded: 100 shows only when the knob is all the way up.
    EXPECT_EQ(SmartHomeTravel::levelText(99.9), "99");
    EXPECT_EQ(SmartHomeTravel::levelText(100), "100");
    EXPECT_EQ(SmartHomeTravel::levelText(std::numeric_limits<double>::quiet_NaN()), "0");

    // A view without height at load has no travel: every level sits at the bottom and reads 0.
    for (const double height : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Also guards the division in levelForOffset, which would otherwise divide by a travel of
        // zero.
        const SmartHomeTravel none = SmartHomeTravel::forHeight(height);
        EXPECT_EQ(none.offsetForLevel(75), 0);
        EXPECT_EQ(none.levelForOffset(none.offsetUnderFinger(300, 56)), 0);
    }
}

class SmartHomeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
    ui::ScopedDevice device{ui::Device::profileFor("iPhone14,2")};

    // The knob's bounds are converted to the root's coordinates first, as the offsets count from
    // the root's bottom edge.
    static double knobBottomAboveScreenBottom(Screen& screen, std::size_t column) {
        const auto& root = *screen.view();
        const auto& knob = *screen.buttons[column];
        return root.bounds().size.height - knob.convertRect(knob.bounds(), &root).maxY();
    }
    // Starts at the knob's centre, where its recogniser gets the touch, and keeps x fixed, so the
    // drag is purely vertical.
    static void drag(ScreenStage& stage, const Screen& screen, std::size_t column, double toY) {
        const auto& knob = *screen.buttons[column];
        const ui::Point from = knob.convertPoint({knob.bounds().midX(), knob.bounds().midY()}, stage.window().get());
        stage.fingers().pan(from, {from.x, toY}, 0.3);
    }
};

// The callback runs once per arrival, and its drags at the end set up what the next one finds: the
// left column at 100, the right at 0, the middle never touched.
TEST_F(SmartHomeTest, OpensAtItsThreeLevelsOnEachAppearanceAndDragsMoveOnlyTheirOwnColumn) {
    forEachArrival(lights, [](ScreenStage& stage, Arrival arrival) {
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->labels.size(), 3u);
        // The levels live in the views: a step right after its own keeps what the drags left.
        const bool kept = arrival == Arrival::sameScreenAgain;
        // An arrival that brings the screen up anew resets the columns to 75, 48 and 86 in
        // viewWillAppear.
        EXPECT_EQ(screen->labels[0]->text(), kept ? "100" : "75");
        EXPECT_EQ(screen->labels[1]->text(), "48");
        EXPECT_EQ(screen->labels[2]->text(), kept ? "0" : "86");
        EXPECT_NEAR(knobBottomAboveScreenBottom(*screen, 1), 355.6, 0.01);
        EXPECT_NEAR(screen->circleViews[1]->value(), 0.48, 1e-9);

        // Past the top: 100 and a full ring; the other columns keep theirs.
        const QString right = screen->labels[2]->text();
        // A y of -100 is above the window, so the finger is far past the highest offset and the
        // knob has to stop at 600.
        drag(stage, *screen, 0, -100);
        EXPECT_EQ(screen->labels[0]->text(), "100");
        EXPECT_DOUBLE_EQ(screen->circleViews[0]->value(), 1);
        EXPECT_NEAR(knobBottomAboveScreenBottom(*screen, 0), 600, 0.01);
        EXPECT_EQ(screen->labels[1]->text(), "48");
        EXPECT_EQ(screen->labels[2]->text(), right);
        // Past the bottom: 0 and an empty ring.
        drag(stage, *screen, 2, stage.window()->bounds().size.height + 100);
        EXPECT_EQ(screen->labels[2]->text(), "0");
        EXPECT_DOUBLE_EQ(screen->circleViews[2]->value(), 0);
        // The knob stops at the bottom of its travel, which is 130 points above the screen's edge
        // and not at the edge itself.
        EXPECT_NEAR(knobBottomAboveScreenBottom(*screen, 2), 130, 0.01);
    });
}

TEST_F(SmartHomeTest, TheRingsShowTheirLevelInOrange) {
    ScreenStage stage({lights("a"), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const QImage frame = stage.render();
    // Pixels of the frame per point of the view, as the ring's box is in points.
    const double scale = frame.width() / screen->view()->bounds().size.width;
    // The middle ring at 48 %: lit at its top right, dark at its top left.
    const auto& ring = *screen->circleViews[1];
    const ui::Rect box = ring.convertRect(ring.bounds(), screen->view().get());
    // The same radius as in the ring's draw, 25 - 3 = 22 for a ring 50 points high, so the samples
    // fall on the middle of the stroke.
    const double radius = box.size.height / 2 - SmartHomeLook::ringLineWidth;
    const auto at = [&](double degreesFromTop) {
        // Clockwise from the top: sine goes to x and minus cosine to y, so 90 is the rightmost
        // point and 270 the leftmost.
        const double angle = degreesFromTop * M_PI / 180;
        const QPoint pixel(int((box.midX() + radius * std::sin(angle)) * scale), int((box.midY() - radius * std::cos(angle)) * scale));
        return QColor(frame.pixel(pixel));
    };
    // 48 percent fills the ring to 172.8 degrees, so 90 is inside the arc and 270 outside. The
    // ring's colour has red near 242 and blue near 54, well clear of both limits.
    EXPECT_GT(at(90).red(), 200);
    EXPECT_GT(at(90).red() - at(90).blue(), 100);
    EXPECT_LT(at(270).red(), 120);
}

}  // namespace
}  // namespace velkaro
