// Draws the system screens' pictures (the stopwatch's tab bar icons: world clock, alarms, stopwatch and
// timers; the power-off sliders' knob, cancel and Findable icons) as PNGs at the phone's 3x scale:
//   make_system_assets <repo>/Velkaro/scenes/system/resources
#include "picture_drawing.h"

#include <QFont>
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

const QColor powerRed(255, 59, 48);
const QColor white(255, 255, 255);
const QColor findGrey(212, 212, 212);

void drawPower(QPainter& p) {
    p.setPen(QPen(powerRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring opens at the top where the bar stands.
    p.drawArc(QRectF(4, 5, 22, 22), 125 * 16, 290 * 16);
    p.drawLine(QPointF(15, 2.5), QPointF(15, 14));
}

void drawMedicalID(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(powerRed);
    for (int arm = 0; arm < 3; ++arm) {
        p.save();
        p.translate(15, 15);
        p.rotate(arm * 60);
        p.drawRoundedRect(QRectF(-2.6, -12, 5.2, 24), 1.2, 1.2);
        p.restore();
    }
}

void drawSos(QPainter& p) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(white);
    p.drawText(QRectF(0, 0, 52, 28), Qt::AlignCenter, QStringLiteral("SOS"));
}

void drawClose(QPainter& p) {
    p.setPen(QPen(white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(22, 22));
    p.drawLine(QPointF(22, 4), QPointF(4, 22));
}

void drawFind(QPainter& p) {
    const QPointF centre(8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(findGrey, 1.2));
    p.drawEllipse(centre, 6.8, 6.8);
    p.drawEllipse(centre, 3.8, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(findGrey);
    p.drawEllipse(centre, 1.6, 1.6);
}

void drawDisclosure(QPainter& p) {
    p.setPen(QPen(findGrey, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 2), QPointF(7, 7.5), QPointF(2, 13)}));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_system_assets OUTDIR")) return refused;
    draw(QStringLiteral("globe"), tabIcon, tabIcon, drawGlobe);
    draw(QStringLiteral("alarm.fill"), tabIcon, tabIcon, drawAlarm);
    draw(QStringLiteral("stopwatch.fill"), tabIcon, tabIcon, drawStopwatch);
    draw(QStringLiteral("timer"), tabIcon, tabIcon, drawTimer);
    // The power-off sliders: the knobs' icons as the knob colours want them, the cancel cross, the Findable line.
    draw(QStringLiteral("icon_power_off_power"), 30, 30, drawPower);
    draw(QStringLiteral("icon_power_off_medical_id"), 30, 30, drawMedicalID);
    draw(QStringLiteral("icon_power_off_sos"), 52, 28, drawSos);
    draw(QStringLiteral("icon_power_off_close"), 26, 26, drawClose);
    draw(QStringLiteral("icon_power_off_find"), 16, 16, drawFind);
    draw(QStringLiteral("icon_power_off_disclosure"), 9, 15, drawDisclosure);
    return picture_drawing::finish();
}
