// Draws the Instagram feed's pictures (the classic and "_v2" top bar, post icons and tabs, the newest
// look's tabs and the verified badge) and the live streams' overlays as PNGs at the phone's 3x scale:
//   make_instagram_assets <repo>/Velkaro/scenes/social/instagram/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QLinearGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

using picture_drawing::draw;

const QColor ink(38, 38, 38), heartRed(237, 73, 86), badgeBlue(0, 149, 246);

// Round caps and joins matter beyond looks: icons built from separate lines, such as the chevrons,
// meet without a notch because both caps cover the shared point, and drawPoint gives a round dot.
QPen stroke(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

using Icon = void (*)(QPainter&, double side, const QColor&, double line);

// Coordinates in the icon functions are fractions of the side s, with y growing downwards, while w
// is a width in points that does not grow with s. The three lines form the hump, starting and
// ending on the body's top edge at 0.25.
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
    // The fold runs from the inner corner of the outline to its right-hand tip. Both ends repeat
    // points of the path above, so moving one means changing both places.
    p.drawLine(QPointF(s * 0.38, s * 0.42), QPointF(s * 0.9, s * 0.2));
}

// Shared by the outlined and the filled heart so that they match. It starts at the lower tip, goes
// up the left lobe to the notch at 0.3 and comes back down the right. The right half mirrors the
// left by x to 1 - x (0.05 and 0.95, 0.42 and 0.58), so edit the halves together.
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

// The line width is unnamed because nothing is stroked, but it must stay in the signature to fit
// Icon; callers pass 0. Without a stroke this heart is half a line smaller on each side than the
// outlined one.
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
    // The tail's two free ends, (0.22, 0.72) and (0.36, 0.82), lie almost exactly on the ellipse,
    // so the tail looks attached. Changing the ellipse means moving them too.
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
    // This point is the notch, 0.22 of the side above the two lower corners.
    path.lineTo(s * 0.5, s * 0.66);
    path.lineTo(s * 0.25, s * 0.88);
    path.closeSubpath();
    p.drawPath(path);
}

// Points down, because y grows downwards from 0.4 to 0.6. Lines have no inside, so the brush need
// not be set.
void chevron(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.3, s * 0.4), QPointF(s * 0.5, s * 0.6));
    p.drawLine(QPointF(s * 0.5, s * 0.6), QPointF(s * 0.7, s * 0.4));
}

void leftChevron(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.62, s * 0.2), QPointF(s * 0.32, s * 0.5));
    p.drawLine(QPointF(s * 0.32, s * 0.5), QPointF(s * 0.62, s * 0.8));
}

// The mirror image of leftChevron: each x becomes 1 - x, so 0.62 turns into 0.38 and 0.32 into
// 0.68.
void rightChevron(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.38, s * 0.2), QPointF(s * 0.68, s * 0.5));
    p.drawLine(QPointF(s * 0.68, s * 0.5), QPointF(s * 0.38, s * 0.8));
}

void home(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    // Filled and stroked in the same colour, so the line rounds the corners and widens the house
    // by half its width: with a line of 2 it grows by 1 point on each side.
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
    // The ring's edge on the diagonal is at 0.44 + 0.3 * 0.707 = 0.652, so a handle starting at
    // 0.66 meets it once the line widths and round cap are added.
    p.drawLine(QPointF(s * 0.66, s * 0.66), QPointF(s * 0.88, s * 0.88));
}

void plusSquare(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.2, s * 0.2);
    p.drawLine(QPointF(s * 0.5, s * 0.3), QPointF(s * 0.5, s * 0.7));
    p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
}

// With no frame around it the cross may reach from 0.15 to 0.85, where plusSquare keeps its bars
// between 0.3 and 0.7.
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
    // The shoulders are an open curve that peaks at 0.25 * 0.9 + 0.75 * 0.55 = 0.6375, while the
    // head ends at 0.52. A line thicker than about 0.117 of the side would close that gap: 1.6
    // points on a 14-point icon, which uses 1.4.
    body.cubicTo(s * 0.2, s * 0.55, s * 0.8, s * 0.55, s * 0.85, s * 0.9);
    p.drawPath(body);
}

