#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

#include <QString>

#include <optional>

namespace velkaro {

// One video of the TikTok feed: the files found in the asset folder and the texts shown as written.
struct TiktokVideoData {
    std::optional<QString> video;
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

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
