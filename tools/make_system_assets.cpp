// Draws the system screens' pictures (the stopwatch's tab bar icons: world clock, alarms, stopwatch and
// timers; the power-off sliders' knob, cancel and Findable icons, and the newest look's tracks, knobs, glass
// rims, glyphs and note icons; the smart-home panel's background with its three slider wells and the knob) as
// PNGs at the phone's 3x scale:
//   make_system_assets <repo>/Velkaro/scenes/system/resources
#include "picture_drawing.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

using picture_drawing::draw;

// Black on clear: the tab bar tints them.
const QColor ink(0, 0, 0);
// The four tab bar drawings use fixed coordinates for a square of 28, so changing this alone
// resizes the canvas and not the icons.
constexpr double tabIcon = 28;

// Angles run clockwise from the top, as on a clock face: 0 is straight up and 90 is to the right.
// The cosine is subtracted because y grows downwards.
QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    const double angle = degreesFromTop * std::numbers::pi / 180;
    return {centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)};
}

void drawGlobe(QPainter& p) {
    const QPointF centre(14, 14);
    p.setPen(QPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 11, 11);
    p.drawEllipse(centre, 4.8, 11);
    p.drawLine(QPointF(14, 3), QPointF(14, 25));
    p.drawLine(QPointF(3, 14), QPointF(25, 14));
    // The two parallels end just inside the ring: 5.5 from the centre, a circle of radius 11 is
    // about 9.5 wide on each side, and the lines reach 9.
    p.drawLine(QPointF(5, 8.5), QPointF(23, 8.5));
    p.drawLine(QPointF(5, 19.5), QPointF(23, 19.5));
}

void drawAlarm(QPainter& p) {
    const QPointF centre(14, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Bells on the shoulders and two feet.
    p.drawEllipse(QPointF(6, 6), 4, 4);
    p.drawEllipse(QPointF(22, 6), 4, 4);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The feet start at radius 9, inside the face of radius 10 drawn below, so no gap shows where
    // they meet. 220 and 140 degrees put them at the lower left and lower right.
    p.drawLine(onCircle(centre, 9, 220), onCircle(centre, 12.5, 220));
    p.drawLine(onCircle(centre, 9, 140), onCircle(centre, 12.5, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 10, 10);
    // The hands cut out of the face.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // In clear mode only the shape of the stroke counts, not its colour: it leaves transparent
    // hands in the face. The mode stays on, so solid parts have to be drawn before this point.
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -6));
    p.drawLine(centre, centre + QPointF(4, 2.5));
}

void drawStopwatch(QPainter& p) {
    const QPointF centre(14, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(11, 1.5, 6, 3), 1, 1);
    p.drawRect(QRectF(13, 3.5, 2, 3));
    // The side button is drawn upright in its own turned coordinates. The save and restore keep
    // the move and the turn from shifting the face and hand that follow.
    p.save();
    p.translate(onCircle(centre, 11, 45));
    p.rotate(45);
    // The button reaches from 2.5 outside the circle of radius 11 to 1 inside it, that is to
    // radius 10. The face, at 10.5, then covers its inner end.
    p.drawRoundedRect(QRectF(-1.5, -2.5, 3, 3.5), 0.8, 0.8);
    p.restore();
    p.drawEllipse(centre, 10.5, 10.5);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -7));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Still in clear mode, so this cuts a round hub out at the foot of the hand.
    p.drawEllipse(centre, 1.6, 1.6);
}

void drawTimer(QPainter& p) {
    const QPointF centre(14, 14);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 80 degrees and goes 340 clockwise to 100, which leaves 20 degrees open around the
    // top at 90.
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    // An open ring, its gap at the top where the count starts.
    p.drawArc(QRectF(3, 3, 22, 22), 80 * 16, -340 * 16);
    for (int tick = 0; tick < 12; ++tick) {
        // No tick at the top, under the ring's gap, so eleven are drawn.
        if (tick == 0) continue;
        p.drawLine(onCircle(centre, 7.5, tick * 30), onCircle(centre, 8.5, tick * 30));
    }
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    // The hand points to the upper left, at 315 degrees clockwise from the top.
    p.drawLine(centre, onCircle(centre, 6.5, 315));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, 1.8, 1.8);
}

