#include "Velkaro/cues/recents_cue.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/data_file_rows.h"
#include "Velkaro/model/value_settings.h"

#include <map>

namespace velkaro {

namespace {

const QString assetFilesName = QStringLiteral("Asset Files");

// The initials pictures of one list, one per initials: rows of the same initials share a picture, so a
// list of a hundred thousand names holds hundreds of pictures, not a hundred thousand.
class InitialsPictures {
public:
    explicit InitialsPictures(CuePlayer& player) : player_(player) {}

    std::optional<ui::Image> forName(const QString& name) {
        const QString initials = allInitials(name);
        if (const auto found = drawn_.find(initials); found != drawn_.end()) return found->second;
        return drawn_.emplace(initials, draw(initials)).first->second;
    }

private:
    std::optional<ui::Image> draw(const QString& initials) const {
        const auto drawn = ContactPictureDrawer::draw(initials, player_);
        if (!drawn) return std::nullopt;
        return ui::Image(player_.calibratedImage(drawn->pixels()), drawn->scale());
    }

    CuePlayer& player_;
    std::map<QString, std::optional<ui::Image>> drawn_;
};

}  // namespace

const SettingsTable<RecentsCue::Settings>& RecentsCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {assetFilesName, settingKind<AssetFolderSetting>(), {}}},
        {&Settings::data, {"Data", settingKind<TextFileSetting>(), {}}},
        {&Settings::type, {"Type", settingKind<EnumSetting>(), {}, true, {"Recents", "Favorites", "Contacts"}}},
        {&Settings::sortByFirstName, {"Sort by First Name", settingKind<SwitchSetting>(), false}},
        {&Settings::voicemailBadge, {"Voicemail Badge", settingKind<TextSetting>(), {}}},
        {&Settings::minimizeTopUI, {"Minimize Top UI", settingKind<SwitchSetting>(), false}},
        {&Settings::titleFontSize, {"Title Font Size", settingKind<NumberSetting>(), 17}},
        {&Settings::subtitleFontSize, {"Subtitle Font Size", settingKind<NumberSetting>(), 15}},
        {&Settings::sectionHeaderTitleFontSize, {"Section Header Title Font Size", settingKind<NumberSetting>(), 18}},
        {&Settings::initialScroll, {"Initial Scroll", settingKind<EnumSetting>(), {}, true, {"Top", "Bottom"}}},
        {&Settings::userName, {"User Name", settingKind<TextSetting>(), {}}},
    };
    return table;
}

std::optional<RecentsCue::Page> RecentsCue::pageOf(const Settings& settings) {
    if (!settings.type) return std::nullopt;
    const QString type = settings.type.text();
    return type == QStringLiteral("Favorites") ? Page::favorites : type == QStringLiteral("Recents") ? Page::recents : Page::contacts;
}

bool RecentsCue::startsAtBottom(const Settings& settings) {
    return settings.initialScroll && settings.initialScroll.text() == QStringLiteral("Bottom");
}

CueTypeRow RecentsCue::typeRow() {
    return {"Recents", "RecentsCue", "Recents", makerOf<RecentsCue>(), settingsTable().fields(),
            {.keepsOwnScreenshot = true, .reusesSceneViewController = true}, {}};
}

std::optional<RecentsCue::RecentsData> RecentsCue::parseDataLine(const QString& line, const AssetLookup& assets) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 2) return std::nullopt;
    RecentsData row;
    row.name = fields[0];
    row.source = fields[1];
    if (fields.size() >= 3) {
        const QString kind = fields[2].toLower();
        row.isFaceTime = kind == QStringLiteral("facetime");
        row.isOutgoing = kind == QStringLiteral("outgoing");
        row.isMissed = kind == QStringLiteral("missed");
    }
    row.date = fieldAt(fields, 3);
    if (fields.size() >= 5) row.photo = pictureAt(assets(fields[4]));
    return row;
}

void RecentsCue::calibrateSettings(CuePlayer& player) {
    Cue::calibrateSettings(player);
    const Settings values = settingsTable().read(settings);
    preparedData = readDataRows<RecentsData>(values.assetFiles, values.data, &RecentsCue::parseDataLine);
    InitialsPictures initials(player);
    for (auto& row : preparedData) {
        if (!row.photo) row.photo = initials.forName(row.name);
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

std::optional<MessageThreadsData> MessageThreadsCue::parseThreadLine(const QString& line, const AssetLookup& assets) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3) return std::nullopt;
    MessageThreadsData row;
    row.name = fields[0];
    row.message = fields[1];
    row.date = fields[2];
    if (fields.size() >= 4) row.image = pictureAt(assets(fields[3]));
    if (fields.size() >= 5) row.isUnread = fields[4] == QStringLiteral("1") || fields[4].toLower() == QStringLiteral("true");
    return row;
}

void MessageThreadsCue::calibrateSettings(CuePlayer& player) {
    Cue::calibrateSettings(player);
    const Settings values = settingsTable().read(settings);
    preparedData = readDataRows<MessageThreadsData>(values.assetFiles, values.threadData, &MessageThreadsCue::parseThreadLine);
    InitialsPictures initials(player);
    for (auto& row : preparedData) {
        if (!row.image) row.image = initials.forName(row.name);
    }
}

}  // namespace velkaro
