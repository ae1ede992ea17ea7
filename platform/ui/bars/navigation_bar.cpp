/*
 * Keeps a stack of navigation items and shows the top one. Pushes, pops and whole new stacks all
 * end in showItems, which connects the items' change handlers and calls refresh; refresh rebuilds
 * the subviews and texts, and layoutSubviews then gives them frames. The height is the sum of the
 * rows that show, less what scrolling has taken from the search row. It is worked out afresh on
 * each request, so callers are told through invalidateIntrinsicContentSize and the parent's layout
 * when it changes.
 */
#include "platform/ui/bars/navigation_bar.h"

#include "platform/ui/bars/bar_glass_capsule.h"

#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/search_controller.h"

#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/symbol.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double titleFontSize = 17;
constexpr double backTitleGap = 6;  // between the chevron and the back title

// The chevron with the gap to the title drawn in, as a template for the tint.
Image backIndicatorImage() {
    Image chevron = Symbol::image(NavigationBar::backIndicatorSymbolName,
                                  {titleFontSize, FontWeight::Semibold, SymbolScale::Large});
    Size size = chevron.size();
    // The gap is part of the image, 6 points of empty width at its right, so the button needs no
    // spacing of its own between chevron and title.
    return Image::drawn({size.width + backTitleGap, size.height}, chevron.scale(), false,
                        [&](QPainter& painter) { chevron.draw(painter, Rect(Point{}, size)); })
        .withRenderingMode(ImageRenderingMode::AlwaysTemplate);
}

}  // namespace

NavigationBar::NavigationBar() : NavigationBar(Rect(0, 0, 0, barHeight)) {}

// The parts are only made here, not added: no shared pointer owns the bar during construction, so
// weak_from_this gives nothing yet. The first refresh with an owner adds them and connects the
// back button.
NavigationBar::NavigationBar(const Rect& frame) : View(frame) {
    titleLabel_ = ui::make<Label>();
    titleLabel_->setTextAlignment(TextAlignment::Center);
    backButton_ = ui::make<Button>(ButtonType::System);
    backButton_->setImage(backIndicatorImage(), ControlStateNormal);
    backButton_->titleLabel()->setFont(Font::systemFont(titleFontSize));
    backButton_->setHidden(true);
    largeTitleLabel_ = ui::make<Label>();
    largeTitleLabel_->setFont(Font::systemFont(largeTitleFontSize, FontWeight::Bold));
    largeTitleLabel_->setHidden(true);
    subtitleLabel_ = ui::make<Label>();
    subtitleLabel_->setFont(Font::systemFont(subtitleFontSize));
    subtitleLabel_->setTextColor(Color(142 / 255.0, 142 / 255.0, 147 / 255.0));
    subtitleLabel_->setHidden(true);
}

void NavigationBar::setPrefersLargeTitles(bool prefers) {
    if (prefers == prefersLargeTitles_) return;
    prefersLargeTitles_ = prefers;
    refresh();
}

bool NavigationBar::showsLargeTitle() const {
    const auto top = topItem();
    return prefersLargeTitles_ && top && top->largeTitleDisplayMode() != LargeTitleDisplayMode::Never;
}

std::shared_ptr<SearchBar> NavigationBar::shownSearchBar() const {
    const auto top = topItem();
    // An item whose search bar is placed elsewhere counts as having none here, which also takes
    // the search row out of the height.
    if (!top || !top->searchController() || top->isSearchBarPlaced()) return nullptr;
    return top->searchController()->searchBar();
}

bool NavigationBar::collapsesSearchRow() const {
    const auto top = topItem();
    return top && top->hidesSearchBarWhenScrolling() && shownSearchBar();
}

double NavigationBar::searchRowCollapse() const {
    // The scrolled distance is stored as it comes and limited only here: 70 gives 52, the whole
    // row, and -30 gives 0. A value that is not finite counts as not scrolled.
    if (!collapsesSearchRow() || !std::isfinite(searchRowScrolled_)) return 0;
    return std::clamp(searchRowScrolled_, 0.0, searchRowHeight);
}

