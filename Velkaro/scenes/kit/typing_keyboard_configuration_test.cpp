/*
 * Applies configurations to a real keyboard controller and reads the result back from its public
 * state. One test compares the pads, one checks that changed padding causes a new layout, and one
 * applies two steps in a row to separate what a step resets from what it leaves alone. They share
 * a fixture that gives the keyboard a frame and lays it out before any configuration is applied.
 */
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"

#include "Velkaro/engine/screen_host.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Pad = TypingKeyboardConfiguration::Pad;

class TypingKeyboardConfigurationTest : public ::testing::Test {
protected:
    // The height of 300 stays fixed during a test, so a change in the forwarding view's height
    // comes from the configuration and not from a new frame.
    void SetUp() override {
        keyboard->view()->setFrame({0, 0, ui::Device::current().screenSize().width, 300});
        keyboard->view()->layoutIfNeeded();
    }
    void apply(const TypingKeyboardConfiguration& configuration) { applyTypingKeyboardConfiguration(*keyboard, configuration, *ScreenHost::detached()); }
    bool barIconsShown() const {
        // Null icons are skipped, just as they are when the configuration shows or hides them.
        for (const auto& icon : {keyboard->emojiXImageView, keyboard->micXImageView})
            if (icon && icon->isHidden()) return false;
        return true;
    }

    std::shared_ptr<VirtualKeyboardViewController> keyboard = ui::make<VirtualKeyboardViewController>();
};

TEST_F(TypingKeyboardConfigurationTest, EachPadShowsItsPictureAndOnlyTheNumberPadKeepsThePage) {
    struct Case {
        Pad pad;
        bool picture;
        bool popups;
        bool lettersPage;
    };
    // The letters and the phone pad end on the letters page; the number pad stays on the numbers
    // page it started from.
    const Case cases[] = {{Pad::letters, false, true, true}, {Pad::phone, true, false, true}, {Pad::number, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pad));
        // Each case gets a new keyboard so that no state carries over. The test framework runs
        // SetUp only once per test, so it is called by hand for the replacement.
        keyboard = ui::make<VirtualKeyboardViewController>();
        SetUp();
        keyboard->setMode(Keyboard::numbersPage);
        // Sets the starting page explicitly: a keyboard already on letters could not show whether
        // the pad turned the page.
        keyboard->currentMode = Keyboard::numbersPage;
        TypingKeyboardConfiguration configuration;
        configuration.pad = c.pad;
        apply(configuration);
        EXPECT_EQ(!keyboard->overlayImageView->image().isNull(), c.picture);
        EXPECT_EQ(barIconsShown(), !c.picture);
        EXPECT_EQ(keyboard->enablePopup, c.popups);
        EXPECT_EQ(keyboard->currentMode == Keyboard::lettersPage, c.lettersPage);
    }
}

// The next step's padding stands the key rows anew, though the keyboard's frame stays where it was.
TEST_F(TypingKeyboardConfigurationTest, ANewBottomPaddingLaysTheKeysOutAgainAtTheSameFrame) {
    TypingKeyboardConfiguration padded;
    padded.keysBottomPadding = 12;
    apply(padded);
    keyboard->view()->layoutIfNeeded();
    const double paddedKeys = keyboard->forwardingView->frame().height();
    // The default padding of 0 differs from the 12 in place, and that difference is what requests
    // the layout.
    apply(TypingKeyboardConfiguration{});
    keyboard->view()->layoutIfNeeded();
    // The padding is taken off the key area, so removing 12 points gives the forwarding view 12
    // points more.
    EXPECT_DOUBLE_EQ(keyboard->forwardingView->frame().height(), paddedKeys + 12);
}

// A keyboard reused for the next step: what the step before set up goes, what the new step leaves
// open stays.
TEST_F(TypingKeyboardConfigurationTest, TheNextStepReplacesTheLastOneButKeepsWhatItLeavesOpen) {
    TypingKeyboardConfiguration first;
    first.darkMode = true;
    first.pad = Pad::phone;
    first.freeInput = false;
    first.password = true;
    first.charactersPerTouch = 3;
    first.touchesType = false;
    first.spaceTypesPeriod = true;
    first.invisible = true;
    first.hidden = true;
    first.background = ui::Color::white(0.2);
    first.caretColor = ui::Color::systemBlue();
    first.topCornerRadius = 24;
    first.keysBottomPadding = 12;
    // Set directly on the keyboard, as if the user had left the emoji page open and a word half
    // typed; apply has to drop both.
    keyboard->emojiMode = true;
    keyboard->customCurrentText = QStringLiteral("half");
    apply(first);
    EXPECT_FALSE(keyboard->emojiMode);
    EXPECT_TRUE(keyboard->customCurrentText.isEmpty());
    EXPECT_TRUE(keyboard->view()->isHidden());
    // Clear rather than the configured grey, because invisibility is applied after the background.
    EXPECT_EQ(keyboard->view()->backgroundColor(), ui::Color::clear());
    // Stops the test here if there are no subviews, since front() on an empty list is undefined.
    ASSERT_FALSE(keyboard->view()->subviews().empty());
    EXPECT_EQ(keyboard->view()->subviews().front()->alpha(), 0);
    EXPECT_EQ(keyboard->view()->layer()->cornerRadius(), 24);
    EXPECT_EQ(keyboard->caretView->backgroundColor(), ui::Color::systemBlue());
    EXPECT_TRUE(keyboard->layout->darkMode);
    EXPECT_EQ(keyboard->typing->typeAmount, 3);
    EXPECT_FALSE(keyboard->typing->enableFreeInput);
    EXPECT_TRUE(keyboard->useSpaceKeyForPeriod);
    EXPECT_FALSE(keyboard->typing->enableTap());

    TypingKeyboardConfiguration next;
    // Given outright, because an empty value would leave the subviews at the alpha of 0 from the
    // first step.
    next.invisible = false;
    next.background = ui::Color::whiteColor();
    apply(next);
    EXPECT_FALSE(keyboard->view()->isHidden());
    EXPECT_EQ(keyboard->view()->backgroundColor(), ui::Color::whiteColor());
    EXPECT_EQ(keyboard->view()->subviews().front()->alpha(), 1);
    // The new step names no pad, yet the phone picture goes and the icons return, because the
    // overlay is reset on every call.
    EXPECT_TRUE(keyboard->overlayImageView->image().isNull());
    EXPECT_TRUE(barIconsShown());
    EXPECT_FALSE(keyboard->layout->darkMode);
    EXPECT_EQ(keyboard->keysBottomPadding, 0);
    EXPECT_TRUE(keyboard->typing->enableFreeInput);
    EXPECT_FALSE(keyboard->useSpaceKeyForPeriod);
    // Left open by the new step: the password, the count per touch, the caret and the touches.
    EXPECT_TRUE(keyboard->typing->usePassword);
    EXPECT_EQ(keyboard->typing->typeAmount, 3);
    EXPECT_EQ(keyboard->caretView->backgroundColor(), ui::Color::systemBlue());
    EXPECT_FALSE(keyboard->typing->enableTap());
}

}  // namespace
}  // namespace velkaro
