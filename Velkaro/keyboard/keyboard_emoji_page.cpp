/*
 * Joins the emoji view to the keyboard. LinkedEmojiPage owns a KeyboardEmojiView, registers itself
 * as its host and supplies ImageKeys wrapped in KeyboardKeyEmojiFace as cells. willPressEmoji sets
 * layout state that KeyboardKey::showPopup reads while building a pop-up, so it has to run before
 * the pop-up is shown.
 */
#include "Velkaro/keyboard/keyboard_emoji_page.h"

#include "Velkaro/keyboard/keyboard_view_controller.h"

namespace velkaro {

void KeyboardKeyEmojiFace::applyEmojiStyle(const EmojiPageMetrics& metrics) {
    key_->setFont(ui::Font::systemFont(emojiFontSize));
    key_->setLabelInset(metrics.keyLabelInset);
    key_->popupFontSize = metrics.popupFontSize;
    key_->popupLabelOffsetY = metrics.popupLabelOffsetY;
}

void KeyboardKeyEmojiFace::setPopupColor(const ui::Color& color) {
    key_->popupColor = color;
    // popupColor is a plain field; an open pop-up takes the new value when updateColors runs.
    key_->updateColors();
}

LinkedEmojiPage::LinkedEmojiPage(const ui::Rect& frame, KeyboardEnvironment environment)
    : KeyboardEmojiPage(frame), environment_(std::move(environment)) {}

void LinkedEmojiPage::setUp() {
    KeyboardEmojiPage::setUp();
    page_ = ui::make<KeyboardEmojiView>(bounds());
    const std::shared_ptr<LinkedEmojiPage> self = std::static_pointer_cast<LinkedEmojiPage>(shared_from_this());
    page_->keyboardViewController = std::shared_ptr<EmojiPageHost>(self, static_cast<EmojiPageHost*>(self.get()));
    // The closure is stored in page_, which this page owns; a strong self here would form a cycle
    // that frees neither.
    std::weak_ptr<LinkedEmojiPage> weak = self;
    page_->normalKeyButtonAction = [weak] {
        if (const auto linked = weak.lock(); linked && linked->normalKeyButtonAction) linked->normalKeyButtonAction();
    };
    addSubview(page_);
}

void LinkedEmojiPage::layoutSubviews() {
    KeyboardEmojiPage::layoutSubviews();
    page_->setFrame(bounds());
    // Copied during layout, so a changed flag reaches the emoji view at the next pass.
    page_->useInternationalMode = useInternationalMode;
}

std::shared_ptr<EmojiKeyFace> LinkedEmojiPage::makeEmojiKeyFace() {
    auto key = ui::make<ImageKey>(environment_);
    // An emoji cell has no key body: only its pop-up is drawn.
    key->color = key->underColor = key->borderColor = ui::Color::clear();
    key->textColor = ui::Color::black();
    key->updateColors();
    // Without a live controller and layout the key has no delegate, and layoutPopup then gives its
    // pop-up an empty frame.
    if (const auto keyboard = keyboardViewController.lock(); keyboard && keyboard->layout)
        key->delegate = std::static_pointer_cast<KeyboardKeyProtocol>(keyboard->layout);
    return std::make_shared<KeyboardKeyEmojiFace>(key);
}

void LinkedEmojiPage::willPressEmoji() {
    const auto keyboard = keyboardViewController.lock();
    if (!keyboard || !keyboard->layout) return;
    keyboard->layout->popupHeightOffset = -4;
    keyboard->layout->isEmojiKeyboard = true;
}

}  // namespace velkaro
