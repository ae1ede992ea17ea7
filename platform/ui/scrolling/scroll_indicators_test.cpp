/*
 * Tests the bars in two ways. The geometry is checked as a table of plain barFrame calls, with no
 * view involved. The timing is checked on a real scroll view driven through its drag methods, with
 * a virtual clock advanced by hand; the result is read back from rendered pixels or from the
 * layer's opacity. A drag stays open until a test calls endDragging, which matters because a held
 * finger keeps the bar shown.
 */
#include "platform/ui/scrolling/scroll_indicators.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <gtest/gtest.h>

namespace {

using ui::EdgeInsets;
using ui::Rect;
using ui::ScrollIndicators;

TEST(ScrollIndicatorsTest, TheBarShowsTheVisibleShareOfTheContentWhereItLies) {
    using Axis = ScrollIndicators::Axis;
    // With both at 3, the plain cases have a track of 500 - 6 = 494 points and a bar 494 / 4 =
    // 123.5 long. The inset case has a track of 394 and an extent of 500 + 1600 = 2100, the 1600
    // running from offset -100 to 1500.
    const double m = ScrollIndicators::edgeMargin, t = ScrollIndicators::thickness;
    const struct {
        const char* name;
        Axis axis;
        Rect bounds;
        ui::Size content;
        EdgeInsets contentInsets, insets;
        std::optional<Rect> expected;
    } cases[] = {
        // 500 of 2000 points seen at the top: a quarter of the track, at its start.
        {"top", Axis::Vertical, {0, 0, 300, 500}, {300, 2000}, {}, {}, Rect{300 - m - t, m, t, (500 - 2 * m) / 4}},
        // At the far end the bar ends at the track's end, in the content's coordinates.
        {"end", Axis::Vertical, {0, 1500, 300, 500}, {300, 2000}, {}, {}, Rect{300 - m - t, 1500 + 500 - m - (500 - 2 * m) / 4, t, (500 - 2 * m) / 4}},
        // The insets move the track in.
        {"inset", Axis::Vertical, {0, -100, 300, 500}, {300, 2000}, {100, 0, 0, 0}, {100, 0, 0, 20},
         Rect{300 - 20 - m - t, -100 + 100 + m, t, (400 - 2 * m) * 500 / 2100}},
        // A long content never makes the bar shorter than the minimum.
        {"minimum", Axis::Vertical, {0, 0, 300, 500}, {300, 1e6}, {}, {}, Rect{300 - m - t, m, t, ScrollIndicators::minimumLength}},
        // Pulled 50 points past the top, the bar shrinks by as much.
        {"overshoot", Axis::Vertical, {0, -50, 300, 500}, {300, 2000}, {}, {}, Rect{300 - m - t, -50 + m, t, (500 - 2 * m) / 4 - 50}},
        {"horizontal", Axis::Horizontal, {0, 0, 300, 500}, {1200, 500}, {}, {}, Rect{m, 500 - m - t, (300 - 2 * m) / 4, t}},
        {"no scroll", Axis::Vertical, {0, 0, 300, 500}, {300, 400}, {}, {}, std::nullopt},
        {"NaN content", Axis::Vertical, {0, 0, 300, 500}, {300, std::nan("")}, {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frame = ScrollIndicators::barFrame(c.axis, c.bounds, c.content, c.contentInsets, c.insets);
        ASSERT_EQ(frame.has_value(), c.expected.has_value());
        // Both sides are known to be empty here, so there is no frame to compare.
        if (!frame) continue;
        EXPECT_NEAR(frame->origin.x, c.expected->origin.x, 1e-9);
        EXPECT_NEAR(frame->origin.y, c.expected->origin.y, 1e-9);
        EXPECT_NEAR(frame->size.width, c.expected->size.width, 1e-9);
        EXPECT_NEAR(frame->size.height, c.expected->size.height, 1e-9);
    }
}

class ScrollIndicatorsShownTest : public ::testing::Test {
protected:
    // Declared before the views, so it is constructed ahead of them and destroyed after them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 300, 500));
    std::shared_ptr<ui::ScrollView> scroll = ui::make<ui::ScrollView>(Rect(0, 0, 300, 500));

    void SetUp() override {
        root->addSubview(scroll);
        scroll->setBackgroundColor(ui::Color::whiteColor());
        scroll->setContentSize({300, 2000});
    }
    // The grey of the pixel in the middle of the vertical bar's column, at the height given.
    int barColumnGrey(int y) {
        // Setting the size or offset merely marks the view for layout, so layout is run before the
        // picture is taken.
        root->layoutIfNeeded();
        const QImage image = ui::OffscreenHost(root, {300, 500}, 1).render(ui::Color::whiteColor());
        // The bar covers x 294 to 297, and this reads column 295. Over white, black at 0.35 gives
        // a grey of about 166, hence the limit of 200 for a visible bar.
        return qGray(image.pixel(300 - int(ScrollIndicators::edgeMargin) - 2, y));
    }
    void drag(double by) {
        scroll->beginDragging();
        // The finger moves against the content: dragging by 300 passes a translation of -300 and
        // raises the offset by 300.
        scroll->dragTo({0, -by});
    }
};

TEST_F(ScrollIndicatorsShownTest, ABarShowsWhileTheContentIsDraggedAndFadesAfterItRests) {
    scroll->setContentOffset({0, 600});
    EXPECT_EQ(barColumnGrey(290), 255) << "an offset set in code shows no bar";
    drag(300);
    // 900 of 2000 points down the 494-point track: the quarter-long bar spans y 225 to 348.
    EXPECT_LT(barColumnGrey(290), 200);
    EXPECT_EQ(barColumnGrey(200), 255);
    // Longer than delay and fade together, so without the check for a held finger the bar would
    // have gone. The checks fall every half second, the last one at 2, so the delay after the
    // release counts from there.
    clock.advance(2);
    EXPECT_LT(barColumnGrey(290), 200) << "a finger resting on the content keeps it";
    scroll->endDragging({0, 0});
    clock.advance(ScrollIndicators::fadeDelay - 0.1);
    EXPECT_LT(barColumnGrey(290), 200);
    // Passes the end of the delay and stops halfway through the fade, where the grey must lie
    // between the full bar and the bare background.
    clock.advance(0.1 + ScrollIndicators::fadeDuration / 2);
    const int fading = barColumnGrey(290);
    EXPECT_GT(fading, 170);
    EXPECT_LT(fading, 255);
    clock.advance(ScrollIndicators::fadeDuration);
    EXPECT_EQ(barColumnGrey(290), 255);
    // Once faded, nothing may keep waking the clock while the content rests.
    EXPECT_EQ(clock.clock().pendingTimerCount(), 0);
    // A new drag brings it back at once.
    drag(10);
    EXPECT_LT(barColumnGrey(300), 200);
}

TEST_F(ScrollIndicatorsShownTest, AGlideKeepsTheBarUntilItEnds) {
    scroll->beginDragging();
    scroll->dragTo({0, -20});
    scroll->endDragging({0, -2000});
    // The delay and the fade have both passed since the finger lifted, so a bar that ignored the
    // glide would read 0 here.
    clock.advance(ScrollIndicators::fadeDelay + ScrollIndicators::fadeDuration);
    ASSERT_TRUE(scroll->isDecelerating());
    const auto bar = scroll->scrollIndicatorLayer(true);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->opacity(), 1);
    clock.advance(10);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(bar->opacity(), 0);
}

TEST_F(ScrollIndicatorsShownTest, TheInsetsMoveTheBarInAndATurnedOffBarNeverShows) {
    scroll->setScrollIndicatorInsets({200, 0, 0, 30});
    // One point is enough to show the bar. Its track runs from 203 to 497, so the 73.5-point bar
    // spans about y 203 to 277: 190 lies above it and 220 inside.
    drag(1);
    root->layoutIfNeeded();
    const QImage image = ui::OffscreenHost(root, {300, 500}, 1).render(ui::Color::whiteColor());
    EXPECT_EQ(qGray(image.pixel(300 - 30 - 4, 190)), 255);
    EXPECT_LT(qGray(image.pixel(300 - 30 - 4, 220)), 200);
    EXPECT_EQ(qGray(image.pixel(300 - 4, 220)), 255);
    scroll->endDragging({0, 0});

    scroll->setShowsVerticalScrollIndicator(false);
    EXPECT_EQ(barColumnGrey(220), 255) << "turning it off hides a bar already shown";
    scroll->setScrollIndicatorInsets({});
    drag(200);
    // Scans the whole column, because with the insets gone the bar would lie elsewhere than
    // before.
    for (int y = 0; y < 500; y += 10) ASSERT_EQ(barColumnGrey(y), 255) << y;
}

}  // namespace
