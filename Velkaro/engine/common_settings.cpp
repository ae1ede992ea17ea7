// The settings every scene screen applies the same way.
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/value_settings.h"
#include "platform/devices/proximity_sensor.h"

namespace velkaro {

namespace {

std::optional<QString> islandStyleFor(const QString& choice) {
    static const std::pair<const char*, const char*> styles[] = {
        {"Dynamic Island Call", "Call"}, {"Dynamic Island Blue", "Blue"}, {"Dynamic Island Lock", "Lock"},
        {"Dynamic Island Green", "Green"}, {"Dynamic Island Gray", "Gray"},
    };
    for (const auto& [value, style] : styles) {
        if (choice == QLatin1String(value)) return QString::fromLatin1(style);
    }
    return std::nullopt;
}

}  // namespace

void ScenePlayer::applyCommonSettings(const SettingsByName& settings, const std::shared_ptr<Cue>& cue, bool ignoreStatusBar) {
    const auto root = root_;
    if (!root) return;
    StatusBarState& bar = root->statusBarState_;
    // The map may hold a call's group; the home bar, status bar and transition are the cue's own.
    const ScreenSettings values = screenSettingsTable().read(settings);
    const ScreenSettings own = screenSettingsTable().read(cue ? cue->settingsByName() : SettingsByName{});
    if (values.airplaneMode) bar.enableAirplane = values.airplaneMode.on();
    if (const auto& dot = values.cameraMicIndicator) {
        bar.statusDotMode = dot.text() == QStringLiteral("Camera")       ? StatusBarState::Dot::camera
                            : dot.text() == QStringLiteral("Microphone") ? StatusBarState::Dot::microphone
                                                                         : StatusBarState::Dot::none;
    }
    const DeviceFamily device;
    if (device.isIphoneX() || device.isNewIPad()) {
        if (own.fakeHomeBar) {
            root->setHomeBarHidden(own.fakeHomeBar.on());
            own.fakeHomeBar.on() ? root->showFakeHomeBar(cue->fakeHomeBarAutoHides()) : root->hideFakeHomeBar();
        }
    }
    root->enableProximity = values.useProximity.on();
    devices::ProximitySensor::shared()->setMonitoringEnabled(root->enableProximity);
    if (own.fakeHomeBarColor) {
        root->fakeHomeBar()->setBackgroundColor(calibratedColor(fakeHomeBarColorFor(own)));
    }
    if (ignoreStatusBar) {
        root->applyDynamicIslandStyle(std::nullopt);
        root->statusValuesDidChange();
        return;
    }
    if (own.statusBar) {
        if (own.transitionType.text() == QStringLiteral("Cut")) bar.disableAnimation = true;
        root->applyStatusBarChoice(own.statusBar.text());
        bar.disableAnimation = false;
    }
    if (const auto& style = own.statusBarStyle) {
        bar.enableStatusColor = false;
        bar.enablePhoneIcon = false;
        if (style.text() == QStringLiteral("Phone Time")) bar.enableStatusColor = true;
        if (style.text() == QStringLiteral("Phone Icon")) {
            bar.enableStatusColor = true;
            bar.enablePhoneIcon = true;
        }
        if (!isPreloading && !isPreparing) root->applyDynamicIslandStyle(islandStyleFor(style.text()));
    }
    root->statusValuesDidChange();
}

}  // namespace velkaro
