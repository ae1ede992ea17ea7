/*
 * Builds bar items and icon views for the mail screens from system symbols or from pictures found
 * through a look. Template pictures give only their shape and take their colour from the tint. A
 * picture that is not found leads to an item or view without an image, not to a null pointer.
 */
#include "Velkaro/scenes/media/mail/mail_bar_items.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <QPainter>

namespace velkaro {

namespace {

// A 20 by 10 picture becomes 26 by 13.
constexpr double templateGrowth = 1.3;

}  // namespace

std::shared_ptr<ui::BarButtonItem> symbolItem(const QString& symbol) {
    return ui::BarButtonItem::withImage(ui::Symbol::image(symbol));
}

std::shared_ptr<ui::BarButtonItem> boldSymbolItem(const QString& symbol) {
    auto item = ui::BarButtonItem::withImage(ui::Symbol::image(symbol, {.weight = ui::FontWeight::Semibold}));
    item->setTintColor(ui::Color::black());
    return item;
}

std::shared_ptr<ui::BarButtonItem> squareImageItem(const ui::Image& picture, double side) {
    auto button = ui::make<ui::Button>(ui::Rect{0, 0, side, side}, ui::ButtonType::Custom);
    button->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->setImage(picture, ui::ControlStateNormal);
    return ui::BarButtonItem::withCustomView(button);
}

std::shared_ptr<ui::BarButtonItem> scaledTemplateItem(const ScreenLook& look, const QString& name, const ui::Color& tint) {
    const ui::Image picture = look.picture(name);
    auto item = ui::BarButtonItem::withImage({});
    item->setTintColor(tint);
    // The tint is already set, so an image given to the item later would still take it.
    if (picture.isNull()) return item;
    const ui::Size size = picture.size();
    const ui::Size grown{size.width * templateGrowth, size.height * templateGrowth};
    // Drawn at the picture's own scale: 20 points at scale 2 become 26 points, or 52 pixels.
    const ui::Image drawn = ui::Image::drawn(grown, picture.scale(), false, [&](QPainter& painter) {
        painter.drawImage(QRectF(0, 0, grown.width, grown.height), picture.pixels());
    });
    item->setImage(drawn.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    return item;
}

std::shared_ptr<ui::ImageView> templateIconView(const ScreenLook& look, const QString& name, double height) {
    const ui::Image picture = look.picture(name);
    auto view = ui::make<ui::ImageView>();
    view->setTintColor(ui::Color::black());
    view->setContentMode(ui::ContentMode::ScaleAspectFit);
    double width = 0;
    if (!picture.isNull()) {
        view->setImage(picture.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
        // A 40 by 20 picture at height 30 becomes 60 wide. Zero height is kept out of the
        // division, and the width then stays 0.
        if (picture.size().height > 0) width = height * picture.size().width / picture.size().height;
    }
    view->setFrame({0, 0, width, height});
    return view;
}

}  // namespace velkaro
