#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_file_rows.h"
#include "Velkaro/cues/screen_cue.h"

#include <optional>
#include <vector>

namespace velkaro {

// "Recents": the phone app's list of recent calls from its data file.
class RecentsCue : public ScreenCue {
public:
    struct RecentsData {
        QString name;
        QString source{};
        QString date{};
        bool isFaceTime = false;
        bool isOutgoing = true;
        bool isMissed = false;
        std::optional<ui::Image> photo{};
    };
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
    static std::optional<Page> pageOf(const Settings& settings);
    // Whether the list's first scroll is to its bottom: an "Initial Scroll" of "Bottom".
    static bool startsAtBottom(const Settings& settings);

    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;

    // The row of one line; none for a line of fewer than 2 fields.
    static std::optional<RecentsData> parseDataLine(const QString& line, const AssetLookup& assets);

    std::vector<RecentsData> preparedData;
};

// One conversation row of the Messages app's list.
struct MessageThreadsData {
    QString name;
    QString message;
    QString date;
    std::optional<ui::Image> image;
    bool isUnread = false;
};

// "MessageThreads": the Messages app's list of conversations from its data file.
class MessageThreadsCue : public ScreenCue {
public:
    struct Settings {
        SettingRead assetFiles, threadData;
        // What the list shows and whether a tapped row ends the step.
        SettingRead stayInCue, nameFontSize, messageFontSize;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;

    // The row of one line; none for a line of fewer than 3 fields.
    static std::optional<MessageThreadsData> parseThreadLine(const QString& line, const AssetLookup& assets);

    std::vector<MessageThreadsData> preparedData;
};

}  // namespace velkaro
