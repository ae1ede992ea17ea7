/*
 * Describes the Photos cue's settings in one table and builds its registry row from the fields of
 * that same table, so a setting added there reaches both.
 */
#include "Velkaro/cues/photos_cue.h"

#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// Read when a scene carries it, though the authoring side does not offer it for this type.
SettingField unauthored(SettingField field) {
    // The field came in by value, so the mark goes on this copy, which the caller places in the
    // table.
    field.authored = false;
    return field;
}

}  // namespace

const SettingsTable<PhotosCue::Settings>& PhotosCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>();
    static const SettingsTable<Settings> table{
        {&S::imageAssets, {"Image Assets", settingKind<AssetFolderSetting>(), {}}},
        {&S::imageData, {"Image Data", settingKind<TextFileSetting>(), {}}},
        {&S::startIndex, {"Start Index", settingKind<NumberSetting>(), 0}},
        {&S::loop, unauthored({"Loop", toggle, false})},
        {&S::hideThumbnails, {"Hide Thumbnails", toggle, false}},
        {&S::reverseDirection, unauthored({"Reverse Direction", toggle, false})},
        {&S::tapTypeToContinue, unauthored({"Tap Type to Continue", settingKind<EnumSetting>(), {}, true, tapTypeChoices()})},
    };
    return table;
}

// The maker is given ScreenCue because PhotosCue derives from no cue class; it only holds the
// settings and this row.
CueTypeRow PhotosCue::typeRow() {
    return {"Photos", "PhotosCue", "Photos", makerOf<ScreenCue>(), settingsTable().fields(), {}, {}};
}

}  // namespace velkaro
