/*
 * Declares the settings of the call cues and the texts that summarise them. Each setupSettings
 * excludes rotation, lets Cue add the common settings and then declares its own on top, in that
 * order. The caller's details are not stored in the cues: a cue holds a reference to a "CallData"
 * group, whose 42 settings come from a template registered by IncomingCallCue. Summaries are built
 * from the name of the referenced group.
 */
#include "Orbisk/cues/call_cues.h"

#include "Orbisk/cues/cue_declaration.h"

namespace orbisk {

namespace {

using namespace declare;

// Declares the setting and also finds it again for the summaries, so both uses must keep the same
// name.
const QString callDataName = QStringLiteral("Call data");
const QString callInProgressIcon = QStringLiteral("CueIcon_CallinProgress");

SettingDeclaration callData() {
    return groupReference(callDataName, IncomingCallCue::callDataGroupTypeID, QStringLiteral("call 1"));
}

// Points to "call 2" where callData points to "call 1", so a cue with both references gets two
// separate groups of the same type.
SettingDeclaration holdCallData() {
    return groupReference("Hold Call data", IncomingCallCue::callDataGroupTypeID, QStringLiteral("call 2"));
}

// With the setting present the result is prefix plus group name, as in "Incoming Call: call 1";
// once the setting is removed, plain is used.
QString callSummary(const Cue& cue, const QString& prefix, const QString& plain) {
    return groupNameSummary(cue, callDataName, prefix, plain);
}

// The template test compares names, order, ranges and defaults row by row, so a change here needs
// the same change there. Numbers are given as minimum, maximum, default: 0, 99, 34 is a font size
// from 0 to 99 that starts at 34. A choice without a named default starts at its first option, so
// "Audio source" starts at "Phone".
const SettingDeclarations callDataDeclarations = {
    text("Caller name").fixed().hideChangeableButton(),
    number("Name Font Size", 0, 99, 34),
    choice("Name Font Style", {"Bold", "Semibold", "Regular", "Light", "Auto"}, "Regular"),
    text("Call Source", "mobile", {}),
    number("Source Font Size", 0, 99, 19),
    choice("Vibrate", {"Off", "Once", "Continuously"}, "Once"),
    toggle("Is incoming call", true),
    toggle("Was locked", true),
    choice("Audio source", {"Phone", "Bluetooth", "AirPods", "AirPods Pro"}),
    toggle("Use proximity", true),
    image("LargeProfilePic"),
    image("BubbleProfilePic"),
    number("BubbleProfilePic Size (%)", 1, 500, 100),
    toggle("Timer Visibility", true),
    number("Starting Time for Timer in Second", 0, 9999, 0),
    audioFile("Custom Ringtone"),
    number("Pre-Calling Duration", 0, 99, 0),
    number("Call Ended Duration", 0, 99, 1),
    toggle("Hide FaceTime Button", false),
    toggle("Hang up with Remote", true),
    toggle("Unknown FaceTime Status", false),
    toggle("Show Message Icon", true),
    toggle("Auto-Enable Audio Button", false),
    assetFolder("Asset Files"),
    table("Audio Output List", {"Name", "Icon", "Button Image", "Seleted Button Image", "Selected Button Label"}),
    number("Default Audio Output Index", 0, 99, 0),
    audioFile("Incoming Audio"),
    audioFile("Pre Call Audio"),
    text("Calling Text", QStringLiteral("Calling mobile\u2026")),
    toggle("Mute State", false),
    toggle("FaceTime", false),
    number("Button Font Size", 0, 99, 14),
    toggle("Disable Unlock", false),
    toggle("Contact Poster", false),
    toggle("Disable Wallpaper Blur", false),
    image("Background Image"),
    toggle("Use Global Timer", false),
    toggle("Blink Flashlight", false),
    toggle("Emergency Call", false),
    toggle("Android Generic Video Icon", false),
    toggle("Hide Samsung End Call White Screen", true),
    number("Incoming Call Font Size", 0, 99, 14),
};

// These take the place of common settings of the same name, so they are declared after
// Cue::setupSettings has added those.
const SettingDeclarations incomingCallReplacements = {
    common::fakeHomeBar(true).replacing(),
    common::fakeHomeBarColor("White").replacing(),
    common::androidNavBar("White").replacing(),
};

SettingDeclarations callInProgressDeclarations() {
    return {
        common::cameraMicIndicator("Microphone").replacing(),
        common::fakeHomeBarColor("White").replacing(),
        callData(),
        toggle("Reset Global Timer", false),
        toggle("Default Last Audio If available", false),
    };
}

// Unlike the single call, this list does not replace the home bar colour, which keeps its common
// default.
SettingDeclarations multipleCallInProgressDeclarations() {
    return {
        common::cameraMicIndicator("Microphone").replacing(),
        callData(),
        holdCallData(),
        toggle("Second Call Only", false),
        toggle("Reset Global Timer", false),
        toggle("Default Last Audio If available", false),
    };
}

SettingDeclarations incomingCallPopupDeclarations() {
    return {
        choice("End Action", {"Automatic", "Next Cue", "Hide"}, "Automatic"),
        callData(),
    };
}

}  // namespace

QString IncomingCallCue::defaultSummary() const {
    return callSummary(*this, QStringLiteral("Incoming Call: "), QStringLiteral("Incoming Call"));
}

// Builds new setting objects from the shared declarations, so editing the caller of one group
// leaves the others alone.
std::vector<SettingPtr> IncomingCallCue::makeCallDataSettings() { return makeSettings(callDataDeclarations); }

// Registers a static function, so the template does not depend on any cue staying alive. It runs
// again for each IncomingCallCue that is set up, under the same type ID.
void IncomingCallCue::registerGroupTemplate() {
    GroupTemplates::registerTemplate(callDataGroupTypeID, &IncomingCallCue::makeCallDataSettings);
}

void IncomingCallCue::setupSettings() {
    // Set before the base setup in all the cues here; the expected tables contain no rotation row.
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, incomingCallReplacements);
    // Among these classes this is the one setup that registers the template. The others just refer
    // to the group type, so the template must have been registered by the time their group is
    // built.
    registerGroupTemplate();
    declareSettings(*this, {callData()});
}

