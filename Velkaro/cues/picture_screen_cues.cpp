#include "Velkaro/cues/picture_screen_cues.h"

#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<WriteOnImageCue::Settings>& WriteOnImageCue::settingsTable() {
    using S = Settings;
    const auto number = settingKind<NumberSetting>();
    static const SettingsTable<Settings> table{
        {&S::backgroundImage, {"Background Image", settingKind<ImageFileSetting>(), {}}},
        {&S::overlayImage, {"Overlay Image", settingKind<ImageFileSetting>(), {}}},
        {&S::brushColor, {"Brush Color", settingKind<ColorSetting>(), {}}},
        {&S::brushSize, {"Brush Size", number, 1}},
        {&S::numberOfTapsToAdvance, {numberOfTapsToAdvance, number, 1}},
        {&S::numberOfFingersToAdvance, {numberOfFingersToAdvance, number, 1}},
        {&S::numberOfTapsToErase, {"Number of taps to erase", number, 1}},
        {&S::numberOfFingersToErase, {"Number of fingers to erase", number, 2}},
    };
    return table;
}

CueTypeRow WriteOnImageCue::typeRow() {
    return {"WriteOnImage", "WriteOnImageCue", "Write On Image", makerOf<ScreenCue>(), settingsTable().fields(), {}, {}};
}

}  // namespace velkaro
