// The settings every scene screen applies the same way.
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/value_settings.h"
#include "platform/devices/proximity_sensor.h"

namespace velkaro {

namespace {

// The island style a "StatusBar Style" choice asks for; none for the phone's time and icon.
std::optional<DynamicIslandStyle> islandStyleFor(std::optional<StatusBarStyleChoice> choice) {
    if (!choice) return std::nullopt;
    switch (*choice) {
    case StatusBarStyleChoice::islandCall: return DynamicIslandStyle::call;
    case StatusBarStyleChoice::islandBlue: return DynamicIslandStyle::blue;
    case StatusBarStyleChoice::islandLock: return DynamicIslandStyle::lock;
    case StatusBarStyleChoice::islandGreen: return DynamicIslandStyle::green;
    case StatusBarStyleChoice::islandGray: return DynamicIslandStyle::gray;
    case StatusBarStyleChoice::phoneTime:
    case StatusBarStyleChoice::phoneIcon: break;
    }
    return std::nullopt;
}

}  // namespace

// Airplane mode, the indicator dot and proximity are read from values; the home bar, the status
// bar, its style and the transition from own. Without a root nothing is applied, the proximity
// sensor included.
void ScenePlayer::applyCommonSettings(const ScreenSettings& values, const ScreenSettings& own, std::optional<StatusBarChoice> statusBar,
                                      const std::shared_ptr<Cue>& cue, bool ignoreStatusBar) {
    const auto root = root_;
    if (!root) return;
    StatusBarState& bar = root->statusBarState_;
    // The home bar, status bar and transition are the cue's own.
    if (values.airplaneMode) bar.enableAirplane = values.airplaneMode.on();
    // A setting that is there but gives no choice sets none; an absent one leaves the mode as it
    // was.
    if (const auto& dot = values.cameraMicIndicator) bar.statusDotMode = dot.choice<StatusBarDotMode>().value_or(StatusBarDotMode::none);
    const DeviceFamily device;
    if (device.isIphoneX() || device.isNewIPad()) {
        if (own.fakeHomeBar) {
            root->setHomeBarHidden(own.fakeHomeBar.on());
            own.fakeHomeBar.on() ? root->showFakeHomeBar(cue->fakeHomeBarAutoHides()) : root->hideFakeHomeBar();
        }
    }
    // Written without a check that the setting is there, so the flag and the sensor follow this
    // call and do not keep an earlier screen's state.
    root->enableProximity = values.useProximity.on();
    devices::ProximitySensor::shared()->setMonitoringEnabled(root->enableProximity);
    if (own.fakeHomeBarColor) {
        root->fakeHomeBar()->setBackgroundColor(calibratedColor(fakeHomeBarColorFor(own)));
    }
    // The values already written to the bar still need announcing, so this early way out calls
    // statusValuesDidChange as well.
    if (ignoreStatusBar) {
        root->applyDynamicIslandStyle(std::nullopt);
        root->statusValuesDidChange();
        return;
    }
    if (own.statusBar) {
        // The flag covers just this one change: a cut sets it before the choice is applied, and
        // the reset below keeps it from reaching later changes.
        if (own.transitionType.choice<ScreenTransition>() == ScreenTransition::cut) bar.disableAnimation = true;
        if (statusBar) root->applyStatusBarChoice(*statusBar);
        bar.disableAnimation = false;
    }
    if (own.statusBarStyle) {
        const auto style = own.statusBarStyle.choice<StatusBarStyleChoice>();
        // phoneIcon sets both flags, phoneTime just enableStatusColor, and an island style clears
        // both.
        bar.enableStatusColor = style == StatusBarStyleChoice::phoneTime || style == StatusBarStyleChoice::phoneIcon;
        bar.enablePhoneIcon = style == StatusBarStyleChoice::phoneIcon;
        // While preloading or preparing, the two flags above are stored but the island is left
        // alone.
        if (!isPreloading && !isPreparing) root->applyDynamicIslandStyle(islandStyleFor(style));
    }
    root->statusValuesDidChange();
}

}  // namespace velkaro
