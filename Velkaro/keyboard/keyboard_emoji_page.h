#pragma once

#include "Velkaro/keyboard/emoji/emoji_key_face.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"
#include "Velkaro/keyboard/keyboard_environment.h"
#include "Velkaro/keyboard/keyboard_key.h"
#include "platform/ui/views/view.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

class KeyboardViewController;

// The page that replaces the keys while emoji are typed, as the keyboard controller drives it.
class KeyboardEmojiPage : public ui::View {
public:
    using ui::View::View;

    std::weak_ptr<KeyboardViewController> keyboardViewController;
    // Run by the page's ABC key.
    std::function<void()> normalKeyButtonAction;
    bool useInternationalMode = false;

    // Shows pressed (and releases) the visible cell of the first section that holds the emoji.
    virtual void pressEmoji(const QString& emoji) = 0;
    virtual void releaseEmoji(const QString& emoji) = 0;
    // Back to the page's start position for the look.
    virtual void scrollToStart() = 0;
    // The page's delete key, which scenes light for a scripted delete; none when the page has none.
    virtual std::shared_ptr<ui::View> deleteButton() const = 0;
};

// An emoji cell drawn as a keyboard key, with the keyboard's pop-up.
class KeyboardKeyEmojiFace : public EmojiKeyFace {
public:
    static constexpr double emojiFontSize = 38;

    explicit KeyboardKeyEmojiFace(std::shared_ptr<KeyboardKey> key) : key_(std::move(key)) {}
    std::shared_ptr<ui::View> view() const override { return key_; }
    QString text() const override { return key_->text(); }
    void setText(const QString& emoji) override { key_->setText(emoji); }
    void applyEmojiStyle(const EmojiPageMetrics& metrics) override;
    void setPopupColor(const ui::Color& color) override;
    void setPressedShadow(double opacity, double radius) override { key_->setPopupShadow(opacity, radius); }
    void showPopup() override { key_->showPopup(); }
    void hidePopup() override { key_->hidePopup(); }

private:
    std::shared_ptr<KeyboardKey> key_;
};

// The emoji library's page behind the keyboard's page interface; its cells are keyboard keys whose
// pop-ups the keyboard's layout places.
class LinkedEmojiPage : public KeyboardEmojiPage, public EmojiPageHost {
public:
    LinkedEmojiPage(const ui::Rect& frame, KeyboardEnvironment environment);

    const std::shared_ptr<KeyboardEmojiView>& page() const { return page_; }
    void pressEmoji(const QString& emoji) override { page_->pressEmoji(emoji); }
    void releaseEmoji(const QString& emoji) override { page_->releaseEmoji(emoji); }
    void scrollToStart() override { page_->resetScrollPosition(); }
    std::shared_ptr<ui::View> deleteButton() const override { return page_->deleteButton; }

    std::shared_ptr<EmojiKeyFace> makeEmojiKeyFace() override;
    // The layout's pop-ups take the emoji page's size and lift from the first press on.
    void willPressEmoji() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    KeyboardEnvironment environment_;
    std::shared_ptr<KeyboardEmojiView> page_;
};

}  // namespace velkaro
