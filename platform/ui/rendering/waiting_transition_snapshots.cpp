#include "platform/ui/rendering/waiting_transition_snapshots.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/render_paint.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct WaitingLook {
    std::weak_ptr<const Layer> layer;
    std::shared_ptr<const RenderTree> look;
    double scale = 1;
};

std::mutex& waitingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<WaitingLook>& waitingLooks() {
    static std::vector<WaitingLook> looks;
    return looks;
}

bool within(const std::shared_ptr<const Layer>& layer, const Layer& root) {
    for (auto at = layer; at; at = at->superlayer())
        if (at.get() == &root) return true;
    return false;
}

}  // namespace

void WaitingTransitionSnapshots::wait(const Layer& layer, RenderTree look, double scale) {
    const std::lock_guard lock(waitingMutex());
    waitingLooks().push_back({layer.weak_from_this(), std::make_shared<const RenderTree>(std::move(look)), scale});
}

void WaitingTransitionSnapshots::paintWaiting(const Layer& root) {
    std::vector<WaitingLook> inside;
    {
        const std::lock_guard lock(waitingMutex());
        auto& looks = waitingLooks();
        std::erase_if(looks, [&](const WaitingLook& waiting) {
            const auto layer = waiting.layer.lock();
            if (!layer) return true;
            if (!within(layer, root)) return false;
            inside.push_back(waiting);
            return true;
        });
    }
    for (const auto& [weakLayer, look, scale] : inside) {
        const auto layer = weakLayer.lock();
        if (!layer) continue;
        // The transition it was taken for is the one on the layer still without a start: a later one
        // was added only after this look was painted.
        for (const QString& key : layer->animationKeys()) {
            const auto* transition = dynamic_cast<const Transition*>(layer->animation(key).get());
            if (!transition || !transition->snapshot.isNull()) continue;
            QImage painted = paintLayerContent(*look);
            painted.setDevicePixelRatio(scale);
            // The layer's own copy of the transition: filled in as it would have been when added.
            const_cast<Transition*>(transition)->snapshot = std::move(painted);
            break;
        }
    }
}

}  // namespace ui
