#include "platform/ui/layers/replicator_layer.h"

namespace ui {

std::shared_ptr<Layer> ReplicatorLayer::makeCopy() const {
    auto copy = ui::make<ReplicatorLayer>();
    copyValuesTo(*copy);
    copy->instanceCount_ = instanceCount_, copy->instanceTransform_ = instanceTransform_;
    copy->instanceDelay_ = instanceDelay_, copy->instanceAlphaOffset_ = instanceAlphaOffset_;
    return copy;
}

}  // namespace ui