// Joins an Icon function to draw: the picture is square and the same side is handed to the
// function, so its fractions span the whole picture. The lambda refers to this call's own
// parameters and must not run after icon returns.
void icon(const QString& name, Icon drawIcon, double side, const QColor& colour, double line) {
    draw(name, side, side, [&](QPainter& p) { drawIcon(p, side, colour, line); });
}

// The word mark as its logotype: one pen's joined script, drawn in word space (baseline 0, x-height 1,
// y up) and slanted.
QPainterPath scriptWord() {
    // moveTo lifts the pen, while cubicTo and lineTo carry on from the last point. The order of
    // the calls is therefore part of the lettering: n runs into s, g into r and the second a into
    // m without a lift, so changing the end of one letter bends the start of the next.
    QPainterPath w;
    // I: a tall stroke with a hooked top
    w.moveTo(0.15, 0.15);
    w.cubicTo(0.35, 0.0, 0.55, 0.6, 0.7, 2.0);
    w.moveTo(0.3, 1.75);
    w.cubicTo(0.55, 2.05, 0.95, 2.1, 1.15, 1.95);
    // n
    w.moveTo(1.2, 0.55);
    w.cubicTo(1.35, 0.8, 1.45, 1.0, 1.5, 1.0);
    // The stem goes down to the baseline, then the pen returns to mid-height on the stem to branch
    // into the arch.
    w.lineTo(1.45, 0.0);
    w.moveTo(1.47, 0.55);
    w.cubicTo(1.6, 1.05, 2.05, 1.1, 2.0, 0.6);
    w.cubicTo(1.97, 0.2, 2.0, 0.0, 2.25, 0.1);
    // s
    w.cubicTo(2.45, 0.25, 2.55, 0.7, 2.6, 1.0);
    w.cubicTo(2.75, 0.7, 2.95, 0.4, 2.8, 0.12);
    w.cubicTo(2.65, -0.05, 2.45, 0.05, 2.5, 0.15);
    w.moveTo(2.85, 0.2);
    // t
    w.cubicTo(3.0, 0.25, 3.1, 0.5, 3.15, 0.6);
    w.moveTo(3.3, 1.7);
    w.cubicTo(3.2, 1.1, 3.1, 0.4, 3.2, 0.1);
    w.cubicTo(3.3, -0.05, 3.5, 0.1, 3.6, 0.3);
    // The crossbar is a separate stroke at the x-height, laid over the finished stem.
    w.moveTo(2.95, 1.0);
    w.lineTo(3.65, 1.0);
    // a
    w.moveTo(4.35, 0.85);
    // The bowl is left open at the right; the separate stroke that starts at (4.4, 1.0) closes it
    // and leads out to the next letter.
    w.cubicTo(4.2, 1.1, 3.7, 1.0, 3.7, 0.45);
    w.cubicTo(3.7, 0.0, 4.2, 0.0, 4.35, 0.6);
    w.moveTo(4.4, 1.0);
    w.cubicTo(4.35, 0.6, 4.3, 0.1, 4.45, 0.05);
    w.cubicTo(4.55, 0.0, 4.65, 0.1, 4.75, 0.3);
    // g
    w.moveTo(5.4, 0.85);
    w.cubicTo(5.25, 1.1, 4.8, 1.0, 4.8, 0.5);
    w.cubicTo(4.8, 0.05, 5.3, 0.05, 5.42, 0.55);
    w.moveTo(5.45, 1.0);
    // The tail drops to about -0.85 and loops back up to (5.85, 0.35), where the r takes over.
    // This descender sets the lower edge of the box that logo fits into the picture.
    w.cubicTo(5.45, 0.2, 5.5, -0.6, 5.1, -0.85);
    w.cubicTo(4.8, -1.0, 4.7, -0.6, 5.0, -0.35);
    w.cubicTo(5.3, -0.1, 5.6, 0.05, 5.85, 0.35);
    // r
    w.cubicTo(5.9, 0.6, 5.95, 0.8, 5.95, 1.0);
    w.lineTo(5.95, 0.0);
    w.moveTo(5.95, 0.55);
    w.cubicTo(6.05, 0.95, 6.3, 1.05, 6.5, 0.9);
    // a
    w.moveTo(7.15, 0.85);
    // The same a as before, moved right by 2.8: 4.35 became 7.15 and 3.7 became 6.5. The exit
    // stroke ends higher, at 0.5 instead of 0.3, to lead into the m.
    w.cubicTo(7.0, 1.1, 6.5, 1.0, 6.5, 0.45);
    w.cubicTo(6.5, 0.0, 7.0, 0.0, 7.15, 0.6);
    w.moveTo(7.2, 1.0);
    w.cubicTo(7.15, 0.6, 7.1, 0.1, 7.25, 0.05);
    w.cubicTo(7.35, 0.0, 7.45, 0.2, 7.55, 0.5);
    // m
    w.cubicTo(7.6, 0.8, 7.65, 1.0, 7.7, 1.0);
    w.lineTo(7.65, 0.0);
    w.moveTo(7.67, 0.55);
    w.cubicTo(7.75, 1.05, 8.2, 1.1, 8.15, 0.6);
    w.lineTo(8.12, 0.0);
    // The second arch repeats the first moved right by 0.47, from 7.67 to 8.14, and ends in a
    // closing flick instead of a straight leg.
    w.moveTo(8.14, 0.55);
    w.cubicTo(8.22, 1.05, 8.67, 1.1, 8.62, 0.6);
    w.cubicTo(8.6, 0.2, 8.65, 0.0, 8.9, 0.1);
    return w;
}

