#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_test_cues.h"
#include "Velkaro/scenes/media/camera/camera_scene_test_support.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_cue.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Whether the picture of the stage shows the status bar's time: the bar and the views around the time
// let it show, and its text is drawn.
bool showsClock(ScreenStage& stage) {
    const auto host = std::dynamic_pointer_cast<ChromeStatusBarHost>(stage.scene().root->statusBar());
    if (!host) return false;
    for (std::shared_ptr<const ui::View> view = host->bar()->timeLabel; view; view = view->superview()) {
        if (view->isHidden() || view->alpha() == 0) return false;
    }
    const QImage frame = stage.render();
    const double scale = frame.width() / stage.window()->bounds().width();
    return showsText(frame, *host->bar()->timeLabel, *stage.window(), scale);
}

// A step that hides the status bar (an open menu, a forced landscape, a full-screen camera) hides it for
// itself alone: the plain conversation after it shows the time, whether it says "StatusBar" or not.
TEST(StatusBarSteps, TheBarAHidingStepTookComesBackWithTheNextCue) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
    installPlayerScreens();
    testsupport::TempFolder folder;
    foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("preferences.ini")));
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Cue>()> step;
        // Presses that take the step as far as it hides the bar.
        int presses;
    };
    const Case cases[] = {
        {"the camera's menu", [&] { return messagesConversationCue(folder, "step", "Me\t<camera>Hi\nAnna\tNice\n"); }, 1},
        {"the recorder's menu", [&] { return messagesConversationCue(folder, "step", "<audio,3,Me>\tVoice\nAnna\tHi\n"); }, 1},
        {"a forced landscape",
         [&] { return messagesConversationCue(folder, "step", "Me\tHello\nAnna\tHi\n", {setting("Force Orientation", choice("Landscape Left"))}); }, 0},
        {"the full-screen video camera", [] { return makeCue("VideoCamera", "step"); }, 0},
    };
    const QStringList plainSettings[] = {{}, {setting("StatusBar", choice("Black"))}};
    for (const Case& c : cases) {
        for (const QStringList& plain : plainSettings) {
            SCOPED_TRACE(std::string(c.name) + (plain.isEmpty() ? ", then a cue without \"StatusBar\"" : ", then \"StatusBar\" \"Black\""));
            CameraSceneFixture camera;
            camera.play({c.step(), messagesConversationCue(folder, "plain", "Me\tHello\nAnna\tHi\n", plain)});
            ScreenStage& stage = *camera.stage;
            for (int press = 0; press < c.presses; ++press) {
                stage.key(Qt::Key_Down);
                stage.pump(1);
            }
            EXPECT_FALSE(showsClock(stage)) << "the step shows the bar";
            stage.next();
            ASSERT_EQ(stage.current(), "plain");
            EXPECT_TRUE(showsClock(stage));
        }
    }
    foundation::Preferences::setStandard(nullptr);
}

// With "Use Transition" the OS13 notification screen's end, by a tap or by the next-step command, hands the
// bar to the next screen at once: that cue's "None" takes the bar away in its first frame. Without the switch
// the bar fades out.
TEST(StatusBarSteps, AfterAnOS13TransitionTheNextScreensBarChangesAtOnce) {
    const ui::ScopedDevice device(*ui::Device::preset("iPhone16,1"));
    installPlayerScreens();
    for (const bool transition : {true, false}) {
        for (const bool byTap : {true, false}) {
            SCOPED_TRACE(std::string(transition ? "with" : "without") + " the transition, " + (byTap ? "a tap" : "the command"));
            ScreenStage stage({NotificationScreenTestCues::notification("list", {setting("Use Transition", toggle(transition)),
                                                                                setting("Tap to continue", toggle(true))}),
                               makeCue("Instructions", "next", {setting("StatusBar", choice("None"))})},
                              Appearance::os13);
            stage.start();
            const auto host = std::dynamic_pointer_cast<ChromeStatusBarHost>(stage.scene().root->statusBar());
            ASSERT_TRUE(host);
            const auto opacity = [&] { return host->bar()->layer()->presentationLayer()->opacity(); };
            ASSERT_EQ(opacity(), 1);
            const ui::Rect bounds = stage.window()->bounds();
            if (byTap) stage.fingers().tap({bounds.midX(), bounds.midY()});
            else stage.scene().root->goToNextStep();
            stage.pump(0.02);
            ASSERT_EQ(stage.current(), "next");
            if (transition) {
                EXPECT_EQ(opacity(), 0);
            } else {
                EXPECT_GT(opacity(), 0.5);
            }
            stage.pump(1);
            EXPECT_EQ(opacity(), 0);
        }
    }
}

}  // namespace
}  // namespace velkaro
