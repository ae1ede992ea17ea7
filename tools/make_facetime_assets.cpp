// Draws the pictures of the calls family's own screens beside the incoming call and the call in
// progress (FaceTime's buttons, bars and icons, Signal's, the failed call's cancel button) as PNGs at the phone's
// 3× scale:
//   make_facetime_assets <repo>/Velkaro/scenes/calls/common/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

using picture_drawing::draw;
using Glyph = std::function<void(QPainter&, double side, const QColor&)>;

// The discs and glyphs share these colours. An alpha of 64 out of 255 lets about a quarter of the
// white through, and the two Held colours are lighter forms of the green and red, used for the
// pictures with "tap" in their names.
const QColor white(255, 255, 255);
const QColor translucent(255, 255, 255, 64);
const QColor acceptGreen(52, 199, 89);
const QColor acceptGreenHeld(104, 224, 134);
const QColor declineRed(255, 59, 48);
const QColor declineRedHeld(255, 118, 110);

// Qt's default pen has square caps and bevelled joins. Round ones let strokes drawn by separate
// drawLine calls meet without notches, which the arrow heads, chevron and clock hands below depend
// on.
QPen roundPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Like the other glyphs, this one works in fractions of the side s, so one function serves every
// size. On a 76 button the glyph box is 45.6, which gives strokes from 13.68 to 31.92 with a pen
// 4.56 wide.
void cross(QPainter& p, double s, const QColor& c) {
    p.setPen(roundPen(c, s * 0.1));
    p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
    p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
}

// A video camera: a rounded body and its lens wedge.
void videoCamera(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.3, s * 0.55, s * 0.4), s * 0.08, s * 0.08);
    // The wedge starts at 0.68 while the body ends at 0.65, which leaves a thin gap between them.
    // It widens from 0.1 of the side at the body to 0.36 at the outer edge.
    QPainterPath lens;
    lens.moveTo(s * 0.68, s * 0.45);
    lens.lineTo(s * 0.9, s * 0.32);
    lens.lineTo(s * 0.9, s * 0.68);
    lens.lineTo(s * 0.68, s * 0.55);
    lens.closeSubpath();
    p.drawPath(lens);
}

// Draws the capsule, the cup under it and the stem, then the strike if slashed is set. The extra
// flag means it doesn't fit Glyph directly, so main wraps it in lambdas.
void microphone(QPainter& p, double s, const QColor& c, bool slashed) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The corner radius is half the width of 0.24, so the capsule's ends are half circles.
    p.drawRoundedRect(QRectF(s * 0.38, s * 0.12, s * 0.24, s * 0.44), s * 0.12, s * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.06));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 180°
    // and spanning 180° passes through the bottom, which gives the lower half. The arc ends at
    // 0.24 + 0.46 = 0.7, just where the stem begins.
    p.drawArc(QRectF(s * 0.26, s * 0.24, s * 0.48, s * 0.46), 180 * 16, 180 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.7), QPointF(s * 0.5, s * 0.86));
    if (slashed) p.drawLine(QPointF(s * 0.18, s * 0.12), QPointF(s * 0.82, s * 0.88));
}

// The body is one closed outline, a small box that flares into a cone. The brush is cleared and a
// pen set afterwards for the sound waves, which are strokes.
void speaker(QPainter& p, double s, const QColor& c) {
    QPainterPath body;
    body.moveTo(s * 0.14, s * 0.38);
    body.lineTo(s * 0.3, s * 0.38);
    body.lineTo(s * 0.5, s * 0.2);
    body.lineTo(s * 0.5, s * 0.8);
    body.lineTo(s * 0.3, s * 0.62);
    body.lineTo(s * 0.14, s * 0.62);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.06));
    // Both waves run from -60° to 60°, so they open to the right, away from the cone. Their right
    // edges lie at 0.68 and 0.84 of the side.
    p.drawArc(QRectF(s * 0.42, s * 0.32, s * 0.26, s * 0.36), -60 * 16, 120 * 16);
    p.drawArc(QRectF(s * 0.4, s * 0.2, s * 0.44, s * 0.6), -60 * 16, 120 * 16);
}

