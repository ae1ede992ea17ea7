// Draws the call-in-progress screen's pictures (the grid's icons per look, the end button, the audio
// route icons) as PNGs at the phone's 3× scale:
//   make_call_assets <repo>/Velkaro/scenes/calls/common/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <functional>

namespace {

using picture_drawing::draw;
using Glyph = std::function<void(QPainter&, double side, const QColor&)>;

const QColor white(255, 255, 255);
const QColor endRed(255, 59, 48);

// Round caps reach half the pen's width past each end point, so a glyph must keep its ends that
// far inside its square. In plus, a line ending at 0.84 with a 0.08 pen paints as far as 0.88.
QPen roundPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Like the other glyphs here, it takes positions and pen widths as shares of the side s, measured
// from the top left corner. One function therefore serves a 36-point icon and the 52-point glyph
// on a mouse button alike.
void microphone(QPainter& p, double s, const QColor& c, bool slashed) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The corner radius of 0.14 is half the 0.28 width, which makes both ends of the capsule full
    // half circles.
    p.drawRoundedRect(QRectF(s * 0.36, s * 0.08, s * 0.28, s * 0.5), s * 0.14, s * 0.14);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.06));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 and sweeping 180 gives the lower half of the ellipse, whose lowest point, 0.7, is
    // where the stem below begins.
    p.drawArc(QRectF(s * 0.24, s * 0.2, s * 0.52, s * 0.5), 180 * 16, 180 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.7), QPointF(s * 0.5, s * 0.86));
    p.drawLine(QPointF(s * 0.36, s * 0.88), QPointF(s * 0.64, s * 0.88));
    if (slashed) p.drawLine(QPointF(s * 0.16, s * 0.1), QPointF(s * 0.84, s * 0.9));
}

void keypadDots(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = s * 0.075;
    // Four rows of three, with the outer two skipped in the last row, leave ten dots. The last one
    // sits at y 0.14 + 0.24 * 3 = 0.86 and ends at 0.935, still inside the square.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 3 && column != 1) continue;
            p.drawEllipse(QPointF(s * (0.25 + 0.25 * column), s * (0.14 + 0.24 * row)), r, r);
        }
    }
}

void speaker(QPainter& p, double s, const QColor& c) {
    QPainterPath body;
    body.moveTo(s * 0.1, s * 0.38);
    body.lineTo(s * 0.26, s * 0.38);
    body.lineTo(s * 0.48, s * 0.18);
    body.lineTo(s * 0.48, s * 0.82);
    body.lineTo(s * 0.26, s * 0.62);
    body.lineTo(s * 0.1, s * 0.62);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    // fillPath takes its colour as an argument and draws no outline, so the body keeps sharp
    // corners. The pen for the sound waves is set only afterwards.
    p.fillPath(body, c);
    p.setPen(roundPen(c, s * 0.06));
    p.setBrush(Qt::NoBrush);
    // Both waves share the centre (0.5, 0.5) and run from 50 degrees below the horizontal to 50
    // above it, opening to the right. They reach x 0.66 and 0.8, and start to the right of the
    // body's edge at 0.48.
    for (const double r : {0.16, 0.3}) p.drawArc(QRectF(s * (0.5 - r), s * (0.5 - r), s * 2 * r, s * 2 * r), -50 * 16, 100 * 16);
}

void plus(QPainter& p, double s, const QColor& c) {
    p.setPen(roundPen(c, s * 0.08));
    p.drawLine(QPointF(s * 0.5, s * 0.16), QPointF(s * 0.5, s * 0.84));
    p.drawLine(QPointF(s * 0.16, s * 0.5), QPointF(s * 0.84, s * 0.5));
}

