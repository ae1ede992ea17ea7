// Draws the Photos screens' pictures: the chrome buttons' icons and the photo type icons in three
// variants each (plain: black, "_dark": white, "_dark_os26": white on the newest dark look), the spatial
// icon, and the dark plates behind the newest look's buttons and title, at 3×.
//
//   make_media_assets <repo>/Velkaro/scenes/media/photos/resources

#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

using picture_drawing::draw;

constexpr double buttonSide = 44, centerWidth = 160;

QPen line(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

struct Variant {
    const char* suffix;
    QColor ink;
};
const Variant variants[] = {{"", QColor(0, 0, 0)}, {"_dark", QColor(255, 255, 255)}, {"_dark_os26", QColor(255, 255, 255)}};

void back(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 2.6));
    p.drawPolyline(QPolygonF({QPointF(25, 13), QPointF(17, 22), QPointF(25, 31)}));
}

void more(QPainter& p, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const double x : {14.0, 22.0, 30.0}) p.drawEllipse(QPointF(x, 22), 2.2, 2.2);
}

void share(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 2));
    p.drawPolyline(QPolygonF({QPointF(18, 19), QPointF(15, 19), QPointF(15, 33), QPointF(29, 33), QPointF(29, 19), QPointF(26, 19)}));
    p.drawLine(QPointF(22, 10), QPointF(22, 26));
    p.drawPolyline(QPolygonF({QPointF(18, 14), QPointF(22, 10), QPointF(26, 14)}));
}

void trash(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 2));
    p.drawLine(QPointF(13, 15), QPointF(31, 15));
    p.drawPolyline(QPolygonF({QPointF(19, 15), QPointF(19, 12), QPointF(25, 12), QPointF(25, 15)}));
    p.drawPolyline(QPolygonF({QPointF(15, 15), QPointF(16.5, 32), QPointF(27.5, 32), QPointF(29, 15)}));
    for (const double x : {20.0, 24.0}) p.drawLine(QPointF(x, 19), QPointF(x, 28));
}

// The bottom centre button: a heart, the info mark and the adjust sliders side by side.
void center(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath heart;
    heart.moveTo(40, 31);
    heart.cubicTo(28, 23, 31, 12, 40, 17);
    heart.cubicTo(49, 12, 52, 23, 40, 31);
    p.drawPath(heart);
    p.drawEllipse(QPointF(80, 22), 9, 9);
    p.drawLine(QPointF(80, 20), QPointF(80, 27));
    p.drawPoint(QPointF(80, 16.5));
    for (const double y : {17.0, 27.0}) p.drawLine(QPointF(111, y), QPointF(129, y));
    p.setBrush(ink);
    p.drawEllipse(QPointF(116, 17), 2.5, 2.5);
    p.drawEllipse(QPointF(124, 27), 2.5, 2.5);
}

void label(QPainter& p, const QColor& ink, const QString& text, double width) {
    p.setPen(line(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.6, 0.6, width - 1.2, 16.8), 4, 4);
    QFont font;
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRectF(0, 0, width, 18), Qt::AlignCenter, text);
}

// Concentric rings of a live photo.
void live(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(11, 11), 9, 9);
    p.drawEllipse(QPointF(11, 11), 5.5, 5.5);
    p.setBrush(ink);
    p.drawEllipse(QPointF(11, 11), 2.5, 2.5);
}

// A person's head and shoulders in a round frame.
void portrait(QPainter& p, const QColor& ink) {
    p.setPen(line(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(11, 11), 9.5, 9.5);
    p.drawEllipse(QPointF(11, 8.5), 3.5, 3.5);
    p.drawArc(QRectF(4.5, 13, 13, 10), 30 * 16, 120 * 16);
}

// A goggle-shaped frame: the spatial photo mark.
void spatial(const QString& name, const QColor& ink) {
    draw(name, 28, 20, [&](QPainter& p) {
        p.setPen(line(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(2, 4, 24, 12), 6, 6);
        p.drawPath(frame);
        p.drawLine(QPointF(12, 13), QPointF(14, 11));
        p.drawLine(QPointF(14, 11), QPointF(16, 13));
    });
}

// A plate: a dark capsule the newest dark look lays behind a button or the title.
void plate(const QString& name, double width, double height) {
    draw(name, width, height, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(44, 44, 46));
        p.drawRoundedRect(QRectF(0, 0, width, height), height / 2, height / 2);
        p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.4, 0.4, width - 0.8, height - 0.8), height / 2 - 0.4, height / 2 - 0.4);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_media_assets OUTPUT_FOLDER")) return refused;
    using Icon = void (*)(QPainter&, const QColor&);
    const std::pair<const char*, Icon> roundButtons[] = {
        {"button_photos_back", back}, {"button_photos_more", more}, {"button_photos_share", share}, {"button_photos_trash", trash}};
    for (const auto& variant : variants) {
        const QString suffix = QString::fromLatin1(variant.suffix);
        for (const auto& [name, icon] : roundButtons) {
            draw(QString::fromLatin1(name) + suffix, buttonSide, buttonSide, [&](QPainter& p) { icon(p, variant.ink); });
        }
        draw("button_photos_center" + suffix, centerWidth, buttonSide, [&](QPainter& p) { center(p, variant.ink); });
        draw("button_photos_type_raw" + suffix, 34, 18, [&](QPainter& p) { label(p, variant.ink, QStringLiteral("RAW"), 34); });
        draw("button_photos_type_live" + suffix, 22, 22, [&](QPainter& p) { live(p, variant.ink); });
        draw("button_photos_type_portrait" + suffix, 22, 22, [&](QPainter& p) { portrait(p, variant.ink); });
    }
    spatial(QStringLiteral("button_photos_spatial"), QColor(0, 0, 0));
    spatial(QStringLiteral("button_photos_spatial_dark_os26"), QColor(255, 255, 255));
    plate(QStringLiteral("button_photos_bg_dark_os26"), buttonSide, buttonSide);
    plate(QStringLiteral("button_photos_bottom_bg_dark_os26"), buttonSide, buttonSide);
    // Wide enough that its middle can be tiled between the round ends.
    plate(QStringLiteral("button_photos_title_bg_dark_os26"), 2 * buttonSide, buttonSide);
    return picture_drawing::finish();
}
