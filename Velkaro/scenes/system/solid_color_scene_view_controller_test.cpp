/*
 * Drives the flat colour screen through a test stage: how it looks on each arrival, when a tap
 * ends the step, and what Enter does. Small helpers write settings as JSON, and MarkedColor turns
 * a short row of values into a whole cue. The first test compares laid-out frames and rendered
 * pixels; the other two end with an Instructions cue and read the current label to see whether the
 * step has ended. The fixture registers the screen once, before the first stage starts.
 */
#include "Velkaro/scenes/system/solid_color_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = SolidColorSceneViewController;

// The markers stand out of order in the text, but arg fills the lowest number first: value goes to
// DefaultValue, then minimum and maximum to their own places.
QString range(qint64 value, qint64 minimum, qint64 maximum) {
    return QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": %2, "Maximum": %3, "DefaultValue": %1})")
        .arg(value)
        .arg(minimum)
        .arg(maximum);
}
QString black() { return QStringLiteral(R"({"TypeID": "ColorSetting", "Red": 0, "Green": 0, "Blue": 0, "Alpha": 1})"); }

// A colour of percentages with all five marks in black.
struct MarkedColor {
    int red = 0, green = 0, blue = 0;
    // A whole setting as JSON, made by range, because a case sets the bounds as well as the value.
    QString transparency;
    std::optional<qint64> size;
    QStringList more = {};

    std::shared_ptr<Cue> cue(const QString& label) const {
        QStringList settings{setting("Red", number(red, 100)), setting("Green", number(green, 100)),
                             setting("Blue", number(blue, 100)), setting("Corner Tracking Marks", toggle(true)),
                             setting("Center Tracking Mark", toggle(true)), setting("Tracking Mark Color", black()),
                             setting("Tracking Mark Transparency", transparency)};
        if (size) settings << setting("Tracking Mark Size", number(*size, 100));
        return makeCue("SolidColor", label, settings + more);
    }
};

// The frame's pixel at a point of the screen.
QColor pixelAt(const QImage& frame, const ui::View& view, ui::Point point) {
    // Frame pixels per point, taken from the width for both axes: a 780 pixel frame of a 390 point
    // view gives 2, so the point (195, 100) reads pixel (390, 200).
    const double scale = frame.width() / view.bounds().size.width;
    return frame.pixelColor(int(point.x * scale), int(point.y * scale));
}

// Blending and truncation can move a channel by a step or so, hence the margin of 2; alpha is not
// compared.
void expectColor(const QColor& seen, const QColor& expected) {
    EXPECT_NEAR(seen.red(), expected.red(), 2);
    EXPECT_NEAR(seen.green(), expected.green(), 2);
    EXPECT_NEAR(seen.blue(), expected.blue(), 2);
}

class SolidColorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }
};

