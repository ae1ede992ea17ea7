#pragma once

#include "Velkaro/chrome/notification_card_style.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_classic_cell_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// One notification of the classic lists as a table row: a blurred platter with the icon beside the extra
// title, title, sender and message, the hint line under them, the time at the top right and the attachment
// at the side. The screen that dequeues it fills it from a record; the platter takes the look's card style.
// Also the base of the swipeable rows, which move the platter along its slide constraint.
class NotificationScreenSceneCell : public ui::TableViewCell, public ui::GestureRecognizerDelegate {
public:
    static inline const QString basicOS15Cell = QStringLiteral("BasicOS15Cell");
    static inline const QString basicOS15DarkCell = QStringLiteral("BasicOS15DarkCell");
    static inline const QString basicOS15ExtraTitleCell = QStringLiteral("BasicOS15ExtraTitleCell");
    static inline const QString basicMouseOSCell = QStringLiteral("BasicMouseOSCell");
    static inline const QString basicMouseOSWithSenderCell = QStringLiteral("BasicMouseOSWithSenderCell");
    static inline const QString basicCell = QStringLiteral("BasicCell");
    static constexpr double sideMargin = 8, rowGap = 4, padding = 12, iconSide = 38, iconGap = 10;
    static constexpr double hintSpace = 25, headerGap = 6;

    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::VisualEffectView> platterView;
    std::shared_ptr<ui::ImageView> iconImageView, subIconView, attachmentImageView;
    std::shared_ptr<ui::Label> timeLabel, titleLabel, extraTitleLabel, senderLabel, contentLabel, slideDescriptionLabel;
    ui::LayoutConstraintPtr attachmentHeight, attachmentWidth;
    // The platter's offset from the middle of the row, and the room left under it.
    ui::LayoutConstraintPtr leftSlideConstraint, platterBottomConstraint;
    // The room under the message that the hint line takes.
    ui::LayoutConstraintPtr bottomConstraint;
    // The least room under the attachment, inside the platter.
    ui::LayoutConstraintPtr bottomSpaceConstraint;
    ui::LayoutConstraintPtr iconWidth, iconHeight;
    std::function<void()> didEndAction;

    // The hint line's room: only a shown hint with text takes it.
    void updateBottomConstraint();
    // A constraint pulling the title to the left when there is no icon: the earlier one goes off first.
    void setTitleForceLeftConstraint(ui::LayoutConstraintPtr constraint);
    const ui::LayoutConstraintPtr& titleForceLeftConstraint() const { return titleForceLeft_; }

    // Set once the cell's colours went through the calibration walk.
    bool calibrated = false;

    // The platter's blur, corner and veil, and the text colours, of the look's card style, then one
    // calibration walk over the cell; nothing when the cell is styled for the look and mode already.
    void applyStyle(const ScreenLook& shown);
    // The calibration walk: label text colours, buttons' pictures and title colours and every background
    // colour under view, except inside views that keep their own calibration.
    virtual void calibrateSubviews(ui::View& view, const ScreenLook& shown);

    ui::Size sizeThatFits(ui::Size size) const override;
    void setSeparatorHidden(bool) override { ui::TableViewCell::setSeparatorHidden(true); }
    // A row's pan begins only when more horizontal than vertical: vertical drags scroll the list.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

protected:
    void setUp() override;
    // The look's colours as they are, before the walk calibrates them.
    virtual void applyStyleColours(const ScreenLook& shown);
    // The swipeable rows: a pan on the row, its travel and speed along x handed to handlePan.
    void addSwipe();
    virtual void handlePan(ui::GestureRecognizerState, double, double) {}
    // The platter's offset, laid out at once.
    void slidePlatter(double offset);

private:
    void didPan(ui::GestureRecognizer& sender);

    // The texts' edges beside the icon, and under the header row.
    void setRowLayout(NotificationClassicCellLook::RowLayout layout);

    ui::LayoutConstraintPtr titleForceLeft_;
    std::vector<ui::LayoutConstraintPtr> besideIcon_, underHeader_;
    std::optional<std::pair<Appearance, bool>> styledFor_;
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
};

}  // namespace velkaro
