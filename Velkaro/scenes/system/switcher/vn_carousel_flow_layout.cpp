/*
 * Places a collection view's cards as an overlapping carousel on top of a flow layout. prepare
 * refreshes insets and spacing when the view's size or scroll direction has changed, then lets the
 * flow layout run. A query for a rect mirrors the flow's frames, and transformLayoutAttributes
 * then turns a card's distance from the centre into shift, scale, alpha and stacking. That step
 * also sets label alphas on the cells themselves, so a layout query changes more than attributes.
 * targetContentOffset picks its resting card from the same attributes.
 */
#include "Velkaro/scenes/system/switcher/vn_carousel_flow_layout.h"

#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/scrolling/collection_view.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double baseShift = -30;
constexpr double trailingPull = 0.4, leadingPush = 0.7;
constexpr double scaleSpan = 5000;
constexpr double centralTitleFade = 100, iconFade = 300;
constexpr double labelRetry = 0.1;

void setLabelAlphas(const std::shared_ptr<AppSwitcherCollectionViewCell>& card, double central, double icon) {
    card->centralTitleView->setAlpha(central);
    card->iconView->setAlpha(icon);
}

}  // namespace

// Alpha runs from 1 at the centre to sideAlpha one step to the right and goes on falling: with
// step 112 and sideAlpha 0.95, d = 56 gives 0.975 and d = 224 gives 0.9. A step of 0 cannot be
// divided by, so alpha is then 1.
VnCarouselFlowLayout::CardPlacement VnCarouselFlowLayout::placementAt(double d, double step, double sideAlpha, bool onlyItem) {
    CardPlacement placement;
    const double base = onlyItem ? 0 : baseShift;
    placement.translationX = base;
    if (d > 0) {
        placement.translationX = base - trailingPull * d;
        placement.scale = 1 - std::abs(d) / scaleSpan;
        placement.centralTitleAlpha = 1 - std::abs(d) / centralTitleFade;
        placement.iconAlpha = 1 - std::abs(d) / iconFade;
    } else if (d < 0) {
        placement.translationX = base + leadingPush * d;
        placement.scale = 1 + std::abs(d) / scaleSpan;
    }
    // Not clamped: the renderer takes values past 0 and 1 as those bounds.
    placement.alpha = step != 0 ? sideAlpha + (1 - sideAlpha) * (step - d) / step : 1;
    return placement;
}

// The bounds' origin is not compared, so scrolling alone does not recompute the spacing. Nor does
// a change to the item size, sideItemScale or spacingMode: after one, call updateLayout.
void VnCarouselFlowLayout::prepare() {
    if (const auto view = collectionView()) {
        const LayoutState now{view->bounds().size, scrollDirection()};
        if (now != state) {
            // The spacing first, so this pass lays out with it.
            state = now;
            updateLayout();
        }
    }
    ui::CollectionViewFlowLayout::prepare();
}

void VnCarouselFlowLayout::updateLayout() {
    const auto view = collectionView();
    if (!view) return;
    const ui::Size bounds = view->bounds().size, item = itemSize();
    const ui::EdgeInsets inset{(bounds.height - item.height) / 2, (bounds.width - item.width) / 2,
                               (bounds.height - item.height) / 2, (bounds.width - item.width) / 2};
    setSectionInset(inset);
    const bool horizontal = scrollDirection() == ui::CollectionViewScrollDirection::Horizontal;
    const double extent = horizontal ? item.width : item.height;
    // With a 390-wide view and 260-wide items the inset is 65 and this is 13, so the default
    // Overlap gives a spacing of 65 - 213 = -148 and a step of 112.
    const double scaledOffset = (extent - extent * sideItemScale) / 2;
    if (const auto* overlap = std::get_if<Overlap>(&spacingMode)) {
        setMinimumLineSpacing((horizontal ? inset.left : inset.top) - (overlap->visibleOffset + scaledOffset));
    } else {
        setMinimumLineSpacing(std::get<Fixed>(spacingMode).spacing - scaledOffset);
    }
}

// Its own inverse, so it serves both ways: in content 838 wide, 65..325 becomes 513..773 and back.
ui::Rect VnCarouselFlowLayout::flipped(const ui::Rect& rect) const {
    const double width = collectionViewContentSize().width;
    return {width - rect.maxX(), rect.minY(), rect.width(), rect.height()};
}

