/*
 * Turns tab-separated lines into posts and replies for the Twitter and BlueSky cues, and declares
 * the settings those cues take. Each cue's dataFile names its asset folder and thread file, and
 * the parser given to its DataRowsCue base makes one post from a line, or none when the line has
 * too few fields. The Twitter cue adds a second stage, didReadRows, which blurs the header picture
 * and reads the reply file. Posts and replies alike get their coloured text from styledText.
 */
#include "Velkaro/cues/twitter_cues.h"

#include "Velkaro/cues/data_file_rows.h"
#include "Velkaro/model/value_settings.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/values/font.h"


namespace velkaro {

namespace {

// The least a thread line may hold, since fillPost indexes fields 0 to 8 without a check of its
// own.
constexpr qsizetype threadFields = 9;
constexpr qsizetype replyFields = 6;
constexpr double postFontSize = 15;
constexpr double headerBlurRadius = 15;
const QString assetFilesName = QStringLiteral("Asset Files");
const QString threadDataName = QStringLiteral("Thread Data");

// Writes through a base reference, so parseBlueSkyLine can pass its BlueSkyData and add its own
// field afterwards. Callers must have checked the field count first, and assets must be callable.
void fillPost(TwitterData& post, const QStringList& fields, const AssetLookup& assets, const ColorCalibration& color) {
    post.icon = assets(fields[0]);
    post.userName = fields[1];
    post.screenName = fields[2];
    post.targetScreenName = fields[3];
    post.inputText = fields[4];
    // Has to follow the two assignments it reads; any earlier it would compose from empty strings.
    post.text = SocialPostLines::styledText(post.targetScreenName, post.inputText, color);
    post.media = assets(fields[5]);
    post.replyCount = fields[6];
    post.retweetCount = fields[7];
    post.favoriteCount = fields[8];
}

}  // namespace

// Appends up to three runs that share one font and line spacing and differ in colour. With target
// "@ann" and text "Hi" the result reads "Replying to @ann Hi": the opening words grey, the handle
// and its trailing space blue, "Hi" with no colour set. An empty target leaves the text alone.
ui::AttributedString SocialPostLines::styledText(const QString& targetScreenName, const QString& text, const ColorCalibration& color) {
    const ui::Font font = ui::Font::systemFont(postFontSize);
    ui::ParagraphStyle paragraph;
    // The extra spacing follows the font: a line height of 18 would give 3.6.
    paragraph.lineSpacing = 0.2 * font.lineHeight();
    ui::TextAttributes plain;
    plain.font = font;
    plain.paragraphStyle = paragraph;
    ui::AttributedString styled;
    if (!targetScreenName.isEmpty()) {
        ui::TextAttributes grey = plain;
        // Dividing by 255.0 keeps the fraction; 100 / 255 on integers would be 0.
        grey.foregroundColor = color(ui::Color(100 / 255.0, 119 / 255.0, 131 / 255.0, 1));
        ui::TextAttributes blue = plain;
        blue.foregroundColor = color(ui::Color(27 / 255.0, 146 / 255.0, 221 / 255.0, 1));
        styled.append(QStringLiteral("Replying to "), grey);
        styled.append(targetScreenName + u' ', blue);
    }
    styled.append(text, plain);
    return styled;
}

std::optional<TwitterData> SocialPostLines::parseThreadLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color) {
    const QStringList fields = line.split(u'\t');
    // split keeps empty fields, so a blank column still counts and eight tabs are enough to pass.
    // An empty line splits into a single field and is dropped.
    if (fields.size() < threadFields) return std::nullopt;
    TwitterData post;
    fillPost(post, fields, assets, color);
    return post;
}

std::optional<BlueSkyData> SocialPostLines::parseBlueSkyLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < threadFields) return std::nullopt;
    BlueSkyData post;
    fillPost(post, fields, assets, color);
    // The label is an optional tenth column, index 9. A line of exactly nine fields passes the
    // check above, so it is read with fieldAt rather than a direct index.
    post.replyLabel = fieldAt(fields, threadFields);
    return post;
}

// Replies have their own column order: target, text, media, then the three counts. They carry no
// author, so icon, userName and screenName keep their defaults.
std::optional<TwitterData> SocialPostLines::parseReplyLine(const QString& line, const AssetLookup& assets, const ColorCalibration& color) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < replyFields) return std::nullopt;
    TwitterData reply;
    reply.targetScreenName = fields[0];
    reply.inputText = fields[1];
    reply.text = styledText(reply.targetScreenName, reply.inputText, color);
    reply.media = assets(fields[2]);
    reply.replyCount = fields[3];
    reply.retweetCount = fields[4];
    reply.favoriteCount = fields[5];
    return reply;
}

