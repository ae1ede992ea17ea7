#include "Velkaro/engine/placeholder_scene_view_controller.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/values/font.h"
#include "platform/ui/controls/label.h"

namespace velkaro {

bool PlaceholderSceneViewController::playsChargingMoment(const QString& sceneKey) {
    static const QStringList keys = {scene_keys::notificationScreenOS26};
    return keys.contains(sceneKey);
}

void PlaceholderSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& container = view();
    container->setBackgroundColor(ui::Color::whiteColor());
    auto label = ui::make<ui::Label>();
    label->setText(sceneKey_);
    label->setTextColor(ui::Color::black());
    label->setFont(ui::Font::systemFont(24, ui::FontWeight::Semibold));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setNumberOfLines(0);
    label->setFrame(container->bounds());
    label->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    container->addSubview(label);
}

void PlaceholderSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    ScenePlayerViewController::setupScene(settings, cue);
    const auto root = rootViewController();
    if (!playsChargingMoment(sceneKey_) || !root) return;
    if (!charging_) charging_ = LockScreenCharging::make({root, player(), {}, {}});
    if (!charging_) return;
    // The stand-in never unlocks by itself, so there is no unlock to defer.
    charging_->setUp(chargingSettingsTable().read(settings).dynamicIslandCharging.on(), std::nullopt);
}

void PlaceholderSceneViewController::setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue,
                                                              std::function<void()> completion) {
    ScenePlayerViewController::setupSceneWithCompletion(settings, cue, std::move(completion));
    if (charging_) charging_->showDynamicIslandCharging();
}

void PlaceholderSceneViewController::endScene(bool sameScreenFollows) {
    if (charging_) charging_->hideDynamicIslandCharging(false);
    ScenePlayerViewController::endScene(sameScreenFollows);
}

void PlaceholderSceneViewController::touchesEnded(const ui::Touches& touches, const ui::Event& event) {
    stepOn();
    ScenePlayerViewController::touchesEnded(touches, event);
}

void PlaceholderSceneViewController::stepOn() {
    if (const auto root = rootViewController()) root->goToNextStep();
}

}  // namespace velkaro
