// Draws the Messages conversation list's symbols and the skinned messaging apps' bubbles and icons as
// PNGs at the phone's 3x scale, into the resources folders of their parts under the messages family:
//   make_messaging_apps_assets <repo>/Velkaro/scenes/messages
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

using picture_drawing::draw;

// These two colour the conversation list's symbols. They sit at namespace scope, so the lambdas
// below can use them without a capture; onlyFans declares its own blue and grey, which hide these
// inside it.
const QColor blue(0, 122, 255);
const QColor grey(142, 142, 147);

// Round caps and joins give the open strokes soft ends. The width is in the same units as the
// drawing coordinates, so it grows with any scale set on the painter.
QPen stroke(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A square with a pencil over its top right corner: the compose button.
void compose(QPainter& p, double side, const QColor& colour) {
    // Measures are fractions of side, so one routine serves both the 24 and the 26 pictures. At 24
    // the line is 1.8 wide and the box stands 2.4 in from the edges.
    p.setPen(stroke(colour, side * 0.075));
    p.setBrush(Qt::NoBrush);
    const double inset = side * 0.1;
    QPainterPath box;
    // The outline is left open on purpose: it starts at 0.55 along the top and ends at 0.45 down
    // the right side, which leaves the top right corner free for the pencil line. The brush must
    // stay off, as drawPath would otherwise fill the open shape as if it were closed.
    box.moveTo(side * 0.55, inset);
    box.lineTo(inset + side * 0.1, inset);
    box.quadTo(inset, inset, inset, inset + side * 0.1);
    box.lineTo(inset, side - inset - side * 0.1);
    box.quadTo(inset, side - inset, inset + side * 0.1, side - inset);
    box.lineTo(side - inset - side * 0.1, side - inset);
    box.quadTo(side - inset, side - inset, side - inset, side - inset - side * 0.1);
    box.lineTo(side - inset, side * 0.45);
    p.drawPath(box);
    p.drawLine(QPointF(side * 0.4, side * 0.6), QPointF(side * 0.88, side * 0.12));
}

// Three dots in a ring: the more button.
void moreInRing(QPainter& p, double side, const QColor& colour) {
    // Half the line width falls outside the ellipse, so the ring is inset to keep its edge inside
    // the picture. At 24 the ring starts at 1.44, the line is 1.68 wide, and 0.6 remains outside
    // it.
    p.setPen(stroke(colour, side * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Offsets -1, 0 and 1 put the dots on either side of the centre: at 24 they stand at x 6.72,
    // 12 and 17.28, each with a radius of 1.56.
    for (int dot = -1; dot <= 1; ++dot) p.drawEllipse(QPointF(side / 2 + dot * side * 0.22, side / 2), side * 0.065, side * 0.065);
}

// The lens has its centre at 0.39 and a radius of 0.29 of side. The handle starts at 0.62 on the
// diagonal, about 0.325 from that centre, which is within the ring's stroke (0.23 to 0.35), so the
// two join without a gap and without a line poking into the lens.
void magnifier(QPainter& p, double side, const QColor& colour) {
    p.setPen(stroke(colour, side * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(side * 0.1, side * 0.1, side * 0.58, side * 0.58));
    p.drawLine(QPointF(side * 0.62, side * 0.62), QPointF(side * 0.9, side * 0.9));
}

// A capsule over a cradle and stem.
void microphone(QPainter& p, double width, double height, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The corner radius is half the capsule's width (0.18 of 0.36), which makes both ends full
    // half circles.
    p.drawRoundedRect(QRectF(width * 0.32, height * 0.05, width * 0.36, height * 0.56), width * 0.18, width * 0.18);
    p.setPen(stroke(colour, width * 0.09));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 180 and sweeping 180 draws the lower half, the cradle. Its lowest point is 0.2 +
    // 0.55 = 0.75 of the height, just where the stem begins.
    p.drawArc(QRectF(width * 0.15, height * 0.2, width * 0.7, height * 0.55), 180 * 16, 180 * 16);
    p.drawLine(QPointF(width / 2, height * 0.75), QPointF(width / 2, height * 0.95));
}

// The draw calls are given a name and a size but no folder, so the shared output folder has to be
// set before the first of them.
void conversationList(const QString& folder) {
    picture_drawing::output.folder = folder;
    QDir().mkpath(folder);
    draw(QStringLiteral("icon_messages_right_1"), 24, 24, [](QPainter& p) { moreInRing(p, 24, blue); });
    draw(QStringLiteral("icon_messages_right_2"), 24, 24, [](QPainter& p) { compose(p, 24, blue); });
    draw(QStringLiteral("icon_messages_right_os14"), 26, 26, [](QPainter& p) { compose(p, 26, blue); });
    // The os27 bar's pop-up button: the filter lines in a ring, drawn black so the bar tints it.
    draw(QStringLiteral("message_threads_popup_os27"), 26, 26, [](QPainter& p) {
        p.setPen(stroke(Qt::black, 2));
        for (int line = 0; line < 3; ++line) {
            // Each line is 5 lower and 2.5 shorter on either side than the one above: y 8, 13, 18
            // with halves 8, 5.5, 3, so they run from 5 to 21, 7.5 to 18.5 and 10 to 16, all
            // centred on x 13.
            const double y = 8 + line * 5, half = 8 - line * 2.5;
            p.drawLine(QPointF(13 - half, y), QPointF(13 + half, y));
        }
    });
    draw(QStringLiteral("messageThreads_search"), 14, 14, [](QPainter& p) { magnifier(p, 14, grey); });
    draw(QStringLiteral("icon_message_threads_search_mic"), 12, 17, [](QPainter& p) { microphone(p, 12, 17, grey); });
    draw(QStringLiteral("messageThread_disclosure"), 8, 13, [](QPainter& p) {
        p.setPen(stroke(QColor(196, 196, 199), 2));
        // The points keep 1.5 from the edges, so the stroke of 2, which reaches 1 beyond them,
        // still fits in the 8 by 13 picture.
        p.drawPolyline(QPolygonF({QPointF(1.5, 1.5), QPointF(6.5, 6.5), QPointF(1.5, 11.5)}));
    });
}


// A rounded bubble of a side; the tint of the list colours it, so it is drawn white.
void bubble(const QString& name, double width, double height, double radius) {
    // The radius should be at most half the shorter side. A 36 by 36 bubble with radius 12 keeps a
    // straight stretch of 12 on every side; a 44 by 40 one with radius 20 has fully round ends and
    // 4 of straight edge at top and bottom.
    draw(name, width, height, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, 0, width, height), radius, radius);
    });
}

// A bubble of an incoming run, drawn as the outgoing side (the list mirrors it): round on the left, its
// corners on the right small where it joins the bubble above or below.
void runBubble(const QString& name, double width, double height, double radius, bool joinsAbove, bool joinsBelow) {
    // Corner radius on the joined side, the same for every app whatever its outer radius.
    constexpr double joined = 5;
    draw(name, width, height, [=](QPainter& p) {
        // For the top bubble of a run with radius 14, joinsAbove is false and joinsBelow true, so
        // the upper right corner gets 14 and the lower right 5. A middle bubble gets 5 at both.
        const double topRight = joinsAbove ? joined : radius, bottomRight = joinsBelow ? joined : radius;
        QPainterPath path;
        // The outline runs clockwise from the end of the upper left corner. Each piece must start
        // where the last one stopped, since arcTo adds a straight line to its start if the two
        // differ.
        path.moveTo(radius, 0);
        path.lineTo(width - topRight, 0);
        path.quadTo(width, 0, width, topRight);
        path.lineTo(width, height - bottomRight);
        path.quadTo(width, height, width - bottomRight, height);
        path.lineTo(radius, height);
        // The rectangle bounds the whole circle of the lower left corner. Angle 270 is its lowest
        // point, where the bottom edge ends, and -90 sweeps clockwise to the left edge. The second
        // arc goes on from 180 to the top. With height 40 and radius 20 both rectangles coincide,
        // and the left side is one half circle.
        path.arcTo(QRectF(0, height - 2 * radius, 2 * radius, 2 * radius), 270, -90);
        path.lineTo(0, radius);
        path.arcTo(QRectF(0, 0, 2 * radius, 2 * radius), 180, -90);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
    });
}

// The points scale with the picture but line does not: callers give the stroke width in picture
// units. At 14 by 22 the tip is at (4.2, 11) and the arms end at x 9.1.
void chevronLeft(QPainter& p, double width, double height, const QColor& colour, double line) {
    p.setPen(stroke(colour, line));
    p.drawPolyline(QPolygonF({QPointF(width * 0.65, height * 0.15), QPointF(width * 0.3, height / 2), QPointF(width * 0.65, height * 0.85)}));
}

// The upright flag moves the offset from x to y and changes nothing else. At 22 the centres lie at
// 4.84, 11 and 17.16 along the chosen axis, with a radius of 1.98.
void dots(QPainter& p, double side, const QColor& colour, bool upright) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int dot = -1; dot <= 1; ++dot) {
        const QPointF centre = upright ? QPointF(side / 2, side / 2 + dot * side * 0.28) : QPointF(side / 2 + dot * side * 0.28, side / 2);
        p.drawEllipse(centre, side * 0.09, side * 0.09);
    }
}

