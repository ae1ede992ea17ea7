/*
 * Turns the tab-separated lines of a contents file into feed rows and opens their videos. dataFile
 * names the two settings the rows come from, parseTiktokLine makes a row of one line, and
 * didReadRows then fills in the opened video of each row in preparedData.
 */
#include "Velkaro/cues/tiktok_cue.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/reads_together.h"
#include "Velkaro/model/value_settings.h"

#include <QUrl>

namespace velkaro {

namespace {

// Fields 0 to 7, from the video to the song icon; the share and bookmark counts after them may be
// left out.
constexpr qsizetype requiredFields = 8;

}  // namespace

const SettingsTable<TiktokCue::Settings>& TiktokCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>();
    static const SettingsTable<Settings> table{
        {&S::assets, {"Assets", settingKind<AssetFolderSetting>(), {}}},
        {&S::contents, {"Contents", settingKind<TextFileSetting>(), {}}},
        {&S::loop, {"Loop", toggle, false}},
        {&S::useOriginalImages, {"Use Original Images", toggle, false}},
    };
    return table;
}

CueTypeRow TiktokCue::typeRow() {
    return {"Tiktok", "TiktokCue", "Tiktok", makerOf<TiktokCue>(), settingsTable().fields(), {}, {}};
}

std::optional<TiktokVideoData> parseTiktokLine(const QString& line, const AssetLookup& assets) {
    // Empty fields are kept, so two tabs in a row still count and later fields do not shift.
    const QStringList fields = line.split(u'\t');
    if (fields.size() < requiredFields) return std::nullopt;
    TiktokVideoData row;
    row.video = assets(fields[0]);
    if (!row.video) return std::nullopt;
    // Unlike the video, a picture that is not found leaves its value empty and keeps the row.
    row.userIcon = assets(fields[1]);
    row.likeCount = fields[2];
    row.replyCount = fields[3];
    row.username = fields[4];
    row.comment = fields[5];
    row.songName = fields[6];
    row.songIcon = assets(fields[7]);
    if (fields.size() > 8) row.shareCount = fields[8];
    if (fields.size() > 9) row.bookmarkCount = fields[9];
    return row;
}

TiktokCue::DataFile TiktokCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assets, values.contents};
}

void TiktokCue::didReadRows(CuePlayer&) {
    // Each call writes only to its own row, and parsing has dropped rows without a video, so the
    // path is present.
    readTogether(preparedData.size(), [this](std::size_t row) {
        preparedData[row].asset = media::VideoAsset::open(QUrl::fromLocalFile(*preparedData[row].video));
    });
}

void TiktokCue::clearCaches() {
    ScreenCue::clearCaches();
    preparedData.clear();
}

}  // namespace velkaro