// The logotype fitted to the picture, classic or in the slimmer "_v2" pen.
void logo(const QString& name, double width, double height, double pen) {
    draw(name, width, height, [&](QPainter& p) {
        QTransform slant;
        slant.scale(1.45, -1);
        slant.shear(0.22, 0);
        const QPainterPath word = slant.map(scriptWord());
        const QRectF box = word.boundingRect();
        // The tighter of the two ratios wins, so the word keeps its proportions and fits both
        // ways. Each side reserves a pen width and one point, as the stroke spreads beyond the
        // path: a 130-point picture with a 2.1 pen leaves 123.8 for the word.
        const double fit = std::min((width - 2 * pen - 2) / box.width(), (height - 2 * pen - 2) / box.height());
        QTransform place;
        // Read these from the bottom up: the box's corner goes to the origin, the word is scaled,
        // then the leftover space is split evenly to centre it.
        place.translate((width - box.width() * fit) / 2, (height - box.height() * fit) / 2);
        place.scale(fit, fit);
        place.translate(-box.left(), -box.top());
        p.setPen(stroke(ink, pen));
        p.setBrush(Qt::NoBrush);
        // The path is transformed, not the painter, so the pen keeps its width in points. Scaling
        // the painter would thicken the line by fit as well.
        p.drawPath(place.map(word));
    });
}

// The live streams' pictures sit over video: white lines, a pink-to-orange badge for Instagram's "LIVE"
// and TikTok's red one.
const QColor liveWhite(255, 255, 255), livePink(225, 48, 108), liveOrange(247, 119, 55), tiktokRed(254, 44, 85);

void cross(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
    p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
}

void eye(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(s * 0.08, s * 0.5);
    // A quadratic curve reaches halfway to its control point, so the lids peak at y = 0.29 and
    // 0.71 of the side, not at 0.08 and 0.92.
    lid.quadTo(s * 0.5, s * 0.08, s * 0.92, s * 0.5);
    lid.quadTo(s * 0.5, s * 0.92, s * 0.08, s * 0.5);
    p.drawPath(lid);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.12, s * 0.12);
}

void question(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    QPainterPath hook;
    hook.moveTo(s * 0.38, s * 0.38);
    hook.cubicTo(s * 0.38, s * 0.22, s * 0.64, s * 0.22, s * 0.62, s * 0.4);
    hook.cubicTo(s * 0.6, s * 0.5, s * 0.5, s * 0.5, s * 0.5, s * 0.6);
    p.drawPath(hook);
    // The dot is a single point drawn with the round-capped pen, so its diameter is the line
    // width.
    p.drawPoint(QPointF(s * 0.5, s * 0.72));
}

