/*
 * Turns levels into knob offsets and back along a travel that scales with the screen's height. At
 * 844 points it runs from 130 to 600, so an offset of 365 is 50 percent.
 */
#include "Velkaro/scenes/system/smart_home_look.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

SmartHomeTravel SmartHomeTravel::forHeight(double height) {
    const double size = std::isfinite(height) && height > 0 ? height : 0;
    return {.labelBottom = size * labelBottomShare, .sliderBottom = size * sliderBottomShare, .sliderTop = size * sliderTopShare};
}

double SmartHomeTravel::offsetForLevel(double percent) const { return percent / 100 * (sliderTop - sliderBottom) + sliderBottom; }

double SmartHomeTravel::offsetUnderFinger(double fingerAboveBottom, double knobHeight) const {
    const double wanted = fingerAboveBottom - knobHeight * 0.5;
    // Written as a negated comparison so that a value that is not a number also lands at the
    // bottom.
    if (!(wanted >= sliderBottom)) return sliderBottom;
    return std::min(wanted, sliderTop);
}

double SmartHomeTravel::levelForOffset(double offset) const {
    const double travel = sliderTop - sliderBottom;
    // Avoids dividing by zero when the height gave no travel.
    if (!(travel > 0)) return 0;
    return (offset - sliderBottom) / travel * 100;
}

QString SmartHomeTravel::levelText(double percent) {
    const double shown = std::isfinite(percent) ? std::clamp(std::trunc(percent), 0.0, 100.0) : 0.0;
    return QString::number(static_cast<int>(shown));
}

}  // namespace velkaro
