/*
 * Ties the fields of AppSwitcherSettings to their setting names and kinds.
 */
#include "Velkaro/cues/app_switcher_settings.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<AppSwitcherSettings>& appSwitcherSettingsTable() {
    using S = AppSwitcherSettings;
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // rows leave their default empty, the switch included.
    static const SettingsTable<S> table{
        {&S::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&S::appData, {"App Data", settingKind<TextFileSetting>(), {}}},
        {&S::dockData, {"Dock Data", settingKind<TextFileSetting>(), {}}},
        {&S::useHomeAnimation, {"Use Home Animation", settingKind<SwitchSetting>(), {}}},
    };
    return table;
}

}  // namespace velkaro
