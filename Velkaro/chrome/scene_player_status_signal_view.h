#pragma once

#include "Velkaro/chrome/height_based_aspect_ratio_image_view.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

class ScenePlayerStatusBarView;

// The signal strength of the status bar.
class ScenePlayerStatusSignalView : public ui::View {
public:
    const ui::Color& color() const { return color_; }
    // Re-colours the bars.
    void setColor(const ui::Color& color);
    // Writers call refreshLevel afterwards, then the bar's updateIndicators.
    int level = 3;
    // The drawn bars ("signals"; renamed for the Qt keyword).
    const std::vector<std::shared_ptr<ui::ShapeLayer>>& signalLayers() const { return signals_; }

    virtual void refreshLevel() {}
    // Which of the two styles this is: the picture (looks from os15) or the drawn bars.
    virtual bool isImageStyle() const { return false; }
    std::weak_ptr<ScenePlayerStatusBarView> statusBar;

protected:
    std::vector<std::shared_ptr<ui::ShapeLayer>> signals_;

private:
    ui::Color color_ = ui::Color::whiteColor();
};

// Four drawn bars, rising left to right (looks os9 to os14); at level 0 four small squares.
class ScenePlayerStatusSignalOS13View : public ScenePlayerStatusSignalView {
public:
    ScenePlayerStatusSignalOS13View();
    double barWidthRatio = 1.0;
    double barHeightRatio = 1.0;

    void layoutSubviews() override;
    void refreshLevel() override;
};

// The signal as a picture per level, look and style (looks os15 and later).
class ScenePlayerStatusSignalOS15View : public ScenePlayerStatusSignalView {
public:
    static std::shared_ptr<ScenePlayerStatusSignalOS15View> create();
    const std::shared_ptr<HeightBasedAspectRatioImageView>& imageView() const { return imageView_; }

    void refreshLevel() override;
    bool isImageStyle() const override { return true; }

private:
    std::shared_ptr<HeightBasedAspectRatioImageView> imageView_ = ui::make<HeightBasedAspectRatioImageView>();
};

// A round dot: the privacy indicator.
class DotView : public ui::View {
public:
    ui::Color color = ui::Color(1, 0, 0);
    void layoutSubviews() override;
};

}  // namespace velkaro
