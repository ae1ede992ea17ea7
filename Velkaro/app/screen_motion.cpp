#include "Velkaro/app/screen_motion.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <utility>

namespace velkaro {

namespace {

// Whether an animation in the layer or below it ends after now and by the horizon.
bool animatesToAnEnd(const ui::Layer& layer, double now, double horizon) {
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

}  // namespace

ScreenMotion::ScreenMotion() : framesSeen_(ui::DisplayLink::framesDelivered()) {}

bool ScreenMotion::stillMoving(const ui::View& window, double horizon) {
    const bool framesMoved = std::exchange(framesSeen_, ui::DisplayLink::framesDelivered()) != framesSeen_;
    return framesMoved || animatesToAnEnd(*window.layer(), foundation::Clock::shared().now(), horizon) || awaitsVideo(window);
}

}  // namespace velkaro
