/*
 * Drives scroll views with drags, flicks, zooms and offsets set in code, then checks the offsets,
 * delegate events and rendered pixels that result. Time moves only when a test advances the
 * fixture's virtual clock, so a motion has to be started first, then given time, then checked.
 * Most cases call the dragging methods directly; two send touches through an event dispatcher, so
 * that the view's own pan recogniser takes part. The edge effect tests build their own view trees
 * and compare layer state with pixels, because either could be right while the other is wrong.
 */
#include "platform/ui/scrolling/scroll_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/scrolling/scroll_edge_element_container_interaction.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using ui::Point;

// Records the delegate calls by name, in order.
class RecordingDelegate : public ui::ScrollViewDelegate {
public:
    // A run of didScroll calls is kept as one entry, so an expected list doesn't depend on how
    // many steps a glide takes; scrolls counts every call.
    QStringList events;
    Point reportedVelocity, reportedTarget;
    // When set, it overwrites the target handed to the delegate, after reportedTarget has stored
    // what the view itself predicted.
    std::optional<Point> replacementTarget;
    int scrolls = 0;

    void scrollViewDidScroll(ui::ScrollView&) override {
        if (events.isEmpty() || events.last() != "didScroll") events << "didScroll";
        ++scrolls;
    }
    void scrollViewWillBeginDragging(ui::ScrollView&) override { events << "willBeginDragging"; }
    void scrollViewWillEndDragging(ui::ScrollView&, Point velocity, Point& target) override {
        events << "willEndDragging";
        reportedVelocity = velocity;
        reportedTarget = target;
        if (replacementTarget) target = *replacementTarget;
    }
    void scrollViewDidEndDragging(ui::ScrollView&, bool decelerate) override {
        events << (decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(ui::ScrollView&) override { events << "willBeginDecelerating"; }
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { events << "didEndDecelerating"; }
    void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override { events << "didEndScrollingAnimation"; }
};

// The view is 300 by 500 over content of 300 by 5000, so it scrolls only vertically, and with no
// insets its offset rests between 0 and 4500.
class ScrollViewTest : public ::testing::Test {
protected:
    // Declared first, so the virtual clock is in place before the scroll view is built and
    // outlives it, members being destroyed in reverse order.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::ScrollView> scroll = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
    // The scroll view holds its delegate weakly; this pointer is what keeps the recorder alive
    // during a test.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    void SetUp() override {
        scroll->setContentSize({300, 5000});
        scroll->setDelegate(delegate);
    }
    // Takes the finger's movement and speed, not the content's. The offset goes the other way: a
    // translation of {0, -100} from offset 0 gives an offset of 100.
    void flick(Point translation, Point velocity) {
        scroll->beginDragging();
        scroll->dragTo(translation);
        scroll->endDragging(velocity);
    }
};

TEST_F(ScrollViewTest, SettingTheOffsetInCodeTellsTheDelegateOnlyOnChange) {
    scroll->setContentOffset({0, 120});
    scroll->setContentOffset({0, 120});
    // Counted with scrolls, since events would merge two calls in a row and hide a repeated
    // notice.
    EXPECT_EQ(delegate->scrolls, 1);
    EXPECT_EQ(scroll->contentOffset(), Point(0, 120));
    EXPECT_EQ(scroll->bounds().origin, Point(0, 120));
}

TEST_F(ScrollViewTest, FlickDeceleratesToThePredictedTargetAndReportsEventsInOrder) {
    // The finger moves up at 2000 points per second, which the delegate sees as +2 points per
    // millisecond in the content's direction.
    flick({0, -100}, {0, -2000});
    EXPECT_TRUE(scroll->isDecelerating());
    // Velocity is reported per millisecond; momentum at rate 0.998 carries v / 2.002 points.
    EXPECT_DOUBLE_EQ(delegate->reportedVelocity.y, 2.0);
    // The divisor is -1000 * ln(0.998), about 2.002. Here the drag's 100 points plus 2000 / 2.002,
    // about 999, give a target near 1099.
    EXPECT_NEAR(delegate->reportedTarget.y, 100 + 2000 / 2.002, 0.01);
    clock.advance(10);
    EXPECT_FALSE(scroll->isDecelerating());
    // A free glide is held to its prediction only within 3 points; a target set by the delegate
    // must be met exactly, as DelegateCanReplaceTheTarget checks.
    EXPECT_NEAR(scroll->contentOffset().y, delegate->reportedTarget.y, 3);
    // The first didScroll stands for the drag and the second for the whole glide; the release
    // events between them keep the two apart.
    EXPECT_EQ(delegate->events, QStringList({"willBeginDragging", "didScroll", "willEndDragging", "didEndDragging(decelerate)",
                                             "willBeginDecelerating", "didScroll", "didEndDecelerating"}));
    // A finished motion must leave no timer behind, or the view would go on ticking at rest.
    EXPECT_EQ(clock.clock().pendingTimerCount(), 0);
}

TEST_F(ScrollViewTest, ReleaseAtRestDoesNotDecelerate) {
    flick({0, -50}, {0, 0});
    // The last event also shows that no deceleration was announced: released inside the content
    // without speed, the view has nowhere to go.
    EXPECT_EQ(delegate->events.last(), "didEndDragging");
    EXPECT_EQ(scroll->contentOffset(), Point(0, 50));
}

TEST_F(ScrollViewTest, DragPastTheTopRubberBandsAndBouncesBack) {
    scroll->beginDragging();
    // Pulling down at offset 0 leaves the content's range. Without resistance the offset would be
    // -200.
    scroll->dragTo({0, 200});
    double stretched = scroll->contentOffset().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);  // resists the finger
    scroll->endDragging({0, 0});
    // Even without speed at release, an offset out of range has to travel back, and that return
    // counts as decelerating, with the same closing event.
    EXPECT_TRUE(scroll->isDecelerating());
    clock.advance(3);
    EXPECT_EQ(scroll->contentOffset(), Point(0, 0));
    EXPECT_EQ(delegate->events.last(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, WithoutBouncesTheOffsetStaysInsideTheContent) {
    scroll->setBounces(false);
    scroll->beginDragging();
    scroll->dragTo({0, 200});
    EXPECT_EQ(scroll->contentOffset().y, 0);
    scroll->endDragging({0, 0});
    // At this speed momentum alone would carry about 100000 / 2.002, or 49950 points, far past the
    // end at 4500, so the glide has to be cut off exactly at the edge.
    flick({0, -100}, {0, -100000});
    clock.advance(10);
    EXPECT_EQ(scroll->contentOffset().y, scroll->maximumContentOffset().y);
}

TEST_F(ScrollViewTest, DelegateCanReplaceTheTarget) {
    delegate->replacementTarget = Point{0, 640};
    flick({0, -100}, {0, -2000});
    clock.advance(5);
    // The flick's own target would be near 1099. The replacement wins and is reached exactly, with
    // no tolerance.
    EXPECT_EQ(scroll->contentOffset(), Point(0, 640));
}

TEST_F(ScrollViewTest, PagingLandsOnPages) {
    struct Case {
        double dragX, velocityX, page;
    };
    // A page is the view's width, 300 points, so the halfway mark for a slow release is 150. In
    // the last case free momentum would aim at about 280 + 3000 / 2.002, or 1778, yet a release
    // moves at most one page from where the drag began.
    const Case cases[] = {
        {-100, 0, 0},     // short drag, no speed: back to the first page
        {-200, 0, 1},     // past half: next page
        {-40, -800, 1},   // short flick: next page
        {-280, -3000, 1}, // a fast flick turns only one page
    };
    for (const auto& c : cases) {
        // A new pager for each case, so that every drag starts from page 0.
        auto pager = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
        pager->setContentSize({1500, 500});
        pager->setPagingEnabled(true);
        pager->beginDragging();
        pager->dragTo({c.dragX, 0});
        pager->endDragging({c.velocityX, 0});
        clock.advance(3);
        EXPECT_EQ(pager->contentOffset(), Point(c.page * 300, 0)) << c.dragX << " " << c.velocityX;
    }
}

TEST_F(ScrollViewTest, DirectionalLockFollowsTheFirstAxis) {
    // Wider content makes the sideways axis scrollable too; otherwise x would stay 0 with or
    // without the lock.
    scroll->setContentSize({900, 5000});
    scroll->setDirectionalLockEnabled(true);
    scroll->beginDragging();
    scroll->dragTo({-5, -40});
    // Translations count from the start of the drag, not from the last call, so y ends at 80 and
    // not 120. The 60 points sideways are dropped because the first movement, 5 across and 40 down
    // the axis, had already locked the drag to vertical.
    scroll->dragTo({-60, -80});
    EXPECT_EQ(scroll->contentOffset(), Point(0, 80));
    scroll->endDragging({0, 0});
}

TEST_F(ScrollViewTest, ContentInsetAdjustsWithTheSafeArea) {
    scroll->setAdditionalSafeAreaInsets({44, 0, 34, 0});
    scroll->setContentInset({10, 0, 0, 0});
    // By default the safe area is added to the view's own inset along the axis that scrolls: 44 +
    // 10 = 54 at the top and 34 at the bottom.
    EXPECT_EQ(scroll->adjustedContentInset(), ui::EdgeInsets({54, 0, 34, 0}));
    EXPECT_EQ(scroll->minimumContentOffset(), Point(0, -54));
    // The bottom inset lets the content's end rise clear of the lower edge: 5000 + 34 - 500 =
    // 4534.
    EXPECT_EQ(scroll->maximumContentOffset(), Point(0, 5000 + 34 - 500));
    scroll->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    EXPECT_EQ(scroll->adjustedContentInset(), ui::EdgeInsets({10, 0, 0, 0}));
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesAndEnds) {
    scroll->setContentOffset({0, 800}, true);
    clock.advance(0.05);
    double midway = scroll->contentOffset().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 800);
    clock.advance(2);
    EXPECT_EQ(scroll->contentOffset(), Point(0, 800));
    // A glide asked for in code closes with its own event, not with didEndDecelerating.
    EXPECT_EQ(delegate->events.last(), "didEndScrollingAnimation");
}

TEST_F(ScrollViewTest, MotionLandsOnDevicePixelsAndRestsExactly) {
    // Sets the current device for this test's scope only. At scale 3 a pixel is a third of a
    // point.
    ui::ScopedDevice phone(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    const double scale = ui::Device::current().scale();
    ASSERT_EQ(scale, 3);
    struct Case {
        const char* name;
        std::function<void()> start;
        std::optional<double> rest;  // where an animation must end; a glide ends where it comes to rest
    };
    // Both distances fall between pixels, 800.4 * 3 = 2401.2 and 100.2 * 3 = 300.6, so offsets
    // passed on without rounding would be caught.
    const Case cases[] = {
        {"animated", [&] { scroll->setContentOffset({0, 800.4}, true); }, 800.4},
        {"flick", [&] { flick({0, -100.2}, {0, -2000}); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the offset also stops any motion left from the case before.
        scroll->setContentOffset({0, 0});
        c.start();
        int fractional = 0, steps = 0;
        double last = scroll->contentOffset().y;
        // At 120 steps a second this allows up to ten seconds, so a motion that never ends fails
        // the checks below instead of looping for ever.
        for (int i = 0; i < 1200; ++i) {
            clock.advance(1.0 / 120);
            const double y = scroll->contentOffset().y;
            // Leaves before the pixel check, because the final offset may lie between pixels: an
            // animation must rest on exactly 800.4.
            if (c.rest ? y == *c.rest : !scroll->isDecelerating()) break;
            if (y == last) continue;
            ++steps;
            if (std::abs(y * scale - std::round(y * scale)) > 1e-9) ++fractional;
            last = y;
        }
        // Without enough moving steps the check for fractional offsets would pass with nothing
        // tested.
        EXPECT_GT(steps, 10);
        EXPECT_EQ(fractional, 0);
        if (c.rest) { EXPECT_EQ(scroll->contentOffset().y, *c.rest); }
    }
    // A finger's drag too, step by step; an edge between two pixels it reaches exactly.
    scroll->setContentSize({300, 5000.2});
    // The far edge is now 5000.2 - 500 = 4500.2, or 13500.6 pixels, so rounding there would miss
    // it.
    scroll->setContentOffset({0, 0});
    scroll->beginDragging();
    for (const double by : {-10.1, -33.37, -250.05}) {
        scroll->dragTo({0, by});
        const double y = scroll->contentOffset().y;
        EXPECT_NE(y, 0) << by;
        EXPECT_NEAR(y * scale, std::round(y * scale), 1e-9) << by;
    }
    // With bouncing off, the huge drag stops at the edge instead of stretching past it.
    scroll->setBounces(false);
    scroll->dragTo({0, -1e6});
    EXPECT_EQ(scroll->contentOffset().y, scroll->maximumContentOffset().y);
    scroll->endDragging({0, 0});
}

TEST_F(ScrollViewTest, TouchDownStopsMomentum) {
    flick({0, -100}, {0, -3000});
    clock.advance(0.1);
    // Begins a new drag while the glide is still running; the touch alone has to stop it.
    scroll->beginDragging();
    double held = scroll->contentOffset().y;
    // The finger is down but still, so a whole second must change nothing.
    clock.advance(1);
    EXPECT_EQ(scroll->contentOffset().y, held);
    EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollViewTest, FingersDragTheContentThroughItsPan) {
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
    root->addSubview(scroll);
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), clock.clock());
    // 300 points in 0.2 seconds is the 1500 points per second that the momentum starts from.
    fingers.pan({150, 400}, {150, 100}, 0.2);
    EXPECT_TRUE(scroll->isDecelerating());
    EXPECT_GT(scroll->contentOffset().y, 250);  // 300 points dragged, less the pan's hysteresis
    clock.advance(10);
    // About 1500 / 2.002, or 749 points, follow the drag, which makes roughly 1000 in all; 800
    // leaves room for the hysteresis and the measured speed.
    EXPECT_GT(scroll->contentOffset().y, 800);  // thrown at about 1500 points per second
    EXPECT_EQ(delegate->events.first(), "willBeginDragging");
    EXPECT_EQ(delegate->events.last(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, AnInnerScrollViewLeavesTheAxisItCannotScrollToTheOneAroundIt) {
    // A sideways pager holding a page that scrolls only up and down.
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
    auto pager = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
    // Wider than the view but no taller, so the pager can move only sideways, just as the page
    // inside can move only vertically.
    pager->setContentSize({900, 500});
    auto page = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
    page->setContentSize({300, 2000});
    root->addSubview(pager);
    pager->addSubview(page);
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), clock.clock());
    const struct {
        const char* name;
        Point to;
        bool pagerMoves;
    } cases[] = {{"sideways", {50, 250}, true}, {"upwards", {150, 150}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pager->setContentOffset({0, 0});
        page->setContentOffset({0, 0});
        fingers.pan({150, 250}, c.to, 1);
        clock.advance(3);
        const auto& moved = c.pagerMoves ? pager : page;
        const auto& still = c.pagerMoves ? page : pager;
        // 100 points dragged, less the pan's hysteresis, and then some momentum.
        EXPECT_GT(moved->contentOffset().x + moved->contentOffset().y, 80);
        EXPECT_EQ(still->contentOffset(), Point(0, 0));
    }
    // Alone, a scroll view still takes a movement it cannot follow.
    page->removeFromSuperview();
    // Directly under the root there is no enclosing scroll view to leave the sideways movement to,
    // so the page's pan takes it and a drag begins although the page cannot move that way.
    root->addSubview(page);
    auto delegate = std::make_shared<RecordingDelegate>();
    page->setDelegate(delegate);
    fingers.pan({150, 250}, {50, 250}, 1);
    EXPECT_EQ(delegate->events.first(), "willBeginDragging");
}

// Gives out one view of its own for zooming and keeps it reachable, so a test can read the frame
// that zooming leaves it with.
class ZoomDelegate : public ui::ScrollViewDelegate {
public:
    std::shared_ptr<ui::View> content = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return content; }
};

TEST_F(ScrollViewTest, TheTopEdgeEffectFadesContentScrolledUnderTheTopInset) {
    // The extent is the inset plus the fade beyond it. The hard style's middle stop, 40 / 48, lies
    // on the inset's lower edge: solid ground above it, fading over the last 8 points. The soft
    // style fades over its whole extent.
    const struct {
        ui::ScrollEdgeEffectStyle style;
        double inset, extent;
        std::vector<double> locations;
    } cases[] = {{ui::ScrollEdgeEffectStyle::Automatic, 40, 40 + ui::ScrollView::softEdgeExtent, {0, 1}},
                 {ui::ScrollEdgeEffectStyle::Hard, 40, 40 + ui::ScrollView::hardEdgeExtent, {0, 40 / (40 + ui::ScrollView::hardEdgeExtent), 1}},
                 {ui::ScrollEdgeEffectStyle::Soft, 0, ui::ScrollView::softEdgeExtent, {0, 1}}};
    for (const auto& c : cases) {
        // Gives each case its own label: 40, 240 and 100.
        SCOPED_TRACE(int(c.style) * 100 + c.inset);
        auto root = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
        auto list = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
        root->addSubview(list);
        list->setBackgroundColor(ui::Color::whiteColor());
        list->setContentInset({c.inset, 0, 0, 0});
        list->setContentSize({300, 2000});
        auto content = ui::make<ui::View>(ui::Rect(0, 0, 300, 2000));
        content->setBackgroundColor(ui::Color::black());
        list->addSubview(content);
        // Minus the inset is the offset at rest, where the content's top lies just below the
        // inset.
        list->setContentOffset({0, -c.inset});
        root->layoutIfNeeded();
        EXPECT_TRUE(list->isTopEdgeEffectHidden());
        EXPECT_EQ(list->topEdgeEffectLayer(), nullptr);
        list->setTopEdgeEffectStyle(c.style);
        list->setTopEdgeEffectHidden(false);
        const auto edge = list->topEdgeEffectLayer();
        ASSERT_TRUE(edge);
        // At rest nothing lies under the edge, so nothing fades.
        EXPECT_EQ(edge->opacity(), 0);
        // The frame is in content coordinates, where the visible top is the content offset. That
        // is why it starts at -inset here and at 200 once scrolled.
        EXPECT_EQ(edge->frame(), ui::Rect(0, -c.inset, 300, c.extent));
        list->setContentOffset({0, 200});
        root->layoutIfNeeded();
        EXPECT_EQ(edge->opacity(), 1);
        EXPECT_EQ(edge->frame(), ui::Rect(0, 200, 300, c.extent));
        EXPECT_EQ(edge->colors().front(), ui::Color::whiteColor());
        EXPECT_EQ(edge->colors().back().alpha(), 0);
        EXPECT_EQ(edge->locations(), c.locations);
        // A view added later still lies under it.
        auto late = ui::make<ui::View>(ui::Rect(0, 200, 300, 10));
        // Placed at the visible top and as black as the content, so it would darken the pixel
        // checked below if it were drawn above the edge.
        late->setBackgroundColor(ui::Color::black());
        list->addSubview(late);
        const QImage image = ui::OffscreenHost(root, {300, 500}, 1).render(ui::Color::black());
        // A soft fade has already begun by this row, so it is nearly white rather than 255. Two
        // points past the extent the content must be untouched.
        EXPECT_GT(qGray(image.pixel(150, 1)), 230);
        EXPECT_EQ(qGray(image.pixel(150, int(c.extent) + 2)), 0);
        // Hiding keeps the layer and only stops it showing, so the pointer taken earlier stays
        // valid.
        list->setTopEdgeEffectHidden(true);
        EXPECT_TRUE(edge->isHidden());
        EXPECT_EQ(qGray(ui::OffscreenHost(root, {300, 500}, 1).render(ui::Color::black()).pixel(150, 1)), 0);
    }
}

// Insets summed along other paths of a layout differ in their last bits, and a frame far down a long list loses
// its height's: the edge keeps its drawing through both, and a change of a fraction of a point still shows in the
// next frame as in a fresh one.
TEST_F(ScrollViewTest, AnInsetOrPlaceDriftingInItsLastBitsKeepsTheTopEdgesDrawingAndARealChangeShows) {
    const struct {
        ui::ScrollEdgeEffectStyle style;
        double hold;
    } cases[] = {{ui::ScrollEdgeEffectStyle::Automatic, 0}, {ui::ScrollEdgeEffectStyle::Hard, 0}, {ui::ScrollEdgeEffectStyle::Soft, 136}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        auto root = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
        auto list = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
        root->addSubview(list);
        list->setBackgroundColor(ui::Color::whiteColor());
        list->setContentSize({300, 20000});
        auto content = ui::make<ui::View>(ui::Rect(0, 0, 300, 20000));
        content->setBackgroundColor(ui::Color::black());
        list->addSubview(content);
        list->setTopEdgeEffectStyle(c.style);
        list->setTopEdgeEffectHidden(false);
        list->setContentOffset({0, 300});
        const auto edge = list->topEdgeEffectLayer();
        ASSERT_TRUE(edge);
        // Kept for all the frames of a case, so that what it redraws from one frame to the next
        // can be compared with a host that starts afresh.
        ui::OffscreenHost host(root, {300, 500}, 1);
        // Scrolled to places between points where the edge reaches past a power of two, it keeps its size to the bit.
        list->setContentInset({20.875, 0, 0, 0});
        root->layoutIfNeeded();
        const auto scrolled = edge->contentsStamp();
        const double size = edge->bounds().height();
        // With the soft extent of 20.875 + 24 = 44.875, these offsets put the lower edge past
        // 2048, 4096 and 1024. Doubles are spaced twice as widely there, so a height worked out as
        // bottom minus top would change in its last bits.
        for (const double offset : {2040.7, 4090.1, 1020.17}) {
            list->setContentOffset({0, offset});
            root->layoutIfNeeded();
            EXPECT_EQ(edge->bounds().height(), size) << offset;
            EXPECT_EQ(edge->contentsStamp(), scrolled) << offset;
        }
        const double inset = 199;
        list->setContentInset({inset, 0, 0, 0});
        list->setTopEdgeEffectHold(c.hold);
        root->layoutIfNeeded();
        host.renderFrame();
        const auto drawn = edge->contentsStamp();
        // One representable step down, two up, and about four up: near 199 neighbouring doubles
        // lie some 2.8e-14 apart.
        for (const double drifted : {std::nextafter(inset, 0.0), std::nextafter(std::nextafter(inset, 1e9), 1e9), inset + 1.1e-13}) {
            list->setContentInset({drifted, 0, 0, 0});
            // The hold drifts along with the inset, but 0 stays 0, since that means no hold at
            // all.
            list->setTopEdgeEffectHold(c.hold > 0 ? c.hold + (drifted - inset) : 0);
            root->layoutIfNeeded();
            EXPECT_EQ(edge->contentsStamp(), drawn) << drifted - inset;
        }
        // Both changes are exact in binary, so the heights below can be compared without a
        // tolerance.
        for (const double moved : {inset + 0.25, inset - 1.0 / 64}) {
            list->setContentInset({moved, 0, 0, 0});
            list->setTopEdgeEffectHold(c.hold > 0 ? c.hold + (moved - inset) : 0);
            root->layoutIfNeeded();
            const QImage next = host.renderFrame();
            // An edge that wrongly kept its old drawing would differ here from the one a new host
            // paints.
            EXPECT_EQ(next, ui::OffscreenHost(root, {300, 500}, 1).render()) << moved;
            // The edge reaches past the larger of inset and hold. With 199.25 and a hold of 136.25
            // the inset decides, giving 199.25 + 24 = 223.25.
            EXPECT_EQ(edge->frame().height(), std::max(moved, c.hold > 0 ? c.hold + (moved - inset) : 0) +
                                                  (c.style == ui::ScrollEdgeEffectStyle::Hard ? ui::ScrollView::hardEdgeExtent
                                                                                              : ui::ScrollView::softEdgeExtent));
        }
    }
}

// Content under a bar bound at the bottom fades into the background beneath it while more content lies
// below, and shows plainly once the bar's interaction is removed or the content has reached its end.
TEST_F(ScrollViewTest, TheBottomEdgeEffectFadesContentUnderTheBoundElements) {
    auto root = ui::make<ui::View>(ui::Rect(0, 0, 300, 500));
    auto list = ui::make<ui::ScrollView>(ui::Rect(0, 0, 300, 500));
    root->addSubview(list);
    list->setBackgroundColor(ui::Color::whiteColor());
    list->setContentSize({300, 2000});
    auto content = ui::make<ui::View>(ui::Rect(0, 0, 300, 2000));
    content->setBackgroundColor(ui::Color::black());
    list->addSubview(content);
    // A sibling over the list, not part of its content, so it stays put while the list scrolls. It
    // is given no background, so the pixels beneath show the list.
    auto bar = ui::make<ui::View>(ui::Rect(0, 420, 300, 80));
    root->addSubview(bar);
    const auto pictured = [&] { return ui::OffscreenHost(root, {300, 500}, 1).render(ui::Color::black()); };
    ui::ScrollEdgeElementContainerInteraction interaction(list);
    // Naming the scroll view is not enough to make the layer; that waits until a container is
    // bound.
    EXPECT_EQ(list->bottomEdgeEffectLayer(), nullptr);
    EXPECT_EQ(qGray(pictured().pixel(150, 498)), 0);

    interaction.addTo(bar);
    root->layoutIfNeeded();
    EXPECT_EQ(interaction.view(), bar);
    const auto edge = list->bottomEdgeEffectLayer();
    ASSERT_TRUE(edge);
    // The bar's 80 points plus 24 above it make 104, so at offset 0 the edge covers 396 to 500.
    const double extent = 80 + ui::ScrollView::softEdgeExtent;
    EXPECT_EQ(edge->frame(), ui::Rect(0, 500 - extent, 300, extent));
    EXPECT_EQ(edge->opacity(), 1);
    // The reverse of the top edge: clear at its upper end and full ground at the visible bottom.
    EXPECT_EQ(edge->colors().front().alpha(), 0);
    EXPECT_EQ(edge->colors().back(), ui::Color::whiteColor());
    QImage image = pictured();
    EXPECT_GT(qGray(image.pixel(150, 498)), 230);
    EXPECT_EQ(qGray(image.pixel(150, int(500 - extent) - 2)), 0);

    // Scrolled, it keeps to the visible bottom; at the end of the content nothing lies below.
    list->setContentOffset({0, 700});
    root->layoutIfNeeded();
    EXPECT_EQ(edge->frame(), ui::Rect(0, 1200 - extent, 300, extent));
    // 1500 + 500 reaches the content's 2000, so the effect turns transparent although the bar is
    // still bound.
    list->setContentOffset({0, 1500});
    root->layoutIfNeeded();
    EXPECT_EQ(edge->opacity(), 0);
    EXPECT_EQ(qGray(pictured().pixel(150, 498)), 0);

    // Back where more content lies below; at the end the edge would be clear anyway and removal
    // would prove nothing.
    list->setContentOffset({0, 0});
    interaction.remove();
    root->layoutIfNeeded();
    EXPECT_EQ(interaction.view(), nullptr);
    EXPECT_TRUE(edge->isHidden());
    EXPECT_EQ(qGray(pictured().pixel(150, 498)), 0);
}

TEST_F(ScrollViewTest, ZoomScalesTheViewWithinItsLimitsAroundTheAnchor) {
    auto zoom = std::make_shared<ZoomDelegate>();
    scroll->addSubview(zoom->content);
    scroll->setDelegate(zoom);
    scroll->setContentSize({300, 500});
    // The limit starts at 1, which would hold the zoom at its present scale.
    scroll->setMaximumZoomScale(3);
    scroll->beginZooming();
    scroll->zoomTo(2, {150, 250});
    EXPECT_EQ(scroll->contentSize(), ui::Size(600, 1000));
    // The content point under the anchor moves from (150, 250) to (300, 500) at scale 2; taking
    // the anchor away leaves the offset (150, 250).
    EXPECT_EQ(scroll->contentOffset(), Point(150, 250));  // the middle stays in the middle
    // The scale is absolute, not a factor on the present 2, and is cut to the maximum of 3: the
    // view becomes 300 * 3 by 500 * 3.
    scroll->zoomTo(7, {0, 0});
    EXPECT_EQ(scroll->zoomScale(), 3);
    EXPECT_EQ(zoom->content->frame(), ui::Rect(0, 0, 900, 1500));
    scroll->endZooming();
}

}  // namespace
