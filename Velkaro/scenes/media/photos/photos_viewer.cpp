/*
 * Runs what the photo screens share: loads an album, shows it as pages in a pager below an
 * overlay, and keeps a thumbnail strip in step. A swipe gets its next page from neighbour and
 * makeImagePage, and didFinishAnimating then marks its thumbnail; a choice in the strip comes back
 * through didUpdateIndex and changes the page. Zooms and taps on a page flip isShowingControls,
 * and the screen draws the result through its virtual methods. The overlay and the strip have to
 * be in place before playAlbum, which puts the pager below the one and reloads the other.
 */
#include "Velkaro/scenes/media/photos/photos_viewer.h"

#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro {

namespace {

constexpr double stripBottom = 54, stripSide = 20, stripHeight = 50;

// A number as a photo index: one that is no number counts as 0, and a huge one stays a huge index
// rather than overflowing.
int indexOf(double value) {
    if (!std::isfinite(value)) return 0;
    // The clamp comes before the cast, as converting a double outside int's range is undefined.
    // Half the range leaves room to add a step afterwards: 1e12 becomes 1073741823, and one more
    // still fits. Fractions are cut toward zero, so 2.9 gives 2.
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min() / 2), double(std::numeric_limits<int>::max() / 2)));
}

}  // namespace

void PhotosViewer::addOverlay(const std::shared_ptr<ui::View>& root) {
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    overlayImageView->setBackgroundColor(ui::Color::clear());
    // Touches pass through to the pager below.
    overlayImageView->setUserInteractionEnabled(false);
    overlayImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(overlayImageView);
    const auto edges = ui::anchors(root), overlay = ui::anchors(overlayImageView);
    // Left and top are fixed while the right is only a limit, so the overlay can be narrower than
    // the root but not wider.
    ui::LayoutConstraint::activate({overlay.left.constraintEqualTo(edges.left), overlay.top.constraintEqualTo(edges.top),
                                    overlay.right.constraintLessThanOrEqualTo(edges.right)});
    root->layoutIfNeeded();
}

// Adding the child, adding its view and then didMoveToParent is the order that view controller
// containment expects. The strip is inset by 20 on both sides: in a root 390 wide it is 350 wide.
void PhotosViewer::addThumbnails(ui::ViewController& screen, const std::shared_ptr<ui::View>& root) {
    screen.addChild(thumbs);
    const auto strip = thumbs->view();
    strip->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(strip);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), placed = ui::anchors(strip);
    ui::LayoutConstraint::activate({placed.bottom.constraintEqualTo(safe.bottom, -stripBottom), placed.left.constraintEqualTo(edges.left, stripSide),
                                    placed.right.constraintEqualTo(edges.right, -stripSide), placed.height.constraintEqualToConstant(stripHeight)});
    thumbs->didMoveToParent(screen.shared_from_this());
    // The callback is given a weak pointer: the viewer owns the strip, so a strong one would make
    // the two keep each other alive.
    thumbs->didUpdateIndex = foundation::guard(weakViewer(), [](PhotosViewer& viewer, int index) { viewer.showPageForThumbnail(index); });
}

void PhotosViewer::playAlbum(const PhotosCue::Settings& settings, const std::shared_ptr<ui::View>& root, UnsetSwitches unset) {
    // Empties the start and the strip first, so nothing of an earlier step remains in them while
    // the album loads.
    startIndex = 0;
    thumbs->images.clear();
    album.load(settings);
    thumbs->images = album.thumbnails();
    startIndex = indexOf(settings.startIndex.number());
    // With off, a switch the step does not set becomes false; with keep, it stays. After a looping
    // step, a step that says nothing of looping ends with canLoop false in the first case and true
    // in the second.
    const auto readSwitch = [unset](const SettingRead& setting, bool& value) {
        if (unset == UnsetSwitches::off) value = setting.on();
        else if (const auto on = setting.onIfSet()) value = *on;
    };
    // Has to precede makeImagePage below, since looping decides whether an index past an end has a
    // photo.
    readSwitch(settings.loop, album.canLoop);
    thumbs->view()->setHidden(settings.hideThumbnails.on());
    readSwitch(settings.reverseDirection, album.useReverseDirection);
    // showOnly and applyTapType both work on the new pager, so it is made before them.
    replacePager(root);
    const auto first = makeImagePage(startIndex);
    if (first) showOnly(first);
    applyTapType(settings);
    // The strip reloads before a thumbnail is marked, so that its layout already counts the new
    // images when it scrolls.
    thumbs->collectionView->reloadData();
    // An index the strip has not (no photos, or a start outside them without looping) marks nothing.
    if (first) thumbs->selectIndex(first->index, false);
}

void PhotosViewer::replacePager(const std::shared_ptr<ui::View>& root) {
    if (pageViewController) {
        const auto old = pageViewController->view();
        if (tapGesture) old->removeGestureRecognizer(tapGesture);
        removePlacementConstraints(*old);
        old->removeFromSuperview();
    }
    // Cleared here because applyTapType returns early for a step without a tap type, which must
    // not keep the previous recogniser.
    tapGesture.reset();
    pageViewController = ui::make<ui::PageViewController>(ui::PageViewController::TransitionStyle::Scroll,
                                                          ui::PageViewController::NavigationOrientation::Horizontal, interPageSpacing);
    const auto pager = pageViewController->view();
    root->insertSubviewBelow(pager, overlayImageView);
    pinEdgesToSuperview(pager);
    pageViewController->setDataSource(weakViewer());
    pageViewController->setDelegate(weakViewer());
}

