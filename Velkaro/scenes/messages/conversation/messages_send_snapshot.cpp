/*
 * Draws a view's layer into a picture of its own, for both entry points through one helper. They
 * differ in what comes first: toImage takes the layer as it stands and can shift it, while
 * toImage2 lays the view out and does not shift.
 */
#include "Velkaro/scenes/messages/conversation/messages_send_snapshot.h"

#include "platform/ui/rendering/renderer.h"
#include "platform/ui/views/view.h"

#include <QPainter>

namespace velkaro {

namespace {

std::optional<ui::Image> drawnLayer(const ui::View& view, ui::Point offset) {
    const ui::Size size = view.frame().size;
    if (!(size.width > 0) || !(size.height > 0)) return std::nullopt;
    // The screen's scale, as the view draws at it.
    const double scale = view.traitCollection().displayScale;
    const QImage layer = ui::Renderer::snapshot(*view.layer(), scale);
    const ui::Rect bounds = view.bounds();
    // The canvas does not grow with the offset: a 20 wide view moved by 5 loses its last 5
    // columns.
    return ui::Image::drawn(size, scale, false, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(QRectF(0, 0, bounds.size.width, bounds.size.height), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QRectF(offset.x, offset.y, bounds.size.width, bounds.size.height), layer);
    });
}

}  // namespace

std::optional<ui::Image> toImage(const ui::View& view, ui::Point offset) { return drawnLayer(view, offset); }

std::optional<ui::Image> toImage2(ui::View& view) {
    view.layoutIfNeeded();
    return drawnLayer(view, {0, 0});
}

}  // namespace velkaro
