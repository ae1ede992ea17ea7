/*
 * Declares the settings of the full-screen, scrolling, series, paged, stacked, write-on and photo
 * cues. The rows live in constant tables, cut into pieces wherever two cues share a run of rows,
 * and each setup method runs the base setup and then declares its pieces in order. That order is
 * the order of the cue's settings, so moving a call moves the rows. The scrolling image cue also
 * carries stored settings from an old name to the current one before it declares its own. The two
 * full-screen cues build their summary from the chosen file.
 */
#include "Orbisk/cues/image_video_cues.h"

#include "Orbisk/cues/media_cue_rules.h"

namespace orbisk {

namespace {

using namespace declare;

// These lists are defined above the tables that copy them because constants in one source file are
// initialised from top to bottom; a table placed earlier would read a list that is not yet
// constructed.
const QStringList vibrations = {"Off", "Once", "Continuously"};
const QStringList imageScalings = {"Fit to Screen", "Stretch to Fill", "Aspect Fill"};
const QStringList pullActions = {"None", "Next Cue"};
const QStringList seriesDirections = {"Vertical", "Horizontal"};

// The margins stop at 999.
const SettingDeclarations marginDeclarations = {
    number("Top Space", 0, 999, 0),
    number("Bottom Space", 0, 999, 0),
    number("Left Space", 0, 999, 0),
    number("Right Space", 0, 999, 0),
};

// Shared by both series cues. The last column heading spells out the words its cells take.
const SettingDeclarations actionListDeclarations = {
    assetFolder("Action Assets"),
    table("Action List",
          {"Title", "Color Red", "Color Green", "Color Blue", "Image Name", "Action (Delete/Ignore/Next Cue)"}),
};

// The full-screen image rows come in three tables because the shared photo frame rows and margin
// rows sit between them.
const SettingDeclarations fullscreenImageDeclarations = {
    image("Image file"),
    toggle("Use proximity", false),
    choice("Vibrate", vibrations, "Off"),
    toggle("Tap to continue", true),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 1),
    image("Overlay Image file"),
};

// contentModeList() is called here while constants are still being initialised. That works
// although it is defined further down, because its list is a function-local static, built on the
// first call.
const SettingDeclarations fullscreenImageFramingDeclarations = {
    choice("Content Mode", contentModeList(), "Aspect Fit"),
    audioFile("Audio"),
};

const SettingDeclarations fullscreenImageClosingDeclarations = {
    toggle("Use Last Photo", false),
    toggle("Enable Zoom", false),
    color("Background Color", 0, 0, 0),
    toggle("Hide Time on Status Bar", false),
};

// "Content Mode" starts at "Aspect Fill" here, whereas the full-screen image starts at "Aspect
// Fit". "Volume" is a decimal from 0 to 100, not a fraction of 1.
const SettingDeclarations fullscreenVideoDeclarations = {
    videoFile("Video file"),
    toggle("Use proximity", false),
    toggle("Enable Seek", false),
    choice("Vibrate", vibrations, "Off"),
    choice("End action", {"Loop", "Pause", "Continue"}, "Loop"),
    toggle("Autoplay", false),
    image("Play Overlay"),
    image("Pause Overlay"),
    choice("Tap action",
           {"Play/Pause", "Next Cue", "Ignore", "Advance One Frame", "Start Only", "Start then Continue"},
           "Play/Pause"),
    number("Number of fingers for tap action", 1, 5, 1),
    number("Number of taps for tap action", 1, 5, 1),
    toggle("Use raw video", false),
    choice("Transition Cache Image", {"Auto", "Next Video First Image", "None"}, "Auto"),
    toggle("Use Last Recorded Video", false),
    toggle("Flip Last Recorded Video", false),
    choice("Content Mode", contentModeList(), "Aspect Fill"),
    decimal("Volume", 0, 100, 50),
};

const SettingDeclarations fullscreenVideoClosingDeclarations = {
    decimal("Start At", 0, 9999, 0),
    decimal("Skip ahead", 0, 9999, 0),
};

// "Static Background Image" is a setting of its own and is not touched by the migration of the old
// "Background Image". The scrolled image is the one image here declared without automatic scaling.
const SettingDeclarations scrollingImageDeclarations = {
    image("Scrolling Image", {.autoScale = false}),
    image("Overlay Image"),
    image("Static Background Image"),
    color("Background Color", 0, 0, 0),
    toggle("Pull to Refresh", true),
    color("RefreshControl Tint Color", 1, 1, 1),
    number("Refresh Delay", 0, 99, 1),
    choice("Refresh Action", pullActions, "None"),
    choice("Tap Action", pullActions, "Next Cue"),
    choice("Pull Up Action", pullActions, "None"),
    choice("Tap Type", tapTypeList(), "Double Tap"),
    number("Scroll Offset", 0, 100, 0),
    toggle("Use Scroll Bar", true),
    toggle("Adjust Inset", false),
    number("Content Inset Top", 0, 100, 0),
    toggle("Use Last Photo in Scroll View", false),
};

// The top offset may go down to -100, while the bottom offset starts at 0.
const SettingDeclarations animatedHeaderDeclarations = {
    image("Before Header Image"),
    image("After Header Image"),
    number("Fade Top Offset", -100, 1000, 0),
    number("Fade Bottom Offset", 0, 1000, 100),
};

// The start both series cues share.
const SettingDeclarations seriesDeclarations = {
    orderedAssetFolder("Contents"),
    image("Overlay Image"),
    color("Background Color", 0, 0, 0),
    choice("Tap Action", pullActions, "Next Cue"),
    choice("Tap Type", tapTypeList(), "Double Tap"),
    image("Static Background Image"),
};

// The image series calls its switch "Loop" and the video series "Loop Scroll". Settings are found
// by name, so the two cannot be merged into the shared start.
const SettingDeclarations imageSeriesLoopDeclarations = {
    toggle("Loop", false),
};

const SettingDeclarations videoSeriesLoopDeclarations = {
    toggle("Loop Scroll", false),
    toggle("Video Looping", true),
};

const SettingDeclarations seriesScrollDeclarations = {
    choice("Scroll Direction", seriesDirections, "Vertical"),
    toggle("Use Scroll Bar", true),
};

const SettingDeclarations videoSeriesClosingDeclarations = {
    toggle("Paging", false),
    toggle("Allow Pinch to Zoom", false),
};

// The directions are written out instead of using seriesDirections, since the order differs:
// "Horizontal" comes first here.
const SettingDeclarations pagedImagesDeclarations = {
    orderedAssetFolder("Image Assets"),
    choice("Image Scaling", imageScalings, "Fit to Screen"),
    choice("Scroll Direction", {"Horizontal", "Vertical"}, "Horizontal"),
    toggle("Loop", true),
    color("Background Color", 0.8f, 0.8f, 0.8f),
    image("Overlay Image"),
    choice("Tap Type to Continue", tapTypeList(), "None"),
    toggle("Reverse Direction", false),
    image("Static Background Image"),
    number("Spacing between pages", 0, 100, 0),
};

const SettingDeclarations imageStackDeclarations = {
    orderedAssetFolder("Image Assets"),
    choice("Image Scaling", imageScalings, "Fit to Screen"),
    choice("End action", {"Loop", "Next Cue", "None"}, "Loop"),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 1),
    videoFile("Background Video File"),
};