// Two calls to person make the pair. The second is smaller, 0.7 against 0.8, and moved by (0.3,
// 0.1), which puts both shoulder lines at nearly the same height: 0.9 * 0.8 = 0.72 and 0.1 + 0.9 *
// 0.7 = 0.73. The line width stays w for both, so they look equally heavy.
void people(QPainter& p, double s, const QColor& c, double w) {
    person(p, s * 0.8, c, w);
    p.save();
    p.translate(s * 0.3, s * 0.1);
    person(p, s * 0.7, c, w);
    p.restore();
}

void sparkle(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    QPainterPath star;
    star.moveTo(s * 0.5, s * 0.1);
    // Control points close to the centre pull the sides inwards, which makes four thin points
    // instead of a diamond.
    star.quadTo(s * 0.55, s * 0.45, s * 0.9, s * 0.5);
    star.quadTo(s * 0.55, s * 0.55, s * 0.5, s * 0.9);
    star.quadTo(s * 0.45, s * 0.55, s * 0.1, s * 0.5);
    star.quadTo(s * 0.45, s * 0.45, s * 0.5, s * 0.1);
    p.drawPath(star);
}

void flipArrows(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    // The arcs sweep 150 degrees each, from 30 and from 210, leaving two 30-degree gaps. The lines
    // below begin where the arcs start, at about (0.80, 0.32) and (0.20, 0.68), so new angles need
    // new line ends.
    p.drawArc(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), 30 * 16, 150 * 16);
    p.drawArc(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), 210 * 16, 150 * 16);
    p.drawLine(QPointF(s * 0.8, s * 0.32), QPointF(s * 0.86, s * 0.12));
    p.drawLine(QPointF(s * 0.2, s * 0.68), QPointF(s * 0.14, s * 0.88));
}

void square(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), s * 0.12, s * 0.12);
}

void gear(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.16, s * 0.16);
    // Eight teeth stand 45 degrees apart and run from 0.26 to 0.38 of the side. They begin just
    // inside the ring at 0.27 drawn afterwards, so no gap shows between ring and tooth.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * 3.14159265358979 / 4;
        p.drawLine(QPointF(s * (0.5 + 0.26 * std::cos(angle)), s * (0.5 + 0.26 * std::sin(angle))),
                   QPointF(s * (0.5 + 0.38 * std::cos(angle)), s * (0.5 + 0.38 * std::sin(angle))));
    }
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.27, s * 0.27);
}

// A wider arrow than chevron, spanning 0.25 to 0.75 of the side instead of 0.3 to 0.7.
void downChevron(QPainter& p, double s, const QColor& c, double w) {
    p.setPen(stroke(c, w));
    p.drawLine(QPointF(s * 0.25, s * 0.4), QPointF(s * 0.5, s * 0.62));
    p.drawLine(QPointF(s * 0.5, s * 0.62), QPointF(s * 0.75, s * 0.4));
}

// A rounded badge with a bold word, filled with one colour or a pink-to-orange run.
void wordBadge(const QString& name, const QString& word, double width, double height, const QColor& from, const QColor& to) {
    draw(name, width, height, [&](QPainter& p) {
        // The run goes from left to right. Passing the same colour twice gives a flat badge, as
        // the red ones do.
        QLinearGradient fill(0, 0, width, 0);
        fill.setColorAt(0, from);
        fill.setColorAt(1, to);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0, 0, width, height), height * 0.2, height * 0.2);
        QFont font(QStringLiteral("sans"));
        font.setBold(true);
        // Pixel sizes are whole numbers and the cast drops the fraction: a height of 22 gives 13.2
        // and so 13, a height of 18 gives 10.
        font.setPixelSize(static_cast<int>(height * 0.6));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, word);
    });
}

// A translucent rounded field with a grey prompt, as the comment boxes show.
void promptField(const QString& name, const QString& prompt, double width, double height) {
    draw(name, width, height, [&](QPainter& p) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.setBrush(QColor(0, 0, 0, 60));
        // The half-point inset keeps the 1-point outline inside the picture. The radius, half the
        // height, makes the ends round.
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), height / 2, height / 2);
        QFont font(QStringLiteral("sans"));
        font.setPixelSize(static_cast<int>(height * 0.38));
        p.setFont(font);
        p.setPen(QColor(255, 255, 255, 200));
        // The text starts 0.45 of the height from the left, 18 points in a 40-point field, which
        // clears the round end.
        p.drawText(QRectF(height * 0.45, 0, width, height), Qt::AlignVCenter | Qt::AlignLeft, prompt);
    });
}

