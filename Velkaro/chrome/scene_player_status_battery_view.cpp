#include "Velkaro/chrome/scene_player_status_battery_view.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_asset_names.h"
#include "Velkaro/chrome/status_bar_assets.h"
#include "Velkaro/chrome/view_pinning.h"

namespace velkaro {

void ScenePlayerStatusBatteryView::setColor(const ui::Color& color) {
    color_ = color;
    setPercentage(percentage_);
}

void ScenePlayerStatusBatteryView::setPercentage(double percentage) {
    percentage_ = percentage;
    updateImage();
}

std::shared_ptr<ScenePlayerStatusBatteryOS15View> ScenePlayerStatusBatteryOS15View::create() {
    auto view = std::make_shared<ScenePlayerStatusBatteryOS15View>();
    view->addSubview(view->imageView_);
    pinEdgesToSuperview(view->imageView_);
    view->imageView_->setImage(StatusBarAssets::image(StatusBarAssetNames::initialBattery, 3));
    view->isCharging = false;
    view->updateImage();
    return view;
}

void ScenePlayerStatusBatteryOS15View::setFollowsLabelColor(bool follows) {
    if (followsLabelColor_ == follows) return;
    followsLabelColor_ = follows;
    updateImage();
}

void ScenePlayerStatusBatteryOS15View::traitCollectionDidChange(const ui::TraitCollection& previous) {
    if (followsLabelColor_ && previous.userInterfaceStyle != traitCollection().userInterfaceStyle) updateImage();
}

void ScenePlayerStatusBatteryOS15View::updateImage() {
    const auto bar = statusBar.lock();
    if (!bar || !bar->player) return;
    StatusBarStyle style = bar->statusBarStyle;
    if (followsLabelColor_) {
        style = traitCollection().isDark() ? StatusBarStyle::lightContent : StatusBarStyle::darkContent;
    }
    const ui::Image picture =
        StatusBarAssets::firstImage(StatusBarAssetNames::battery(bar->player->appearance, style, percentage(), isCharging),
                                    bar->device().scale);
    imageView_->setImage(bar->player->calibratedImage(picture));
}

}  // namespace velkaro
