/*
 * Checks the failed call on a test stage: the geometry by phone model, the texts and pictures by
 * look, and the end of the step by a tap. The fixture registers the screen once for the suite and
 * makes the cues, while each test starts its own stage and reads the shown screen's parts.
 */
#include "Velkaro/scenes/calls/failed/call_failed_scene_view_controller.h"

#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = CallFailedSceneViewController;

class CallFailedTest : public ::testing::Test {
protected:
    // The registration is shared by the suite's tests and has to be in place before a stage asks
    // for the screen.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // The caller's name can be set to the cue's label, which lets a test tell from the screen
    // alone which cue is showing.
    std::shared_ptr<Cue> failed(const QString& label, const QString& caller = QStringLiteral("Mum")) {
        return calls.make("CallFailed", label, {setting("Caller name", text(caller))});
    }

    CallTestCues calls;
};

TEST_F(CallFailedTest, ButtonsAreLargerOnTheMaxPhones) {
    for (const auto& [model, side] : {std::pair{"iPhone16,2", 86.0}, std::pair{"iPhone16,1", 82.0}, std::pair{"iPhone12,8", 82.0}}) {
        SCOPED_TRACE(model);
        // The device is replaced before the stage is built, since the button side is read from the
        // device while the view loads.
        const ui::ScopedDevice device(*ui::Device::preset(model));
        ScreenStage stage({failed("a")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        for (const auto& button : {screen->cancelButton, screen->callBackButton}) {
            EXPECT_DOUBLE_EQ(button->frame().width(), side);
            EXPECT_DOUBLE_EQ(button->frame().height(), side);
        }
        const double width = screen->view()->bounds().width();
        EXPECT_DOUBLE_EQ(screen->cancelButton->frame().minX(), 36);
        EXPECT_DOUBLE_EQ(screen->callBackButton->frame().maxX(), width - 36);
        EXPECT_DOUBLE_EQ(screen->cancelLabel->frame().minY(), screen->cancelButton->frame().maxY() + 8);
        // Only the middle is compared, as the caption's width follows its text and may differ from
        // the button's.
        EXPECT_DOUBLE_EQ(screen->callBackLabel->frame().midX(), screen->callBackButton->frame().midX());
    }
}

TEST_F(CallFailedTest, ShowsTheCallerTheFailureAndBothButtonPictures) {
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os26}) {
        ScreenStage stage({failed("a", QStringLiteral("Dad"))}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->callerNameLabel()->text(), "Dad");
        EXPECT_EQ(screen->callerTypeLabel()->text(), "Call Failed");
        EXPECT_EQ(screen->cancelLabel->text(), "Cancel");
        EXPECT_EQ(screen->callBackLabel->text(), "Call Back");
        EXPECT_FALSE(screen->cancelButton->image(ui::ControlStateNormal).isNull());
        EXPECT_FALSE(screen->callBackButton->image(ui::ControlStateNormal).isNull());
    }
}

// Either button ends the step once, with no other effect, in every arrival of the cached screen.
TEST_F(CallFailedTest, EitherButtonEndsTheStepOnce) {
    // Pointers to the members let one body run for both buttons; the button itself is taken from
    // the shown screen at the time of the tap.
    for (const auto pick : {&Screen::cancelButton, &Screen::callBackButton}) {
        forEachArrival([this](const QString& label) { return failed(label, label); },
                       [pick](ScreenStage& stage, Arrival) {
                           const auto screen = stage.shown<Screen>();
                           ASSERT_TRUE(screen);
                           const QString label = stage.current();
                           EXPECT_EQ(screen->callerNameLabel()->text(), label);
                           // The label that should follow one single end: A1 leads to A2 and A2 to
                           // other. If the tap on A1 ended the step twice, the stage would already
                           // stand at other.
                           const QString next = label == "A1" ? "A2" : label == "A2" ? "other" : "after";
                           stage.tap(*((*screen).*pick));
                           stage.pump(1);
                           EXPECT_EQ(stage.current(), next);
                       });
    }
}

}  // namespace
}  // namespace velkaro
