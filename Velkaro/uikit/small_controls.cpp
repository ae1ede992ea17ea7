/*
 * Widens a button's touch area and rounds a label's ends at layout.
 */
#include "Velkaro/uikit/small_controls.h"

namespace velkaro {

std::shared_ptr<ui::View> ExtendedButton::hitTest(ui::Point point, const ui::Event* event) {
    if (auto hit = Button::hitTest(point, event)) return hit;
    // Without this check a hidden or non-interactive button would still catch touches in the added
    // margin.
    if (isHidden() || !isUserInteractionEnabled()) return nullptr;
    const ui::Rect grown = bounds().insetBy(-hitOutset, -hitOutset);
    return grown.contains(point) ? shared_from_this() : nullptr;
}

void RoundLabel::layoutSubviews() {
    Label::layoutSubviews();
    layer()->setCornerRadius(bounds().height() * 0.5);
    setClipsToBounds(true);
}

}  // namespace velkaro
