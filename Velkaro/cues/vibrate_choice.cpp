/*
 * Builds the list of vibrate choices on the first call and returns the same list by reference
 * afterwards.
 */
#include "Velkaro/cues/vibrate_choice.h"

namespace velkaro {

const std::vector<SettingChoice>& vibrateChoices() {
    static const std::vector<SettingChoice> choices{
        {"Once", VibratePattern::once}, {"Continuously", VibratePattern::continuous}, {"Continuous", VibratePattern::continuous, false}};
    return choices;
}

}  // namespace velkaro
