/*
 * Keeps the camera and recording cues' settings as constant tables and applies them to a cue on
 * request. In each setupSettings() the base class goes first and lays down the common settings,
 * then declareSettings() adds the cue's own rows in table order. The tables are built once during
 * static initialisation and shared by all cues of a class.
 */
#include "Orbisk/cues/camera_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

const QString cameraIcon = QStringLiteral("CueIcon_Photo");
// Stays above the tables that use it: objects at namespace scope in one file are initialised from
// top to bottom, so a table placed higher would read a list not yet constructed.
const QStringList lenses = {"Normal", "Wide", "Telephoto"};

// The photo camera's rows, which the video camera starts with too.
const SettingDeclarations cameraDeclarations = {
    toggle("Default Selfie Camera", true),
    toggle("Stay in cue", true),
    toggle("Use Last Photo", false),
    choice("Zoom Mode", {"Default", "Pro", "Pro Max", "Air"}, "Default"),
    toggle("Save to Device", true),
    toggle("Flash On", false),
};

const SettingDeclarations customCameraDeclarations = {
    image("Standby Overlay"),
    image("Shutter Clicked"),
    image("Shutter Tap Area Image"),
    toggle("Save to Device", true),
    choice("Camera Lens", lenses, "Normal"),
    choice("Tap Action", {"Goto Next Cue", "None"}, "None"),
    toggle("Selfie", false),
};

const SettingDeclarations videoCameraDeclarations = {
    number("Frame Rate", 0, 120, 30),
    choice("Save Camera Resolution", cameraResolutionList(), "720p"),
    toggle("Record with Color Filter", true),
};

// Shares no rows with cameraDeclarations, and same-named settings differ: "Save to Device" starts
// off here but on in the photo camera, and "Frame Rate" stops at 60 rather than 120.
const SettingDeclarations videoRecordDeclarations = {
    image("Idle"),
    image("Recording"),
    choice("Input Source", {"Front", "Back"}, "Back"),
    number("Frame Rate", 0, 60, 30),
    toggle("Ignore Taps", false),
    toggle("Save to Device", false),
    choice("After Record", {"Idle", "Next Cue"}, "Idle"),
    toggle("Show Timecode", false),
    decimal("Timecode Origin X", 0, 100, 0),
    decimal("Timecode Origin Y", 0, 100, 0),
    decimal("Timecode Size Width", 0, 100, 100),
    decimal("Timecode Size Height", 0, 100, 100),
    choice("Camera Lens", lenses, "Normal"),
    choice("Save Camera Resolution", cameraResolutionList(), "720p"),
    toggle("Record with Color Filter", true),
    toggle("Use Solid Color", false),
    color("Solid Color", 0, 0, 0),
    text("Idle Label", "Idle"),
    text("Record Label", "Recording"),
    decimal("Label Opacity", 0, 1, 0.2f),
    number("Label Size", 1, 100, 20),
    toggle("Hide Timecode At Idle", false),
    toggle("Auto Start Recording", false),
    toggle("Always Show Label", false),
    toggle("Flashlight", false),
};

}  // namespace

// The list is built on the first call, so the tables above can already use it while static objects
// are being initialised.
const QStringList& cameraResolutionList() {
    static const QStringList resolutions = {"720p", "1080p", "4k"};
    return resolutions;
}

QString CameraCue::iconName() const { return cameraIcon; }

void CameraCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, cameraDeclarations);
}

QString CustomCameraCue::iconName() const { return cameraIcon; }

void CustomCameraCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, customCameraDeclarations);
}

QString VideoCameraCue::iconName() const { return cameraIcon; }

void VideoCameraCue::setupSettings() {
    Cue::setupSettings();
    // Six photo camera rows come first, then the three video rows.
    declareSettings(*this, cameraDeclarations);
    declareSettings(*this, videoCameraDeclarations);
}

void VideoRecordCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, videoRecordDeclarations);
}

}  // namespace orbisk
