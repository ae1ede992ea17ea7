#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/player_look.h"
#include "platform/foundation/json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

class Cue;
class CueRecord;

// What a cue type answers where its class keeps the base behaviour.
struct CueTypeFlags {
    bool isControlCue = false;
    bool keepsOwnScreenshot = false;
    bool reusesSceneViewController = false;
    bool needsSecondSceneViewController = false;
    bool needsNextScreenCapture = false;
    bool fakeHomeBarAutoHides = true;
    // The screen after this cue applies the common settings a moment late.
    bool nextScreenAppliesCommonSettingsLate = false;
    bool needsPhotoLibrary = false;
    // Whatever the settings say.
    bool alwaysNeedsCamera = false;
    bool alwaysNeedsMicrophone = false;
    double presentationDelay = 0;
    // False for a cue that only waits, jumps, changes the look or lays something over the screen before it.
    bool showsScreen = true;
};

// One cue type: its tag, its class, how it is made and the settings it reads.
struct CueTypeRow {
    using Maker = std::function<std::shared_ptr<Cue>(const CueTypeRow& row, const foundation::JsonObject& record)>;

    QString typeTag;
    QString className;
    QString displayName;
    Maker make;
    // What the player reads of the cue; a screen's row ends with the settings every screen reads.
    std::vector<SettingField> settings;
    CueTypeFlags flags;
    // The scene key by look; empty for the type tag.
    std::function<QString(Appearance)> sceneKey;
};

// The maker of a cue class: the class made with its row and record.
template <class CueClass>
CueTypeRow::Maker makerOf() {
    return [](const CueTypeRow& row, const foundation::JsonObject& record) {
        return std::static_pointer_cast<Cue>(std::make_shared<CueClass>(row, record));
    };
}

// Every cue type the player knows, one row per type tag.
class CueRegistry {
public:
    static const std::vector<CueTypeRow>& rows();
    static const CueTypeRow* row(const QString& typeTag);
    static QStringList knownTypeTags();

    // The cue of the record's "TypeTag"; none for a missing, non-text or unknown tag.
    static std::shared_ptr<Cue> fromDictionary(const foundation::JsonObject& record);
    // The same, as the scene library's cue maker.
    static std::shared_ptr<CueRecord> makeRecord(const foundation::JsonObject& record);
};

}  // namespace velkaro
