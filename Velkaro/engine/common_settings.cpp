// The settings every scene screen applies the same way.
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/value_settings.h"
#include "platform/devices/proximity_sensor.h"

namespace velkaro {

namespace {

template <class Value>
std::shared_ptr<Value> named(const ScenePlayer::SettingsByName& settings, const QString& name) {
    const auto found = settings.find(name);
    return found == settings.end() ? nullptr : std::dynamic_pointer_cast<Value>(found->second);
}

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

ui::Color homeBarColorFor(const QString& choice, const ScenePlayer::SettingsByName& own) {
    if (choice == QStringLiteral("Black")) return ui::Color::black();
    if (choice == QStringLiteral("White")) return ui::Color::whiteColor();
    if (choice == QStringLiteral("Custom")) {
        if (const auto custom = named<ColorSetting>(own, QStringLiteral("Fake Home Bar Custom Color"))) {
            return {custom->red, custom->green, custom->blue, custom->alpha};
        }
    }
    return ui::Color::white(0.5);
}

}  // namespace

void ScenePlayer::applyCommonSettings(const SettingsByName& settings, const std::shared_ptr<Cue>& cue, bool ignoreStatusBar) {
    const auto root = root_;
    if (!root) return;
    StatusBarState& bar = root->statusBarState_;
    const SettingsByName own = cue ? cue->settingsByName() : SettingsByName{};
    if (const auto airplane = named<SwitchSetting>(settings, QStringLiteral("Airplane Mode"))) bar.enableAirplane = airplane->on;
    if (const auto dot = named<EnumSetting>(settings, QStringLiteral("Camera Mic Indicator"))) {
        bar.statusDotMode = dot->selectedValue == QStringLiteral("Camera")       ? StatusBarState::Dot::camera
                            : dot->selectedValue == QStringLiteral("Microphone") ? StatusBarState::Dot::microphone
                                                                                  : StatusBarState::Dot::none;
    }
    const DeviceFamily device;
    if (device.isIphoneX() || device.isNewIPad()) {
        if (const auto homeBar = named<SwitchSetting>(own, QStringLiteral("Fake Home Bar"))) {
            root->setHomeBarHidden(homeBar->on);
            homeBar->on ? root->showFakeHomeBar(cue->fakeHomeBarAutoHides()) : root->hideFakeHomeBar();
        }
    }
    root->enableProximity = false;
    if (const auto proximity = named<SwitchSetting>(settings, QStringLiteral("Use proximity"))) {
        root->enableProximity = proximity->on;
    }
    devices::ProximitySensor::shared()->setMonitoringEnabled(root->enableProximity);
    if (const auto color = named<EnumSetting>(own, QStringLiteral("Fake Home Bar Color"))) {
        root->fakeHomeBar()->setBackgroundColor(calibratedColor(homeBarColorFor(color->selectedValue, own)));
    }
    if (ignoreStatusBar) {
        root->applyDynamicIslandStyle(std::nullopt);
        root->statusValuesDidChange();
        return;
    }
    if (const auto statusBar = named<EnumSetting>(own, QStringLiteral("StatusBar"))) {
        const auto transition = named<EnumSetting>(own, QStringLiteral("Transition Type"));
        if (transition && transition->selectedValue == QStringLiteral("Cut")) bar.disableAnimation = true;
        root->applyStatusBarChoice(statusBar->selectedValue);
        bar.disableAnimation = false;
    }
    if (const auto style = named<EnumSetting>(own, QStringLiteral("StatusBar Style"))) {
        bar.enableStatusColor = false;
        bar.enablePhoneIcon = false;
        if (style->selectedValue == QStringLiteral("Phone Time")) bar.enableStatusColor = true;
        if (style->selectedValue == QStringLiteral("Phone Icon")) {
            bar.enableStatusColor = true;
            bar.enablePhoneIcon = true;
        }
        if (!isPreloading && !isPreparing) root->applyDynamicIslandStyle(islandStyleFor(style->selectedValue));
    }
    root->statusValuesDidChange();
}

}  // namespace velkaro
