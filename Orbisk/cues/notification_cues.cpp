/*
 * Builds the settings of the notification and lock-screen cues from lists of declarations. Small
 * shared lists are joined by concat into one table per cue, and each setupSettings runs the Cue
 * setup before declaring its table. NotificationScreenCue differs: its notification fields live in
 * a group template, registered under a type ID and reached through a group reference. The tables
 * are initialised from top to bottom, so a shared list must stay above the tables that join it.
 */
#include "Orbisk/cues/notification_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// Names the group setting and is also what the summary looks up, so both must use this constant.
// The multiple-notification table is called "Notification Data" with a capital D, which is a
// different name.
const QString notificationDataName = QStringLiteral("Notification data");
// The quotation marks are part of the setting's name.
const QString whenFontSizeName = QStringLiteral("\"When\" Font Size");

// Copies the rows in the order of the parts, and an empty part adds nothing. Because they are
// copies, each table owns its rows, and an edit to a shared list reaches every table built from
// it.
SettingDeclarations concat(std::initializer_list<SettingDeclarations> parts) {
    SettingDeclarations rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The lock-screen notification cues show a white home bar and navigation bar.
const SettingDeclarations lockScreenBarReplacements = {
    common::fakeHomeBar(true).replacing(),
    common::fakeHomeBarColor("White").replacing(),
    common::androidNavBar("White").replacing(),
};

// A list of one row, so that it can be passed to concat like the other parts.
const SettingDeclarations vibrate = {choice("Vibrate", {"Off", "Once", "Continuously"}, "Once")};

// Shared by the notification group and the multiple-notification cue. The lock-screen cue declares
// its own "Tap to continue" without the two counts, so changes here do not reach it.
const SettingDeclarations tapToContinue = {
    toggle("Tap to continue", true),
    number("Number of fingers to tap to advance", 1, 5, 1),
    number("Number of taps to advance", 1, 5, 1),
};

// How the notification's lock screen unlocks; the group and the multiple-notification cue share it.
const SettingDeclarations unlockBlock = {
    decimal("Delay before unlock", 0.0f, 100.0f, 2.0f),
    toggle("Swipe to Unlock", false),
    toggle("Remove space on top", false),
    image("Background after Swipe"),
    toggle("Enable Animation", true),
    toggle("Disable Unlock", false),
    toggle("Hide Bottom Icons", false),
    number("Group Count", 0, 2, 0),
    decimal("Delay for bottom text", 0.0f, 100.0f, 1.0f),
    toggle("Always Use System Font", false),
    text("Extra Title"),
    toggle("Use Passcode", false),
    number("Passcode", 0, 999999, 0),
    toggle("Failed Unlock", false),
    toggle("Any Passcode", true),
    toggle("Use 4 Digits Passcode", false),
};

// The fields of one notification. They are not declared on the cue itself but handed out by
// makeNotificationDataSettings as the content of a group.
const SettingDeclarations notificationDataDeclarations = concat({
    {
        image("Custom Notification"),
        text("Message").fixed().hideChangeableButton(),
        number("Message Font Size", 0, 99, 16),
        text("When", "now", {}),
        number(whenFontSizeName, 0, 99, 13),
        text("Sender name").fixed().hideChangeableButton(),
        number("Sender Font Size", 0, 99, 16),
        choice("Icon type", {"Phone", "Message", "Custom"}, "Message"),
        image("Custom icon"),
        text("Reply text", "slide to reply", {}),
    },
    vibrate,
    {
        audioFile("Notification Audio"),
        toggle("Clear Previous Notifications", true),
        text("App Name", "PHONE"),
        number("App Name Font Size", 0, 99, 14),
        image("Attachment Image"),
        number("Attachment Size", 0, 200, 33),
    },
    tapToContinue,
    {text("Detail Message (Android Only)")},
    unlockBlock,
    {
        toggle("Reduce unlock animation", true),
        color("Icon Color (Android Only)", 0, 0, 0, 1.0f),
        toggle("Hide Time on Lock Screen", false),
    },
});

// Settings of the whole screen rather than of one notification, declared after the group
// reference.
const SettingDeclarations notificationScreenTail = {
    toggle("Use Transition", true),
    toggle("Dynamic Island Charging", false),
};

// Here a table row stands for one notification, so message, sender, time, type and pictures are
// columns, while font sizes and attachment size apply to the whole cue. The type column's heading
// spells out the words it takes.
const SettingDeclarations multipleNotificationDeclarations = concat({
    lockScreenBarReplacements,
    {
        table("Notification Data",
              {"Message", "Sender Name", "When", "Type(Phone/Messages/Custom)", "Custom Icon", "Attachment"}),
        assetFolder("Asset Files"),
        number("Message Font Size", 0, 99, 16),
        number(whenFontSizeName, 0, 99, 13),
    },
    vibrate,
    {
        toggle("Clear Previous Notifications", true),
        number("Attachment Size", 0, 200, 33),
    },
    tapToContinue,
    unlockBlock,
    {
        toggle("Use Transition", true),
        number("Starting Notification Number", 0, 100, 0),
        decimal("Seconds Between Notifications", 0.0f, 10.0f, 0.3f),
        toggle("Reduce unlock animation", true),
        toggle("Dynamic Island Charging", false),
    },
});

// Has no bar replacements, unlock rows or tap settings. "Icon type" is given no default here,
// unlike in the notification group, where it starts at "Message".
const SettingDeclarations notificationOverlayDeclarations = concat({
    {
        text("Message").fixed().hideChangeableButton(),
        number("Message Font Size", 0, 99, 16),
        text("When", "now", {}),
        number(whenFontSizeName, 0, 99, 13),
        text("Sender name").fixed().hideChangeableButton(),
        number("Sender Font Size", 0, 99, 16),
        choice("Icon type", {"Phone", "Message", "Custom"}),
        image("Custom icon"),
    },
    vibrate,
    {
        text("App Name", "PHONE"),
        number("App Name Font Size", 0, 99, 14),
        number("Time to Stay", 0, 99, 3),
        image("Attachment Image"),
        choice("On Dismiss", {"Next Cue", "None"}, "Next Cue"),
    },
});

// Repeats many names from unlockBlock instead of joining it, because order and defaults differ:
// "Swipe to Unlock" starts on here and off there. A change to one list has to be weighed for the
// other.
const SettingDeclarations lockScreenDeclarations = concat({
    lockScreenBarReplacements,
    {
        decimal("Delay before unlock", 0.0f, 100.0f, 2.0f),
        toggle("Swipe to Unlock", true),
        toggle("Use Passcode", false),
        number("Passcode", 0, 999999, 0),
        image("Background after Swipe"),
        toggle("Use Transition", true),
        toggle("Failed Unlock", false),
        toggle("Any Passcode", true),
        toggle("Disable Unlock", false),
        toggle("Use FaceID", true),
        text("Status Label", "Your passcode is required\nwhen iPhone restarts"),
        toggle("Advance After Passcode", true),
        toggle("Failed Passcode", false),
        toggle("Use 4 Digits Passcode", false),
        toggle("Always Use System Font", false),
        decimal("Delay for bottom text", 0.0f, 100.0f, 1.0f),
        toggle("Reduce unlock animation", true),
        toggle("Hide bottom text animation", false),
        toggle("Hide top text animation", true),
        toggle("Tap to continue", true),
        toggle("Hide Time on Lock Screen", false),
        toggle("Dynamic Island Charging", false),
    },
});

// The duration is a text setting, so unlike a number row it has no range, and whoever reads it
// must convert it.
const SettingDeclarations audioPlayerLockScreenDeclarations = {
    text("Song Name"),          text("Album Name"),
    image("Song Image"),        text("Duration in seconds"),
    audioFile("Playing Audio"), choice("Audio Output", {"Speaker", "AirPods", "AirPods Pro", "AirPods Max"}, "Speaker"),
};

}  // namespace

