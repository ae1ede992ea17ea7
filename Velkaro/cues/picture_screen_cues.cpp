/*
 * Holds the settings tables of the three picture cues and the registry rows made from them. Each
 * table ties a member of the cue's Settings to a setting's name, kind, value and, for a choice,
 * its texts. Each typeRow takes its fields from the cue's own table, so the two cannot drift
 * apart.
 */
#include "Velkaro/cues/picture_screen_cues.h"

#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

// "Image Scaling" of the paged pictures and the image stack.
std::vector<SettingChoice> imageScalingChoices() {
    // One list serves both tables, so a scaling added or renamed here changes the paged pictures
    // and the image stack together.
    return {{"Fit to Screen", ui::ContentMode::ScaleAspectFit}, {"Stretch to Fill", ui::ContentMode::ScaleToFill},
            {"Aspect Fill", ui::ContentMode::ScaleAspectFill}};
}

}  // namespace

const SettingsTable<WriteOnImageCue::Settings>& WriteOnImageCue::settingsTable() {
    using S = Settings;
    const auto number = settingKind<NumberSetting>();
    // Advancing and erasing both have one tap here, and only the finger count, one against two,
    // tells the gestures apart. The two advance names come from shared constants, while the erase
    // names are spelled out in this table.
    static const SettingsTable<Settings> table{
        {&S::backgroundImage, {"Background Image", settingKind<ImageFileSetting>(), {}}},
        {&S::overlayImage, {"Overlay Image", settingKind<ImageFileSetting>(), {}}},
        {&S::brushColor, {"Brush Color", settingKind<ColorSetting>(), {}}},
        {&S::brushSize, {"Brush Size", number, 1}},
        {&S::numberOfTapsToAdvance, {numberOfTapsToAdvance, number, 1}},
        {&S::numberOfFingersToAdvance, {numberOfFingersToAdvance, number, 1}},
        {&S::numberOfTapsToErase, {"Number of taps to erase", number, 1}},
        {&S::numberOfFingersToErase, {"Number of fingers to erase", number, 2}},
    };
    return table;
}

// ScreenCue is what the maker is given, as WriteOnImageCue has no base class and no run of its
// own.
CueTypeRow WriteOnImageCue::typeRow() {
    return {"WriteOnImage", "WriteOnImageCue", "Write On Image", makerOf<ScreenCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<PagedImagesCue::Settings>& PagedImagesCue::settingsTable() {
    using S = Settings;
    const auto choice = settingKind<EnumSetting>(), toggle = settingKind<SwitchSetting>();
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each choice pairs its text with an enum value, which lets the text be reworded
    // without touching PageAxis.
    static const SettingsTable<Settings> table{
        {&S::imageAssets, {"Image Assets", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
        {&S::imageScaling, {"Image Scaling", choice, {}, true, imageScalingChoices()}},
        {&S::scrollDirection, {"Scroll Direction", choice, {}, true, {{"Horizontal", PageAxis::horizontal}, {"Vertical", PageAxis::vertical}}}},
        {&S::loop, {"Loop", toggle, false}},
        {&S::backgroundColor, {"Background Color", settingKind<ColorSetting>(), {}}},
        {&S::overlayImage, {"Overlay Image", settingKind<ImageFileSetting>(), {}}},
        {&S::tapTypeToContinue, {"Tap Type to Continue", choice, {}, true, tapTypeChoices()}},
        {&S::reverseDirection, {"Reverse Direction", toggle, false}},
        {&S::staticBackgroundImage, {"Static Background Image", settingKind<ImageFileSetting>(), {}}},
        {&S::spacingBetweenPages, {"Spacing between pages", settingKind<NumberSetting>(), 0}},
    };
    return table;
}

CueTypeRow PagedImagesCue::typeRow() {
    return {"PagedImages", "PagedImagesCue", "Paged Images", makerOf<ScreenCue>(), settingsTable().fields(), {}, {}};
}

const SettingsTable<ImageStackCue::Settings>& ImageStackCue::settingsTable() {
    using S = Settings;
    const auto number = settingKind<NumberSetting>();
    // The end action's texts map one to one to StackEnd, so a new enumerator needs its own pair
    // here before a scene can choose it.
    static const SettingsTable<Settings> table{
        {&S::imageAssets, {"Image Assets", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
        {&S::imageScaling, {"Image Scaling", settingKind<EnumSetting>(), {}, true, imageScalingChoices()}},
        {&S::endAction,
         {"End action", settingKind<EnumSetting>(), {}, true,
          {{"Loop", StackEnd::loop}, {"Next Cue", StackEnd::nextCue}, {"None", StackEnd::none}}}},
        {&S::numberOfFingersToAdvance, {numberOfFingersToAdvance, number, 1}},
        {&S::numberOfTapsToAdvance, {numberOfTapsToAdvance, number, 1}},
        {&S::backgroundVideoFile, {"Background Video File", settingKind<VideoFileSetting>(), {}}},
    };
    return table;
}

CueTypeRow ImageStackCue::typeRow() {
    return {"ImageStack", "ImageStackCue", "Image Stack", makerOf<ScreenCue>(), settingsTable().fields(), {}, {}};
}

}  // namespace velkaro