// The defaults keep the two gestures apart: two taps with one finger advance, two taps with two
// fingers erase.
const SettingDeclarations writeOnImageDeclarations = {
    image("Background Image"),
    image("Overlay Image"),
    color("Brush Color", 0, 0, 0),
    number("Brush Size", 1, 100, 1),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 2),
    number("Number of fingers to erase", 1, 5, 2),
    number("Number of taps to erase", 1, 5, 2),
};

const SettingDeclarations photosDeclarations = {
    assetFolder("Image Assets"),
    table("Image Data", {"Image Name", "Title", "Time", "Photo Type"}),
    number("Start Index", 0, 999, 0),
    toggle("Hide Thumbnails", false),
};

// False when the setting holds something other than an image, and also when it holds an image
// setting for which no file has been chosen.
bool holdsImageFile(const Setting& setting) {
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(setting.settingType());
    return image && image->authoringPath();
}

}  // namespace

// Built once on the first call and returned by reference, so the reference stays valid while the
// program runs. The tables above name their defaults by text, so a renamed entry has to be renamed
// there as well.
const QStringList& tapTypeList() {
    static const QStringList types = {"None",       "Single Tap", "Two Finger Tap", "Double Tap", "Three Finger Tap",
                                      "Triple Tap", "Four Finger Tap"};
    return types;
}

const QStringList& contentModeList() {
    static const QStringList modes = {"Aspect Fit", "Aspect Fill", "Scale Fill"};
    return modes;
}

