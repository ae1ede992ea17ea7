/*
 * Keeps one table of video call settings and cuts from it the rows that each calling cue declares.
 * The table pairs the members of VideoCallSettings with label, kind and default; faceTimeFields
 * returns all of its rows and signalFields a subset. Since both draw on the same table, a changed
 * label or default reaches both cues at once.
 */
#include "Velkaro/cues/video_call_settings.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<VideoCallSettings>& VideoCallSettings::table() {
    using S = VideoCallSettings;
    // Kinds used by several rows are named once here; the video file kind serves a single row and
    // is written in place. The two delay rows need the decimal kind for defaults such as 0.1 and
    // 1.5.
    const auto number = settingKind<NumberSetting>(), decimal = settingKind<FloatSetting>(), toggle = settingKind<SwitchSetting>(),
               colour = settingKind<ColorSetting>(), choice = settingKind<EnumSetting>(), picture = settingKind<ImageFileSetting>();
    // The four choice rows have {} as default, so code reading them must handle a setting with no
    // choice made. Record with Color Filter and Display UI Controls are the only switches that
    // start on. The resolution values carry an r, as in r720, because a C++ name cannot begin with
    // a digit.
    static const SettingsTable<S> table{
        {&S::saveCameraResolution,
         {"Save Camera Resolution", choice, {}, true,
          {{"720p", SaveCameraResolution::r720}, {"1080p", SaveCameraResolution::r1080}, {"4k", SaveCameraResolution::r4k}}}},
        {&S::recordWithColorFilter, {"Record with Color Filter", toggle, true}},
        {&S::useRawVideo, {"Use raw video", toggle, false}},
        {&S::cameraViewWidth, {"Camera View Width (%)", number, 33}},
        {&S::cameraViewHeight, {"Camera View Height (%)", number, 33}},
        {&S::showLiveCamera, {"Show Live Camera", toggle, false}},
        {&S::fps, {"FPS", number, 30}},
        {&S::connectingDuration, {"Connecting Duration", decimal, 0.1}},
        {&S::moveToInProgressDelay, {"Move To InProgress Delay", decimal, 1.5}},
        {&S::saveToDevice, {"Save to Device", toggle, false}},
        {&S::cornerTrackingMarks, {"Corner Tracking Marks", toggle, false}},
        {&S::centerTrackingMark, {"Center Tracking Mark", toggle, false}},
        {&S::trackingMarkColor, {"Tracking Mark Color", colour, {}}},
        {&S::trackingMarkTransparency, {"Tracking Mark Transparency", number, 100}},
        {&S::trackingMarkSize, {"Tracking Mark Size", number, 50}},
        {&S::trackingTopLeftX, {"Tracking Top Left X", number, 0}},
        {&S::trackingTopLeftY, {"Tracking Top Left Y", number, 0}},
        {&S::trackingTopRightX, {"Tracking Top Right X", number, 0}},
        {&S::trackingTopRightY, {"Tracking Top Right Y", number, 0}},
        {&S::trackingBottomLeftX, {"Tracking Bottom Left X", number, 0}},
        {&S::trackingBottomLeftY, {"Tracking Bottom Left Y", number, 0}},
        {&S::trackingBottomRightX, {"Tracking Bottom Right X", number, 0}},
        {&S::trackingBottomRightY, {"Tracking Bottom Right Y", number, 0}},
        {&S::solidColor, {"Solid Color", colour, {}}},
        {&S::selfieSolidColor, {"Selfie Solid Color", colour, {}}},
        {&S::inProgressImageFile, {"In Progress Image File", picture, {}}},
        {&S::darkerCameraView, {"Enable darker camera view", toggle, false}},
        {&S::cameraViewLocation,
         {"Camera View Location", choice, {}, true,
          {{"Top Right", CameraViewLocation::topRight}, {"Top Left", CameraViewLocation::topLeft},
           {"Bottom Right", CameraViewLocation::bottomRight}, {"Bottom Left", CameraViewLocation::bottomLeft}}}},
        {&S::displayUIControls, {"Display UI Controls", toggle, true}},
        {&S::inProgressVideoFile, {"In Progress Video File", settingKind<VideoFileSetting>(), {}}},
        {&S::whereToStart,
         {"Where to Start", choice, {}, true,
          {{"Incoming", VideoCallStart::incoming}, {"Outgoing", VideoCallStart::outgoing}, {"In progress", VideoCallStart::inProgress},
           {"Incoming Only", VideoCallStart::incomingOnly}, {"Outgoing Only", VideoCallStart::outgoingOnly}}}},
        {&S::outgoingDuration, {"Outgoing Duration", number, 5}},
        {&S::useEndScreen, {"Use End Screen", toggle, false}},
        {&S::endScreenOverlay, {"End Screen Overlay", picture, {}}},
        {&S::inputSource, {"Input Source", choice, {}, true, {{"Front", CameraInputSource::front}, {"Back", CameraInputSource::back}}}},
        {&S::hideBubbleProfilePic, {"Hide Bubble Profile Pic on Incoming Call", toggle, false}},
    };
    return table;
}

// A row added to the table shows up here without further edits.
std::vector<SettingField> VideoCallSettings::faceTimeFields() { return table().fields(); }

// Removes rows by member pointer, so changing a label does not disturb the selection. Of the
// table's 36 rows, six are dropped and 30 remain. Four of the six are settings that FaceTime alone
// reads; the other two would be declared twice if they stayed. A new row reaches Signal as well
// unless it is added to this list.
std::vector<SettingField> VideoCallSettings::signalFields() {
    using S = VideoCallSettings;
    // The video and its raw switch are the caller picture table's rows of the Signal cue.
    return table().fieldsWithout(&S::useEndScreen, &S::endScreenOverlay, &S::inputSource, &S::hideBubbleProfilePic, &S::inProgressVideoFile,
                                 &S::useRawVideo);
}

}  // namespace velkaro
