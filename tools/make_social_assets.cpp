// Draws the social feeds' pictures (the Twitter feed in its X and classic looks and the profile's
// header, pin and icons, BlueSky's tabs and icons; TikTok's titles, tabs, counters, badge and disc; the
// news app's bar icons, tabs and symbols; the post actions; the record-button camera's icons) as PNGs at
// the phone's 3x scale, each part's into its own resources folder:
//   make_social_assets <repo>/Velkaro/scenes/social
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

using picture_drawing::draw;

// Later pictures go into the part's resources folder under the social family's folder.
bool startPart(const QString& social, const QString& part) {
    // The path is built from the social root passed in, not from the current output folder, so a
    // second part lands beside the first. Building on the current value would nest them, as in
    // twitter/resources/tiktok/resources.
    picture_drawing::output.folder = QDir(social).filePath(part + QStringLiteral("/resources"));
    // mkpath also succeeds when the folder is already there, so the tool can be run again over its
    // earlier output. A false result makes main stop with exit code 1 before it draws any of that
    // part's pictures.
    return QDir().mkpath(picture_drawing::output.folder);
}

// These constants sit at namespace scope, so the captureless lambdas in main can name them
// directly.
const QColor twitterBlue(29, 155, 240), ink(15, 20, 25), grey(83, 100, 113), blueSky(16, 131, 254);

// Round caps reach half the pen width past a line's end points, which is why the marks keep their
// coordinates in from the cell's edge. The default width of 2 doesn't grow with the icon: home
// gets the same line at 20 as at 26. Marks that must keep their proportions pass a share of their
// side instead.
QPen stroke(const QColor& colour, double width = 2) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The X mark: two crossing strokes, one thick, one thin.
void xMark(QPainter& p, double side, const QColor& colour) {
    // Both widths scale with the side: at 26 the strokes are 3.64 and 1.56 wide.
    p.setPen(stroke(colour, side * 0.14));
    p.drawLine(QPointF(side * 0.18, side * 0.15), QPointF(side * 0.82, side * 0.85));
    p.setPen(stroke(colour, side * 0.06));
    p.drawLine(QPointF(side * 0.82, side * 0.15), QPointF(side * 0.18, side * 0.85));
}

// The classic bird: a round body with a raised wing and a beak.
void bird(QPainter& p, double side, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Body, head, wing and beak are overlapping fills in one opaque colour without a pen, so they
    // merge into one silhouette with no seams.
    p.drawEllipse(QRectF(side * 0.2, side * 0.35, side * 0.55, side * 0.45));
    p.drawEllipse(QRectF(side * 0.55, side * 0.2, side * 0.3, side * 0.3));
    QPainterPath wing;
    wing.moveTo(side * 0.1, side * 0.3);
    wing.quadTo(side * 0.3, side * 0.7, side * 0.55, side * 0.55);
    wing.lineTo(side * 0.4, side * 0.4);
    wing.closeSubpath();
    p.drawPath(wing);
    QPainterPath beak;
    beak.moveTo(side * 0.82, side * 0.28);
    beak.lineTo(side * 0.98, side * 0.22);
    beak.lineTo(side * 0.85, side * 0.38);
    beak.closeSubpath();
    p.drawPath(beak);
}

// Two larger upper wings and two smaller lower ones, with no body between them: the clear gap down
// the middle stands for it. The upper pair leaves 0.47 to 0.53 of the side free, 1.68 units at 28.
// Upper and lower wings overlap between 0.48 and 0.54, so each side reads as one piece.
void butterfly(QPainter& p, double side, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(side * 0.05, side * 0.12, side * 0.42, side * 0.42));
    p.drawEllipse(QRectF(side * 0.53, side * 0.12, side * 0.42, side * 0.42));
    p.drawEllipse(QRectF(side * 0.14, side * 0.48, side * 0.32, side * 0.36));
    p.drawEllipse(QRectF(side * 0.54, side * 0.48, side * 0.32, side * 0.36));
}

// Roof and walls are one closed outline, so all five corners get the pen's round join.
void home(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.15, s * 0.45);
    path.lineTo(s * 0.5, s * 0.15);
    path.lineTo(s * 0.85, s * 0.45);
    path.lineTo(s * 0.85, s * 0.85);
    path.lineTo(s * 0.15, s * 0.85);
    path.closeSubpath();
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The lens has its centre at 0.4 and a radius of 0.25. The handle starts at (0.58, 0.58), about
// 0.255 from that centre, so it begins on the rim and leaves the glass clear. If the lens is moved
// or resized, the handle's start has to follow.
void magnifier(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.5, s * 0.5));
    p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.85, s * 0.85));
}

// The right side mirrors the left about x = 0.5, so control points must be changed in pairs.
// Closing the path draws the straight rim at 0.72, and the separate short line under it is the
// clapper.
void bell(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.2, s * 0.72);
    path.quadTo(s * 0.28, s * 0.6, s * 0.28, s * 0.42);
    path.quadTo(s * 0.3, s * 0.15, s * 0.5, s * 0.15);
    path.quadTo(s * 0.7, s * 0.15, s * 0.72, s * 0.42);
    path.quadTo(s * 0.72, s * 0.6, s * 0.8, s * 0.72);
    path.closeSubpath();
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.drawLine(QPointF(s * 0.42, s * 0.84), QPointF(s * 0.58, s * 0.84));
}

// The flap starts at 0.27, just under the frame's top edge at 0.25, so that its ends stay clear of
// the rounded corners.
void envelope(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.25, s * 0.76, s * 0.5), 2, 2);
    p.drawPolyline(QPolygonF({QPointF(s * 0.12, s * 0.27), QPointF(s * 0.5, s * 0.55), QPointF(s * 0.88, s * 0.27)}));
}

