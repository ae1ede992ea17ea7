#pragma once

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/views/view.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// What the typing needs of the keyboard it types on.
class TypingKeyboard {
public:
    virtual ~TypingKeyboard() = default;
    // Shows the press of the character's key; false when a page, the shift or the emoji page had to
    // change first (the character is not pressed yet).
    virtual bool pressKey(const QString& character, bool momentary) = 0;
    virtual void releaseKey(const QString& character, const std::optional<QString>& next) = 0;
    virtual bool periodShortcutOn() const = 0;
    virtual bool emojiPageShown() const = 0;
    // The keyboard's dictation mode, with its view, bar icons and caret.
    virtual bool dictating() const = 0;
    virtual void showDictation(bool on) = 0;
};

// Where a touch on the keyboard began, as the keyboard's key frames tell.
struct TypingTouch {
    bool onReturnKey = false;
    bool onSpaceBar = false;
    bool onMicIcon = false;  // the grown frame of the microphone icon under the keys
};

// The typing imitation: whatever key is touched, the keyboard shows the press of the next prepared
// character and the release reveals it. Characters move pending → current → entered; only
// deleteLastCharacter moves one back.
class TypingMachine : public std::enable_shared_from_this<TypingMachine> {
public:
    static constexpr double defaultDictationInterval = 1.0;

    explicit TypingMachine(std::weak_ptr<TypingKeyboard> keyboard);

    QStringList inputCharacters;
    QStringList currentCharacters;
    QStringList enteredCharacters;
    bool endReserved = false;
    qint64 typeAmount = 1;
    bool usePassword = false;
    bool canUseMicrophone = false;
    double micInputInterval = defaultDictationInterval;
    bool enableFreeInput = false;
    int pressCount = 0;

    std::function<void(const QString&)> inputCallback;
    std::function<void()> backspaceCallback;
    std::function<void()> finishCallback;
    std::function<void()> enterCallback;

    bool enableTap() const { return enableTap_; }
    // Clearing it mid-press gives the animations back, since that press's release will be ignored.
    void setEnableTap(bool enable);

    QString typedText() const;
    void startDictation();
    void stopDictation();
    void deleteLastCharacter();
    void pressNextInputCharacter();
    void enterPressedCharacters();
    void typeNextCharacter();

    // Touches in scripted mode (ignored while taps are off).
    void touchBegan(const TypingTouch& touch);
    void touchEnded();

    // A press whose release will never come (the screen ends, the text is replaced): animations on.
    void abandonPress();
    // Nothing typed and nothing prepared, for a step that starts afresh: the held press is abandoned,
    // every character and the press count cleared, free input off. Options and callbacks stay.
    void reset();
    bool holdsAnimationsOff() const { return animationsOff_.has_value(); }
    bool isDictationTimerRunning() const { return micInputTimer_ && micInputTimer_->isValid(); }

private:
    void dictationStep();
    std::optional<QString> nextPending() const;
    // Moves the first current character to entered and releases its key.
    void revealFirstCurrent();
    // A typeAmount below 1 would leave pressed characters unrevealed for good; it counts as 1.
    qint64 revealsPerRelease() const { return typeAmount < 1 ? 1 : typeAmount; }
    double dictationInterval() const;

    std::weak_ptr<TypingKeyboard> keyboard_;
    bool enableTap_ = true;
    std::optional<ui::ScopedAnimationsDisabled> animationsOff_;
    foundation::TimerPtr micInputTimer_;
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
