#pragma once

#include "platform/ui/layers/layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Draws its sublayers instanceCount times; each copy adds instanceTransform and runs its animations
// instanceDelay seconds later than the one before.
class ReplicatorLayer : public Layer {
public:

    int instanceCount() const { return instanceCount_; }
    void setInstanceCount(int count) { assign(u"instanceCount", instanceCount_, std::max(0, count)); }
    Transform3D instanceTransform() const { return instanceTransform_; }
    void setInstanceTransform(const Transform3D& t) { assign(u"instanceTransform", instanceTransform_, t); }
    double instanceDelay() const { return instanceDelay_; }
    void setInstanceDelay(double seconds) { assign(u"instanceDelay", instanceDelay_, std::isfinite(seconds) ? seconds : 0); }
    // Added to each copy's opacity, copy by copy (e.g. -0.1 fades the later ones).
    double instanceAlphaOffset() const { return instanceAlphaOffset_; }
    void setInstanceAlphaOffset(double offset) { assign(u"instanceAlphaOffset", instanceAlphaOffset_, offset); }

    const LayerPropertyTable* ownProperties() const override;

protected:
    std::shared_ptr<Layer> makeCopy() const override;

private:
    int instanceCount_ = 1;
    Transform3D instanceTransform_;
    double instanceDelay_ = 0;
    double instanceAlphaOffset_ = 0;
};

}  // namespace ui
