/*
 * Runs the typing machine against a fake keyboard and a virtual clock, and checks the reported
 * text, the lit keys, the callbacks and the global animation switch. The fake refuses a press
 * whenever it has to change page or shift, so some scripts need more touches than characters. The
 * fixture's callbacks record what the machine does, load splits a text into pending characters,
 * and touch is a press with its release. The last test covers the splitting alone.
 */
#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/keyboard/typing/typing_machine.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A keyboard of three pages and a shift: letters (with accents and the space bar), numbers and
// punctuation, and the emoji page. Like the real one it switches first and answers false when the
// character needs another page or shift state.
class PagedKeyboard : public TypingKeyboard {
public:
    enum class Page { letters, numbers, emoji };

    bool pressKey(const QString& character, bool) override {
        // With the shortcut on a period is typed on the space bar, so it is looked up and logged
        // as a space.
        const QString key = periodShortcutOn() && character == "." ? QStringLiteral(" ") : character;
        const Page wanted = pageOf(key);
        if (wanted != page) {
            page = wanted;
            return false;
        }
        // Only characters with two cases depend on the shift; a space is the same in both and
        // passes. With the shift on, "i" is refused once while the shift goes off.
        if (page == Page::letters && key.toUpper() != key.toLower() && (key == key.toUpper()) != shift) {
            shift = !shift;
            return false;
        }
        lit.append(key);
        return true;
    }
    void releaseKey(const QString&, const std::optional<QString>& next) override {
        released += 1;
        // Turns the shift off early when a lowercase letter comes next, which is why "Hi" takes 2
        // touches and not 3. A digit equals its own upper case and leaves the shift alone.
        if (next && *next != " " && *next != next->toUpper()) shift = false;
    }
    bool periodShortcutOn() const override { return periodShortcut; }
    bool emojiPageShown() const override { return page == Page::emoji; }
    bool dictating() const override { return dictationShown; }
    void showDictation(bool on) override { dictationShown = on; }

    static Page pageOf(const QString& key) {
        // The key must not be empty, as front reads its first code unit.
        if (key.front().isDigit() || key == "\u2019") return Page::numbers;
        // Characters beyond U+FFFF begin with a surrogate in UTF-16, which is enough to tell the
        // emoji used here.
        if (key.front().isSurrogate()) return Page::emoji;
        return Page::letters;
    }

    Page page = Page::letters;
    // On at the start, so a lowercase first letter costs one more touch unless the test turns the
    // shift off.
    bool shift = true;
    bool periodShortcut = false;
    bool dictationShown = false;
    QStringList lit;
    int released = 0;
};

class TypingMachineTest : public ::testing::Test {
protected:
    // Also called by hand after a test replaces the machine, since the callbacks belong to the
    // machine.
    void SetUp() override {
        machine->inputCallback = [this](const QString& text) { reported.append(text); };
        machine->finishCallback = [this] { ++finished; };
        machine->backspaceCallback = [this] { ++backspaces; };
    }

    void load(const QString& text) { machine->inputCharacters = splitIntoTypingCharacters(keyboard->periodShortcut, text); }
    void touch(TypingTouch where = {}) {
        machine->touchBegan(where);
        machine->touchEnded();
    }

    // Declared first and so destroyed last: the clock outlives the machine and its timer.
    foundation::ScopedVirtualClock clock;
    // The machine holds the keyboard weakly, so the fixture has to keep it alive.
    std::shared_ptr<PagedKeyboard> keyboard = std::make_shared<PagedKeyboard>();
    std::shared_ptr<TypingMachine> machine = std::make_shared<TypingMachine>(keyboard);
    QStringList reported;
    int finished = 0;
    int backspaces = 0;
};