// Two arrows chasing each other round: the camera flip.
void flipArrows(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.07));
    const QRectF ring(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    // The arcs cover 20° to 160° and 200° to 340°, leaving 40° open at the left and right for the
    // arrow heads.
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    // Each head is two strokes meeting at a tip in one of the gaps. The right head is the left one
    // turned half round the centre: (0.16, 0.38) becomes (0.84, 0.62). Move one and the other has
    // to follow.
    p.drawLine(QPointF(s * 0.16, s * 0.38), QPointF(s * 0.22, s * 0.5));
    p.drawLine(QPointF(s * 0.22, s * 0.5), QPointF(s * 0.32, s * 0.42));
    p.drawLine(QPointF(s * 0.84, s * 0.62), QPointF(s * 0.78, s * 0.5));
    p.drawLine(QPointF(s * 0.78, s * 0.5), QPointF(s * 0.68, s * 0.58));
}

void star(QPainter& p, double s, const QColor& c) {
    QPainterPath path;
    for (int point = 0; point < 10; ++point) {
        // Even points lie on the outer radius and odd ones on the inner, 36° apart, which makes
        // five tips.
        const double radius = point % 2 ? s * 0.17 : s * 0.38;
        // Subtracting a quarter turn puts the first tip at the top, since y grows downwards. With
        // a side of 30, point 0 is at (15, 3.6) and point 1 at about (18, 10.9).
        const double angle = M_PI / 5 * point - M_PI / 2;
        const QPointF at(s / 2 + radius * std::cos(angle), s / 2 + radius * std::sin(angle));
        if (point == 0) {
            path.moveTo(at);
        } else {
            path.lineTo(at);
        }
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void bubble(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(s * 0.12, s * 0.18, s * 0.76, s * 0.58));
    QPainterPath tail;
    // The tail begins inside the ellipse, so with an opaque colour the two fills read as one
    // shape.
    tail.moveTo(s * 0.26, s * 0.66);
    tail.lineTo(s * 0.18, s * 0.86);
    tail.lineTo(s * 0.42, s * 0.72);
    tail.closeSubpath();
    p.drawPath(tail);
}

// A screen with a person in front: screen sharing.
void screen(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.06));
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.2, s * 0.72, s * 0.5), s * 0.06, s * 0.06);
    // The frame is a stroke and the person and the stand are fills, so pen and brush swap roles
    // here. Keeping the pen would thicken the small shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(s * 0.42, s * 0.3, s * 0.16, s * 0.16));
    p.drawRoundedRect(QRectF(s * 0.34, s * 0.5, s * 0.32, s * 0.14), s * 0.06, s * 0.06);
    p.drawRect(QRectF(s * 0.3, s * 0.76, s * 0.4, s * 0.05));
}

// The portrait mode's aperture letter.
void portrait(QPainter& p, double s, const QColor& c) {
    p.setPen(roundPen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(s * 0.62, s * 0.22);
    // The curve bends the top of the stem over to the right; the straight part and the crossbar
    // complete the letter.
    hook.cubicTo(s * 0.46, s * 0.16, s * 0.42, s * 0.3, s * 0.42, s * 0.4);
    hook.lineTo(s * 0.42, s * 0.8);
    p.drawPath(hook);
    p.drawLine(QPointF(s * 0.3, s * 0.46), QPointF(s * 0.6, s * 0.46));
}

void album(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Tiles of 0.3 at steps of 0.34 leave gaps of 0.04. The grid runs from 0.18 to 0.18 +
            // 0.34 + 0.3 = 0.82, so it is centred.
            p.drawRoundedRect(QRectF(s * (0.18 + 0.34 * column), s * (0.18 + 0.34 * row), s * 0.3, s * 0.3), s * 0.05, s * 0.05);
        }
    }
}

