/*
 * Lays out a row or a rail of tab buttons, one for each item, and keeps them in step with the
 * selection and tints. setItems rebuilds the buttons; after that a tap goes through userSelected
 * to setSelectedItem and then to the delegate. Changes to an item, the selection or the unselected
 * tint end in refresh, which pushes the shared state into each button. The selected item is either
 * null or one of items_.
 */
#include "platform/ui/bars/tab_bar.h"

#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double itemTransitionDuration = 0.25;
constexpr double compactItemPadding = 12;  // beside each tab when the bar is only as wide as its tabs

}  // namespace

TabBar::TabBar() : TabBar(Rect(0, 0, 0, barHeight)) {}

TabBar::TabBar(const Rect& frame) : AppearanceBar(frame, PlainBackdrop::Blurred) {}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool animated) {
    setNeedsDisplay();
    std::erase(items, nullptr);
    // Dropped items may live on elsewhere, so their handlers are cleared; otherwise a change to
    // one would still refresh this bar. Going from A, B to A, C clears only B's.
    for (const auto& old : items_)
        if (std::ranges::find(items, old) == items.end()) old->setChangeHandler({});
    items_ = std::move(items);
    if (selected_ && std::ranges::find(items_, selected_) == items_.end()) selected_.reset();
    auto self = weak_from_this().lock();
    if (animated && self && View::areAnimationsEnabled()) {
        View::transition(self, itemTransitionDuration, AnimationOptionTransitionCrossDissolve, [this] { rebuildButtons(); });
        return;
    }
    rebuildButtons();
}

void TabBar::rebuildButtons() {
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    // The bar holds its buttons and items, and they hold the callbacks below, so capturing the bar
    // strongly would form a cycle.
    std::weak_ptr<TabBar> weak = std::static_pointer_cast<TabBar>(weak_from_this().lock());
    for (const auto& item : items_) {
        auto button = ui::make<TabBarButton>(item);
        std::weak_ptr<TabBarItem> weakItem = item;
        button->addAction(
            [weak, weakItem](Control&) {
                auto bar = weak.lock();
                auto tapped = weakItem.lock();
                if (bar && tapped) bar->userSelected(tapped);
            },
            ControlEventTouchUpInside);
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->refresh();
        });
        buttons_.push_back(button);
        if (!weak.expired()) addSubview(button);
    }
    refresh();
}

void TabBar::setSelectedItem(const std::shared_ptr<TabBarItem>& item) {
    setNeedsDisplay();
    // An item the bar doesn't have clears the selection. The delegate isn't told here;
    // userSelected does that for taps.
    selected_ = std::ranges::find(items_, item) != items_.end() ? item : nullptr;
    refresh();
}

void TabBar::userSelected(const std::shared_ptr<TabBarItem>& item) {
    if (!item->isEnabled()) return;
    // The selection is stored before the delegate is called. Tapping the tab that is already
    // selected reports again.
    setSelectedItem(item);
    if (auto delegate = delegate_.lock()) delegate->tabBarDidSelectItem(*this, *item);
}

void TabBar::setAxis(Axis axis) {
    setNeedsDisplay();
    axis_ = axis;
    setNeedsLayout();
}

void TabBar::setUnselectedItemTintColor(std::optional<Color> color) {
    setNeedsDisplay();
    unselectedTint_ = std::move(color);
    refresh();
}

void TabBar::setShowsHairline(bool shows) {
    setNeedsDisplay();
    showsHairline_ = shows;
}

void TabBar::setFitsItemImages(bool fits) {
    fitsItemImages_ = fits;
    refresh();
}

void TabBar::refresh() {
    Color unselected = unselectedTint_.value_or(defaultUnselectedTint());
    for (const auto& button : buttons_) {
        button->setFitsImage(fitsItemImages_);
        button->setSelected(button->item() == selected_);
        button->update(tintColor(), unselected);
    }
    setNeedsLayout();
}

Size TabBar::sizeThatFits(Size size) const {
    if (axis_ == Axis::Vertical)
        return {railWidth, std::max(size.height, railTopMargin + railItemHeight * double(buttons_.size()))};
    double width = size.width;
    // With no width proposed the bar is as wide as its tabs need: two tabs of 40 and 50 make 40 +
    // 24 + 50 + 24 = 138.
    if (!(width > 0))
        for (const auto& button : buttons_) width += button->sizeThatFits({0, 0}).width + 2 * compactItemPadding;
    return {width, barHeight + safeAreaInsets().bottom};
}

void TabBar::layoutSubviews() {
    View::layoutSubviews();
    // Also keeps the shared width below from being divided by zero.
    if (buttons_.empty()) return;
    const Rect area = bounds();
    const auto count = double(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto index = double(i);
        if (axis_ == Axis::Vertical) {
            buttons_[i]->setFrame({area.minX(), area.minY() + railTopMargin + index * railItemHeight, area.width(), railItemHeight});
            continue;
        }
        // Tabs share the width; the bottom safe area stays clear of them.
        double width = area.width() / count;
        // In a 390-wide bar with four tabs each is 97.5 wide, and the third starts at 195.
        buttons_[i]->setFrame({area.minX() + index * width, area.minY(), width, std::min(barHeight, area.height())});
    }
}

void TabBar::draw(QPainter& painter, const Rect&) {
    std::optional<BarHairlineEdge> edge;
    if (showsHairline_) edge = axis_ == Axis::Vertical ? BarHairlineEdge::Right : BarHairlineEdge::Top;
    appearance().draw(painter, bounds(), edge, traitCollection());
}

}  // namespace ui
