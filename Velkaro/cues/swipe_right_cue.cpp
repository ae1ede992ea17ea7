/*
 * Defines the names, kinds and defaults of the card stack's settings, registers the cue type with
 * them, and turns its "Tap Type" into the gesture to wait for.
 */
#include "Velkaro/cues/swipe_right_cue.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<SwipeRightCue::Settings>& SwipeRightCue::settingsTable() {
    using S = Settings;
    const auto image = settingKind<ImageFileSetting>();
    const auto toggle = settingKind<SwitchSetting>();
    // "Stack of Images" takes the ordered folder kind alone, unlike the series cues' "Contents",
    // which also lists the plain one.
    static const SettingsTable<Settings> table{
        {&S::stackOfImages, {"Stack of Images", settingKind<OrderedAssetFolderSetting>(), {}}},
        {&S::backgroundImage, {"Background Image", image, {}}},
        {&S::leftSwipeImage, {"Left Swipe Image", image, {}}},
        {&S::rightSwipeImage, {"Right Swipe Image", image, {}}},
        {&S::overlayImage, {"Overlay Image", image, {}}},
        {&S::loop, {"Loop", toggle, false}},
        {&S::advanceOnPhotoIndex, {"Advance on Photo Index", settingKind<NumberSetting>(), -1}},
        {&S::useSwipeOverlay, {"Use Swipe Overlay", toggle, false}},
        {&S::tapType, {"Tap Type", settingKind<EnumSetting>(), {}, true, tapTypeChoices()}},
    };
    return table;
}

CueTypeRow SwipeRightCue::typeRow() {
    return {"SwipeRight", "SwipeRightCue", "SwipeRight", makerOf<SwipeRightCue>(), settingsTable().fields(), {}, {}};
}

// Works on settings already read through settingsTable() and needs no cue object. "Two Finger
// Tap", for example, comes back as one tap with two touches.
std::optional<TapKind> SwipeRightCue::tapRequirement(const Settings& settings) { return tapKindForSetting(settings.tapType); }

}  // namespace velkaro
