#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

#include "platform/ui/images/image.h"

#include <optional>
#include <vector>

namespace velkaro {

// "Voicemail": the phone app's voicemail list filled with the messages of its data file.
class VoicemailCue : public ScreenCue {
public:
    struct VoicemailData {
        bool isUnread = false;
        bool isSelected = false;
        QString name;
        QString source;
        QString duration;
        QString date;
        QString transcription;
        QString timestamp;
        std::optional<ui::Image> icon;
        bool enableSpeaker = false;
        // The sound file the message plays.
        std::optional<QString> file;
    };
    struct Settings {
        SettingRead assetFiles, data, speaker, useProximity, startOnMessage, volume, tapAnywhereToTogglePlay, titleFontSize,
            subtitleFontSize, sectionHeaderTitleFontSize, hideTranscript;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;

    // The message of one line of the data file; none for a line of fewer than 2 fields. Without a
    // folder, assets is empty. A caller without a picture file gets initials in the player's look.
    static std::optional<VoicemailData> parseDataLine(const QString& line, const AssetLookup& assets, bool speaker,
                                                      const CuePlayer& player);

    std::vector<VoicemailData> preparedData;
};

}  // namespace velkaro
