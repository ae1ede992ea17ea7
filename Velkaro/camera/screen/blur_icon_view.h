#pragma once

#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "platform/ui/controls/image_view.h"

namespace velkaro {

// A round blurred plate with a centred icon: the camera screen's zoom and focal buttons.
class BlurIconView : public ui::View {
public:
    static constexpr double materialAlpha = 0.33;
    void setUp() override;
    void layoutSubviews() override;

    const std::shared_ptr<CustomBlurEffectView>& blurView() const { return blurView_; }
    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }

private:
    std::shared_ptr<CustomBlurEffectView> blurView_;
    std::shared_ptr<ui::ImageView> iconImageView_;
};

// A still picture placed into a camera area; the camera screen starts no preview while one is there.
class CaptureImageView : public ui::ImageView {};

}  // namespace velkaro
