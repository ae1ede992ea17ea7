#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"

#include "Velkaro/cues/device_family.h"

#include <algorithm>

namespace velkaro {

namespace {

// Phones whose screen is this many pixels high give the header more room.
constexpr double tallBaseScreenHeight = 2436;
// The header and its bar on a phone with neither notch nor island.
constexpr double plainBaseHeight = 300, plainNavigationBarHeight = 64;

}  // namespace

TwitterProfileMetrics TwitterProfileMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    TwitterProfileMetrics metrics;
    if (family.hasDynamicIsland()) {
        metrics.navigationBarHeight = 94;
        metrics.titleTopOffset = 60;
        metrics.navigationButtonOffset = 24;
    } else if (family.hasNotch()) {
        metrics.navigationBarHeight = 84;
        metrics.titleTopOffset = 50;
        metrics.navigationButtonOffset = 16;
    }
    if (device.idiom() == ui::UserInterfaceIdiom::Phone && device.nativeSize().height == tallBaseScreenHeight) {
        metrics.baseHeight = 330;
    }
    // A taller bar over the banner takes the header that much taller, so the avatar hangs below its buttons.
    metrics.baseHeight = std::max(metrics.baseHeight, plainBaseHeight + metrics.navigationBarHeight - plainNavigationBarHeight);
    if (family.isIphoneX()) metrics.composerTopSpace = 44;
    return metrics;
}

TwitterProfileLook TwitterProfileLook::forLook(Appearance, const Metrics&, const TwitterCue::Settings&) { return {}; }

}  // namespace velkaro
