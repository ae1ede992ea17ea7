// Draws the pictures of the player's overlays (banners, call pop-ups, island charging, the chroma panel)
// as PNGs at the phone's 3× scale:
//   make_chrome_assets <repo>/Velkaro/resources/overlays
// Frame sequences are generated here too: the 32 collapse frames of the island's charging banner,
// the 49 opening and closing frames of the island's call banner for both island sizes, and the 37 frames
// of the island's padlock that appears, holds and opens as the phone unlocks.
#include "picture_drawing.h"
#include "platform/foundation/display.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <tuple>

namespace {

using picture_drawing::draw;

void capsule(QPainter& painter, const QRectF& rect, const QColor& colour) {
    QPainterPath path;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, colour);
}

// A telephone handset, in a box of the given size centred on (cx, cy), turned by degrees.
void handset(QPainter& painter, double cx, double cy, double size, double degrees, const QColor& colour) {
    painter.save();
    painter.translate(cx, cy);
    painter.rotate(degrees);
    const double s = size / 24;
    painter.scale(s, s);
    QPainterPath path;
    path.moveTo(-8.5, -9.5);
    path.cubicTo(-6, -11, -4.6, -10.6, -3.8, -8.6);
    path.lineTo(-2.6, -5.6);
    path.cubicTo(-2, -4.2, -2.6, -3.2, -3.8, -2.4);
    path.cubicTo(-2.6, 0.6, -0.6, 2.6, 2.4, 3.8);
    path.cubicTo(3.2, 2.6, 4.2, 2, 5.6, 2.6);
    path.lineTo(8.6, 3.8);
    path.cubicTo(10.6, 4.6, 11, 6, 9.5, 8.5);
    path.cubicTo(7.5, 11.5, 3, 11, -2.5, 6.5);
    path.cubicTo(-8, 2, -12.5, -5, -8.5, -9.5);
    path.closeSubpath();
    painter.fillPath(path, colour);
    painter.restore();
}

void videoCamera(QPainter& painter, double cx, double cy, double size, const QColor& colour) {
    QPainterPath body;
    body.addRoundedRect(QRectF(cx - size * 0.5, cy - size * 0.3, size * 0.65, size * 0.6), size * 0.12, size * 0.12);
    QPainterPath lens;
    lens.moveTo(cx + size * 0.2, cy - size * 0.08);
    lens.lineTo(cx + size * 0.5, cy - size * 0.28);
    lens.lineTo(cx + size * 0.5, cy + size * 0.28);
    lens.lineTo(cx + size * 0.2, cy + size * 0.08);
    lens.closeSubpath();
    painter.fillPath(body, colour);
    painter.fillPath(lens, colour);
}