void NavigationBar::contentDidScroll(const View& scroll) {
    // The content's top edge against the bottom the bar has with the whole row shown.
    const double contentTop = scroll.convertPoint({}, this).y;
    const double before = searchRowCollapse();
    // Measured against the full height, not the present one, so the bar's own shrinking does not
    // feed back into the result. With a large title and a search row the full height is 44 + 52 +
    // 52 = 148; content starting at y 128 gives 20, and the bar becomes 128 tall.
    searchRowScrolled_ = expandedHeight() - contentTop;
    // Past either end of the row the limited value stays the same, so further scrolling causes no
    // layout.
    if (searchRowCollapse() == before) return;
    invalidateIntrinsicContentSize();
    if (const auto parent = superview()) parent->setNeedsLayout();
    setNeedsLayout();
    setNeedsDisplay();
}

std::optional<Point> NavigationBar::searchRowRestingOffset(Point contentOffset) const {
    const double gone = searchRowCollapse();
    if (gone <= 0 || gone >= searchRowHeight) return std::nullopt;
    // The nearer end wins, and exactly half hides the row. With 20 gone the offset goes back by
    // 20; with 30 gone it moves on by 22 to make the full 52.
    const double target = gone < searchRowHeight / 2 ? 0 : searchRowHeight;
    return Point{contentOffset.x, contentOffset.y + target - gone};
}

// showsLargeTitle must be asked first: it is false without a top item, so topItem() is only
// dereferenced when there is one.
bool NavigationBar::showsSubtitle() const { return showsLargeTitle() && topItem()->hasSubtitle(); }

std::shared_ptr<NavigationItem> NavigationBar::topItem() const { return items_.empty() ? nullptr : items_.back(); }

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    // The size is unsigned, so the test for fewer than two items must come before the subtraction.
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated) {
    setNeedsDisplay();
    // Nulls go before the comparison, so a list that differs only by nulls counts as unchanged.
    // The delegate is neither asked nor told about a stack set this way.
    std::erase(items, nullptr);
    if (items == items_) return;
    showItems(std::move(items), animated);
}

bool NavigationBar::pushItem(const std::shared_ptr<NavigationItem>& item, bool animated) {
    if (!item || std::ranges::find(items_, item) != items_.end()) return false;
    // The strong pointer is held across both calls, so the delegate that allowed the push is still
    // there to hear that it happened.
    auto keepAlive = delegate();
    if (keepAlive && !keepAlive->navigationBarShouldPushItem(*this, *item)) return false;
    auto items = items_;
    items.push_back(item);
    showItems(std::move(items), animated);
    if (keepAlive) keepAlive->navigationBarDidPushItem(*this, *item);
    return true;
}

// The last item can be popped too, leaving the stack empty. If the delegate alters the top while
// being asked, the item is returned with no further pop and no did-pop call.
std::shared_ptr<NavigationItem> NavigationBar::popItem(bool animated) {
    auto item = topItem();
    if (!item) return nullptr;
    auto keepAlive = delegate();
    if (keepAlive && !keepAlive->navigationBarShouldPopItem(*this, *item)) return nullptr;
    // The delegate may have changed the stack itself.
    if (topItem() != item) return item;
    auto items = items_;
    items.pop_back();
    showItems(std::move(items), animated);
    if (keepAlive) keepAlive->navigationBarDidPopItem(*this, *item);
    return item;
}

void NavigationBar::showItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated) {
    // Items leaving the stack lose their handler, so later changes to them no longer refresh this
    // bar.
    for (const auto& old : items_)
        if (std::ranges::find(items, old) == items.end()) old->setChangeHandler({});
    items_ = std::move(items);
    // Items can outlive the bar, so their handlers hold it weakly. On a bar without a shared owner
    // this pointer is empty and the handlers do nothing.
    std::weak_ptr<NavigationBar> weak = std::static_pointer_cast<NavigationBar>(weak_from_this().lock());
    for (const auto& item : items_)
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->refresh();
        });
    auto self = weak_from_this().lock();
    // The transition needs a shared pointer to the bar; without one, or with animations off, the
    // new items show at once.
    if (animated && self && View::areAnimationsEnabled()) {
        View::transition(self, itemTransitionDuration, AnimationOptionTransitionCrossDissolve, [this] { refresh(); });
        return;
    }
    refresh();
}

