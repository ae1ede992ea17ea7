#pragma once

#include "platform/ui/layers/shape_layer.h"

namespace velkaro {

// The audio menu's shadow: its path's shadow blurred as a layer shadow of `blurRadius` blurs (sigma half
// the radius), in the fill colour, with nothing of it beneath the path, where the menu's glass would
// blur it into itself. Blurred reduced and cut out in the picture it draws into, it costs each frame of
// the morph one small blur and two passes over its pixels, where a layer shadow behind a cut-out mask
// costs a buffer and a mask as well. "path" animates as a shape layer's does.
class CallAudioMenuShadowLayer : public ui::ShapeLayer {
public:
    double blurRadius() const { return blurRadius_; }
    void setBlurRadius(double radius) { assign(u"blurRadius", blurRadius_, radius); }
    // How far past the path the shadow may reach, in points, at any scale of one pixel a point or finer.
    double spread() const { return 1.5 * blurRadius_ + 2; }

    void drawInContext(QPainter& painter) const override;

protected:
    std::shared_ptr<ui::Layer> makeCopy() const override;

private:
    double blurRadius_ = 0;
};

}  // namespace velkaro
