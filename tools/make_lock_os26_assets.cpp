// Draws the pictures of the os26 lock screen as PNGs at the phone's 3× scale:
//   make_lock_os26_assets <repo>/Velkaro/scenes/lockscreen/os26/resources
// The island's Face ID runs at 60 frames a second in its 126 × 37 box ("dynamic_island_lock_faceid_os26_%03d"
// 0-39, the failed attempt "dynamic_island_failed_faceid_os26_%03d" 0-49 and its retry
// "dynamic_island_failed_faceid_retry_os26_%03d" 0-87, the open after Face ID
// "dynamic_island_unlock_faceid_os26_%03d" 0-39, the failed automatic unlock
// "dynamic_island_failed_unlock_os26_%03d" 0-45); the os27 clock digits "lock_time_digit_os27_" 0-9 and ":",
// the os27 camera shortcut and the rim of its glass circles, and the notification screens' wallpaper overlay.
// The ringing alarm on this lock screen: its bell "icon_alarm_os26_%03d" 0-55 (one swing at 60 frames a
// second), its clock digits "alarm_time_digit_" 0-9 and ":", the Snooze button at rest and pressed and the
// knob that slides to stop.
#include "platform/foundation/display.h"
#include "tools/picture_drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using picture_drawing::draw;

constexpr double islandWidth = 126, islandHeight = 37;

double eased(double p) { return 1 - std::pow(1 - std::clamp(p, 0.0, 1.0), 3); }

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return colour;
}

void capsule(QPainter& painter) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, islandWidth, islandHeight), islandHeight / 2, islandHeight / 2);
    painter.fillPath(path, Qt::black);
}

