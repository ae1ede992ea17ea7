// Draws the incoming call's pictures (call buttons of every look, shortcut icons, the slide track's
// dial and plates, the mouse look's icons) as PNGs at the phone's 3× scale:
//   make_incoming_assets <repo>/Velkaro/scenes/calls/common/resources/ringing
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

namespace {

using picture_drawing::draw;

const QColor acceptGreen(52, 199, 89);
// The pressed shades are lighter than the resting ones: green goes from 52, 199, 89 to 104, 224,
// 134.
const QColor acceptGreenPressed(104, 224, 134);
const QColor declineRed(255, 59, 48);
const QColor declineRedPressed(255, 118, 110);
const QColor white(255, 255, 255);

// A telephone handset centred on centre, size points long, turned by degrees (0 lies flat with both
// ends down, as the hang-up button shows it; the answer button's is turned back by 135).
void handset(QPainter& painter, QPointF centre, double size, double degrees, const QColor& colour) {
    // Moving and turning the painter changes its state, so save and restore give the caller back
    // its transform, pen and brush.
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    QPainterPath bow;
    // The bow is one cubic arch. Its ends sit at y = 0.08 of size and both control points at
    // -0.22, so its middle reaches 0.25 * 0.08 - 0.75 * 0.22 = -0.145.
    bow.moveTo(-size * 0.38, size * 0.08);
    bow.cubicTo(-size * 0.2, -size * 0.22, size * 0.2, -size * 0.22, size * 0.38, size * 0.08);
    QPen pen(colour, size * 0.16);
    pen.setCapStyle(Qt::RoundCap);
    painter.strokePath(bow, pen);
    // strokePath takes its pen as an argument and leaves the painter's own pen alone. Without this
    // line a pen set by the caller would outline the two ends.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The ends are mirrored pads 0.28 of size wide, centred where the bow stops. They reach 0.38 +
    // 0.14 = 0.52 either way, so the whole handset is about 1.04 times size long.
    for (const double side : {-1.0, 1.0}) {
        painter.drawRoundedRect(QRectF(side * size * 0.38 - size * 0.14, size * 0.02, size * 0.28, size * 0.2), size * 0.08,
                                size * 0.08);
    }
    painter.restore();
}

// A round call button: a disc with the handset, lying for accept, hung up for decline.
void callButton(QPainter& painter, double side, const QColor& disc, bool decline) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, side, side));
    // The flat handset of the decline button is nudged down by 4% of the side, 3 points on a
    // 75-point button. The handset's size is half the disc.
    handset(painter, {side / 2, side / 2 + (decline ? side * 0.04 : 0)}, side * 0.5, decline ? 0 : -135, white);
}

// With no disc around it the handset may fill more of the picture: 0.8 of the side against 0.5 in
// callButton, or 32 points long at a side of 40.
void glyph(QPainter& painter, double side, bool decline) {
    handset(painter, {side / 2, side / 2}, side * 0.8, decline ? 0 : -135, white);
}

void alarmClock(QPainter& painter, double side, const QColor& colour) {
    const QPointF centre(side / 2, side * 0.55);
    painter.setPen(QPen(colour, side * 0.08));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, side * 0.34, side * 0.34);
    // y grows downwards, so the first hand points straight up and the second to the lower right,
    // about 30 degrees below horizontal: the clock shows four.
    painter.drawLine(centre, centre + QPointF(0, -side * 0.2));
    painter.drawLine(centre, centre + QPointF(side * 0.14, side * 0.08));
    // drawArc counts sixteenths of a degree anticlockwise from three o'clock, so this bell is the
    // upper left quarter and the next the upper right. The inset of 0.04 is half the 0.08 pen,
    // which keeps the outer edge of the line inside the picture.
    painter.drawArc(QRectF(side * 0.04, side * 0.04, side * 0.3, side * 0.3), 90 * 16, 90 * 16);
    painter.drawArc(QRectF(side * 0.66, side * 0.04, side * 0.3, side * 0.3), 0, 90 * 16);
}

void speechBubble(QPainter& painter, double side, const QColor& colour) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(side * 0.08, side * 0.12, side * 0.84, side * 0.66));
    QPainterPath tail;
    tail.moveTo(side * 0.24, side * 0.66);
    tail.lineTo(side * 0.14, side * 0.9);
    tail.lineTo(side * 0.44, side * 0.74);
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Uniting the shapes gives one outline. Adding the tail to the ellipse's own path instead
    // would leave their overlap unpainted under the default odd-even fill.
    painter.drawPath(bubble.united(tail));
}

void voicemail(QPainter& painter, double side, const QColor& colour) {
    painter.setPen(QPen(colour, side * 0.1));
    painter.setBrush(Qt::NoBrush);
    const double radius = side * 0.18, y = side * 0.52;
    painter.drawEllipse(QPointF(side * 0.28, y), radius, radius);
    painter.drawEllipse(QPointF(side * 0.72, y), radius, radius);
    // The line runs at the circles' lowest points, y + radius = 0.7 of the side, so it touches
    // both from below and joins them.
    painter.drawLine(QPointF(side * 0.28, y + radius), QPointF(side * 0.72, y + radius));
}

// A capsule of the track's height; the tool draws it 30 points wide so that its middle stretches.
void trackPlate(QPainter& painter, double width, double height) {
    // A 1-point pen paints half a point to each side of its path, so the shape is inset by 0.5 to
    // keep the outline whole at the picture's edge. Outline and fill are translucent white, about
    // 35% and 18% opaque, and let the background through.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(QColor(255, 255, 255, 46));
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), (height - 1) / 2, (height - 1) / 2);
}

