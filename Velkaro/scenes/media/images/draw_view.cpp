#include "Velkaro/scenes/media/images/draw_view.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/views/event.h"

#include <QPainter>
#include <QPainterPath>

namespace velkaro {

void DrawView::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    touchGesture = OCTouchGestureRecognizer::create();
    const std::weak_ptr<DrawView> weak = std::static_pointer_cast<DrawView>(shared_from_this());
    touchGesture->touchesBeganBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches& touches, const ui::Event& event) {
        view.touchesBegan(touches, event);
    });
    touchGesture->touchesMovedBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches& touches, const ui::Event& event) {
        view.touchesMoved(touches, event);
    });
    touchGesture->touchesEndedBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches&, const ui::Event&) {
        view.currentDraw.reset();
    });
    addGestureRecognizer(touchGesture);
}

void DrawView::clear() {
    draws.clear();
    currentDraw.reset();
    setNeedsDisplay();
}

ui::Point DrawView::normalised(const ui::Touch& touch) const {
    const ui::Point at = touch.location(this);
    const ui::Size size = frame().size;
    return {size.width > 0 ? at.x / size.width : 0, size.height > 0 ? at.y / size.height : 0};
}

void DrawView::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
    if (event.allTouches().size() != 1 || touches.empty()) return;
    currentDraw = std::make_shared<Draw>();
    draws.push_back(currentDraw);
    lastLocation = normalised(*touches.front());
    setNeedsDisplay();
}

void DrawView::touchesMoved(const ui::Touches& touches, const ui::Event& event) {
    if (event.allTouches().size() != 1 || touches.empty()) return;
    const ui::Point location = normalised(*touches.front());
    if (currentDraw) currentDraw->lines.push_back({lastLocation, location});
    lastLocation = location;
    setNeedsDisplay();
}

void DrawView::draw(QPainter& painter, const ui::Rect&) {
    const ui::Size size = frame().size;
    QPen pen(brushColor.toQt(), brushSize, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& stroke : draws) {
        QPainterPath path;
        for (const Line& line : stroke->lines) {
            path.moveTo(line.startPoint.x * size.width, line.startPoint.y * size.height);
            path.lineTo(line.endPoint.x * size.width, line.endPoint.y * size.height);
        }
        painter.drawPath(path);
    }
}

}  // namespace velkaro
