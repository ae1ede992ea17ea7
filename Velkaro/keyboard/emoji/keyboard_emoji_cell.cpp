#include "Velkaro/keyboard/emoji/keyboard_emoji_cell.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void KeyboardEmojiCell::setUp() {
    ui::CollectionReusableView::setUp();
    label_ = ui::make<ui::Label>();
    addSubview(label_);
}

void KeyboardEmojiCell::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    label_->setFrame(bounds());
    if (const auto parent = superview()) parent->sendSubviewToBack(shared_from_this());
}

}  // namespace velkaro
