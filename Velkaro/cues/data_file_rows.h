#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"

#include <optional>
#include <vector>

namespace velkaro {

// The settings of a cue that lists the records of one data file with pictures from an asset folder.
// The records of a list cue's data file, one per line the parser takes; none without an asset folder or
// a data file.
template <class Row, class Parse>
std::vector<Row> readDataRows(const SettingRead& folderSetting, const SettingRead& fileSetting, const Parse& parse) {
    std::vector<Row> rows;
    const auto folder = folderSetting.as<AssetFolderSetting>();
    const auto file = fileSetting.as<TextFileSetting>();
    if (!folder || !file) return rows;
    const AssetLookup assets = CueAssetFolder(folder).lookup();
    for (const QString& line : readDataFileLines(file->path)) {
        if (auto row = parse(line, assets)) rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace velkaro
