#include "Velkaro/scenes/messages/conversation/messages_one_line_title.h"

#include "Velkaro/uikit/image_attachment_string.h"
#include "platform/ui/images/symbol.h"

#include <QPainter>

namespace velkaro {

namespace {

constexpr double titleSize = 18;
constexpr double arrowSize = 11;
const ui::Color arrowColor{0.56, 0.56, 0.58, 1};

// Drawn in its colour: a text attachment shows its picture as it is.
ui::Image smallArrow() {
    const ui::Image symbol = ui::Symbol::image(QStringLiteral("chevron.right"), {.pointSize = arrowSize, .weight = ui::FontWeight::Semibold});
    if (symbol.isNull()) return {};
    const ui::Size size = symbol.size();
    // A little room before the arrow, so it does not touch the name.
    return ui::Image::drawn({size.width + 4, size.height}, 3, false,
                            [&](QPainter& painter) { symbol.draw(painter, {4, 0, size.width, size.height}, arrowColor); });
}

}  // namespace

void setOneLineTitle(ui::Label& label, const QString& name, const ui::Color& color) {
    label.setFont(ui::Font::systemFont(titleSize, ui::FontWeight::Semibold));
    label.setTextColor(color);
    label.setText(name);
    appendImage(label, smallArrow());
}

}  // namespace velkaro
