/*
 * Grows a photo from its bubble to the full screen and shrinks it back, with a backdrop view
 * fading in between the conversation and the viewer. open places everything at the bubble's frame
 * and schedules expand, which animates to the full bounds and then hides the message list; close
 * undoes this in one animation and ends in dismissNow. The steps run later than the calls that
 * start them, so they share a counter, photoViewerOpenings_, that open, close and dismissNow move
 * on, and a step holding an old number stops.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_viewer.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_multiple_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_look.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"

namespace velkaro {

namespace {

constexpr double openedCornerRadius = 0;
constexpr double closedCornerRadius = 20;
constexpr double movingAlpha = 0.8;
constexpr double landingAlpha = 0.6;

// A photo missing from the list starts and lands 16 to the left: x = 100 becomes 84. open and
// close both use this, so the two ends of the movement agree.
ui::Rect shifted(ui::Rect rect, bool found) {
    if (!found) rect.origin.x -= MessagesPhotoViewer::notFoundShift;
    return rect;
}

}  // namespace

MessagesPhotoViewer::MessagesPhotoViewer(MessagesSceneViewController& screen)
    : screen_(screen), imageBehindView_(ui::make<ui::View>()) {}

MessagesPhotoViewer::PhotoList MessagesPhotoViewer::photoList(const MessageList& messages, int beforeIndex, const ui::Image& tapped) {
    PhotoList list;
    // The limit is clamped to the list's size, and a negative one gives an empty list.
    for (int i = 0; i < std::min(beforeIndex, int(messages.size())); ++i) {
        if (!messages[i]) continue;
        for (const auto& entry : messages[i]->images) {
            if (!entry.image) continue;
            list.photos.push_back(*entry.image);
            // The index counts photos, not messages, and a later match overwrites an earlier one:
            // tapping A in A, B, A gives 2.
            if (*entry.image == tapped) list.index = int(list.photos.size()) - 1;
        }
    }
    return list;
}

// Stays true while the closing animation runs, because the view leaves its superview only at the
// end, in dismissNow.
bool MessagesPhotoViewer::isOpen() const { return imageListViewController_ && imageListViewController_->view()->superview(); }

// Restores the order backdrop, then viewer on top. The backdrop is raised first so that the
// viewer, raised last, ends above it.
void MessagesPhotoViewer::keepInFront() {
    if (!isOpen()) return;
    const auto& root = screen_.view();
    const auto& shown = root->subviews();
    const auto& list = imageListViewController_->view();
    // Reordered only when something came over it: a new order has its constraints solved anew.
    if (shown.size() >= 2 && shown.back() == list && shown[shown.size() - 2] == imageBehindView_) return;
    if (imageBehindView_->superview() == root) root->bringSubviewToFront(imageBehindView_);
    root->bringSubviewToFront(list);
}

ui::Color MessagesPhotoViewer::backdropColor() const {
    const ScreenLook look = ScreenLook::of(screen_);
    return look.color(look.isDark() || MessagesPhotoLook::forLook(look.look()).blackViewerBackdrop ? ui::Color::black() : ui::Color::whiteColor());
}

void MessagesPhotoViewer::open(const std::shared_ptr<ui::View>& tappedView, const ui::Image& photo) {
    if (screen_.ignoreTapImage || !tappedView) return;
    // A viewer still open or closing is taken down first, since the backdrop view is reused by the
    // new one.
    dismissNow();
    const PhotoList list = photoList(screen_.messages, screen_.currentMessageIndex(), photo);
    const bool found = list.index.has_value();
    const auto& root = screen_.view();
    const ScreenLook look = ScreenLook::of(screen_);
    imageListViewController_ = ui::make<MessagesImageListViewController>(look, screen_.host());

    // The starting state is set without animation, even when the caller is inside one, so that
    // expand has the bubble's frame to grow from.
    ui::View::performWithoutAnimation([&] {
        root->addSubview(imageBehindView_);
        pinEdgesToSuperview(imageBehindView_);
        imageBehindView_->setFrame(root->bounds());
        imageBehindView_->setBackgroundColor(backdropColor());
        imageBehindView_->setAlpha(0);
        const ui::Rect start = shifted(tappedView->superview() ? tappedView->superview()->convertRect(tappedView->frame(), root.get())
                                                               : tappedView->frame(),
                                       found);
        root->addSubview(imageListViewController_->view());
        screen_.addChild(imageListViewController_);
        imageListViewController_->view()->setFrame(start);
        // When the tapped photo is not in the list, the viewer starts at the first page.
        imageListViewController_->setImages(list.photos, list.index.value_or(0));
        imageListViewController_->view()->setAlpha(movingAlpha);
        imageListViewController_->view()->setBackgroundColor(ui::Color::clear());
        // Held weakly: the page may be gone when expand or close locks it, and they then leave out
        // the corner radius.
        shownPage_ = imageListViewController_->currentPage();
        imageListViewController_->view()->layoutIfNeeded();
    });
    // Taken after dismissNow, which may itself move the counter, so the number belongs to this
    // opening alone.
    const qint64 generation = ++photoViewerOpenings_;

    // The callback lives in the viewer's controller, so it holds the tapped view and the screen
    // weakly and does not keep them alive.
    const std::weak_ptr<ui::View> weakTapped = tappedView;
    const auto weakScreen = screen_.weakSelf<MessagesSceneViewController>();
    imageListViewController_->closeCallback =
        foundation::guard(weakScreen, [weakTapped, found](MessagesSceneViewController& screen, const ui::Image& shown) {
            screen.photoViewer().close(shown, weakTapped, found);
        });
    screen_.after<MessagesSceneViewController>(expandDelay, [generation](MessagesSceneViewController& screen) {
        screen.photoViewer().expand(generation);
    });
}

// Does nothing when a close, a dismissal or a newer opening has moved the counter during the
// delay.
void MessagesPhotoViewer::expand(qint64 generation) {
    if (generation != photoViewerOpenings_ || !imageListViewController_) return;
    const auto viewer = imageListViewController_;
    const auto page = shownPage_.lock();
    const auto root = screen_.view();
    const auto header = screen_.header().legacyTopBar;
    const auto backdrop = imageBehindView_;
    ui::View::animate(animationDuration, [viewer, page, root, header, backdrop] {
        if (page) page->imageView->layer()->setCornerRadius(openedCornerRadius);
        header->setAlpha(0);
        backdrop->setAlpha(1);
        viewer->view()->setFrame(root->bounds());
        viewer->view()->layoutIfNeeded();
        viewer->view()->setAlpha(1);
    }, foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [generation](MessagesSceneViewController& screen, bool) {
        MessagesPhotoViewer& self = screen.photoViewer();
        // Asked again because the animation takes 0.3 seconds: a close in that time has already
        // shown the message list, and this step must not hide it again.
        if (generation != self.photoViewerOpenings_ || !self.imageListViewController_) return;
        const ScreenLook look = ScreenLook::of(screen);
        screen.view()->setBackgroundColor(look.isDark() ? ui::Color::black() : ui::Color::whiteColor());
        screen.messagesViewController->view()->setHidden(true);
        self.imageListViewController_->toggleBars();
    }));
}

// Takes the viewer back to the tapped view. When that view no longer exists, the viewer stays
// where it is, fades to 0.8 and is then removed.
void MessagesPhotoViewer::close(const ui::Image& shown, const std::weak_ptr<ui::View>& tappedView, bool found) {
    if (!imageListViewController_) return;
    // A close overtakes the opening's late steps.
    ++photoViewerOpenings_;
    const auto viewer = imageListViewController_;
    const auto page = shownPage_.lock();
    const auto root = screen_.view();
    const auto backdrop = imageBehindView_;
    // Shown before the animation starts, so that the conversation is there under the fading
    // backdrop.
    screen_.messagesViewController->view()->setHidden(false);
    screen_.header().legacyTopBar->setAlpha(1);
    // Back into the card of the photo shown, when it is one of a fanned stack beside the tapped one.
    std::shared_ptr<ui::View> target = tappedView.lock();
    if (target && target->superview()) {
        for (const auto& sibling : target->superview()->subviews()) {
            const auto card = std::dynamic_pointer_cast<MessagesMultiplePhotoMediaItem::ImageView>(sibling);
            if (card && card->originalImage && *card->originalImage == shown) {
                target = card;
                break;
            }
        }
    }
    ui::View::animate(animationDuration, [viewer, page, root, backdrop, target, found] {
        backdrop->setAlpha(0);
        if (page) page->imageView->layer()->setCornerRadius(closedCornerRadius);
        viewer->activeTopBar()->setHidden(true);
        viewer->bottomToolBar->setHidden(true);
        viewer->titleLabel->setHidden(true);
        viewer->view()->setAlpha(movingAlpha);
        // Checked again because a target without a superview has no frame that could be converted
        // to the screen's coordinates.
        if (target && target->superview()) {
            viewer->view()->setFrame(shifted(target->superview()->convertRect(target->frame(), root.get()), found));
            viewer->view()->setBackgroundColor(ui::Color::clear());
            viewer->view()->setAlpha(landingAlpha);
        }
        root->layoutIfNeeded();
    }, foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [viewer](MessagesSceneViewController& screen, bool) {
        MessagesPhotoViewer& self = screen.photoViewer();
        // A newer opening already took the screen.
        if (self.imageListViewController_ != viewer) return;
        self.dismissNow();
        screen.applyStatusBarStyle();
    }));
}

// Undoes the opening from whatever step it has reached, and does nothing when there is no viewer.
void MessagesPhotoViewer::dismissNow() {
    if (!imageListViewController_) return;
    ++photoViewerOpenings_;
    // The member is cleared first, so a call that comes back here during the teardown finds
    // nothing to remove.
    const auto viewer = std::exchange(imageListViewController_, nullptr);
    viewer->restoreStatusBar();
    viewer->view()->removeFromSuperview();
    viewer->removeFromParent();
    imageBehindView_->removeFromSuperview();
    screen_.messagesViewController->view()->setHidden(false);
    screen_.header().legacyTopBar->setAlpha(1);
}

}  // namespace velkaro
