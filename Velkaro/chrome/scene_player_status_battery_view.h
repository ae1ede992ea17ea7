#pragma once

#include "Velkaro/chrome/height_based_aspect_ratio_image_view.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

class ScenePlayerStatusBarView;

// The battery of the status bar: charge, charging state and colour. Every change re-chooses the picture.
class ScenePlayerStatusBatteryView : public ui::View {
public:
    const ui::Color& color() const { return color_; }
    // Refreshes the picture, as a new percentage does.
    void setColor(const ui::Color& color);
    double percentage() const { return percentage_; }
    // The charge as a fraction (level / 100); above 1 counts as full.
    void setPercentage(double percentage);
    bool isCharging = false;

    virtual void updateImage() {}
    // The bar whose style, look and calibration the picture follows.
    std::weak_ptr<ScenePlayerStatusBarView> statusBar;

private:
    ui::Color color_ = ui::Color::whiteColor();
    double percentage_ = 0.5;
};

// The battery as a picture per look, level and style.
class ScenePlayerStatusBatteryOS15View : public ScenePlayerStatusBatteryView {
public:
    const std::shared_ptr<HeightBasedAspectRatioImageView>& imageView() const { return imageView_; }
    bool followsLabelColor() const { return followsLabelColor_; }
    // With it the white or black picture follows the interface style (dark: white) instead of the bar's style.
    void setFollowsLabelColor(bool follows);

    void updateImage() override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

protected:
    void setUp() override;

private:
    std::shared_ptr<HeightBasedAspectRatioImageView> imageView_ = ui::make<HeightBasedAspectRatioImageView>();
    bool followsLabelColor_ = false;
};

}  // namespace velkaro