// The Face ID mark: four corner brackets around two eyes and a smile, `size` points wide, centred on (cx, cy);
// `scan` from 0 to 1 sweeps a light line down it.
void faceMark(QPainter& painter, double cx, double cy, double size, const QColor& ink, double scan = -1) {
    const double half = size / 2, arm = size * 0.28;
    painter.setPen(QPen(ink, std::max(size * 0.09, 0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            const QPointF corner(cx + sx * half, cy + sy * half);
            painter.drawPolyline(QPolygonF({QPointF(corner.x(), corner.y() - sy * arm), corner, QPointF(corner.x() - sx * arm, corner.y())}));
        }
    }
    const double eye = size * 0.14;
    painter.drawLine(QPointF(cx - eye, cy - eye), QPointF(cx - eye, cy - eye * 0.4));
    painter.drawLine(QPointF(cx + eye, cy - eye), QPointF(cx + eye, cy - eye * 0.4));
    painter.drawArc(QRectF(cx - eye * 1.3, cy - eye * 0.2, eye * 2.6, eye * 2), 200 * 16, 140 * 16);
    if (scan < 0 || scan > 1) return;
    const double y = cy - half + scan * size;
    QLinearGradient line(cx - half, y, cx + half, y);
    line.setColorAt(0, withAlpha(ink, 0));
    line.setColorAt(0.5, ink);
    line.setColorAt(1, withAlpha(ink, 0));
    painter.setPen(QPen(QBrush(line), 1));
    painter.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
}

// The island padlock of the os26 unlock; `open` lifts the shackle.
void padlock(QPainter& painter, double cx, double cy, double size, double open, const QColor& colour) {
    const QRectF body(cx - size / 2, cy - size * 0.15, size, size * 0.72);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, size * 0.16, size * 0.16);
    painter.fillPath(bodyPath, colour);
    const double shackle = size * 0.62, lift = open * size * 0.3;
    const double left = cx - shackle / 2, top = body.top() - size * 0.55 - lift;
    QPainterPath path;
    path.moveTo(left, body.top() + 1);
    path.lineTo(left, top + shackle / 2);
    path.arcTo(QRectF(left, top, shackle, shackle), 180, -180);
    path.lineTo(left + shackle, open > 0 ? top + shackle / 2 + size * 0.12 : body.top() + 1);
    painter.setPen(QPen(colour, size * 0.16, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
}

void islandFrame(const char* format, int index, const std::function<void(QPainter&)>& body) {
    draw(QString::asprintf(format, index), islandWidth, islandHeight,
         [&](QPainter& painter) {
             capsule(painter);
             body(painter);
         },
         picture_drawing::Storage::palette);
}

void faceIDFrames() {
    const double cx = islandWidth / 2, cy = islandHeight / 2;
    // The mark grows in and scans once.
    for (int index = 0; index <= 39; ++index) {
        islandFrame("dynamic_island_lock_faceid_os26_%03d", index, [&](QPainter& painter) {
            const double grow = eased(index / 14.0);
            faceMark(painter, cx, cy, 22 * (0.5 + 0.5 * grow), withAlpha(Qt::white, grow), (index - 12) / 27.0);
        });
    }
    // Not recognised: the mark shakes its head and fades.
    for (int index = 0; index <= 49; ++index) {
        islandFrame("dynamic_island_failed_faceid_os26_%03d", index, [&](QPainter& painter) {
            const double p = index / 49.0;
            const double shake = std::sin(p * 6 * M_PI) * 6 * (1 - p);
            faceMark(painter, cx + shake, cy, 22, withAlpha(QColor(255, 90, 80), 1 - eased((p - 0.7) / 0.3)));
        });
    }
    // The retry: the mark comes back and scans twice.
    for (int index = 0; index <= 87; ++index) {
        islandFrame("dynamic_island_failed_faceid_retry_os26_%03d", index, [&](QPainter& painter) {
            const double grow = eased(index / 14.0);
            const double scan = std::fmod(std::max(index - 14, 0) / 37.0, 1.0);
            faceMark(painter, cx, cy, 22, withAlpha(Qt::white, grow), index >= 14 ? scan : -1);
        });
    }
    // Recognised: the mark gives way to a padlock that opens and shrinks away.
    for (int index = 0; index <= 39; ++index) {
        islandFrame("dynamic_island_unlock_faceid_os26_%03d", index, [&](QPainter& painter) {
            const double p = index / 39.0;
            if (p < 0.3) {
                faceMark(painter, cx, cy, 22, withAlpha(Qt::white, 1 - p / 0.3));
                return;
            }
            const double open = eased((p - 0.3) / 0.35), fade = eased((p - 0.75) / 0.25);
            padlock(painter, cx, cy + 2, 14 * (1 - 0.5 * fade), open, withAlpha(Qt::white, 1 - fade));
        });
    }
    // The automatic unlock fails: the shut padlock shakes.
    for (int index = 0; index <= 45; ++index) {
        islandFrame("dynamic_island_failed_unlock_os26_%03d", index, [&](QPainter& painter) {
            const double p = index / 45.0;
            padlock(painter, cx + std::sin(p * 5 * M_PI) * 7 * (1 - p), cy + 2, 14, 0, Qt::white);
        });
    }
}

void stillPictures() {
    // The os27 clock: heavier and a little taller than the os26 digits.
    for (const QString& character : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral(":")}) {
        const double width = character == QStringLiteral(":") ? 24 : character == QStringLiteral("1") ? 44 : 58;
        draw(QStringLiteral("lock_time_digit_os27_") + character, width, 93, [&](QPainter& painter) {
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(110);
            font.setWeight(QFont::Bold);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(0, -10, width, 112), Qt::AlignCenter, character);
        });
    }
    draw(QStringLiteral("lock_camera_iphonex_os27"), 28, 28, [](QPainter& painter) {
        QPainterPath camera;
        camera.addRoundedRect(QRectF(1.5, 8, 25, 16.5), 4, 4);
        camera.addRoundedRect(QRectF(9, 4.5, 10, 5), 1.5, 1.5);
        QPainterPath lens;
        lens.addEllipse(QPointF(14, 16), 5, 5);
        painter.fillPath(camera.subtracted(lens), Qt::white);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(14, 16), 3, 3);
    });
    // The light catching the rim of a glass circle, brightest at the top left.
    draw(QStringLiteral("lock_shortcut_edge_os27"), 59, 59, [](QPainter& painter) {
        QConicalGradient rim(29.5, 29.5, 135);
        rim.setColorAt(0, QColor(255, 255, 255, 200));
        rim.setColorAt(0.25, QColor(255, 255, 255, 40));
        rim.setColorAt(0.5, QColor(255, 255, 255, 140));
        rim.setColorAt(0.75, QColor(255, 255, 255, 40));
        rim.setColorAt(1, QColor(255, 255, 255, 200));
        painter.setPen(QPen(QBrush(rim), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(0.6, 0.6, 57.8, 57.8));
    });
    // Darkens the wallpaper under a stack of notifications, more towards the bottom.
    draw(QStringLiteral("bg_overlay_notification_os26"), 39, 84, [](QPainter& painter) {
        QLinearGradient shade(0, 0, 0, 84);
        shade.setColorAt(0, QColor(0, 0, 0, 20));
        shade.setColorAt(1, QColor(0, 0, 0, 140));
        painter.fillRect(QRectF(0, 0, 39, 84), shade);
    });
}