// A paper plane pointing up and right.
void plane(QPainter& p, double side, const QColor& colour) {
    QPainterPath path;
    path.moveTo(side * 0.1, side * 0.45);
    path.lineTo(side * 0.9, side * 0.1);
    path.lineTo(side * 0.55, side * 0.9);
    // This point is the notch between the two wings. It lies on the diagonal through the nose, and
    // the wing tips mirror each other across that diagonal, so moving one point alone makes the
    // plane lopsided.
    path.lineTo(side * 0.45, side * 0.55);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void camera(QPainter& p, double side, const QColor& colour) {
    p.setPen(stroke(colour, side * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(side * 0.1, side * 0.28, side * 0.8, side * 0.56), side * 0.12, side * 0.12);
    // The lens is centred in the body, which spans 0.28 to 0.84 of side and so has its middle at
    // 0.56. The three lines after it build the hump on the body's top edge.
    p.drawEllipse(QPointF(side / 2, side * 0.56), side * 0.15, side * 0.15);
    p.drawLine(QPointF(side * 0.36, side * 0.28), QPointF(side * 0.42, side * 0.18));
    p.drawLine(QPointF(side * 0.42, side * 0.18), QPointF(side * 0.58, side * 0.18));
    p.drawLine(QPointF(side * 0.58, side * 0.18), QPointF(side * 0.64, side * 0.28));
}

void onlyFans() {
    // Local colours that take the place of the file's blue and grey; being local, they must be
    // captured by the lambdas, hence [=].
    const QColor blue(0, 175, 240), grey(138, 150, 163);
    bubble(QStringLiteral("bg_only_fan_bubble_outgoing"), 36, 36, 12);
    draw(QStringLiteral("button_only_fan_send_on"), 30, 30, [=](QPainter& p) { plane(p, 30, blue); });
    draw(QStringLiteral("button_only_fan_send_off"), 30, 30, [=](QPainter& p) { plane(p, 30, QColor(200, 210, 218)); });
    draw(QStringLiteral("icon_only_fan_back_button"), 14, 22, [=](QPainter& p) { chevronLeft(p, 14, 22, grey, 2.2); });
    draw(QStringLiteral("icon_only_fan_topbar_more"), 22, 22, [=](QPainter& p) { dots(p, 22, grey, true); });
    draw(QStringLiteral("icon_only_fan_topbar_available"), 8, 8, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 199, 89));
        p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    });
    draw(QStringLiteral("icon_only_fan_topbar_divider"), 3, 12, [=](QPainter& p) {
        p.setPen(stroke(QColor(210, 215, 220), 1));
        p.drawLine(QPointF(1.5, 1), QPointF(1.5, 11));
    });
    draw(QStringLiteral("icon_only_fan_topbar_star"), 12, 12, [=](QPainter& p) {
        QPolygonF star;
        for (int point = 0; point < 10; ++point) {
            // Ten corners, 36 degrees apart, alternate between the outer radius 5.6 and the inner
            // 2.4. Subtracting a quarter turn puts corner 0 at the top: (6, 0.4). Corner 1 follows
            // at about (7.4, 4.1), on the inner radius.
            const double radius = point % 2 ? 2.4 : 5.6, angle = M_PI / 5 * point - M_PI / 2;
            star << QPointF(6 + radius * std::cos(angle), 6 + radius * std::sin(angle));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(grey);
        p.drawPolygon(star);
    });
    draw(QStringLiteral("icon_only_fan_topbar_notification"), 12, 12, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.2));
        // The upper half of an ellipse whose middle is at y 5.5; its ends at x 2.5 and 9.5 are
        // where the two sides start.
        p.drawArc(QRectF(2.5, 1.5, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(2.5, 5.5), QPointF(2.5, 8.5));
        p.drawLine(QPointF(9.5, 5.5), QPointF(9.5, 8.5));
        p.drawLine(QPointF(1.5, 9), QPointF(10.5, 9));
    });
    draw(QStringLiteral("icon_only_fan_topbar_pin"), 12, 12, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.2));
        p.drawEllipse(QPointF(6, 4.5), 2.8, 2.8);
        p.drawLine(QPointF(6, 7.3), QPointF(6, 11));
    });
    draw(QStringLiteral("icon_only_fan_topbar_image"), 12, 12, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.2));
        p.drawRoundedRect(QRectF(1.5, 2.5, 9, 7), 1.5, 1.5);
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(5, 6), QPointF(7, 7.5), QPointF(9.5, 5)}));
    });
    draw(QStringLiteral("icon_only_fan_topbar_search"), 12, 12, [=](QPainter& p) { magnifier(p, 12, grey); });
    // The row under the field: a picture, a coin, the GIF tag and the type size.
    draw(QStringLiteral("icon_only_fan_input_image"), 22, 22, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 4, 18, 14), 2.5, 2.5);
        p.drawPolyline(QPolygonF({QPointF(4, 15.5), QPointF(9, 10.5), QPointF(12.5, 13.5), QPointF(18, 8.5)}));
        p.drawEllipse(QPointF(7.5, 8.5), 1.4, 1.4);
    });
    draw(QStringLiteral("icon_only_fan_input_money"), 22, 22, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 18, 18));
        QFont font = p.font();
        // A pixel size follows the painter's scale like the shapes do, whereas a point size would
        // depend on the image's resolution. The family is left as the painter has it, so the
        // letter shapes can differ between machines.
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(2, 2, 18, 18), Qt::AlignCenter, QStringLiteral("$"));
    });
    draw(QStringLiteral("icon_only_fan_input_gif"), 26, 22, [=](QPainter& p) {
        p.setPen(stroke(grey, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 4, 23, 14), 3, 3);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(1.5, 4, 23, 14), Qt::AlignCenter, QStringLiteral("GIF"));
    });
    draw(QStringLiteral("icon_only_fan_input_font"), 22, 22, [=](QPainter& p) {
        // Text is painted with the pen's colour, not the brush.
        p.setPen(grey);
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 1, 14, 20), Qt::AlignCenter, QStringLiteral("A"));
        font.setPixelSize(11);
        // The painter holds its own copy of the font, so the smaller size has no effect until it
        // is set again. The two text boxes overlap by 3 in x to bring the letters close.
        p.setFont(font);
        p.drawText(QRectF(11, 5, 11, 16), Qt::AlignCenter, QStringLiteral("a"));
    });
}

