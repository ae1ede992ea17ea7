#pragma once

#include "platform/ui/controls/image_view.h"

#include <functional>
#include <memory>

namespace ui {
class DisplayLink;
class Layer;
}  // namespace ui

namespace velkaro {

// An audio message's waveform that fills from left to right as it plays. The picture (bars and
// gaps) is only a stencil: the unplayed part shows it in baseColor, the played part in fillColor,
// and the boundary follows the progress, set directly or revealed over a duration on a display
// link that can pause. No drawing per frame: only one mask's bounds change.
class WaveImageView : public ui::ImageView {
public:
    static constexpr double minimumDuration = 0.0001;

    using ui::ImageView::ImageView;
    ~WaveImageView() override;

    const ui::Color& baseColor() const { return baseColor_; }
    void setBaseColor(const ui::Color& color);
    const ui::Color& fillColor() const { return fillColor_; }
    void setFillColor(const ui::Color& color);
    // Also the stencil of both colours.
    void setImage(const ui::Image& image);

    double progress() const { return progress_; }
    // Stops a reveal and shows the fraction (limited to 0...1); no finish callback.
    void setProgress(double progress);
    void animateWithDuration(double duration);
    void pause();
    void resume();
    // Ends a reveal where it is.
    void stopAnimation();
    bool isPaused() const;
    bool isAnimating() const { return displayLink_ != nullptr; }

    std::function<void()> didFinishCallback;
    std::function<void(double)> progressCallback;
    // Above 0: the revealed width is a whole multiple of it.
    double snapStep = 0;

    double revealedWidth(double fraction) const;
    const std::shared_ptr<ui::Layer>& revealMask() const { return revealMask_; }
    const std::shared_ptr<ui::Layer>& baseMask() const { return baseMask_; }

    void layoutSubviews() override;

protected:
    void setUp() override;
    // The picture shows only through the two colours, never itself.
    bool showsImage() const override { return false; }

private:
    void tick();
    void stopDisplayLink();
    void showReveal(double fraction);

    std::shared_ptr<ui::Layer> container_, baseLayer_, fillGroup_, fillLayer_, baseMask_, fillImageMask_, revealMask_;
    double progress_ = 0;
    double duration_ = 1.0;
    std::shared_ptr<ui::DisplayLink> displayLink_;
    double startTime_ = 0;
    double pausedAt_ = 0;
    double accumulatedPause_ = 0;
    ui::Color baseColor_ = ui::Color::systemBlue();
    ui::Color fillColor_ = ui::Color::systemBlue();
};

}  // namespace velkaro