// A head over shoulders. Qt's arc angles are sixteenths of a degree, counter-clockwise from three
// o'clock, so 0 to 180 * 16 is the upper half. The arc's rectangle runs down to 1.1 of the side,
// past the cell, but the drawn half lies between 0.5 and 0.8.
void people(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.35, s * 0.15, s * 0.3, s * 0.3));
    p.drawArc(QRectF(s * 0.2, s * 0.5, s * 0.6, s * 0.6), 0, 180 * 16);
}

void slashBox(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), 4, 4);
    p.drawLine(QPointF(s * 0.35, s * 0.7), QPointF(s * 0.65, s * 0.3));
}

// Four lines through the middle, turned by 0, 45, 90 and 135 degrees, give eight rays.
void spark(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    for (int ray = 0; ray < 4; ++ray) {
        // Saving and restoring around each line makes every turn start from the upright cell.
        // Without it the shifts and turns would add up from one pass to the next.
        p.save();
        p.translate(s / 2, s / 2);
        p.rotate(ray * 45);
        p.drawLine(QPointF(0, -s * 0.35), QPointF(0, s * 0.35));
        p.restore();
    }
}

void hamburger(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, 2));
    for (double y : {0.28, 0.5, 0.72}) p.drawLine(QPointF(s * 0.12, s * y), QPointF(s * 0.88, s * y));
}

// A round blue button with a white mark drawn by mark.
// A post's four actions under its text, drawn in outline: reply, repost, like and share.
void replyMark(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.addRoundedRect(QRectF(s * 0.1, s * 0.16, s * 0.8, s * 0.58), s * 0.26, s * 0.26);
    // The tail is a second, open subpath that starts and ends at the bubble's lower edge, 0.74 of
    // the side. The bubble's own outline still runs on between its two ends.
    path.moveTo(s * 0.3, s * 0.72);
    path.lineTo(s * 0.24, s * 0.9);
    path.lineTo(s * 0.46, s * 0.74);
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Two arrows chasing each other. The second pair of polylines is the first turned half round about
// the cell's middle: (0.08, 0.34) becomes (0.92, 0.66), and (0.6, 0.74) becomes (0.4, 0.26). A
// change to one arrow needs the matching change in the other.
void repostMark(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(s * 0.08, s * 0.34), QPointF(s * 0.22, s * 0.2), QPointF(s * 0.36, s * 0.34)}));
    p.drawPolyline(QPolygonF({QPointF(s * 0.22, s * 0.22), QPointF(s * 0.22, s * 0.74), QPointF(s * 0.6, s * 0.74)}));
    p.drawPolyline(QPolygonF({QPointF(s * 0.64, s * 0.66), QPointF(s * 0.78, s * 0.8), QPointF(s * 0.92, s * 0.66)}));
    p.drawPolyline(QPolygonF({QPointF(s * 0.78, s * 0.78), QPointF(s * 0.78, s * 0.26), QPointF(s * 0.4, s * 0.26)}));
}

// Four curves run from the bottom tip round both lobes and back to it. The right half mirrors the
// left about x = 0.5, and the lobes meet in the dip at (0.5, 0.28).
void likeMark(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.5, s * 0.86);
    path.cubicTo(s * 0.08, s * 0.58, s * 0.06, s * 0.32, s * 0.2, s * 0.2);
    path.cubicTo(s * 0.33, s * 0.1, s * 0.46, s * 0.16, s * 0.5, s * 0.28);
    path.cubicTo(s * 0.54, s * 0.16, s * 0.67, s * 0.1, s * 0.8, s * 0.2);
    path.cubicTo(s * 0.94, s * 0.32, s * 0.92, s * 0.58, s * 0.5, s * 0.86);
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// An arrow rising out of a tray. The tray is an open polyline, so it has no top edge for the shaft
// to cross.
void shareMark(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.5, s * 0.1), QPointF(s * 0.5, s * 0.62));
    p.drawPolyline(QPolygonF({QPointF(s * 0.3, s * 0.3), QPointF(s * 0.5, s * 0.1), QPointF(s * 0.7, s * 0.3)}));
    p.drawPolyline(QPolygonF({QPointF(s * 0.14, s * 0.56), QPointF(s * 0.14, s * 0.88), QPointF(s * 0.86, s * 0.88), QPointF(s * 0.86, s * 0.56)}));
}

// Draws a filled disc with a mark on it. The mark takes no colour, so it brings its own, and it
// must set its own pen because the disc leaves the painter with none.
void composeButton(const QString& name, const std::function<void(QPainter&, double)>& mark, const QColor& fill) {
    constexpr double side = 56;
    // The lambda holds references to mark and fill, so they must outlive its run.
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(0, 0, side, side));
        // An offset of 0.3 and a mark of 0.4 leave 0.3 on the far side, which centres it: on the
        // 56 disc, a 22.4 mark starting at 16.8.
        p.translate(side * 0.3, side * 0.3);
        mark(p, side * 0.4);
    });
}

void feather(QPainter& p, double s) {
    p.setPen(stroke(Qt::white, 2.5));
    p.drawLine(QPointF(s * 0.1, s * 0.9), QPointF(s * 0.9, s * 0.1));
    p.drawLine(QPointF(s * 0.5, s * 0.1), QPointF(s * 0.5, s * 0.9));
    p.drawLine(QPointF(s * 0.1, s * 0.5), QPointF(s * 0.9, s * 0.5));
}

// Like feather this is fixed to white, as composeButton has no colour to hand on.
void plus(QPainter& p, double s) {
    p.setPen(stroke(Qt::white, 3));
    p.drawLine(QPointF(s * 0.5, s * 0.05), QPointF(s * 0.5, s * 0.95));
    p.drawLine(QPointF(s * 0.05, s * 0.5), QPointF(s * 0.95, s * 0.5));
}

