/*
 * Decides, each time it is asked, whether a window still shows something on its way to an end.
 * stillMoving() walks the view and layer trees for cameras, animations, gliding lists and unready
 * videos, and also looks at the frames display links have delivered. Between calls it remembers
 * the camera on show with the time its frame was first seen, and the glide each list was first
 * seen in. Those two memories belong to one wait, so restart() has to run before the next one.
 */
#include "Velkaro/app/screen_motion.h"

#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/camera/render_view.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <utility>

namespace velkaro {

namespace {

// Whether an animation in the layer or below it ends after now and by the horizon.
bool animatesToAnEnd(const ui::Layer& layer, double now, double horizon) {
    // Only ends inside the window (now, horizon] count: with now 10 and horizon 13, an end at 10.5
    // holds, while one at exactly 10 or at 18 does not.
    const auto keys = layer.animationKeys();
    const bool ending = std::ranges::any_of(keys, [&](const QString& key) {
        const auto animation = layer.animation(key);
        return animation && animation->endTime() > now && animation->endTime() <= horizon;
    });
    return ending ||
           std::ranges::any_of(layer.sublayers(), [&](const auto& sublayer) { return animatesToAnEnd(*sublayer, now, horizon); });
}

// Whether a video in the view or below it waits for its first picture.
bool awaitsVideo(const ui::View& view) {
    const auto* video = dynamic_cast<const ui::VideoPlayerView*>(&view);
    if (video && !video->url().isEmpty() && !video->isReadyForDisplay()) return true;
    return std::ranges::any_of(view.subviews(), [](const auto& subview) { return awaitsVideo(*subview); });
}

bool showsThrough(const ui::View& view) { return !view.isHidden() && view.alpha() > 0; }

// The first camera view on show in the view or below it.
std::shared_ptr<const RenderView> cameraOnShow(const ui::View& view) {
    // A hidden or fully transparent view cuts off its whole subtree, so a camera inside it is not
    // found.
    if (!showsThrough(view)) return nullptr;
    if (const auto camera = std::dynamic_pointer_cast<const RenderView>(view.shared_from_this())) return camera;
    for (const auto& subview : view.subviews())
        if (auto camera = cameraOnShow(*subview)) return camera;
    return nullptr;
}

// A camera view shows its frame once it has one and its container's blank cover is off it.
bool showsFrame(const RenderView& camera) {
    if (!camera.currentFrameSize()) return false;
    const auto container = std::dynamic_pointer_cast<const RenderContainerView>(camera.superview());
    const auto cover = container ? container->blankView() : std::shared_ptr<ui::View>();
    // The cover counts as off when there is none, when it has left the container, or when it is
    // hidden or transparent.
    return !cover || cover->superview() != container || !showsThrough(*cover);
}

}  // namespace

ScreenMotion::ScreenMotion() : framesSeen_(ui::DisplayLink::framesDelivered()) {}

void ScreenMotion::restart() {
    camera_.reset();
    glides_.clear();
}

bool ScreenMotion::scrollsToRest(const ui::View& view) {
    if (!showsThrough(view)) return false;
    if (const auto* scroll = dynamic_cast<const ui::ScrollView*>(&view); scroll && scroll->isMovingToRest()) {
        // Entries are weak, so one whose list is gone locks to null and cannot be mistaken for a
        // new list at the same address.
        const auto seen = std::ranges::find_if(glides_, [scroll](const Glide& glide) { return glide.list.lock().get() == scroll; });
        if (seen == glides_.end()) {
            glides_.push_back({scroll->shared_from_this(), scroll->motionsBegun()});
            return true;
        }
        // A differing count means a later glide. The stored count is left as it was, so this list
        // stays ignored until restart(), though lists below it are still searched.
        if (seen->motionsBegun == scroll->motionsBegun()) return true;
    }
    return std::ranges::any_of(view.subviews(), [this](const auto& subview) { return scrollsToRest(*subview); });
}

bool ScreenMotion::stillMoving(const ui::View& window, double horizon) {
    const double now = foundation::Clock::shared().now();
    const bool framesMoved = std::exchange(framesSeen_, ui::DisplayLink::framesDelivered()) != framesSeen_;
    const auto camera = cameraOnShow(window);
    bool cameraRuns = false;
    bool cameraHolds = false;
    if (!camera || !showsFrame(*camera)) {
        // Forgetting the camera while its frame is covered or missing makes its run time start
        // afresh once a frame shows.
        camera_.reset();
        cameraHolds = camera != nullptr;
    } else {
        // A frame first seen at 10 holds the screen until just before 10.5. A different camera
        // coming on show starts its own count.
        if (camera_.lock() != camera) {
            camera_ = camera;
            cameraShownAt_ = now;
        }
        cameraRuns = true;
        cameraHolds = now < cameraShownAt_ + cameraRunTime;
    }
    // Evaluation stops at the first true term, so a glide is recorded only on a call that gets as
    // far as scrollsToRest().
    return cameraHolds || (framesMoved && !cameraRuns) || animatesToAnEnd(*window.layer(), now, horizon) || scrollsToRest(window) ||
           awaitsVideo(window);
}

}  // namespace velkaro