QString CallInProgressCue::iconName() const { return callInProgressIcon; }

QString CallInProgressCue::defaultSummary() const {
    return callSummary(*this, QStringLiteral("Call In Progrss: "), QStringLiteral("Call In Progress"));
}

void CallInProgressCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, callInProgressDeclarations());
}

QString MultipleCallInProgressCue::iconName() const { return callInProgressIcon; }

// The class overrides no defaultSummary, so neither group name shows up in its summary, which
// stays "Multiple Call In Progress".
void MultipleCallInProgressCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, multipleCallInProgressDeclarations());
}

QString CallWaitingCue::iconName() const { return callInProgressIcon; }

QString CallWaitingCue::defaultSummary() const {
    return callSummary(*this, QStringLiteral("Call Waiting: "), QStringLiteral("Call Waiting"));
}

void CallWaitingCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    // Beyond the common settings this cue has nothing but the call reference; CallFailedCue is set
    // up the same way.
    declareSettings(*this, {callData()});
}

QString CallFailedCue::iconName() const { return callInProgressIcon; }

QString CallFailedCue::defaultSummary() const {
    return callSummary(*this, QStringLiteral("Call Failed: "), QStringLiteral("Call Failed"));
}

void CallFailedCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, {callData()});
}

QString IncomingCallPopupCue::defaultSummary() const {
    return callSummary(*this, QStringLiteral("Incoming Call Popup: "), QStringLiteral("Incoming Call Popup"));
}

// "End Action" is declared ahead of the call reference, and the expected table relies on that
// order.
void IncomingCallPopupCue::setupSettings() {
    setExceptsRotation(true);
    Cue::setupSettings();
    declareSettings(*this, incomingCallPopupDeclarations());
}

}  // namespace orbisk
