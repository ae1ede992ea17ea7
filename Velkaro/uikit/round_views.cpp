/*
 * Keeps a mask view at the image view's bounds: the setter installs it, and a layout pass that
 * finds another frame resizes it, detaches it and queues its return.
 */
#include "Velkaro/uikit/round_views.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

void MaskImageView::setMaskImageView(std::shared_ptr<ui::ImageView> mask) {
    maskImageView_ = std::move(mask);
    setMaskView(maskImageView_);
}

void MaskImageView::layoutSubviews() {
    if (maskImageView_ && maskImageView_->frame() != bounds()) {
        maskImageView_->setFrame(bounds());
        setMaskView(nullptr);
        setNeedsDisplay();
        // The block reads the member when it runs, so a mask set meanwhile is the one installed.
        foundation::DispatchQueue::main().async(
            foundation::guard(std::static_pointer_cast<MaskImageView>(shared_from_this()), [](MaskImageView& self) {
                self.setMaskView(self.maskImageView_);
                self.setNeedsDisplay();
            }));
    }
    ui::ImageView::layoutSubviews();
}

}  // namespace velkaro