void hinge() {
    const QColor ink(30, 30, 30), purple(97, 45, 94);
    bubble(QStringLiteral("bg_hinge_bubble_outgoing"), 40, 36, 14);
    runBubble(QStringLiteral("bg_hinge_bubble_incoming_top"), 40, 36, 14, false, true);
    runBubble(QStringLiteral("bg_hinge_bubble_incoming_middle"), 40, 36, 14, true, true);
    draw(QStringLiteral("bg_hinge_tab"), 390, 3, [=](QPainter& p) {
        // Two halves of 195 fill the 390 width: the dark one on the left, the pale one on the
        // right.
        p.fillRect(QRectF(0, 0, 195, 3), ink);
        p.fillRect(QRectF(195, 0, 195, 3), QColor(225, 225, 225));
    });
    draw(QStringLiteral("icon_hinge_back_button"), 14, 22, [=](QPainter& p) { chevronLeft(p, 14, 22, ink, 2.2); });
    draw(QStringLiteral("icon_hinge_more_button"), 22, 22, [=](QPainter& p) { dots(p, 22, ink, false); });
    draw(QStringLiteral("icon_hinge_send_on"), 36, 36, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(purple);
        p.drawEllipse(QRectF(0, 0, 36, 36));
        // The shift affects everything painted after it, so the disc has to come first. 8 + 20 + 8
        // = 36 centres the plane's square on the disc. The off picture repeats these numbers, so
        // the plane does not move when the two are swapped.
        p.translate(8, 8);
        plane(p, 20, Qt::white);
    });
    draw(QStringLiteral("icon_hinge_send_off"), 36, 36, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 225, 225));
        p.drawEllipse(QRectF(0, 0, 36, 36));
        p.translate(8, 8);
        plane(p, 20, Qt::white);
    });
}

