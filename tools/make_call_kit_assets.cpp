// Draws the kit's call pictures (the audio route list's check marks, the newest look's button plate
// and its pressed state, the FaceTime caller's initials backgrounds) as PNGs at the phone's 3× scale:
//   make_call_kit_assets <repo>/Velkaro/resources/kit
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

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

// The disc behind a FaceTime caller's initials: a grey that darkens downwards; the newest look adds a
// soft light high on the disc.
void initialsDisc(QPainter& painter, double side, const QColor& top, const QColor& bottom, bool lit) {
    const QRectF disc(0, 0, side, side);
    QLinearGradient shade(0, 0, 0, side);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(disc);
    if (!lit) return;
    QRadialGradient light(side / 2, side * 0.3, side * 0.55);
    light.setColorAt(0, QColor(255, 255, 255, 56));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(light);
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
    constexpr double discSide = 40;
    draw(QStringLiteral("icon_background_initial_facetime_os17"), discSide, discSide,
         [](QPainter& p) { initialsDisc(p, discSide, QColor(0x9D, 0xA2, 0xAB), QColor(0x6C, 0x71, 0x7A), false); });
    draw(QStringLiteral("icon_background_initial_facetime_os26"), discSide, discSide,
         [](QPainter& p) { initialsDisc(p, discSide, QColor(0xB4, 0xB8, 0xC1), QColor(0x7A, 0x7F, 0x89), true); });
    return picture_drawing::finish();
}
