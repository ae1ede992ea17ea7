/*
 * Gives every appearance the same default timings and side zones.
 */
#include "Velkaro/scenes/social/swipe/swipe_right_look.h"

namespace velkaro {

SwipeRightLook SwipeRightLook::forLook(Appearance, const ScreenMetrics&, const SwipeRightCue::Settings&) { return {}; }

}  // namespace velkaro
