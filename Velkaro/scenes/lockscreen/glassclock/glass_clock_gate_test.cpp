/*
 * Drives the gate on a virtual clock, with an update that either answers inside the call or keeps
 * the completion for the test to call later. The tests then check how often finish ran and the
 * label's alpha, where 0.8 means untouched or restored and 0 means hidden.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_gate.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/controls/label.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

class GlassClockGateTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    foundation::Lifetime step;
    std::shared_ptr<ui::Label> label = ui::make<ui::Label>();
    int finishes = 0;
    GlassClock::Completion pending;

    void open(bool useGlass, std::optional<bool> answerAtOnce = std::nullopt) {
        // An alpha other than 1 shows that the label gets its former value back, not just full
        // opacity.
        label->setAlpha(0.8);
        GlassClockGate::open(
            useGlass, label,
            [&](GlassClock::Completion completion) {
                if (answerAtOnce)
                    completion(*answerAtOnce);
                else
                    pending = std::move(completion);
            },
            step.token(), [&] { ++finishes; });
    }
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds); }
};

TEST_F(GlassClockGateTest, WithoutGlassTheSetUpFinishesAtOnceAndTheLabelStays) {
    open(false);
    EXPECT_EQ(finishes, 1);
    EXPECT_DOUBLE_EQ(label->alpha(), 0.8);
}

TEST_F(GlassClockGateTest, ShownGlassKeepsTheLabelHiddenAndFinishesOnce) {
    open(true, true);
    EXPECT_EQ(finishes, 1);
    EXPECT_DOUBLE_EQ(label->alpha(), 0);
    // Runs past the two-second wait, whose timer must neither finish again nor show the label.
    pump(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_DOUBLE_EQ(label->alpha(), 0);
}

TEST_F(GlassClockGateTest, FailedGlassBringsThePlainLabelBack) {
    open(true, false);
    EXPECT_EQ(finishes, 1);
    EXPECT_DOUBLE_EQ(label->alpha(), 0.8);
}

TEST_F(GlassClockGateTest, ARenderLaterThanTwoSecondsFindsTheSetUpFinished) {
    open(true);
    pump(1.9);
    EXPECT_EQ(finishes, 0);
    EXPECT_DOUBLE_EQ(label->alpha(), 0);
    // 1.9 + 0.2 = 2.1 seconds, just past the wait.
    pump(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_DOUBLE_EQ(label->alpha(), 0.8);
    pending(true);
    EXPECT_EQ(finishes, 1);
}

TEST_F(GlassClockGateTest, OnceTheStepHasEndedNeitherTheWaitNorTheRenderFinishesIt) {
    open(true);
    step.end();
    pump(3);
    pending(false);
    EXPECT_EQ(finishes, 0);
    // Still hidden, since restoring the label is bound to the step as well.
    EXPECT_DOUBLE_EQ(label->alpha(), 0);
}

}  // namespace
}  // namespace velkaro