// Width and height are separate because the labels aren't square. The pen follows the width: at 8
// by 14 it is 2 wide and the tip lies at (6.4, 7).
void chevron(QPainter& p, double width, double height, const QColor& c) {
    p.setPen(roundPen(c, width * 0.25));
    p.drawLine(QPointF(width * 0.2, height * 0.2), QPointF(width * 0.8, height * 0.5));
    p.drawLine(QPointF(width * 0.8, height * 0.5), QPointF(width * 0.2, height * 0.8));
}

// A telephone handset lying on its back: ear and mouth pieces joined by an arc.
void handset(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.14));
    p.drawArc(QRectF(s * 0.14, s * 0.3, s * 0.72, s * 0.5), 20 * 16, 140 * 16);
    // The ends are drawn with a thicker pen than the arc, and its round caps turn two short
    // strokes into the ear and mouth pieces.
    p.setPen(roundPen(c, s * 0.2));
    p.drawLine(QPointF(s * 0.2, s * 0.5), QPointF(s * 0.22, s * 0.6));
    p.drawLine(QPointF(s * 0.8, s * 0.5), QPointF(s * 0.78, s * 0.6));
}

// An alarm clock: the ring-in's remind-me shortcut.
void alarmClock(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.07));
    p.drawEllipse(QRectF(s * 0.22, s * 0.24, s * 0.56, s * 0.56));
    p.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.52));
    p.drawLine(QPointF(s * 0.5, s * 0.52), QPointF(s * 0.6, s * 0.6));
    // The bells are quarter arcs at the upper left (90° to 180°) and the upper right (0° to 90°),
    // just outside the dial.
    p.drawArc(QRectF(s * 0.1, s * 0.12, s * 0.26, s * 0.26), 90 * 16, 90 * 16);
    p.drawArc(QRectF(s * 0.64, s * 0.12, s * 0.26, s * 0.26), 0, 90 * 16);
}

// The centred framing turned off: a frame's corners round a head, struck through.
void centerStageOff(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.07));
    // Each tuple is a corner followed by the directions that lead inwards from it. The first,
    // (0.18, 0.22, 1, 1), gives one stroke to x = 0.32 and one to y = 0.36. The list needs every
    // tuple to have the same type, so positions stay doubles and directions stay ints.
    for (const auto& [x, y, dx, dy] : {std::tuple{0.18, 0.22, 1, 1}, std::tuple{0.82, 0.22, -1, 1}, std::tuple{0.18, 0.78, 1, -1},
                                       std::tuple{0.82, 0.78, -1, -1}}) {
        p.drawLine(QPointF(s * x, s * y), QPointF(s * (x + dx * 0.14), s * y));
        p.drawLine(QPointF(s * x, s * y), QPointF(s * x, s * (y + dy * 0.14)));
    }
    p.drawEllipse(QRectF(s * 0.4, s * 0.34, s * 0.2, s * 0.2));
    p.drawLine(QPointF(s * 0.2, s * 0.16), QPointF(s * 0.8, s * 0.84));
}

void portraitOff(QPainter& p, double s, const QColor& c) {
    portrait(p, s, c);
    // portrait leaves its own wider pen on the painter, so the strike sets its pen again. The
    // strike's end points match those in centerStageOff.
    p.setPen(roundPen(c, s * 0.07));
    p.drawLine(QPointF(s * 0.2, s * 0.16), QPointF(s * 0.8, s * 0.84));
}

// Draws a white glyph over the full side of a square picture, without a disc. Pictures that need
// another colour or shape call draw themselves.
void glyph(const QString& name, double side, const Glyph& body) {
    draw(name, side, side, [&](QPainter& p) { body(p, side, white); });
}

// A round button: the glyph on a disc.
void roundButton(const QString& name, double side, const QColor& disc, const Glyph& body) {
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(0, 0, side, side));
        // The glyph gets the middle 0.6 of the button, with a margin of 0.2 on each side. At 76
        // that is an offset of 15.2 and a glyph side of 45.6. The shift must follow the disc,
        // which is drawn from the corner.
        p.translate(side * 0.2, side * 0.2);
        body(p, side * 0.6, white);
    });
}

