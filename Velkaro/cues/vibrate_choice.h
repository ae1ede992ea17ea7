#pragma once

#include "Velkaro/cues/cue_settings.h"

#include <vector>

namespace velkaro {

// A cue's "Vibrate": one pulse, or one pulse now and one a second until the step ends.
enum class VibratePattern { once, continuous };

// The choices every "Vibrate" row parses; "Continuous" is the spelling older call and banner cues hold.
const std::vector<SettingChoice>& vibrateChoices();

}  // namespace velkaro
