/*
 * Lookup and naming helpers for media cues, where a missing setting or file gives a null or empty
 * result.
 */
#include "Orbisk/cues/media_cue_rules.h"

#include <algorithm>

namespace orbisk {

SettingPtr firstSettingNamed(const Cue& cue, const QString& name) {
    const auto& settings = cue.settings();
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const SettingPtr& setting) { return setting->settingName() == name; });
    return found == settings.end() ? nullptr : *found;
}

QString nameWithoutExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without a dot the index is -1 and for ".profile" it is 0, so both names stay whole;
    // "clip.mov" has it at 4 and gives "clip".
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString fileTitle(const FileSetting& value) {
    return value.authoringPath() ? nameWithoutExtension(FileSetting::lastPathComponent(*value.authoringPath()))
                                 : QString();
}

}  // namespace orbisk
