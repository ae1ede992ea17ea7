// Draws the kit's call pictures (the audio route list's check marks, the newest look's button plate
// and its pressed state) as PNGs at the phone's 3× scale:
//   make_call_kit_assets <repo>/Velkaro/resources/kit
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

namespace {

using picture_drawing::draw;

void checkMark(QPainter& painter, double side, const QColor& colour) {
    QPainterPath path;
    path.moveTo(side * 0.2, side * 0.52);
    path.lineTo(side * 0.42, side * 0.74);
    path.lineTo(side * 0.8, side * 0.28);
    QPen pen(colour, side * 0.11);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, pen);
}

void plate(QPainter& painter, double side, const QColor& fill, const QColor& rim) {
    const QRectF disc(0.5, 0.5, side - 1, side - 1);
    painter.setPen(QPen(rim, 1));
    painter.setBrush(fill);
    painter.drawEllipse(disc);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_call_kit_assets OUTDIR")) return code;
    constexpr double markSide = 24;
    draw(QStringLiteral("audio_output_list_check"), markSide, markSide,
         [](QPainter& p) { checkMark(p, markSide, QColor(0, 122, 255)); });
    draw(QStringLiteral("audio_output_list_check_os16"), markSide, markSide,
         [](QPainter& p) { checkMark(p, markSide, Qt::white); });
    constexpr double buttonSide = 80;
    draw(QStringLiteral("call_button_bg_os27"), buttonSide, buttonSide,
         [](QPainter& p) { plate(p, buttonSide, QColor(255, 255, 255, 46), QColor(255, 255, 255, 90)); });
    draw(QStringLiteral("call_button_bg_tap_os27"), buttonSide, buttonSide,
         [](QPainter& p) { plate(p, buttonSide, QColor(255, 255, 255, 110), QColor(255, 255, 255, 160)); });
    return picture_drawing::finish();
}
