// Draws the scene kit's pictures (the tracking mark, the back chevrons of Messages and Mail, the
// os27 search bars' microphone) as PNGs at the phone's 3× scale:
//   make_scene_kit_assets <repo>/Velkaro/scenes/kit/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

namespace {

// A square target a camera tracker locks on to: a solid frame around a solid core, the gap between them
// clear, so every mark shows eight sharp corners in its tint over whatever lies beneath. Only the shape
// counts: the marks show it as a template in their tint.
void trackingMark(QPainter& painter, double side) {
    const double frame = side * 0.18, core = side * 0.32;
    QPainterPath shape;
    shape.setFillRule(Qt::OddEvenFill);
    shape.addRect(0, 0, side, side);
    shape.addRect(frame, frame, side - 2 * frame, side - 2 * frame);
    shape.addRect(core, core, side - 2 * core, side - 2 * core);
    painter.fillPath(shape, Qt::black);
}

// The blue back chevron of the navigation bars, its tip at the left.
void backChevron(QPainter& painter, QPointF tip, double height, double depth, double width) {
    painter.setPen(QPen(QColor(0, 122, 255), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(tip.x() + depth, tip.y() - height / 2), tip, QPointF(tip.x() + depth, tip.y() + height / 2)}));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_scene_kit_assets OUTDIR")) return code;
    constexpr double markSide = 100;
    picture_drawing::draw(QStringLiteral("solid_color_track"), markSide, markSide,
                          [](QPainter& p) { trackingMark(p, markSide); });
    picture_drawing::draw(QStringLiteral("messages_navigation_back"), 13, 22,
                          [](QPainter& p) { backChevron(p, {2, 11}, 18, 9, 3); });
    picture_drawing::draw(QStringLiteral("messages_navigation_back_os17"), 13, 22,
                          [](QPainter& p) { backChevron(p, {2.5, 11}, 17, 8.5, 2.6); });
    // The os27 search bars' dictation microphone (the phone lists and Messages), in the search glass's grey: a capsule over a cradle and stem.
    picture_drawing::draw(QStringLiteral("recents_dictation_os27"), 17, 22, [](QPainter& p) {
        const QColor grey(142, 142, 147);
        p.setPen(Qt::NoPen);
        p.setBrush(grey);
        p.drawRoundedRect(QRectF(5, 1, 7, 12.5), 3.5, 3.5);
        p.setPen(QPen(grey, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.2, 3.5, 12.6, 13), 180 * 16, 180 * 16);
        p.drawLine(QPointF(8.5, 16.5), QPointF(8.5, 20.5));
    });
    return picture_drawing::finish();
}