// A tab label in a 120 x 40 row cell: its text, and the selected one underlined.
void topTab(const QString& name, const QString& text, bool selected, const QColor& accent) {
    draw(name, 120, 40, [&](QPainter& p) {
        // Qt substitutes another family when Inter isn't installed, which changes the look and
        // width of the labels without an error.
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(15);
        font.setWeight(selected ? QFont::Bold : QFont::Medium);
        p.setFont(font);
        p.setPen(selected ? ink : grey);
        // The text box stops at 36 for selected and unselected tabs alike. Labels therefore share
        // one height, and the strip from 36 to 40 stays free for the underline.
        p.drawText(QRectF(0, 0, 120, 36), Qt::AlignCenter, text);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            // The bar is 60 wide and starts at 30, which centres it in the 120 cell.
            p.drawRoundedRect(QRectF(30, 36, 60, 4), 2, 2);
        }
    });
}

using Icon = void (*)(QPainter&, double, const QColor&);

// The side serves both as the picture's size and as the drawing's unit. Marks give their
// coordinates as fractions of it, so one routine can serve several sizes.
void icon(const QString& name, Icon drawIcon, double side, const QColor& colour) {
    draw(name, side, side, [&](QPainter& p) { drawIcon(p, side, colour); });
}

// The news app's icons.
const QColor newsRed(250, 45, 85);

// Serves both the news bar's back button, through newsBack, and the symbol "chevron.backward", so
// a change here shows in both.
void chevronBackward(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.1));
    p.drawPolyline(QPolygonF({QPointF(s * 0.62, s * 0.15), QPointF(s * 0.3, s * 0.5), QPointF(s * 0.62, s * 0.85)}));
}

void newsBack(QPainter& p, double s, const QColor& c) { chevronBackward(p, s, c); }

void newsLike(QPainter& p, double s, const QColor& c) {
    QPainterPath heart;
    // One curve per lobe, mirrored about x = 0.5. The control points pull far outward, which is
    // why the heart is narrower than their coordinates suggest.
    heart.moveTo(s * 0.5, s * 0.85);
    heart.cubicTo(s * 0.05, s * 0.55, s * 0.1, s * 0.15, s * 0.5, s * 0.32);
    heart.cubicTo(s * 0.9, s * 0.15, s * 0.95, s * 0.55, s * 0.5, s * 0.85);
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart);
}

void newsShare(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The tray's top edge is left open between 0.35 and 0.65, so the arrow's shaft at 0.5 passes
    // through the gap without crossing a line.
    p.drawPolyline(QPolygonF({QPointF(s * 0.35, s * 0.4), QPointF(s * 0.2, s * 0.4), QPointF(s * 0.2, s * 0.9),
                              QPointF(s * 0.8, s * 0.9), QPointF(s * 0.8, s * 0.4), QPointF(s * 0.65, s * 0.4)}));
    p.drawLine(QPointF(s * 0.5, s * 0.08), QPointF(s * 0.5, s * 0.6));
    p.drawPolyline(QPolygonF({QPointF(s * 0.33, s * 0.25), QPointF(s * 0.5, s * 0.08), QPointF(s * 0.67, s * 0.25)}));
}

void newsMore(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The centres fall at 0.2, 0.5 and 0.8 of the side: at 28 that is 5.6, 14 and 22.4, with a
    // radius of 2.24.
    for (int dot = 0; dot < 3; ++dot) p.drawEllipse(QPointF(s * (0.2 + 0.3 * dot), s * 0.5), s * 0.08, s * 0.08);
}

void newsToday(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), s * 0.12, s * 0.12);
    // One unbroken polyline makes the letter: up the left stem, down the diagonal and up the right
    // stem.
    p.drawPolyline(QPolygonF({QPointF(s * 0.35, s * 0.65), QPointF(s * 0.35, s * 0.35), QPointF(s * 0.65, s * 0.65),
                              QPointF(s * 0.65, s * 0.35)}));
}

void newsPlus(QPainter& p, double s, const QColor& c) {
    // Drawn at 0.8 of the size from the same top left corner, the framed letter ends at 0.85 * 0.8
    // = 0.68. That frees the bottom right corner for the plus, whose centre is at (0.82, 0.77).
    newsToday(p, s * 0.8, c);
    // The pen is set again because newsToday leaves one sized for its smaller cell: at 26, 1.456
    // wide instead of 1.82.
    p.setPen(stroke(c, s * 0.07));
    p.drawLine(QPointF(s * 0.82, s * 0.62), QPointF(s * 0.82, s * 0.92));
    p.drawLine(QPointF(s * 0.67, s * 0.77), QPointF(s * 0.97, s * 0.77));
}

void newsSports(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
    p.drawLine(QPointF(s * 0.15, s * 0.5), QPointF(s * 0.85, s * 0.5));
    // A sweep of 360 * 16 is a whole ellipse, the narrow one that gives the ball its curved seams.
    p.drawArc(QRectF(s * 0.3, s * 0.15, s * 0.4, s * 0.7), 0, 360 * 16);
}

void newsAudio(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The headband is the upper half of the circle and ends at 0.5 of the height, exactly where
    // the two ear pieces begin.
    p.drawArc(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), 0, 180 * 16);
    // The brush is switched on for the ear pieces alone. The pen stays on as well, so they come
    // out half a pen width larger on each side than their rectangles.
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.15, s * 0.5, s * 0.16, s * 0.32), s * 0.05, s * 0.05);
    p.drawRoundedRect(QRectF(s * 0.69, s * 0.5, s * 0.16, s * 0.32), s * 0.05, s * 0.05);
}

void newsFollowing(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.3, s * 0.12, s * 0.55, s * 0.55), s * 0.08, s * 0.08);
    // Just the left and lower edges of the rear card are drawn. It reads as lying behind the front
    // one without the two outlines crossing.
    p.drawPolyline(QPolygonF({QPointF(s * 0.15, s * 0.3), QPointF(s * 0.15, s * 0.85), QPointF(s * 0.7, s * 0.85)}));
}

