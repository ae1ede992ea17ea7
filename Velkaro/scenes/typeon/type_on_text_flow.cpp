/*
 * Walks through a cue's texts with the typing machine. Loading a text splits it into the machine's
 * pending characters; typed text comes back through showTypedText, which puts it below the saved
 * texts, and loading past the last text ends the step. A cue starts with reset, then the list,
 * then the first load.
 */
#include "Velkaro/scenes/typeon/type_on_text_flow.h"

#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/keyboard/typing/typing_machine.h"

namespace velkaro {

namespace {

bool isIn(const QString& character, const QSet<QChar>& letters) {
    return character.size() == 1 && letters.contains(character.front());
}

}  // namespace

TypeOnTextFlow::TypeOnTextFlow(std::shared_ptr<TypingMachine> typing) : typing_(std::move(typing)) {}

void TypeOnTextFlow::reset() {
    typing_->currentCharacters.clear();
    typing_->enteredCharacters.clear();
    // The first load raises this to 0, the first text.
    currentTextIndex = -1;
    textList.clear();
    savedText.clear();
    shown_.clear();
}

void TypeOnTextFlow::show(const QString& text) {
    shown_ = text;
    if (showText) showText(text);
}

void TypeOnTextFlow::loadNextText() {
    didEnterText = false;
    ++currentTextIndex;
    if (currentTextIndex >= textList.size()) {
        // With an empty list the load during set-up already runs past the end; the flag keeps that
        // from ending the step.
        if (!isSettingUp && endStep) endStep();
        return;
    }
    if (setShiftEnabled) setShiftEnabled(true);
    typing_->abandonPress();
    typing_->inputCharacters.clear();
    typing_->currentCharacters.clear();
    typing_->enteredCharacters.clear();
    typing_->pressCount = 0;
    // With texts Hi and Bye, the second starts on a page showing Hi and a line break.
    if (saveTextForLineBreak && currentTextIndex > 0) savedText += textList.at(currentTextIndex - 1) + QStringLiteral("\n");
    show(savedText);
    typing_->inputCharacters = splitIntoTypingCharacters(useSpaceKeyForPeriod, textList.at(currentTextIndex));
    if (!typing_->inputCharacters.isEmpty() && setShiftEnabled) {
        const QString& first = typing_->inputCharacters.front();
        if (!isIn(first, upperLetters) && isIn(first, lowerLetters)) setShiftEnabled(false);
    }
    if (updateCaret) updateCaret();
}

void TypeOnTextFlow::showTypedText(const QString& text) {
    didEnterText = true;
    show(savedText + text);
    if (updateCaret) updateCaret();
    if (useAutoAdvance && typing_->inputCharacters.isEmpty() && isLastText() && endStep) endStep();
}

void TypeOnTextFlow::eraseLastShownCharacter() {
    // By composed characters, so an emoji goes whole.
    QStringList shown = splitIntoTypingCharacters(false, shown_);
    // Saved texts stay: with Hi and its line break saved (3 characters), only a fourth shown
    // character can go.
    if (shown.size() > splitIntoTypingCharacters(false, savedText).size()) {
        shown.removeLast();
        show(shown.join(QString()));
        if (updateCaret) updateCaret();
    }
    if (shown_.isEmpty() && didEnterText && textList.size() >= 2) loadNextText();
}

void TypeOnTextFlow::skipToNextText() {
    if (textList.size() >= 2) loadNextText();
}

}  // namespace velkaro