void videoCamera(QPainter& p, double s, const QColor& c, bool crossed) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.28, s * 0.56, s * 0.44), s * 0.08, s * 0.08);
    QPainterPath lens;
    lens.moveTo(s * 0.66, s * 0.44);
    lens.lineTo(s * 0.92, s * 0.3);
    lens.lineTo(s * 0.92, s * 0.7);
    lens.lineTo(s * 0.66, s * 0.56);
    lens.closeSubpath();
    p.fillPath(lens, c);
    if (!crossed) return;
    // Clear mode erases whatever the stroke covers, so the black of the pen never shows. The band
    // is 0.12 wide and the slash 0.05, which leaves a gap of 0.035 on each side of the slash. The
    // band would also cut through a disc painted underneath, so the crossed form suits a
    // transparent square.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(roundPen(Qt::black, s * 0.12));
    p.drawLine(QPointF(s * 0.12, s * 0.12), QPointF(s * 0.88, s * 0.88));
    // Normal blending has to return before the slash is drawn, or the slash would erase too.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(roundPen(c, s * 0.05));
    p.drawLine(QPointF(s * 0.12, s * 0.12), QPointF(s * 0.88, s * 0.88));
}

void person(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(s * 0.5, s * 0.32), s * 0.17, s * 0.17);
    // The chord's box runs down to 1.16, past the square, but only its upper half is filled. The
    // shoulders therefore start at 0.56 and end in a flat edge at the box's middle, 0.86.
    p.drawChord(QRectF(s * 0.18, s * 0.56, s * 0.64, s * 0.6), 0, 180 * 16);
}

void bluetooth(QPainter& p, double s, const QColor& c) {
    // One unbroken stroke makes the whole sign: down across to the lower right, in to the foot, up
    // the spine, out to the upper right and back down across to the lower left.
    QPainterPath rune;
    rune.moveTo(s * 0.3, s * 0.3);
    rune.lineTo(s * 0.7, s * 0.68);
    rune.lineTo(s * 0.5, s * 0.86);
    rune.lineTo(s * 0.5, s * 0.14);
    rune.lineTo(s * 0.7, s * 0.32);
    rune.lineTo(s * 0.3, s * 0.7);
    p.setPen(roundPen(c, s * 0.07));
    // The path is left open, and drawPath would fill an open path as if it were closed, so the
    // brush has to be empty.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rune);
}

void dots(QPainter& p, double s, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(s * (0.22 + 0.28 * i), s * 0.5), s * 0.08, s * 0.08);
}

// The telephone receiver lying down, as on a hang-up button.
void receiver(QPainter& p, double s, const QColor& c) {
    QPainterPath handset;
    handset.moveTo(s * 0.1, s * 0.56);
    // The back of the handset peaks halfway along the curve, at y (0.56 + 3 * 0.3 + 3 * 0.3 +
    // 0.56) / 8 = 0.365. The inner curve further down peaks at 0.51, which makes the handle 0.145
    // thick in the middle.
    handset.cubicTo(s * 0.1, s * 0.3, s * 0.9, s * 0.3, s * 0.9, s * 0.56);
    handset.lineTo(s * 0.9, s * 0.64);
    handset.lineTo(s * 0.68, s * 0.66);
    handset.lineTo(s * 0.64, s * 0.54);
    handset.cubicTo(s * 0.55, s * 0.5, s * 0.45, s * 0.5, s * 0.36, s * 0.54);
    handset.lineTo(s * 0.32, s * 0.66);
    handset.lineTo(s * 0.1, s * 0.64);
    handset.closeSubpath();
    // A thin pen in the fill's own colour rounds the corners and adds 0.015 all round.
    p.setPen(roundPen(c, s * 0.03));
    p.setBrush(c);
    p.drawPath(handset);
}

// Both forms share the same heads, of radius 0.12 plus half the 0.08 pen, so 0.16 in all. The flag
// only shortens the stems, from 0.84 to 0.66.
void earbuds(QPainter& p, double s, const QColor& c, bool pro) {
    p.setPen(roundPen(c, s * 0.08));
    p.setBrush(c);
    for (const double x : {0.3, 0.7}) {
        p.drawEllipse(QPointF(s * x, s * 0.32), s * 0.12, s * 0.12);
        p.drawLine(QPointF(s * x, s * 0.38), QPointF(s * x, pro ? s * 0.66 : s * 0.84));
    }
}

