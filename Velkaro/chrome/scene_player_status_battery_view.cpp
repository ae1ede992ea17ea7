#include "Velkaro/chrome/scene_player_status_battery_view.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_asset_names.h"
#include "Velkaro/chrome/status_bar_assets.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/weak_pointer.h"

namespace velkaro {

void ScenePlayerStatusBatteryView::setColor(const ui::Color& color) {
    color_ = color;
    setPercentage(percentage_);
}

void ScenePlayerStatusBatteryView::setPercentage(double percentage) {
    percentage_ = percentage;
    updateImage();
}

void ScenePlayerStatusBatteryOS15View::setUp() {
    ScenePlayerStatusBatteryView::setUp();
    addSubview(imageView_);
    pinEdgesToSuperview(imageView_);
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    imageView_->setImage(StatusBarAssets::image(StatusBarAssetNames::initialBattery, 3));
    isCharging = false;
    updateImage();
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
    foundation::ifLive(statusBar, [this](ScenePlayerStatusBarView& bar) {
        if (!bar.player) return;
        StatusBarStyle style = bar.statusBarStyle;
        if (followsLabelColor_) {
            style = traitCollection().isDark() ? StatusBarStyle::lightContent : StatusBarStyle::darkContent;
        }
        const ui::Image picture =
            StatusBarAssets::firstImage(StatusBarAssetNames::battery(bar.player->appearance, style, percentage(), isCharging),
                                        bar.device().scale);
        imageView_->setImage(bar.player->calibratedImage(picture));
    });
}

}  // namespace velkaro
