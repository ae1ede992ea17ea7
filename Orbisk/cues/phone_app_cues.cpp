/*
 * Declares the settings of the phone app cues from constant lists, one list for each cue class.
 * Each setupSettings first lets the base class declare the common settings, then appends its own
 * list. The recents and contact card cues also swap the common bars for the phone app's own in
 * between. An edit to a name, range or default here must be repeated in the expected tables of the
 * test.
 */
#include "Orbisk/cues/phone_app_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// The phone app's list screens show a black status bar over a home bar.
void replacePhoneAppBars(Cue& cue) {
    // A cue that needs no status bar gets none, while the home bar is declared in either case.
    // Both are marked as replacing because the base setup has already declared the common
    // settings.
    if (cue.needsStatusBar()) common::statusBar("Black").replacing().declareIn(cue);
    common::fakeHomeBar(true).replacing().declareIn(cue);
}

// The list is built once and read by every RecentsCue. In number the arguments are lowest, highest
// and start, so "Samsung Favorites List #" starts at its lower bound of -1.
const SettingDeclarations recentsDeclarations = {
    choice("Type", {"Recents", "Favorites", "Contacts"}, "Recents"),
    table("Data", {"Name", "Source", "Status(outgoing/facetime/missed)", "Date", "Picture Asset File Name"}),
    number("Section Header Title Font Size", 0, 100, 18),
    number("Title Font Size", 0, 100, 17),
    number("Subtitle Font Size", 0, 100, 15),
    text("Voicemail Badge"),
    assetFolder("Asset Files"),
    toggle("Sort by First Name", false),
    text("User Name"),
    number("Samsung Favorites List #", -1, 100, -1),
    toggle("Minimize Top UI", false),
    choice("Initial Scroll", {"Top", "Bottom"}, "Top"),
};

// The "Data" table shares its name with the one in the recents list but has nine columns of its
// own. "Volume" starts at 100 and may go up to 500.
const SettingDeclarations voicemailDeclarations = {
    table("Data", {"Name", "Source", "Duration", "Date", "Unread(true/false)", "Transcription", "Audio File Name",
                   "Timestamp", "Icon File Name"}),
    number("Section Header Title Font Size", 0, 100, 18),
    number("Title Font Size", 0, 100, 17),
    number("Subtitle Font Size", 0, 100, 15),
    assetFolder("Asset Files"),
    toggle("Use proximity", false),
    toggle("Speaker", false),
    number("Start on Message", -1, 100, -1),
    decimal("Volume", 0.0f, 500.0f, 100.0f),
    toggle("Tap anywhere to toggle play", false),
    toggle("Hide Transcript", false),
};

// "Font Size" stops at 5, unlike the title sizes above, which may go down to 0.
const SettingDeclarations dialerDeclarations = {
    text("Number to Dial"),
    number("Font Size", 5, 100, 40),
    toggle("Bold Font", false),
    toggle("Generic Video Icon", false),
};

const SettingDeclarations contactCardDeclarations = {
    text("Contact Name"),
    image("Custom Icon"),
    text("Phone Label"),
    text("Phone Number"),
    text("Email Label"),
    text("Email Address"),
    text("Street Address Label"),
    text("Street Address Line 1"),
    text("Street Address Line 2"),
    text("Street Address Line 3"),
    image("Map Thumbnail"),
    toggle("FaceTime Available", false),
    toggle("Generic User Icon", false),
};

}  // namespace

void RecentsCue::setupSettings() {
    Cue::setupSettings();
    // Must follow the base setup, whose bars it replaces.
    replacePhoneAppBars(*this);
    declareSettings(*this, recentsDeclarations);
}

void VoicemailCue::setupSettings() {
    // The bars stay as the base class declares them; the dialer does the same.
    Cue::setupSettings();
    declareSettings(*this, voicemailDeclarations);
}

void DialerCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, dialerDeclarations);
}

void ContactCardCue::setupSettings() {
    Cue::setupSettings();
    replacePhoneAppBars(*this);
    declareSettings(*this, contactCardDeclarations);
}

}  // namespace orbisk
