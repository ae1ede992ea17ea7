/*
 * Supplies a replicator layer's copy and its property table, in which every row is fixed: none
 * animates, and the rows serve the typed setters as the source of what a change makes stale.
 */
#include "platform/ui/layers/replicator_layer.h"

namespace ui {

std::shared_ptr<Layer> ReplicatorLayer::makeCopy() const {
    auto copy = ui::make<ReplicatorLayer>();
    copyValuesTo(*copy);
    // A member added to the class must be added here too.
    copy->instanceCount_ = instanceCount_, copy->instanceTransform_ = instanceTransform_;
    copy->instanceDelay_ = instanceDelay_, copy->instanceAlphaOffset_ = instanceAlphaOffset_;
    return copy;
}

const LayerPropertyTable* ReplicatorLayer::ownProperties() const {
    static const LayerPropertyTable table({
        fixedProperty("instanceCount", InvalidatesGeometry),
        fixedProperty("instanceTransform", InvalidatesGeometry),
        fixedProperty("instanceDelay", InvalidatesGeometry),
        fixedProperty("instanceAlphaOffset", InvalidatesCompositing),
    });
    return &table;
}

}  // namespace ui
