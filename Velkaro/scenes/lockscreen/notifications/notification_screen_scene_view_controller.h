#pragma once

#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"

namespace velkaro {

class ShimmeringView;

// The classic notification screen, reached by a "Special" cue of its type: the lock screen of the look
// (os9's with the shimmering "slide to unlock") with one notification made from the cue's own settings
// arriving on top of the list on each cue.
class NotificationScreenSceneViewController : public NotificationScreenOS13SceneViewController {
public:
    static inline const QString& sceneKey = scene_keys::notificationScreen;
    static void registerScreen();

    static inline const QString slideToUnlockText = QStringLiteral("\u3009slide to unlock");
    static constexpr double slideTextSize = 24, slideTextBottom = 44;

    std::shared_ptr<ShimmeringView> slideToUnlockView;

    void viewDidLoad() override;
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void viewDidLayoutSubviews() override;

    // The record the cue's own settings describe, by the classic rules.
    std::shared_ptr<NotificationData> makeNotificationFromSettings(const SettingsByName& settings);

protected:
    NotificationScreenOS13Look lookFor(velkaro::Appearance look) const override;
    void scheduleArrivals(const SettingsByName& settings, const std::shared_ptr<Cue>& cue, bool enableAnimation) override;

private:
    void placeSlideText();

    ui::Size slideTextSize_;
};

}  // namespace velkaro