bool NavigationBar::showsBackButton() const {
    auto top = topItem();
    if (!top || !backItem() || top->hidesBackButton()) return false;
    // Left items take the back button's place unless the item says that they stand beside it.
    return top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton();
}

Color NavigationBar::titleColor() const {
    // A colour from the title attributes wins, then the black style's white, then the dynamic
    // colour that refresh resolves against the bar's traits.
    if (titleAttributes_.foregroundColor) return *titleAttributes_.foregroundColor;
    if (appearance_.style == BarStyle::Black) return Color::whiteColor();
    return Color::dynamic(Color::black(), Color::whiteColor());
}

void NavigationBar::refresh() {
    setNeedsDisplay();
    auto self = weak_from_this().lock();
    // Runs once, on the first refresh with an owner: afterwards the title label has a superview,
    // so the back button does not get a second action.
    if (self && !titleLabel_->superview()) {
        addSubview(titleLabel_);
        addSubview(largeTitleLabel_);
        addSubview(subtitleLabel_);
        addSubview(backButton_);
        // The bar owns the button and so this action; a strong pointer would keep the bar alive
        // for good.
        std::weak_ptr<NavigationBar> weak = std::static_pointer_cast<NavigationBar>(self);
        backButton_->addAction(
            [weak](Control&) {
                if (auto bar = weak.lock()) bar->popItem(true);
            },
            ControlEventTouchUpInside);
    }
    // An item's view may have been moved to another parent since it was added here; it is then
    // left where it is.
    for (const auto& view : itemViews_)
        if (view->superview().get() == this) view->removeFromSuperview();
    itemViews_.clear();
    for (const auto& glass : glassPlates_) glass.holder->removeFromSuperview();
    glassPlates_.clear();

    auto top = topItem();
    titleLabel_->setFont(titleAttributes_.font.value_or(Font::systemFont(titleFontSize, FontWeight::Semibold)));
    titleLabel_->setTextColor(titleColor().resolved(traitCollection()));
    titleLabel_->setText(top ? top->title() : QString());
    // The large title stands in for the small one; a title view still shows in the items' row.
    const bool large = showsLargeTitle();
    titleLabel_->setHidden(!top || top->titleView() || large);
    largeTitleLabel_->setHidden(!large);
    largeTitleLabel_->setText(large ? top->title() : QString());
    largeTitleLabel_->setTextColor(titleColor().resolved(traitCollection()));
    const bool subtitled = showsSubtitle();
    subtitleLabel_->setHidden(!subtitled || top->largeSubtitleView());
    subtitleLabel_->setText(subtitled ? top->subtitle() : QString());
    // The subtitle view and the search bar join the side items' list, so the next refresh takes
    // them out in the same way.
    if (subtitled && top->largeSubtitleView()) itemViews_.push_back(top->largeSubtitleView());
    if (const auto search = shownSearchBar()) itemViews_.push_back(search);
    // Kept for layoutSubviews, so that it makes room for a large title only once the label has
    // been filled.
    largeTitleShown_ = large;
    // Going from an item with a large title to one without takes the height from 96 to 44. An
    // equal height leaves the parent's layout alone.
    if (const double height = sizeThatFits({}).height; height != shownHeight_) {
        shownHeight_ = height;
        // The bar's height changes with it: whoever places the bar places it again.
        invalidateIntrinsicContentSize();
        if (const auto parent = superview()) parent->setNeedsLayout();
    }
    backButton_->setHidden(!showsBackButton());
    if (auto below = backItem()) backButton_->setTitle(below->titleAsBackItem(), ControlStateNormal);

    if (top) {
        std::weak_ptr<View> weak = weak_from_this();
        const bool glass = showsGlassItems();
        auto show = [&](const std::shared_ptr<BarButtonItem>& item) {
            // A changed item has already updated its own button when this runs, so a new title,
            // image or width only needs a new layout.
            item->setChangeHandler([weak] {
                if (auto bar = weak.lock()) bar->setNeedsLayout();
            });
            auto view = item->view();
            // A space without a custom view has nothing to show, so it gets no capsule either.
            if (!view) return;
            itemViews_.push_back(view);
            if (!glass) return;
            auto capsule = BarGlassCapsule::make();
            glassPlates_.push_back({item, std::move(capsule.holder), std::move(capsule.plate)});
        };
        for (const auto& item : top->leftBarButtonItems()) show(item);
        for (const auto& item : top->rightBarButtonItems()) show(item);
        if (top->titleView()) itemViews_.push_back(top->titleView());
    }
    if (self) {
        // The capsules are added before the item views so that they lie beneath them.
        for (const auto& glass : glassPlates_) addSubview(glass.holder);
        for (const auto& view : itemViews_) {
            addSubview(view);
            // Made before it joined, an item's button takes the bar's tint now.
            view->tintColorDidChange();
        }
    }
    setNeedsLayout();
}

