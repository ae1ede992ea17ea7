#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_rows_cue.h"
#include "platform/media/video_asset.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One video of the TikTok feed: the files found in the asset folder and the texts shown as written.
struct TiktokVideoData {
    std::optional<QString> video;
    // The video opened, once the rows are loaded.
    std::shared_ptr<const media::VideoAsset> asset;
    std::optional<QString> userIcon;
    std::optional<QString> songIcon;
    QString likeCount;
    QString replyCount;
    QString username;
    QString comment;
    QString songName;
    QString shareCount;
    QString bookmarkCount;
};

// The video of one line of "Contents": none for a line of fewer than eight fields or whose video is not in
// the asset folder.
std::optional<TiktokVideoData> parseTiktokLine(const QString& line, const AssetLookup& assets);

// "Tiktok": a full-screen feed of short videos, one page at a time, moving on at each tap or end. Its rows
// are those of "Contents"; none without "Assets" or "Contents".
class TiktokCue : public DataRowsCue<TiktokVideoData, &parseTiktokLine> {
public:
    struct Settings {
        SettingRead assets, contents, loop, useOriginalImages;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;
    // The opened videos go with the scene.
    void clearCaches() override;

private:
    DataFile dataFile() const override;
    // Opening a video takes long: the videos open while the scene is prepared.
    void didReadRows(CuePlayer& player) override;
};

}  // namespace velkaro
