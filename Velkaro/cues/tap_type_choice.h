#pragma once

#include "Velkaro/cues/cue_settings.h"

#include <optional>
#include <vector>

namespace velkaro {

// A "Tap Type" choice: the recogniser a picture screen puts on, or none.
enum class TapType { none, singleTap, twoFingerTap, threeFingerTap, fourFingerTap, doubleTap, tripleTap };

// The taps and the fingers of each that a tap type asks for.
struct TapKind {
    int taps = 1;
    int touches = 1;
};

// The choices of a "Tap Type" setting, each with its tap type.
const std::vector<SettingChoice>& tapTypeChoices();
TapKind tapKindOf(TapType type);
// The tap a "Tap Type" setting asks for: none when it is missing or "None"; one tap of one finger for a
// choice the table does not know.
std::optional<TapKind> tapKindForSetting(const SettingRead& tapType);

// The settings of the tap that ends a picture screen's step.
inline const QString numberOfTapsToAdvance = QStringLiteral("Number of taps to advance");
inline const QString numberOfFingersToAdvance = QStringLiteral("Number of fingers to tap to advance");

// What a tap, a refresh or a pull-up does on a picture screen ("Tap Action", "Refresh Action", ...).
enum class ScreenAction { none, nextCue };

const std::vector<SettingChoice>& screenActionChoices();

}  // namespace velkaro