// Uses the same half-point inset as trackPlate: on a 46-point picture the circle is 45 wide and
// its outline ends exactly at the edge.
void shortcutPlate(QPainter& painter, double side) {
    painter.setPen(QPen(QColor(255, 255, 255, 80), 1));
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
}

void classicDial(QPainter& painter, double side) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    // A corner radius of half the side turns the rounded rectangle into a full disc.
    painter.drawRoundedRect(QRectF(0, 0, side, side), side * 0.5, side * 0.5);
    handset(painter, {side / 2, side / 2}, side * 0.5, -135, acceptGreen);
}

void mouseIcon(QPainter& painter, double side, const QColor& colour, bool stop) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, side, side), side * 0.28, side * 0.28);
    if (stop) {
        painter.setBrush(white);
        // The stop square is centred, since 0.32 + 0.36 + 0.32 = 1. The outer plate was painted
        // without a pen, and that setting still holds here.
        painter.drawRoundedRect(QRectF(side * 0.32, side * 0.32, side * 0.36, side * 0.36), side * 0.06, side * 0.06);
    } else {
        handset(painter, {side / 2, side / 2}, side * 0.5, -135, white);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A nonzero code from openOutput ends the program before any picture is drawn and becomes its
    // exit status.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_incoming_assets OUTDIR")) return code;

    // One row makes one picture. The side serves as both picture size and disc diameter, so the
    // disc touches all four edges. Rows may share a look under different names, as the two os15
    // hang-up rows do.
    const struct {
        const char* name;
        double side;
        QColor disc;
        bool decline;
    } buttons[] = {
        {"button_call_accept", 75, acceptGreen, false},         {"button_call_hang", 75, declineRed, true},
        {"button_call_accept_os15", 76, acceptGreen, false},    {"button_call_hang_os15", 76, declineRed, true},
        {"button_call_hang_os15_animation", 76, declineRed, true},
        {"button_call_accept_os27", 84, acceptGreen, false},    {"button_call_hang_os27", 84, declineRed, true},
        {"button_call_accept_tap_os27", 84, acceptGreenPressed, false}, {"button_call_hang_tap_os27", 84, declineRedPressed, true},
        {"slidetoanswer_dial_os27", 72, acceptGreen, false},
    };
    for (const auto& button : buttons) {
        draw(QString::fromLatin1(button.name), button.side, button.side,
             [&](QPainter& p) { callButton(p, button.side, button.disc, button.decline); });
    }
    // On glass the system draws the disc; the picture is the glyph alone.
    constexpr double glyphSide = 40;
    draw(QStringLiteral("button_call_accept_os26"), glyphSide, glyphSide, [](QPainter& p) { glyph(p, glyphSide, false); });
    draw(QStringLiteral("button_call_hang2_os26"), glyphSide, glyphSide, [](QPainter& p) { glyph(p, glyphSide, true); });
    draw(QStringLiteral("phone_glyph_glass_os27"), 36, 36, [](QPainter& p) { glyph(p, 36, false); });
    // The disc is white at 70 of 255, about 27% opaque, beneath a fully white handset, so the
    // handset still stands out.
    draw(QStringLiteral("slidetoanswer_glass_dial_os27"), 92, 92, [](QPainter& p) {
        callButton(p, 92, QColor(255, 255, 255, 70), false);
    });
    draw(QStringLiteral("slidetoanswer_dial"), 72, 72, [](QPainter& p) { classicDial(p, 72); });
    draw(QStringLiteral("slidetoanswer_bg_os27"), 30, 84, [](QPainter& p) { trackPlate(p, 30, 84); });
    draw(QStringLiteral("incoming_shortcut_bg_os27"), 46, 46, [](QPainter& p) { shortcutPlate(p, 46); });

    // These lambdas capture nothing. They can still read iconSide because it is constexpr and
    // passed by value; a plain variable would need a capture.
    constexpr double iconSide = 30;
    draw(QStringLiteral("RemindMeButton"), iconSide, iconSide, [](QPainter& p) { alarmClock(p, iconSide, white); });
    draw(QStringLiteral("MessageButton"), iconSide, iconSide, [](QPainter& p) { speechBubble(p, iconSide, white); });
    draw(QStringLiteral("icon_incoming_reminder_os17"), iconSide, iconSide, [](QPainter& p) { alarmClock(p, iconSide, white); });
    for (const char* name : {"icon_incoming_messages_os17", "icon_incoming_messages_os26"}) {
        draw(QString::fromLatin1(name), iconSide, iconSide, [](QPainter& p) { speechBubble(p, iconSide, white); });
    }
    for (const char* name : {"icon_incoming_voicemail_os17", "icon_incoming_voicemail_os18", "icon_incoming_voicemail_os27"}) {
        draw(QString::fromLatin1(name), iconSide, iconSide, [](QPainter& p) { voicemail(p, iconSide, white); });
    }
    constexpr double mouseSide = 64;
    draw(QStringLiteral("mouse_icon_call_accept"), mouseSide, mouseSide,
         [](QPainter& p) { mouseIcon(p, mouseSide, acceptGreen, false); });
    draw(QStringLiteral("mouse_icon_call_stop"), mouseSide, mouseSide,
         [](QPainter& p) { mouseIcon(p, mouseSide, declineRed, true); });
    // The value from finish is the exit status, so it has to come after the last draw.
    return picture_drawing::finish();
}