// Two paths running into one and on upwards: the calls merged.
void mergeArrows(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.08));
    QPainterPath join;
    join.moveTo(s * 0.25, s * 0.86);
    join.cubicTo(s * 0.25, s * 0.6, s * 0.5, s * 0.56, s * 0.5, s * 0.36);
    // A second moveTo starts a new piece in the same path. The two curves mirror each other about
    // x 0.5 and arrive at (0.5, 0.36) going straight up, so they run into the shaft without a
    // kink.
    join.moveTo(s * 0.75, s * 0.86);
    join.cubicTo(s * 0.75, s * 0.6, s * 0.5, s * 0.56, s * 0.5, s * 0.36);
    join.moveTo(s * 0.5, s * 0.36);
    join.lineTo(s * 0.5, s * 0.14);
    p.drawPath(join);
    QPainterPath head;
    head.moveTo(s * 0.34, s * 0.28);
    head.lineTo(s * 0.5, s * 0.12);
    head.lineTo(s * 0.66, s * 0.28);
    p.drawPath(head);
}

// Two arrows passing each other: the held call swapped in.
void swapArrows(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.08));
    for (const bool upper : {true, false}) {
        const double y = upper ? s * 0.34 : s * 0.66;
        const double tip = upper ? s * 0.86 : s * 0.14, tail = upper ? s * 0.14 : s * 0.86;
        // The offset from the tip back to the barbs, negative where the arrow points right. The
        // upper arrow's tip at 0.86 gives barbs at 0.72, the lower one's tip at 0.14 gives barbs
        // at 0.28.
        const double back = upper ? -s * 0.14 : s * 0.14;
        QPainterPath arrow;
        arrow.moveTo(tail, y);
        arrow.lineTo(tip, y);
        arrow.moveTo(tip + back, y - s * 0.13);
        arrow.lineTo(tip, y);
        arrow.lineTo(tip + back, y + s * 0.13);
        p.drawPath(arrow);
    }
}

// A phone's outline with its home bar: the route of the phone itself.
void phoneOutline(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.07));
    p.drawRoundedRect(QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.8), s * 0.08, s * 0.08);
    p.drawLine(QPointF(s * 0.44, s * 0.8), QPointF(s * 0.56, s * 0.8));
}

// Two reels joined at their feet, as a voicemail tape shows.
void voicemailTape(QPainter& p, double s, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(c, s * 0.08));
    const double r = s * 0.16;
    for (const double x : {0.28, 0.72}) p.drawEllipse(QPointF(s * x, s * 0.5), r, r);
    // The line lies at the reels' lowest point, 0.5 + 0.16 = 0.66, and so touches both circles
    // from below.
    p.drawLine(QPointF(s * 0.28, s * 0.5 + r), QPointF(s * 0.72, s * 0.5 + r));
}

// A speech bubble with its tail at the lower left.
void speechBubble(QPainter& p, double s, const QColor& c) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(s * 0.1, s * 0.16, s * 0.8, s * 0.6));
    QPainterPath tail;
    tail.moveTo(s * 0.26, s * 0.62);
    tail.quadTo(s * 0.24, s * 0.8, s * 0.12, s * 0.88);
    tail.quadTo(s * 0.36, s * 0.86, s * 0.46, s * 0.72);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    // The shapes are united into one outline before filling. Put into one path as they are, their
    // overlap would be left empty by the path's default odd-even fill rule.
    p.fillPath(bubble.united(tail), c);
}

// A glyph on a transparent square, white as the grid's buttons take their icons.
void icon(const QString& name, double side, const Glyph& glyph, const QColor& colour = white) {
    // The lambda refers to this call's parameters, so it relies on draw running it before icon
    // returns. The side is both the picture's size and the glyph's s, so the glyph's shares span
    // the whole picture.
    draw(name, side, side, [&](QPainter& p) { glyph(p, side, colour); });
}

// The red end button with the white receiver.
void endButton(const QString& name, double side, double glyphShare) {
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(endRed);
        p.drawEllipse(QRectF(0, 0, side, side));
        const double glyph = side * glyphShare;
        // Moves the origin so that the smaller glyph square is centred: a share of 0.45 on a side
        // of 86 is 38.7, with 23.65 left on each side. The disc is painted first because it needs
        // the unmoved origin.
        p.translate((side - glyph) / 2, (side - glyph) / 2);
        receiver(p, glyph, white);
    });
}

