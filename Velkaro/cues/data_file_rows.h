#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"

#include <optional>
#include <vector>

namespace velkaro {

// The records of a list cue's data file, one per line the parser takes; none without a data file, nor
// without an asset folder unless the rows do without one (their lookup then finds nothing).
template <class Row, class Parse>
std::vector<Row> readDataRows(const SettingRead& folderSetting, const SettingRead& fileSetting, const Parse& parse,
                              bool needsFolder = true) {
    std::vector<Row> rows;
    const auto folder = folderSetting.as<AssetFolderSetting>();
    const auto file = fileSetting.as<TextFileSetting>();
    if ((!folder && needsFolder) || !file) return rows;
    const AssetLookup assets = folder ? CueAssetFolder(folder).lookup() : AssetLookup();
    for (const QString& line : readDataFileLines(file->path)) {
        if (auto row = parse(line, assets)) rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace velkaro