// A thumb raised: a mitten over a cuff; upside down for the thumb down.
void thumbUp(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The cuff's right edge at x = 0.28 also closes the hand, whose path is left open along that
    // line. Moving one without the other leaves a gap.
    p.drawRect(QRectF(s * 0.12, s * 0.45, s * 0.16, s * 0.4));
    QPainterPath hand;
    hand.moveTo(s * 0.28, s * 0.48);
    hand.lineTo(s * 0.45, s * 0.15);
    hand.quadTo(s * 0.58, s * 0.15, s * 0.55, s * 0.38);
    hand.lineTo(s * 0.82, s * 0.38);
    hand.quadTo(s * 0.9, s * 0.42, s * 0.85, s * 0.55);
    hand.lineTo(s * 0.75, s * 0.85);
    hand.lineTo(s * 0.28, s * 0.85);
    p.drawPath(hand);
}

void thumbDown(QPainter& p, double s, const QColor& c) {
    p.save();
    // Shifting by the full side and then turning by 180 degrees maps (x, y) to (s - x, s - y), so
    // the hand stays inside its cell. It is a turn and not a vertical flip: the cuff, at 0.12 to
    // 0.28 in thumbUp, ends up on the right at 0.72 to 0.88.
    p.translate(s, s);
    p.rotate(180);
    thumbUp(p, s, c);
    p.restore();
}


// TikTok: the title and tab pictures of the original look and of the official look before and from
// os18, the side column's counters, the avatar's badge and ring, and the music disc.
namespace tiktok {

// dimWhite has an alpha of 150 out of 255, about 59 percent. It marks the tab that isn't chosen
// and lets the picture behind the title show through.
const QColor red(254, 44, 85), cyan(37, 244, 238), dimWhite(255, 255, 255, 150);

QFont font(double size, QFont::Weight weight) {
    QFont face(QStringLiteral("Inter"));
    // Qt takes whole pixel sizes above zero, so the size is rounded to the nearest one.
    face.setPixelSize(int(std::lround(size)));
    face.setWeight(weight);
    return face;
}

// "Following | For You", the chosen tab bold and underlined.
void title(const QString& name, bool divider) {
    // Both labels have a box 84 wide, at 0 to 84 and 96 to 180. The divider is centred at 90 in
    // the gap between them. The underline runs from 124 to 152, so its middle, 138, is that of the
    // "For You" box.
    draw(name, 180, 30, [divider](QPainter& p) {
        p.setFont(font(16, QFont::DemiBold));
        p.setPen(dimWhite);
        p.drawText(QRectF(0, 0, 84, 24), Qt::AlignCenter, QStringLiteral("Following"));
        if (divider) p.fillRect(QRectF(89.5, 7, 1, 11), dimWhite);
        p.setFont(font(17, QFont::Bold));
        p.setPen(Qt::white);
        p.drawText(QRectF(96, 0, 84, 24), Qt::AlignCenter, QStringLiteral("For You"));
        p.fillRect(QRectF(124, 27, 28, 2.5), Qt::white);
    });
}

// From os18 the bar is one picture set against the screen's right edge: a live mark at its left, the
// tabs in its middle with "For You" chosen, the search glass at its right.
void os18Title(const QString& name) {
    constexpr double width = 350, height = 30;
    draw(name, width, height, [](QPainter& p) {
        p.setPen(stroke(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 6, 24, 16), 4, 4);
        p.setFont(font(7, QFont::Bold));
        p.drawText(QRectF(2, 6, 24, 16), Qt::AlignCenter, QStringLiteral("LIVE"));
        p.setFont(font(16, QFont::DemiBold));
        p.setPen(dimWhite);
        // Positions are taken from the bar's middle at 175: this box spans 75 to 171 and the next
        // one 179 to 263. The underline starts at 207 and is 28 wide, so it is centred at 221 like
        // the text above it.
        p.drawText(QRectF(width / 2 - 100, 0, 96, 24), Qt::AlignCenter, QStringLiteral("Following"));
        p.setFont(font(17, QFont::Bold));
        p.setPen(Qt::white);
        p.drawText(QRectF(width / 2 + 4, 0, 84, 24), Qt::AlignCenter, QStringLiteral("For You"));
        p.fillRect(QRectF(width / 2 + 32, 27, 28, 2.5), Qt::white);
        // The shift comes last because it isn't undone: anything drawn after it would move too.
        // The glass's 28 cell then ends at the bar's right edge, 350.
        p.translate(width - 28, 0);
        magnifier(p, 28, Qt::white);
    });
}

// The add button: a white rounded key over its cyan and red shadows.
void addButton(QPainter& p, QPointF centre, double width, double height) {
    const QRectF key(centre.x() - width / 2, centre.y() - height / 2, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(cyan);
    // The order makes the effect. Both shadows are full keys moved 3 to either side, and the white
    // key covers all but a thin edge of them. Their spread makes the button 6 wider than asked: a
    // width of 42 covers 48.
    p.drawRoundedRect(key.translated(-3, 0), 8, 8);
    p.setBrush(red);
    p.drawRoundedRect(key.translated(3, 0), 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(key, 8, 8);
    p.setPen(stroke(Qt::black, 2.5));
    p.drawLine(QPointF(centre.x() - 6, centre.y()), QPointF(centre.x() + 6, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 6), QPointF(centre.x(), centre.y() + 6));
}

// Five tabs on black, Home chosen, the add button in the middle; labels under the icons when asked.
void tabBar(const QString& name, bool labelled, const QStringList& labels) {
    constexpr double width = 390, height = 44;
    draw(name, width, height, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, width, height), Qt::black);
        // A null entry marks a slot without a shared icon: the middle one is the add button, and
        // the last is drawn by hand below. The order must match that of the labels.
        const Icon icons[] = {home, people, nullptr, envelope, nullptr};
        // A slot is 390 / 5 = 78 wide, so the first tab is centred at 39 and the middle one at
        // 195. Without labels the 24 icon has 10 above and below it in the 44 bar. With labels the
        // 20 icon ends at 24, clear of the text box that starts at 27.
        const double slot = width / 5, side = labelled ? 20 : 24, iconTop = labelled ? 4 : 10;
        for (int tab = 0; tab < 5; ++tab) {
            const double middle = slot * (tab + 0.5);
            const QColor colour = tab == 0 ? QColor(Qt::white) : QColor(255, 255, 255, 170);
            if (tab == 2) {
                addButton(p, QPointF(middle, height / 2), 42, 27);
                // Leaves before the painter's state is saved, so no restore is owed. It also skips
                // the label, so the add button has none even in a labelled bar.
                continue;
            }
            // The shift to the icon's corner must be undone before the label, which is placed in
            // the bar's own coordinates, and before the next slot.
            p.save();
            p.translate(middle - side / 2, iconTop);
            if (icons[tab]) {
                icons[tab](p, side, colour);
            } else {
                // The figure for the last tab: a head over the upper half of an ellipse. The
                // ellipse's rectangle reaches 1.35 of the side, but the drawn half stops at 0.95.
                p.setPen(stroke(colour, 1.8));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(side * 0.3, side * 0.08, side * 0.4, side * 0.4));
                p.drawArc(QRectF(side * 0.12, side * 0.55, side * 0.76, side * 0.8), 0, 180 * 16);
            }
            p.restore();
            // An unlabelled bar leaves here, before the list is indexed, so it may pass an empty
            // one. A labelled bar needs five entries, with a placeholder in the middle.
            if (!labelled) continue;
            p.setFont(font(10, tab == 0 ? QFont::Bold : QFont::Medium));
            p.setPen(colour);
            p.drawText(QRectF(middle - slot / 2, 27, slot, 14), Qt::AlignCenter, labels[tab]);
        }
    });
}