// A function rather than a constant, so that other source files can use the rows during their own
// initialisation. The full-screen image and the scrolling image both declare them.
const SettingDeclarations& photoFrameDeclarations() {
    static const SettingDeclarations rows = {
        toggle("Overlay Last Photo", false),
        toggle("Use Percentage for Overlay Frame", true),
        number("Photo Frame Origin X", 0, 1000, 0),
        number("Photo Frame Origin Y", 0, 1000, 0),
        number("Photo Frame Size Width", 0, 1000, 100),
        number("Photo Frame Size Height", 0, 1000, 100),
        number("Photo Frame Corner Radius", 0, 1000, 8),
    };
    return rows;
}

// With "/shows/beach.day.png" chosen this gives "Full Screen Image: <beach.day>", and with no file
// "Full Screen Image: <>". If "Image file" holds something other than an image, the bare title is
// given.
QString FullscreenImageCue::defaultSummary() const {
    return fileSummary<ImageFileSetting>(*this, "Image file", defaultTitle(), defaultTitle());
}

void FullscreenImageCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, fullscreenImageDeclarations);
    declareSettings(*this, photoFrameDeclarations());
    declareSettings(*this, fullscreenImageFramingDeclarations);
    declareSettings(*this, marginDeclarations);
    declareSettings(*this, fullscreenImageClosingDeclarations);
}

// Works like the image summary; without a "Video file" setting the bare title "Full Screen Video"
// is left.
QString FullscreenVideoCue::defaultSummary() const {
    return fileSummary<VideoFileSetting>(*this, "Video file", defaultTitle(), defaultTitle());
}

void FullscreenVideoCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, fullscreenVideoDeclarations);
    declareSettings(*this, marginDeclarations);
    declareSettings(*this, fullscreenVideoClosingDeclarations);
}

void ScrollingImageCue::setupSettings() {
    Cue::setupSettings();
    // Has to come before the declarations: a renamed background then already answers to "Scrolling
    // Image" when that row is declared, so the cue ends with one such setting instead of two.
    migrateBackgroundImage();
    declareSettings(*this, scrollingImageDeclarations);
    declareSettings(*this, photoFrameDeclarations());
}

// Does nothing without an old "Background Image". If there is no "Scrolling Image" either, the old
// setting is renamed and keeps what it holds. If both exist, the old file is taken over only where
// the new setting has none, and the old setting is removed.
void ScrollingImageCue::migrateBackgroundImage() {
    const SettingPtr background = firstSettingNamed(*this, "Background Image");
    if (!background) return;
    const SettingPtr scrolling = firstSettingNamed(*this, "Scrolling Image");
    if (!scrolling) {
        background->setSettingName("Scrolling Image");
        return;
    }
    // A file already chosen under the new name wins: with old.png in the background and new.png in
    // the scrolling image, new.png stays. An old setting without a file never displaces anything.
    if (holdsImageFile(*background) && !holdsImageFile(*scrolling)) {
        scrolling->setSettingType(background->settingType());
    }
    // Removed whether or not its file was taken over, so a later run returns at the first check.
    removeSetting("Background Image");
}

void AnimatedScrollingImageCue::setupSettings() {
    ScrollingImageCue::setupSettings();
    // The base setup has just declared "Overlay Image", so it can only be taken out after that
    // call. This cue has the two header images instead, and their rows come last.
    removeSetting("Overlay Image");
    declareSettings(*this, animatedHeaderDeclarations);
}

// The loop row sits between the shared start and the action list, which is why the series rows are
// split into several tables.
void ScrollingImageSeriesCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, seriesDeclarations);
    declareSettings(*this, imageSeriesLoopDeclarations);
    declareSettings(*this, actionListDeclarations);
    declareSettings(*this, seriesScrollDeclarations);
}

// Same frame as the image series, with two loop switches in the middle and two rows of its own at
// the end.
void ScrollingVideoSeriesCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, seriesDeclarations);
    declareSettings(*this, videoSeriesLoopDeclarations);
    declareSettings(*this, actionListDeclarations);
    declareSettings(*this, seriesScrollDeclarations);
    declareSettings(*this, videoSeriesClosingDeclarations);
}

void PagedImagesCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, pagedImagesDeclarations);
}

void ImageStackCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, imageStackDeclarations);
}

void WriteOnImageCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, writeOnImageDeclarations);
}

void PhotosCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, photosDeclarations);
}

}  // namespace orbisk