const QColor powerRed(255, 59, 48);
const QColor white(255, 255, 255);
const QColor findGrey(212, 212, 212);

// The power glyph in a square of side `side` at the origin.
void drawPowerGlyph(QPainter& p, const QColor& colour, double side) {
    // The glyph is designed on a square of 30 and everything scales by f, the pen included: a side
    // of 36 gives 1.2 and a stroke of 3.6. The arc below runs from 125 to 415 degrees, so 70
    // degrees stay open, centred on the top.
    const double f = side / 30;
    p.setPen(QPen(colour, 3 * f, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring opens at the top where the bar stands.
    p.drawArc(QRectF(4 * f, 5 * f, 22 * f, 22 * f), 125 * 16, 290 * 16);
    p.drawLine(QPointF(15 * f, 2.5 * f), QPointF(15 * f, 14 * f));
}

// Unlike the power glyph, this one is placed by its centre. Each bar runs through the centre to
// both sides, so three bars at 0, 60 and 120 degrees make a star of six arms.
void drawMedicalGlyph(QPainter& p, const QColor& colour, QPointF centre, double side) {
    const double f = side / 30;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int arm = 0; arm < 3; ++arm) {
        // Restoring after each bar keeps the turns from adding up and the moves from piling on
        // each other.
        p.save();
        p.translate(centre);
        p.rotate(arm * 60);
        p.drawRoundedRect(QRectF(-2.6 * f, -12 * f, 5.2 * f, 24 * f), 1.2 * f, 1.2 * f);
        p.restore();
    }
}

// Qt paints text with the pen, not the brush, so the colour is set there. The letters are centred
// in the box, which lets one function serve both the plain icon and the round knob.
void drawSosText(QPainter& p, const QColor& colour, const QRectF& box, int pixelSize) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("SOS"));
}

// These three fix the colour and size of the shared glyphs and take only a painter, so that main()
// can pass them to draw(). Their sizes must agree with the canvas sizes given there.
void drawPower(QPainter& p) { drawPowerGlyph(p, powerRed, 30); }
void drawMedicalID(QPainter& p) { drawMedicalGlyph(p, powerRed, QPointF(15, 15), 30); }
void drawSos(QPainter& p) { drawSosText(p, white, QRectF(0, 0, 52, 28), 20); }

// The cross is centred on (13, 13), the middle of its 26 square. The newest look's cancel button
// counts on that when it moves the cross onto its knob.
void drawClose(QPainter& p) {
    p.setPen(QPen(white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(22, 22));
    p.drawLine(QPointF(22, 4), QPointF(4, 22));
}

void drawFind(QPainter& p) {
    const QPointF centre(8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(findGrey, 1.2));
    p.drawEllipse(centre, 6.8, 6.8);
    p.drawEllipse(centre, 3.8, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(findGrey);
    p.drawEllipse(centre, 1.6, 1.6);
}

void drawDisclosure(QPainter& p) {
    p.setPen(QPen(findGrey, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 2), QPointF(7, 7.5), QPointF(2, 13)}));
}

// The newest look: capsule tracks stretched between their round ends, round knobs, glass rims and glyphs.
constexpr double trackArtWidth = 100, trackArtHeight = 92, knobArt = 80;

// The radius is half the height, so the ends are half circles of 46 each. Of the width of 100,
// only the middle 8 are straight, and that is the part that can be stretched without bending the
// ends.
void drawTrack(QPainter& p, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, trackArtWidth, trackArtHeight), trackArtHeight / 2, trackArtHeight / 2);
}

void drawKnob(QPainter& p, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(0, 0, knobArt, knobArt));
}

void drawPhone(QPainter& p) {
    QPainterPath handset;
    handset.moveTo(3, 2);
    handset.cubicTo(1, 4, 2, 8, 6, 11);
    handset.cubicTo(9, 13.5, 12, 14, 13, 12);
    handset.lineTo(10.5, 9.5);
    handset.lineTo(9, 10.5);
    handset.cubicTo(7.5, 9.5, 5.5, 7.5, 4.5, 6);
    handset.lineTo(5.5, 4.5);
    handset.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(handset);
}

