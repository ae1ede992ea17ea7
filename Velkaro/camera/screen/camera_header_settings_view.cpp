/*
 * Lays out a strip of buttons and animates one of them open or closed. A tap goes first to the
 * item's own callback, and only if that does not handle it does the strip expand or collapse the
 * item. Expanding adds the sub-buttons to the strip itself, moves the item to the left margin and
 * fades the others out; collapsing undoes this from the position saved on the item.
 */
#include "Velkaro/camera/screen/camera_header_settings_view.h"

namespace velkaro {

// Buttons are looked up by address; one with no entry or an empty function does nothing.
void CameraHeaderItem::didTapSubButton(const ui::Button& button) {
    if (const auto found = callbacks.find(&button); found != callbacks.end() && found->second) found->second();
}

std::shared_ptr<CameraHeaderItem> CameraHeaderSettingsView::addItem(const ui::Image& image) {
    auto item = ui::make<CameraHeaderItem>();
    item->setImage(image, ui::ControlStateNormal);
    item->setFrame({{0, 0}, image.size()});
    std::weak_ptr<CameraHeaderSettingsView> weak = std::static_pointer_cast<CameraHeaderSettingsView>(shared_from_this());
    // The item holds this closure, so a strong pointer to the item would keep it alive for good.
    std::weak_ptr<CameraHeaderItem> weakItem = item;
    item->addTarget(shared_from_this(), QStringLiteral("didTapItemWithSender:"), ui::ControlEventTouchUpInside,
                    [weak, weakItem](ui::Control&) {
                        const auto self = weak.lock();
                        const auto tapped = weakItem.lock();
                        if (self && tapped) self->didTapItem(tapped);
                    });
    items_.push_back(item);
    layoutItems();
    return item;
}

void CameraHeaderSettingsView::removeAllItems() {
    for (const auto& item : items_) {
        item->removeFromSuperview();
        // Sub-buttons of an expanded item are children of the strip, so removing the item alone
        // would leave them on screen.
        for (const auto& sub : item->subItems) sub->removeFromSuperview();
    }
    items_.clear();
    selectedItem_.reset();
    layoutItems();
}

void CameraHeaderSettingsView::layoutSubviews() {
    View::layoutSubviews();
    layoutItems();
}

void CameraHeaderSettingsView::layoutItems() {
    for (const auto& item : items_) item->removeFromSuperview();
    // Also keeps the division below from a zero divisor when there is one item.
    if (items_.size() < 2) return;
    const ui::Rect strip = frame();
    double total = 2 * sideMargin;
    for (const auto& item : items_) total += item->frame().width();
    // Example: three items 40 wide in a strip of 320 give (320 - 136) / 2 = 92, so they start at
    // 8, 140 and 272, and the last ends at 312.
    const double gap = (strip.width() - total) / double(items_.size() - 1);
    double x = sideMargin;
    for (const auto& item : items_) {
        addSubview(item);
        const ui::Size size = item->frame().size;
        item->setFrame({x, strip.height() * 0.5 - size.height * 0.5, size.width, size.height});
        x += size.width + gap;
    }
}

void CameraHeaderSettingsView::didTapItem(const std::shared_ptr<CameraHeaderItem>& item) {
    if (item->callback && item->callback(*item)) return;
    if (item == selectedItem_) {
        collapse(item);
    } else {
        expand(item);
    }
}

void CameraHeaderSettingsView::collapse(const std::shared_ptr<CameraHeaderItem>& item) {
    selectedItem_.reset();
    const auto others = items_;
    ui::View::animate(expandDuration, [item, others] {
        for (const auto& sub : item->subItems) sub->setAlpha(0);
        item->setFrame({item->originalPosition, item->frame().size});
        for (const auto& other : others)
            if (other != item) other->setAlpha(1);
    }, [item](bool) {
        // Removed only after the animation, so that the fade stays visible.
        for (const auto& sub : item->subItems) sub->removeFromSuperview();
    });
}

void CameraHeaderSettingsView::expand(const std::shared_ptr<CameraHeaderItem>& item) {
    selectedItem_ = item;
    const ui::Rect strip = frame();
    double widths = item->frame().width() + 2 * sideMargin;
    for (const auto& sub : item->subItems) widths += sub->frame().width();
    // One gap more than there are sub-buttons, as one also follows the last. With a strip of 320,
    // an item of 40 and two sub-buttons of 40, the gap is 184 / 3 = 61.3 and the first starts at
    // 109.3.
    const double gap = (strip.width() - widths) / double(item->subItems.size() + 1);
    double x = sideMargin + gap + item->frame().width();
    for (const auto& sub : item->subItems) {
        addSubview(sub);
        const ui::Size size = sub->frame().size;
        sub->setFrame({x, strip.height() * 0.5 - size.height * 0.5, size.width, size.height});
        sub->setAlpha(0);
        x += size.width + gap;
    }
    const auto others = items_;
    ui::View::animate(expandDuration, [item, others] {
        for (const auto& sub : item->subItems) sub->setAlpha(1);
        // Has to be saved before the frame changes, as collapsing moves the item back here.
        item->originalPosition = item->frame().origin;
        item->setFrame({{sideMargin, item->frame().y()}, item->frame().size});
        for (const auto& other : others)
            if (other != item) other->setAlpha(0);
    });
}

}  // namespace velkaro
