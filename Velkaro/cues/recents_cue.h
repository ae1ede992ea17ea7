#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_rows_cue.h"

#include <optional>
#include <vector>

namespace velkaro {

// One row of the phone app's lists: a recent call, a favourite or a contact.
struct RecentsData {
    QString name;
    QString source{};
    QString date{};
    bool isFaceTime = false;
    bool isOutgoing = true;
    bool isMissed = false;
    std::optional<ui::Image> photo{};
};

// The row of one line; none for a line of fewer than 2 fields.
std::optional<RecentsData> parseRecentsLine(const QString& line, const AssetLookup& assets);

// "Recents": the phone app's list of recent calls from its data file.
class RecentsCue : public DataRowsCue<RecentsData, &parseRecentsLine> {
public:
    using RecentsData = velkaro::RecentsData;
    struct Settings {
        SettingRead assetFiles, data;
        // What the phone app's lists show.
        SettingRead type, sortByFirstName, voicemailBadge, minimizeTopUI, titleFontSize, subtitleFontSize,
            sectionHeaderTitleFontSize, initialScroll, userName;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    // The page a "Type" choice opens: "Favorites", "Recents", any other the contacts; none without one.
    enum class Page { favorites, recents, contacts };
    enum class InitialScroll { top, bottom };
    static std::optional<Page> pageOf(const Settings& settings);
    // Whether the list's first scroll is to its bottom: an "Initial Scroll" of "Bottom".
    static bool startsAtBottom(const Settings& settings);

    using DataRowsCue::DataRowsCue;

private:
    DataFile dataFile() const override;
    void didReadRows(CuePlayer& player) override;
};

// One conversation row of the Messages app's list.
struct MessageThreadsData {
    QString name;
    QString message;
    QString date;
    std::optional<ui::Image> image;
    bool isUnread = false;
};

// The row of one line; none for a line of fewer than 3 fields.
std::optional<MessageThreadsData> parseMessageThreadsLine(const QString& line, const AssetLookup& assets);

// "MessageThreads": the Messages app's list of conversations from its data file.
class MessageThreadsCue : public DataRowsCue<MessageThreadsData, &parseMessageThreadsLine> {
public:
    struct Settings {
        SettingRead assetFiles, threadData;
        // What the list shows and whether a tapped row ends the step.
        SettingRead stayInCue, nameFontSize, messageFontSize;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

private:
    DataFile dataFile() const override;
    void didReadRows(CuePlayer& player) override;
};

}  // namespace velkaro
