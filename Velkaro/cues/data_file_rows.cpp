/*
 * Ties the asset folder and text file fields of ThreadDataSettings to their labels and kinds, in
 * one table built on the first call.
 */
#include "Velkaro/cues/data_file_rows.h"

namespace velkaro {

const SettingsTable<ThreadDataSettings>& threadDataSettingsTable() {
    static const SettingsTable<ThreadDataSettings> table{
        {&ThreadDataSettings::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&ThreadDataSettings::threadData, {"Thread Data", settingKind<TextFileSetting>(), {}}},
    };
    return table;
}

}  // namespace velkaro
