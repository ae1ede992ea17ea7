#include "Velkaro/scenes/messages/conversation/messages_mouse_toolbar_view.h"

#include "platform/ui/layers/make.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double bandWidth = 390;
constexpr double bandHeight = 148;

ui::Image drawnBand() {
    return ui::Image::drawn({bandWidth, bandHeight}, 3, true, [](QPainter& painter) {
        QLinearGradient shade(0, 0, 0, bandHeight);
        shade.setColorAt(0, QColor(176, 186, 198));
        shade.setColorAt(1, QColor(60, 68, 82));
        painter.fillRect(QRectF(0, 0, bandWidth, bandHeight), shade);
    });
}

}  // namespace

ui::Image MessagesMouseToolbarView::picture(const ScreenLook& shown) {
    const ui::Image drawn = shown.optionalPicture(pictureName);
    return drawn.isNull() ? drawnBand() : drawn;
}

void MessagesMouseToolbarView::setUp() {
    ui::View::setUp();
    imageView_ = ui::make<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::ScaleToFill);
    titleLabel_ = ui::make<ui::Label>();
    titleLabel_->setText(QStringLiteral("Test"));
    titleLabel_->setTextColor(ui::Color::whiteColor());
    titleLabel_->setTextAlignment(ui::TextAlignment::Center);
    iconView_ = ui::make<ui::ImageView>();
    iconView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconView_->setClipsToBounds(true);
    iconView_->layer()->setCornerRadius(iconEdge / 2);
    addSubview(imageView_);
    addSubview(titleLabel_);
    addSubview(iconView_);
    setClipsToBounds(true);
}

void MessagesMouseToolbarView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    imageView_->setFrame(b);
    const double room = std::max(0.0, b.size.width - 2 * titleSideRoom);
    const ui::Size title = titleLabel_->sizeThatFits({room, b.size.height});
    const double width = std::min(room, title.width);
    const double midY = b.midY() + titleDrop;
    titleLabel_->setFrame({(b.size.width - width) / 2, midY - title.height / 2, width, title.height});
    iconView_->setFrame({b.size.width - iconInset - iconEdge, midY - iconEdge / 2, iconEdge, iconEdge});
}

}  // namespace velkaro
