/*
 * Turns a solid colour cue's settings into plain values for the screen: background, tap rules and
 * tracking marks. Toggles stay optional, so an unset one can be told from one that is off, and a
 * colour, transparency or size that was not given leaves the look's default in place.
 */
#include "Velkaro/scenes/system/solid_color_look.h"

#include "Velkaro/model/value_settings.h"

#include <algorithm>

namespace velkaro {

namespace {

// The tap recogniser counts from 1 to 5.
int tapCount(const SettingRead& read) {
    // Limited before the cast, so a huge number cannot overflow the int: 9 gives 5 and 0 gives 1.
    // A setting that is no number counts as one.
    const auto number = read.as<NumberSetting>();
    return number ? static_cast<int>(std::clamp<qint64>(number->defaultValue, 1, 5)) : 1;
}

}  // namespace

SolidColorLook SolidColorLook::forLook(Appearance, const ScreenMetrics&, const SolidColorCue::Settings& settings) {
    SolidColorLook look;
    look.background = SolidColorCue::colorOf(settings);
    look.tapToContinue = settings.oldTapToContinue.onIfSet();
    // tapToContinue wins over oldTapToContinue when both are set; unset, it must not wipe the
    // other's answer.
    if (const auto on = settings.tapToContinue.onIfSet()) look.tapToContinue = on;
    look.numberOfTaps = tapCount(settings.numberOfTaps);
    look.numberOfFingers = tapCount(settings.numberOfFingers);

    look.marks.cornersShown = settings.cornerTrackingMarks.onIfSet();
    look.marks.centerShown = settings.centerTrackingMark.onIfSet();
    if (const auto color = settings.trackingMarkColor.as<ColorSetting>()) {
        look.marks.color = ui::Color{color->red, color->green, color->blue, color->alpha};
    }
    // The whole range goes to the marks, which keep them opaque where it has no width.
    if (const auto transparency = settings.trackingMarkTransparency.as<NumberSetting>()) {
        look.marks.transparency = TrackingMarkTransparency{static_cast<double>(transparency->defaultValue),
                                                           static_cast<double>(transparency->minimum),
                                                           static_cast<double>(transparency->maximum)};
    }
    if (const auto size = settings.trackingMarkSize.as<NumberSetting>()) {
        look.marks.size = TrackingMarkSize::fromHalfSide(static_cast<double>(size->defaultValue));
    }
    return look;
}

}  // namespace velkaro