// The filled counterpart of likeMark, with fuller lobes. It has no pen, so nothing reaches beyond
// the curves.
void heart(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.5, s * 0.88);
    path.cubicTo(s * 0.05, s * 0.58, s * 0.02, s * 0.3, s * 0.2, s * 0.16);
    path.cubicTo(s * 0.34, s * 0.06, s * 0.46, s * 0.12, s * 0.5, s * 0.24);
    path.cubicTo(s * 0.54, s * 0.12, s * 0.66, s * 0.06, s * 0.8, s * 0.16);
    path.cubicTo(s * 0.98, s * 0.3, s * 0.95, s * 0.58, s * 0.5, s * 0.88);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void bubble(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.addEllipse(QRectF(s * 0.06, s * 0.1, s * 0.88, s * 0.72));
    // The tail starts and ends inside the ellipse, so the two shapes overlap and no gap shows
    // where they meet.
    path.moveTo(s * 0.22, s * 0.7);
    path.lineTo(s * 0.16, s * 0.94);
    path.lineTo(s * 0.42, s * 0.78);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path.simplified());
    // The dots have a dark colour of their own whatever tint is passed in. They are drawn after
    // the bubble, which would otherwise cover them.
    p.setBrush(QColor(40, 40, 40));
    for (double x : {0.3, 0.5, 0.7}) p.drawEllipse(QPointF(s * x, s * 0.46), s * 0.055, s * 0.055);
}

// A straight head with a curved tail. The path goes round the head, sweeps out to the tail's tip
// at (0.05, 0.9) and comes back to (0.58, 0.32). Closing it draws the head's upper back edge, from
// 0.32 up to 0.12.
void arrow(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.58, s * 0.12);
    path.lineTo(s * 0.95, s * 0.48);
    path.lineTo(s * 0.58, s * 0.84);
    path.lineTo(s * 0.58, s * 0.64);
    path.cubicTo(s * 0.32, s * 0.62, s * 0.16, s * 0.72, s * 0.05, s * 0.9);
    path.cubicTo(s * 0.08, s * 0.56, s * 0.28, s * 0.36, s * 0.58, s * 0.32);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void ribbon(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    path.moveTo(s * 0.22, s * 0.1);
    path.lineTo(s * 0.78, s * 0.1);
    path.lineTo(s * 0.78, s * 0.92);
    // This point, above the two lower corners at 0.92, cuts the notch into the ribbon's end.
    path.lineTo(s * 0.5, s * 0.7);
    path.lineTo(s * 0.22, s * 0.92);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void note(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.1));
    p.drawLine(QPointF(s * 0.42, s * 0.78), QPointF(s * 0.42, s * 0.12));
    p.drawLine(QPointF(s * 0.42, s * 0.12), QPointF(s * 0.8, s * 0.24));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The head reaches x = 0.46 and so overlaps the stem at 0.42, which joins the two.
    p.drawEllipse(QPointF(s * 0.3, s * 0.8), s * 0.16, s * 0.12);
}

// A round red badge with a white plus.
void badge(const QString& name, double side) {
    draw(name, side, side, [side](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QRectF(0, 0, side, side));
        p.setPen(stroke(Qt::white, side * 0.12));
        // The plus runs from 0.28 to 0.72 of the side, and its round caps add 0.06 at each end, so
        // a red rim remains around it.
        p.drawLine(QPointF(side * 0.28, side / 2), QPointF(side * 0.72, side / 2));
        p.drawLine(QPointF(side / 2, side * 0.28), QPointF(side / 2, side * 0.72));
    });
}

