/*
 * Compares the registered core classes with a table of their names, titles, export tags and icons,
 * and checks the makers of the scene-wide cues. The first test looks up each table row by class
 * name, makes a cue and asks it for these texts; the second makes cues by kind. The loop walks the
 * table and not the registry, so a newly registered class is checked only once it has a row here.
 */
#include "Orbisk/cues/cue_registration_core.h"

#include <gtest/gtest.h>

#include <set>

#include "Orbisk/model/cue.h"

namespace orbisk {
namespace {

// One expected class. The first column doubles as the lookup key and as the name the made cue must
// give for itself.
struct ClassCase {
    QString className, title, typeTag, icon;
};

// Icon "" means the base rule: "CueIcon_" + type tag when the catalogue has that image.
const std::vector<ClassCase> coreClasses = {
    {"ThemeCue", "Set Theme", "SetTheme", ""},
    {"SceneSettingsCue", "Scene Settings", "Settings", ""},
    {"ColorCue", "Color Correction", "Color", ""},
    {"DelayCue", "Wait", "Wait", ""},
    {"AlertCue", "Alert", "Alert", ""},
    {"FlashlightCue", "Flashlight", "Flashlight", ""},
    {"GotoCue", "Goto Tag", "Goto", ""},
    {"GotoStepCue", "Goto Step", "GotoStep", "CueIcon_GoToStep"},
    {"InstructionsCue", "Instructions", "Instructions", ""},
    {"OverlayImageCue", "Overlay Image", "OverlayImage", ""},
    {"ScreenOffCue", "Screen Off", "ScreenOff", "CueIcon_ScreenOff"},
    {"SpecialCue", "Special", "Special", ""},
    {"TapToAdvanceMultipleOverlayCue", "Tap to Advance Multiple Overlay", "TapToAdvanceMultipleOverlay", ""},
    {"TapToAdvanceOverlayCue", "Tap to Advance Overlay", "TapToAdvanceOverlay", ""},
    {"AlarmCue", "Alarm", "Alarm", ""},
    {"AppSwitcherCue", "App Switcher", "AppSwitcher", ""},
    {"HomeScreenCue", "HomeScreen", "HomeScreen", ""},
    {"PowerOffCue", "PowerOff", "PowerOff", ""},
    {"ScrollingHomeScreenCue", "Scrolling HomeScreen", "ScrollingHomeScreen", ""},
    {"SleepCue", "Sleep", "Sleep", ""},
    {"SolidColorCue", "Solid Color", "SolidColor", "CueIcon_SolidColor"},
    {"StopwatchCue", "Stopwatch", "Stopwatch", "CueIcon_BlankScreen"},
    {"SwipeRightCue", "Swipe Right", "SwipeRight", ""},
    {"CallFailedCue", "Call Failed", "CallFailed", "CueIcon_CallinProgress"},
    {"CallInProgressCue", "Call In Progress", "Progress", "CueIcon_CallinProgress"},
    {"CallWaitingCue", "Call Waiting", "CallWaiting", "CueIcon_CallinProgress"},
    {"IncomingCallCue", "Incoming Call", "Incoming", ""},
    {"IncomingCallPopupCue", "Incoming Call Popup", "IncomingCallPopup", ""},
    {"MultipleCallInProgressCue", "Multiple Call In Progress", "MultipleCallInProgress", "CueIcon_CallinProgress"},
    {"FaceTimeCue", "FaceTime", "FaceTime", ""},
    {"SignalCue", "Signal", "Signal", ""},
    {"ContactCardCue", "ContactCard", "ContactCard", ""},
    {"DialerCue", "Dialer", "Dialer", "CueIcon_Dialer"},
    {"RecentsCue", "Recents", "Recents", ""},
    {"VoicemailCue", "Voicemail", "Voicemail", ""},
    {"AudioPlayerLockScreenCue", "Audio Player Lock Screen", "AudioPlayerLockScreen", ""},
    {"LockScreenCue", "Lock Screen", "LockScreen", ""},
    {"MultipleNotificationScreenCue", "Multiple Notification Screen", "MultipleNotification", ""},
    {"NotificationOverlayCue", "Notification Overlay", "NotificationOverlay", ""},
    {"NotificationScreenCue", "Notification Screen", "Notification", ""},
};

// Registers first because the lookups below read the registry that this call fills.
TEST(CoreCueClasses, RegisterEveryClassUnderItsOwnName) {
    registerCoreCueClasses();
    // The catalogue holds an image for every name asked for, so the base rule answers its own name.
    CueClasses::setIconLookup(
        [](const QString&) { return std::optional<QImage>(QImage(1, 1, QImage::Format_ARGB32)); });
    // Gathers the export tags so that the end of the test can tell whether two classes share one.
    std::set<QString> tags;
    for (const auto& c : coreClasses) {
        const CueClass* registered = CueClasses::find(c.className);
        // Has to stop the test on a missing class, since the next line calls through the pointer.
        ASSERT_TRUE(registered) << c.className.toStdString();
        const CuePtr cue = registered->make();
        EXPECT_EQ(cue->archiveClassName(), c.className);
        EXPECT_EQ(cue->defaultTitle(), c.title) << c.className.toStdString();
        EXPECT_EQ(cue->exportTypeTag(), c.typeTag) << c.className.toStdString();
        // For DelayCue the icon column is empty and the tag is "Wait", so "CueIcon_Wait" is
        // expected. GotoStepCue names its own "CueIcon_GoToStep", which differs from the rule's
        // "CueIcon_GotoStep" in the case of one letter, so the table has to spell it out.
        EXPECT_EQ(cue->iconName(), c.icon.isEmpty() ? "CueIcon_" + c.typeTag : c.icon) << c.className.toStdString();
        // Shows that the registered maker hands out a cue with its settings already declared, not
        // a bare instance.
        EXPECT_FALSE(cue->settings().empty()) << c.className.toStdString();
        tags.insert(c.typeTag);
    }
    CueClasses::setIconLookup(nullptr);
    // A set drops duplicates: if two of the 40 classes had the same tag, it would hold 39 and the
    // check would fail.
    EXPECT_EQ(tags.size(), coreClasses.size());
}

TEST(CoreCueClasses, InstallTheMakersOfTheSceneWideCues) {
    registerCoreCueClasses();
    // Pairs a kind with the class its maker must produce.
    struct Case {
        UniqueCueKind kind;
        QString className;
    };
    for (const auto& c : {Case{UniqueCueKind::sceneSettings, "SceneSettingsCue"},
                          Case{UniqueCueKind::theme, "ThemeCue"}, Case{UniqueCueKind::color, "ColorCue"}}) {
        const CuePtr cue = CueClasses::makeUniqueCue(c.kind);
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->archiveClassName(), c.className);
        // Checks the way back as well: the cue made for a kind must report that same kind, so a
        // maker installed under the wrong kind fails here.
        EXPECT_EQ(cue->uniqueKind(), c.kind);
    }
}

}  // namespace
}  // namespace orbisk
