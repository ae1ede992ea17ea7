/*
 * Declares the settings of the social media cues as constant lists of rows, which each cue's
 * setupSettings() puts on itself after the common rows of the base class. The two live stream cues
 * are put together from shared lists and add the rows in which they differ in between. The Twitter
 * and BlueSky tables all derive from one column list, so a change to it reaches every one of them.
 * Rows appear in the order in which they are declared, so the order of the calls matters as much
 * as the order within a list.
 */
#include "Orbisk/cues/social_cues.h"

#include "Orbisk/cues/camera_cues.h"
#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// The tweet columns; the player reads each row's fields in this order.
const QStringList tweetColumns = {"Icon File Name", "User Name",   "Screen Name",   "Reply Screen Name",
                                  "Text",           "Media Asset File Name", "Reply Count", "Retweet Count",
                                  "Favorite Count"};

const SettingDeclarations instagramDeclarations = {
    table("Thread Data", {"Screen Name", "Location", "Thumbnail File Name", "Media File Name", "Like Count",
                          "Caption", "Date", "Comment Count", "Liked Thumbnail", "Liked Label", "Checkmark",
                          "Message Count"}),
    assetFolder("Asset Files"),
    image("Custom Logo"),
    toggle("Loop Images", false),
    toggle("Hide ToolBar", false),
    number("Extra Font Size", -99, 99, 0),
    number("Index of Item to Tap to Advance", 0, 99, 0),
    toggle("Hide Logo", false),
    toggle("Legacy Mode", false),
    image("Custom Profile Icon"),
};

// "Library Images" is an ordered asset folder, unlike the plain asset folders of the other cues
// here.
const SettingDeclarations instagramPostDeclarations = {
    text("Caption Text"),
    toggle("Hide SNS Switches", true),
    choice("Image Source", {"Camera", "Library"}, "Camera"),
    image("Post Image"),
    orderedAssetFolder("Library Images"),
    toggle("Use Front Camera as Default", false),
};

// The live stream's host and viewer count, before the viewer increase of the Instagram cue.
const SettingDeclarations liveHostDeclarations = {
    image("User Profile Pic"),
    text("Profile Name"),
    number("Starting Viewers", 0, 100000, 0),
    number("Viewers Increasing", -100, 100, 0),
};

// The seconds are a decimal, so fractions such as 0.5 are possible, while the random range takes
// whole numbers.
const SettingDeclarations instagramViewerDeclarations = {
    decimal("Seconds Between Viewer Increase", 0, 100, 1),
    toggle("Randomize Viewer Numbers", false),
    number("Random Range", 0, 10000, 100),
};

// Kept as a list of its own because its place differs: the Instagram stream puts the viewer rows
// before it, the TikTok stream does not.
const SettingDeclarations liveCommentsTableDeclarations = {
    table("Data", {"Profile Pic", "Profile Name", "Comment"}),
};

// The rest of a live stream, after its "Comment Rate".
const SettingDeclarations liveStreamDeclarations = {
    toggle("Loop Comments", false),
    choice("Starting Mode", {"Pre-Recording", "Recording", "Viewing"}, "Pre-Recording"),
    toggle("Record Video", false),
    toggle("Front Camera", true),
    videoFile("Source Video"),
    assetFolder("Assets"),
    decimal("Heart Emitter Rate", 0, 5, 1),
    choice("Version", {"Official", "Not Official"}, "Official"),
    number("FPS", 1, 60, 30),
    choice("Save Camera Resolution", cameraResolutionList(), "720p"),
    toggle("Record with Color Filter", true),
    toggle("Disable X Icon", false),
    decimal("Comment Scale", 0, 10, 1),
};

// Both live cues use this name but give it a different number type, so the row can't be part of a
// shared list.
const QString commentRate = QStringLiteral("Comment Rate");

const SettingDeclarations tiktokDeclarations = {
    assetFolder("Assets"),
    toggle("Loop", true),
    toggle("Use Original Images", true),
    table("Contents", {"Video Filename", "User Icon Filename", "Like Count", "Reply Count", "UserName", "Comment",
                       "Song Name", "Song Icon Filename", "Share Count", "Bookmark Count"}),
};

// mid(3) skips "Icon File Name", "User Name" and "Screen Name" and leaves the six columns from
// "Reply Screen Name" on. A column added to tweetColumns before index 3 would shift where the
// reply table starts. tweetColumns must also stay defined above this list, since constants in a
// file are initialised from top to bottom.
const SettingDeclarations twitterDeclarations = {
    table("Reply Data", tweetColumns.mid(3)),
    table("Thread Data", tweetColumns),
    assetFolder("Asset Files"),
    image("User Icon"),
    image("Header Image"),
    text("User Name"),
    text("Screen Name"),
    text("Location"),
    text("Following"),
    text("Followers"),
    toggle("Verified User", false),
    text("Bio"),
    toggle("Repeat", false),
};

const SettingDeclarations twitterFeedDeclarations = {
    table("Thread Data", tweetColumns),
    assetFolder("Asset Files"),
    image("User Icon"),
    toggle("Repeat", false),
    toggle("Use X", true),
    toggle("Use Logo", true),
    toggle("Hide User Icon", false),
};

// Changes a copy, so the Twitter tables keep their nine columns. "Repost Count" takes the place of
// "Retweet Count" at index 7, and "Reply Label" is added as the tenth. The replacement needs
// "Retweet Count" to exist, because indexOf() gives -1 for a name it can't find.
QStringList blueSkyColumns() {
    QStringList columns = tweetColumns;
    columns.replace(columns.indexOf("Retweet Count"), "Repost Count");
    columns << "Reply Label";
    return columns;
}

// Calls blueSkyColumns() while the constants are being initialised, so it too depends on
// tweetColumns standing further up.
const SettingDeclarations blueSkyFeedDeclarations = {
    table("Thread Data", blueSkyColumns()),
    assetFolder("Asset Files"),
    image("User Icon"),
    toggle("Repeat", false),
    toggle("Use Logo", true),
    toggle("Hide User Icon", false),
    toggle("Tap to continue", true),
};

}  // namespace

void InstagramCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, instagramDeclarations);
}

void InstagramPostCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, instagramPostDeclarations);
}

// Each call adds its rows after those already there, so the viewer rows land between the host rows
// and the comments table.
void InstagramLiveCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, liveHostDeclarations);
    declareSettings(*this, instagramViewerDeclarations);
    declareSettings(*this, liveCommentsTableDeclarations);
    // A whole number here, a decimal in the TikTok stream: the two export different types.
    number(commentRate, 0, 100, 0).declareIn(*this);
    declareSettings(*this, liveStreamDeclarations);
}

void TiktokCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, tiktokDeclarations);
}

// Uses the same shared lists as the Instagram stream but leaves out the viewer increase rows and
// ends with a "Flashlight" switch of its own.
void TiktokLiveCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, liveHostDeclarations);
    declareSettings(*this, liveCommentsTableDeclarations);
    decimal(commentRate, 0, 100, 0).declareIn(*this);
    declareSettings(*this, liveStreamDeclarations);
    toggle("Flashlight", false).declareIn(*this);
}

void TwitterCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, twitterDeclarations);
}

void TwitterFeedCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, twitterFeedDeclarations);
}

void BlueSkyFeedCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, blueSkyFeedDeclarations);
}

}  // namespace orbisk