// The names carry no folder, so main must have started the "tiktok" part before this runs.
void drawAll() {
    title(QStringLiteral("tiktok_title_original"), true);
    title(QStringLiteral("tiktok_title_official"), true);
    os18Title(QStringLiteral("tiktok_title_official_os18"));
    tabBar(QStringLiteral("tiktok_tab_original"), false, {});
    // The empty third label keeps the list in step with the slots. The add button stands there and
    // its label is never read.
    tabBar(QStringLiteral("tiktok_tab_official"), true, {"Home", "Friends", "", "Inbox", "Me"});
    tabBar(QStringLiteral("tiktok_tab_official_os18"), true, {"Home", "Friends", "", "Inbox", "Profile"});

    icon(QStringLiteral("tiktok_favorite_original"), heart, 36, Qt::white);
    icon(QStringLiteral("tiktok_message_original"), bubble, 36, Qt::white);
    icon(QStringLiteral("tiktok_share_original"), arrow, 36, Qt::white);
    icon(QStringLiteral("tiktok_favorite_official"), heart, 40, QColor(245, 245, 245));
    icon(QStringLiteral("tiktok_message_official"), bubble, 40, QColor(245, 245, 245));
    icon(QStringLiteral("tiktok_share_official"), arrow, 40, QColor(245, 245, 245));
    icon(QStringLiteral("tiktok_bookmark_official_os18"), ribbon, 40, QColor(245, 245, 245));
    icon(QStringLiteral("tiktok_song_icon"), note, 16, Qt::white);

    badge(QStringLiteral("tiktok_profile_overlay_original"), 22);
    badge(QStringLiteral("tiktok_profile_overlay_official"), 20);
    draw(QStringLiteral("tiktok_profile_bg_official"), 54, 54, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(0, 0, 54, 54));
    });
    // A record: dark grooves round the label the artwork covers.
    draw(QStringLiteral("tiktok_song_bg_official"), 50, 50, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QRectF(0, 0, 50, 50));
        // The brush is cleared so that the rings don't fill the disc. Insets of 4, 7 and 10 give
        // grooves 42, 36 and 30 across.
        p.setBrush(Qt::NoBrush);
        for (double inset : {4.0, 7.0, 10.0}) {
            p.setPen(QPen(QColor(70, 70, 70), 0.8));
            p.drawEllipse(QRectF(inset, inset, 50 - 2 * inset, 50 - 2 * inset));
        }
    });
}

}  // namespace tiktok

// The record-button camera's icons over the picture: white outlines with a soft shadow so they read on any
// scene, the right column's camera tools and the top left's profile and search.
namespace snapchat {

// An alpha of 70 out of 255, about 27 percent, so the picture behind still shows through.
const QColor shadow(0, 0, 0, 70);

using Mark = void (*)(QPainter&, double, const QColor&);

void flip(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.28, s * 0.76, s * 0.54), s * 0.1, s * 0.1);
    p.drawRect(QRectF(s * 0.36, s * 0.18, s * 0.28, s * 0.1));
    // Two arcs of 150 degrees, from 30 to 180 and from 210 to 360, leave two gaps of 30 degrees on
    // opposite sides. The gaps make the ring read as two turning halves.
    p.drawArc(QRectF(s * 0.32, s * 0.38, s * 0.36, s * 0.34), 30 * 16, 150 * 16);
    p.drawArc(QRectF(s * 0.32, s * 0.38, s * 0.36, s * 0.34), 210 * 16, 150 * 16);
}

void flash(QPainter& p, double s, const QColor& c) {
    QPainterPath bolt;
    bolt.moveTo(s * 0.58, s * 0.08);
    bolt.lineTo(s * 0.24, s * 0.54);
    bolt.lineTo(s * 0.48, s * 0.54);
    bolt.lineTo(s * 0.4, s * 0.92);
    bolt.lineTo(s * 0.76, s * 0.42);
    bolt.lineTo(s * 0.52, s * 0.42);
    bolt.closeSubpath();
    p.setPen(stroke(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bolt);
}

void video(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.3, s * 0.56, s * 0.42), s * 0.08, s * 0.08);
    // The lens begins at 0.66, the body's right edge, so the two outlines share that line.
    p.drawPolygon(QPolygonF({QPointF(s * 0.66, s * 0.46), QPointF(s * 0.9, s * 0.32), QPointF(s * 0.9, s * 0.7), QPointF(s * 0.66, s * 0.56)}));
}

void music(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // Stem, beam and stem are one polyline. The heads' right edges, at 0.37 and 0.83, just meet
    // the stems at 0.36 and 0.82.
    p.drawPolyline(QPolygonF({QPointF(s * 0.36, s * 0.74), QPointF(s * 0.36, s * 0.18), QPointF(s * 0.82, s * 0.1), QPointF(s * 0.82, s * 0.66)}));
    p.drawEllipse(QPointF(s * 0.26, s * 0.76), s * 0.11, s * 0.09);
    p.drawEllipse(QPointF(s * 0.72, s * 0.68), s * 0.11, s * 0.09);
}

// A chevron pointing down, unlike newsMore, which draws three dots.
void more(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(s * 0.26, s * 0.4), QPointF(s * 0.5, s * 0.64), QPointF(s * 0.74, s * 0.4)}));
}

// The profile's ghost face in a round frame.
void profile(QPainter& p, double s, const QColor& c) {
    // The tint passed in fills just the ghost. The disc and the ghost's outline have fixed
    // colours.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 0));
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
    QPainterPath ghost;
    ghost.moveTo(s * 0.3, s * 0.7);
    ghost.lineTo(s * 0.3, s * 0.44);
    // Qt counts positive sweeps counter-clockwise, so -180 from the left goes over the top to the
    // right. The arc starts at the height 0.24 + 0.2 = 0.44, where the line before it ends, so no
    // joining line appears. A positive sweep would bulge downward.
    ghost.arcTo(QRectF(s * 0.3, s * 0.24, s * 0.4, s * 0.4), 180, -180);
    ghost.lineTo(s * 0.7, s * 0.7);
    ghost.closeSubpath();
    p.setPen(stroke(Qt::black, s * 0.05));
    p.setBrush(c);
    p.drawPath(ghost);
}

