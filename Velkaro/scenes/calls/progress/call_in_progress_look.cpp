/*
 * Works out once per look and device which behaviours the call screen switches on, so the screen
 * can test named flags instead of comparing looks. Metrics::forDevice gathers the facts about the
 * phone and its system, and forLook combines them with a table for each flag. In those tables an
 * entry holds from its look onwards until a later entry replaces it, and a look before the first
 * entry gets the type's default.
 */
#include "Velkaro/scenes/calls/progress/call_in_progress_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

using enum Appearance;

constexpr int glassSystemVersion = 26;
constexpr int bouncingMenusSystemVersion = 17;

}  // namespace

// Takes the device as an argument, so a caller can ask about a system version other than the
// running one. Version 16.4 gives neither bounce nor glass, while 26.0 gives both.
CallInProgressLook::Metrics CallInProgressLook::Metrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.largePhone = family.isIphoneXMax(),
            .endButtonFollowsKeypad = family.isIphoneLegacy(),
            .systemDrawsGlass = device.isSystemVersionAtLeast(glassSystemVersion),
            .systemBouncesMenus = device.isSystemVersionAtLeast(bouncingMenusSystemVersion)};
}

bool CallInProgressLook::holdsMicrophoneDot(Appearance look) { return byLook<bool>(look, {{os26, true}}); }

CallInProgressLook CallInProgressLook::forLook(Appearance look, const Metrics& metrics, const CallInProgressCue::Settings&) {
    CallInProgressLook style;
    style.appearance = look;
    style.roles = CallGridRoles::forLook(look);
    style.largePhone = metrics.largePhone;
    style.endButtonFollowsKeypad = metrics.endButtonFollowsKeypad;
    style.routeCaptionIsAudio = byLook<bool>(look, {{os17, true}});
    // Shown on os17 and os18 and gone from os26 on, because the second entry replaces the first.
    style.showsInfo = byLook<bool>(look, {{os17, true}, {os26, false}});
    style.fadesCallerType = byLook<bool>(look, {{os15, true}});
    // Both are needed: an os26 look on a system without glass keeps the plain picture button.
    style.glassEndButton = byLook<bool>(look, {{os26, true}}) && metrics.systemDrawsGlass;
    style.sharesProfilePicture = byLook<bool>(look, {{os14, true}});
    style.darkKeypadKeys = byLook<bool>(look, {{os17, true}});
    style.plainControls = byLook<bool>(look, {{mouse, true}, {quillon1, false}});
    style.redMute = byLook<bool>(look, {{os17, true}});
    style.addCallIcon = byLook<QString>(look, {{os9, QStringLiteral("AddCallButton_off13")}, {os17, QStringLiteral("AddCallButton_os17")}});
    style.paddedIcons = byLook<bool>(look, {{os16, true}});
    style.readsRouteList = byLook<bool>(look, {{os14, true}});
    style.endButtonMatchesGrid = byLook<bool>(look, {{os17, true}});
    style.zoomsBackground = byLook<bool>(look, {{os17, true}, {os18, false}});
    style.templateIcons = byLook<bool>(look, {{os26, true}});
    style.selectsAudioDirectly = byLook<bool>(look, {{os26, true}});
    style.endingThenEnded = byLook<bool>(look, {{os26, true}});
    style.disablesEndButtonOnEnd = byLook<bool>(look, {{os16, true}});
    style.roundBackdropOnEnd = byLook<bool>(look, {{os14, true}, {os16, false}});
    style.ending = byLook<CallEnding>(look, {{os9, CallEnding::fade}, {os26, CallEnding::cutOutIcons}, {os27, CallEnding::dimmedPlates}});
    style.keypadMatchesGridGaps = byLook<bool>(look, {{os17, true}});
    style.keypadLightensBlur = byLook<bool>(look, {{os17, true}, {os26, false}});
    style.postersAnimate = byLook<bool>(look, {{os17, true}});
    style.platesAndMenus = byLook<bool>(look, {{os27, true}});
    // Follows the system alone; whether the menu appears at all is up to platesAndMenus.
    style.moreMenuBounces = metrics.systemBouncesMenus;
    return style;
}

}  // namespace velkaro