void instagram() {
    const QColor ink(0, 0, 0), violet(93, 73, 255);
    // Radius 20 is half the height of 40, the largest that fits; the run bubbles below share this
    // size and radius so that their left sides match.
    bubble(QStringLiteral("bg_instagram_messages_bubble_incoming"), 44, 40, 20);
    runBubble(QStringLiteral("bg_instagram_messages_bubble_incoming_top"), 44, 40, 20, false, true);
    runBubble(QStringLiteral("bg_instagram_messages_bubble_incoming_middle"), 44, 40, 20, true, true);
    runBubble(QStringLiteral("bg_instagram_messages_bubble_incoming_bottom"), 44, 40, 20, true, false);
    draw(QStringLiteral("icon_instagram_messages_back_button"), 14, 22, [=](QPainter& p) { chevronLeft(p, 14, 22, ink, 2.4); });
    draw(QStringLiteral("icon_instagram_messages_call_button"), 24, 24, [=](QPainter& p) {
        p.setPen(stroke(ink, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath receiver;
        // One closed outline: down the outer back of the handset to the lower right, then back
        // along the inner curve to the earpiece.
        receiver.moveTo(6, 3);
        receiver.cubicTo(2, 5, 4, 14, 10, 19);
        receiver.cubicTo(15, 22, 20, 22, 21, 18);
        receiver.lineTo(17, 14.5);
        receiver.lineTo(14, 16);
        receiver.cubicTo(11, 14, 9, 12, 8, 9.5);
        receiver.lineTo(9.5, 6.5);
        receiver.closeSubpath();
        p.drawPath(receiver);
    });
    draw(QStringLiteral("icon_instagram_messages_video_button"), 26, 24, [=](QPainter& p) {
        p.setPen(stroke(ink, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 6, 15, 12), 3, 3);
        // The gap of 1 between body (right edge 17) and lens (left edge 18) is covered by the 1.8
        // stroke, so the outlines touch.
        p.drawPolygon(QPolygonF({QPointF(18, 10), QPointF(24, 7), QPointF(24, 17), QPointF(18, 14)}));
    });
    draw(QStringLiteral("icon_instagram_messages_field_mic"), 22, 22, [=](QPainter& p) { microphone(p, 22, 22, ink); });
    draw(QStringLiteral("icon_instagram_messages_field_photo"), 22, 22, [=](QPainter& p) {
        p.setPen(stroke(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 3, 18, 16), 4, 4);
        p.drawEllipse(QPointF(8, 8.5), 1.8, 1.8);
        p.drawPolyline(QPolygonF({QPointF(3, 17), QPointF(9, 12), QPointF(13, 15), QPointF(19, 10)}));
    });
    draw(QStringLiteral("icon_instagram_messages_field_emoji"), 22, 22, [=](QPainter& p) {
        p.setPen(stroke(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 18, 18));
        // From 200 degrees, a sweep of 140 ends at 340, passing the lowest point at 270 in its
        // middle, which gives an even smile.
        p.drawArc(QRectF(6.5, 7, 9, 8), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 8.5), 1.2, 1.2);
        p.drawEllipse(QPointF(14, 8.5), 1.2, 1.2);
    });
    draw(QStringLiteral("icon_instagram_messages_field_add"), 22, 22, [=](QPainter& p) {
        p.setPen(stroke(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 18, 18));
        p.drawLine(QPointF(11, 6.5), QPointF(11, 15.5));
        p.drawLine(QPointF(6.5, 11), QPointF(15.5, 11));
    });
    // Paints from the painter's current origin, so callers use it before they translate. It leaves
    // its brush set, which does no harm as the symbol routines choose their own pen and brush.
    const auto disc = [=](QPainter& p, double side) {
        p.setPen(Qt::NoPen);
        p.setBrush(violet);
        p.drawEllipse(QRectF(0, 0, side, side));
    };
    draw(QStringLiteral("icon_instagram_messages_sub_camera"), 34, 34, [=](QPainter& p) {
        disc(p, 34);
        // 7 + 20 + 7 = 34 centres the camera; the smaller magnifier below uses 9 + 16 + 9.
        p.translate(7, 7);
        camera(p, 20, Qt::white);
    });
    draw(QStringLiteral("icon_instagram_messages_sub_search"), 34, 34, [=](QPainter& p) {
        disc(p, 34);
        p.translate(9, 9);
        magnifier(p, 16, Qt::white);
    });
    draw(QStringLiteral("icon_instagram_messages_send_button_on"), 45, 30, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(violet);
        p.drawRoundedRect(QRectF(0, 0, 45, 30), 15, 15);
        p.translate(12, 4);
        plane(p, 22, Qt::white);
    });
    // Nothing to send: the app shows no send button, the icon row takes its place.
    draw(QStringLiteral("icon_instagram_messages_send_button_off"), 45, 30, [](QPainter&) {});
}

// One folder serves all three apps. Their picture names carry different prefixes, so none
// overwrites another and the order of the calls is free.
void messagingApps(const QString& folder) {
    picture_drawing::output.folder = folder;
    QDir().mkpath(folder);
    onlyFans();
    hinge();
    instagram();
}

}  // namespace

int main(int argc, char** argv) {
    // The application object has to exist before any text is drawn, because Qt's fonts depend on
    // it.
    QGuiApplication app(argc, argv);
    // A code other than zero ends the run here and becomes the exit code.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_messaging_apps_assets <repo>/Velkaro/scenes/messages")) return code;
    // Keeps the root folder in a separate QDir, because both calls below overwrite output.folder.
    // Building the second path from output.folder would nest it inside the first.
    const QDir messages(picture_drawing::output.folder);
    conversationList(messages.filePath(QStringLiteral("threads/resources")));
    messagingApps(messages.filePath(QStringLiteral("apps/resources")));
    return picture_drawing::finish();
}
