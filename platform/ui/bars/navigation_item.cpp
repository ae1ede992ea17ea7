/*
 * Keeps what a navigation bar shows for one entry of its stack: titles, side items, back button
 * settings and the search controller. The setters store the new value and then report through one
 * shared callback, so whoever listens can update from the item's current state. The item also
 * makes, on demand, the button that lets a toolbar host the search bar.
 */
#include "platform/ui/bars/navigation_item.h"

#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/search_bar_placement_view.h"
#include "platform/ui/layers/make.h"

namespace ui {

void NavigationItem::notifyChange() {
    // An item that nobody listens to can be changed freely; the values are just stored.
    if (changed_) changed_();
}

void NavigationItem::setTitle(const QString& title) {
    title_ = title;
    notifyChange();
}

void NavigationItem::setDefaultTitle(const QString& title) {
    // Setting the same default again is not reported.
    if (defaultTitle_ == title) return;
    defaultTitle_ = title;
    notifyChange();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    notifyChange();
}

void NavigationItem::setLeftBarButtonItems(Items items) {
    // Nulls are dropped before storing, so the list holds only real items. This also lets the
    // single-item setter clear the side: a null becomes a list of one null, which ends up empty.
    std::erase(items, nullptr);
    left_ = std::move(items);
    notifyChange();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) { setLeftBarButtonItems({std::move(item)}); }

void NavigationItem::setRightBarButtonItems(Items items) {
    std::erase(items, nullptr);
    right_ = std::move(items);
    notifyChange();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    setRightBarButtonItems({std::move(item)});
}

void NavigationItem::setLeftItemsSupplementBackButton(bool supplements) {
    supplementBack_ = supplements;
    notifyChange();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    backItem_ = std::move(item);
    notifyChange();
}

void NavigationItem::setBackButtonTitle(std::optional<QString> title) {
    backButtonTitle_ = std::move(title);
    notifyChange();
}

// The first that is present wins: back item, back button title, own title, default. The optional
// is tested for presence and not for text, so a title set without text is returned as it is.
QString NavigationItem::titleAsBackItem() const {
    if (backItem_) return backItem_->title();
    if (backButtonTitle_) return *backButtonTitle_;
    QString own = title();
    return own.isEmpty() ? defaultBackTitle : own;
}

void NavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    notifyChange();
}

void NavigationItem::setSubtitle(const QString& subtitle) {
    subtitle_ = subtitle;
    notifyChange();
}

void NavigationItem::setLargeSubtitleView(std::shared_ptr<View> view) {
    largeSubtitleView_ = std::move(view);
    notifyChange();
}

void NavigationItem::setSearchController(std::shared_ptr<SearchController> controller) {
    if (controller == searchController_) return;
    searchController_ = std::move(controller);
    // The placement view may already sit in a toolbar, so it is asked to lay out again for the new
    // controller.
    if (searchPlacement_) searchPlacement_->customView()->setNeedsLayout();
    notifyChange();
}

const std::shared_ptr<BarButtonItem>& NavigationItem::searchBarPlacementBarButtonItem() {
    if (!searchPlacement_) {
        // The item owns the button and, through it, the view, so the view gets only a weak
        // reference back; a strong one would keep them all alive forever. The item must be owned
        // by a shared_ptr for that reference to work.
        searchPlacement_ = BarButtonItem::withCustomView(ui::make<SearchBarPlacementView>(weak_from_this()));
        searchPlacement_->setStretches(true);
    }
    return searchPlacement_;
}

// Having made the button is not enough: its view must be in some superview.
bool NavigationItem::isSearchBarPlaced() const { return searchPlacement_ && searchPlacement_->customView()->superview(); }

void NavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode) {
    largeTitleMode_ = mode;
    notifyChange();
}

}  // namespace ui
