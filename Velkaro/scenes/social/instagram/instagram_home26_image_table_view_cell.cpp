/*
 * Adds a picture that can be pinched to the newest look's row. Setup makes the view, and
 * configuring loads the post's picture and stores its aspect, from which the base row's layout
 * takes the height of the media.
 */
#include "Velkaro/scenes/social/instagram/instagram_home26_image_table_view_cell.h"

#include "Velkaro/uikit/image_zoom_overlay.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/pinch_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void InstagramHome26ImageTableViewCell::setUp() {
    InstagramHome26TableViewCell::setUp();
    postImageView = ui::make<ui::ImageView>();
    postImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // The base setUp has to run first, since it makes likeImageView, the anchor of this insertion.
    contentView()->insertSubviewBelow(postImageView, likeImageView);
    const std::weak_ptr weak = std::static_pointer_cast<InstagramHome26ImageTableViewCell>(shared_from_this());
    const auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addAction(foundation::guard(weak, [](InstagramHome26ImageTableViewCell& cell, ui::GestureRecognizer& recognizer) {
        ImageZoomOverlay::shared().gestureStateChanged(recognizer, cell.postImageView);
    }));
    postImageView->setUserInteractionEnabled(true);
    postImageView->addGestureRecognizer(pinch);
}

void InstagramHome26ImageTableViewCell::configure(const std::shared_ptr<InstagramPost>& post, const ScreenLook& look) {
    InstagramHome26TableViewCell::configure(post, look);
    if (!post) return;
    postImageView->setImage(instagram_cells::postPicture(*post, post->data.mediaURL));
    const ui::Size picture = postImageView->image().size();
    // A picture of 400 by 500 gives 1.25, so a row 390 wide holds 487.5 points of media. The check
    // avoids a division by zero.
    if (picture.width > 0) imageAspect_ = picture.height / picture.width;
}

}  // namespace velkaro
