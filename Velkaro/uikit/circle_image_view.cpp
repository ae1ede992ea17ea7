/*
 * Rounds by the width current at layout, so 80 points give a radius of 40, and sets clipping again
 * each time.
 */
#include "Velkaro/uikit/circle_image_view.h"

namespace velkaro {

CircleImageView::CircleImageView(const ui::Rect& frame) {
    setFrame(frame);
    setClipsToBounds(true);
    setContentMode(ui::ContentMode::ScaleAspectFill);
}

void CircleImageView::layoutSubviews() {
    ImageView::layoutSubviews();
    setClipsToBounds(true);
    layer()->setCornerRadius(frame().width() / 2);
}

}  // namespace velkaro