void PhotosViewer::applyTapType(const PhotosCue::Settings& settings) {
    const std::optional<TapKind> kind = tapKindForSetting(settings.tapTypeToContinue);
    if (!kind) return;
    const auto viewer = weakViewer().lock();
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(viewer, &PhotosViewer::moveToNextCue);
    tapGesture->setNumberOfTapsRequired(kind->taps);
    tapGesture->setNumberOfTouchesRequired(kind->touches);
    tapGesture->setDelegate(viewer);
    pageViewController->view()->addGestureRecognizer(tapGesture);
}

// The page stores the index that photoAt returned, not the one asked for, so neighbours and the
// strip count from a real photo. That index is used on dataFiles unchecked, so photoAt has to keep
// it within the list.
std::shared_ptr<PhotosImageViewController> PhotosViewer::makeImagePage(int index) {
    const std::optional<int> photo = album.photoAt(index);
    if (!photo) return nullptr;
    auto page = ui::make<PhotosImageViewController>();
    page->index = *photo;
    page->imageView->setContentMode(contentMode);
    page->scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    page->didTapCallback = foundation::guard(weakViewer(), [](PhotosViewer& viewer) { viewer.toggleControls(); });
    page->didZoomCallback = foundation::guard(weakViewer(), [](PhotosViewer& viewer, double scale) { viewer.zoomScaleDidChange(scale); });
    page->show(album.dataFiles[static_cast<std::size_t>(*photo)]);
    return page;
}

// The page appears without animation and its info is shown here directly. A page without data
// leaves the info of the previous photo in place.
void PhotosViewer::showOnly(const std::shared_ptr<PhotosImageViewController>& page) {
    pageViewController->setViewControllers({page}, ui::PageViewController::NavigationDirection::Forward, false);
    if (page->data) showPhotoInfo(*page->data);
}

void PhotosViewer::showPageForThumbnail(int index) {
    // A drag reports at every step; the unzoomed page on display stays and shows the photo itself, as a new
    // page would look the same.
    const auto pages = pageViewController->viewControllers();
    const auto shown = pages.empty() ? nullptr : std::dynamic_pointer_cast<PhotosImageViewController>(pages.front());
    // A zoomed page is not reused: it gives way to a new one, so the zoom is not carried over to
    // the next photo.
    const bool unzoomed = shown && shown->scrollView->zoomScale() == PhotosImageViewController::minimumZoomScale;
    if (unzoomed && shown->index == index) return;
    const std::optional<int> photo = album.photoAt(index);
    if (unzoomed && photo) {
        shown->index = *photo;
        shown->show(album.dataFiles[static_cast<std::size_t>(*photo)]);
        // The next photo may have another shape, so the page has to be laid out again for it.
        shown->view()->setNeedsLayout();
        if (shown->data) showPhotoInfo(*shown->data);
        return;
    }
    if (const auto page = makeImagePage(index)) showOnly(page);
}

std::shared_ptr<ui::ViewController> PhotosViewer::neighbour(const std::shared_ptr<ui::ViewController>& page, int step) {
    // A page of another kind has no index to step from. A null result tells the pager that there
    // is nothing further in that direction.
    const auto placed = std::dynamic_pointer_cast<PhotosBaseViewController>(page);
    if (!placed) return nullptr;
    return makeImagePage(album.neighbourOf(placed->index, step));
}

std::shared_ptr<ui::ViewController> PhotosViewer::viewControllerBefore(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) {
    return neighbour(page, -1);
}

std::shared_ptr<ui::ViewController> PhotosViewer::viewControllerAfter(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) {
    return neighbour(page, 1);
}

// The flags are ignored, because the pager's first page is the one on display either way: a swipe
// that fell back marks the same photo again.
void PhotosViewer::didFinishAnimating(ui::PageViewController& pager, bool, const ui::ViewControllers&, bool) {
    const auto pages = pager.viewControllers();
    if (pages.empty()) return;
    const auto page = std::dynamic_pointer_cast<PhotosImageViewController>(pages.front());
    if (!page || !page->data) return;
    showPhotoInfo(*page->data);
    thumbs->selectIndex(page->index, true);
}

void PhotosViewer::toggleControls() {
    isShowingControls = !isShowingControls;
    ui::View::animate(controlsFadeDuration, [&] { isShowingControls ? showControls() : hideControls(); });
}

void PhotosViewer::zoomScaleDidChange(double scale) {
    // A scale that is no number counts as zoomed.
    const bool zoomed = !(scale == 1);
    // Equal means the controls are in the wrong state: zoomed yet showing, or back at 1 yet
    // hidden. Going from 1 to 2 hides them once; at 2.5 the two differ and no second fade starts.
    // If a tap brought them back while zoomed, the next zoom report hides them again.
    if (zoomed == isShowingControls) {
        isShowingControls = !zoomed;
        ui::View::animate(controlsFadeDuration, [&] { zoomed ? hideControls() : showControls(); });
    }
    cropButton->setAlpha(zoomed ? 1 : 0);
    // Queued for each report, changed or not, so either look can be applied several times in a
    // row. The lambda copies zoomed, as it runs after this call has returned.
    afterStepDelay(lookChangeDelay, [zoomed](PhotosViewer& viewer) { zoomed ? viewer.enterZoomedLook() : viewer.leaveZoomedLook(); });
}

void PhotosViewer::moveToNextCue(ui::GestureRecognizer&) { endStep(); }

}  // namespace velkaro