// The mouse look's grid button: a flat grey disc with a large white glyph.
void mouseButton(const QString& name, const Glyph& glyph) {
    constexpr double side = 100;
    draw(name, side, side, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(72, 72, 76));
        p.drawEllipse(QRectF(0, 0, side, side));
        // The glyph gets a 52-point square on the 100-point disc, so the shift on the next line is
        // 24 each way.
        const double glyphSide = side * 0.52;
        p.translate((side - glyphSide) / 2, (side - glyphSide) / 2);
        glyph(p, glyphSide, white);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A non-zero code ends the program with that exit status before anything is drawn.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_call_assets OUTDIR")) return code;
    // A Glyph has no place for the fourth argument of microphone and videoCamera, so these lambdas
    // fix it.
    const Glyph mute = [](QPainter& p, double s, const QColor& c) { microphone(p, s, c, true); };
    const Glyph video = [](QPainter& p, double s, const QColor& c) { videoCamera(p, s, c, false); };
    const Glyph unknownVideo = [](QPainter& p, double s, const QColor& c) { videoCamera(p, s, c, true); };
    // This has to stay constexpr: the capture-less lambda for the Pro buds reads it, which a plain
    // const double would not allow.
    constexpr double gridIcon = 36;
    // Both suffixes get the same six glyphs except for FaceTime, which is crossed out for off12
    // and plain for off13.
    for (const QString& suffix : {QStringLiteral("off12"), QStringLiteral("off13")}) {
        icon("MuteButton_" + suffix, gridIcon, mute);
        icon("KeypadButton_" + suffix, gridIcon, keypadDots);
        icon("SpeakerButton_" + suffix, gridIcon, speaker);
        icon("AddCallButton_" + suffix, gridIcon, plus);
        icon("FacetimeButton_" + suffix, gridIcon, suffix == QStringLiteral("off12") ? unknownVideo : video);
        icon("ContactsButton_" + suffix, gridIcon, person);
    }
    icon(QStringLiteral("SpeakerBluetoothButton_off"), gridIcon, bluetooth);
    icon(QStringLiteral("AddCallButton_os17"), gridIcon, plus);
    icon(QStringLiteral("button_incoming_call_more_os26"), gridIcon, dots);
    // The waiting call's voicemail and message buttons.
    icon(QStringLiteral("icon_call_waiting_voicemail"), gridIcon, voicemailTape);
    icon(QStringLiteral("icon_call_waiting_message"), gridIcon, speechBubble);
    icon(QStringLiteral("audio_output_list_airpods"), gridIcon, [](QPainter& p, double s, const QColor& c) { earbuds(p, s, c, false); });
    draw(QStringLiteral("audio_output_list_airpods_pro"), gridIcon, gridIcon, [](QPainter& p) {
        // Pro buds keep their own colours on the audio button: white buds with a dark rim, so they
        // read on the lit white disc as on the dark plate.
        const QColor rim(72, 72, 80);
        // Shifting by 0.04 and then scaling by 0.92 shrinks the drawing about its centre, as 0.04
        // + 0.92 * 0.5 = 0.5. The shift comes first so that the margin of 1.44 points is not
        // scaled itself.
        p.translate(gridIcon * 0.04, gridIcon * 0.04);
        p.scale(0.92, 0.92);
        // The dark buds go down first and the smaller white ones over them, and what stays
        // uncovered is the rim. The heads reach 0.16 in dark and 0.11 in white, which leaves 0.05.
        // The stems are 0.08 and 0.04 wide, which leaves 0.02 on each side.
        earbuds(p, gridIcon, rim, true);
        p.setPen(roundPen(QColor(246, 246, 248), gridIcon * 0.04));
        p.setBrush(QColor(246, 246, 248));
        for (const double x : {0.3, 0.7}) {
            p.drawEllipse(QPointF(gridIcon * x, gridIcon * 0.32), gridIcon * 0.09, gridIcon * 0.09);
            p.drawLine(QPointF(gridIcon * x, gridIcon * 0.38), QPointF(gridIcon * x, gridIcon * 0.64));
        }
    });

    constexpr double os27Icon = 30;
    icon(QStringLiteral("call_speaker_icon_os27"), os27Icon, speaker);
    icon(QStringLiteral("call_facetime_icon_os27"), os27Icon, video);
    icon(QStringLiteral("call_facetime_unknown_icon_os27"), os27Icon, unknownVideo);
    icon(QStringLiteral("call_mute_icon_os27"), os27Icon, mute);
    icon(QStringLiteral("call_more_icon_os27"), os27Icon, dots);
    icon(QStringLiteral("call_keypad_icon_os27"), os27Icon, keypadDots);

    // The mouse look names its pictures by what they show, not by the role they stand in for.
    mouseButton(QStringLiteral("mouse_icon_call_volume"), speaker);
    mouseButton(QStringLiteral("mouse_icon_call_keypad"), keypadDots);
    mouseButton(QStringLiteral("mouse_icon_call_mute"), mute);
    mouseButton(QStringLiteral("mouse_icon_call_add"), plus);
    mouseButton(QStringLiteral("mouse_icon_call_video"), video);
    mouseButton(QStringLiteral("mouse_icon_call_contacts"), person);

    constexpr double endSide = 86;
    endButton(QStringLiteral("button_call_hang_os15"), endSide, 0.45);
    endButton(QStringLiteral("button_call_hang2_os15"), endSide, 0.45);
    endButton(QStringLiteral("button_call_hang3_os27"), endSide, 0.42);
    // The pressed picture is only a translucent white disc of the end button's size, with neither
    // the red nor the receiver in it.
    draw(QStringLiteral("button_call_hang3_tap_os27"), endSide, endSide, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QRectF(0, 0, endSide, endSide));
    });
    // Here the receiver is drawn alone, white on a clear square, without the red disc of the
    // buttons above.
    icon(QStringLiteral("button_call_hang3_os26"), 40, receiver);

    // The os27 route menu: its check mark (a template) and its plate, stretched between 45-point caps.
    draw(QStringLiteral("audio_menu_check_os27"), 14, 12, [](QPainter& p) {
        // These are points on the 14 by 12 picture, not shares of a side. The 2.2 pen adds 1.1
        // around them, so the mark spans 0.4 to 13.6 across and 0.7 to 11.3 down and is not
        // clipped.
        QPainterPath tick;
        tick.moveTo(1.5, 6.5);
        tick.lineTo(5.2, 10.2);
        tick.lineTo(12.5, 1.8);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(white, 2.2));
        p.drawPath(tick);
    });
    // A wide middle between the caps keeps the tiling to a few copies per row.
    constexpr double plateSide = 45 + 60 + 45;
    draw(QStringLiteral("audio_menu_bg_os27"), plateSide, plateSide, [](QPainter& p) {
        // A stroke is centred on its outline, so the half-point inset keeps the 1-point rim wholly
        // inside the picture.
        const QRectF plate(0.5, 0.5, plateSide - 1, plateSide - 1);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(QColor(255, 255, 255, 30));
        // The corners end 32.5 points in, inside the 45-point caps. A larger radius must stay
        // within the caps, or the stretched middle would take in part of a curve.
        p.drawRoundedRect(plate, 32, 32);
    });

    // The two-calls screen's own: merge and swap, the held call's video button in both states, and
    // the route list's phone and speaker (dark, as the list is light).
    const QColor selectedGlyph(0, 0, 0);
    icon(QStringLiteral("MergeCallsButton_off13"), gridIcon, mergeArrows);
    icon(QStringLiteral("SwapButton_off13"), gridIcon, swapArrows);
    icon(QStringLiteral("VideoButton_off12"), gridIcon, video);
    icon(QStringLiteral("VideoButton_on12"), gridIcon, video, selectedGlyph);
    // The on picture keeps the crossed camera of FacetimeButton_off12 and changes only the colour.
    icon(QStringLiteral("FacetimeButton_on12"), gridIcon, unknownVideo, selectedGlyph);
    constexpr double routeIcon = 28;
    icon(QStringLiteral("audio_output_list_phone"), routeIcon, phoneOutline, selectedGlyph);
    icon(QStringLiteral("audio_output_list_speaker"), routeIcon, speaker, selectedGlyph);
    return picture_drawing::finish();
}
