/*
 * Drives the audio route menu through real configure, present and touch calls and checks what it
 * builds, which callbacks it makes and in what order. A shared fixture puts one configured menu
 * over a 393 by 852 root, feeds it touches through the event dispatcher and collects callbacks as
 * strings in one list. Animations run on a virtual clock, so a test must pump before it looks at
 * anything that happens when a morph ends; checks placed before a pump cover what has to be true
 * the moment a call returns. The expected rectangles follow from one fixed button and three rows.
 */
#include "Velkaro/scenes/calls/progress/call_audio_menu_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Row = CallAudioMenuView::Row;

// Builds a plain white picture measured in pixels; its size in points is the pixels divided by the
// scale, so 36 by 30 at scale 3 gives 12 by 10 points. Two calls with equal arguments still give
// two distinct pictures.
ui::Image icon(int width, int height, double scale = 1) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::white);
    return ui::Image(pixels, scale);
}

// Holds a closed but fully configured menu for each test. Members are initialised in declaration
// order and destroyed in reverse, so the clock and the root must stay above the touch injector,
// whose initialiser uses both.
class CallAudioMenuViewTest : public ::testing::Test {
protected:
    // The pictures go in before configure because a build uses the pictures the menu holds at that
    // moment. The callbacks append to one list, so a single comparison checks both which were made
    // and their order.
    void SetUp() override {
        root->addSubview(menu);
        menu->setFrame(root->bounds());
        menu->setPictures(checkPicture, platePicture);
        menu->didSelect = [this](int row) { heard << QStringLiteral("select %1").arg(row); };
        menu->didDismiss = [this] { heard << "dismiss"; };
        menu->didEndDismiss = [this] { heard << "end"; };
        menu->configure(rows, button, [](const ui::Color& color) { return color; });
    }
    // Touches and animations share this clock, so a press, a wait and a release keep their order
    // in virtual time.
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds, 0.01); }
    // A point of the panel, in the root's (and the menu's) space.
    ui::Point inPanel(double x, double y) const { return {menu->panelFrame().x() + x, menu->panelFrame().y() + y}; }
    // Half a second is enough for the opening to end. A failed assertion here leaves only this
    // helper, not the calling test, which then carries on with a menu that is still moving.
    void open() {
        menu->present();
        pump(0.5);
        ASSERT_FALSE(menu->isAnimating());
    }

    foundation::ScopedVirtualClock clock;
    // The plate is 45 points square, no larger than one of its 45-point caps, so it has no middle
    // that could be filled with one colour.
    const ui::Image checkPicture = icon(36, 30, 3), platePicture = icon(135, 135, 3);
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    std::shared_ptr<CallAudioMenuView> menu = ui::make<CallAudioMenuView>();
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};
    // Its lower edge, 640 + 80 = 720, is where the panel's lower edge lies, whatever the number of
    // rows.
    const ui::Rect button{30, 640, 80, 80};
    // The rows cover three layouts: a check mark without an icon, an icon that fills its box
    // exactly, and one too small to fill it.
    std::vector<Row> rows{{"iPhone", {}, true}, {"Car Kit", icon(72, 57), false}, {"Speaker", icon(30, 30), false}};
    QStringList heard;
};

