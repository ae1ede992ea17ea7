/*
 * Fills two cues with settings from constant tables, which are built once and shared by all
 * instances. Each setupSettings first lets Cue declare its common settings and then adds its own
 * tables in order. That order is part of the result, because the golden rows in the tests list the
 * settings in the same sequence. The type-on settings are held in two tables so that the photo
 * frame settings, declared elsewhere, can go between them.
 */
#include "Orbisk/cues/list_cues.h"

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/cues/image_video_cues.h"
#include "Orbisk/cues/messages_cues.h"

namespace orbisk {

namespace {

using namespace declare;

// Before the photo frame.
const SettingDeclarations typeOnTextDeclarations = {
    image("Background Image"),
    image("Overlay Image"),
    choice("Font", messageFontList()),
    number("Text Size", 0, 99, 17),
    color("Text Color", 0, 0, 0),
    color("Cursor Color", 0, 0.5f, 1),
    text("Hero Text"),
    textFile("Text List"),
    choice("Text Frame Type", {"Percentage", "Absolute", "Reference"}, "Percentage"),
    decimal("Text Frame Origin X", 0, 10000, 0),
    decimal("Text Frame Origin Y", 0, 10000, 0),
    decimal("Text Frame Size Width", 0, 10000, 100),
    decimal("Text Frame Size Height", 0, 10000, 100),
    decimal("Reference Resolution Width", 0, 10000, 1080),
    decimal("Reference Resolution Height", 0, 10000, 1920),
    toggle("Clear Previous Texts", true),
    toggle("Save Previous Text List", false),
    toggle("Show Keyboard at Start", false),
    toggle("Hide Keyboard", false),
    toggle("Auto Advance", false),
    choice("Keyboard Type", {"Default", "Number", "Phone"}),
    toggle("Use Space Key for Period", false),
    toggle("Use Password", false),
    choice("Background Image Content Mode", contentModeList()),
    number("Number of characters to type", 0, 99, 1),
    toggle("Enable Free Input", false),
};

// After the photo frame.
const SettingDeclarations typeOnKeyboardDeclarations = {
    toggle("Disable Scroll", false),
    toggle("Invisible Keyboard", false),
    toggle("Force Dark Mode", false),
    toggle("Voice to Text", false),
    decimal("Siri Dictation Speed", 0, 99, 1),
    toggle("Use All Bluetooth Keys for Typing", false),
};

// The status bar entry is marked replacing because Cue already brings a StatusBar. The golden row
// expects it among the common settings with Black selected, not as an extra row ahead of Thread
// Data.
const SettingDeclarations messageThreadsDeclarations = {
    common::statusBar("Black").replacing(),
    table("Thread Data", {"Name", "Message", "Date", "Icon Asset File Name", "Unread"}),
    assetFolder("Asset Files"),
    toggle("Stay in Cue", false),
    number("Name Font Size", 1, 100, 17),
    number("Message Font Size", 1, 100, 14),
};

}  // namespace

void TypeOnCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, typeOnTextDeclarations);
    // Has to stay between the two tables, since the expected rows place the photo frame after
    // Enable Free Input and before Disable Scroll.
    declareSettings(*this, photoFrameDeclarations());
    declareSettings(*this, typeOnKeyboardDeclarations);
}

void MessageThreadsCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, messageThreadsDeclarations);
}

}  // namespace orbisk