TEST_F(TypingMachineTest, ScriptsTypeKeyByKey) {
    struct Case {
        QString script;
        qint64 typeAmount;
        bool periodShortcut;
        int touches;  // until nothing is pending
        // The keys lit by accepted presses, and each text given to inputCallback. They differ in
        // number when one release reveals several characters.
        QStringList lit, reported;
    };
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        {"Hi", 1, false, 2, {"H", "i"}, {"H", "Hi"}},
        {"A1", 1, false, 3, {"A", "1"}, {"A", "A1"}},  // the digit costs a page switch
        {"\u2019", 1, false, 2, {"\u2019"}, {"\u2019"}},
        {"\u00e9", 1, false, 2, {"\u00e9"}, {"\u00e9"}},  // the shift goes off first
        {emoji, 1, false, 2, {emoji}, {emoji}},
        // The final period is typed by two presses of the space bar.
        {"Ok.", 1, true, 4, {"O", "k", " ", " "}, {"O", "Ok", "Ok ", "Ok. "}},
        {"Abcd", 3, false, 2, {"A", "d"}, {"A", "Ab", "Abc", "Abcd"}},
    };
    for (const Case& c : cases) {
        // A new keyboard and machine for each script, so no page, shift or entered text carries
        // over.
        keyboard = std::make_shared<PagedKeyboard>();
        keyboard->periodShortcut = c.periodShortcut;
        machine = std::make_shared<TypingMachine>(keyboard);
        reported.clear();
        SetUp();
        machine->typeAmount = c.typeAmount;
        load(c.script);
        int touches = 0;
        // The limit of 10 ends the loop if a script never gets through.
        while (!machine->inputCharacters.isEmpty() && touches < 10) {
            touch({.onReturnKey = false, .onSpaceBar = false, .onMicIcon = false});
            ++touches;
        }
        EXPECT_EQ(touches, c.touches) << c.script.toStdString();
        EXPECT_EQ(keyboard->lit, c.lit) << c.script.toStdString();
        EXPECT_EQ(reported, c.reported) << c.script.toStdString();
        EXPECT_TRUE(machine->currentCharacters.isEmpty());
        EXPECT_FALSE(machine->holdsAnimationsOff());
        EXPECT_TRUE(ui::View::areAnimationsEnabled());
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(TypingMachineTest, ReturnAndSpaceFinishOnlyWhenNothingIsPending) {
    int enters = 0;
    machine->enterCallback = [&enters] { ++enters; };
    load("hi");
    keyboard->shift = false;
    // The enter callback takes the touch: no key is pressed, and the release finds no press to
    // reveal.
    touch({.onReturnKey = true});
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(keyboard->lit.isEmpty());
    machine->enterCallback = nullptr;
    touch({.onReturnKey = true});  // without an enter callback the return key types
    EXPECT_EQ(keyboard->lit, QStringList{"h"});
    // Types the i, which leaves nothing pending for the checks below.
    touch();

    machine->touchBegan({});  // a letter key with nothing pending does nothing at all
    machine->touchEnded();
    EXPECT_EQ(finished, 0);
    machine->touchBegan({.onSpaceBar = true});
    // The press on the space bar only reserves the end; the release finishes.
    EXPECT_EQ(finished, 0);
    machine->touchEnded();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reported, (QStringList{"h", "hi"}));
    // With nothing pending a single step finishes at once, without a touch.
    machine->typeNextCharacter();
    EXPECT_EQ(finished, 2);
}

TEST_F(TypingMachineTest, PasswordShowsBulletsButTheLastWhileTyping) {
    machine->usePassword = true;
    keyboard->shift = false;
    machine->enteredCharacters = {"x"};
    load("ab");
    // x is the last entered character and "ab" is still pending, so it shows in the clear.
    EXPECT_EQ(machine->typedText(), "x");
    touch();
    touch();
    // After a, b is still pending, so only x is hidden. After b nothing is pending and all three
    // become bullets.
    EXPECT_EQ(reported, (QStringList{"\u2022a", "\u2022\u2022\u2022"}));
}

TEST_F(TypingMachineTest, DeleteTakesTheLastCharacterBackToBeTypedAgain) {
    // Nothing is entered yet, but the callback still counts.
    machine->deleteLastCharacter();
    EXPECT_EQ(backspaces, 1);
    keyboard->shift = false;
    load("abc");
    for (int i = 0; i < 3; ++i) machine->typeNextCharacter();
    machine->deleteLastCharacter();
    EXPECT_EQ(machine->typedText(), "ab");
    EXPECT_EQ(machine->inputCharacters, QStringList{"c"});
    machine->typeNextCharacter();
    EXPECT_EQ(machine->typedText(), "abc");
    EXPECT_EQ(backspaces, 2);
}

TEST_F(TypingMachineTest, NonPositiveTypeAmountStillRevealsEachPress) {
    keyboard->shift = false;
    for (const qint64 amount : {0, -5}) {
        machine->enteredCharacters.clear();
        machine->typeAmount = amount;
        load("ab");
        // One touch must reveal a alone, as with an amount of 1.
        touch();
        EXPECT_EQ(machine->typedText(), "a") << amount;
        EXPECT_TRUE(machine->currentCharacters.isEmpty()) << amount;
    }
}