TEST_F(CallAudioMenuViewTest, ThePanelGrowsUpAndRightFromTheButtonsLowerLeftCorner) {
    // Three rows of 42 and two insets of 10 make 146, measured upwards from the button's lower
    // edge at 720, so the top is at 574.
    EXPECT_EQ(menu->panelFrame(), ui::Rect(30, 720 - 146, 250, 146));
    EXPECT_EQ(menu->panel->frame(), menu->panelFrame());
    // The outlines reach (-1, -27, 258, 174) of the panel; the glass's blur reads 31 points past them,
    // and the panel sits on whole points in its view. The shadow's outline is in the panel's own space.
    EXPECT_EQ(menu->shapeView->frame(), ui::Rect(-32, -58, 320, 236));
    // The offset cancels the shape view's origin of (-32, -58), so the content lies exactly over
    // the panel although its parent is larger.
    EXPECT_EQ(menu->content->frame(), ui::Rect(32, 58, 250, 146));
    EXPECT_EQ(menu->shadow->frame(), ui::Rect(0, 0, 250, 146));
    EXPECT_EQ(menu->shadowLayer->frame(), menu->shadow->bounds());
    EXPECT_EQ(menu->shadowLayer->path(), menu->morph().morphPath(CallAudioMenuMorph::restKey));
    ASSERT_EQ(menu->content->subviews().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(menu->content->subviews()[i]->frame(), ui::Rect(0, 10 + 42.0 * i, 250, 42));
    // The chosen row carries the check mark first; the icon row its icon fitted into 24 x 19.
    const auto& chosen = menu->content->subviews()[0]->subviews();
    ASSERT_EQ(chosen.size(), 2u);
    // The mark is 12 by 10 points and centred on x 27.83 and on the row's middle, 42 / 2 = 21.
    EXPECT_EQ(chosen[0]->frame(), ui::Rect(27.83 - 6, 21 - 5, 12, 10));
    const auto label = std::dynamic_pointer_cast<ui::Label>(chosen[1]);
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->frame().x(), 79.33, 0.01);
    // The label is centred on the row as well, but its top is rounded to a whole point.
    EXPECT_EQ(label->frame().y(), std::round(21 - label->frame().height() / 2));
    const auto& car = menu->content->subviews()[1]->subviews();
    ASSERT_EQ(car.size(), 2u);
    EXPECT_EQ(car[0]->frame(), ui::Rect(55.5 - 12, 21 - 9.5, 24, 19));
    // Configure leaves the panel invisible, yet its blurred snapshot and its plate are ready
    // before the first present.
    EXPECT_EQ(menu->panel->alpha(), 0);
    EXPECT_FALSE(menu->contentBlur->image().isNull());
    EXPECT_FALSE(menu->plate->image().isNull());
}