std::optional<ui::CollectionViewLayoutAttributes> VnCarouselFlowLayout::layoutAttributesForItem(const ui::IndexPath& path) const {
    auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForItem(path);
    if (attributes) attributes->frame = flipped(attributes->frame);
    return attributes;
}

std::vector<ui::CollectionViewLayoutAttributes> VnCarouselFlowLayout::layoutAttributesForElementsInRect(const ui::Rect& rect) const {
    // Cards are shifted sideways later, so one whose flow frame lies outside rect may still be
    // drawn inside it.
    const ui::Rect widened{rect.minX() - rect.width() / 2, rect.minY(), 2 * rect.width(), rect.height()};
    auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(flipped(widened));
    for (auto& each : attributes) {
        each.frame = flipped(each.frame);
        transformLayoutAttributes(each);
    }
    return attributes;
}

// Expects a freshly mirrored frame: d is measured from its centre, so a second run on the same
// attributes could count the shift twice.
void VnCarouselFlowLayout::transformLayoutAttributes(ui::CollectionViewLayoutAttributes& attributes) const {
    const auto view = collectionView();
    if (!view) return;
    const double W = view->frame().width(), offset = view->contentOffset().x;
    const double centreOnScreen = attributes.center().x - offset;
    const double rightEdge = attributes.frame.minX() + attributes.frame.width();
    const double step = itemSize().width + minimumLineSpacing();
    const double d = centreOnScreen - W / 2;
    const CardPlacement placement = placementAt(d, step, sideItemAlpha, view->numberOfItemsInSection(0) == 1);

    const auto card = std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(view->cellForItem(attributes.indexPath));
    // Cards at or left of the centre get no label alphas, so without this reset a card that faded
    // on the right would stay faded.
    if (card) setLabelAlphas(card, 1, 1);
    if (placement.centralTitleAlpha) {
        const double central = *placement.centralTitleAlpha, icon = *placement.iconAlpha;
        if (card) {
            setLabelAlphas(card, central, icon);
        } else {
            // The cell comes on screen after this pass.
            foundation::DispatchQueue::main().asyncAfter(
                labelRetry, foundation::guard(std::weak_ptr(view), [path = attributes.indexPath, central, icon](auto& later) {
                    const auto shown = std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(later.cellForItem(path));
                    if (shown) setLabelAlphas(shown, central, icon);
                }));
        }
    }
    attributes.alpha = placement.alpha;
    attributes.zIndex = -attributes.indexPath.item;
    double tx = placement.translationX;
    // Keeps the unscaled right edge within the view: at d = 224 a 260-wide card in a 390-wide view
    // ends at 549, a shift of -119.6 leaves 429.4, so tx becomes -159.
    if (W < (rightEdge - offset) + tx) tx = W - (rightEdge - offset);
    if (didAppear) {
        attributes.transform3D = ui::Transform3D::scale(placement.scale, placement.scale).concatenating(ui::Transform3D::translation(tx, 0));
        return;
    }
    const ui::Point centre = attributes.center();
    const ui::Size size{attributes.frame.width() * placement.scale, attributes.frame.height() * placement.scale};
    attributes.frame = {centre.x + tx - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

ui::Point VnCarouselFlowLayout::targetContentOffset(ui::Point proposed, ui::Point velocity) const {
    const auto view = collectionView();
    if (!view || view->isPagingEnabled()) return ui::CollectionViewFlowLayout::targetContentOffset(proposed, velocity);
    // Candidates come from the current bounds, not the proposed ones, so a fling rests on a card
    // already near the screen.
    const auto candidates = layoutAttributesForElementsInRect(view->bounds());
    const bool horizontal = scrollDirection() == ui::CollectionViewScrollDirection::Horizontal;
    const double half = (horizontal ? view->bounds().width() : view->bounds().height()) / 2;
    const double target = (horizontal ? proposed.x : proposed.y) + half;
    const auto along = [horizontal](const ui::CollectionViewLayoutAttributes& a) { return horizontal ? a.center().x : a.center().y; };
    const auto nearest = std::min_element(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return std::abs(along(a) - target) < std::abs(along(b) - target);
    });
    // With cards centred at 643 and 531 and a 390-wide view, a proposed 398 aims at 593; 643 is
    // nearer and gives 448. With no candidates the result is -half.
    const double centre = nearest == candidates.end() ? 0 : along(*nearest);
    const double snapped = std::floor(centre - half);
    return horizontal ? ui::Point{snapped, proposed.y} : ui::Point{proposed.x, snapped};
}

}  // namespace velkaro
