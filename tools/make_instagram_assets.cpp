// Draws the Instagram feed's pictures (the classic and "_v2" top bar, post icons and tabs, the newest
// look's tabs and the verified badge) as PNGs at the phone's 3x scale:
//   make_instagram_assets <repo>/Velkaro/scenes/social/instagram/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPainterPath>

namespace {

using picture_drawing::draw;

const QColor ink(38, 38, 38), heartRed(237, 73, 86), badgeBlue(0, 149, 246);

QPen stroke(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

using Icon = void (*)(QPainter&, double side, const QColor&, double line);

void camera(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.25, s * 0.8, s * 0.6), s * 0.12, s * 0.12);
    p.drawEllipse(QPointF(s * 0.5, s * 0.55), s * 0.17, s * 0.17);
    p.drawLine(QPointF(s * 0.35, s * 0.25), QPointF(s * 0.42, s * 0.14));
    p.drawLine(QPointF(s * 0.42, s * 0.14), QPointF(s * 0.58, s * 0.14));
    p.drawLine(QPointF(s * 0.58, s * 0.14), QPointF(s * 0.65, s * 0.25));
}

void paperPlane(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(s * 0.1, s * 0.2);
    path.lineTo(s * 0.9, s * 0.2);
    path.lineTo(s * 0.45, s * 0.88);
    path.lineTo(s * 0.38, s * 0.42);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(s * 0.38, s * 0.42), QPointF(s * 0.9, s * 0.2));
}

QPainterPath heartPath(double s) {
    QPainterPath path;
    path.moveTo(s * 0.5, s * 0.85);
    path.cubicTo(s * 0.05, s * 0.55, s * 0.05, s * 0.15, s * 0.3, s * 0.15);
    path.cubicTo(s * 0.42, s * 0.15, s * 0.5, s * 0.27, s * 0.5, s * 0.3);
    path.cubicTo(s * 0.5, s * 0.27, s * 0.58, s * 0.15, s * 0.7, s * 0.15);
    path.cubicTo(s * 0.95, s * 0.15, s * 0.95, s * 0.55, s * 0.5, s * 0.85);
    return path;
}

void heart(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heartPath(s));
}

void filledHeart(QPainter& p, double s, const QColor& c, double) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(heartPath(s));
}

void bubble(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.addEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.72));
    p.drawPath(path);
    p.drawLine(QPointF(s * 0.22, s * 0.72), QPointF(s * 0.14, s * 0.9));
    p.drawLine(QPointF(s * 0.14, s * 0.9), QPointF(s * 0.36, s * 0.82));
}

void bookmark(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(s * 0.25, s * 0.12);
    path.lineTo(s * 0.75, s * 0.12);
    path.lineTo(s * 0.75, s * 0.88);
    path.lineTo(s * 0.5, s * 0.66);
    path.lineTo(s * 0.25, s * 0.88);
    path.closeSubpath();
    p.drawPath(path);
}

void chevron(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.3, s * 0.4), QPointF(s * 0.5, s * 0.6));
    p.drawLine(QPointF(s * 0.5, s * 0.6), QPointF(s * 0.7, s * 0.4));
}

void home(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(c);
    QPainterPath path;
    path.moveTo(s * 0.15, s * 0.42);
    path.lineTo(s * 0.5, s * 0.12);
    path.lineTo(s * 0.85, s * 0.42);
    path.lineTo(s * 0.85, s * 0.88);
    path.lineTo(s * 0.15, s * 0.88);
    path.closeSubpath();
    p.drawPath(path);
}

void magnifier(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s * 0.44, s * 0.44), s * 0.3, s * 0.3);
    p.drawLine(QPointF(s * 0.66, s * 0.66), QPointF(s * 0.88, s * 0.88));
}

void plusSquare(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.2, s * 0.2);
    p.drawLine(QPointF(s * 0.5, s * 0.3), QPointF(s * 0.5, s * 0.7));
    p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
}

void plus(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.5, s * 0.15), QPointF(s * 0.5, s * 0.85));
    p.drawLine(QPointF(s * 0.15, s * 0.5), QPointF(s * 0.85, s * 0.5));
}

