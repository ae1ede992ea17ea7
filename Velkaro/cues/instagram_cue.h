#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_rows_cue.h"

#include <optional>
#include <vector>

namespace velkaro {

// One post of the Instagram feed, as the feed screen lays it out.
struct InstagramData {
    QString screenName;
    QString location;
    QString thumbFile;
    std::optional<QString> thumbURL;
    QString media;
    std::optional<QString> mediaURL;
    // The video the post plays, opened from mediaURL; none for a picture.
    std::optional<QString> asset;
    qint64 likeCount = 0;
    QString caption;
    QString date;
    qint64 commentCount = 0;
    std::optional<QString> customLikeImage;
    QString customLikeMessage;
    bool hasCheckmark = false;
    qint64 messageCount = 0;
};

// The post of one line of the data file; none for a line of fewer than 8 fields.
std::optional<InstagramData> parseInstagramLine(const QString& line, const AssetLookup& assets);

// "Instagram": the home feed filled with the posts of its data file.
class InstagramCue : public DataRowsCue<InstagramData, &parseInstagramLine> {
public:
    struct Settings {
        SettingRead assetFiles, threadData, customLogo, loopImages, hideToolBar, extraFontSize, tapIndex, hideLogo,
            legacyMode, customProfileIcon;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

private:
    DataFile dataFile() const override;
};

}  // namespace velkaro
