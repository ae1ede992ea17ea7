#pragma once

#include "Velkaro/chrome/chrome_player.h"
#include "Velkaro/chrome/notification_card_style.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/view.h"

#include <QImage>
#include <QString>

#include <memory>

namespace ui {
class Label;
class VisualEffectView;
}  // namespace ui

namespace velkaro {

// What a notification card shows.
struct NotificationCardContent {
    QString appName = QStringLiteral("PHONE");
    QString sender;
    QString message;
    QString when;
    double appNameSize = 14;
    double senderSize = 16;
    double messageSize = 16;
    double whenSize = 12;
    ui::Image icon;
    // The small app picture on the icon's corner (icon-beside layout).
    ui::Image badge;
    QImage attachment;
};

// One notification as the phone draws it, in the look's style: the blurred card with the app icon,
// sender, message, time and attachment. Its own height follows its text; whoever shows it places it.
class NotificationCardView : public ui::View {
public:
    NotificationCardView(ChromePlayer player, NotificationCardStyle style);
    void setUp() override;

    void fill(const NotificationCardContent& content);
    const NotificationCardStyle& style() const { return style_; }

    const std::shared_ptr<ui::ImageView> attachmentView;
    const std::shared_ptr<ui::ImageView> iconImageView;
    const std::shared_ptr<ui::ImageView> iconSubImageView;
    const std::shared_ptr<ui::Label> timeLabel;
    const std::shared_ptr<ui::Label> titleLabel;
    const std::shared_ptr<ui::Label> senderLabel;
    const std::shared_ptr<ui::Label> contentLabel;
    const std::shared_ptr<ui::VisualEffectView> blurEffectView;
    const std::shared_ptr<ui::View> titleAreaView;
    const std::shared_ptr<ui::View> contentAreaView;
    const std::shared_ptr<ui::View> timeAreaView;
    const std::shared_ptr<ui::View> whiteArea;
    std::shared_ptr<ui::ImageView> plateView;
    ui::LayoutConstraintPtr attachmentWidthConstraint, attachmentHeightConstraint;

private:
    void setupPlate();
    void setupTitleRow();
    void setupIconBeside();

    ChromePlayer player_;
    NotificationCardStyle style_;
};

}  // namespace velkaro
