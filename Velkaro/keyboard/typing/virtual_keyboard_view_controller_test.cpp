/*
 * Drives the typing keyboard with synthetic taps on a virtual clock and checks the text it reports
 * when the touched keys type, when a prepared script types and when dictation types. The fixture
 * lays out one keyboard and records what reaches inputCallback, which is the whole text so far and
 * not the single character. The table test builds a new keyboard per case, so that no page, shift
 * or script state carries over. Options, shift and script are set before the touches that depend
 * on them.
 */
#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class VirtualKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys are found and tapped by their laid-out bounds, so the frame and the layout pass
        // have to come before the first tap.
        keyboard->view()->setFrame({0, 0, ui::Device::current().screenSize().width, 300});
        keyboard->view()->layoutIfNeeded();
        keyboard->typing->inputCallback = [this](const QString& text) { reported.append(text); };
    }

    // Searches the model of the current page and maps the first key of the type to its view. Null
    // when the page has no such key, which tap() turns into a test failure.
    std::shared_ptr<KeyboardKey> keyOfType(Key::KeyType type) const {
        for (const KeyRow& row : keyboard->keyboard->pages.at(keyboard->currentMode).rows)
            for (const KeyPtr& key : row)
                if (key->type == type) return keyboard->layout->viewForKey(key);
        return nullptr;
    }
    void tap(const std::shared_ptr<ui::View>& key) {
        ASSERT_TRUE(key);
        const ui::Rect bounds = key->bounds();
        // The injector's dispatcher is built on the keyboard's view, so the key's centre is
        // converted into that view's coordinates.
        fingers.tap(key->convertPoint({bounds.midX(), bounds.midY()}, keyboard->view().get()));
    }

    // Members are initialised in this order: fingers takes both the keyboard's view and the clock,
    // so it has to stay below them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<VirtualKeyboardViewController> keyboard = ui::make<VirtualKeyboardViewController>();
    ui::TouchInjector fingers{ui::EventDispatcher::create(keyboard->view()), clock.clock()};
    QStringList reported;
};

TEST_F(VirtualKeyboardTest, FreeInputTypesTheTouchedKeysWithTheShiftTheyShow) {
    keyboard->typing->enableFreeInput = true;
    keyboard->setShiftState(ShiftState::disabled);
    keyboard->updateKeyCaps(false);
    const auto letters = keyboard->keyViewsForText("a");
    ASSERT_FALSE(letters.empty());
    // One tap on shift holds for one letter: the next letter comes out as "A" and drops the shift,
    // and the one after it is "a".
    tap(keyOfType(Key::KeyType::shift));
    EXPECT_EQ(keyboard->shiftState(), ShiftState::enabled);
    tap(letters.front());
    EXPECT_EQ(reported.back(), "A");
    EXPECT_EQ(keyboard->shiftState(), ShiftState::disabled);
    tap(letters.front());
    EXPECT_EQ(reported.back(), "Aa");

    // A locked shift, unlike an enabled one, is still on after the letter.
    keyboard->setShiftState(ShiftState::locked);
    keyboard->updateKeyCaps(true);
    tap(letters.front());
    EXPECT_EQ(reported.back(), "AaA");
    EXPECT_EQ(keyboard->shiftState(), ShiftState::locked);
    tap(keyOfType(Key::KeyType::space));
    EXPECT_EQ(reported.back(), "AaA ");
    tap(keyOfType(Key::KeyType::backspace));
    EXPECT_EQ(reported.back(), "AaA");
}

TEST_F(VirtualKeyboardTest, ScriptedTouchesPressTheNextCharacterWhateverKeyIsTouched) {
    keyboard->typing->inputCharacters = {"h", "i"};
    keyboard->setShiftState(ShiftState::disabled);
    keyboard->updateKeyCaps(false);
    int enters = 0;
    keyboard->typing->enterCallback = [&enters] { ++enters; };
    const auto enter = keyboard->keyViewsForText("enter");
    ASSERT_FALSE(enter.empty());
    // The enter key runs enterCallback and uses up nothing of the script, so nothing is reported
    // and "h" is still the next character.
    tap(enter.front());
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(reported.isEmpty());
    tap(keyboard->keyViewsForText("q").front());
    tap(keyboard->keyViewsForText("z").front());
    EXPECT_EQ(reported, (QStringList{"h", "hi"}));
    // The animation switch is shared by all views, so a touch that left it off would also affect
    // views outside the keyboard.
    EXPECT_TRUE(ui::View::areAnimationsEnabled());

    // With tapping off the touch reports nothing, and the count stays at the two texts from
    // before.
    keyboard->typing->setEnableTap(false);
    keyboard->typing->inputCharacters = {"x"};
    tap(keyboard->keyViewsForText("q").front());
    EXPECT_EQ(reported.size(), 2);
}

