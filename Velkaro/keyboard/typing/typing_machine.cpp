/*
 * Moves prepared characters through three lists, driven by touches, single steps or a dictation
 * timer, and reports the visible text through inputCallback. A scripted touch comes as a pair:
 * touchBegan chooses between finishing, enterCallback, dictation and a key press, and touchEnded
 * acts on what that left in endReserved or pressCount. The keyboard is held weakly, and characters
 * still move when it is gone.
 */
#include "Velkaro/keyboard/typing/typing_machine.h"

#include <cmath>

namespace velkaro {

namespace {

const QString bullet = QStringLiteral("\u2022");
const QString space = QStringLiteral(" ");
const QString period = QStringLiteral(".");

}  // namespace

TypingMachine::TypingMachine(std::weak_ptr<TypingKeyboard> keyboard) : keyboard_(std::move(keyboard)) {}

void TypingMachine::setEnableTap(bool enable) {
    enableTap_ = enable;
    if (!enable) abandonPress();
}

void TypingMachine::abandonPress() { animationsOff_.reset(); }

void TypingMachine::reset() {
    abandonPress();
    inputCharacters.clear();
    currentCharacters.clear();
    enteredCharacters.clear();
    pressCount = 0;
    enableFreeInput = false;
}

std::optional<QString> TypingMachine::nextPending() const {
    return inputCharacters.isEmpty() ? std::nullopt : std::optional(inputCharacters.front());
}

QString TypingMachine::typedText() const {
    QStringList shown = enteredCharacters;
    const auto keyboard = keyboard_.lock();
    // A final period shows as a space until the space after it is entered: "Ok " first, then "Ok.
    // ".
    if (keyboard && keyboard->periodShortcutOn() && !shown.isEmpty() && shown.back() == period) shown.back() = space;
    if (!usePassword || shown.isEmpty()) return shown.join(QString());
    if (inputCharacters.isEmpty()) return bullet.repeated(shown.size());
    // While text is pending the last character stays readable: a, b, c show as two bullets and c.
    return bullet.repeated(shown.size() - 1) + shown.back();
}

void TypingMachine::pressNextInputCharacter() {
    if (!animationsOff_) animationsOff_.emplace();
    if (inputCharacters.isEmpty()) {
        animationsOff_.reset();
        return;
    }
    const QString character = inputCharacters.front();
    const auto keyboard = keyboard_.lock();
    // On a refusal the character stays pending and pressCount stays as it was, so this touch's
    // release reveals nothing for it and the next press tries it again.
    if (keyboard && !keyboard->pressKey(character, false)) {
        animationsOff_.reset();
        return;
    }
    currentCharacters.append(character);
    inputCharacters.removeFirst();
    ++pressCount;
}

void TypingMachine::revealFirstCurrent() {
    // currentCharacters must not be empty here; both callers check it first.
    const QString character = currentCharacters.takeFirst();
    enteredCharacters.append(character);
    if (const auto keyboard = keyboard_.lock()) keyboard->releaseKey(character, nextPending());
}

void TypingMachine::enterPressedCharacters() {
    if (pressCount < 1) return;
    --pressCount;
    // With typeAmount 3 and A pressed before "bcd", the release reveals A, then takes b and c
    // straight from the pending text without a press. Rounds left over when the text runs out do
    // nothing.
    for (qint64 round = 0; round < revealsPerRelease(); ++round) {
        if (currentCharacters.isEmpty()) {
            if (inputCharacters.isEmpty()) continue;
            currentCharacters.append(inputCharacters.takeFirst());
        }
        revealFirstCurrent();
        if (inputCallback) inputCallback(typedText());
    }
    animationsOff_.reset();
}

void TypingMachine::typeNextCharacter() {
    if (inputCharacters.isEmpty()) {
        if (finishCallback) finishCallback();
        return;
    }
    const ui::ScopedAnimationsDisabled quiet;
    const QString character = inputCharacters.front();
    const auto keyboard = keyboard_.lock();
    // A refused character stays pending, yet one already held in currentCharacters is still
    // revealed below.
    if (!keyboard || keyboard->pressKey(character, false)) currentCharacters.append(inputCharacters.takeFirst());
    if (currentCharacters.isEmpty()) return;
    revealFirstCurrent();
    if (inputCallback) inputCallback(typedText());
}

void TypingMachine::deleteLastCharacter() {
    // Goes back to the front, so it is the next one typed. The callback runs even if there was
    // nothing to delete.
    if (!enteredCharacters.isEmpty()) inputCharacters.prepend(enteredCharacters.takeLast());
    if (backspaceCallback) backspaceCallback();
}

double TypingMachine::dictationInterval() const {
    // NaN, infinity, zero and negative values give the default.
    return std::isfinite(micInputInterval) && micInputInterval > 0 ? micInputInterval : defaultDictationInterval;
}

void TypingMachine::startDictation() {
    if (const auto keyboard = keyboard_.lock()) keyboard->showDictation(true);
    // A second start replaces the running timer, so two never take words at once.
    if (micInputTimer_) micInputTimer_->invalidate();
    const double interval = dictationInterval();
    micInputTimer_ = foundation::Clock::shared().schedule(
        interval, foundation::guard(weak_from_this(), [](TypingMachine& machine) { machine.dictationStep(); }),
        lifetime_.token(), interval);
}

void TypingMachine::stopDictation() {
    if (const auto keyboard = keyboard_.lock()) keyboard->showDictation(false);
    if (micInputTimer_) micInputTimer_->invalidate();
    micInputTimer_.reset();
}

void TypingMachine::dictationStep() {
    if (inputCharacters.isEmpty()) {
        stopDictation();
        return;
    }
    // Takes at least one character before looking for a space, so the space leads the next word:
    // "one two" goes as "one", then " two".
    do {
        currentCharacters.append(inputCharacters.takeFirst());
    } while (!inputCharacters.isEmpty() && inputCharacters.front() != space);
    // Dictation ends before the last word is reported, so the callback already finds it off.
    if (inputCharacters.isEmpty()) stopDictation();
    enteredCharacters.append(currentCharacters);
    currentCharacters.clear();
    if (inputCallback) inputCallback(typedText());
}

void TypingMachine::touchBegan(const TypingTouch& touch) {
    if (!enableTap_) return;
    if (touch.onReturnKey) {
        if (inputCharacters.isEmpty()) {
            // Only marks the finish; touchEnded calls finishCallback.
            endReserved = true;
            return;
        }
        if (enterCallback) {
            enterCallback();
            return;
        }
    }
    if (touch.onSpaceBar && inputCharacters.isEmpty()) {
        endReserved = true;
        return;
    }
    const auto keyboard = keyboard_.lock();
    // Without a keyboard the timer tells whether dictation runs, and so whether this touch stops
    // or starts it.
    if (touch.onMicIcon && canUseMicrophone && !(keyboard && keyboard->emojiPageShown())) {
        (keyboard ? keyboard->dictating() : isDictationTimerRunning()) ? stopDictation() : startDictation();
        return;
    }
    pressNextInputCharacter();
}

void TypingMachine::touchEnded() {
    if (!enableTap_) return;
    if (endReserved) {
        endReserved = false;
        if (finishCallback) finishCallback();
        return;
    }
    enterPressedCharacters();
}

}  // namespace velkaro
