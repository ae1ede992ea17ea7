#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

// Phones whose screen is this many pixels high give the header more room.
constexpr double tallBaseScreenHeight = 2436;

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
    if (family.isIphoneX()) metrics.composerTopSpace = 44;
    return metrics;
}

TwitterProfileLook TwitterProfileLook::forLook(Appearance, const Metrics&, const TwitterCue::Settings&) { return {}; }

}  // namespace velkaro