// Scripts typed on the real keyboard, one touch after another anywhere on the keys, from the letters
// page with the shift on, as a text starts.
TEST(VirtualKeyboardTypingTableTest, ScriptsCostTheirPageAndShiftChanges) {
    // The expected touches include those that only change the page: "A1" has two characters but
    // costs three, one of them for the numbers page. "Abcd" with a typeAmount of 3 needs two
    // touches, and "Ok." with the period shortcut ends in a space that the script doesn't contain.
    struct Case {
        QString script;
        qint64 typeAmount;
        bool periodShortcut;
        int touches;
        QString typed;
        int page;
        bool emojiPage;
    };
    const QString party = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        {"Hi", 1, false, 2, "Hi", Keyboard::lettersPage, false},
        {"A1", 1, false, 3, "A1", Keyboard::numbersPage, false},
        {"\u2019", 1, false, 2, "\u2019", Keyboard::numbersPage, false},
        {party, 1, false, 2, party, Keyboard::lettersPage, true},
        {"Ok.", 1, true, 4, "Ok. ", Keyboard::lettersPage, false},
        {"Abcd", 3, false, 2, "Abcd", Keyboard::lettersPage, false},
    };
    for (const Case& c : cases) {
        foundation::ScopedVirtualClock clock;
        auto keyboard = ui::make<VirtualKeyboardViewController>();
        keyboard->view()->setFrame({0, 0, ui::Device::current().screenSize().width, 300});
        keyboard->view()->layoutIfNeeded();
        keyboard->useSpaceKeyForPeriod = c.periodShortcut;
        keyboard->setShiftState(ShiftState::enabled);
        keyboard->updateKeyCaps(true);
        keyboard->typing->typeAmount = c.typeAmount;
        // The splitter gets the same period setting as the keyboard, so the prepared characters
        // suit the way this keyboard types a period.
        keyboard->typing->inputCharacters = splitIntoTypingCharacters(c.periodShortcut, c.script);
        ui::TouchInjector fingers{ui::EventDispatcher::create(keyboard->view()), clock.clock()};
        const auto key = keyboard->keyViewsForText("q").front();
        // The point is computed once, so later touches land on the same spot even after the page
        // has changed and "q" is no longer there.
        const ui::Point anywhere = key->convertPoint({key->bounds().midX(), key->bounds().midY()}, keyboard->view().get());
        int touches = 0;
        // The limit ends the loop when a script never runs out. The largest expected count is 4,
        // so such a case fails the comparison below and doesn't hang.
        while (!keyboard->typing->inputCharacters.isEmpty() && touches < 10) {
            fingers.tap(anywhere);
            ++touches;
        }
        const std::string name = c.script.toStdString();
        EXPECT_EQ(touches, c.touches) << name;
        EXPECT_EQ(keyboard->typedText(), c.typed) << name;
        EXPECT_EQ(keyboard->currentMode, c.page) << name;
        EXPECT_EQ(keyboard->emojiMode, c.emojiPage) << name;
        EXPECT_TRUE(ui::View::areAnimationsEnabled()) << name;
    }
}

TEST_F(VirtualKeyboardTest, TheMicrophoneIconDictatesAWordPerIntervalUntilTheTextIsOut) {
    if (!KeyboardEnvironment::isNotchedPhone()) GTEST_SKIP() << "the microphone icon sits under the keys of notched phones";
    keyboard->typing->inputCharacters = {"o", "n", "e", " ", "t", "w", "o"};
    keyboard->typing->canUseMicrophone = true;
    keyboard->typing->micInputInterval = 0.5;
    const auto& mic = keyboard->micXImageView;
    ASSERT_TRUE(mic && mic->superview());
    const ui::Rect frame = mic->frame();
    // The icon's frame is in its superview's coordinates, so the conversion starts from the
    // superview and not from the icon.
    fingers.tap(mic->superview()->convertPoint({frame.midX(), frame.midY()}, keyboard->view().get()));
    EXPECT_TRUE(keyboard->micMode);
    clock.advance(0.5);
    EXPECT_EQ(reported, QStringList{"one"});
    // The second interval brings the last word, and with the script used up dictation ends by
    // itself, without another touch.
    clock.advance(0.5);
    EXPECT_EQ(reported, (QStringList{"one", "one two"}));
    EXPECT_FALSE(keyboard->micMode);
    EXPECT_FALSE(keyboard->typing->isDictationTimerRunning());
}

}  // namespace
}  // namespace velkaro