void drawNewestLook() {
    // An alpha of 46 out of 255 makes the white about 18% opaque.
    const QColor lightTrack(255, 255, 255, 46);
    draw(QStringLiteral("power_off_track_os27"), trackArtWidth, trackArtHeight, [&](QPainter& p) { drawTrack(p, lightTrack); });
    draw(QStringLiteral("power_off_medical_id_track_os27"), trackArtWidth, trackArtHeight, [&](QPainter& p) { drawTrack(p, lightTrack); });
    // The emergency track is pale, for its dark red text.
    draw(QStringLiteral("power_off_sos_track_os27"), trackArtWidth, trackArtHeight,
         [](QPainter& p) { drawTrack(p, QColor(255, 226, 224, 235)); });
    draw(QStringLiteral("power_off_track_powering_off_os27"), trackArtWidth, trackArtHeight,
         [](QPainter& p) { drawTrack(p, QColor(40, 40, 42, 255)); });
    draw(QStringLiteral("power_off_power_button_os27"), knobArt, knobArt, [](QPainter& p) {
        // The knob is drawn from the origin, so it has to come before the move. A glyph of 36
        // moved by 22 is centred: 22 + 36 + 22 = 80.
        drawKnob(p, white);
        p.translate(22, 22);
        drawPowerGlyph(p, QColor(28, 28, 30), 36);
    });
    draw(QStringLiteral("power_off_medical_id_button_os27"), knobArt, knobArt, [](QPainter& p) {
        drawKnob(p, white);
        drawMedicalGlyph(p, powerRed, QPointF(40, 40), 34);
    });
    draw(QStringLiteral("power_off_sos_button_os27"), knobArt, knobArt, [](QPainter& p) {
        drawKnob(p, QColor(235, 59, 56));
        drawSosText(p, white, QRectF(0, 0, knobArt, knobArt), 22);
    });
    // The canvas is 1 larger than the knob to hold the rim: its line is 1 wide and centred on the
    // circle, so with the offset of 0.5 it covers 0 to 81 exactly.
    draw(QStringLiteral("power_off_glass_os27"), knobArt + 1, knobArt + 1, [](QPainter& p) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawEllipse(QRectF(0.5, 0.5, knobArt, knobArt));
    });
    draw(QStringLiteral("power_off_glass_icon_os27"), 36, 36, [](QPainter& p) { drawPowerGlyph(p, white, 36); });
    draw(QStringLiteral("power_off_medical_id_glyph_os27"), knobArt, knobArt,
         [](QPainter& p) { drawMedicalGlyph(p, white, QPointF(40, 40), 34); });
    draw(QStringLiteral("power_off_sos_glyph_os27"), knobArt, knobArt,
         [](QPainter& p) { drawSosText(p, white, QRectF(0, 0, knobArt, knobArt), 22); });
    draw(QStringLiteral("power_off_cancel_button_os27"), knobArt, knobArt, [](QPainter& p) {
        drawKnob(p, QColor(255, 255, 255, 46));
        // Puts the cross's centre at 27 + 13 = 40, the middle of the knob.
        p.translate(27, 27);
        drawClose(p);
    });
    // The note lines' icons; the screen tints them.
    draw(QStringLiteral("icon_power_off_find_os27"), 14, 14, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.2));
        p.drawEllipse(QPointF(7, 7), 6, 6);
        p.drawEllipse(QPointF(7, 7), 3.3, 3.3);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(7, 7), 1.4, 1.4);
    });
    draw(QStringLiteral("icon_power_off_phone_os27"), 14, 14, drawPhone);
}

// The smart-home panel is drawn for a screen 390 x 844: its knobs travel from 130 to 600 points above the
// bottom in three columns, each 20/61 of the width.
constexpr double homeWidth = 390, homeHeight = 844;
// Both the knob picture and the wells in the background are built from this size, so changing it
// moves them together.
constexpr double homeKnobWidth = 72, homeKnobHeight = 56;

