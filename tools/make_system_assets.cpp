// Draws the system screens' pictures (the stopwatch's tab bar icons: world clock, alarms, stopwatch and
// timers) as PNGs at the phone's 3x scale:
//   make_system_assets <repo>/Velkaro/scenes/system/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

using picture_drawing::draw;

// Black on clear: the tab bar tints them.
const QColor ink(0, 0, 0);
constexpr double tabIcon = 28;

QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    const double angle = degreesFromTop * std::numbers::pi / 180;
    return {centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)};
}

void drawGlobe(QPainter& p) {
    const QPointF centre(14, 14);
    p.setPen(QPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 11, 11);
    p.drawEllipse(centre, 4.8, 11);
    p.drawLine(QPointF(14, 3), QPointF(14, 25));
    p.drawLine(QPointF(3, 14), QPointF(25, 14));
    p.drawLine(QPointF(5, 8.5), QPointF(23, 8.5));
    p.drawLine(QPointF(5, 19.5), QPointF(23, 19.5));
}

void drawAlarm(QPainter& p) {
    const QPointF centre(14, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Bells on the shoulders and two feet.
    p.drawEllipse(QPointF(6, 6), 4, 4);
    p.drawEllipse(QPointF(22, 6), 4, 4);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onCircle(centre, 9, 220), onCircle(centre, 12.5, 220));
    p.drawLine(onCircle(centre, 9, 140), onCircle(centre, 12.5, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 10, 10);
    // The hands cut out of the face.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -6));
    p.drawLine(centre, centre + QPointF(4, 2.5));
}

void drawStopwatch(QPainter& p) {
    const QPointF centre(14, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(11, 1.5, 6, 3), 1, 1);
    p.drawRect(QRectF(13, 3.5, 2, 3));
    p.save();
    p.translate(onCircle(centre, 11, 45));
    p.rotate(45);
    p.drawRoundedRect(QRectF(-1.5, -2.5, 3, 3.5), 0.8, 0.8);
    p.restore();
    p.drawEllipse(centre, 10.5, 10.5);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -7));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 1.6, 1.6);
}

void drawTimer(QPainter& p) {
    const QPointF centre(14, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    // An open ring, its gap at the top where the count starts.
    p.drawArc(QRectF(3, 3, 22, 22), 80 * 16, -340 * 16);
    for (int tick = 0; tick < 12; ++tick) {
        if (tick == 0) continue;
        p.drawLine(onCircle(centre, 7.5, tick * 30), onCircle(centre, 8.5, tick * 30));
    }
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, onCircle(centre, 6.5, 315));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, 1.8, 1.8);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_system_assets OUTDIR")) return refused;
    draw(QStringLiteral("globe"), tabIcon, tabIcon, drawGlobe);
    draw(QStringLiteral("alarm.fill"), tabIcon, tabIcon, drawAlarm);
    draw(QStringLiteral("stopwatch.fill"), tabIcon, tabIcon, drawStopwatch);
    draw(QStringLiteral("timer"), tabIcon, tabIcon, drawTimer);
    return picture_drawing::finish();
}
