#pragma once

#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"

namespace velkaro {

// The os10 row: a blurred platter under a title strip that the performer swipes away to either side,
// which ends the step once. A drag to the left follows the finger at half speed.
class NotificationScreenSceneOS10Cell : public NotificationScreenSceneCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("BasicOS10Cell");
    static inline const QString withSenderIdentifier = QStringLiteral("BasicOS10WithSenderCell");
    static constexpr double swipeDuration = 0.3, restoreDelay = 0.5, platterRadius = 10;

    using NotificationScreenSceneCell::NotificationScreenSceneCell;

    std::shared_ptr<ui::View> titleBGView;

    // The row never fades with the list's row animations.
    void setAlpha(double) override {}
    void layoutSubviews() override;

protected:
    void setUp() override;
    void handlePan(ui::GestureRecognizerState state, double translation, double velocity) override;
};

}  // namespace velkaro