// Each arrival shows its colour and its marks: the side twice the size value and the corner marks 0.4
// of the side in, over the colour at value ÷ the range's width, opaque where the range has no width. A
// cue without a size keeps the marks where the cue before put them.
TEST_F(SolidColorTest, EachArrivalShowsItsColourWithItsMarksLaidOutAndSeeThrough) {
    struct Case {
        MarkedColor cue;
        // A2 in numbers: size 25 gives side 50 and inset 0.4 × 50 = 20, and 30 in a range of 20 to
        // 120 gives 30 ÷ 100 = 0.3, since the minimum is not taken off first. A3 gives no size and
        // keeps A2's 50 and 20.
        double side, inset, alpha;
        QColor background;
    };
    const std::map<QString, Case> cases{
        {"A1", {{100, 0, 0, range(50, 0, 100), 50}, 100, 40, 0.5, QColor(255, 0, 0)}},
        {"A2", {{0, 100, 0, range(30, 20, 120), 25}, 50, 20, 0.3, QColor(0, 255, 0)}},
        {"A3", {{0, 0, 100, range(40, 40, 40), std::nullopt}, 50, 20, 1, QColor(0, 0, 255)}},
    };
    forEachArrival([&cases](const QString& label) { return cases.at(label).cue.cue(label); },
                   [&cases](ScreenStage& stage, Arrival) {
                       const Case& c = cases.at(stage.current());
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       auto& view = *screen->view();
                       // The frames read below are set by layout, so it is forced before
                       // comparing.
                       view.layoutIfNeeded();
                       const ui::Size bounds = view.bounds().size;
                       // Left and top edges of the far marks: at width 390 with inset 40 and side
                       // 100, the right-hand marks start at 250.
                       const double far = bounds.width - c.inset - c.side, low = bounds.height - c.inset - c.side;
                       // Same order as cornerTracks: top left, top right, bottom left, bottom
                       // right.
                       const ui::Rect expected[] = {{{c.inset, c.inset}, {c.side, c.side}},
                                                    {{far, c.inset}, {c.side, c.side}},
                                                    {{c.inset, low}, {c.side, c.side}},
                                                    {{far, low}, {c.side, c.side}}};
                       // Stops here on a wrong count, as the loop indexes all four.
                       ASSERT_EQ(screen->marks.cornerTracks().size(), 4u);
                       for (int corner = 0; corner < 4; ++corner) {
                           EXPECT_EQ(screen->marks.cornerTracks()[corner]->frame(), expected[corner]) << "corner " << corner;
                       }
                       const ui::Rect centre = screen->marks.centerTrack()->frame();
                       EXPECT_EQ(centre.size, (ui::Size{c.side, c.side}));
                       EXPECT_DOUBLE_EQ(centre.midX(), bounds.width / 2);
                       EXPECT_FALSE(screen->host()->statusBarState().visible);

                       const QImage frame = stage.render();
                       // Between the upper corner marks and above the centre one, so the bare
                       // background shows.
                       expectColor(pixelAt(frame, view, {bounds.width / 2, bounds.height / 4}), c.background);
                       const QColor seen = c.background;
                       // A black mark adds no light, so opacity alpha leaves 1 − alpha of each
                       // channel: A1's red 255 becomes 127, A2's green 178, and A3 goes fully
                       // black.
                       const QColor throughMark(int(seen.red() * (1 - c.alpha)), int(seen.green() * (1 - c.alpha)),
                                                int(seen.blue() * (1 - c.alpha)));
                       expectColor(pixelAt(frame, view, {centre.midX(), centre.midY()}), throughMark);
                       expectColor(pixelAt(frame, view, {c.inset + c.side / 2, c.inset + c.side / 2}), throughMark);
                   },
                   QStringLiteral("Instructions"));
}

// A tap ends the step only when the cue allows it, with the taps and fingers the cue asks for; the
// newer "Tap to continue" wins over the older name.
TEST_F(SolidColorTest, ATapEndsTheStepOnlyWhenTheCueAllowsIt) {
    struct Case {
        const char* name;
        QStringList settings;
        int fingers;
        bool ends;
    };
    const Case cases[] = {
        {"no tap setting", {}, 1, false},
        {"tap to continue", {setting("Tap to continue", toggle(true))}, 1, true},
        {"the older name alone", {setting("TapToContinue", toggle(true))}, 1, true},
        {"the newer name wins", {setting("TapToContinue", toggle(true)), setting("Tap to continue", toggle(false))}, 1, false},
        {"two fingers asked, one given",
         {setting("Tap to continue", toggle(true)), setting("Number of fingers to tap to advance", number(2, 5))}, 1, false},
        {"two fingers asked and given",
         {setting("Tap to continue", toggle(true)), setting("Number of fingers to tap to advance", number(2, 5))}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, because the screen keeps tapToContinue from one cue to the
        // next.
        ScreenStage stage({makeCue("SolidColor", "a", c.settings), makeCue("Instructions", "after")});
        stage.start();
        const ui::Rect bounds = stage.window()->bounds();
        std::vector<ui::Point> fingers;
        for (int finger = 0; finger < c.fingers; ++finger) fingers.push_back({bounds.midX() + 40 * finger, bounds.size.height / 4});
        stage.fingers().tap(fingers);
        stage.pump(1);
        EXPECT_EQ(stage.current(), c.ends ? "after" : "a");
    }
}

// Enter is a next-step command on the flat colour, with tapping on or off.
TEST_F(SolidColorTest, EnterTakesTheNextStep) {
    // Cue a leaves tapping off and b turns it on, so the two presses cover both states.
    ScreenStage stage({makeCue("SolidColor", "a"), makeCue("SolidColor", "b", {setting("Tap to continue", toggle(true))}),
                       makeCue("Instructions", "after")});
    stage.start();
    stage.key(Qt::Key_Return);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "b");
    stage.key(Qt::Key_Return);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

}  // namespace
}  // namespace velkaro