void NavigationBar::setGlassItems(bool glass) {
    if (glass == glassItems_) return;
    glassItems_ = glass;
    refresh();
}

// The wish is stored even where glass is not supported; drawing, hit testing and refresh go by
// this answer instead.
bool NavigationBar::showsGlassItems() const { return glassItems_ && GlassEffect::isSupported(); }

std::shared_ptr<VisualEffectView> NavigationBar::glassPlate(const BarButtonItem& item) const {
    for (const auto& glass : glassPlates_)
        if (glass.item.lock().get() == &item) return glass.plate;
    return nullptr;
}

void NavigationBar::layoutSubviews() {
    View::layoutSubviews();
    auto top = topItem();
    // With a large title or a search row the items keep the standard row at the top; the title and
    // the search bar take the rows below.
    const bool rowsBelow = largeTitleShown_ || shownSearchBar();
    // The row for the items: the top 44 points when other rows lie below, otherwise the whole
    // bounds, so a taller bar without such rows centres its items in its full height.
    const Rect area = rowsBelow ? Rect(bounds().origin, {bounds().width(), std::min(bounds().height(), barHeight)}) : bounds();
    if (largeTitleShown_)
        largeTitleLabel_->setFrame({area.minX() + edgeMargin, area.maxY(), std::max(0.0, area.width() - 2 * edgeMargin), largeTitleHeight});
    if (const auto search = shownSearchBar()) {
        // Below a large title and a subtitle the search bar starts at 44 + 52 + 20 = 116 in a bar
        // whose bounds start at zero.
        const double y = area.maxY() + (largeTitleShown_ ? largeTitleHeight : 0) + (showsSubtitle() ? subtitleHeight : 0);
        // With 20 points gone the search bar is 32 tall and its alpha is 32 / 52, about 0.62; it
        // reaches 0 together with the height.
        const double left = searchRowHeight - searchRowCollapse();
        search->setFrame({bounds().minX(), y, bounds().width(), left});
        search->setAlpha(left / searchRowHeight);
    }
    if (top && showsSubtitle()) {
        const double y = area.maxY() + largeTitleHeight;
        if (const auto& view = top->largeSubtitleView()) {
            // A subtitle view keeps the size it was given, else its own.
            const Size size = view->bounds().isEmpty() ? view->sizeThatFits({area.width(), subtitleHeight}) : view->bounds().size;
            view->setFrame({area.minX() + edgeMargin, y, size.width, size.height});
        } else {
            subtitleLabel_->setFrame({area.minX() + edgeMargin, y, std::max(0.0, area.width() - 2 * edgeMargin), subtitleHeight});
        }
    }
    // Side items are kept to the row; a taller title view stays whole, centred on the row and
    // reaching out above and below it.
    auto centre = [&](View& view, double x, Size size) {
        // A view taller than the row gets a negative offset: 60 in a row of 44 starts 8 above it
        // and ends 8 below.
        view.setFrame({x, area.minY() + (area.height() - size.height) / 2, size.width, size.height});
    };
    auto place = [&](View& view, double x, Size size) {
        size.height = std::min(size.height, area.height());
        centre(view, x, size);
    };
    auto itemSize = [&](BarButtonItem& item) {
        auto view = item.view();
        Size size = view ? view->sizeThatFits(area.size) : Size{};
        if (glassPlate(item))
            return Size{std::max(glassItemHeight, item.preferredWidth() + 2 * glassItemPadding), glassItemHeight};
        return Size{item.preferredWidth(), size.height};
    };
    auto placeItem = [&](BarButtonItem& item, View& view, double x, Size size) {
        place(view, x, size);
        if (auto plate = glassPlate(item)) {
            // The plate's superview is its holder, so the holder takes the item's frame and the
            // plate fills it from zero.
            plate->superview()->setFrame(view.frame());
            plate->setFrame(Rect(Point{}, view.frame().size));
        }
    };

    double left = area.minX() + edgeMargin;
    if (!backButton_->isHidden()) {
        Size size = backButton_->sizeThatFits(area.size);
        // A long back title stops at the middle of the bar: in a width of 320 the button gets at
        // most 152 points, from 8 to 160.
        size.width = std::min(size.width, area.width() / 2 - backIndicatorMargin);
        place(*backButton_, area.minX() + backIndicatorMargin, size);
        left = backButton_->frame().maxX() + interitemSpacing;
    }
    double right = area.maxX() - edgeMargin;
    if (!top) return;
    for (const auto& item : top->leftBarButtonItems()) {
        auto view = item->view();
        // Items without a view are passed over, so a space takes no room here, not even one of
        // fixed width.
        if (!view) continue;
        Size size = itemSize(*item);
        placeItem(*item, *view, left, size);
        left += size.width + interitemSpacing;
    }
    for (const auto& item : top->rightBarButtonItems()) {
        auto view = item->view();
        if (!view) continue;
        Size size = itemSize(*item);
        // Right items are placed from the edge inwards, which puts the first in the list
        // outermost.
        right -= size.width;
        placeItem(*item, *view, right, size);
        right -= interitemSpacing;
    }

    // Centred in the bar when it fits beside the side items, else pushed aside as far as needed.
    View& title = top->titleView() ? *top->titleView() : static_cast<View&>(*titleLabel_);
    // A title view that already has a size keeps it; an empty one, like the label, is measured.
    Size size = top->titleView() && !top->titleView()->bounds().isEmpty() ? top->titleView()->bounds().size
                                                                         : title.sizeThatFits(area.size);
    double room = std::max(0.0, right - left);
    size.width = std::min(std::ceil(size.width), room);
    // In a bar 320 wide with left at 120 and right at 304, a title 100 wide would be centred at
    // 110 and is pushed to 120. The inner max keeps the upper limit from falling below the lower
    // one, which std::clamp requires, when the side items leave no room.
    double x = std::clamp(area.midX() - size.width / 2, left, std::max(left, right - size.width));
    centre(title, x, size);
}

