#pragma once

#include "Velkaro/keyboard/emoji/emoji_key_face.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"

#include <memory>

namespace velkaro {

// The emoji page as the keyboard shows it: the emoji grid, whose keys are the keyboard's own key
// views laid out by the keyboard's layout.
class EmojiKeyboardPage : public KeyboardEmojiPage, public EmojiPageHost {
public:
    // From now on the keyboards made get this page.
    static void install();

    explicit EmojiKeyboardPage(const KeyboardEnvironment& environment);

    std::shared_ptr<KeyboardEmojiView> page;

    void pressEmoji(const QString& emoji) override { page->pressEmoji(emoji); }
    void releaseEmoji(const QString& emoji) override { page->releaseEmoji(emoji); }
    void scrollToStart() override { page->resetScrollPosition(); }
    std::shared_ptr<ui::View> deleteButton() const override { return page->deleteButton; }

    std::shared_ptr<EmojiKeyFace> makeEmojiKeyFace() override;
    void willPressEmoji() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    KeyboardEnvironment environment_;
};

}  // namespace velkaro
