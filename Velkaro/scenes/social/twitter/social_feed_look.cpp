/*
 * Looks up the bar's two heights by device family, asking for the Dynamic Island first and falling
 * back to the struct's defaults, 64 and 44.
 */
#include "Velkaro/scenes/social/twitter/social_feed_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

SocialFeedMetrics SocialFeedMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    if (family.hasDynamicIsland()) return {.barHeight = 104, .minimumHeight = 64};
    if (family.isIphoneX()) return {.barHeight = 84, .minimumHeight = 44};
    return {};
}

}  // namespace velkaro