// Nearly magnifier's shape, but with a pen that follows the size: 2.4 at 30 instead of the fixed
// 2, to match the other marks of this set.
void search(QPainter& p, double s, const QColor& c) {
    p.setPen(stroke(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.16, s * 0.16, s * 0.5, s * 0.5));
    p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.84, s * 0.84));
}

// The mark over its own shadow, a point lower.
void shadowed(const QString& name, Mark mark, double side) {
    // The picture is one unit taller than the mark, which leaves room for the lowered shadow at
    // the bottom.
    draw(name, side, side + 1, [mark, side](QPainter& p) {
        p.save();
        p.translate(0, 1);
        mark(p, side, shadow);
        p.restore();
        // Drawn second and after the restore, so the white mark lies on top and back at the cell's
        // upper edge.
        mark(p, side, Qt::white);
    });
}

void drawAll() {
    // Marks and names are paired by position, so a new tool has to be put at the same place in
    // both arrays.
    const Mark column[] = {flip, flash, video, music, more};
    const char* columnNames[] = {"snapchat_icon_flip", "snapchat_icon_flash", "snapchat_icon_video", "snapchat_icon_music",
                                 "snapchat_icon_more"};
    for (int icon = 0; icon < 5; ++icon) shadowed(QString::fromLatin1(columnNames[icon]), column[icon], 30);
    // Kept out of the loop because it is larger, 36 instead of 30.
    shadowed(QStringLiteral("snapchat_icon_profile"), profile, 36);
    shadowed(QStringLiteral("snapchat_icon_search"), search, 30);
}

}  // namespace snapchat

}  // namespace

