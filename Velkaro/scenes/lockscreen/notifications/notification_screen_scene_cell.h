#pragma once

#include "Velkaro/chrome/notification_card_style.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// One notification of the classic lists as a table row: a blurred platter with the icon beside the extra
// title, title and message, the time at the top right and the attachment at the side. The screen that
// dequeues it fills it from a record; the platter takes the look's card style.
class NotificationScreenSceneCell : public ui::TableViewCell {
public:
    static inline const QString basicOS15Cell = QStringLiteral("BasicOS15Cell");
    static inline const QString basicOS15DarkCell = QStringLiteral("BasicOS15DarkCell");
    static inline const QString basicOS15ExtraTitleCell = QStringLiteral("BasicOS15ExtraTitleCell");
    static inline const QString basicMouseOSCell = QStringLiteral("BasicMouseOSCell");
    static inline const QString basicMouseOSWithSenderCell = QStringLiteral("BasicMouseOSWithSenderCell");
    static constexpr double sideMargin = 8, rowGap = 4, padding = 12, iconSide = 38, iconGap = 10;

    using ui::TableViewCell::TableViewCell;

    std::shared_ptr<ui::VisualEffectView> platterView;
    std::shared_ptr<ui::ImageView> iconImageView, subIconView, attachmentImageView;
    std::shared_ptr<ui::Label> timeLabel, titleLabel, extraTitleLabel, contentLabel;
    ui::LayoutConstraintPtr attachmentHeight, attachmentWidth;
    std::function<void()> didEndAction;

    // The platter's blur, corner and veil, and the text colours, of the look's card style.
    void applyStyle(Appearance look, bool dark);

    ui::Size sizeThatFits(ui::Size size) const override;
    void setSeparatorHidden(bool) override { ui::TableViewCell::setSeparatorHidden(true); }

protected:
    void setUp() override;
};

}  // namespace velkaro
