/*
 * Drives the newer keypad screen on a test stage with simulated fingers and pumped time, then
 * checks what it shows. The tests build a stage from cues, start it and fetch the shown screen;
 * those that dial touch one point of the page, because the cue's number decides which key comes
 * next. Key scales are read after a pump longer than the press or release animation. Registration
 * runs once for the suite, before a stage needs the screen.
 */
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = DialerOS26SceneViewController;

class DialerOS26Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    static std::shared_ptr<Cue> dialer(const QString& label, const QString& number) {
        return makeCue("Dialer", label, {setting("Number to Dial", text(number))});
    }
    // Four points below the number, at mid width. The same point serves for every digit, so the
    // tests also show that the place touched doesn't pick the key.
    static ui::Point page(Screen& screen) { return {screen.view()->bounds().midX(), screen.numberLabel->frame().maxY() + 4}; }
};

TEST_F(DialerOS26Test, KeysGrowUnderTheFingerAndOnlyTheDigitsShow) {
    ScreenStage stage({dialer("a", "+1 (555) 123-4567"), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // A number with nothing typed is a single space, not an empty string.
    EXPECT_EQ(screen->numberLabel->text(), " ");
    const ui::Point at = page(*screen);
    // One entry for each touch. The plus takes no touch of its own and never shows, and the
    // bracket is already closed while the area code is part typed, so two digits give "1 (5 ) ".
    for (const char* expected : {"1", "1 (5 ) ", "1 (55 ) ", "1 (555) ", "1 (555) 1", "1 (555) 12", "1 (555) 123",
                                 "1 (555) 123-4", "1 (555) 123-45", "1 (555) 123-456", "1 (555) 123-4567"}) {
        // Only the last character of the pending token names the key to light. It is read before
        // the touch, because lifting the finger moves the sequence on.
        const auto key = screen->buttonForCharacter(screen->sequence().next().right(1));
        ASSERT_TRUE(key);
        const int finger = stage.fingers().down(at);
        // 0.2 s outlasts the 0.1 s press, so the disc has reached its full scale; the 1 s after
        // lifting outlasts the 0.38 s spring.
        stage.pump(0.2);
        EXPECT_NEAR(key->circleView()->transform().a, DialerPadButton::pressedScale, 1e-9) << expected;
        stage.fingers().up(finger, at);
        stage.pump(1);
        EXPECT_NEAR(key->circleView()->transform().a, 1, 1e-9);
        EXPECT_EQ(screen->numberLabel->text(), expected);
    }
    EXPECT_EQ(screen->deleteButton->alpha(), 1);
    EXPECT_EQ(screen->addContactButton->alpha(), 1);
    EXPECT_EQ(screen->addNumberLabel->alpha(), 0);
    // The touch after the last key shows the call key pressed, lets it go and then ends the step.
    const int finger = stage.fingers().down(at);
    stage.pump(0.05);
    EXPECT_EQ(screen->callButton->image(ui::ControlStateNormal).pixels(), screen->callButtonHighlightedImage.pixels());
    stage.fingers().up(finger, at);
    // The test's own pointer keeps the screen alive after the stage has moved on, so its images
    // can still be compared.
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
    EXPECT_EQ(screen->callButton->image(ui::ControlStateNormal).pixels(), screen->callButtonNormalImage.pixels());
}

TEST_F(DialerOS26Test, StarAndHashNeverLightAndDeletingTheLastDigitHidesTheControls) {
    ScreenStage stage({dialer("a", "*#25#")}, Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Two touches are enough to show both digits, so the leading "*#" uses up none.
    stage.tap(page(*screen));
    stage.tap(page(*screen));
    stage.pump(1);
    EXPECT_EQ(screen->numberLabel->text(), "25");
    for (const char* unlit : {"*", "#"}) EXPECT_NEAR(screen->buttonForCharacter(unlit)->circleView()->transform().a, 1, 1e-9);
    stage.tap(*screen->deleteButton);
    EXPECT_EQ(screen->numberLabel->text(), "2");
    stage.tap(*screen->deleteButton);
    // Taking back the last digit hides the controls; the pump gives that time to finish before
    // their alpha is read.
    stage.pump(0.3);
    EXPECT_EQ(screen->numberLabel->text(), " ");
    EXPECT_EQ(screen->deleteButton->alpha(), 0);
    EXPECT_EQ(screen->addContactButton->alpha(), 0);
}

TEST_F(DialerOS26Test, SizesFollowTheWidthFromA413PointScreen) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        // The device is chosen before the stage is built, so the screen is laid out at that
        // model's width.
        const ui::ScopedDevice device(*ui::Device::preset(model));
        ScreenStage stage({dialer("a", "5")}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        // Every size below is a reference size times this factor: at 0.9 the keys are 73.5 pt wide
        // and the number's font is 36 pt.
        const double f = screen->view()->bounds().size.width / DialerOS26Layout::referenceWidth;
        EXPECT_NEAR(screen->buttons.front()->frame().size.width, DialerPadButton::referenceKeySize * f, 0.01) << model;
        EXPECT_NEAR(screen->callButton->frame().size.width, DialerPadButton::referenceKeySize * f, 0.01) << model;
        EXPECT_NEAR(screen->numberLabel->font().pointSize(), 40 * f, 1e-9) << model;
        EXPECT_NEAR(screen->callButton->layer()->cornerRadius(), screen->callButton->bounds().size.height / 2, 1e-9);
        // Keys and the call key sit above the tab bar, inside the screen.
        EXPECT_LE(screen->callButton->frame().maxY(), screen->tabBar->frame().origin.y + 1e-6) << model;
        // The key's frame is relative to its own parent, so its bounds are converted to the
        // screen's view before being compared with the label.
        EXPECT_GE(screen->buttons.front()->convertRect(screen->buttons.front()->bounds(), screen->view().get()).origin.y,
                  screen->numberLabel->frame().maxY() - 1e-6);
    }
}

TEST_F(DialerOS26Test, EverySetUpRetitlesTheTabsInTheLanguageAndEmptiesTheNumber) {
    // Twice in a row, then back after another screen.
    ScreenStage stage({dialer("A1", "12"), dialer("A2", "12"), makeCue("Instructions", "other"), dialer("A3", "12")}, Appearance::os26);
    stage.start();
    const auto first = stage.shown<Screen>();
    ASSERT_TRUE(first);
    for (const char* label : {"A1", "A2", "other", "A3"}) {
        ASSERT_EQ(stage.current(), label);
        if (QString::fromLatin1(label) != "other") {
            const auto screen = stage.shown<Screen>();
            // The same screen object serves each dialer step, so text or controls left over from
            // the step before would show up here.
            ASSERT_EQ(screen, first) << label;
            EXPECT_EQ(screen->numberLabel->text(), " ");
            EXPECT_EQ(screen->deleteButton->alpha(), 0);
            EXPECT_EQ(screen->tabBar->items()[3]->title(), stage.scene().player->language->keypadTitle());
            stage.tap(page(*screen));
            // One touch gives "1" each time, which shows that the sequence started over rather
            // than going on to the "2".
            EXPECT_EQ(screen->numberLabel->text(), "1");
        }
        stage.next();
    }
    ScreenStage german({dialer("a", "1")}, Appearance::os26);
    // The language has to be in place before the start, since the tabs take their titles while the
    // screen is set up.
    german.scene().player->language = std::make_shared<GermanLanguage>();
    german.start();
    const auto screen = german.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tabBar->items()[0]->title(), GermanLanguage().favorites());
}

}  // namespace
}  // namespace velkaro
