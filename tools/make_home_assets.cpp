// Draws the home screens' own pictures (the search pill's magnifier, the older one and the newer, thinner
// one) as PNGs at the phone's 3x scale:
//   make_home_assets <repo>/Velkaro/scenes/system/home/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPen>

namespace {

using picture_drawing::draw;

// White on clear: the pill shows them over its blur as they are.
const QColor ink(255, 255, 255);

// A lens and its handle in a square of side `side`, with the stroke the look draws.
void drawMagnifier(QPainter& p, double side, double stroke) {
    const double f = side / 16;
    p.setPen(QPen(ink, stroke * f, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6.8 * f, 6.8 * f), 5.2 * f, 5.2 * f);
    p.drawLine(QPointF(10.7 * f, 10.7 * f), QPointF(14.6 * f, 14.6 * f));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_home_assets OUTDIR")) return refused;
    draw(QStringLiteral("icon_home_search"), 14, 14, [](QPainter& p) { drawMagnifier(p, 14, 2.2); });
    draw(QStringLiteral("icon_home_search_os18"), 10, 10, [](QPainter& p) { drawMagnifier(p, 10, 2.0); });
    return picture_drawing::finish();
}
