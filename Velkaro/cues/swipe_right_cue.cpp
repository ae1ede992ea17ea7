#include "Velkaro/cues/swipe_right_cue.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<SwipeRightCue::Settings>& SwipeRightCue::settingsTable() {
    using S = Settings;
    const auto image = settingKind<ImageFileSetting>();
    const auto toggle = settingKind<SwitchSetting>();
    static const SettingsTable<Settings> table{
        {&S::stackOfImages, {"Stack of Images", settingKind<OrderedAssetFolderSetting>(), {}}},
        {&S::backgroundImage, {"Background Image", image, {}}},
        {&S::leftSwipeImage, {"Left Swipe Image", image, {}}},
        {&S::rightSwipeImage, {"Right Swipe Image", image, {}}},
        {&S::overlayImage, {"Overlay Image", image, {}}},
        {&S::loop, {"Loop", toggle, false}},
        {&S::advanceOnPhotoIndex, {"Advance on Photo Index", settingKind<NumberSetting>(), -1}},
        {&S::useSwipeOverlay, {"Use Swipe Overlay", toggle, false}},
        {&S::tapType,
         {"Tap Type", settingKind<EnumSetting>(), {}, true,
          {{"None", TapTypeChoice::none}, {"Single Tap", TapTypeChoice::singleTap}, {"Two Finger Tap", TapTypeChoice::twoFingerTap},
           {"Three Finger Tap", TapTypeChoice::threeFingerTap}, {"Four Finger Tap", TapTypeChoice::fourFingerTap},
           {"Double Tap", TapTypeChoice::doubleTap}, {"Triple Tap", TapTypeChoice::tripleTap}}}},
    };
    return table;
}

CueTypeRow SwipeRightCue::typeRow() {
    return {"SwipeRight", "SwipeRightCue", "SwipeRight", makerOf<SwipeRightCue>(), settingsTable().fields(), {}, {}};
}

std::optional<TapRequirement> SwipeRightCue::tapRequirement(const Settings& settings) {
    if (!settings.tapType) return std::nullopt;
    switch (settings.tapType.choice<TapTypeChoice>().value_or(TapTypeChoice::singleTap)) {
    case TapTypeChoice::none: return std::nullopt;
    case TapTypeChoice::singleTap: return TapRequirement{1, 1};
    case TapTypeChoice::twoFingerTap: return TapRequirement{1, 2};
    case TapTypeChoice::threeFingerTap: return TapRequirement{1, 3};
    case TapTypeChoice::fourFingerTap: return TapRequirement{1, 4};
    case TapTypeChoice::doubleTap: return TapRequirement{2, 1};
    case TapTypeChoice::tripleTap: return TapRequirement{3, 1};
    }
    return TapRequirement{};
}

}  // namespace velkaro