// Paints from back to front: the gradient over the whole canvas, then the two lines of text, then
// the wells.
void drawSmartHomeBackground(QPainter& p) {
    QLinearGradient room(0, 0, 0, homeHeight);
    room.setColorAt(0, QColor(46, 38, 32));
    room.setColorAt(0.55, QColor(24, 22, 24));
    room.setColorAt(1, QColor(10, 10, 12));
    p.fillRect(QRectF(0, 0, homeWidth, homeHeight), room);
    QFont title;
    title.setPixelSize(30);
    title.setWeight(QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(20, 70, homeWidth - 40, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Living Room"));
    QFont caption;
    caption.setPixelSize(15);
    p.setFont(caption);
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(QRectF(20, 108, homeWidth - 40, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("3 lights on"));
    // 390 * 20 / 61 is about 127.9. The outer wells are centred half a column from each side, at
    // about 63.9 and 326.1, and the middle one at 195.
    const double column = homeWidth * 20 / 61;
    // The travel measures from the screen's bottom to the knob's lower edge, so the top also takes
    // off the knob's height. With 6 to spare at each end, the wells run from 844 - 600 - 56 - 6 =
    // 182 to 844 - 130 + 6 = 720.
    const double top = homeHeight - 600 - homeKnobHeight - 6, bottom = homeHeight - 130 + 6;
    for (const double centre : {column / 2, homeWidth / 2, homeWidth - column / 2}) {
        QPainterPath well;
        // The same margin of 6 on the left and right makes each well 84 wide around a knob of 72.
        well.addRoundedRect(QRectF(centre - homeKnobWidth / 2 - 6, top, homeKnobWidth + 12, bottom - top), 24, 24);
        p.fillPath(well, QColor(255, 255, 255, 28));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawPath(well);
    }
}

void drawSmartHomeKnob(QPainter& p) {
    QPainterPath knob;
    knob.addRoundedRect(QRectF(0, 0, homeKnobWidth, homeKnobHeight), 18, 18);
    QLinearGradient light(0, 0, 0, homeKnobHeight);
    light.setColorAt(0, QColor(255, 214, 140));
    light.setColorAt(1, QColor(242, 146, 54));
    p.fillPath(knob, light);
    // A bulb in the middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // The bulb's circle sits 3 above the middle to make room for its base. Together they span 16
    // to 39 of the knob's 56, which is close to centred.
    const QPointF centre(homeKnobWidth / 2, homeKnobHeight / 2 - 3);
    p.drawEllipse(centre, 9, 9);
    // The base starts 7 below the circle's centre while the radius is 9, so the two overlap and
    // read as one shape.
    p.drawRoundedRect(QRectF(centre.x() - 5, centre.y() + 7, 10, 7), 2, 2);
}

}  // namespace

// Drawing text needs Qt's font system, so the application object is a QGuiApplication and is
// created before the first picture.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Any result other than zero ends the run at once and becomes the exit code.
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_system_assets OUTDIR")) return refused;
    // Each size here is the canvas its drawing function was laid out for. Those functions mostly
    // use fixed coordinates, so a size can't be changed without changing the drawing too.
    draw(QStringLiteral("globe"), tabIcon, tabIcon, drawGlobe);
    draw(QStringLiteral("alarm.fill"), tabIcon, tabIcon, drawAlarm);
    draw(QStringLiteral("stopwatch.fill"), tabIcon, tabIcon, drawStopwatch);
    draw(QStringLiteral("timer"), tabIcon, tabIcon, drawTimer);
    // The power-off sliders: the knobs' icons as the knob colours want them, the cancel cross, the Findable line.
    draw(QStringLiteral("icon_power_off_power"), 30, 30, drawPower);
    draw(QStringLiteral("icon_power_off_medical_id"), 30, 30, drawMedicalID);
    draw(QStringLiteral("icon_power_off_sos"), 52, 28, drawSos);
    draw(QStringLiteral("icon_power_off_close"), 26, 26, drawClose);
    draw(QStringLiteral("icon_power_off_find"), 16, 16, drawFind);
    draw(QStringLiteral("icon_power_off_disclosure"), 9, 15, drawDisclosure);
    drawNewestLook();
    draw(QStringLiteral("smart_home_bg"), homeWidth, homeHeight, drawSmartHomeBackground);
    draw(QStringLiteral("smart_home_slider"), homeKnobWidth, homeKnobHeight, drawSmartHomeKnob);
    // The exit code comes from finish(), so it has to stay the last step, after all the draw()
    // calls.
    return picture_drawing::finish();
}
