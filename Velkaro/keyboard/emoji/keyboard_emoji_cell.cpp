#include "Velkaro/keyboard/emoji/keyboard_emoji_cell.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void KeyboardEmojiCell::setUp() {
    ui::CollectionReusableView::setUp();
    label_ = ui::make<ui::Label>();
    addSubview(label_);
}

void KeyboardEmojiCell::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    // The header is a narrow column as tall as the grid; its title reads along the strip above the
    // section's first row, as wide as it needs, instead of being cut to the column.
    const ui::Size text = label_->intrinsicContentSize();
    label_->setFrame({0, 0, std::max(bounds().width(), text.width), std::min(bounds().height(), text.height)});
    if (const auto parent = superview()) parent->sendSubviewToBack(shared_from_this());
}

}  // namespace velkaro