// Draws part by part: a part's folder must be started before its pictures, since the pictures are
// given by bare name. A folder that can't be made ends the run with exit code 1, and the pictures
// drawn until then stay.
int main(int argc, char** argv) {
    // Qt needs the application object before fonts are used, and many of these pictures contain
    // text.
    QGuiApplication app(argc, argv);
    if (const int code = picture_drawing::openOutput(argc, argv, "make_social_assets SOCIAL_FOLDER")) return code;
    // Kept as a copy because startPart overwrites the shared folder, and each later part still
    // needs the root.
    const QString social = picture_drawing::output.folder;
    if (!startPart(social, QStringLiteral("twitter"))) return 1;

    // Twitter, X look.
    icon(QStringLiteral("icon_twitter_top_center_x"), xMark, 26, ink);
    icon(QStringLiteral("icon_twitter_feed_top_favorite_x"), spark, 22, ink);
    composeButton(QStringLiteral("icon_twitter_feed_tweet_x"), plus, twitterBlue);
    const Icon xTabs[] = {home, magnifier, slashBox, people, bell, envelope};
    // The array's order sets the numbers in the names: home becomes icon_twitter_tab_1_x and
    // envelope icon_twitter_tab_6_x. Reordering it changes which picture a tab shows.
    for (int tab = 0; tab < 6; ++tab) icon(QStringLiteral("icon_twitter_tab_%1_x").arg(tab + 1), xTabs[tab], 26, ink);
    topTab(QStringLiteral("icon_twitter_top_tab_1_x"), QStringLiteral("For you"), true, twitterBlue);
    topTab(QStringLiteral("icon_twitter_top_tab_2_x"), QStringLiteral("Following"), false, twitterBlue);

    // Twitter, classic look.
    icon(QStringLiteral("icon_twitter_top_center"), bird, 28, twitterBlue);
    icon(QStringLiteral("icon_twitter_feed_top_favorite"), spark, 22, twitterBlue);
    composeButton(QStringLiteral("icon_twitter_feed_tweet"), feather, twitterBlue);
    const Icon classicTabs[] = {home, magnifier, bell, envelope};
    for (int tab = 0; tab < 4; ++tab) {
        // The first tab is the chosen one and so the blue one. In the X look all six share one
        // colour.
        icon(QStringLiteral("twitter_tab%1").arg(tab + 1), classicTabs[tab], 26, tab == 0 ? twitterBlue : grey);
    }
    draw(QStringLiteral("icon_twitter_feed_dot"), 8, 8, [](QPainter& p) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(twitterBlue);
        // The circle is inset by half the pen's width, so its white rim ends exactly at the
        // picture's edge: 7 plus 0.5 on either side makes 8.
        p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    });

    // The profile's badge, back, compose and search pictures.
    draw(QStringLiteral("icon_twitter_verified"), 18, 18, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(twitterBlue);
        p.drawEllipse(QRectF(0, 0, 18, 18));
        p.setPen(stroke(Qt::white, 2));
        p.drawPolyline(QPolygonF({QPointF(5, 9.5), QPointF(8, 12.5), QPointF(13.5, 6)}));
    });
    draw(QStringLiteral("twitter_back"), 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Black at an alpha of 140, about 55 percent, keeps the white mark readable over the
        // header's picture. The next two buttons use the same disc.
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawEllipse(QRectF(0, 0, 32, 32));
        p.setPen(stroke(Qt::white, 2));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
        // The arrow head's middle point is the shaft's left end, (9, 16), so the two meet in one
        // tip.
        p.drawPolyline(QPolygonF({QPointF(15, 10), QPointF(9, 16), QPointF(15, 22)}));
    });
    draw(QStringLiteral("twitter_tweet"), 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawEllipse(QRectF(0, 0, 32, 32));
        // Centres the mark on the disc: 9 + 14 + 9 = 32. The search button below does the same
        // with 6 + 20 + 6.
        p.translate(9, 9);
        feather(p, 14);
    });
    draw(QStringLiteral("magnifying_glass"), 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawEllipse(QRectF(0, 0, 32, 32));
        p.translate(6, 6);
        magnifier(p, 20, Qt::white);
    });

    draw(QStringLiteral("twitter_location"), 16, 16, [](QPainter& p) {
        QPainterPath pin;
        pin.moveTo(8, 15);
        pin.cubicTo(3, 9.5, 2.5, 7.5, 2.5, 6.5);
        // The arc's rectangle has its middle at a height of 6.5, where the first curve ends, and
        // the sweep goes over the top to (13.5, 6.5). The last curve then returns to the tip. The
        // small circle shares the arc's centre, (8, 6.5).
        pin.arcTo(QRectF(2.5, 1, 11, 11), 180, -180);
        pin.cubicTo(13.5, 7.5, 13, 9.5, 8, 15);
        p.setPen(stroke(grey, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pin);
        p.drawEllipse(QRectF(6, 4.5, 4, 4));
    });
    // The profile's tab strip: four tabs, the first chosen, over a hairline.
    draw(QStringLiteral("twitter_header"), 375, 40, [](QPainter& p) {
        const char* tabs[] = {"Tweets", "Tweets & replies", "Media", "Likes"};
        // The widths add up to the strip's 375, with more for the longest label. A change to one
        // must be taken from another.
        const double widths[] = {80, 135, 80, 80};
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(15);
        double x = 0;
        for (int tab = 0; tab < 4; ++tab) {
            font.setWeight(tab == 0 ? QFont::Bold : QFont::Medium);
            p.setFont(font);
            // Set afresh on every pass: the underline of the first tab leaves the painter without
            // a pen, and the labels after it would not show.
            p.setPen(tab == 0 ? ink : grey);
            p.drawText(QRectF(x, 0, widths[tab], 36), Qt::AlignCenter, QString::fromLatin1(tabs[tab]));
            if (tab == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(twitterBlue);
                p.drawRoundedRect(QRectF(x + 12, 36, widths[tab] - 24, 4), 2, 2);
            }
            x += widths[tab];
        }
        // Drawn last, so the line runs unbroken across the strip, over the lower edge of the
        // underline too.
        p.fillRect(QRectF(0, 39.5, 375, 0.5), QColor(207, 217, 222));
    });

    // Every post's actions, in the grey of its counts.
    const Icon postActions[] = {replyMark, repostMark, likeMark, shareMark};
    const char* postActionNames[] = {"icon_post_reply", "icon_post_repost", "icon_post_like", "icon_post_share"};
    // These go into the twitter part's folder, which is still the current one.
    for (int action = 0; action < 4; ++action) icon(QString::fromLatin1(postActionNames[action]), postActions[action], 18, grey);

    // BlueSky: the menu, logo, right icon and compose button, five bottom tabs and three top tabs.
    icon(QStringLiteral("icon_bluesky_menu"), hamburger, 20, ink);
    icon(QStringLiteral("icon_bluesky_top_center"), butterfly, 28, blueSky);
    icon(QStringLiteral("icon_bluesky_feed_top_favorite"), spark, 22, grey);
    composeButton(QStringLiteral("icon_bluesky_feed_tweet"), feather, blueSky);
    const Icon blueSkyTabs[] = {home, magnifier, envelope, bell, people};
    // The tab order differs from both looks above, with the envelope before the bell, so these
    // numbers can't be carried over from one set to another.
    for (int tab = 0; tab < 5; ++tab) icon(QStringLiteral("bluesky_tab_%1").arg(tab + 1), blueSkyTabs[tab], 26, tab == 0 ? ink : grey);
    const char* topTabs[] = {"Following", "Discover", "Popular"};
    for (int tab = 0; tab < 3; ++tab) {
        topTab(QStringLiteral("bluesky_top_tab_%1").arg(tab + 1), QString::fromLatin1(topTabs[tab]), tab == 0, blueSky);
    }

    if (!startPart(social, QStringLiteral("tiktok"))) return 1;
    tiktok::drawAll();

    if (!startPart(social, QStringLiteral("snapchat"))) return 1;
    snapchat::drawAll();

    // The news app: the top bar's four icons, light and dark, the tabs and the newest look's symbols.
    if (!startPart(social, QStringLiteral("news"))) return 1;
    const Icon barIcons[] = {newsBack, newsLike, newsShare, newsMore};
    const char* barNames[] = {"button_news_back", "button_news_like", "button_news_share", "button_news_more"};
    for (int i = 0; i < 4; ++i) {
        icon(QString::fromLatin1(barNames[i]), barIcons[i], 28, newsRed);
        // The same shape in white under the name with "_dark" added, so both versions always match
        // in outline.
        icon(QString::fromLatin1(barNames[i]) + QStringLiteral("_dark"), barIcons[i], 28, Qt::white);
    }
    const Icon newsTabs[] = {newsToday, newsPlus, newsSports, newsAudio, newsFollowing, magnifier};
    const char* tabNames[] = {"icon_news_today", "icon_news_plus", "icon_news_sports", "icon_news_audio", "icon_news_following",
                              "icon_news_search"};
    // Icons and names are paired by position. The five news marks have a pen of 26 * 0.07 = 1.82,
    // while magnifier keeps its fixed 2.
    for (int tab = 0; tab < 6; ++tab) icon(QString::fromLatin1(tabNames[tab]), newsTabs[tab], 26, grey);
    const Icon symbols[] = {chevronBackward, newsMore, newsShare, thumbDown, thumbUp};
    const char* symbolNames[] = {"chevron.backward", "ellipsis", "square.and.arrow.up", "hand.thumbsdown", "hand.thumbsup"};
    // Reuses the bar's dots and share marks under other names, in white and at 24, so a change to
    // those routines shows in both sets.
    for (int i = 0; i < 5; ++i) icon(QString::fromLatin1(symbolNames[i]), symbols[i], 24, Qt::white);
    // What finish returns becomes the exit code of the whole run.
    return picture_drawing::finish();
}
