#pragma once

#include "Velkaro/keyboard/keyboard_environment.h"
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

// A page with no emoji: what the emoji key opens while no real page is installed.
class EmptyKeyboardEmojiPage : public KeyboardEmojiPage {
public:
    using KeyboardEmojiPage::KeyboardEmojiPage;
    void pressEmoji(const QString&) override {}
    void releaseEmoji(const QString&) override {}
    void scrollToStart() override {}
    std::shared_ptr<ui::View> deleteButton() const override { return nullptr; }
};

// Installed by the layer that links the real emoji page; keyboards made afterwards use it.
using KeyboardEmojiPageMaker = std::function<std::shared_ptr<KeyboardEmojiPage>(const KeyboardEnvironment&)>;
void setKeyboardEmojiPageMaker(KeyboardEmojiPageMaker maker);
std::shared_ptr<KeyboardEmojiPage> makeKeyboardEmojiPage(const KeyboardEnvironment& environment);

}  // namespace velkaro
