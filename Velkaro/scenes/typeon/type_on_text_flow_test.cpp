/*
 * Drives the text flow with a real typing machine but no screen: the fixture joins the two through
 * callbacks and records the page text, shift switches and step ends the flow asks for. A press
 * with no characters left acts as a finishing key and loads the next text.
 */
#include "Velkaro/scenes/typeon/type_on_text_flow.h"

#include "Velkaro/keyboard/typing/typing_machine.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The flow with a page of text and a keyless keyboard (every press lands at once).
class TypeOnTextFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        typing->inputCallback = [this](const QString& text) { flow.showTypedText(text); };
        typing->backspaceCallback = [this] { flow.eraseLastShownCharacter(); };
        typing->finishCallback = [this] { flow.loadNextText(); };
        flow.showText = [this](const QString& text) { page = text; };
        flow.endStep = [this] { ++ends; };
        flow.setShiftEnabled = [this](bool enabled) { shifts.append(enabled); };
        flow.upperLetters = {'A', 'B', 'H'};
        flow.lowerLetters = {'a', 'b', 'h', 'i', 'y', 'e'};
    }
    // Keeps the order the flow needs: reset empties the list, so the texts go in after it, and the
    // flag is on just for the first load.
    void start(const QStringList& texts) {
        flow.reset();
        flow.textList = texts;
        flow.isSettingUp = true;
        flow.loadNextText();
        flow.isSettingUp = false;
    }
    void typeAll() {
        while (!typing->inputCharacters.isEmpty()) typing->typeNextCharacter();
    }

    // The empty weak pointer stands for no keyboard. This member must stay above the flow, whose
    // initializer takes it.
    std::shared_ptr<TypingMachine> typing = std::make_shared<TypingMachine>(std::weak_ptr<TypingKeyboard>());
    TypeOnTextFlow flow{typing};
    QString page;
    QList<bool> shifts;
    int ends = 0;
};

TEST_F(TypeOnTextFlowTest, SavedTextsStackAboveTheNextAndTheLastFinishEndsTheStep) {
    flow.saveTextForLineBreak = true;
    start({"Hi", "Bye"});
    typeAll();
    EXPECT_EQ(page, "Hi");
    // No characters are left, so this press finishes Hi and loads Bye under it.
    typing->typeNextCharacter();  // a finishing key
    EXPECT_EQ(page, "Hi\n");
    typeAll();
    EXPECT_EQ(page, "Hi\nBye");
    EXPECT_EQ(ends, 0);
    typing->typeNextCharacter();
    EXPECT_EQ(ends, 1);
}

TEST_F(TypeOnTextFlowTest, ANewCueStartsOnAnEmptyPageWithNothingOfTheLastTyped) {
    start({"abc"});
    typing->typeNextCharacter();
    ASSERT_FALSE(typing->enteredCharacters.isEmpty());
    flow.reset();
    EXPECT_TRUE(typing->enteredCharacters.isEmpty());
    EXPECT_TRUE(typing->currentCharacters.isEmpty());
    EXPECT_TRUE(flow.shownText().isEmpty());
    EXPECT_TRUE(flow.textList.isEmpty());
}

TEST_F(TypeOnTextFlowTest, ShiftFollowsTheFirstLetter) {
    struct Case {
        QString text;
        QList<bool> shifts;
    };
    // The h turns the shift off again; 1 is in neither letter set and the empty text has no first
    // letter, so both leave it on.
    for (const Case& c : {Case{"Hi", {true}}, Case{"hi", {true, false}}, Case{"1a", {true}}, Case{"", {true}}}) {
        shifts.clear();
        start({c.text});
        EXPECT_EQ(shifts, c.shifts) << c.text.toStdString();
    }
}

TEST_F(TypeOnTextFlowTest, ErasingAWholeTextMovesOnAndEmojiEraseWhole) {
    const QString grin = QString::fromUcs4(U"\U0001F600");
    start({"a" + grin, "b"});
    typeAll();
    EXPECT_EQ(page, "a" + grin);
    typing->deleteLastCharacter();
    EXPECT_EQ(page, "a");
    // Nothing is shown after this and a second text exists, so the flow loads b.
    typing->deleteLastCharacter();
    EXPECT_EQ(flow.currentTextIndex, 1);  // the whole text was erased
    EXPECT_EQ(typing->inputCharacters, QStringList{"b"});
}

TEST_F(TypeOnTextFlowTest, AutoAdvanceEndsAfterTheLastCharacterOfTheLastText) {
    flow.useAutoAdvance = true;
    start({"ab", "c"});
    typeAll();
    EXPECT_EQ(ends, 0);
    flow.skipToNextText();
    typeAll();
    EXPECT_EQ(ends, 1);
    // Set-up moves the index to 0 in an empty list without ending the step, so the count stays at
    // 1.
    start({});  // no texts: the first finishing key ends the step
    EXPECT_EQ(ends, 1);
    typing->typeNextCharacter();
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace velkaro
