#include "Orbisk/cues/cue_catalog.h"

#include "Orbisk/cues/control_cues.h"
#include "Orbisk/model/group_templates.h"

#include <gtest/gtest.h>

#include <set>

namespace orbisk {
namespace {

struct Entry {
    QString title;
    QString archiveClassName;
};

// Title and archive name of every library entry, sorted by title; the titles are distinct.
const std::vector<Entry> expectedCatalogue = {
    {"Alarm", "AlarmCue"},
    {"Alert", "AlertCue"},
    {"Animated Scrolling Image", "AnimatedScrollingImageCue"},
    {"App Switcher", "AppSwitcherCue"},
    {"Apple News", "AppleNewsCue"},
    {"Audio Player Lock Screen", "AudioPlayerLockScreenCue"},
    {"BlueSky Feed", "BlueSkyFeedCue"},
    {"Call Failed", "CallFailedCue"},
    {"Call In Progress", "CallInProgressCue"},
    {"Call Waiting", "CallWaitingCue"},
    {"Camera", "PhotoCue"},
    {"ContactCard", "ContactCardCue"},
    {"Custom Camera", "CameraCue"},
    {"Customized Messages", "CustomMessagesCue"},
    {"Dialer", "DialerCue"},
    {"Email", "EmailCue"},
    {"EmailList", "EmailListCue"},
    {"FaceTime", "FaceTimeCue"},
    {"Flashlight", "FlashlightCue"},
    {"Full Screen Image", "FullscreenImageCue"},
    {"Full Screen Video", "FullscreenVideoCue"},
    {"Goto Step", "GotoStepCue"},
    {"Goto Tag", "GotoCue"},
    {"Hinge Messages", "HingeMessagesCue"},
    {"HomeScreen", "HomeScreenCue"},
    {"Image Stack", "ImageStackCue"},
    {"Incoming Call", "IncomingCallCue"},
    {"Incoming Call Popup", "IncomingCallPopupCue"},
    {"Instagram", "InstagramCue"},
    {"Instagram Live", "InstagramLiveCue"},
    {"Instagram Messages", "InstagramMessagesCue"},
    {"Instagram Post", "InstagramPostCue"},
    {"Instructions", "InstructionsCue"},
    {"Lock Screen", "LockScreenCue"},
    {"Message Threads", "MessageThreadsCue"},
    {"Messages", "MessagesCue"},
    {"Multiple Call In Progress", "MultipleCallInProgressCue"},
    {"Multiple Notification Screen", "MultipleNotificationScreenCue"},
    {"Notification Overlay", "NotificationOverlayCue"},
    {"Notification Screen", "NotificationScreenCue"},
    {"OnlyFan Messages", "OnlyFanMessagesCue"},
    {"Overlay Image", "OverlayImageCue"},
    {"Paged Images", "PagedImagesCue"},
    {"Photos", "PhotosCue"},
    {"PowerOff", "PowerOffCue"},
    {"Recents", "RecentsCue"},
    {"Screen Off", "ScreenOffCue"},
    {"Scrolling HomeScreen", "ScrollingHomeScreenCue"},
    {"Scrolling Image", "ScrollingImageCue"},
    {"Scrolling Image Series", "ScrollingImageSeriesCue"},
    {"Scrolling Video Series", "ScrollingVideoSeriesCue"},
    {"Scrolling Web Page", "ScrollingWebPageCue"},
    {"Set Theme", "ThemeCue"},
    {"Signal", "SignalCue"},
    {"Signal Messages", "SignalMessagesCue"},
    {"Sleep", "SleepCue"},
    {"Snapchat Record", "SnapchatRecordCue"},
    {"Solid Color", "SolidColorCue"},
    {"Special", "SpecialCue"},
    {"Stopwatch", "StopwatchCue"},
    {"Swipe Right", "SwipeRightCue"},
    {"Tap to Advance Multiple Overlay", "TapToAdvanceMultipleOverlayCue"},
    {"Tap to Advance Overlay", "TapToAdvanceOverlayCue"},
    {"Tiktok", "TiktokCue"},
    {"Tiktok Live", "TiktokLiveCue"},
    {"Twitter", "TwitterCue"},
    {"Twitter Feed", "TwitterFeedCue"},
    {"Type On", "TypeOnCue"},
    {"Video Camera", "VideoCameraCue"},
    {"Video Record", "VideoRecordCue"},
    {"Voicemail", "VoicemailCue"},
    {"Wait", "DelayCue"},
    {"Write On Image", "WriteOnImageCue"},};

TEST(CueCatalog, HoldsTheLibraryClassesSortedByTitle) {
    const auto catalogue = CueData::catalog();
    ASSERT_EQ(catalogue.size(), expectedCatalogue.size());
    for (size_t index = 0; index < catalogue.size(); ++index) {
        EXPECT_EQ(catalogue[index].title, expectedCatalogue[index].title) << index;
        EXPECT_EQ(catalogue[index].cue->archiveClassName(), expectedCatalogue[index].archiveClassName) << index;
        EXPECT_EQ(catalogue[index].title, catalogue[index].cue->defaultTitle());
        EXPECT_FALSE(catalogue[index].isSelected);
    }
}

TEST(CueCatalog, TypeTagsAreUniqueAndEveryClassIsRegistered) {
    registerAllCueClasses();
    std::set<QString> tags;
    for (const auto& entry : CueData::catalog()) {
        EXPECT_TRUE(tags.insert(entry.cue->exportTypeTag()).second) << entry.cue->exportTypeTag().toStdString();
        const CueClass* cueClass = CueClasses::find(entry.cue->archiveClassName());
        ASSERT_TRUE(cueClass) << entry.cue->archiveClassName().toStdString();
        EXPECT_EQ(cueClass->make()->exportTypeTag(), entry.cue->exportTypeTag());
    }
}

TEST(CueCatalog, BuildingItRegistersTheGroupTemplates) {
    CueData::catalog();
    for (const QString type : {"Theme", "CallData", "NotificationData"}) {
        EXPECT_TRUE(GroupTemplates::templateFor(type)) << type.toStdString();
    }
}

TEST(CueCatalog, MakesANewCueForATypeTag) {
    const CuePtr wait = CueData::makeCueForTypeTag("Wait");
    ASSERT_TRUE(std::dynamic_pointer_cast<DelayCue>(wait));
    EXPECT_EQ(wait->title(), "WAIT");
    const CuePtr second = CueData::makeCueForTypeTag("Wait");
    ASSERT_TRUE(second);
    EXPECT_NE(wait, second);
    EXPECT_NE(wait->settings().front(), second->settings().front());

    EXPECT_EQ(CueData::makeCueForTypeTag("Photo")->title(), "CAMERA");
    EXPECT_FALSE(CueData::makeCueForTypeTag("Settings"));  // the scene settings cue is not in the library
    EXPECT_FALSE(CueData::makeCueForTypeTag("wait"));
    EXPECT_FALSE(CueData::makeCueForTypeTag(""));
}

TEST(CueCatalog, AnEntryWithoutACueHasNoTitleOrIcon) {
    const CueData entry = CueData::initWithCue(nullptr);
    EXPECT_TRUE(entry.title.isEmpty());
    EXPECT_FALSE(entry.icon);
}

}  // namespace
}  // namespace orbisk
