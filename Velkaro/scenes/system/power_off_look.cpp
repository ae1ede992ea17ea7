/*
 * Turns a finger's movement into knob positions and widths, held within the track, and picks the
 * slider design for a look.
 */
#include "Velkaro/scenes/system/power_off_look.h"

#include <algorithm>

namespace velkaro {

double PowerOffSlide::position(double trackWidth, double translation) {
    constexpr double start = PowerOffLook::buttonSpaceSize;
    // On a track 300 wide the end is 223: a translation of 100 gives 103, -20 gives 3 and 400
    // gives 223.
    return std::max(start, std::min(endPosition(trackWidth), translation + start));
}

double PowerOffSlide::rest(double trackWidth, double position) {
    constexpr double start = PowerOffLook::buttonSpaceSize;
    const double travel = endPosition(trackWidth) - start;
    // A track too narrow to travel counts as at rest.
    return travel > 0 ? 1 - (position - start) / travel : 1;
}

double PowerOffSlide::width(double trackWidth, double translation) {
    // On the same track 100 gives 174, and the most is 294.
    return std::max(PowerOffLook::knobSize, std::min(endWidth(trackWidth), translation + PowerOffLook::knobSize));
}

PowerOffLook::Body PowerOffLook::bodyForLook(Appearance look) {
    return byLook<Body>(look, {{Appearance::os9, Body::upToOS26}, {Appearance::os27, Body::afterOS26}});
}

}  // namespace velkaro
