#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_rows_cue.h"

#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"

#include <optional>
#include <vector>

namespace velkaro {

// One post or reply of the Twitter and BlueSky screens, its styled text composed ahead.
struct TwitterData {
    std::optional<QString> icon;
    // Shown instead of the icon file when set (a posted reply's avatar).
    std::optional<ui::Image> iconImage;
    QString userName;
    QString screenName;
    QString targetScreenName;
    QString inputText;
    ui::AttributedString text;
    std::optional<QString> media;
    QString replyCount;
    QString retweetCount;
    QString favoriteCount;
};

struct BlueSkyData : TwitterData {
    QString replyLabel;
};

// The thread lines of the three cues; reply lines of the profile.
struct SocialPostLines {
    static std::optional<TwitterData> parseThreadLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color);
    static std::optional<BlueSkyData> parseBlueSkyLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color);
    static std::optional<TwitterData> parseReplyLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color);
    // "Replying to " and the handle before the text, when the post replies to someone.
    static ui::AttributedString styledText(const QString& targetScreenName, const QString& text, const ColorCalibration& color);
};

// "Twitter": a profile with its posts, its replies and a blurred header.
class TwitterCue : public DataRowsCue<TwitterData, &SocialPostLines::parseThreadLine> {
public:
    struct Settings {
        SettingRead assetFiles, threadData, replyData, headerImage;
        SettingRead userIcon, userName, screenName, location, following, followers, verifiedUser, bio, repeat;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

    std::vector<TwitterData> replyData;
    std::optional<ui::Image> blurHeaderImage;

private:
    DataFile dataFile() const override;
    void didReadRows(CuePlayer& player) override;
};

// "TwitterFeed": the Twitter home feed.
class TwitterFeedCue : public DataRowsCue<TwitterData, &SocialPostLines::parseThreadLine> {
public:
    struct Settings {
        SettingRead assetFiles, threadData, repeat, useLogo, useX, userIcon, hideUserIcon;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

private:
    DataFile dataFile() const override;
};

// "BlueSkyFeed": the BlueSky feed.
class BlueSkyFeedCue : public DataRowsCue<BlueSkyData, &SocialPostLines::parseBlueSkyLine> {
public:
    struct Settings {
        SettingRead assetFiles, threadData, repeat, tapToContinue, useLogo;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

private:
    DataFile dataFile() const override;
};

}  // namespace velkaro
