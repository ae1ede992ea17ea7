/*
 * Shows the thumbnails in a horizontal collection view and turns scrolling into a chosen index. A
 * drag first collapses the strip to even widths; while it moves, the thumbnail under the middle is
 * reported, and once it rests, settleOnCenterItem expands and centres one. A release at a
 * standstill gets there by a timer, a flick by the end of its deceleration. isDragging,
 * isDecereling and lastVelocity carry the phase between the scroll callbacks, and the layout's
 * expandedIndex holds the marked thumbnail. The collection view and its layout exist only once
 * viewDidLoad has run.
 */
#include "Velkaro/scenes/media/photos/thumbnails_view_controller.h"

#include "platform/foundation/dispatch.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

void ThumbnailCell::setUp() {
    CollectionViewCell::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Aspect fill lets the picture run over the frame; clipping cuts it there and gives it the
    // round corners.
    imageView->setClipsToBounds(true);
    imageView->layer()->setCornerRadius(4);
    contentView()->addSubview(imageView);
}

// Placed by hand: a drag resizes every thumbnail at each step, and constraints would be solved again for each.
void ThumbnailCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    imageView->setFrame(contentView()->bounds());
}

void ThumbnailsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::clear());
    layout = std::make_shared<ExpandedCenterFlowLayout>();
    // 24 wide and 24 × 1.4 = 33.6 high; with the padding of 20 the collection view below becomes
    // 53.6 high.
    layout->baseItemSize = {thumbnailWidth, thumbnailWidth * thumbnailAspect};
    layout->spacing = 4;
    layout->expansionFactor = 1;
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->setBackgroundColor(ui::Color::clear());
    const auto strip = std::static_pointer_cast<ThumbnailsViewController>(shared_from_this());
    collectionView->setCollectionDelegate(strip);
    collectionView->setDataSource(strip);
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setShowsVerticalScrollIndicator(false);
    collectionView->setDecelerationRate(ui::ScrollView::decelerationRateFast);
    collectionView->registerCell(cellIdentifier, [](const QString&) { return ui::make<ThumbnailCell>(); });
    collectionView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A tap selects the thumbnail under it, as the strip's own recogniser does on the phone.
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The collection view holds the recogniser and the recogniser holds this action, so a strong
    // pointer here would keep all three alive.
    tap->addAction(foundation::guard(std::weak_ptr(collectionView), [](ui::CollectionView& strip, ui::GestureRecognizer& recognizer) {
        strip.tapAt(recognizer.location(&strip));
    }));
    collectionView->addGestureRecognizer(tap);
    root->addSubview(collectionView);
    const auto edges = ui::anchors(root), strip_ = ui::anchors(collectionView);
    ui::LayoutConstraint::activate({strip_.leading.constraintEqualTo(edges.leading), strip_.trailing.constraintEqualTo(edges.trailing),
                                    strip_.centerY.constraintEqualTo(edges.centerY),
                                    strip_.height.constraintEqualToConstant(layout->baseItemSize.height + stripPadding)});
}

void ThumbnailsViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    placeEnds();
    // The outer tenth at each end fades out. One mask, fitted again on every pass, so a scroll step does
    // not redraw it.
    if (!fade_) {
        fade_ = ui::make<ui::GradientLayer>();
        // A mask counts only by its opacity: clear hides the strip and black shows it.
        fade_->setColors({ui::Color::clear(), ui::Color::black(), ui::Color::black(), ui::Color::clear()});
        fade_->setLocations({0, 0.1, 0.9, 1});
        fade_->setStartPoint({0, 0.5});
        fade_->setEndPoint({1, 0.5});
        view()->layer()->setMask(fade_);
    }
    if (fade_->frame() != view()->bounds()) fade_->setFrame(view()->bounds());
}

// Runs on each layout pass but acts once, on the first with a width, as no inset can be worked out
// before.
void ThumbnailsViewController::placeEnds() {
    const double width = view()->bounds().size.width;
    if (hasInsets_ || width <= 0) return;
    // The first and the last thumbnail can reach the middle; the insets are not computed again.
    hasInsets_ = true;
    // At a width of 350 and a factor of 1 this is (350 - 24) / 2 = 163, which puts the middle of
    // the first thumbnail at 163 + 12 = 175, the middle of the strip.
    const double side = (width - thumbnailWidth * layout->expansionFactor) / 2;
    layout->sectionInset = {0, side, 0, side};
    layout->invalidateLayout();
    collectionView->layoutIfNeeded();
    // A thumbnail marked before the insets existed could not be centred properly, so it is
    // scrolled to again.
    const int marked = layout->expandedIndex;
    if (hasItem(marked)) {
        collectionView->scrollToItem(ui::IndexPath::forItem(marked, 0), ui::CollectionViewScrollPosition::CenteredHorizontally, false);
    }
}

