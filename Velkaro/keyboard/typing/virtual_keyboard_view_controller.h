#pragma once

#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"
#include "Velkaro/keyboard/typing/typing_machine.h"

#include <memory>
#include <vector>

namespace velkaro {

class TouchGestureRecognizer;

// The keyboard of the screens that type a prepared text: it looks like the ordinary keyboard, but
// whatever key is touched it shows the press of the next prepared character and reveals it on
// release. The host shows what the callbacks report; the keyboard never edits text.
class VirtualKeyboardViewController : public KeyboardViewController2, public TypingKeyboard {
public:
    using KeyboardViewController2::KeyboardViewController2;

    std::shared_ptr<MessagesKeyboardPositionView> caretView;
    std::shared_ptr<ui::ImageView> micHoverView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    // The typing state: pending, pressed and revealed characters, the options and the callbacks.
    std::shared_ptr<TypingMachine> typing;
    // Keys touched in free-input mode and not yet released.
    std::vector<std::pair<std::shared_ptr<KeyboardKey>, KeyPtr>> customPopupView;
    QString customCurrentText;

    void typeNextCharacter() { typing->typeNextCharacter(); }
    void deleteLastCharacter() { typing->deleteLastCharacter(); }
    QString typedText() const { return typing->typedText(); }
    void startDictation() { typing->startDictation(); }
    void stopDictation() { typing->stopDictation(); }
    // The typing back to nothing typed, with the free-input text the performer touched.
    void reset() {
        typing->reset();
        customCurrentText.clear();
    }

    // TypingKeyboard.
    bool pressKey(const QString& character, bool momentary) override { return pressKeyForCharacter(character, momentary); }
    void releaseKey(const QString& character, const std::optional<QString>& next) override {
        releaseKeyForCharacter(character, next);
    }
    bool periodShortcutOn() const override { return useSpaceKeyForPeriod; }
    bool emojiPageShown() const override { return emojiMode; }
    bool dictating() const override { return micMode; }
    void showDictation(bool on) override;
    void viewDidLayoutSubviews() override;

protected:
    void setUp() override;
    void viewDidLoad() override;

private:
    void touchBegan(TouchGestureRecognizer& recognizer);
    void touchEnded(TouchGestureRecognizer& recognizer);
    void touchCancelled(TouchGestureRecognizer& recognizer);
    TypingTouch scriptedTouch(const TouchGestureRecognizer& recognizer) const;
    void freeInputBegan(const TouchGestureRecognizer& recognizer);
    void freeInputEnded();
    void freeInputCancelled();
    void placeMicHover();

    std::shared_ptr<TouchGestureRecognizer> touches_;
};

}  // namespace velkaro
