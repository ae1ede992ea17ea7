#pragma once

#include "Velkaro/scenes/lockscreen/notifications/notification_classic_cell_look.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/layout_anchor.h"

#include <vector>

namespace velkaro {

// The os11 to os18 row: a blurred platter that slides right over an "Open" tile or left over "View" and
// "Clear", with up to two smaller cards stacked behind it for a group and, from os18, a count badge at the
// icon's corner.
class NotificationScreenSceneOS11Cell : public NotificationScreenSceneCell {
public:
    static inline const QString basicOS11Cell = QStringLiteral("BasicOS11Cell");
    static inline const QString basicOS11WithSenderCell = QStringLiteral("BasicOS11WithSenderCell");
    static inline const QString basicOS11DarkCell = QStringLiteral("BasicOS11DarkCell");
    static inline const QString basicOS11DarkWithSenderCell = QStringLiteral("BasicOS11DarkWithSenderCell");
    static constexpr double leftButtonOffset = 110, rightButtonsOffset = -210, stateDuration = 0.3;

    enum class State { normal, leftButton, rightButton };

    using NotificationScreenSceneCell::NotificationScreenSceneCell;

    std::shared_ptr<ui::View> uv, groupCountContainer;
    std::shared_ptr<ui::VisualEffectView> leftButtonView, rightButtonView;
    std::shared_ptr<ui::Button> button, button2, button3;
    std::shared_ptr<ui::Label> groupCountLabel;
    std::vector<std::shared_ptr<ui::View>> groupViews;
    State state = State::normal;
    long long groupCount = 0;
    std::function<void()> clearAction, viewAction, openAction;

    // The look's corners and badge, and the buttons' titles in the player's language; set before filling.
    void applyLook(const ScreenLook& shown);
    // The stacked cards and the badge for groupCount; a count already shown rebuilds nothing.
    void updateGroupViews();
    void resetState();
    void animateState();

    void setAlpha(double) override {}
    // The walk never enters the stacked cards.
    void calibrateSubviews(ui::View& view, const ScreenLook& shown) override;
    void layoutSubviews() override;
    void prepareForReuse() override;

protected:
    void setUp() override;
    void applyStyleColours(const ScreenLook& shown) override;
    void handlePan(ui::GestureRecognizerState state, double translation, double velocity) override;

private:
    void applyState();
    // Each stacked card shows only where the platter does not lie over it.
    void updateGroupMasks();
    void didOpenPressed(ui::Control&);
    void didViewPressed(ui::Control&);
    void didClearPressed(ui::Control&);
    std::shared_ptr<ui::VisualEffectView> makeGroupCard(double inset, const ui::LayoutAnchor& above, double step, double height);

    NotificationClassicCellLook look_;
    Appearance appearance_ = Appearance::os11;
    bool dark_ = false;
    double startOffset_ = 0;
};

}  // namespace velkaro
