// The debranded look of Scene: while the theme's "Appearance" imitates a phone without a
// maker's branding, no cue shows the navigation bar and every call group shows the generic
// video icon. The forced settings and their former values are remembered in memory only.

#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"

#include <algorithm>

namespace orbisk {

namespace {

// The lookups below compare these strings exactly with the type and setting names stored in groups
// and cues. A spelling that differs from the stored one raises no error: the setting is simply not
// found and the look leaves it alone.
const QString themeGroupType = QStringLiteral("Theme");
const QString callGroupType = QStringLiteral("CallData");
const QString appearanceSettingName = QStringLiteral("Appearance");
const QString videoIconSettingName = QStringLiteral("Android Generic Video Icon");
const QString navBarSettingName = QStringLiteral("Android Nav Bar");
const QString noNavBar = QStringLiteral("None");

template <class List, class Item>
bool holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Takes the first setting with the right name in a theme group. The search ends there even if that
// setting is no EnumSetting, in which case the cast gives null, so callers must check the result.
std::shared_ptr<EnumSetting> Scene::appearanceSetting() const {
    for (const auto& [name, instance] : groupSettingManager_->instances()) {
        const auto& group = instance->setting();
        if (!group || group->groupTypeID() != themeGroupType) continue;
        for (const auto& setting : group->settings()) {
            if (setting->settingName() == appearanceSettingName) {
                return std::dynamic_pointer_cast<EnumSetting>(setting->settingType());
            }
        }
    }
    return nullptr;
}

// Goes through the call groups, not the cues, so a group shared by several cues yields its switch
// once. A setting of the right name that is no SwitchSetting is left out.
std::vector<std::shared_ptr<SwitchSetting>> Scene::videoIconSwitches() const {
    std::vector<std::shared_ptr<SwitchSetting>> switches;
    for (const auto& [name, instance] : groupSettingManager_->instances()) {
        const auto& group = instance->setting();
        if (!group || group->groupTypeID() != callGroupType) continue;
        for (const auto& setting : group->settings()) {
            if (setting->settingName() != videoIconSettingName) continue;
            if (auto videoIcon = std::dynamic_pointer_cast<SwitchSetting>(setting->settingType())) {
                switches.push_back(std::move(videoIcon));
            }
        }
    }
    return switches;
}

std::shared_ptr<EnumSetting> Scene::navBarSetting(const Cue& cue) {
    return std::dynamic_pointer_cast<EnumSetting>(cue.settingNamed(navBarSettingName));
}

bool Scene::isDebrandedOn() const {
    auto appearance = appearanceSetting();
    return appearance && appearance->selectedTitle() == debrandedAppearance;
}

// Call this after the title has changed, passing the former one. The setting is recognised by its
// address, so an equal title on another enum does nothing. From "iOS 17" to the debranded title
// the overrides are applied, the other way round they are restored, and a change between two other
// looks does neither.
void Scene::applyThemeChange(const EnumSetting& setting, const QString& previousTitle) {
    auto appearance = appearanceSetting();
    if (appearance.get() != &setting || setting.selectedTitle() == previousTitle) return;
    if (setting.selectedTitle() == debrandedAppearance) {
        // The lists must be empty before a new round, or values remembered in an earlier one would
        // be given back later.
        overwrittenNavBars_.clear();
        overwrittenVideoIcons_.clear();
        examinedVideoIcons_.clear();
        applyDebrandedOverrides();
    } else if (previousTitle == debrandedAppearance) {
        restoreDebrandedOverrides();
    }
}

void Scene::applyDebrandedOverrides() { forceDebrandedValues(allCues(), true); }

// Handles cues that arrive while the look is already on, and records no undo steps for the forced
// values. The video icons are looked up in all call groups of the scene, not just those the given
// cues use.
void Scene::updateOverwrittenSettings(const std::vector<CuePtr>& cues) {
    if (!isDebrandedOn()) return;
    forceDebrandedValues(flattenCues(cues), false);
}

void Scene::forceDebrandedValues(const std::vector<CuePtr>& cues, bool withUndo) {
    for (const auto& cue : cues) {
        auto bar = navBarSetting(*cue);
        // A bar that already shows "None" is not remembered, so the restore will not touch it.
        if (!bar || bar->selectedTitle() == noNavBar) continue;
        // Only the first value is kept for each bar. If "White" was forced to "None", then set to
        // "Black" by hand and forced again, the entry still says "White".
        const bool remembered = std::any_of(overwrittenNavBars_.begin(), overwrittenNavBars_.end(),
                                            [&bar](const OverwrittenNavBar& entry) { return entry.bar == bar; });
        // The title has to be stored before it is overwritten below, since afterwards it would
        // read "None".
        if (!remembered) overwrittenNavBars_.push_back({bar, bar->selectedTitle()});
        if (withUndo) {
            setEnumTitleWithUndo(bar, noNavBar);
        } else {
            bar->setSelectedTitle(noNavBar);
        }
    }
    for (const auto& videoIcon : videoIconSwitches()) {
        // Each switch is judged once per round. One that the author turns off after it was forced
        // on is therefore not forced again by the next inserted cue.
        if (holds(examinedVideoIcons_, videoIcon)) continue;
        examinedVideoIcons_.push_back(videoIcon);
        // A switch that was already on counts as examined but not as overwritten, so the restore
        // leaves it on.
        if (videoIcon->isOn()) continue;
        overwrittenVideoIcons_.push_back(videoIcon);
        if (withUndo) {
            registerUndo([videoIcon] { videoIcon->setIsOn(false); });
        }
        videoIcon->setIsOn(true);
    }
}

// Gives back a value only where the forced one is still in place, so choices made in the meantime
// survive. Bars come before switches, which means that single-step undo reaches the switches
// first.
void Scene::restoreDebrandedOverrides() {
    for (const auto& [bar, previous] : overwrittenNavBars_) {
        if (bar->selectedTitle() == noNavBar) setEnumTitleWithUndo(bar, previous);
    }
    for (const auto& videoIcon : overwrittenVideoIcons_) {
        if (!videoIcon->isOn()) continue;
        registerUndo([videoIcon] { videoIcon->setIsOn(true); });
        videoIcon->setIsOn(false);
    }
    overwrittenNavBars_.clear();
    overwrittenVideoIcons_.clear();
    examinedVideoIcons_.clear();
}

// The undo step calls this method again with the title being replaced, and that call registers the
// opposite step, which is how redo arises. The step holds the scene weakly, so it does not keep
// the scene alive, but it does own the setting. Without a window the title is just set.
void Scene::setEnumTitleWithUndo(const std::shared_ptr<EnumSetting>& setting, const QString& title) {
    if (windowController()) {
        std::weak_ptr<Scene> weakSelf = weak_from_this();
        const QString current = setting->selectedTitle();
        registerUndo([weakSelf, setting, current] {
            if (auto self = weakSelf.lock()) self->setEnumTitleWithUndo(setting, current);
        });
    }
    setting->setSelectedTitle(title);
}

}  // namespace orbisk
