/*
 * Checks the marks at two levels: the alpha, frames and constraints that apply leaves behind, and
 * the pixels of a rendered view. Each case builds its own view with marks installed, applies one
 * or more steps, then lays out or renders before it looks. The pixel tests share one geometry,
 * marks of 50 points set 20 in on a 400 × 800 view, so their sample points are fixed numbers that
 * hold for that size alone.
 */
#include "Velkaro/scenes/kit/tracking_marks.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkaro {
namespace {

using Corner = TrackingMarks::Corner;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const ui::Size screen{400, 800};
// Hands the colour back unchanged, so expected pixels can be read straight from the tint.
const TrackingMarks::Calibration raw = [](const ui::Color& color) { return color; };

// The order of the members matters: they are initialised as declared, and marks is installed into
// the view made just before it.
struct Marked {
    std::shared_ptr<ui::View> view = ui::make<ui::View>(ui::Rect({0, 0}, screen));
    TrackingMarks marks = TrackingMarks::installIn(view);

    // Pixel checks use point coordinates as pixel coordinates, so the image has to keep one pixel
    // to a point.
    QImage render(const ui::Color& background) const { return ui::OffscreenHost(view, screen, 1).render(background); }
};

TEST(TrackingMarksTest, AlphaIsTheValueOverTheWidthOfItsRangeAndOpaqueWhereThereIsNoRatio) {
    struct Case {
        const char* name;
        TrackingMarkTransparency transparency;
        double alpha;
    };
    const Case cases[] = {
        {"half of 0...100", {50, 0, 100}, 0.5},
        {"35 of 0...100", {35, 0, 100}, 0.35},
        // Over the range's width, not from its minimum.
        {"50 of 20...120", {50, 20, 120}, 0.5},
        {"maximum = minimum", {60, 60, 60}, 1},
        {"a reversed range", {50, 100, 0}, 1},
        {"not a number", {nan, 0, 100}, 1},
        {"below the range", {-10, 0, 100}, 0},
        {"above the range", {150, 0, 100}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marked marked;
        // Naming a single field leaves the other optionals empty, so a step touches only the part
        // under test.
        marked.marks.apply({.transparency = c.transparency}, raw);
        ASSERT_EQ(marked.marks.allTracks().size(), 5u);
        for (const auto& mark : marked.marks.allTracks()) EXPECT_DOUBLE_EQ(mark->alpha(), c.alpha);
    }
}

TEST(TrackingMarksTest, MarksTakeTheirSideAndInsetFromTheSizeValue) {
    struct Case {
        const char* name;
        std::optional<TrackingMarkSize> size;
        double side, inset;
    };
    // The expected numbers are worked out by hand: half side 25 is a side of 50 with 0.4 × 50 = 20
    // in, while side 60 is taken as it is with 30 in. Negative and NaN sizes pass the factories
    // and end as 0 in apply.
    const Case cases[] = {
        {"as installed", std::nullopt, 100, 0},
        {"half side 50", TrackingMarkSize::fromHalfSide(50), 100, 40},
        {"half side 25", TrackingMarkSize::fromHalfSide(25), 50, 20},
        {"side 60", TrackingMarkSize::fromSide(60), 60, 30},
        {"side 0", TrackingMarkSize::fromSide(0), 0, 0},
        {"a negative side", TrackingMarkSize::fromHalfSide(-20), 0, 0},
        {"not a number", TrackingMarkSize::fromSide(nan), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marked marked;
        // Applied twice, as a screen set up for two cues in a row: the marks stay where the first put them.
        for (int step = 0; step < 2; ++step) {
            marked.marks.apply({.size = c.size}, raw);
            marked.view->layoutIfNeeded();
            // For half side 25 the right-hand marks start at 400 − 20 − 50 = 330 and the lower
            // ones at 800 − 20 − 50 = 730.
            const double far = screen.width - c.inset - c.side, low = screen.height - c.inset - c.side;
            const ui::Rect corners[] = {{c.inset, c.inset, c.side, c.side}, {far, c.inset, c.side, c.side},
                                        {c.inset, low, c.side, c.side}, {far, low, c.side, c.side}};
            for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(marked.marks.cornerTracks()[i]->frame(), corners[i]) << i;
            EXPECT_EQ(marked.marks.centerTrack()->frame(),
                      ui::Rect((screen.width - c.side) / 2, (screen.height - c.side) / 2, c.side, c.side));
        }
    }
}

TEST(TrackingMarksTest, EachCornerIsPlacedByItsOwnTwoEdgesOfTheMarginGroups) {
    Marked marked;
    auto& marks = marked.marks;
    marks.apply({.size = TrackingMarkSize::fromHalfSide(25)}, raw);
    // Returns a copy of the pair, but its pointers lead to the installed constraints, so setting a
    // constant through it moves the real mark.
    const auto edges = [&](Corner corner) { return marks.edges(corner); };
    // Vectors compare element by element in order, so this also fixes the order in which installIn
    // fills the groups.
    EXPECT_EQ(marks.plusMargins(), (std::vector{edges(Corner::topLeft).horizontal, edges(Corner::topLeft).vertical,
                                                edges(Corner::topRight).vertical, edges(Corner::bottomLeft).horizontal}));
    EXPECT_EQ(marks.minusMargins(), (std::vector{edges(Corner::topRight).horizontal, edges(Corner::bottomLeft).vertical,
                                                 edges(Corner::bottomRight).horizontal, edges(Corner::bottomRight).vertical}));
    // Width and height for each of five marks.
    EXPECT_EQ(marks.allSizes().size(), 10u);

    // An offset added to a corner's edges moves that mark right and down, and no other.
    marked.view->layoutIfNeeded();
    const ui::Rect before = marks.cornerTracks()[3]->frame();
    const ui::Rect others = marks.cornerTracks()[0]->frame();
    const auto& corner = edges(Corner::bottomRight);
    // The constant is −20 after the step, so adding 7 gives −13 and the right edge moves from 380
    // to 387. The offset is added to the current constant because setting 7 outright would lose
    // the inset.
    corner.horizontal->setConstant(corner.horizontal->constant() + 7);
    corner.vertical->setConstant(corner.vertical->constant() + 5);
    marked.view->layoutIfNeeded();
    EXPECT_EQ(marks.cornerTracks()[3]->frame(), before.offsetBy(7, 5));
    EXPECT_EQ(marks.cornerTracks()[0]->frame(), others);
}

// Where the marks of half side 25 (50 points, 20 in) sit in the 400 × 800 view, and points of their picture.
const ui::Point markOrigins[] = {{20, 20}, {330, 20}, {20, 730}, {330, 730}, {175, 375}};
// Distances from a mark's top-left corner along its diagonal, fitting a side of 50 only: 4 and 25
// fall on tinted parts of the picture, 12 on a part that lets the background through. 25 is the
// middle of the mark.
constexpr double inFrame = 4, inGap = 12, inCore = 25;

QColor pixelAt(const QImage& image, ui::Point origin, double inset) {
    return image.pixelColor(static_cast<int>(origin.x + inset), static_cast<int>(origin.y + inset));
}

TEST(TrackingMarksTest, TheFiveMarksShowTheTargetInTheirTintOverTheBackground) {
    // Emptied first, so that the check after rendering is about names met during this test.
    PlayerAssets::clearUnresolvedNames();
    Marked marked;
    marked.marks.apply({.color = ui::Color(1, 0, 0), .size = TrackingMarkSize::fromHalfSide(25)}, raw);
    const QImage image = marked.render(ui::Color(0, 0, 1));
    EXPECT_FALSE(PlayerAssets::unresolvedNames().contains(TrackingMarks::pictureName));
    for (const auto origin : markOrigins) {
        SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y);
        EXPECT_EQ(pixelAt(image, origin, inFrame), QColor(Qt::red));
        EXPECT_EQ(pixelAt(image, origin, inGap), QColor(Qt::blue));
        EXPECT_EQ(pixelAt(image, origin, inCore), QColor(Qt::red));
    }
    // Points no mark reaches: (10, 10) lies outside the inset of 20, (390, 790) beyond the
    // bottom-right mark's end at (380, 780), and the others between marks.
    for (const auto& [x, y] : {std::pair{10, 10}, {200, 100}, {100, 400}, {390, 790}, {200, 700}})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::blue)) << x << ", " << y;
}

