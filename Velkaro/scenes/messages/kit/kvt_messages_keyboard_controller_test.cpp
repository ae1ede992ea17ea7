/*
 * Drives the keyboard controller with injected touches on a virtual clock and checks the frames it
 * reports and where the keyboard comes to rest. Each test builds its own stage, whose constructor
 * adds the views and the pan to the root, sets the trigger point, starts listening and only then
 * hands over the keyboard. A release that needs the settling animation is followed by settle(),
 * which pumps the main loop; frames set during a drag are checked straight away.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_keyboard_controller.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/text_view.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class FrameRecorder : public KvtMessagesKeyboardControllerDelegate {
public:
    void keyboardDidChangeFrame(KvtMessagesKeyboardController&, const ui::Rect& frame) override { frames.push_back(frame); }
    std::vector<ui::Rect> frames;
};

// An 800-point screen whose list pans, a 300-point keyboard shown at its bottom, a trigger point of 44.
struct KeyboardStage {
    // Declared first because the touch injector below is built from this clock. The stage also has
    // to own the composer, pan and recorder, which the controller holds only weakly.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 375, 800));
    std::shared_ptr<ui::TextView> composer = ui::make<ui::TextView>(ui::Rect(0, 460, 375, 36));
    std::shared_ptr<ui::View> keyboard = ui::make<ui::View>(ui::Rect(0, 500, 375, 300));
    std::shared_ptr<ui::PanGestureRecognizer> pan = std::make_shared<ui::PanGestureRecognizer>();
    std::shared_ptr<FrameRecorder> recorder = std::make_shared<FrameRecorder>();
    std::shared_ptr<KvtMessagesKeyboardController> controller =
        std::make_shared<KvtMessagesKeyboardController>(composer, root, pan, recorder);
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};

    KeyboardStage() {
        root->addSubview(composer);
        root->addSubview(keyboard);
        root->addGestureRecognizer(pan);
        controller->keyboardTriggerPoint = {0, 44};
        controller->beginListeningForKeyboard();
        controller->setKeyboardView(keyboard);
        root->layoutIfNeeded();
    }
    // Half a second of virtual time covers the controller's settle duration of 0.25 seconds.
    void settle() { foundation::pumpMainLoop(clock.clock(), 0.5, 1.0 / 60); }
};

TEST(KvtMessagesKeyboardControllerTest, ReportsFramesToDelegateAndAsNotification) {
    KeyboardStage stage;
    QRectF posted;
    foundation::Lifetime lifetime;
    foundation::NotificationCenter::defaultCenter().addObserver(
        KvtMessagesKeyboardController::keyboardDidChangeFrameNotification, lifetime.token(), [&](const foundation::Notification& note) {
            posted = note.userInfo.value(KvtMessagesKeyboardController::keyboardDidChangeFrameKey).toRectF();
        });
    stage.controller->keyboardViewFrameDidChange(ui::Rect(0, 480, 375, 320));
    EXPECT_EQ(stage.recorder->frames.back(), ui::Rect(0, 480, 375, 320));
    EXPECT_EQ(posted, QRectF(0, 480, 375, 320));
    // The frame reported above was 320 high but was never set on the view, which is still 300
    // high: 800 - 300 - 44 = 456, not 436.
    EXPECT_EQ(stage.controller->dismissThreshold(), 456);
    EXPECT_TRUE(stage.controller->keyboardIsVisible());
}

// The threshold is 456. Ending at 470 while moving down is past it, so the keyboard goes to 800
// and is hidden. Ending at 450 is short of it, so the top returns to 500. Ending at 470 after
// starting from 650 is past it too, but the upward speed brings the keyboard back.
TEST(KvtMessagesKeyboardControllerTest, ReleaseAroundTheThresholdTable) {
    struct Case {
        const char* name;
        double fromY, toY;
        double top;
        bool hidden;
    };
    const Case cases[] = {
        {"down past the threshold hides", 300, 470, 800, true},
        {"released above it comes back", 300, 450, 500, false},
        {"moving up past it comes back", 650, 470, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardStage stage;
        stage.fingers.pan({100, c.fromY}, {100, c.toY}, 0.3, 12);
        stage.settle();
        EXPECT_EQ(stage.keyboard->frame().y(), c.top);
        EXPECT_EQ(stage.keyboard->isHidden(), c.hidden);
    }
}

TEST(KvtMessagesKeyboardControllerTest, DragStaysBetweenShownAndHiddenAndABottomReleaseResetsAtOnce) {
    KeyboardStage stage;
    const int finger = stage.fingers.down({100, 400});
    // At the highest touch the wanted top is 100 + 44 = 144, which is held at 800 - 300 = 500.
    for (double y = 380; y >= 100; y -= 40) stage.fingers.move(finger, {100, y});
    EXPECT_EQ(stage.keyboard->frame().y(), 500) << "never above fully shown";
    // The last step is 770, where 770 + 44 = 814 is held at 800.
    for (double y = 500; y <= 790; y += 30) stage.fingers.move(finger, {100, y});
    EXPECT_EQ(stage.keyboard->frame().y(), 800) << "never below fully hidden";
    // The keyboard is already at 800, so the release hides it without an animation and no settle()
    // is needed.
    stage.fingers.up(finger, {100, 790});
    EXPECT_TRUE(stage.keyboard->isHidden());
}

}  // namespace
}  // namespace velkaro
