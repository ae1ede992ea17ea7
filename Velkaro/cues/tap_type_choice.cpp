/*
 * Holds the choice tables of the tap settings and turns a read setting into counts of taps and
 * fingers, where an empty result means that no tap is wanted.
 */
#include "Velkaro/cues/tap_type_choice.h"

namespace velkaro {

const std::vector<SettingChoice>& tapTypeChoices() {
    static const std::vector<SettingChoice> choices = {
        {"None", TapType::none},
        {"Single Tap", TapType::singleTap},
        {"Two Finger Tap", TapType::twoFingerTap},
        {"Three Finger Tap", TapType::threeFingerTap},
        {"Four Finger Tap", TapType::fourFingerTap},
        {"Double Tap", TapType::doubleTap},
        {"Triple Tap", TapType::tripleTap},
    };
    return choices;
}

TapKind tapKindOf(TapType type) {
    switch (type) {
    case TapType::twoFingerTap: return {1, 2};
    case TapType::threeFingerTap: return {1, 3};
    case TapType::fourFingerTap: return {1, 4};
    case TapType::doubleTap: return {2, 1};
    case TapType::tripleTap: return {3, 1};
    // "None" shares the result of a single tap here, so a caller that has to tell them apart must
    // test for it first, as tapKindForSetting does.
    case TapType::none:
    case TapType::singleTap: break;
    }
    return {1, 1};
}

std::optional<TapKind> tapKindForSetting(const SettingRead& tapType) {
    if (!tapType) return std::nullopt;
    const TapType type = tapType.choice<TapType>().value_or(TapType::singleTap);
    if (type == TapType::none) return std::nullopt;
    return tapKindOf(type);
}

const std::vector<SettingChoice>& screenActionChoices() {
    // A choice added to ScreenAction can be picked only once it has a row here.
    static const std::vector<SettingChoice> choices = {{"None", ScreenAction::none}, {"Next Cue", ScreenAction::nextCue}};
    return choices;
}

}  // namespace velkaro
