#pragma once

#include "platform/ui/controls/image_view.h"

namespace velkaro {

// A picture always cropped to a circle: aspect-fill, clipped, corner radius half the width (also
// for a view that is not square), recomputed on every layout pass.
class CircleImageView : public ui::ImageView {
public:
    explicit CircleImageView(const ui::Rect& frame = {});
    void layoutSubviews() override;
};

}  // namespace velkaro
