/*
 * Reads voicemail messages from a tab-separated data file and prepares them for the list and
 * player screens. dataFile names the folder and file, parseVoicemailLine makes a message from a
 * line, and didReadRows then applies the speaker setting and copies the prepared rows into shared
 * records. Screens change those records, not preparedData.
 */
#include "Velkaro/cues/voicemail_cue.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<VoicemailCue::Settings>& VoicemailCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&Settings::data, {"Data", settingKind<TextFileSetting>(), {}}},
        {&Settings::speaker, {"Speaker", settingKind<SwitchSetting>(), false}},
        {&Settings::useProximity, {"Use proximity", settingKind<SwitchSetting>(), false}},
        {&Settings::startOnMessage, {"Start on Message", settingKind<NumberSetting>(), -1}},
        {&Settings::volume, {"Volume", settingKind<FloatSetting>(), 100}},
        {&Settings::tapAnywhereToTogglePlay, {"Tap anywhere to toggle play", settingKind<SwitchSetting>(), false}},
        {&Settings::titleFontSize, {"Title Font Size", settingKind<NumberSetting>(), 17}},
        {&Settings::subtitleFontSize, {"Subtitle Font Size", settingKind<NumberSetting>(), 15}},
        {&Settings::sectionHeaderTitleFontSize, {"Section Header Title Font Size", settingKind<NumberSetting>(), 18}},
        {&Settings::hideTranscript, {"Hide Transcript", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow VoicemailCue::typeRow() {
    return {"Voicemail", "VoicemailCue", "Voicemail", makerOf<VoicemailCue>(), settingsTable().fields(),
            {.keepsOwnScreenshot = true, .reusesSceneViewController = true}, {}};
}

std::optional<VoicemailData> parseVoicemailLine(const QString& line, const AssetLookup& assets, const RowLook& look) {
    const QStringList fields = line.split(u'\t');
    // Only name and source are required; later columns may be absent, hence fieldAt from index 2
    // on.
    if (fields.size() < 2) return std::nullopt;
    VoicemailData message;
    message.name = fields[0];
    message.source = fields[1];
    message.duration = fieldAt(fields, 2);
    message.date = fieldAt(fields, 3);
    // Only the exact text "true" marks a message unread; "TRUE" or "1" counts as read.
    message.isUnread = fieldAt(fields, 4) == QStringLiteral("true");
    message.transcription = fieldAt(fields, 5);
    message.timestamp = fieldAt(fields, 7);
    // Without an asset folder the lookup is empty and must not be called, so file stays unset and
    // the icon falls back to drawn initials.
    if (assets) message.file = assets(fieldAt(fields, 6));
    const auto iconFile = assets ? assets(fieldAt(fields, 8)) : std::nullopt;
    if (iconFile) {
        message.icon = pictureAt(iconFile);
    } else {
        message.icon = ContactPictureDrawer::draw(contactInitials(message.name), look.look, look.dark);
    }
    return message;
}

VoicemailCue::DataFile VoicemailCue::dataFile() const {
    const Settings values = settingsTable().read(settings);
    // The false lets the data file be read without an asset folder.
    return {values.assetFiles, values.data, false};
}

void VoicemailCue::didReadRows(CuePlayer&) {
    const bool speaker = settingsTable().read(settings).speaker.on();
    // Must come before the copying below: the shared records are separate copies and would
    // otherwise keep enableSpeaker at false.
    for (VoicemailData& message : preparedData) message.enableSpeaker = speaker;
    // Without this, a second preparation would list the messages twice.
    messages.clear();
    for (const VoicemailData& message : preparedData) messages.push_back(std::make_shared<VoicemailData>(message));
}

}  // namespace velkaro