// A disc without a glyph, for looks whose plate and icon are separate pictures.
void disc(const QString& name, double side, const QColor& colour) {
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(0, 0, side, side));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A non-zero code ends the program before any picture is drawn; otherwise the exit code comes
    // from finish() at the end.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_facetime_assets OUTDIR")) return code;
    // Fixes the slashed flag so that microphone fits the Glyph signature.
    const auto slashedMic = [](QPainter& p, double s, const QColor& c) { microphone(p, s, c, true); };

    roundButton(QStringLiteral("button_call_failed_cancel"), 76, translucent, cross);

    // The bottom panel before os15 and its grabber.
    roundButton(QStringLiteral("facetime_button_close2"), 60, declineRed, cross);
    roundButton(QStringLiteral("facetime_button_effect2"), 60, translucent, star);
    roundButton(QStringLiteral("facetime_button_mute"), 60, translucent, slashedMic);
    roundButton(QStringLiteral("facetime_button_flip"), 60, translucent, flipArrows);
    draw(QStringLiteral("facetime_icon_slide_bar"), 36, 5, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // A radius of half the height rounds the bar's ends completely.
        p.drawRoundedRect(QRectF(0, 0, 36, 5), 2.5, 2.5);
    });

    // The buttons over the camera picture.
    glyph(QStringLiteral("facetime_button_flip_icon"), 30, flipArrows);
    glyph(QStringLiteral("facetime_button_effect2_icon"), 30, star);
    glyph(QStringLiteral("facetime_button_album_icon"), 30, album);
    glyph(QStringLiteral("facetime_button_portrait_icon"), 30, portrait);

    // The top bars' round buttons, each look's.
    for (const char* look : {"_os15", "_os16"}) {
        glyph(QStringLiteral("icon_facetime_volume") + look, 30, speaker);
        glyph(QStringLiteral("icon_facetime_video") + look, 30, videoCamera);
        glyph(QStringLiteral("icon_facetime_mic") + look, 30, slashedMic);
        glyph(QStringLiteral("icon_facetime_screen") + look, 30, screen);
    }
    glyph(QStringLiteral("icon_facetime_mic_off_os17"), 30, slashedMic);
    // This calls draw directly because glyph passes white and this microphone is black.
    draw(QStringLiteral("icon_facetime_mic_on_os17"), 30, 30, [&](QPainter& p) { microphone(p, 30, QColor(0, 0, 0), true); });
    glyph(QStringLiteral("icon_facetime_messages_os15"), 30, bubble);
    glyph(QStringLiteral("icon_facetime_remindme_os17"), 30, alarmClock);
    roundButton(QStringLiteral("icon_facetime_close"), 46, declineRed, cross);
    draw(QStringLiteral("icon_facetime_info16"), 24, 24, [](QPainter& p) {
        p.setPen(roundPen(white, 2));
        p.setBrush(Qt::NoBrush);
        // A pen 2 wide on a circle from 1.5 to 22.5 reaches from 0.5 to 23.5, so the ring isn't
        // cut off by the picture's edge of 24.
        p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(12, 7.5), 1.4, 1.4);
    });
    draw(QStringLiteral("icon_facetime_video_label_os15"), 20, 14, [](QPainter& p) {
        // The camera is drawn for a side of 20 in a picture only 14 high. Its body would span 6 to
        // 14; moving it up by 3 gives 3 to 11, which is centred.
        p.translate(0, -3);
        videoCamera(p, 20, white);
    });
    draw(QStringLiteral("icon_facetime_arrow_label_os15"), 8, 14, [](QPainter& p) { chevron(p, 8, 14, white); });
    draw(QStringLiteral("icon_facetime_chevron_right_os26"), 8, 18, [](QPainter& p) { chevron(p, 8, 18, white); });

    // The glass form: the shutter disc, the connecting mark, the os27 icons and plates.
    disc(QStringLiteral("facetime_shutter_disc"), 46, white);
    // The camera is green here and fills the picture without a disc, so neither glyph nor
    // roundButton fits.
    draw(QStringLiteral("button_facetime_f_os26"), 36, 36, [](QPainter& p) { videoCamera(p, 36, acceptGreen); });
    // For this look the icons and their plates are separate pictures, and each plate has a second
    // one in the lighter held colour.
    glyph(QStringLiteral("facetime_accept_icon_os27"), 30, videoCamera);
    glyph(QStringLiteral("facetime_decline_icon_os27"), 30, cross);
    disc(QStringLiteral("facetime_accept_bg_os27"), 76, acceptGreen);
    disc(QStringLiteral("facetime_accept_bg_tap_os27"), 76, acceptGreenHeld);
    disc(QStringLiteral("facetime_decline_bg_os27"), 76, declineRed);
    disc(QStringLiteral("facetime_decline_bg_tap_os27"), 76, declineRedHeld);
    roundButton(QStringLiteral("facetime_end_tap_os27"), 55, declineRedHeld, cross);
    // Sizes such as 45.33 are thirds: at 3× it comes to about 136 pixels.
    roundButton(QStringLiteral("facetime_centerstage_off_os27"), 45.33, QColor(0, 0, 0, 90), centerStageOff);
    roundButton(QStringLiteral("facetime_portrait_off_os27"), 45.33, QColor(0, 0, 0, 90), portraitOff);

    // The os27 flip button, round over the full picture and a pill in the corner.
    roundButton(QStringLiteral("facetime_flip_icon_os27"), 45.33, QColor(0, 0, 0, 90), flipArrows);
    draw(QStringLiteral("facetime_flip_pill_os27"), 93.33, 41.33, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // The radius is half the height of 41.33, which makes both ends half circles.
        p.drawRoundedRect(QRectF(0, 0, 93.33, 41.33), 20.67, 20.67);
        // Centres a glyph of side 30 in the pill, with offsets of 31.665 across and 5.665 down.
        p.translate((93.33 - 30) / 2, (41.33 - 30) / 2);
        flipArrows(p, 30, white);
    });

    // The ringing call's buttons from os16 on.
    roundButton(QStringLiteral("button_accept_facetime_os16"), 76, acceptGreen, videoCamera);
    roundButton(QStringLiteral("button_decline_facetime_os16"), 76, declineRed, cross);

    // The Signal call: the banner's icon and buttons, the in-call row and the three ringing buttons.
    const QColor signalBlue(58, 118, 240);
    const QColor callRowGrey(255, 255, 255, 56);
    // The plain counterpart of slashedMic, for the in-call row.
    const auto mic = [](QPainter& p, double s, const QColor& c) { microphone(p, s, c, false); };
    roundButton(QStringLiteral("icon_signal_incoming_top_app"), 16, signalBlue, bubble);
    roundButton(QStringLiteral("icon_signal_incoming_top_accept"), 48, acceptGreen, videoCamera);
    roundButton(QStringLiteral("icon_signal_incoming_top_decline"), 48, declineRed, handset);
    roundButton(QStringLiteral("button_signal_switch"), 60, callRowGrey, flipArrows);
    roundButton(QStringLiteral("button_signal_video"), 60, callRowGrey, videoCamera);
    roundButton(QStringLiteral("button_signal_mic"), 60, callRowGrey, mic);
    roundButton(QStringLiteral("button_signal_end"), 60, declineRed, handset);
    // The two answer buttons share size and disc and differ in the glyph alone: a camera here, a
    // handset for the next.
    roundButton(QStringLiteral("button_signal_incoming_answer"), 64, acceptGreen, videoCamera);
    roundButton(QStringLiteral("button_signal_incoming_answer_no_audio"), 64, acceptGreen, handset);
    roundButton(QStringLiteral("button_signal_incoming_decline"), 64, declineRed, handset);
    return picture_drawing::finish();
}
