/*
 * Checks the scroll animator by the exact order of its callbacks, recorded as strings in calls.
 * drag sets a start and one new position, finish lets go, and the virtual clock is advanced by
 * hand so that transitions can end. The tests cover the half-way commit, the release speed, the
 * mirrored expansion and a reset in mid-transition.
 */
#include "Velkaro/scenes/media/web/scroll_animator.h"

#include "platform/foundation/clock.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The callbacks in the order they came, with the progress they were given.
class ScrollAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator->onUpdate = [this](double x) { calls << QStringLiteral("update %1").arg(x); };
        animator->onUpdateParam = [this](double x) { calls << QStringLiteral("param %1").arg(x); };
        animator->onLayout = [this] { calls << QStringLiteral("layout"); };
        animator->onComplete = [this](bool collapsed) { calls << (collapsed ? QStringLiteral("collapsed") : QStringLiteral("expanded")); };
    }
    // A drag up (positive) or down by distance points.
    void drag(double distance) {
        // Starting at 300 shows that only the difference counts: drag(99) passes 201, which makes
        // 99 of 200 points.
        animator->startOffset = 300;
        animator->update(300 - distance);
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScrollAnimator> animator = ScrollAnimator::make();
    QStringList calls;
};

TEST_F(ScrollAnimatorTest, HalfTheDistanceCommitsTheCollapse) {
    drag(99);
    ASSERT_TRUE(animator->collapseAnimation);
    EXPECT_DOUBLE_EQ(animator->collapseAnimation->fractionComplete(), 0.495);
    EXPECT_FALSE(animator->collapseAnimation->isRunning());
    EXPECT_FALSE(animator->isCollapsed);
    // These three come from making the transition: constants first, then the animated properties
    // and the layout. Scrubbing itself reports nothing.
    EXPECT_EQ(calls, QStringList({"update 1", "param 1", "layout"}));
    // From 300 to 200 is 100 points, exactly half of 200, so this commits.
    animator->update(200);
    EXPECT_TRUE(animator->isCollapsed);
    // One second is ten times the 0.1 second transition, so it surely ends.
    clock.advance(1);
    EXPECT_EQ(calls.mid(3), QStringList({"update 1", "param 1", "layout", "collapsed"}));
    // Up again while collapsed, or down while expanded, changes nothing; the transition has ended.
    calls.clear();
    animator->update(100);
    animator->finish(0);
    EXPECT_TRUE(calls.isEmpty());
    calls.clear();
    animator->reset();
    drag(-50);
    EXPECT_FALSE(animator->expandAnimation);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ScrollAnimatorTest, AReleaseFasterThan700PointsASecondCommits) {
    // The limit itself does not commit, and the sign of the velocity makes no difference.
    const std::pair<double, bool> cases[] = {{700, false}, {-700, false}, {700.5, true}, {-700.5, true}};
    for (const auto& [velocity, commits] : cases) {
        SCOPED_TRACE(velocity);
        animator->reset();
        // 50 of 200 points is 0.25, below half, so only the speed of the release can commit.
        drag(50);
        calls.clear();
        animator->finish(velocity);
        clock.advance(1);
        EXPECT_FALSE(animator->collapseAnimation);
        EXPECT_EQ(animator->isCollapsed, commits);
        if (commits) {
            EXPECT_EQ(calls, QStringList({"update 1", "param 1", "layout", "collapsed"}));
        } else {
            // The snap-back: where it stood, then the start, animated back without a completion.
            EXPECT_EQ(calls, QStringList({"update 0.25", "update 0", "param 0", "layout"}));
        }
    }
}

TEST_F(ScrollAnimatorTest, ExpandingMirrorsCollapsing) {
    drag(100);
    clock.advance(1);
    calls.clear();
    drag(-40);
    ASSERT_TRUE(animator->expandAnimation);
    EXPECT_DOUBLE_EQ(animator->expandAnimation->fractionComplete(), 0.2);
    EXPECT_EQ(calls, QStringList({"update 0", "param 0", "layout"}));
    calls.clear();
    animator->finish(0);
    EXPECT_TRUE(animator->isCollapsed);
    // Let go at 0.2 of the way to expanded, the bar stood at progress 0.8 and goes back to 1.
    EXPECT_EQ(calls, QStringList({"update 0.8", "update 1", "param 1", "layout"}));
    calls.clear();
    drag(-120);
    EXPECT_FALSE(animator->isCollapsed);
    // 120 points is 0.6 and has already committed, so the release finishes it at once, without the
    // clock moving.
    animator->finish(0);
    EXPECT_EQ(calls.last(), "expanded");
}

TEST_F(ScrollAnimatorTest, AResetDuringATransitionStopsItSilently) {
    drag(150);
    ASSERT_TRUE(animator->isCollapsed);
    calls.clear();
    animator->reset();
    clock.advance(1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(animator->isCollapsed);
    EXPECT_FALSE(animator->collapseAnimation);
    // A reset keeps the drag's settings and clears only the transitions and the collapsed state.
    EXPECT_DOUBLE_EQ(animator->maximumScrollOffset, 200);
    EXPECT_DOUBLE_EQ(animator->startOffset, 300);
}

}  // namespace
}  // namespace velkaro