std::shared_ptr<ui::CollectionViewCell> ThumbnailsViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<ThumbnailCell>(view.dequeueReusableCell(cellIdentifier, path));
    if (cell && hasItem(path.item)) cell->imageView->setImage(images[static_cast<std::size_t>(path.item)]);
    return cell;
}

void ThumbnailsViewController::collapseExpandedItem() {
    layout->enableExpanding = false;
    layout->invalidateLayout();
    // Laid out at once, inside the caller's animation block; left to the next layout pass, the
    // change of width would jump instead of animating.
    collectionView->layoutIfNeeded();
}

void ThumbnailsViewController::expandAndCenterItem(int index) {
    layout->enableExpanding = true;
    layout->invalidateLayout();
    // The new widths have to be in place before the scroll, because the centred offset is worked
    // out from them.
    collectionView->layoutIfNeeded();
    if (hasItem(index)) collectionView->scrollToItem(ui::IndexPath::forItem(index, 0), ui::CollectionViewScrollPosition::CenteredHorizontally, true);
}

void ThumbnailsViewController::selectIndex(int index, bool animated) {
    // Before the view is loaded there is no layout to mark, so this check comes first.
    if (!isViewLoaded() || !hasItem(index)) return;
    layout->expandedIndex = index;
    if (animated) {
        ui::View::animate(resizeDuration, [&] { expandAndCenterItem(index); });
    } else {
        expandAndCenterItem(index);
    }
}

void ThumbnailsViewController::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // The expanded thumbnail is already the choice, so a tap on it neither reports nor moves
    // anything.
    if (path.item == layout->expandedIndex) return;
    layout->expandedIndex = path.item;
    report(path.item);
    ui::View::animate(resizeDuration, [&] { expandAndCenterItem(path.item); });
}

void ThumbnailsViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
    ui::View::animate(resizeDuration, [&] { collapseExpandedItem(); });
    // Set after the collapse, so that scrolling caused by the change of widths is not reported as
    // a step of the drag.
    isDragging = true;
}

void ThumbnailsViewController::scrollViewDidScroll(ui::ScrollView&) {
    const std::optional<int> item = centerItem();
    if (!item) return;
    if (isDragging) {
        report(*item);
    } else if (isDecereling) {
        // During deceleration the index reported is one ahead of the middle, by the same rule
        // settleOnCenterItem uses, so the photo shown on the way agrees with the one chosen at
        // rest.
        report(stepAlongVelocity(*item));
    }
}

void ThumbnailsViewController::scrollViewWillEndDragging(ui::ScrollView&, ui::Point velocity, ui::Point&) {
    // A finger that stops before lifting causes no deceleration, hence no end of it to wait for.
    // The timer settles the strip instead, and the zero velocity makes it choose the middle
    // thumbnail itself.
    if (velocity.x == 0 && velocity.y == 0) {
        lastVelocity = {};
        isDragging = false;
        isDecereling = false;
        foundation::DispatchQueue::main().asyncAfter(
            settleDelay, foundation::guard(std::weak_ptr(std::static_pointer_cast<ThumbnailsViewController>(shared_from_this())),
                                           [](ThumbnailsViewController& strip) { strip.settleOnCenterItem(); }),
            lifetime());
        return;
    }
    // The scroll view reports the content's motion; the finger moves the other way.
    lastVelocity = {-velocity.x, -velocity.y};
    isDragging = false;
    isDecereling = true;
}

void ThumbnailsViewController::scrollViewDidEndDecelerating(ui::ScrollView&) {
    // A release at a standstill leaves this to its timer, so the strip does not settle twice.
    if (!isDecereling) return;
    isDecereling = false;
    settleOnCenterItem();
}

void ThumbnailsViewController::settleOnCenterItem() {
    const std::optional<int> center = centerItem();
    if (!center) return;
    const int item = stepAlongVelocity(*center);
    layout->expandedIndex = item;
    report(item);
    ui::View::animate(resizeDuration, [&] { expandAndCenterItem(item); });
}

std::optional<int> ThumbnailsViewController::centerItem() const {
    // The bounds of a scroll view move with its content, so their centre is already a point in the
    // content. Over a gap between thumbnails there may be no item, and callers then change
    // nothing.
    if (!collectionView) return std::nullopt;
    const auto path = collectionView->indexPathForItemAtPoint(collectionView->bounds().center());
    if (!path || !hasItem(path->item)) return std::nullopt;
    return path->item;
}

int ThumbnailsViewController::stepAlongVelocity(int item) const {
    const int last = static_cast<int>(images.size()) - 1;
    // A finger moving left has a negative x and brings in later thumbnails: with 4 in the middle
    // the result is 5. On the last thumbnail it stays, and a finger moving right does the same
    // toward 0.
    if (lastVelocity.x < 0 && item < last) return item + 1;
    if (lastVelocity.x > 0 && item > 0) return item - 1;
    return item;
}

void ThumbnailsViewController::report(int index) const {
    if (didUpdateIndex) didUpdateIndex(index);
}

}  // namespace velkaro