TEST_F(CallAudioMenuViewTest, IconsFitTheirBoxButNeverGrowPastAThirdOfTheirPixels) {
    struct Case {
        ui::Image image;
        ui::Size expected;
    };
    // The limits apply to pixels, not points. For 96 by 38 a third is 32 by 12.67, which is wider
    // than the box, so it shrinks by 24 / 32 to 24 by 9.5; its scale of 2 plays no part. A third
    // of 30 by 30 is 10 by 10, which already fits and is not enlarged.
    const Case cases[] = {{icon(72, 57), {24, 19}}, {icon(30, 30), {10, 10}}, {icon(96, 38, 2), {24, 9.5}}, {ui::Image(), {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(CallAudioMenuView::iconSize(c.image), c.expected);
}

TEST_F(CallAudioMenuViewTest, TheSameRowsAndButtonAgainChangeNothing) {
    // This copy compares view pointers, so equality means the very same row views, and holding
    // them keeps their addresses from being reused by new ones.
    const auto first = menu->content->subviews();
    menu->configure(rows, button, [](const ui::Color&) { return ui::Color::black(); });
    EXPECT_EQ(menu->content->subviews(), first);
    // The same pictures handed over again keep the build; a new one makes the next configure rebuild.
    menu->setPictures(checkPicture, platePicture);
    menu->configure(rows, button, [](const ui::Color& color) { return color; });
    EXPECT_EQ(menu->content->subviews(), first);
    // The new check mark has the same size and pixels as the old one, so it is the picture's
    // identity that forces the rebuild, not its content.
    menu->setPictures(icon(36, 30, 3), platePicture);
    menu->configure(rows, button, [](const ui::Color& color) { return color; });
    EXPECT_NE(menu->content->subviews(), first);
    EXPECT_EQ(menu->pressVeil->backgroundColor(), ui::Color::white(1, 0.21));
    struct Change {
        const char* name;
        std::function<void(std::vector<Row>&, ui::Rect&)> apply;
    };
    // Each entry alters one thing that the build depends on, and by little: the icon grows by
    // three pixels in width, the button moves by one point.
    const Change changes[] = {
        {"selection", [](std::vector<Row>& r, ui::Rect&) { r[0].isSelected = false; }},
        {"title", [](std::vector<Row>& r, ui::Rect&) { r[1].title = "Car"; }},
        {"icon size", [](std::vector<Row>& r, ui::Rect&) { r[2].icon = icon(33, 30); }},
        {"button", [](std::vector<Row>& r, ui::Rect& b) { b = b.offsetBy(1, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::vector<Row> changed = rows;
        ui::Rect moved = button;
        change.apply(changed, moved);
        const auto before = menu->content->subviews();
        menu->configure(changed, moved, [](const ui::Color& color) { return color; });
        EXPECT_NE(menu->content->subviews().front(), before.front());
        // Going back to the fixture's rows gives the next change the same starting point, so
        // changes do not add up.
        menu->configure(rows, button, [](const ui::Color& color) { return color; });
    }
}

TEST_F(CallAudioMenuViewTest, RowsStartTenPointsDownAndEveryFortyTwo) {
    struct Case {
        double y;
        std::optional<int> row;
    };
    // Row i covers 10 + 42i up to but not including 10 + 42(i + 1). The last row therefore ends at
    // 136, and the strip from there to 146 belongs to the panel but to no row.
    const Case cases[] = {{9.99, std::nullopt}, {10, 0}, {10 + 42 - 0.01, 0}, {10 + 42, 1}, {10 + 84 - 0.01, 1}, {10 + 84, 2},
                          {10 + 126 - 0.01, 2}, {10 + 126, std::nullopt}, {145.9, std::nullopt}, {146, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(menu->rowIndex(inPanel(100, c.y)), c.row) << c.y;
    // The right edge is exclusive too: x 250 is already outside, 249 still hits.
    EXPECT_EQ(menu->rowIndex(inPanel(250, 30)), std::nullopt);
    EXPECT_EQ(menu->rowIndex(inPanel(249, 30)), 0);
}

// The panel grows up from the button: a list taller than the room above it keeps the rows that fit under
// the screen's top, builds and snapshots only those, says the cut once, and the last row it keeps is chosen by a tap.
TEST_F(CallAudioMenuViewTest, ALongListKeepsTheRowsThatFitAboveTheButtonAndSaysTheCutOnce) {
    struct Case {
        ui::Rect button;
        std::size_t routes, kept;
    };
    // 720 - 20 points hold 16 rows of 42; 180 - 20 hold 3.
    const Case cases[] = {{button, 16, 16}, {button, 17, 16}, {button, 100000, 16}, {{30, 100, 80, 80}, 5, 3}};
    // The lists of 17 and 100000 keep the same sixteen rows over the same button as the first
    // case, yet each must still report its own cut.
    for (const Case& c : cases) {
        const std::vector<Row> many(c.routes, Row{"Car", icon(72, 57), false});
        ::testing::internal::CaptureStderr();
        menu->configure(many, c.button, [](const ui::Color& color) { return color; });
        // The repeat lies inside the capture, so a second report for an unchanged list would show
        // up as a second match below.
        menu->configure(many, c.button, [](const ui::Color& color) { return color; });
        const std::string said = ::testing::internal::GetCapturedStderr();
        SCOPED_TRACE(c.routes);
        EXPECT_EQ(menu->rows().size(), c.kept);
        EXPECT_EQ(menu->content->subviews().size(), c.kept);
        EXPECT_GE(menu->panelFrame().minY(), 0);
        EXPECT_EQ(menu->panelFrame().maxY(), c.button.maxY());
        // The bound comes from the screen, ceil(852 × 0.2) = 171 pixels, and not from the number
        // of routes, so a huge list cannot produce a huge snapshot.
        EXPECT_LE(menu->contentBlur->image().pixels().height(), std::ceil(root->bounds().height() * 0.2));
        const std::string line = QStringLiteral("the audio menu shows the first of its %1 routes, as many as fit above its button\n")
                                     .arg(c.routes)
                                     .toStdString();
        if (c.kept < c.routes) {
            EXPECT_NE(said.find(line), std::string::npos) << said;
            EXPECT_EQ(said.find(line), said.rfind(line)) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    // The last case is still in place: three rows over a button ending at 180. The tap at 99 falls
    // into 94 to 136, the last row kept.
    open();
    fingers.tap(inPanel(120, 10 + 84 + 5));
    EXPECT_EQ(heard, QStringList{"select 2"});
}

TEST_F(CallAudioMenuViewTest, ATappedRowIsToldAtOnceAndTheEndWhenTheMorphHasRun) {
    open();
    fingers.tap(inPanel(120, 10 + 42 + 20));
    // Nothing has been pumped since the tap, so the choice is reported within the touch handling
    // itself, while the panel is still shrinking.
    EXPECT_EQ(heard, QStringList{"select 1"});
    EXPECT_FALSE(menu->isPresented());
    EXPECT_TRUE(menu->isAnimating());
    // Closing by a choice flashes white and does not run the row animation on the content.
    ASSERT_TRUE(menu->whiteWash->layer()->animation("morphWhite"));
    EXPECT_FALSE(menu->content->layer()->animation("rows"));
    pump(0.3);
    EXPECT_EQ(heard, (QStringList{"select 1", "end"}));
    pump(0.3);
    EXPECT_FALSE(menu->isAnimating());
    EXPECT_EQ(menu->panel->alpha(), 0);
}

TEST_F(CallAudioMenuViewTest, EachWayOfClosingTellsItsOwnCallbacks) {
    struct Case {
        const char* name;
        std::function<void()> close;
        QStringList atOnce, atEnd;
    };
    // The list is not cleared between the two checks, so atEnd includes what atOnce already held.
    // Hiding at once reports the end before it returns, and the later pump must not bring a second
    // one.
    const Case cases[] = {
        {"release outside", [this] { fingers.tap({200, 100}); }, {"dismiss"}, {"dismiss", "end"}},
        {"owner's dismiss", [this] { menu->dismiss(); }, {}, {"end"}},
        {"hidden at once", [this] { menu->hideImmediately(); }, {"end"}, {"end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        open();
        c.close();
        EXPECT_EQ(heard, c.atOnce);
        EXPECT_FALSE(menu->isPresented());
        pump(0.6);
        EXPECT_EQ(heard, c.atEnd);
        EXPECT_FALSE(menu->isAnimating());
        EXPECT_EQ(menu->panel->alpha(), 0);
        EXPECT_FALSE(menu->isUserInteractionEnabled());
    }
}

TEST_F(CallAudioMenuViewTest, AReleaseInTheEmptyStripsLeavesTheMenuOpen) {
    open();
    // The heights fall in the free strips, 0 to 10 and 136 to 146: inside the panel, so the
    // release is not a dismissal, but on no row, so nothing is chosen either.
    for (const double y : {5.0, 141.0}) {
        fingers.tap(inPanel(120, y));
        pump(0.2);
        EXPECT_TRUE(menu->isPresented()) << y;
        EXPECT_EQ(menu->pressVeil->alpha(), 0);
    }
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(CallAudioMenuViewTest, APressSlidOntoARowChoosesItAndLightsTheVeilOnlyOverThePanel) {
    open();
    // The press starts far above the panel, whose top is at 574, so the veil has to stay dark
    // until the finger slides in.
    const int finger = fingers.down({200, 100});
    pump(0.1);
    EXPECT_EQ(menu->pressVeil->alpha(), 0);
    fingers.move(finger, inPanel(120, 10 + 84 + 5));
    pump(0.1);
    EXPECT_EQ(menu->pressVeil->alpha(), 1);
    fingers.up(finger, inPanel(120, 10 + 84 + 5));
    EXPECT_EQ(heard, QStringList{"select 2"});
}

TEST_F(CallAudioMenuViewTest, PresentingIsRefusedWhileOpenAndTakesOverAClosing) {
    menu->present();
    ASSERT_TRUE(menu->shapeMask->animation("morph"));
    EXPECT_EQ(menu->content->alpha(), 1);
    ASSERT_TRUE(menu->content->layer()->animation("rows"));
    pump(0.5);
    // Whatever the mask carries once the opening has settled must be the same after another
    // present; a new animation object would mean the morph had started again.
    const auto settled = menu->shapeMask->animation("morph");
    menu->present();
    EXPECT_EQ(menu->shapeMask->animation("morph"), settled);
    menu->dismiss();
    // A tenth of a second leaves the closing unfinished when present is called again.
    pump(0.1);
    menu->present();
    // The wait outlasts the interrupted closing, so an end callback left over from it would be
    // heard here, or would hide the reopened panel.
    pump(0.8);
    EXPECT_TRUE(menu->isPresented());
    EXPECT_FALSE(menu->isAnimating());
    EXPECT_EQ(menu->panel->alpha(), 1);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(menu->shapeView->layer()->mask());
}

// A 150-point plate with 45-point caps, a translucent white all over, and optionally one pixel of
// another colour at (x, y).
ui::Image plate(std::optional<QPoint> speck = std::nullopt) {
    // At scale 3 a 45-point cap is 135 pixels, so the middle covers pixels 135 to 314 on both
    // axes, and 134 to 315 with the extra pixel around it.
    QImage pixels(450, 450, QImage::Format_ARGB32_Premultiplied);
    // Filling with a number writes it as the stored pixel, so the colour must be premultiplied
    // first to suit the image's format.
    pixels.fill(qPremultiply(qRgba(255, 255, 255, 30)));
    // The speck differs by a single step of alpha, so the middle counts as even only when its
    // pixels match exactly.
    if (speck) pixels.setPixel(*speck, qPremultiply(qRgba(255, 255, 255, 31)));
    return ui::Image(pixels, 3);
}

TEST_F(CallAudioMenuViewTest, WhileMorphingTheGlassFillsItsClippedViewAndThePlatesRimLiesBeyondIt) {
    // Pixel x 134 belongs to the cap but touches the middle, where smoothing would mix it in, so
    // it rules out the fill; x 100 is deep in the cap and does not.
    const struct {
        const char* name;
        ui::Image picture;
        bool filled;  // its even middle is filled as one colour
    } cases[] = {
        {"no middle between the caps", platePicture, false},
        {"an even middle", plate(), true},
        {"a speck in the middle", plate(QPoint(225, 200)), false},
        {"a speck on the middle's edge, where the tiling smooths", plate(QPoint(134, 300)), false},
        {"a speck in a cap only", plate(QPoint(100, 300)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu->setPictures(checkPicture, c.picture);
        // Rows and button stay the same throughout, so it is the new plate picture that makes this
        // call rebuild.
        menu->configure(rows, button, [](const ui::Color& color) { return color; });
        menu->present();
        pump(0.1);
        ASSERT_TRUE(menu->isAnimating());
        // Every outline lies in the shape view, which clips: its blur and plate need reach no further.
        EXPECT_TRUE(menu->shapeView->clipsToBounds());
        EXPECT_EQ(menu->backdropClip->frame(), menu->shapeView->bounds());
        if (c.filled) {
            EXPECT_EQ(menu->plate->frame(), menu->shapeView->bounds());
            EXPECT_TRUE(menu->plate->image().isNull());
            ASSERT_TRUE(menu->plate->backgroundColor());
            EXPECT_EQ(menu->plate->backgroundColor()->toQt().rgba(), qRgba(255, 255, 255, 30));
        } else {
            // The negative inset pushes the plate out by its cap size, 45 points on each side, so
            // its rim falls outside the clipping shape view and only the middle is seen.
            EXPECT_EQ(menu->plate->frame(), menu->shapeView->bounds().insetBy(-45, -45));
            EXPECT_FALSE(menu->plate->image().isNull());
            EXPECT_TRUE(!menu->plate->backgroundColor() || menu->plate->backgroundColor()->isClear());
        }
        pump(0.5);
        ASSERT_FALSE(menu->isAnimating());
        EXPECT_EQ(menu->backdropClip->frame(), ui::Rect(32, 58, 250, 146));
        // At rest the plate's rim shows: its picture again, on nothing.
        const ui::Rect rest = menu->plate->frame(), expected = ui::Rect(32, 58, 250, 146).insetBy(-2.0 / 3, -2.0 / 3);
        for (const auto& [side, wanted] : {std::pair{rest.x(), expected.x()}, {rest.y(), expected.y()}, {rest.width(), expected.width()},
                                           {rest.height(), expected.height()}})
            EXPECT_NEAR(side, wanted, 1e-9);
        // Equal cache keys show that the plate holds the picture handed in, not a redrawn copy.
        EXPECT_EQ(menu->plate->image().pixels().cacheKey(), c.picture.pixels().cacheKey());
        EXPECT_TRUE(!menu->plate->backgroundColor() || menu->plate->backgroundColor()->isClear());
        // Without this the next case's present would be refused, because the menu would still be
        // open.
        menu->hideImmediately();
    }
}

TEST_F(CallAudioMenuViewTest, AfterAnyCloseTheMenuIsAsAFreshConfigureLeftIt) {
    // Both outlines are taken before the first opening, as the state that a close has to restore.
    const auto restMask = menu->shapeMask->path();
    const auto restShadow = menu->shadowLayer->path();
    open();
    fingers.tap(inPanel(120, 30));
    pump(0.8);
    EXPECT_EQ(menu->shapeMask->path(), restMask);
    EXPECT_EQ(menu->shadowLayer->path(), restShadow);
    EXPECT_FALSE(menu->shadowLayer->hasAnimations());
    EXPECT_FALSE(menu->shapeView->layer()->mask());
    for (const auto& view : {menu->content, std::static_pointer_cast<ui::View>(menu->contentBlur)}) {
        EXPECT_TRUE(view->layer()->transform().isIdentity());
        EXPECT_FALSE(view->layer()->hasAnimations());
    }
    EXPECT_EQ(menu->content->alpha(), 1);
    for (const auto& view : {menu->panel, std::static_pointer_cast<ui::View>(menu->contentBlur), menu->pressVeil, menu->whiteWash}) {
        EXPECT_EQ(view->alpha(), 0);
    }
}

TEST_F(CallAudioMenuViewTest, WithoutAPanelNothingOpensAndNoRowsStillCloseOutside) {
    // This menu was never configured, so it has no panel to grow and present leaves it closed.
    const auto bare = ui::make<CallAudioMenuView>();
    bare->present();
    EXPECT_FALSE(bare->isPresented());
    menu->configure({}, button, [](const ui::Color& color) { return color; });
    // With no rows the panel is just its two insets, 10 + 10. The tap at height 10 is where a
    // first row would begin, but it hits none and the menu stays open.
    EXPECT_EQ(menu->panelFrame().height(), 20);
    open();
    fingers.tap(inPanel(100, 10));
    EXPECT_TRUE(menu->isPresented());
    fingers.tap({200, 100});
    EXPECT_EQ(heard, QStringList{"dismiss"});
}

}  // namespace
}  // namespace velkaro
