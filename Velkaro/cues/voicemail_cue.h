#pragma once

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/data_rows_cue.h"

#include "platform/ui/images/image.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One message of the voicemail list.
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
    // The cue's "Speaker", given to each of its messages.
    bool enableSpeaker = false;
    // The sound file the message plays.
    std::optional<QString> file;
};

// The message of one line of the data file; none for a line of fewer than 2 fields. Without a folder,
// assets is empty. A caller without a picture file gets initials drawn in the scene's look.
std::optional<VoicemailData> parseVoicemailLine(const QString& line, const AssetLookup& assets, const RowLook& look);

// "Voicemail": the phone app's voicemail list filled with the messages of its data file, which reads
// without an asset folder too.
class VoicemailCue : public DataRowsCue<VoicemailData, &parseVoicemailLine> {
public:
    using VoicemailData = velkaro::VoicemailData;
    struct Settings {
        SettingRead assetFiles, data, speaker, useProximity, startOnMessage, volume, tapAnywhereToTogglePlay, titleFontSize,
            subtitleFontSize, sectionHeaderTitleFontSize, hideTranscript;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using DataRowsCue::DataRowsCue;

    // The messages as the screens show them: one shared record per row, made anew at each preparation.
    // The list and the player screens change them in place, so a message heard stays heard when its
    // cue comes back.
    std::vector<std::shared_ptr<VoicemailData>> messages;

private:
    DataFile dataFile() const override;
    void didReadRows(CuePlayer& player) override;
};

}  // namespace velkaro
