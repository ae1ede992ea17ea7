/*
 * Draws the back chevron and a round badge side by side on one canvas as high as the chevron, then
 * erases the count from the badge. Everything is painted black because a template picture keeps
 * only its coverage; the colour comes from the tint later. The canvas grows with the measured
 * text.
 */
#include "Velkaro/scenes/messages/conversation/messages_back_badge_image.h"

#include "platform/ui/images/symbol.h"
#include "platform/ui/values/font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double badgeX = 28.33;
constexpr double badgeHeight = 19;
constexpr double badgeTextPadding = 12;
constexpr double trailingRoom = 10.67;
constexpr double chevronX = 6;
constexpr double displayScale = 3;

}  // namespace

std::optional<ui::Image> makeBackBadgeImage(const QString& text) {
    const ui::Image chevron = ui::Symbol::image(QStringLiteral("chevron.backward"),
                                                {.pointSize = 17, .weight = ui::FontWeight::Semibold, .scale = ui::SymbolScale::Large});
    if (chevron.isNull()) return std::nullopt;
    const ui::Font font = ui::Font::systemFont(12, ui::FontWeight::Medium);
    const QFontMetricsF metrics(font.qFont(), ui::textLayoutDevice());
    const double textWidth = metrics.horizontalAdvance(text), textHeight = metrics.height();
    const ui::Size chevronSize = chevron.size();
    // Never narrower than it is high, so a single digit sits in a circle. At that minimum the
    // canvas is 28.33 + 19 + 10.67 = 58 points wide.
    const double badgeWidth = std::max(badgeTextPadding + textWidth, badgeHeight);
    const QRectF badge(badgeX, (chevronSize.height - badgeHeight) / 2, badgeWidth, badgeHeight);
    const ui::Size canvas{badgeX + badgeWidth + trailingRoom, chevronSize.height};
    const ui::Image drawn = ui::Image::drawn(canvas, displayScale, false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        chevron.draw(painter, {chevronX, 0, chevronSize.width, chevronSize.height}, ui::Color::black());
        QPainterPath rounded;
        rounded.addRoundedRect(badge, badgeHeight / 2, badgeHeight / 2);
        // The badge must be filled before the text is drawn, since the erasing mode needs
        // something beneath it to remove.
        painter.fillPath(rounded, Qt::black);
        // The count is cut out of the badge, so the bar's tint shows it as a hole.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setFont(font.qFont());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(badge.center().x() - textWidth / 2, badge.center().y() - textHeight / 2, textWidth, textHeight),
                         Qt::AlignCenter, text);
    });
    return drawn.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
}

}  // namespace velkaro