void alarmPictures() {
    constexpr int frames = 56;
    constexpr double bellSide = 36;
    const QColor orange(255, 149, 0);
    for (int frame = 0; frame < frames; ++frame) {
        // The bell rings twice a cycle, in swings that die away over its first half.
        const double t = double(frame) / frames;
        const double swing = t < 0.5 ? 24 * std::sin(t * 8 * M_PI) * (1 - 2 * t) : 0;
        draw(QString::asprintf("icon_alarm_os26_%03d", frame), bellSide, bellSide, [&](QPainter& painter) {
            painter.translate(bellSide / 2, 4);
            painter.rotate(swing);
            QPainterPath bell;
            bell.moveTo(0, 2);
            bell.cubicTo(9, 2, 11, 10, 11, 17);
            bell.lineTo(14, 25);
            bell.lineTo(-14, 25);
            bell.lineTo(-11, 17);
            bell.cubicTo(-11, 10, -9, 2, 0, 2);
            painter.fillPath(bell, orange);
            painter.setPen(Qt::NoPen);
            painter.setBrush(orange);
            painter.drawEllipse(QPointF(0, 28.5), 3.5, 3.5);
            painter.drawEllipse(QPointF(0, 1.5), 2, 2);
        }, picture_drawing::Storage::palette);
    }
    for (const QString& character : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral(":")}) {
        const double width = character == QStringLiteral(":") ? 22 : character == QStringLiteral("1") ? 40 : 54;
        draw(QStringLiteral("alarm_time_digit_") + character, width, 80, [&](QPainter& painter) {
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(96);
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 235));
            painter.drawText(QRectF(0, -10, width, 100), Qt::AlignCenter, character);
        });
    }
    constexpr double buttonSide = 80;
    for (const auto& [name, fill] : {std::pair{"button_alarm_normal_os26", QColor(255, 159, 10, 235)},
                                     std::pair{"button_alarm_highlighted_os26", QColor(204, 122, 0, 235)}}) {
        draw(QString::fromLatin1(name), buttonSide, buttonSide, [fill = fill](QPainter& painter) {
            // The corners fit in the 26-point caps, so the middle tiles seamlessly.
            QPainterPath pill;
            pill.addRoundedRect(QRectF(0.5, 0.5, buttonSide - 1, buttonSide - 1), 24, 24);
            painter.fillPath(pill, fill);
            painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
            painter.drawPath(pill);
        });
    }
    draw(QStringLiteral("button_alarm_slide_os26"), buttonSide, buttonSide, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawEllipse(QRectF(4, 4, 72, 72));
        // A stop square in the knob.
        painter.setBrush(QColor(28, 28, 30));
        painter.drawRoundedRect(QRectF(30, 30, 20, 20), 3, 3);
    });
}

}  // namespace

int main(int argc, char** argv) {
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_lock_os26_assets <repo>/Velkaro/scenes/lockscreen/os26/resources")) return refused;
    faceIDFrames();
    stillPictures();
    alarmPictures();
    return picture_drawing::finish();
}
