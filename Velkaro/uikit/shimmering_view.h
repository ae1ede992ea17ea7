#pragma once

#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// Its content view seen through a mask in which a bright band runs from left to right, again and
// again: the content shows at shimmeringAnimationOpacity outside the band and at shimmeringOpacity
// inside it. The band starts and stops at once (no fade in or out) and the next pass follows the last
// without a pause; the defaults are the slide hints' settings of the call, notification and power-off
// screens.
class ShimmeringView : public ui::View {
public:
    static inline const QString sweepKey = QStringLiteral("shimmerSweep");

    using ui::View::View;

    // Points per second the band moves.
    double shimmeringSpeed = 100;
    // Width of the band as a fraction of the content's width.
    double shimmeringHighlightLength = 0.85;
    double shimmeringAnimationOpacity = 0.05;
    double shimmeringOpacity = 1.0;

    // Takes the place of the content before; it fills the view.
    void setContentView(std::shared_ptr<ui::View> content);
    const std::shared_ptr<ui::View>& contentView() const { return content_; }

    bool isShimmering() const { return shimmering_; }
    // Off shows the content plainly, without the mask.
    void setShimmering(bool shimmering);

    // The mask over the content while it shimmers; its position.x is the band's centre in the view.
    const std::shared_ptr<ui::GradientLayer>& maskLayer() const { return mask_; }
    // Seconds of one pass: the band enters fully left of the content and leaves fully right of it.
    double passDuration() const;

    void layoutSubviews() override;

private:
    void restartSweep();

    std::shared_ptr<ui::View> content_;
    std::shared_ptr<ui::GradientLayer> mask_;
    bool shimmering_ = false;
    // The size the running sweep was made for; a layout pass of the same size leaves the pass running.
    ui::Size sweptSize_;
};

}  // namespace velkaro