const SettingsTable<TwitterCue::Settings>& TwitterCue::settingsTable() {
    // Built on the first call and shared by later ones. A row ties a Settings member to its label,
    // accepted kind and default, where {} gives no default. A new setting needs both a member in
    // Settings and a row here.
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::threadData, {threadDataName, settingKind<TextFileSetting>(), {}}},
        {&Settings::replyData, {"Reply Data", settingKind<TextFileSetting>(), {}}},
        {&Settings::headerImage, {"Header Image", settingKind<ImageFileSetting>(), {}}},
        {&Settings::userIcon, {"User Icon", settingKind<ImageFileSetting>(), {}}},
        {&Settings::userName, {"User Name", settingKind<TextSetting>(), {}}},
        {&Settings::screenName, {"Screen Name", settingKind<TextSetting>(), {}}},
        {&Settings::location, {"Location", settingKind<TextSetting>(), {}}},
        {&Settings::following, {"Following", settingKind<TextSetting>(), {}}},
        {&Settings::followers, {"Followers", settingKind<TextSetting>(), {}}},
        {&Settings::verifiedUser, {"Verified User", settingKind<SwitchSetting>(), true}},
        {&Settings::bio, {"Bio", settingKind<TextSetting>(), {}}},
        {&Settings::repeat, {"Repeat", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow TwitterCue::typeRow() {
    return {"Twitter", "TwitterCue", "Twitter", makerOf<TwitterCue>(), settingsTable().fields(), {}, {}};
}

// Reply Data is not named here because didReadRows reads that file itself.
TwitterCue::DataFile TwitterCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.threadData};
}

void TwitterCue::didReadRows(CuePlayer& player) {
    const Settings values = settingsTable().read(settings);
    if (const auto header = values.headerImage.as<ImageFileSetting>()) {
        const QImage picture = header->loadImage();
        // A file that fails to load gives a null picture, which must not reach the blur.
        if (!picture.isNull()) blurHeaderImage = ui::Image(imaging::gaussianBlur(picture, headerBlurRadius));
    }
    const ColorCalibration color = colorCalibrationOf(player);
    // The lambda adds the calibration, which the two-argument callback has no place for. The
    // result replaces replyData whole, so a repeated run does not pile up replies.
    replyData = readDataRows<TwitterData>(values.assetFiles, values.replyData, [&](const QString& line, const AssetLookup& assets) {
        return SocialPostLines::parseReplyLine(line, assets, color);
    });
}

const SettingsTable<TwitterFeedCue::Settings>& TwitterFeedCue::settingsTable() {
    const auto toggle = settingKind<SwitchSetting>();
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::threadData, {threadDataName, settingKind<TextFileSetting>(), {}}},
        {&Settings::repeat, {"Repeat", toggle, false}},
        {&Settings::useLogo, {"Use Logo", toggle, true}},
        {&Settings::useX, {"Use X", toggle, true}},
        {&Settings::userIcon, {"User Icon", settingKind<ImageFileSetting>(), {}}},
        {&Settings::hideUserIcon, {"Hide User Icon", toggle, false}},
    };
    return table;
}

CueTypeRow TwitterFeedCue::typeRow() {
    return {"TwitterFeed", "TwitterFeedCue", "Twitter Feed", makerOf<TwitterFeedCue>(), settingsTable().fields(), {}, {}};
}

TwitterFeedCue::DataFile TwitterFeedCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.threadData};
}

const SettingsTable<BlueSkyFeedCue::Settings>& BlueSkyFeedCue::settingsTable() {
    const auto toggle = settingKind<SwitchSetting>();
    // Repeat starts off, while Tap to continue and Use Logo start on.
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::threadData, {threadDataName, settingKind<TextFileSetting>(), {}}},
        {&Settings::repeat, {"Repeat", toggle, false}},
        {&Settings::tapToContinue, {"Tap to continue", toggle, true}},
        {&Settings::useLogo, {"Use Logo", toggle, true}},
    };
    return table;
}

CueTypeRow BlueSkyFeedCue::typeRow() {
    return {"BlueSkyFeed", "BlueSkyFeedCue", "BlueSky Feed", makerOf<BlueSkyFeedCue>(), settingsTable().fields(), {}, {}};
}

BlueSkyFeedCue::DataFile BlueSkyFeedCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.threadData};
}

}  // namespace velkaro
