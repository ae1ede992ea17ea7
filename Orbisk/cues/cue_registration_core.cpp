/*
 * Enters the core cue classes in the cue-class registry and sets the makers of the scene-wide
 * cues. registerEach makes one bare instance of each class just to ask for its archive name, then
 * registers the class under that name.
 */
#include "Orbisk/cues/cue_registration_core.h"

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/facetime_cues.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/system_screen_cues.h"

namespace orbisk {

namespace {

// Each class is archived under its own class name.
template <class... Classes>
void registerEach() {
    (CueClasses::registerCueClass(cueClassOf<Classes>(std::make_shared<Classes>()->archiveClassName())), ...);
}

}  // namespace

// A new core class needs its header included above and its name in one of these lists.
void registerCoreCueClasses() {
    // The scene-wide classes are registered by name like the others, and again by kind below. The
    // name serves lookups through CueClasses::find, the kind serves makeUniqueCue.
    registerEach<ThemeCue, SceneSettingsCue, ColorCue>();
    registerEach<DelayCue, GotoCue, GotoStepCue, TapToAdvanceOverlayCue, TapToAdvanceMultipleOverlayCue,
                 InstructionsCue, SpecialCue, AlertCue, OverlayImageCue, FlashlightCue, ScreenOffCue>();
    registerEach<HomeScreenCue, ScrollingHomeScreenCue, AppSwitcherCue, SwipeRightCue, SolidColorCue, SleepCue,
                 PowerOffCue, StopwatchCue, AlarmCue>();
    registerEach<IncomingCallCue, CallInProgressCue, MultipleCallInProgressCue, CallWaitingCue, CallFailedCue,
                 IncomingCallPopupCue>();
    registerEach<FaceTimeCue, SignalCue>();
    registerEach<RecentsCue, VoicemailCue, DialerCue, ContactCardCue>();
    registerEach<NotificationScreenCue, MultipleNotificationScreenCue, NotificationOverlayCue, LockScreenCue,
                 AudioPlayerLockScreenCue>();

    // Each maker builds a new cue per call, so two scenes do not share one.
    CueClasses::setUniqueCueMaker(UniqueCueKind::sceneSettings, [] { return CuePtr(makeCue<SceneSettingsCue>()); });
    CueClasses::setUniqueCueMaker(UniqueCueKind::theme, [] { return CuePtr(makeCue<ThemeCue>()); });
    CueClasses::setUniqueCueMaker(UniqueCueKind::color, [] { return CuePtr(makeCue<ColorCue>()); });
}

}  // namespace orbisk
