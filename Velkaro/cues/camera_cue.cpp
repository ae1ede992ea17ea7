/*
 * Declares four camera cues to the cue registry and gives the custom camera its run. Each cue has
 * a settings table, which ties members of its Settings struct to setting names, kinds and
 * defaults, and a type row that passes that table's fields on with a maker and the cue's device
 * needs. Registration and reading thus share one set of names and defaults. The custom camera
 * presents its scene, then either hands over to a following control cue or leaves its completion
 * with the stage for the next step.
 */
#include "Velkaro/cues/camera_cue.h"

#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"

namespace velkaro {

namespace {

// Shared by the photo, custom camera and video camera rows. A flag added here reaches those three,
// but not the video record cue, which spells out its own list.
const CueTypeFlags cameraFlags{.alwaysNeedsCamera = true};
// Used by the photo and the video camera tables, so a new entry appears in both. Both rows name
// "Default" as their default text, so renaming that entry means changing the two rows as well.
const std::vector<SettingChoice> zoomModes = {"Default", "Pro", "Pro Max", "Air"};

// Pairs the text of each choice with the enum value behind it. The custom camera and the video
// record tables both take this list.
std::vector<SettingChoice> lensChoices() {
    return {{"Normal", CameraLensChoice::normal}, {"Wide", CameraLensChoice::wide}, {"Telephoto", CameraLensChoice::telephoto}};
}

std::vector<SettingChoice> resolutionChoices() {
    return {{"720p", RecordResolutionChoice::r720}, {"1080p", RecordResolutionChoice::r1080}, {"4k", RecordResolutionChoice::r4k}};
}

}  // namespace

const SettingsTable<CameraCue::Settings>& CameraCue::settingsTable() {
    using S = Settings;
    // Built on the first call and kept for the rest of the program, which is why a reference can
    // be returned. A new setting needs a member in Settings and a row here that points to it.
    static const SettingsTable<Settings> table{
        {&S::defaultSelfieCamera, {"Default Selfie Camera", settingKind<SwitchSetting>(), true}},
        {&S::stayInCue, {"Stay in cue", settingKind<SwitchSetting>(), true}},
        {&S::useLastPhoto, {"Use Last Photo", settingKind<SwitchSetting>(), false}},
        {&S::zoomMode, {"Zoom Mode", settingKind<EnumSetting>(), QStringLiteral("Default"), true, zoomModes}},
        {&S::saveToDevice, {"Save to Device", settingKind<SwitchSetting>(), true}},
        {&S::flashOn, {"Flash On", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow CameraCue::typeRow() {
    return {"Photo", "CameraCue", "Camera", makerOf<CameraCue>(), settingsTable().fields(), cameraFlags, {}};
}

// Custom camera.

const SettingsTable<CustomCameraCue::Settings>& CustomCameraCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>(), image = settingKind<ImageFileSetting>();
    static const SettingsTable<Settings> table{
        {&S::selfie, {"Selfie", toggle, false}},
        {&S::cameraLens, {"Camera Lens", settingKind<EnumSetting>(), {}, true, lensChoices()}},
        {&S::saveToDevice, {"Save to Device", toggle, false}},
        {&S::tapAction,
         {"Tap Action", settingKind<EnumSetting>(), {}, true, {{"Goto Next Cue", TapAction::gotoNextCue}, {"None", TapAction::none}}}},
        {&S::standbyOverlay, {"Standby Overlay", image, {}}},
        {&S::shutterClicked, {"Shutter Clicked", image, {}}},
        {&S::shutterTapAreaImage, {"Shutter Tap Area Image", image, {}}},
    };
    return table;
}

CueTypeRow CustomCameraCue::typeRow() {
    // The first string is "Camera" here, whereas CameraCue has "Photo" first and "Camera" third.
    // The two rows are easily mixed up when looking a cue up by that word.
    return {"Camera", "CustomCameraCue", "Custom Camera", makerOf<CustomCameraCue>(), settingsTable().fields(), cameraFlags, {}};
}

void CustomCameraCue::run(CuePlayer& player, bool animated, Completion completion) {
    presentScene(player, animated, nullptr);
    // The completion is still whole at this point because it is moved only further down. On a
    // hand-over the method must end here, or the stage would get a second way to finish the same
    // cue.
    if (handOverToNextControlCue(player, completion)) return;
    auto* stage = player.stage();
    // The next-step action lives on the stage, so without one nothing is armed and the completion
    // is not called from here.
    if (!stage) return;
    auto done = once(std::move(completion));
    // Queuing the call lets the code that fired the action finish before the cue completes. The
    // queued block has its own copy of done, so it still works if the stage drops or replaces the
    // action in the meantime.
    stage->setNextStepAction([done] { foundation::DispatchQueue::main().async([done] { done(true); }); });
}

// Video record.

const SettingsTable<VideoRecordCue::Settings>& VideoRecordCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>(), choice = settingKind<EnumSetting>(), image = settingKind<ImageFileSetting>();
    // Label opacity and the timecode box take the kind that names both FloatSetting and
    // NumberSetting, since a value such as 0.2 is not whole. Frame rate and label size stay plain
    // numbers.
    const auto number = settingKind<NumberSetting>(), fraction = settingKind<FloatSetting, NumberSetting>();
    const auto text = settingKind<TextSetting>();
    static const SettingsTable<Settings> table{
        {&S::saveCameraResolution, {"Save Camera Resolution", choice, {}, true, resolutionChoices()}},
        {&S::hideTimecodeAtIdle, {"Hide Timecode At Idle", toggle, false}},
        {&S::recordWithColorFilter, {"Record with Color Filter", toggle, true}},
        {&S::cameraLens, {"Camera Lens", choice, {}, true, lensChoices()}},
        {&S::inputSource, {"Input Source", choice, {}, true, {{"Front", InputSource::front}, {"Back", InputSource::back}}}},
        {&S::idle, {"Idle", image, {}}},
        {&S::recording, {"Recording", image, {}}},
        {&S::frameRate, {"Frame Rate", number, 30}},
        {&S::useSolidColor, {"Use Solid Color", toggle, false}},
        {&S::solidColor, {"Solid Color", settingKind<ColorSetting>(), {}}},
        {&S::labelOpacity, {"Label Opacity", fraction, 0.2}},
        {&S::labelSize, {"Label Size", number, 20}},
        {&S::idleLabel, {"Idle Label", text, QStringLiteral("Idle")}},
        {&S::recordLabel, {"Record Label", text, QStringLiteral("Recording")}},
        {&S::alwaysShowLabel, {"Always Show Label", toggle, false}},
        {&S::saveToDevice, {"Save to Device", toggle, false}},
        {&S::ignoreTaps, {"Ignore Taps", toggle, false}},
        {&S::afterRecord, {"After Record", choice, {}, true, {{"Idle", AfterRecord::idle}, {"Next Cue", AfterRecord::nextCue}}}},
        {&S::showTimecode, {"Show Timecode", toggle, false}},
        {&S::timecodeOriginX, {"Timecode Origin X", fraction, 0}},
        {&S::timecodeOriginY, {"Timecode Origin Y", fraction, 0}},
        {&S::timecodeSizeWidth, {"Timecode Size Width", fraction, 100}},
        {&S::timecodeSizeHeight, {"Timecode Size Height", fraction, 100}},
        {&S::flashlight, {"Flashlight", toggle, false}},
        {&S::autoStartRecording, {"Auto Start Recording", toggle, false}},
    };
    return table;
}

CueTypeRow VideoRecordCue::typeRow() {
    // This cue needs the microphone as well as the camera, so it can't use cameraFlags.
    return {"VideoRecord", "VideoRecordCue", "VideoRecord", makerOf<VideoRecordCue>(), settingsTable().fields(),
            {.alwaysNeedsCamera = true, .alwaysNeedsMicrophone = true}, {}};
}

// Video camera.

const SettingsTable<VideoCameraCue::Settings>& VideoCameraCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>(), choice = settingKind<EnumSetting>();
    // Settings of the same name don't share a default across the cues: "Save to Device" starts on
    // here and in the photo cue, but off in the custom camera and video record tables.
    static const SettingsTable<Settings> table{
        {&S::saveToDevice, {"Save to Device", toggle, true}},
        {&S::zoomMode, {"Zoom Mode", choice, QStringLiteral("Default"), true, zoomModes}},
        {&S::flashOn, {"Flash On", toggle, false}},
        {&S::saveCameraResolution, {"Save Camera Resolution", choice, {}, true, resolutionChoices()}},
        {&S::recordWithColorFilter, {"Record with Color Filter", toggle, true}},
        {&S::frameRate, {"Frame Rate", settingKind<NumberSetting>(), 30}},
        {&S::useLastPhoto, {"Use Last Photo", toggle, false}},
        {&S::defaultSelfieCamera, {"Default Selfie Camera", toggle, true}},
        {&S::stayInCue, {"Stay in cue", toggle, true}},
    };
    return table;
}

CueTypeRow VideoCameraCue::typeRow() {
    return {"VideoCamera", "VideoCameraCue", "Video Camera", makerOf<VideoCameraCue>(), settingsTable().fields(), cameraFlags, {}};
}

}  // namespace velkaro
