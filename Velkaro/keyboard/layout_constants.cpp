/*
 * Picks key gaps and row proportions from the keyboard width, key count and device style, mostly
 * by stepping through ascending thresholds.
 */
#include "Velkaro/keyboard/layout_constants.h"

#include <vector>

namespace velkaro {

namespace {

// The index thresholdValue picks.
std::size_t thresholdIndex(std::initializer_list<double> thresholds, double measurement) {
    const std::vector<double> limits(thresholds);
    // Scans from the highest limit down; testing before the decrement lets the unsigned index stop
    // at 0. For 375 against {350, 400} the result is 1.
    for (std::size_t k = limits.size(); k-- > 0;)
        if (measurement >= limits[k]) return k + 1;
    return 0;
}

}  // namespace

double thresholdValue(std::initializer_list<double> values, std::initializer_list<double> thresholds, double measurement) {
    const std::vector<double> table(values);
    const std::size_t index = thresholdIndex(thresholds, measurement);
    return index < table.size() ? table[index] : table.back();
}

// At 375 this gives 9 where the other rows get 11.
double LayoutConstants::lastRowGapPortrait(double width) {
    // The row gap's middle step is replaced by 9.
    if (thresholdIndex({350, 400}, width) == 1) return 9;
    return rowGapPortrait(width);
}

double LayoutConstants::keyGapPortrait(int count, double width, bool tablet) {
    if (tablet) return 12;
    if (count <= 10) return 6;
    return width < 350 ? 5 : 6;
}

double LayoutConstants::keyGapLandscape(int count, double width, bool tablet) {
    if (tablet) return 12;
    // Either condition alone narrows the gap to 5.
    return count > 10 || width >= 600 ? 5 : 6;
}

LayoutConstants::BottomRowRatios LayoutConstants::bottomRowRatios(bool os27PhoneStyle, bool homeButtonPhone, bool landscape) {
    // Checked first, so orientation and home button don't matter for this style.
    if (os27PhoneStyle) return {0.23832923832923833, 0.23832923832923833};
    if (homeButtonPhone) return {0.36, 0.25};
    return landscape ? BottomRowRatios{0.19, 0.19} : BottomRowRatios{0.24, 0.24};
}

}  // namespace velkaro
