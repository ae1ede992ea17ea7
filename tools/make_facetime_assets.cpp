// Draws the pictures of the calls family's own screens beside the incoming call and the call in
// progress (for now the failed call's cancel button) as PNGs at the phone's 3× scale:
//   make_facetime_assets <repo>/Velkaro/scenes/calls/common/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPen>

namespace {

using picture_drawing::draw;

const QColor cancelGrey(255, 255, 255, 64);
const QColor white(255, 255, 255);

// A translucent disc with a cross, the size of the call buttons beside it.
void cancelButton(const QString& name, double side) {
    draw(name, side, side, [side](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(cancelGrey);
        p.drawEllipse(QRectF(0, 0, side, side));
        QPen pen(white, side * 0.06);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const double near = side * 0.36, far = side * 0.64;
        p.drawLine(QPointF(near, near), QPointF(far, far));
        p.drawLine(QPointF(far, near), QPointF(near, far));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_facetime_assets OUTDIR")) return code;
    cancelButton(QStringLiteral("button_call_failed_cancel"), 76);
    return picture_drawing::finish();
}
