// Draws the scene kit's pictures (the tracking mark) as PNGs at the phone's 3× scale:
//   make_scene_kit_assets <repo>/Velkaro/scenes/kit/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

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

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_scene_kit_assets OUTDIR")) return code;
    constexpr double markSide = 100;
    picture_drawing::draw(QStringLiteral("solid_color_track"), markSide, markSide,
                          [](QPainter& p) { trackingMark(p, markSide); });
    return picture_drawing::finish();
}