// The live streams' own pictures.
void drawLivePictures() {
    icon(QStringLiteral("icon_insta_close"), cross, 28, liveWhite, 2.4);
    icon(QStringLiteral("icon_tiktok_live_close"), cross, 24, liveWhite, 2.4);
    icon(QStringLiteral("icon_insta_count"), eye, 14, liveWhite, 1.4);
    icon(QStringLiteral("icon_tiktok_live_count"), person, 14, liveWhite, 1.4);
    icon(QStringLiteral("icon_instagram_live_down_chevron_os18"), downChevron, 14, liveWhite, 1.8);
    draw(QStringLiteral("icon_instagram_live_vertical_os18"), 28, 96, [](QPainter& p) {
        const Icon column[] = {people, sparkle, flipArrows};
        // Three 28-point icons at steps of 34 fill the height exactly: 2 * 34 + 28 = 96. The save
        // and restore in each pass measure every move from the top; without them the moves would
        // add up.
        for (int row = 0; row < 3; ++row) {
            p.save();
            p.translate(0, row * 34);
            column[row](p, 28, liveWhite, 2.0);
            p.restore();
        }
    });
    // filledHeart ignores the line width, hence the 0.
    icon(QStringLiteral("icon_insta_live_heart"), filledHeart, 30, heartRed, 0);
    icon(QStringLiteral("icon_insta_live_unofficial_heart"), filledHeart, 30, QColor(255, 105, 180), 0);
    draw(QStringLiteral("icon_insta_live_unofficial_face"), 30, 30, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 51));
        p.drawEllipse(QRectF(1, 1, 28, 28));
        p.setBrush(QColor(60, 40, 20));
        p.drawEllipse(QPointF(10, 12), 2.2, 2.2);
        p.drawEllipse(QPointF(20, 12), 2.2, 2.2);
        p.setPen(stroke(QColor(60, 40, 20), 2));
        p.setBrush(Qt::NoBrush);
        // The smile sweeps 140 degrees from 200 to 340, centred on 270, the bottom of the oval.
        p.drawArc(QRectF(8, 10, 14, 12), 200 * 16, 140 * 16);
    });
    icon(QStringLiteral("icon_insta_live_name"), downChevron, 14, liveWhite, 1.8);
    wordBadge(QStringLiteral("icon_insta_live_live"), QStringLiteral("LIVE"), 40, 22, livePink, liveOrange);
    wordBadge(QStringLiteral("icon_insta_live_live_unofficial"), QStringLiteral("LIVE"), 40, 22, tiktokRed, tiktokRed);
    wordBadge(QStringLiteral("icon_tiktok_live_live"), QStringLiteral("LIVE"), 40, 18, tiktokRed, tiktokRed);
    promptField(QStringLiteral("icon_insta_live_input"), QStringLiteral("Comment"), 200, 40);
    promptField(QStringLiteral("icon_insta_live_comment"), QStringLiteral("Comment"), 180, 40);
    promptField(QStringLiteral("icon_insta_live_comment_os18"), QStringLiteral("Add a comment..."), 170, 40);
    icon(QStringLiteral("icon_insta_live_help"), question, 28, liveWhite, 2.0);
    icon(QStringLiteral("icon_insta_live_send"), paperPlane, 28, liveWhite, 2.0);
    icon(QStringLiteral("icon_insta_live_favorite"), heart, 28, liveWhite, 2.0);
    icon(QStringLiteral("icon_insta_live_comment2"), bubble, 28, liveWhite, 2.0);
    for (const auto& suffix : {QString(), QStringLiteral("_unofficial"), QStringLiteral("_os18")}) {
        // QString() adds nothing, so the first pass writes the plain name. The suffixes are
        // QString objects because the list needs a single type to be deduced.
        icon(QStringLiteral("icon_insta_live_friend") + suffix, people, 28, liveWhite, 2.0);
    }
    for (const auto& suffix : {QString(), QStringLiteral("_unofficial")}) {
        icon(QStringLiteral("icon_insta_live_effect") + suffix, sparkle, 28, liveWhite, 2.0);
        icon(QStringLiteral("icon_insta_live_flip") + suffix, flipArrows, 28, liveWhite, 2.0);
    }
    icon(QStringLiteral("icon_insta_live_square"), square, 28, liveWhite, 2.0);
    icon(QStringLiteral("icon_insta_live_camera_os18"), camera, 28, liveWhite, 2.0);
    icon(QStringLiteral("icon_insta_live_switch"), flipArrows, 32, liveWhite, 2.2);
    icon(QStringLiteral("icon_insta_live_setting"), gear, 28, liveWhite, 2.0);
    // The go-live button: a white ring round the stream's colours.
    draw(QStringLiteral("icon_insta_live_record"), 80, 80, [](QPainter& p) {
        // The 5-point pen straddles the circle, so the ring covers 1.5 to 6.5 points from the
        // edge. The coloured disc starts at 12 and leaves a clear gap of 5.5.
        p.setPen(QPen(liveWhite, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 4, 72, 72));
        QLinearGradient fill(10, 10, 70, 70);
        fill.setColorAt(0, livePink);
        fill.setColorAt(1, liveOrange);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(12, 12, 56, 56));
    });
    // The mode strip: the modes in a row, "LIVE" in white at its marker.
    for (const auto& [name, height] : {std::pair{QStringLiteral("icon_insta_live_mode"), 24.0}, std::pair{QStringLiteral("icon_tiktok_live_mode"), 24.0}}) {
        // The height is copied into h because C++17 does not let a lambda capture a structured
        // binding by its name.
        draw(name, 200, height, [h = height](QPainter& p) {
            QFont font(QStringLiteral("sans"));
            font.setBold(true);
            font.setPixelSize(13);
            p.setFont(font);
            const QStringList modes = {QStringLiteral("POST"), QStringLiteral("STORY"), QStringLiteral("LIVE")};
            for (int index = 0; index < modes.size(); ++index) {
                // Index 2 is "LIVE" in the list above; reordering the modes means changing this
                // number.
                p.setPen(index == 2 ? liveWhite : QColor(255, 255, 255, 130));
                // The cells are 72 wide but 64 apart, so neighbours overlap by 8, and the last one
                // ends at 2 * 64 + 72 = 200, the picture's width.
                p.drawText(QRectF(index * 64, 0, 72, h), Qt::AlignCenter, modes[index]);
            }
        });
    }
    draw(QStringLiteral("icon_tiktok_live_pre_button"), 260, 50, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(tiktokRed);
        p.drawRoundedRect(QRectF(0, 0, 260, 50), 6, 6);
        QFont font(QStringLiteral("sans"));
        font.setBold(true);
        font.setPixelSize(17);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 260, 50), Qt::AlignCenter, QStringLiteral("Go LIVE"));
    });
    draw(QStringLiteral("icon_tiktok_live_pre_button_top"), 300, 64, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(QRectF(0, 0, 300, 64), 10, 10);
        QFont font(QStringLiteral("sans"));
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(Qt::white);
        // The text area begins 14 points in and ends at the right edge, 14 + 286 = 300.
        p.drawText(QRectF(14, 0, 286, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Add a title to your LIVE"));
    });
    draw(QStringLiteral("icon_tiktok_live_pre_button_bottom"), 240, 40, [](QPainter& p) {
        const Icon row[] = {flipArrows, sparkle, gear, people};
        for (int index = 0; index < 4; ++index) {
            p.save();
            // Icons of 32 points sit 64 apart after a 4-point margin, so the last covers 196 to
            // 228 of 240. The same margin above and below makes the height of 40.
            p.translate(index * 64 + 4, 4);
            row[index](p, 32, liveWhite, 2.0);
            p.restore();
        }
    });
    promptField(QStringLiteral("icon_tiktok_live_bottom_left"), QStringLiteral("Add comment..."), 150, 36);
    draw(QStringLiteral("icon_tiktok_live_bottom_right"), 120, 36, [](QPainter& p) {
        const Icon row[] = {question, heart, paperPlane};
        for (int index = 0; index < 3; ++index) {
            p.save();
            // Here 28-point icons stand 40 apart: the last covers 84 to 112 of 120, and 4 + 28 + 4
            // gives the height of 36.
            p.translate(index * 40 + 4, 4);
            row[index](p, 28, liveWhite, 2.0);
            p.restore();
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before any text is drawn, since Qt's fonts depend on it,
    // and the badges, prompts and titles use them.
    QGuiApplication app(argc, argv);
    // Any nonzero code stops the run here, before the first picture, and is returned to the shell.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_instagram_assets OUTDIR")) return code;

    // The top bar: classic camera, logo and send; the newer logo and its right-hand icon.
    icon(QStringLiteral("instagram_icon_camera"), camera, 26, ink, 1.8);
    logo(QStringLiteral("instagram_icon_logo"), 130, 34, 2.1);
    // The classic send icon is also the classic set's share icon under a post.
    icon(QStringLiteral("instagram_icon_send"), paperPlane, 26, ink, 1.8);
    logo(QStringLiteral("instagram_icon_logo_v2"), 120, 32, 1.8);
    icon(QStringLiteral("instagram_icon_bar_right"), paperPlane, 24, ink, 1.8);

    // A post's icons in both sets, and the liked heart.
    for (const auto& [suffix, side, line] : {std::tuple{QString(), 32.0, 2.2}, std::tuple{QStringLiteral("_v2"), 28.0, 2.0}}) {
        // The suffix selects the set: 32 points with a 2.2 line for the plain names, 28 with 2.0
        // for "_v2". The sizes are written as doubles so that both tuples have one type.
        icon(QStringLiteral("instagram_icon_favorite") + suffix, heart, side, ink, line);
        icon(QStringLiteral("instagram_icon_message") + suffix, bubble, side, ink, line);
        icon(QStringLiteral("instagram_icon_bookmark") + suffix, bookmark, side, ink, line);
    }
    // Kept out of the loop because its pass without a suffix would give instagram_icon_send a
    // second picture, at 32 points instead of 26.
    icon(QStringLiteral("instagram_icon_send_v2"), paperPlane, 28, ink, 2.0);
    icon(QStringLiteral("instagram_icon_favorite_on"), filledHeart, 28, heartRed, 0);
    icon(QStringLiteral("instagram_icon_disclosure"), chevron, 12, ink, 1.4);

    // The tabs: plain, "_v2", and the newest look's send tab.
    for (const auto& [suffix, line] : {std::pair{QString(), 2.0}, std::pair{QStringLiteral("_v2"), 1.8}}) {
        // Both sets are 26 points in size and differ in the line alone, 2.0 against 1.8.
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
        // At 12 points the rosette is a plain disc 11 across, with half a point left free all
        // round.
        p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        p.setPen(stroke(Qt::white, 1.4));
        // The tick's two strokes share the point (5.3, 8), where their round caps form the corner.
        p.drawLine(QPointF(3.5, 6.2), QPointF(5.3, 8));
        p.drawLine(QPointF(5.3, 8), QPointF(8.7, 4.2));
    });
    // The post flow: the composer's back and row arrows, the library's title with its menu chevron.
    icon(QStringLiteral("navigation_back"), leftChevron, 24, ink, 2.0);
    icon(QStringLiteral("disclosure"), rightChevron, 14, QColor(199, 199, 204), 1.6);
    draw(QStringLiteral("icon_instagram_library_title"), 120, 24, [](QPainter& p) {
        QFont font(QStringLiteral("sans"));
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        // The word is aligned to the right edge of its 100-point area, so it ends beside the
        // chevron whatever width the font gives it.
        p.drawText(QRectF(0, 0, 100, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Gallery"));
        // Moves the origin to the 20-point square after the text, centred in the height of 24. The
        // move is not undone, so anything drawn after the chevron would be shifted too.
        p.translate(100, 2);
        chevron(p, 20, ink, 1.8);
    });
    drawLivePictures();
    // finish comes after both the feed's and the live streams' pictures, and its result is the
    // exit status.
    return picture_drawing::finish();
}