void person(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s * 0.5, s * 0.34), s * 0.18, s * 0.18);
    QPainterPath body;
    body.moveTo(s * 0.15, s * 0.9);
    body.cubicTo(s * 0.2, s * 0.55, s * 0.8, s * 0.55, s * 0.85, s * 0.9);
    p.drawPath(body);
}

void icon(const QString& name, Icon drawIcon, double side, const QColor& colour, double line) {
    draw(name, side, side, [&](QPainter& p) { drawIcon(p, side, colour, line); });
}

// The word mark in a script face, classic or the slimmer "_v2" one.
void logo(const QString& name, double width, double height, double pixelSize) {
    draw(name, width, height, [&](QPainter& p) {
        QFont font(QStringLiteral("serif"));
        font.setItalic(true);
        // The mark shrinks until it fits the picture, whatever face the machine offers.
        const QString mark = QStringLiteral("Instagram");
        for (int size = static_cast<int>(pixelSize); size > 8; --size) {
            font.setPixelSize(size);
            if (QFontMetricsF(font).horizontalAdvance(mark) <= width - 4) break;
        }
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, mark);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_instagram_assets OUTDIR")) return code;

    // The top bar: classic camera, logo and send; the newer logo and its right-hand icon.
    icon(QStringLiteral("instagram_icon_camera"), camera, 26, ink, 1.8);
    logo(QStringLiteral("instagram_icon_logo"), 130, 34, 26);
    // The classic send icon is also the classic set's share icon under a post.
    icon(QStringLiteral("instagram_icon_send"), paperPlane, 26, ink, 1.8);
    logo(QStringLiteral("instagram_icon_logo_v2"), 120, 32, 24);
    icon(QStringLiteral("instagram_icon_bar_right"), paperPlane, 24, ink, 1.8);

    // A post's icons in both sets, and the liked heart.
    for (const auto& [suffix, side, line] : {std::tuple{QString(), 32.0, 2.2}, std::tuple{QStringLiteral("_v2"), 28.0, 2.0}}) {
        icon(QStringLiteral("instagram_icon_favorite") + suffix, heart, side, ink, line);
        icon(QStringLiteral("instagram_icon_message") + suffix, bubble, side, ink, line);
        icon(QStringLiteral("instagram_icon_bookmark") + suffix, bookmark, side, ink, line);
    }
    icon(QStringLiteral("instagram_icon_send_v2"), paperPlane, 28, ink, 2.0);
    icon(QStringLiteral("instagram_icon_favorite_on"), filledHeart, 28, heartRed, 0);
    icon(QStringLiteral("instagram_icon_disclosure"), chevron, 12, ink, 1.4);

    // The tabs: plain, "_v2", and the newest look's send tab.
    for (const auto& [suffix, line] : {std::pair{QString(), 2.0}, std::pair{QStringLiteral("_v2"), 1.8}}) {
        icon(QStringLiteral("instagram_tab_home_selected") + suffix, home, 26, ink, line);
        icon(QStringLiteral("instagram_tab_search") + suffix, magnifier, 26, ink, line);
        icon(QStringLiteral("instagram_tab_add") + suffix, plusSquare, 26, ink, line);
        icon(QStringLiteral("instagram_tab_favorite") + suffix, heart, 26, ink, line);
        icon(QStringLiteral("instagram_tab_user") + suffix, person, 26, ink, line);
    }
    icon(QStringLiteral("instagram_tab_send_os26"), paperPlane, 26, ink, 1.8);

    // The newest look's top bar: a plus at the left and the heart at the right.
    icon(QStringLiteral("instagram_icon_bar_left_os26"), plus, 24, ink, 2.0);
    icon(QStringLiteral("instagram_icon_bar_right_os26"), heart, 26, ink, 2.0);

    // The verified badge: a blue rosette with a white tick.
    draw(QStringLiteral("instagram_user_blue_check"), 12, 12, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(badgeBlue);
        p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        p.setPen(stroke(Qt::white, 1.4));
        p.drawLine(QPointF(3.5, 6.2), QPointF(5.3, 8));
        p.drawLine(QPointF(5.3, 8), QPointF(8.7, 4.2));
    });
    return picture_drawing::finish();
}