// Passes two texts: a prefix ending in a colon for use with a name, and the bare title.
QString NotificationScreenCue::defaultSummary() const {
    return groupNameSummary(*this, notificationDataName, QStringLiteral("Popup Notification: "),
                            QStringLiteral("Popup Notification"));
}

std::vector<SettingPtr> NotificationScreenCue::makeNotificationDataSettings() {
    return makeSettings(notificationDataDeclarations);
}

// Hands over the function rather than finished settings. setupSettings calls this for every cue,
// so the same ID is registered again and again with the same function.
void NotificationScreenCue::registerGroupTemplate() {
    GroupTemplates::registerTemplate(notificationDataGroupTypeID, &NotificationScreenCue::makeNotificationDataSettings);
}

// The order matters: Cue::setupSettings makes the bar rows that the replacements act on, and the
// template is registered before the group reference that uses its ID.
void NotificationScreenCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, lockScreenBarReplacements);
    registerGroupTemplate();
    // The type ID must be the one given to registerTemplate; "notif 1" is passed as the first
    // group's name.
    declareSettings(*this, {groupPairReference(notificationDataName, notificationDataGroupTypeID, "notif 1")});
    declareSettings(*this, notificationScreenTail);
}

// Registers no template, since its notifications are table rows and not groups.
void MultipleNotificationScreenCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, multipleNotificationDeclarations);
}

// Unlike the two notification screens, leaves the rotation flag as it is.
void NotificationOverlayCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, notificationOverlayDeclarations);
}

// The bar replacements are part of the joined table, so the Cue setup must already have run.
void LockScreenCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, lockScreenDeclarations);
}

void AudioPlayerLockScreenCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, audioPlayerLockScreenDeclarations);
}

}  // namespace orbisk
