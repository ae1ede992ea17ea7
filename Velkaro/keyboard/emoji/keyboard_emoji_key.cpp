/*
 * Builds one grid key around a face that shows the emoji and handles its popup. Setup puts the
 * face's view into the cell and attaches a touch recogniser whose closures call showPress and
 * hidePopup, the same two methods the page uses for a typed emoji. Layout then stretches the face
 * beyond the cell. The label face at the end is the fallback when the constructor is given none.
 */
#include "Velkaro/keyboard/emoji/keyboard_emoji_key.h"

#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// The key reaches 2 pt beyond the cell at its top and bottom.
constexpr double keyOverhang = 2;
constexpr double pressedZPosition = 1000;

}  // namespace

KeyboardEmojiKey::KeyboardEmojiKey(std::shared_ptr<EmojiKeyFace> face, const EmojiPageMetrics& metrics)
    : key_(face ? std::move(face) : std::make_shared<LabelEmojiKeyFace>()), metrics_(metrics) {}

void KeyboardEmojiKey::setUp() {
    ui::CollectionViewCell::setUp();
    label_ = ui::make<ui::Label>();
    addSubview(key_->view());
    key_->applyEmojiStyle(metrics_);
    touches_ = std::make_shared<TouchGestureRecognizer>();
    // The cell owns the recogniser and, through it, these closures; a shared pointer in them would
    // form a cycle and keep the cell alive.
    const std::weak_ptr<KeyboardEmojiKey> weak = std::static_pointer_cast<KeyboardEmojiKey>(shared_from_this());
    touches_->began = [weak](TouchGestureRecognizer&) {
        if (const auto cell = weak.lock()) cell->showPress();
    };
    const auto hide = [weak](TouchGestureRecognizer&) {
        if (const auto cell = weak.lock()) cell->hidePopup();
    };
    touches_->ended = hide;
    touches_->cancelled = hide;
    ui::GestureRecognizer::add(shared_from_this(), touches_);
}

void KeyboardEmojiKey::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const ui::Size size = bounds().size;
    // In a cell 40 pt high the face starts at -2 and is 44 pt high.
    key_->view()->setFrame({metrics_.keySideInset, -keyOverhang, size.width - 2 * metrics_.keySideInset,
                            size.height + 2 * keyOverhang});
}

void KeyboardEmojiKey::showPress() {
    // The key is raised first, or neighbouring keys could be drawn over its popup.
    if (const auto parent = superview()) parent->bringSubviewToFront(shared_from_this());
    layer()->setZPosition(pressedZPosition);
    key_->setPressedShadow(metrics_.pressedShadowOpacity, metrics_.pressedShadowRadius);
    key_->showPopup();
}

void KeyboardEmojiKey::hidePopup() { key_->hidePopup(); }

LabelEmojiKeyFace::LabelEmojiKeyFace() : label_(ui::make<ui::Label>()) {
    label_->setTextAlignment(ui::TextAlignment::Center);
}

void LabelEmojiKeyFace::setText(const QString& emoji) {
    text_ = emoji;
    label_->setText(emoji);
}

void LabelEmojiKeyFace::applyEmojiStyle(const EmojiPageMetrics&) { label_->setFont(ui::Font::systemFont(38)); }

}  // namespace velkaro