TEST(TrackingMarksTest, CornerAndCentreMarksShowAsTheirSwitchesSayAndKeepThatWhenAStepLeavesThemOut) {
    struct Case {
        bool corners, centre;
    };
    for (const auto c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "corners " << c.corners << ", centre " << c.centre);
        Marked marked;
        marked.marks.apply({.cornersShown = c.corners, .centerShown = c.centre, .color = ui::Color(1, 0, 0),
                            .size = TrackingMarkSize::fromHalfSide(25)},
                           raw);
        // An empty step and one with only a tint both leave the switches out, so neither may bring
        // a hidden mark back or hide a shown one.
        for (const TrackingMarkValues& step : {TrackingMarkValues{}, TrackingMarkValues{.color = ui::Color(1, 0, 0)}}) {
            marked.marks.apply(step, raw);
            const QImage image = marked.render(ui::Color(0, 0, 1));
            for (std::size_t i = 0; i < 5; ++i) {
                // Indexes follow markOrigins: the four corners first, the centre last.
                const bool shown = i < 4 ? c.corners : c.centre;
                EXPECT_EQ(pixelAt(image, markOrigins[i], inCore), QColor(shown ? Qt::red : Qt::blue)) << i;
            }
        }
    }
}

TEST(TrackingMarksTest, TheTintGoesThroughTheCallersCalibration) {
    // The calibration at level 1: each of red, green and blue times the calibration colour's channel and
    // alpha, the tint's own alpha kept.
    const auto calibratedBy = [](const ui::Color& calibration) -> TrackingMarks::Calibration {
        return [calibration](const ui::Color& c) {
            const double strength = calibration.alpha();
            return ui::Color(c.red() * calibration.red() * strength, c.green() * calibration.green() * strength,
                             c.blue() * calibration.blue() * strength, c.alpha());
        };
    };
    const ScreenLook look = ScreenLook::of(std::make_shared<ScenePlayer>());
    struct Case {
        const char* name;
        TrackingMarks::Calibration calibration;
        QColor shown;
    };
    // An orange tint at 0.8 over white.
    const Case cases[] = {
        {"white", calibratedBy(ui::Color::whiteColor()), QColor(255, 153, 51)},
        {"alpha 0", calibratedBy(ui::Color(1, 1, 1, 0)), QColor(51, 51, 51)},
        {"the screen's look", [look](const ui::Color& c) { return look.color(c); }, QColor(255, 153, 51)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marked marked;
        marked.marks.apply({.color = ui::Color(1, 0.5, 0, 0.8), .size = TrackingMarkSize::fromHalfSide(25)}, c.calibration);
        const QImage image = marked.render(ui::Color::whiteColor());
        for (const auto origin : markOrigins) {
            const QColor pixel = pixelAt(image, origin, inCore);
            // One step of tolerance for rounding to 8-bit channels.
            EXPECT_NEAR(pixel.red(), c.shown.red(), 1);
            EXPECT_NEAR(pixel.green(), c.shown.green(), 1);
            EXPECT_NEAR(pixel.blue(), c.shown.blue(), 1);
        }
    }
}

TEST(TrackingMarksTest, AMarkFarLargerThanTheScreenCoversIt) {
    Marked marked;
    marked.marks.apply({.color = ui::Color(1, 0, 0), .size = TrackingMarkSize::fromSide(1e9)}, raw);
    // Only the centre mark can colour this pixel: with a side of 1e9 the corner marks sit 5e8 in
    // and lie far outside the view. The pixel is the view's centre, and so the middle of that
    // mark's picture.
    EXPECT_EQ(marked.render(ui::Color(0, 0, 1)).pixelColor(200, 400), QColor(Qt::red));
}

}  // namespace
}  // namespace velkaro
