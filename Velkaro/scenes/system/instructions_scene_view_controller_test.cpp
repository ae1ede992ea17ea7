/*
 * Plays instructions cues on a test stage and checks both the text view's properties and the
 * rendered picture. The first test runs through the ways of arriving at a step, the second walks
 * three cues in order. Pixel counts show where on the page text is drawn, so the second test does
 * not rest on properties alone.
 */
#include "Velkaro/scenes/system/instructions_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = InstructionsSceneViewController;

const QString otherScreen = QStringLiteral("SolidColor");

std::shared_ptr<Cue> instructions(const QString& label, const QStringList& settings) {
    return makeCue("Instructions", label, settings);
}

// Pixels of the picture brighter than mid grey inside rect (points at the picture's scale).
int brightPixels(const QImage& picture, const ui::Rect& rect, double scale) {
    // Points become pixels by the scale, cut to whole numbers: a rect from y 20 to 100 at scale 2
    // covers rows 40 to 199. The size checks stop the loops at the picture's edge.
    int bright = 0;
    for (int y = int(rect.minY() * scale); y < int(rect.maxY() * scale) && y < picture.height(); ++y) {
        for (int x = int(rect.minX() * scale); x < int(rect.maxX() * scale) && x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > 128) ++bright;
        }
    }
    return bright;
}

class InstructionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
};

TEST_F(InstructionsTest, WhiteTextOnBlackInTheCuesFontSizeUntilTheNextStep) {
    forEachArrival(
        [](const QString& label) {
            // The label goes into the text and picks the size, 50 for "A2" and 1 for the others,
            // so a page left over from another step would fail the checks.
            return instructions(label, {setting("Text", text("Pick a card " + label)), setting("Font Size", number(label == "A2" ? 50 : 1, 50))});
        },
        [](ScreenStage& stage, Arrival arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            const QString label = stage.current();
            EXPECT_EQ(screen->textView->text(), "Pick a card " + label);
            EXPECT_EQ(screen->textView->font().pointSize(), label == "A2" ? 50 : 1);
            EXPECT_EQ(screen->textView->textColor(), ui::Color::whiteColor());
            // Nothing on the page ends the step.
            stage.pump(30);
            EXPECT_EQ(stage.current(), label) << arrivalName(arrival);
        },
        otherScreen);
}

TEST_F(InstructionsTest, TheTextShowsOnBlackAndACueWithoutSettingsKeepsTheLastPage) {
    // Only "b" carries settings: "a" shows the page before any text, "c" what remains after it.
    ScreenStage stage({instructions("a", {}), instructions("b", {setting("Text", text("WWWWWWWW")), setting("Font Size", number(50, 50))}),
                       instructions("c", {})});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const double scale = ui::Device::current().scale();
    const ui::Rect page = screen->view()->bounds();
    // A fresh screen without "Text" is an empty black page.
    EXPECT_EQ(screen->textView->text(), "");
    EXPECT_EQ(brightPixels(stage.render(), page, scale), 0);

    stage.next();
    // The first line sits right below the status bar.
    const double top = screen->view()->safeAreaInsets().top;
    // Tall enough for one line at size 50.
    const ui::Rect firstLine{0, top, page.size.width, 80};
    const int lit = brightPixels(stage.render(), firstLine, scale);
    EXPECT_GT(lit, 500);
    // Nothing may be drawn under the status bar, nor further down than 150 points below it, so the
    // text is a single line at the top.
    EXPECT_EQ(brightPixels(stage.render(), {0, 0, page.size.width, top}, scale), 0);
    EXPECT_EQ(brightPixels(stage.render(), {0, top + 150, page.size.width, page.size.height - top - 150}, scale), 0);

    stage.next();
    ASSERT_EQ(stage.current(), "c");
    EXPECT_EQ(screen->textView->text(), "WWWWWWWW");
    EXPECT_EQ(screen->textView->font().pointSize(), 50);
    // An equal count of lit pixels shows that the line is drawn as before, not just that the
    // properties are unchanged.
    EXPECT_EQ(brightPixels(stage.render(), firstLine, scale), lit);
}

}  // namespace
}  // namespace velkaro
