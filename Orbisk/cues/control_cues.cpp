/*
 * Declares the settings of the cues that steer a performance, such as waits, jumps, tap areas,
 * alerts and overlays. Each setupSettings() calls the base class for the common settings and then
 * adds the cue's own table. Cues that show no screen of their own set their rotation and screen
 * flags before that base call. DelayCue also reads its delay setting back to word its summary.
 */
#include "Orbisk/cues/control_cues.h"

#include <charconv>
#include <cmath>

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/model/plain_settings.h"

namespace orbisk {

namespace {

using namespace declare;

// Must match the name in delayDeclarations exactly: if the lookup finds nothing, the summary is
// just "Wait".
const QString delaySecondsName = QStringLiteral("Delay seconds");

// The shortest text that reads back as the same float, always with a fractional digit.
QString shortestDecimal(float value) {
    // Large enough for any float in fixed notation: the largest has 39 digits before the point,
    // and the tiniest need about fifty characters.
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that restore the value, so 0.1f
    // prints as 0.1. It ignores the locale, so the separator is a point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating null, so the length comes from the returned end pointer.
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // 5.0f arrives as "5" and becomes "5.0". Infinity and NaN are left without a suffix.
    if (std::isfinite(value) && !text.contains('.')) text += QStringLiteral(".0");
    return text;
}

// decimal() makes the delay a FloatSetting, hence "5.0" in the default summary; a whole-number
// setting would read "5".
const SettingDeclarations delayDeclarations = {
    decimal("Delay seconds", 0.0f, 99.0f, 5.0f),
    toggle("After previous cue", false),
};

const SettingDeclarations gotoDeclarations = {text("Tag name")};

const SettingDeclarations gotoStepDeclarations = {number("Step", 0, 99, 0)};

// The area image is the one image in this file declared as not optional.
const SettingDeclarations tapToAdvanceOverlayDeclarations = {
    image("Tap Area Image", {.optional = false}),
    toggle("Debug Mode", false),
    choice("Tap Type", {"Single Tap", "Swipe"}, "Single Tap"),
};

const SettingDeclarations tapToAdvanceMultipleOverlayDeclarations = {
    assetFolder("Area Image Folder"),
    table("Area Image List", {"Image Name", "Tag to Advance to"}),
    toggle("Debug Mode", false),
};

const SettingDeclarations instructionsDeclarations = {
    text("Text"),
    number("Font Size", 1, 50, 20),
};

const SettingDeclarations specialDeclarations = {
    choice("Type", {"Smart Home Light Control"}, "Smart Home Light Control"),
};

// "Message" alone is marked fixed with its changeable button hidden; "Title" is an ordinary text
// row.
const SettingDeclarations alertDeclarations = {
    text("Title"),
    text("Message").fixed().hideChangeableButton(),
    choice("Type", {"Alert", "Sheet"}, "Alert"),
    table("Button Data File", {"Title", "Enabled(y/n)", "Style (default/cancel/destructive)"}),
    choice("On Dismiss", {"Next Cue", "None"}, "Next Cue"),
};

const SettingDeclarations overlayImageDeclarations = {
    image("Image"),
    choice("Tap Action", {"Dismiss Overlay", "Goto Next Cue", "None"}, "Dismiss Overlay"),
    orderedAssetFolder("Intro Animation Images"),
    orderedAssetFolder("Loop Animation Images"),
    decimal("Animation Image Frame Rate", 1.0f, 60.0f, 60.0f),
    toggle("Enable Animation", true),
    toggle("Enable Appear Animation", true),
    toggle("Enable Disappear Animation", true),
    toggle("Hide When Goto Next Cue", true),
};

const SettingDeclarations flashlightDeclarations = {
    choice("Flashlight", {"On", "Off", "Toggle"}, "On"),
};

const SettingDeclarations screenOffDeclarations = {
    toggle("Backlight", false),
    number("Timer seconds", 0, 99, 5),
    toggle("Tap to continue", false),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 1),
};

}  // namespace

// Goes by the type the setting has now, not the declared one, since the setting can be replaced. A
// cast of an empty pointer is empty too, so a missing setting passes both checks and ends at
// "Wait", as does one of another type.
QString DelayCue::defaultSummary() const {
    const SettingTypePtr delay = settingNamed(delaySecondsName);
    if (auto number = std::dynamic_pointer_cast<NumberSetting>(delay)) {
        return QStringLiteral("Wait for %1 seconds").arg(number->defaultValue());
    }
    if (auto decimal = std::dynamic_pointer_cast<FloatSetting>(delay)) {
        return QStringLiteral("Wait for %1 seconds").arg(shortestDecimal(decimal->defaultValue()));
    }
    return QStringLiteral("Wait");
}

void DelayCue::setupSettings() {
    // Both flags come before Cue::setupSettings(), which decides by them which common settings to
    // add; set afterwards, they would be too late to keep those rows out.
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    declareSettings(*this, delayDeclarations);
}

void GotoCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    declareSettings(*this, gotoDeclarations);
}

void GotoStepCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    declareSettings(*this, gotoStepDeclarations);
}

void TapToAdvanceOverlayCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, tapToAdvanceOverlayDeclarations);
}

void TapToAdvanceMultipleOverlayCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, tapToAdvanceMultipleOverlayDeclarations);
}

void InstructionsCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, instructionsDeclarations);
}

void SpecialCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, specialDeclarations);
}

void AlertCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, alertDeclarations);
}

void OverlayImageCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, overlayImageDeclarations);
}

void FlashlightCue::setupSettings() {
    setExceptsRotation(true);
    setHasScreen(false);
    Cue::setupSettings();
    declareSettings(*this, flashlightDeclarations);
}

// Leaves the screen and rotation flags alone, unlike FlashlightCue, so this cue keeps the common
// settings.
void ScreenOffCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, screenOffDeclarations);
}

}  // namespace orbisk