TEST_F(TypingMachineTest, DictationRevealsOneWordPerIntervalAndStops) {
    machine->canUseMicrophone = true;
    keyboard->shift = false;
    load("one two");
    // The press starts dictation instead of pressing a key, so the release has nothing to reveal.
    touch({.onMicIcon = true});
    EXPECT_TRUE(keyboard->dictationShown);
    EXPECT_TRUE(keyboard->lit.isEmpty());
    clock.advance(1.0);
    EXPECT_EQ(reported, QStringList{"one"});
    // The second step takes " two" with its leading space and, as the text is used up, ends
    // dictation too.
    clock.advance(1.0);
    EXPECT_EQ(reported, (QStringList{"one", "one two"}));
    EXPECT_FALSE(keyboard->dictationShown);
    EXPECT_FALSE(machine->isDictationTimerRunning());
}

TEST_F(TypingMachineTest, ZeroOrNaNDictationSpeedUsesTheDefaultInterval) {
    machine->canUseMicrophone = true;
    keyboard->shift = false;
    for (const double speed : {0.0, -1.0, std::nan("")}) {
        reported.clear();
        machine->enteredCharacters.clear();
        load("one two");
        machine->micInputInterval = speed;
        machine->startDictation();
        // Half the default interval: a speed used as given could already have fired.
        clock.advance(0.5);
        EXPECT_TRUE(reported.isEmpty()) << speed;
        clock.advance(0.5);
        EXPECT_EQ(reported, QStringList{"one"}) << speed;
        // " two" is still pending, so the timer would run on into the next round.
        machine->stopDictation();
    }
}

TEST_F(TypingMachineTest, AnimationsComeBackWhenAPressIsNeverReleased) {
    keyboard->shift = false;
    load("abc");
    machine->touchBegan({});
    EXPECT_FALSE(ui::View::areAnimationsEnabled());
    machine->setEnableTap(false);  // the release will be ignored
    EXPECT_TRUE(ui::View::areAnimationsEnabled());
    machine->touchEnded();
    EXPECT_TRUE(reported.isEmpty());
    // The abandoned a is still in currentCharacters, so this step presses b but reveals a.
    machine->typeNextCharacter();  // keys still type
    EXPECT_FALSE(reported.isEmpty());

    machine->setEnableTap(true);
    machine->touchBegan({});
    EXPECT_FALSE(ui::View::areAnimationsEnabled());
    // This resets the shared_ptr, not the text: the machine is destroyed, and its held guard gives
    // the animations back.
    machine.reset();  // the screen ended mid-touch
    EXPECT_TRUE(ui::View::areAnimationsEnabled());
}

TEST_F(TypingMachineTest, ResetForgetsTheTextAndTheHeldPressButKeepsTheOptions) {
    keyboard->shift = false;
    machine->typeAmount = 2;
    load("abcd");
    touch();
    // Presses c and holds it, so the reset has a press and a pending d to forget.
    machine->touchBegan({});
    machine->enableFreeInput = true;
    ASSERT_FALSE(ui::View::areAnimationsEnabled());
    ASSERT_EQ(machine->typedText(), "ab");

    machine->reset();
    EXPECT_TRUE(ui::View::areAnimationsEnabled());
    EXPECT_TRUE(machine->inputCharacters.isEmpty());
    EXPECT_TRUE(machine->currentCharacters.isEmpty());
    EXPECT_EQ(machine->typedText(), "");
    EXPECT_EQ(machine->pressCount, 0);
    EXPECT_FALSE(machine->enableFreeInput);
    EXPECT_EQ(machine->typeAmount, 2);

    // The release of the forgotten press reveals nothing; a new text types from its start.
    machine->touchEnded();
    EXPECT_EQ(machine->typedText(), "");
    load("xy");
    // The amount is still 2, so one touch reveals both letters.
    touch();
    EXPECT_EQ(machine->typedText(), "xy");
}

TEST(TypingCharactersTest, SplitsByComposedCharacter) {
    // Three emoji joined by U+200D, which count as one composed character.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    EXPECT_EQ(splitIntoTypingCharacters(false, "e\u0301a" + family), (QStringList{"e\u0301", "a", family}));
    EXPECT_EQ(splitIntoTypingCharacters(true, "Ok."), (QStringList{"O", "k", ".", " "}));
    EXPECT_EQ(splitIntoTypingCharacters(false, "Ok."), (QStringList{"O", "k", "."}));
    EXPECT_TRUE(splitIntoTypingCharacters(true, "").isEmpty());
}

}  // namespace
}  // namespace velkaro
