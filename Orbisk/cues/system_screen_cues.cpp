/*
 * Builds the lists of setting rows that the system-screen cues add to the rows common to every
 * cue. Each setupSettings runs the base class first and then hands its own list to
 * declareSettings. Most lists are constants, while the two home screens assemble theirs on each
 * call around a shared tail. Names, order, ranges and defaults are compared row by row in the
 * golden test, so a change to a row here has to be made there too.
 */
#include "Orbisk/cues/system_screen_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// Used by the single home screen and by each page of the scrolling one, so a column added here
// appears in both cues.
const QStringList iconOrderColumns = {"Image Name", "Title", "Target(true/false)", "Badge"};
// Must stay above homeScreenTail, which reads it during static initialisation: constants of one
// file are initialised in the order they are defined.
const QStringList dockIconColumns = {"Image Name", "Target(true/false)", "Badge"};

// The rows both home-screen cues end with.
const SettingDeclarations homeScreenTail = {
    table("Dock Icon Names", dockIconColumns),
    screenCaptureImage("Launch Image", true),
    color("Title Color", 1, 1, 1, 1),
    toggle("Tap any to launch", false),
    toggle("Use Zoom Out Transition", false),
    number("Zoom Out Index", 0, 100, 0),
    toggle("Force Use Zoom In Transition", true),
};

SettingDeclarations homeScreenDeclarations() {
    SettingDeclarations rows = {assetFolder("Image Assets"), table("Icon Order Names", iconOrderColumns)};
    rows.insert(rows.end(), homeScreenTail.begin(), homeScreenTail.end());
    return rows;
}

// Gives 14 rows: the asset folder, five page tables, the seven rows of the tail and the starting
// page.
SettingDeclarations scrollingHomeScreenDeclarations() {
    SettingDeclarations rows = {assetFolder("Image Assets")};
    // The page names count from 1 to 5, while Starting Page below ranges from 0 to 4. Both stand
    // for five pages, so a new page count has to change the loop and that range together.
    for (int page = 1; page <= 5; ++page) {
        rows.push_back(table(QStringLiteral("Page %1 Icon Order Names").arg(page), iconOrderColumns));
    }
    rows.insert(rows.end(), homeScreenTail.begin(), homeScreenTail.end());
    rows.push_back(number("Starting Page", 0, 4, 0));
    return rows;
}

const SettingDeclarations appSwitcherDeclarations = {
    assetFolder("Asset Files"),
    table("App Data", {"Name", "Subtitle", "Icon", "Image"}),
    table("Dock Data", {"Icon"}),
    toggle("Use Home Animation", false),
};

// The last argument of a choice is its default, given as a title. It has to be spelled like one of
// the options, so rename both together.
const SettingDeclarations swipeRightDeclarations = {
    image("Background Image"),
    image("Overlay Image"),
    image("Left Swipe Image"),
    image("Right Swipe Image"),
    toggle("Use Swipe Overlay", false),
    orderedAssetFolder("Stack of Images"),
    toggle("Loop", false),
    choice("Tap Action", {"None", "Next Cue"}, "Next Cue"),
    choice("Tap Type",
           {"None", "Single Tap", "Two Finger Tap", "Double Tap", "Three Finger Tap", "Triple Tap", "Four Finger Tap"},
           "Two Finger Tap"),
    number("Advance on Photo Index", -1, 999, -1),
};

// The replacing() rows take the place of the common rows with the same names instead of adding
// second ones. The three colour parts run from 0 to 100, so the defaults 0, 50, 0 start the cue as
// a half-strength green.
const SettingDeclarations solidColorDeclarations = {
    common::statusBar("None").replacing(),
    common::androidNavBar("None").replacing(),
    number("Red", 0, 100, 0),
    number("Green", 0, 100, 50),
    number("Blue", 0, 100, 0),
    toggle("Tap to continue", true),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 1),
    toggle("Corner Tracking Marks", false),
    toggle("Center Tracking Mark", false),
    color("Tracking Mark Color", 0, 0, 0, 1),
    number("Tracking Mark Transparency", 0, 100, 50),
    number("Tracking Mark Size", 0, 100, 50),
    toggle("Use proximity", true),
};

const SettingDeclarations sleepDeclarations = {
    toggle("Backlight", true),
    toggle("Tap to continue", true),
};

const SettingDeclarations powerOffDeclarations = {
    toggle("Use Medical ID", true),
    toggle("Hide Location", false),
};

const SettingDeclarations stopwatchDeclarations = {
    decimal("Start At", 0.0f, 9999.0f, 0.0f),
    decimal("Skip ahead", 0.0f, 9999.0f, 0.0f),
};

const SettingDeclarations alarmDeclarations = {
    common::statusBar("None").replacing(),
    decimal("Delay before unlock", 0.0f, 100.0f, 2.0f),
    text("Label", "Alarm"),
    audioFile("Audio"),
    choice("Vibrate", {"Off", "Once", "Continuously"}, "Once"),
    toggle("Loop", false),
    toggle("Reduce unlock animation", true),
};

}  // namespace

void HomeScreenCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, homeScreenDeclarations());
}

void ScrollingHomeScreenCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, scrollingHomeScreenDeclarations());
}

void AppSwitcherCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, appSwitcherDeclarations);
}

void SwipeRightCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, swipeRightDeclarations);
}

// The base call has to come first, because the list replaces two of the common rows that the base
// declares.
void SolidColorCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, solidColorDeclarations);
}

void SleepCue::setupSettings() {
    // Set before the base call, which declares the common rows and has to know by then that this
    // cue gets no status bar row.
    setNeedsStatusBar(false);
    Cue::setupSettings();
    declareSettings(*this, sleepDeclarations);
}

void PowerOffCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, powerOffDeclarations);
}

void StopwatchCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, stopwatchDeclarations);
}

void AlarmCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, alarmDeclarations);
}

}  // namespace orbisk
