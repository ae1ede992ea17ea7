/*
 * Declares the settings of two video-call cues from one shared table. A look record supplies the
 * values in which they differ, and a function turns a look into the ordered list of rows. Each
 * cue's setup runs the base setup first, then declares the shared rows with its own look; the
 * FaceTime cue adds four more rows after them. The order of the rows is the order in which the
 * settings are declared, and the golden tests compare against it.
 */
#include "Orbisk/cues/facetime_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// Channels run from 0 to 1. Alpha is not part of it; the table passes 1.0f for that.
struct Rgb {
    float red, green, blue;
};

// Where the two video-call looks differ.
struct VideoCallLook {
    bool darkerCameraView;
    qint64 framesPerSecond;
    bool saveToDevice;
    QString saveCameraResolution;
    bool recordWithColorFilter;
    Rgb solidColor;
    bool trackingMarks;
    qint64 trackingMarkTransparency;
    qint64 trackingMarkSize;
};

// Both looks are initialised by position, so the values must stay in step with the field order of
// VideoCallLook. The closing 35, 35 here are mark transparency, then mark size; a field inserted
// in the middle shifts everything after it.
const VideoCallLook faceTimeLook{false, 24, true, "4k", false, {0.5f, 0.5f, 0.5f}, true, 35, 35};
const VideoCallLook signalLook{true, 30, false, "720p", true, {1.0f, 1.0f, 1.0f}, false, 50, 50};

// Builds a new list on each call: 42 literal rows, 8 from the corner loop and 2 durations, 52 in
// total.
SettingDeclarations videoCallDeclarations(const VideoCallLook& look) {
    // A choice without a stated default starts at its first entry, so "Where to Start" begins at
    // "Incoming" and "Camera View Location" at "Top Right". Reordering such a list changes its
    // default. The empty third argument of "Call Source" clears the placeholder that other text
    // rows get.
    SettingDeclarations rows = {
        text("Caller name").fixed().hideChangeableButton(),
        number("Name Font Size", 0, 99, 34),
        choice("Name Font Style", {"Bold", "Semibold", "Regular", "Light", "Auto"}, "Regular"),
        text("Call Source", "FaceTime Video", {}),
        number("Source Font Size", 0, 99, 19),
        choice("Vibrate", {"Off", "Once", "Continuously"}, "Once"),
        toggle("Was locked", false),
        toggle("Use proximity", true),
        image("BubbleProfilePic"),
        number("BubbleProfilePic Size (%)", 1, 500, 100),
        toggle("Timer Visibility", true),
        number("Starting Time for Timer in Second", 0, 9999, 0),
        audioFile("Custom Ringtone"),
        number("Pre-Calling Duration", 0, 99, 1),
        number("Call Ended Duration", 0, 99, 1),
        toggle("Hang up with Remote", true),
        text("Number to Dial"),
        number("Font Size", 5, 100, 40),
        toggle("Bold Font", false),
        choice("Where to Start", {"Incoming", "Outgoing", "In progress", "Incoming Only", "Outgoing Only"}),
        videoFile("In Progress Video File"),
        number("Outgoing Duration", 0, 99, 5),
        toggle("Use raw video", true),
        choice("Camera View Location", {"Top Right", "Top Left", "Bottom Right", "Bottom Left"}),
        number("Camera View Width (%)", 1, 100, 33),
        number("Camera View Height (%)", 1, 100, 33),
        toggle("Show Live Camera", true),
        toggle("Show Message Icon", true),
        toggle("Enable darker camera view", look.darkerCameraView),
        number("FPS", 1, 60, look.framesPerSecond),
        toggle("Save to Device", look.saveToDevice),
        toggle("Display UI Controls", true),
        choice("Save Camera Resolution", {"720p", "1080p", "4k"}, look.saveCameraResolution),
        toggle("Record with Color Filter", look.recordWithColorFilter),
        image("In Progress Image File"),
        color("Solid Color", look.solidColor.red, look.solidColor.green, look.solidColor.blue, 1.0f),
        color("Selfie Solid Color", 1.0f, 1.0f, 1.0f, 1.0f),
        toggle("Corner Tracking Marks", look.trackingMarks),
        toggle("Center Tracking Mark", look.trackingMarks),
        color("Tracking Mark Color", 0, 0, 0, 1.0f),
        number("Tracking Mark Transparency", 0, 100, look.trackingMarkTransparency),
        number("Tracking Mark Size", 0, 100, look.trackingMarkSize),
    };
    // Corner is the outer loop and axis the inner one, giving "Tracking Top Left X", "Tracking Top
    // Left Y", "Tracking Top Right X" and so on.
    for (const char* corner : {"Top Left", "Top Right", "Bottom Left", "Bottom Right"}) {
        for (const char* axis : {"X", "Y"}) {
            rows.push_back(number(QStringLiteral("Tracking %1 %2").arg(corner, axis), 0, 1000, 0));
        }
    }
    // Appended after the loop so that both durations follow the tracking positions in the declared
    // order.
    rows.push_back(decimal("Connecting Duration", 0.0f, 10.0f, 0.1f));
    rows.push_back(decimal("Move To InProgress Delay", 0.0f, 10.0f, 1.5f));
    return rows;
}

// Kept out of the shared table because only the FaceTime cue declares these four rows.
const SettingDeclarations faceTimeEndScreenDeclarations = {
    toggle("Use End Screen", false),
    image("End Screen Overlay"),
    choice("Input Source", {"Front", "Back"}, "Front"),
    toggle("Hide Bubble Profile Pic on Incoming Call", false),
};

}  // namespace

// The base setup goes first so that the common cue settings lead the list, and the end-screen rows
// follow as rows 53 to 56 of the cue's own.
void FaceTimeCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, videoCallDeclarations(faceTimeLook));
    declareSettings(*this, faceTimeEndScreenDeclarations);
}

void SignalCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, videoCallDeclarations(signalLook));
}

}  // namespace orbisk
