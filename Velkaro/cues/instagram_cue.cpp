/*
 * Turns tab-separated lines into feed posts and declares the settings of the cue that shows them.
 * The cue names its asset folder and data file through dataFile, and parseInstagramLine, bound as
 * a template argument of the base class, makes one post from one line, resolving file names
 * through the lookup it is given.
 */
#include "Velkaro/cues/instagram_cue.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// Shorter lines are refused, so fields 0 to 7 can be read without further checks.
constexpr qsizetype requiredFields = 8;
// Compared exactly, case included: "TRUE" or "yes" with a trailing space leaves the checkmark off.
const QStringList checkmarkTexts{"true", "True", "1", "yes", "Yes"};

}  // namespace

const SettingsTable<InstagramCue::Settings>& InstagramCue::settingsTable() {
    const auto toggle = settingKind<SwitchSetting>();
    const auto number = settingKind<NumberSetting>();
    const auto image = settingKind<ImageFileSetting>();
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {QStringLiteral("Asset Files"), settingKind<AssetFolderSetting>(), {}}},
        {&Settings::threadData, {QStringLiteral("Thread Data"), settingKind<TextFileSetting>(), {}}},
        {&Settings::customLogo, {"Custom Logo", image, {}}},
        {&Settings::loopImages, {"Loop Images", toggle, false}},
        {&Settings::hideToolBar, {"Hide ToolBar", toggle, false}},
        {&Settings::extraFontSize, {"Extra Font Size", number, 0}},
        {&Settings::tapIndex, {"Index of Item to Tap to Advance", number, 0}},
        {&Settings::hideLogo, {"Hide Logo", toggle, false}},
        {&Settings::legacyMode, {"Legacy Mode", toggle, false}},
        {&Settings::customProfileIcon, {"Custom Profile Icon", image, {}}},
    };
    return table;
}

CueTypeRow InstagramCue::typeRow() {
    return {"Instagram", "InstagramCue", "Instagram", makerOf<InstagramCue>(), settingsTable().fields(), {}, {}};
}

std::optional<InstagramData> parseInstagramLine(const QString& line, const AssetLookup& assets) {
    // Empty fields are kept, so two tabs in a row hold a column's place and the later ones don't
    // shift. An empty line gives one field and is refused.
    const QStringList fields = line.split(u'\t');
    if (fields.size() < requiredFields) return std::nullopt;
    InstagramData post;
    post.screenName = fields[0];
    post.location = fields[1];
    post.thumbFile = fields[2];
    post.media = fields[3];
    post.likeCount = countField(fields[4]);
    post.caption = fields[5];
    post.date = fields[6];
    post.commentCount = countField(fields[7]);
    // The optional columns go by position, each with its own size check. A line of 10 fields sets
    // the like picture and message but keeps no checkmark and a message count of 0.
    if (fields.size() > 8) post.customLikeImage = assets(fields[8]);
    if (fields.size() > 9) post.customLikeMessage = fields[9];
    if (fields.size() > 10) post.hasCheckmark = checkmarkTexts.contains(fields[10]);
    if (fields.size() > 11) post.messageCount = countField(fields[11]);
    post.mediaURL = assets(post.media);
    post.thumbURL = assets(post.thumbFile);
    // Set only when the lookup found the media and its name is a video's; the first test must come
    // before the dereference.
    if (post.mediaURL && isVideoFileName(*post.mediaURL)) post.asset = post.mediaURL;
    return post;
}

// Reads the settings anew at each call; the order is folder first, then data file.
InstagramCue::DataFile InstagramCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.threadData};
}

}  // namespace velkaro