double NavigationBar::expandedHeight() const {
    // With all rows showing this is 44 + 52 + 20 + 52 = 168.
    return barHeight + (showsLargeTitle() ? largeTitleHeight : 0) + (showsSubtitle() ? subtitleHeight : 0) +
           (shownSearchBar() ? searchRowHeight : 0);
}

Size NavigationBar::sizeThatFits(Size size) const {
    // A width of 0 means no limit was given, and the bar's present width is answered.
    return {size.width > 0 ? size.width : bounds().width(), expandedHeight() - searchRowCollapse()};
}

void NavigationBar::draw(QPainter& painter, const Rect&) {
    if (showsGlassItems()) return;
    Rect area = bounds();
    // The origin goes up by as much as the height grows, so the bottom edge and its hairline stay
    // in place: an extension of 20 on a bar of 44 draws 64 points from -20.
    area.origin.y -= backgroundTopExtension_;
    area.size.height += backgroundTopExtension_;
    appearance_.draw(painter, area, BarHairlineEdge::Bottom, traitCollection());
}

std::shared_ptr<View> NavigationBar::hitTest(Point point, const Event* event) {
    auto hit = View::hitTest(point, event);
    // Only a hit on the bar itself is let through; a hit on one of its subviews stands.
    if (hit.get() == this && showsGlassItems()) return nullptr;
    return hit;
}

void NavigationBar::setBarStyle(BarStyle style) {
    setNeedsDisplay();
    appearance_.style = style;
    // The title's colour depends on the style, so a redraw of the background alone would leave the
    // labels in the old colour.
    refresh();
}

void NavigationBar::setBarTintColor(std::optional<Color> color) { appearance_.barTintColor = std::move(color); }

void NavigationBar::setTranslucent(bool translucent) { appearance_.translucent = translucent; }

void NavigationBar::setTitleTextAttributes(const TextAttributes& attributes) {
    setNeedsDisplay();
    titleAttributes_ = attributes;
    refresh();
}

}  // namespace ui