void speaker(QPainter& painter, double cx, double cy, double size, bool on, const QColor& colour) {
    QPainterPath cone;
    cone.moveTo(cx - size * 0.45, cy - size * 0.14);
    cone.lineTo(cx - size * 0.25, cy - size * 0.14);
    cone.lineTo(cx - size * 0.02, cy - size * 0.38);
    cone.lineTo(cx - size * 0.02, cy + size * 0.38);
    cone.lineTo(cx - size * 0.25, cy + size * 0.14);
    cone.lineTo(cx - size * 0.45, cy + size * 0.14);
    cone.closeSubpath();
    painter.fillPath(cone, colour);
    QPen pen(colour, size * 0.07, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    if (on) {
        for (double radius : {size * 0.18, size * 0.32}) {
            painter.drawArc(QRectF(cx + 0.02 * size - radius, cy - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
        }
    } else {
        painter.drawLine(QPointF(cx + size * 0.12, cy - size * 0.14), QPointF(cx + size * 0.4, cy + size * 0.14));
        painter.drawLine(QPointF(cx + size * 0.4, cy - size * 0.14), QPointF(cx + size * 0.12, cy + size * 0.14));
    }
    painter.setPen(Qt::NoPen);
}

void circleButton(const QString& name, const QColor& fill, const std::function<void(QPainter&, double)>& glyph) {
    const double size = 42;
    draw(name, size, size, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(0, 0, size, size));
        glyph(painter, size);
    });
}

void callIcons() {
    const QColor red(0xFF, 0x3B, 0x30), green(0x34, 0xC7, 0x59), grey(255, 255, 255, 64), white(Qt::white);
    const auto hung = [&](QPainter& p, double s) { handset(p, s / 2, s / 2, s * 0.55, 135, white); };
    const auto call = [&](QPainter& p, double s) { handset(p, s / 2, s / 2, s * 0.5, 0, white); };
    circleButton(QStringLiteral("icon_incoming_popup_hung"), red, hung);
    circleButton(QStringLiteral("icon_incoming_popup_call"), green, call);
    circleButton(QStringLiteral("icon_incoming_popup_hung_facetime"), red, hung);
    circleButton(QStringLiteral("icon_incoming_popup_call_video"), green,
                 [&](QPainter& p, double s) { videoCamera(p, s / 2, s / 2, s * 0.5, white); });
    circleButton(QStringLiteral("icon_incoming_popup_volume"), grey,
                 [&](QPainter& p, double s) { speaker(p, s / 2, s / 2, s * 0.55, true, white); });
    circleButton(QStringLiteral("icon_incoming_popup_volume_off_os17"), grey,
                 [&](QPainter& p, double s) { speaker(p, s / 2, s / 2, s * 0.55, false, white); });
    circleButton(QStringLiteral("icon_incoming_popup_volume_on_os17"), QColor(Qt::white),
                 [&](QPainter& p, double s) { speaker(p, s / 2, s / 2, s * 0.55, true, QColor(Qt::black)); });
}

// An app icon: a rounded square in the app's colour with its glyph.
void appIcons() {
    const double size = 60;
    const auto square = [size](QPainter& painter, const QColor& top, const QColor& bottom) {
        QLinearGradient gradient(0, 0, 0, size);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, size, size), size * 0.225, size * 0.225);
        painter.fillPath(path, gradient);
    };
    draw(QStringLiteral("Phone"), size, size, [&](QPainter& painter) {
        square(painter, QColor(0x5B, 0xF6, 0x75), QColor(0x0C, 0xBD, 0x2A));
        handset(painter, size / 2, size / 2, size * 0.6, 0, Qt::white);
    });
    draw(QStringLiteral("Messages"), size, size, [&](QPainter& painter) {
        square(painter, QColor(0x5B, 0xF6, 0x75), QColor(0x0C, 0xBD, 0x2A));
        QPainterPath bubble;
        bubble.addEllipse(QRectF(size * 0.16, size * 0.2, size * 0.68, size * 0.52));
        QPainterPath tail;
        tail.moveTo(size * 0.26, size * 0.6);
        tail.lineTo(size * 0.2, size * 0.8);
        tail.lineTo(size * 0.42, size * 0.68);
        tail.closeSubpath();
        painter.fillPath(bubble.united(tail), Qt::white);
    });
}

void bannerPictures() {
    // The light plate of the newest look: a soft white card with a faint edge and a shadow below; its cap
    // insets (24, 28, 34, 28) keep the corners whole when it stretches.
    // The banner tiles this plate's middle (caps 24 top, 28 sides, 34 bottom): every corner, the
    // shadow's included, ends inside the caps, or each tile would repeat a sliver of it as a seam.
    draw(QStringLiteral("notification_overlay_plate_os27"), 80, 80, [](QPainter& painter) {
        for (int i = 0; i < 8; ++i) {
            QPainterPath shadow;
            const double radius = 22 - i * 0.4;
            shadow.addRoundedRect(QRectF(4 - i * 0.4, 1 + i * 0.4, 72 + i * 0.8, 68 + i * 0.8), radius, radius);
            painter.fillPath(shadow, QColor(0, 0, 0, 6));
        }
        QPainterPath plate;
        plate.addRoundedRect(QRectF(4, 1, 72, 68), 22, 22);
        painter.fillPath(plate, QColor(255, 255, 255, 90));
        painter.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
        painter.drawPath(plate);
    });
    for (const auto& [word, colour] : {std::pair{QStringLiteral("white"), QColor(255, 255, 255, 230)},
                                       std::pair{QStringLiteral("black"), QColor(0, 0, 0, 200)}}) {
        draw(QStringLiteral("notification_overlay_grabber_%1_os27").arg(word), 36, 5,
             [colour](QPainter& painter) { capsule(painter, QRectF(0, 0, 36, 5), colour); });
    }
}

// The battery of the charging banner at a level bucket, green (or red for the low buckets).
void batteryPicture(const QString& name, int level, const QColor& fill) {
    draw(name, 110.0 / 3, 52.0 / 3, [&](QPainter& painter) {
        const QRectF body(0.5, 0.5, 32.5, 16.3);
        QPainterPath outline;
        outline.addRoundedRect(body, 5, 5);
        painter.fillPath(outline, QColor(255, 255, 255, 70));
        QPainterPath level_;
        const double inner = (body.width() - 3) * level / 100.0;
        level_.addRoundedRect(QRectF(body.x() + 1.5, body.y() + 1.5, std::max(2.5, inner), body.height() - 3), 3.5, 3.5);
        painter.fillPath(level_, fill);
        QPainterPath cap;
        cap.addRoundedRect(QRectF(34, 6, 2.4, 5.6), 1.2, 1.2);
        painter.fillPath(cap, QColor(255, 255, 255, 110));
        QPainterPath bolt;
        const double cx = body.center().x(), cy = body.center().y();
        bolt.moveTo(cx + 1.2, cy - 7);
        bolt.lineTo(cx - 4.2, cy + 1);
        bolt.lineTo(cx - 0.4, cy + 1);
        bolt.lineTo(cx - 1.2, cy + 7);
        bolt.lineTo(cx + 4.2, cy - 1);
        bolt.lineTo(cx + 0.4, cy - 1);
        bolt.closeSubpath();
        painter.fillPath(bolt, Qt::white);
    });
}

