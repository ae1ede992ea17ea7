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
    // The line over the list starts this far in, and at the edge while the list is dragged.
    static constexpr double headerLineInset = 28, headerLineHeight = 1.0 / 3;
    // The least room under a row's attachment, and under the content of a row without one.
    static constexpr double attachmentBottomSpace = 28, plainBottomSpace = 8;

    std::shared_ptr<ShimmeringView> slideToUnlockView;
    const std::shared_ptr<ui::View> headerLineView = ui::make<ui::View>();
    ui::LayoutConstraintPtr topBorderLeftSpace;

    void viewDidLoad() override;
    void play(const Step& step) override;
    void viewDidLayoutSubviews() override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrolled) override;
    void scrollViewDidEndDragging(ui::ScrollView& scrolled, bool willDecelerate) override;

    // The record the cue's own settings describe, by the classic rules.
    std::shared_ptr<NotificationData> makeNotificationFromSettings(const NotificationSettings& read);

protected:
    NotificationScreenOS13Look lookFor(velkaro::Appearance look) const override;
    void scheduleArrivals(const Step& step, bool enableAnimation) override;
    void finishFilling(NotificationScreenSceneCell& cell, const NotificationData& record) override;

private:
    void placeSlideText();

    ui::Size slideTextSize_;
};

}  // namespace velkaro
