#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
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

// "Tiktok": a full-screen feed of short videos, one page at a time, moving on at each tap or end.
class TiktokCue : public ScreenCue {
public:
    struct Settings {
        SettingRead assets, contents, loop, useOriginalImages;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    // The video of one line of "Contents": none for a line of fewer than eight fields or whose video is
    // not in the asset folder.
    static std::optional<TiktokVideoData> parseRow(const QString& line, const AssetLookup& assets);
    // The rows of "Contents" with their videos opened; none without "Assets" or "Contents".
    static std::vector<TiktokVideoData> loadRows(const Settings& settings);

    using ScreenCue::ScreenCue;
    // Opening a video takes long: the rows are loaded while the scene is prepared.
    void calibrateSettings(CuePlayer& player) override;
    void clearCaches() override;

    std::optional<std::vector<TiktokVideoData>> preparedRows;
};

}  // namespace velkaro
