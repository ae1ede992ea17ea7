/*
 * Turns tab-separated text files into the rows of two list scenes, phone contacts or calls and
 * message conversations. For either cue, dataFile names the asset folder and the text file, the
 * parse function given to DataRowsCue as a template argument makes a row from a line, and
 * didReadRows goes over preparedData to fill in pictures. A row without a picture of its own gets
 * one drawn from the name's initials, so didReadRows has to come after the parsing. The settings
 * tables tie setting names to the fields of each Settings struct.
 */
#include "Velkaro/cues/recents_cue.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/picture_memo.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// Both tables below use this name for the asset folder, so a change here renames the setting of
// both cues.
const QString assetFilesName = QStringLiteral("Asset Files");

// The initials pictures of one list, one per initials: rows of the same initials share a picture, so a
// list of a hundred thousand names holds hundreds of pictures, not a hundred thousand.
PictureMemo initialsPictures(CuePlayer& player) {
    // The lambda holds a reference to the player, so the memo must not outlive it; both callers
    // keep the memo in a local variable. A failed drawing gives nullopt, and the row then stays
    // without a picture.
    return PictureMemo([&player](const QString& initials) -> std::optional<ui::Image> {
        const auto drawn = ContactPictureDrawer::draw(initials, player);
        if (!drawn) return std::nullopt;
        return ui::Image(player.calibratedImage(drawn->pixels()), drawn->scale());
    });
}

}  // namespace

const SettingsTable<RecentsCue::Settings>& RecentsCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::data, {"Data", settingKind<TextFileSetting>(), {}}},
        {&Settings::type,
         {"Type", settingKind<EnumSetting>(), {}, true, {{"Recents", Page::recents}, {"Favorites", Page::favorites}, {"Contacts", Page::contacts}}}},
        {&Settings::sortByFirstName, {"Sort by First Name", settingKind<SwitchSetting>(), false}},
        {&Settings::voicemailBadge, {"Voicemail Badge", settingKind<TextSetting>(), {}}},
        {&Settings::minimizeTopUI, {"Minimize Top UI", settingKind<SwitchSetting>(), false}},
        {&Settings::titleFontSize, {"Title Font Size", settingKind<NumberSetting>(), 17}},
        {&Settings::subtitleFontSize, {"Subtitle Font Size", settingKind<NumberSetting>(), 15}},
        {&Settings::sectionHeaderTitleFontSize, {"Section Header Title Font Size", settingKind<NumberSetting>(), 18}},
        {&Settings::initialScroll,
         {"Initial Scroll", settingKind<EnumSetting>(), {}, true, {{"Top", InitialScroll::top}, {"Bottom", InitialScroll::bottom}}}},
        {&Settings::userName, {"User Name", settingKind<TextSetting>(), {}}},
    };
    return table;
}

std::optional<RecentsCue::Page> RecentsCue::pageOf(const Settings& settings) {
    if (!settings.type) return std::nullopt;
    // A text outside the table's choices, say "Keypad", yields no choice and falls back to
    // contacts; a missing setting has already returned.
    return settings.type.choice<Page>().value_or(Page::contacts);
}

bool RecentsCue::startsAtBottom(const Settings& settings) {
    // A missing or unknown choice is an empty optional, which compares unequal to bottom, so the
    // answer is then false.
    return settings.initialScroll.choice<InitialScroll>() == InitialScroll::bottom;
}

CueTypeRow RecentsCue::typeRow() {
    return {"Recents", "RecentsCue", "Recents", makerOf<RecentsCue>(), settingsTable().fields(),
            {.keepsOwnScreenshot = true, .reusesSceneViewController = true}, {}};
}

std::optional<RecentsData> parseRecentsLine(const QString& line, const AssetLookup& assets) {
    // The split keeps empty fields, so columns hold their places: "Ann", "mobile", "Missed",
    // "9:41" and "ann.png" joined by tabs give 5 fields, a missed call and a photo looked up as
    // "ann.png".
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 2) return std::nullopt;
    RecentsData row;
    row.name = fields[0];
    row.source = fields[1];
    if (fields.size() >= 3) {
        // A third field sets all three flags, at most one of them to true; an unknown kind clears
        // them all. A line of two fields skips this and keeps the struct's defaults, where
        // isOutgoing is true.
        const QString kind = fields[2].toLower();
        row.isFaceTime = kind == QStringLiteral("facetime");
        row.isOutgoing = kind == QStringLiteral("outgoing");
        row.isMissed = kind == QStringLiteral("missed");
    }
    row.date = fieldAt(fields, 3);
    if (fields.size() >= 5) row.photo = pictureAt(assets(fields[4]));
    return row;
}

RecentsCue::DataFile RecentsCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.data};
}

void RecentsCue::didReadRows(CuePlayer& player) {
    PictureMemo initials = initialsPictures(player);
    // Rows whose line gave a photo keep it. The memo lives for this one pass, so pictures are
    // shared among the rows of one reading.
    for (auto& row : preparedData) {
        if (!row.photo) row.photo = initials.named(allInitials(row.name));
    }
}

const SettingsTable<MessageThreadsCue::Settings>& MessageThreadsCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::threadData, {"Thread Data", settingKind<TextFileSetting>(), {}}},
        {&Settings::stayInCue, {"Stay in Cue", settingKind<SwitchSetting>(), false}},
        {&Settings::nameFontSize, {"Name Font Size", settingKind<NumberSetting>(), 17}},
        {&Settings::messageFontSize, {"Message Font Size", settingKind<NumberSetting>(), 14}},
    };
    return table;
}

CueTypeRow MessageThreadsCue::typeRow() {
    return {"MessageThreads", "MessageThreadsCue", "MessageThreads", makerOf<MessageThreadsCue>(), settingsTable().fields(),
            {}, {}};
}

std::optional<MessageThreadsData> parseMessageThreadsLine(const QString& line, const AssetLookup& assets) {
    // Name, message and date are required, picture and unread mark optional. The mark is read by
    // position, so a line without a picture still needs the empty fourth column before it.
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3) return std::nullopt;
    MessageThreadsData row;
    row.name = fields[0];
    row.message = fields[1];
    row.date = fields[2];
    if (fields.size() >= 4) row.image = pictureAt(assets(fields[3]));
    // Unread is "1" or "true" in any letter case; other texts, such as "yes", leave the row read.
    if (fields.size() >= 5) row.isUnread = fields[4] == QStringLiteral("1") || fields[4].toLower() == QStringLiteral("true");
    return row;
}

MessageThreadsCue::DataFile MessageThreadsCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    return {values.assetFiles, values.threadData};
}

void MessageThreadsCue::didReadRows(CuePlayer& player) {
    PictureMemo initials = initialsPictures(player);
    for (auto& row : preparedData) {
        if (!row.image) row.image = initials.named(allInitials(row.name));
    }
}

}  // namespace velkaro
