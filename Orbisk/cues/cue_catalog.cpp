/*
 * Start-up registration and the library list are two separate paths here. One fills the class
 * registry and the group templates and has to run before a project is read. The other makes one
 * prototype per library class, wraps each with its title and icon and sorts them. Lookup by type
 * tag searches a newly built catalogue, so the cue it returns is shared with no other caller.
 */
#include "Orbisk/cues/cue_catalog.h"

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/camera_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/cue_registration_media.h"
#include "Orbisk/cues/facetime_cues.h"
#include "Orbisk/cues/image_video_cues.h"
#include "Orbisk/cues/list_cues.h"
#include "Orbisk/cues/messages_cues.h"
#include "Orbisk/cues/messaging_app_cues.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/social_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/cues/web_cues.h"

#include <algorithm>

namespace orbisk {

namespace {

// The braces fix the order: the elements of a braced list are evaluated left to right, so the cues
// are made and stored in the order of the template arguments. CuePtr(...) gives the different
// class pointers the one element type the vector needs.
template <class... Classes>
std::vector<CuePtr> makeEach() {
    return {CuePtr(makeCue<Classes>())...};
}

// The library's classes in their fixed order, which breaks ties between equal titles.
std::vector<CuePtr> makeLibraryPrototypes() {
    // A class added here also needs a row in the test's expectedCatalogue, which is compared by
    // size and then entry by entry.
    return makeEach<SleepCue, DelayCue, IncomingCallCue, CallInProgressCue, FullscreenImageCue, NotificationScreenCue,
                    GotoCue, GotoStepCue, FullscreenVideoCue, ScrollingWebPageCue,  //
                    SolidColorCue, MessagesCue, PagedImagesCue, TypeOnCue, InstagramCue, ScrollingImageCue,
                    MessageThreadsCue, DialerCue, ScreenOffCue, CameraCue,  //
                    VideoCameraCue, CustomCameraCue, NotificationOverlayCue, CustomMessagesCue, LockScreenCue,
                    OverlayImageCue, TapToAdvanceOverlayCue, RecentsCue, TwitterCue, SnapchatRecordCue,  //
                    InstagramPostCue, AlertCue, HomeScreenCue, InstructionsCue, VideoRecordCue, ImageStackCue,
                    SwipeRightCue, AudioPlayerLockScreenCue, FlashlightCue, WriteOnImageCue,  //
                    ScrollingImageSeriesCue, FaceTimeCue, AppSwitcherCue, AnimatedScrollingImageCue, ThemeCue,
                    TiktokCue, TwitterFeedCue, IncomingCallPopupCue, InstagramLiveCue, AlarmCue,  //
                    EmailCue, EmailListCue, SpecialCue, SignalCue, MultipleCallInProgressCue, CallWaitingCue,
                    ScrollingVideoSeriesCue, TiktokLiveCue, VoicemailCue, PowerOffCue,  //
                    AppleNewsCue, MultipleNotificationScreenCue, ContactCardCue, CallFailedCue, BlueSkyFeedCue,
                    PhotosCue, OnlyFanMessagesCue, HingeMessagesCue, SignalMessagesCue, ScrollingHomeScreenCue,  //
                    InstagramMessagesCue, StopwatchCue, TapToAdvanceMultipleOverlayCue>();
}

}  // namespace

void registerAllCueClasses() {
    registerCoreCueClasses();
    registerMediaCueClasses();
    // Before any project is read: a group read back takes the settings its template has and it
    // lacks, and an older project may hold a group whose cue class no one has made yet.
    ThemeCue::registerGroupTemplate();
    SceneSettingsCue::registerGroupTemplate();
    IncomingCallCue::registerGroupTemplate();
    NotificationScreenCue::registerGroupTemplate();
}

// A null cue is accepted and leaves the title empty and the icon unset.
CueData CueData::initWithCue(CuePtr cue) {
    CueData entry;
    if (cue) {
        entry.title = cue->defaultTitle();
        entry.icon = CueClasses::catalogueImage(cue->iconName());
    }
    // The move comes last because the title and icon are read through cue, which no longer holds
    // the object afterwards.
    entry.cue = std::move(cue);
    return entry;
}

std::vector<CueData> CueData::catalog() {
    std::vector<CueData> entries;
    // The sort below has to be the stable one, or equal titles would lose the class order they are
    // made in.
    for (auto& cue : makeLibraryPrototypes()) entries.push_back(initWithCue(std::move(cue)));
    // QString's ordering compares UTF-16 units, so capitals come before small letters.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CueData& a, const CueData& b) { return a.title < b.title; });
    return entries;
}

// Each call builds and sorts the whole catalogue, so keep it out of tight loops. The tag must
// match in case too: "Wait" finds a cue, "wait" gives nullptr.
CuePtr CueData::makeCueForTypeTag(const QString& typeTag) {
    for (auto& entry : catalog()) {
        if (entry.cue->exportTypeTag() != typeTag) continue;
        entry.cue->setTitle(entry.cue->defaultTitle().toUpper());
        entry.cue->setIcon(entry.icon);
        // The returned pointer keeps this one cue alive when the temporary catalogue and its other
        // prototypes are destroyed.
        return entry.cue;
    }
    return nullptr;
}

}  // namespace orbisk