void chargingPictures() {
    const double width = 1075.0 / 3, height = 110.0 / 3;
    draw(QStringLiteral("dynamic_island_charging_bg"), width, height,
         [&](QPainter& painter) { capsule(painter, QRectF(0, 0, width, height), Qt::black); });
    draw(QStringLiteral("dynamic_island_charging_percent"), 34.0 / 3, 10, [](QPainter& painter) {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(13);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Its ink from the left edge on: the number ends a point before the picture, and the phone sets no space between.
        painter.drawText(QRectF(-1, -2, 34.0 / 3 + 1, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%"));
    });
    const QColor green(84, 254, 171), red(251, 37, 59);
    for (int bucket : {10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100}) {
        batteryPicture(QStringLiteral("dynamic_island_charging_battery_%1").arg(bucket), bucket, bucket <= 20 ? red : green);
    }
    batteryPicture(QStringLiteral("dynamic_island_charging_battery_20_green"), 20, green);

    // Collapse frames: the banner's capsule narrows from its full width to a little under the island's
    // (125 points), easing out; each frame is centred in the banner's box.
    const double islandWidth = 125, islandHeight = 37;
    for (int index = 0; index < 32; ++index) {
        const double p = index / 31.0;
        const double eased = 1 - std::pow(1 - p, 2.2);
        const double frameWidth = width - eased * (width - islandWidth * 0.88);
        const double frameHeight = height - eased * (height - islandHeight * 0.96);
        draw(QStringLiteral("dynamic_island_charging_minimize_%1").arg(index, 3, 10, QLatin1Char('0')), width, 37,
             [&](QPainter& painter) {
                 capsule(painter, QRectF((width - frameWidth) / 2, (37 - frameHeight) / 2, frameWidth, frameHeight), Qt::black);
             });
    }
}

// The call banner growing out of the island: 49 frames from the island's pill to a rounded card of the
// banner's size (the frame box), and back. The pro island sits in a 370-point box, the max one in 410.
void islandCallFrames() {
    struct Size {
        const char* word;
        double width;
    };
    for (const Size& size : {Size{"pro_", 370}, Size{"max_", 410}}) {
        const double width = size.width, height = 96;
        for (int index = 0; index < 49; ++index) {
            const double p = index / 48.0;
            const double open = 1 - std::pow(1 - p, 3);
            for (const bool opening : {true, false}) {
                const double t = opening ? open : 1 - open;
                const double w = 125 + t * (width - 16 - 125);
                const double h = 37 + t * (84 - 37);
                const double radius = 18.5 + t * (38 - 18.5);
                const QString name = QStringLiteral("incoming_popup_island_%1_os17_%2%3")
                                         .arg(opening ? QStringLiteral("start") : QStringLiteral("stop"))
                                         .arg(QLatin1String(size.word))
                                         .arg(index, 5, 10, QLatin1Char('0'));
                draw(
                    name, width, height,
                    [&](QPainter& painter) {
                        QPainterPath path;
                        path.addRoundedRect(QRectF((width - w) / 2, 0, w, h), radius, radius);
                        painter.fillPath(path, Qt::black);
                    },
                    picture_drawing::Storage::palette);
            }
        }
    }
}

// A padlock centred on (cx, cy), its body `size` wide; `open` from 0 (shut) to 1 lifts the shackle, its
// left leg still in the body and its right leg out of it.
void padlock(QPainter& painter, double cx, double cy, double size, double open, const QColor& colour) {
    const double bodyWidth = size, bodyHeight = size * 0.78;
    const QRectF body(cx - bodyWidth / 2, cy - bodyHeight * 0.2, bodyWidth, bodyHeight);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, size * 0.16, size * 0.16);
    painter.fillPath(bodyPath, colour);
    const double shackleWidth = size * 0.64, lift = open * size * 0.3;
    const double left = cx - shackleWidth / 2, top = body.top() - size * 0.58 - lift;
    const double inBody = body.top() + size * 0.05;
    QPainterPath shackle;
    shackle.moveTo(left, inBody);
    shackle.lineTo(left, top + shackleWidth / 2);
    shackle.arcTo(QRectF(left, top, shackleWidth, shackleWidth), 180, -180);
    shackle.lineTo(left + shackleWidth, open > 0 ? std::min(inBody, top + shackleWidth / 2 + size * 0.1) : inBody);
    painter.setPen(QPen(colour, size * 0.17, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);
    painter.setPen(Qt::NoPen);
}

// The island's unlock: 37 frames at 30 a second in the island's 126 x 37 box. 0-17 the padlock grows in,
// 18-23 it holds shut (18 is the "Lock" island, 22 the lock screen's still), 24-30 the shackle opens,
// 31-36 the padlock fades and shrinks away, leaving the bare island.
void islandUnlockFrames() {
    const double width = 126, height = 37;
    for (int index = 0; index <= 36; ++index) {
        double size = 14, open = 0, alpha = 1;
        if (index < 18) {
            const double p = index / 17.0;
            const double eased = 1 - std::pow(1 - p, 3);
            size = 14 * (0.4 + 0.6 * eased);
            alpha = eased;
        } else if (index >= 24 && index <= 30) {
            open = (index - 23) / 7.0;
        } else if (index > 30) {
            open = 1;
            const double p = (index - 30) / 6.0;
            size = 14 * (1 - 0.5 * p);
            alpha = 1 - p;
        }
        draw(
            QStringLiteral("dynamic_island_unlock_%1").arg(index, 3, 10, QLatin1Char('0')), width, height,
            [&](QPainter& painter) {
                capsule(painter, QRectF(0, 0, width, height), Qt::black);
                if (alpha <= 0) return;
                QColor ink(Qt::white);
                ink.setAlphaF(alpha);
                padlock(painter, width / 2, height / 2 + 1, size, open, ink);
            },
            picture_drawing::Storage::palette);
    }
}

// The grey disc behind a contact's initials (the banner's and the island pop-up's caller picture),
// until the kit draws its own.
void initialsBackgrounds() {
    for (const auto& [name, top, bottom] : {std::tuple{QStringLiteral("icon_background_initial_messages"), QColor(0xA5, 0xAB, 0xB8), QColor(0x85, 0x8B, 0x98)},
                                            std::tuple{QStringLiteral("icon_background_initial_messages_os26"), QColor(0xB4, 0xB9, 0xC4), QColor(0x8E, 0x93, 0x9F)},
                                            std::tuple{QStringLiteral("icon_background_initial_messages_dark_os26"), QColor(0x6E, 0x72, 0x7C), QColor(0x4A, 0x4E, 0x57)}}) {
        draw(name, 40, 40, [&](QPainter& painter) {
            QLinearGradient gradient(0, 0, 0, 40);
            gradient.setColorAt(0, top);
            gradient.setColorAt(1, bottom);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            painter.drawEllipse(QRectF(0, 0, 40, 40));
        });
    }
}

void chromaIcons() {
    const auto dot = [](const QString& name, const QColor& colour) {
        draw(name, 12, 12, [colour](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(1, 1, 10, 10));
        });
    };
    dot(QStringLiteral("icon_chroma_red"), QColor(0xFF, 0x3B, 0x30));
    dot(QStringLiteral("icon_chroma_green"), QColor(0x34, 0xC7, 0x59));
    dot(QStringLiteral("icon_chroma_blue"), QColor(0x00, 0x7A, 0xFF));
    draw(QStringLiteral("icon_chroma_bright"), 12, 12, [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QRectF(3.5, 3.5, 5, 5));
        for (int ray = 0; ray < 8; ++ray) {
            const double angle = ray * M_PI / 4;
            painter.drawLine(QPointF(6 + 4 * std::cos(angle), 6 + 4 * std::sin(angle)),
                             QPointF(6 + 5.5 * std::cos(angle), 6 + 5.5 * std::sin(angle)));
        }
    });
    draw(QStringLiteral("icon_chroma_track"), 12, 12, [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1.2));
        painter.drawLine(QPointF(6, 1), QPointF(6, 11));
        painter.drawLine(QPointF(1, 6), QPointF(11, 6));
    });
    draw(QStringLiteral("icon_chroma_track_size"), 12, 12, [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1.2));
        painter.drawLine(QPointF(6, 0.5), QPointF(6, 11.5));
        painter.drawLine(QPointF(0.5, 6), QPointF(11.5, 6));
        painter.drawRect(QRectF(3, 3, 6, 6));
    });
}

}  // namespace

int main(int argc, char** argv) {
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_chrome_assets <repo>/Velkaro/resources/overlays")) return refused;
    callIcons();
    appIcons();
    bannerPictures();
    chargingPictures();
    islandCallFrames();
    islandUnlockFrames();
    chromaIcons();
    initialsBackgrounds();
    return picture_drawing::finish();
}
