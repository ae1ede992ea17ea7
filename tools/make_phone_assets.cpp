// Draws the phone app's pictures (keypad keys per look and mode, call and delete keys, the add-contact
// picture, the tab bar's keypad and voicemail icons, the voicemail
// controls) as PNGs at the phone's 3x scale:
//   make_phone_assets <repo>/Velkaro/scenes/phone/common/resources
#include "picture_drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <functional>

namespace {

using picture_drawing::draw;

// Paints the pictures with QPainter, handing draw a name, a size in points and a lambda for the
// content. Shapes that recur, such as the handset, the person and the face of a key, are helpers
// scaled by a size argument, while one-off glyphs use fixed coordinates inside their own canvas.
// Looks and modes are told apart by suffixes in the names, which the loops in main put together,
// so changing a suffix renames the output. main opens the output before the first picture and
// returns the result of finish after the last.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor callGreen(52, 199, 89);
// Indexed by key tag, so it needs an entry for each tag from 0 to 11. An empty string marks a key
// without a second line: 1, 10 and 11.
const char* const letters[12] = {"+", "", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", "", ""};

// Tags 0 to 9 are the digits themselves, 10 is the star and 11 the hash.
QString keyCharacter(int tag) { return tag == 10 ? QStringLiteral("*") : tag == 11 ? QStringLiteral("#") : QString::number(tag); }

QFont face(double points, QFont::Weight weight) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(static_cast<int>(std::lround(points)));
    font.setWeight(weight);
    return font;
}

// The character with its letters under it, centred in a square of side s.
void keyFace(QPainter& p, double s, int tag, const QColor& colour, double digitSize, double lettersSize) {
    const QString character = keyCharacter(tag);
    const QString under = QString::fromLatin1(letters[tag]);
    p.setPen(colour);
    // "*" sits high in its em box; it is drawn larger and lower to look centred like the others.
    const bool star = tag == 10;
    p.setFont(face(star ? digitSize * 1.4 : digitSize, QFont::Normal));
    // A character with letters below it sits higher than one standing alone. On a 78 key its box
    // starts at 9.36 with letters, at 14.04 without them and at 23.4 for the star; the box is
    // 40.56 high in each case.
    const double digitTop = under.isEmpty() ? s * (star ? 0.3 : 0.18) : s * 0.12;
    p.drawText(QRectF(0, digitTop, s, s * 0.52), Qt::AlignHCenter | Qt::AlignVCenter, character);
    if (under.isEmpty()) return;
    QFont small = face(lettersSize, QFont::DemiBold);
    // The spacing follows the requested size, not the rounded one: 10 gives 2 units between
    // letters and 9.5 gives 1.9.
    small.setLetterSpacing(QFont::AbsoluteSpacing, lettersSize * 0.2);
    p.setFont(small);
    p.drawText(QRectF(0, s * 0.6, s, s * 0.2), Qt::AlignHCenter | Qt::AlignVCenter, under);
}

// Returns only the outline, in fractions of s, so callers choose colour and position. The path
// starts at the upper left end, follows the inner edge to the lower right end near (0.79, 0.71),
// and the last curve comes back along the outer side.
QPainterPath handset(double s) {
    // The receiver upright, earpiece at the top right.
    QPainterPath path;
    path.moveTo(s * 0.30, s * 0.22);
    path.cubicTo(s * 0.36, s * 0.2, s * 0.42, s * 0.3, s * 0.44, s * 0.36);
    path.lineTo(s * 0.40, s * 0.44);
    path.cubicTo(s * 0.44, s * 0.52, s * 0.50, s * 0.58, s * 0.58, s * 0.62);
    path.lineTo(s * 0.66, s * 0.58);
    path.cubicTo(s * 0.72, s * 0.6, s * 0.8, s * 0.66, s * 0.79, s * 0.71);
    path.lineTo(s * 0.74, s * 0.78);
    path.cubicTo(s * 0.5, s * 0.82, s * 0.2, s * 0.5, s * 0.22, s * 0.28);
    path.closeSubpath();
    return path;
}

void callKey(const QString& name, double s) {
    draw(name, s, s, [s](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(callGreen);
        p.drawEllipse(QRectF(0, 0, s, s));
        p.setBrush(white);
        // Shifting by 18% centres a handset box of 64%, since 0.18 + 0.64 + 0.18 is 1. The shift
        // comes after the disc is drawn, because it moves whatever is painted later.
        p.translate(s * 0.18, s * 0.18);
        p.drawPath(handset(s * 0.64));
    });
}

// A key with a cross in it, pointing left: the delete key.
void deleteKey(const QString& name, const QColor& plate, const QColor& cross) {
    constexpr double w = 33, h = 24;
    draw(name, w, h, [&](QPainter& p) {
        QPainterPath shape;
        // The outline starts at the pointed left end, halfway down, and only the two right-hand
        // corners are rounded, with one quadratic curve each.
        shape.moveTo(w * 0.02, h * 0.5);
        shape.lineTo(w * 0.3, h * 0.04);
        shape.lineTo(w * 0.9, h * 0.04);
        shape.quadTo(w * 0.98, h * 0.04, w * 0.98, h * 0.18);
        shape.lineTo(w * 0.98, h * 0.82);
        shape.quadTo(w * 0.98, h * 0.96, w * 0.9, h * 0.96);
        shape.lineTo(w * 0.3, h * 0.96);
        shape.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(plate);
        p.drawPath(shape);
        QPen pen(cross, 2.2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // The cross is centred at about x 20, right of the picture's middle at 16.5, so that it
        // sits on the body of the key and not on its point.
        p.drawLine(QPointF(w * 0.47, h * 0.3), QPointF(w * 0.74, h * 0.7));
        p.drawLine(QPointF(w * 0.74, h * 0.3), QPointF(w * 0.47, h * 0.7));
    });
}

void person(QPainter& p, double cx, double top, double size, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head spans 0.06 to 0.5 of the size below top and the shoulders 0.58 to 1, leaving a
    // small gap between them. With top 1 and size 20 the head runs from 2.2 to 11 and the
    // shoulders from 12.6 to 21.
    p.drawEllipse(QPointF(cx, top + size * 0.28), size * 0.22, size * 0.22);
    QPainterPath body;
    body.addRoundedRect(QRectF(cx - size * 0.4, top + size * 0.58, size * 0.8, size * 0.42), size * 0.2, size * 0.2);
    p.drawPath(body);
}

// The arm is measured from the centre, so a line is twice as long, and the round caps add half the
// pen width at each end. Callers must leave room for both: centre x 22, arm 3.2 and width 2 reach
// 26.2 in a canvas 26.33 wide.
void plusSign(QPainter& p, QPointF centre, double arm, double width, const QColor& colour) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

}  // namespace

int main(int argc, char** argv) {
    // The key faces and some card glyphs draw text, for which Qt needs this object to exist first.
    QGuiApplication app(argc, argv);
    // Any code other than 0 stops the program before the first picture.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_phone_assets OUTDIR")) return code;

    // The classic keys: grey discs, darker in dark mode, with the character and letters drawn in.
    constexpr double classicKey = 78;
    for (int tag = 0; tag < 12; ++tag) {
        for (const bool dark : {false, true}) {
            // The name carries the tag's number, not its character, so the star key in dark mode
            // is icon_dialer_10_os13_dark.
            const QString name = QStringLiteral("icon_dialer_%1_os13%2").arg(tag).arg(dark ? QStringLiteral("_dark") : QString());
            draw(name, classicKey, classicKey, [tag, dark](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(dark ? QColor(51, 51, 53) : QColor(229, 229, 234));
                p.drawEllipse(QRectF(0, 0, classicKey, classicKey));
                keyFace(p, classicKey, tag, dark ? white : black, 36, 10);
            });
        }
        // The newer keys are drawn on the screen's own white disc: character and letters only.
        constexpr double os26Key = 81.6666667;
        // These keys come in black only, without a dark twin. The letter size of 9.5 is rounded to
        // 10 by face, so the letters match the classic ones in height and differ only in spacing
        // and position. The odd side length is 245 pixels at 3x.
        draw(QStringLiteral("icon_dialer_%1_os26").arg(tag), os26Key, os26Key,
             [tag](QPainter& p) { keyFace(p, os26Key, tag, black, 36, 9.5); });
    }
    // callKey takes no mode, so both names get the same picture.
    for (const QString& suffix : {QString(), QStringLiteral("_dark")}) callKey(QStringLiteral("icon_dialer_call_os13") + suffix, classicKey);
    deleteKey(QStringLiteral("icon_dialer_delete_os13"), QColor(199, 199, 204), white);
    deleteKey(QStringLiteral("icon_dialer_delete_os13_dark"), QColor(99, 99, 102), black);

    // Sizes in thirds of a point come to whole pixels at 3x: 79 by 67 here.
    draw(QStringLiteral("icon_dialer_add_contact_os18"), 26.3333333, 22.3333333, [](QPainter& p) {
        person(p, 10, 1, 20, black);
        plusSign(p, QPointF(22, 8), 3.2, 2, black);
    });
    draw(QStringLiteral("icon_dialer_add"), 18, 18, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 122, 255), 1.5));
        p.setBrush(Qt::NoBrush);
        // The ring is inset by 1 so that its 1.5 wide pen, which reaches 0.75 outwards, stays
        // inside the 18 point canvas.
        p.drawEllipse(QRectF(1, 1, 16, 16));
        plusSign(p, QPointF(9, 9), 4, 1.5, QColor(0, 122, 255));
    });

    // The tab bar's keypad and voicemail icons; the bar tints them.
    constexpr double tabIcon = 28;
    draw(QStringLiteral("recents_keypad"), tabIcon, tabIcon, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        // Rows 0 to 2 get three dots and the last row only the middle one, ten in all. Centres are
        // 7 apart and the dots 5.6 wide, so 1.4 stays free between them, and the column of four
        // fills the height from 0.7 to 27.3.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                if (row < 3 || column == 1) p.drawEllipse(QPointF(7 + 7 * column, 3.5 + 7 * row), 2.8, 2.8);
    });
    draw(QStringLiteral("recents_voicemail"), tabIcon, tabIcon, [](QPainter& p) {
        p.setPen(QPen(black, 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7.5, 14), 5.5, 5.5);
        p.drawEllipse(QPointF(20.5, 14), 5.5, 5.5);
        // The line lies at 14 + 5.5, the lowest point of both circles, so it joins them as a
        // tangent.
        p.drawLine(QPointF(7.5, 19.5), QPointF(20.5, 19.5));
    });
    // The os27 All/Missed toggle's frosted capsule; the list stretches its middle.
    draw(QStringLiteral("recents_toggle_bg_os27"), 49.33, 49.33, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 0, 18), 0.66));
        p.setBrush(QColor(246, 246, 248, 235));
        // The inset of 0.33 is half the pen width, so the outline ends at the picture's edge. The
        // radius is half the side, which makes the unstretched shape a circle.
        p.drawRoundedRect(QRectF(0.33, 0.33, 48.67, 48.67), 24.33, 24.33);
    });
    // The opened voicemail row's controls: a black play triangle and pause bars, and the speaker,
    // blue with its sound waves while on, grey and struck through while off.
    constexpr double voicemailControl = 36;
    draw(QStringLiteral("icon_voicemail_play"), voicemailControl, voicemailControl, [](QPainter& p) {
        QPainterPath triangle;
        triangle.moveTo(11, 7);
        triangle.lineTo(29, 18);
        triangle.lineTo(11, 29);
        triangle.closeSubpath();
        // A pen in the fill's colour rounds the corners and widens the triangle by 1 on each side,
        // to 10 through 30 across.
        p.setPen(QPen(black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(black);
        p.drawPath(triangle);
    });
    draw(QStringLiteral("icon_voicemail_pause"), voicemailControl, voicemailControl, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawRoundedRect(QRectF(10, 7, 5.5, 22), 1.5, 1.5);
        p.drawRoundedRect(QRectF(20.5, 7, 5.5, 22), 1.5, 1.5);
    });
    // Shared by the on and off pictures. It leaves its own pen and brush set, so callers choose a
    // new pen before adding their marks.
    const auto speaker = [](QPainter& p, const QColor& colour) {
        QPainterPath body;
        body.moveTo(6, 14);
        body.lineTo(11, 14);
        body.lineTo(18, 8);
        body.lineTo(18, 28);
        body.lineTo(11, 22);
        body.lineTo(6, 22);
        body.closeSubpath();
        p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(body);
    };
    draw(QStringLiteral("icon_voicemail_speaker"), voicemailControl, voicemailControl, [&](QPainter& p) {
        const QColor blue(0, 122, 255);
        speaker(p, blue);
        QPen wave(blue, 2, Qt::SolidLine, Qt::RoundCap);
        p.setPen(wave);
        p.setBrush(Qt::NoBrush);
        // The arcs reach from -50° to 50° and open to the right. The outer one uses a taller,
        // shifted ellipse, so the two are not concentric: their right-hand edges are at 26 and 32.
        p.drawArc(QRectF(14, 12, 12, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 7, 20, 22), -50 * 16, 100 * 16);
    });
    draw(QStringLiteral("icon_voicemail_speaker_off"), voicemailControl, voicemailControl, [&](QPainter& p) {
        const QColor grey(142, 142, 147);
        speaker(p, grey);
        p.setPen(QPen(grey, 2, Qt::SolidLine, Qt::RoundCap));
        // The two strokes cross at (26, 18), in the space where the other picture has its waves.
        p.drawLine(QPointF(22, 14), QPointF(30, 22));
        p.drawLine(QPointF(30, 14), QPointF(22, 22));
    });
    // The os26 row's mark before the transcript: a small grey voicemail tape.
    draw(QStringLiteral("icon_voicemail_head_os26"), 16, 12, [](QPainter& p) {
        p.setPen(QPen(QColor(140, 140, 140), 1.5));
        p.setBrush(Qt::NoBrush);
        // The circles lie evenly about the middle at x 8, and the line at y 9 touches the bottom
        // of both.
        p.drawEllipse(QPointF(4.25, 6), 3, 3);
        p.drawEllipse(QPointF(11.75, 6), 3, 3);
        p.drawLine(QPointF(4.25, 9), QPointF(11.75, 9));
    });
    // The recent-calls list's direction icons: a handset with an arrow, a camera for FaceTime.
    constexpr double listIcon = 16;
    const auto arrow = [](QPainter& p, const QColor& colour, bool outgoing) {
        QPen pen(colour, 1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        // Outgoing runs from the lower left to the upper right, incoming the opposite way between
        // the same two points.
        const QPointF tail = outgoing ? QPointF(3, 13) : QPointF(13, 3), head = outgoing ? QPointF(13, 3) : QPointF(3, 13);
        p.drawLine(tail, head);
        // The sign turns the barbs back towards the tail. Outgoing, they go from (13, 3) to (7, 3)
        // and (13, 9); incoming, from (3, 13) to (9, 13) and (3, 7).
        const double d = outgoing ? 1 : -1;
        p.drawLine(head, head + QPointF(-6 * d, 0));
        p.drawLine(head, head + QPointF(0, 6 * d));
    };
    const auto camera = [](QPainter& p, const QColor& colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 4, 10, 8), 2, 2);
        QPainterPath lens;
        lens.moveTo(11.5, 8);
        lens.lineTo(15, 5);
        lens.lineTo(15, 11);
        lens.closeSubpath();
        p.drawPath(lens);
    };
    const QColor listGrey(142, 142, 147);
    // The empty suffix gives the plain names, such as recents_outgoing. The first three sets are
    // the same grey under different names; only the dark one is lighter.
    for (const char* suffix : {"", "_os18", "_os26", "_dark"}) {
        const QColor colour = QString::fromLatin1(suffix) == "_dark" ? QColor(152, 152, 157) : listGrey;
        draw(QStringLiteral("recents_outgoing%1").arg(suffix), listIcon, listIcon, [&](QPainter& p) { arrow(p, colour, true); });
        draw(QStringLiteral("recents_facetime%1").arg(suffix), listIcon, listIcon, [&](QPainter& p) { camera(p, colour); });
    }
    draw(QStringLiteral("recents_incoming_os26"), listIcon, listIcon, [&](QPainter& p) { arrow(p, listGrey, false); });
    // Only two variants exist here: blue for _os15 and white for _dark.
    for (const char* suffix : {"_os15", "_dark"}) {
        const QColor colour = QString::fromLatin1(suffix) == "_dark" ? white : QColor(0, 122, 255);
        draw(QStringLiteral("icon_recents_call%1").arg(suffix), listIcon, listIcon, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPath(handset(listIcon));
        });
    }
    // The row's info mark: a ring with an "i", blue, lighter from os27 on.
    for (const auto& [name, colour] : {std::pair{"button_recents_info_os26", QColor(0, 122, 255)}, std::pair{"button_recents_info_os27", QColor(0, 136, 255)}}) {
        // The colour is captured by value; capturing a structured binding like this needs C++20.
        draw(QString::fromLatin1(name), 24, 24, [colour](QPainter& p) {
            p.setPen(QPen(colour, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 2, 20, 20));
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            // The dot ends at 8.9 and the stem begins at 10.5, both centred on x 12.
            p.drawEllipse(QPointF(12, 7.5), 1.4, 1.4);
            p.drawRoundedRect(QRectF(10.9, 10.5, 2.2, 8), 1, 1);
        });
    }
    // The classic contact card: white action glyphs for the header buttons, the bar's back and edit
    // marks, and the FaceTime row's two blue icons.
    constexpr double cardGlyph = 24;
    // Fixes the 24 by 24 canvas for the card's action glyphs, so their coordinates can be compared
    // with one another.
    const auto glyph = [](const QString& name, const std::function<void(QPainter&)>& body) { draw(name, cardGlyph, cardGlyph, body); };
    glyph(QStringLiteral("button_contact_card_message"), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QRectF(2, 4, 20, 15));
        QPainterPath tail;
        // Two corners of the tail lie inside the ellipse, so the white shapes merge and only the
        // tip at (3, 21) sticks out.
        tail.moveTo(5, 15);
        tail.lineTo(3, 21);
        tail.lineTo(10, 17);
        tail.closeSubpath();
        p.drawPath(tail);
    });
    glyph(QStringLiteral("button_contact_card_call"), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(handset(cardGlyph));
    });
    glyph(QStringLiteral("button_contact_card_video"), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(1, 6, 15, 12), 3, 3);
        QPainterPath lens;
        lens.moveTo(17, 12);
        lens.lineTo(23, 7);
        lens.lineTo(23, 17);
        lens.closeSubpath();
        p.drawPath(lens);
    });
    glyph(QStringLiteral("button_contact_card_mail"), [](QPainter& p) {
        p.setPen(QPen(white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 5, 20, 14), 2, 2);
        // The flap hangs from just inside the upper corners to a point at (12, 13); a polyline is
        // neither closed nor filled.
        p.drawPolyline(QPolygonF({QPointF(3, 6), QPointF(12, 13), QPointF(21, 6)}));
    });
    glyph(QStringLiteral("button_contact_card_pay"), [](QPainter& p) {
        p.setPen(QPen(white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setFont(face(14, QFont::Bold));
        // Uses the ring's own rectangle, so the sign is centred in it. Text takes only the colour
        // of the pen, not its width.
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("$"));
    });
    draw(QStringLiteral("button_contact_card_back"), 12, 20, [](QPainter& p) {
        QPen pen(white, 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(2, 10), QPointF(10, 18)}));
    });
    draw(QStringLiteral("button_contact_card_edit"), 34, 20, [](QPainter& p) {
        p.setPen(white);
        p.setFont(face(17, QFont::Normal));
        p.drawText(QRectF(0, 0, 34, 20), Qt::AlignCenter, QStringLiteral("Edit"));
    });
    const QColor faceTimeBlue(0, 122, 255);
    draw(QStringLiteral("icon_contact_card_facetime_video"), 28, 28, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(faceTimeBlue);
        p.drawRoundedRect(QRectF(2, 8, 16, 12), 3, 3);
        QPainterPath lens;
        lens.moveTo(19, 14);
        lens.lineTo(26, 9);
        lens.lineTo(26, 19);
        lens.closeSubpath();
        p.drawPath(lens);
    });
    draw(QStringLiteral("icon_contact_card_facetime_call"), 28, 28, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(faceTimeBlue);
        // A shift of 2 centres the 24 unit handset box in the 28 unit picture.
        p.translate(2, 2);
        p.drawPath(handset(24));
    });
    // The OS26 card's backdrop and initials disc: soft dusk gradients the blurred plates show through.
    draw(QStringLiteral("image_contact_card_background_os26"), 131, 284, [](QPainter& p) {
        // The gradient is set in the picture's own coordinates, so its end must stay equal to the
        // height of 284; beyond its end the last colour would simply continue.
        QLinearGradient dusk(0, 0, 0, 284);
        dusk.setColorAt(0, QColor(92, 104, 140));
        dusk.setColorAt(0.5, QColor(58, 62, 96));
        dusk.setColorAt(1, QColor(28, 28, 44));
        p.fillRect(QRectF(0, 0, 131, 284), dusk);
    });
    draw(QStringLiteral("icon_background_initial_contact_card_os26"), 40, 40, [](QPainter& p) {
        QLinearGradient disc(0, 0, 0, 40);
        disc.setColorAt(0, QColor(166, 172, 190));
        disc.setColorAt(1, QColor(112, 118, 138));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(0, 0, 40, 40));
    });
    // The OS27 card: a deep violet backdrop, frosted plates for the bar and the shortcuts, white
    // row icons and a hairline between action texts.
    draw(QStringLiteral("image_contact_card_background_os27"), 131, 284, [](QPainter& p) {
        QLinearGradient violet(0, 0, 0, 284);
        violet.setColorAt(0, QColor(86, 70, 150));
        violet.setColorAt(0.55, QColor(48, 40, 104));
        violet.setColorAt(1, QColor(20, 18, 46));
        p.fillRect(QRectF(0, 0, 131, 284), violet);
    });
    draw(QStringLiteral("icon_background_initial_contact_card_os27"), 210, 210, [](QPainter& p) {
        QLinearGradient disc(0, 0, 0, 210);
        disc.setColorAt(0, QColor(170, 164, 214));
        disc.setColorAt(1, QColor(112, 104, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(0, 0, 210, 210));
    });
    // An alpha of 56 out of 255 lets roughly four fifths of what lies behind the plate show
    // through.
    const QColor frost(255, 255, 255, 56);
    const auto plate = [&](const QString& name, double w, double h) {
        draw(name, w, h, [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(frost);
            // Half the height as radius makes a circle when width and height are equal and a
            // capsule when it is wider, as for the edit plate. The sizes are pixel counts divided
            // by the 3x scale.
            p.drawRoundedRect(QRectF(0, 0, w, h), h / 2, h / 2);
        });
    };
    plate(QStringLiteral("button_contact_card_back_bg_os27"), 136.0 / 3, 136.0 / 3);
    plate(QStringLiteral("button_contact_card_edit_bg_os27"), 191.0 / 3, 136.0 / 3);
    plate(QStringLiteral("button_contact_card_shortcut_bg_os27"), 190.0 / 3, 190.0 / 3);
    draw(QStringLiteral("button_contact_card_back_os27"), 12, 20, [](QPainter& p) {
        QPen pen(white, 2.6);
        pen.setCapStyle(Qt::RoundCap);
        // Setting the cap rounds only the open ends; without the join style the tip would keep
        // QPen's default bevel.
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(2, 10), QPointF(10, 18)}));
    });
    glyph(QStringLiteral("button_contact_card_message_os27"), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(2, 3, 20, 15), 7, 7);
        QPainterPath tail;
        tail.moveTo(6, 16);
        tail.lineTo(5, 22);
        tail.lineTo(11, 17);
        tail.closeSubpath();
        p.drawPath(tail);
    });
    constexpr double rowIcon = 22;
    draw(QStringLiteral("icon_contact_card_phone_os27"), rowIcon, rowIcon, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(handset(rowIcon));
    });
    draw(QStringLiteral("icon_contact_card_email_os27"), rowIcon, rowIcon, [](QPainter& p) {
        p.setPen(QPen(white, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 4.5, 18, 13), 2, 2);
        p.drawPolyline(QPolygonF({QPointF(3, 5.5), QPointF(11, 12), QPointF(19, 5.5)}));
    });
    draw(QStringLiteral("icon_contact_card_address_os27"), rowIcon, rowIcon, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPainterPath pin;
        pin.addEllipse(QRectF(5, 2, 12, 12));
        pin.moveTo(6, 10);
        pin.lineTo(11, 20);
        pin.lineTo(16, 10);
        pin.closeSubpath();
        pin.setFillRule(Qt::WindingFill);
        p.drawPath(pin);
        // The eye of the pin is painted, not cut out. Its colour equals the middle stop of the
        // os27 backdrop gradient above, so the two have to be changed together.
        p.setBrush(QColor(48, 40, 104));
        p.drawEllipse(QRectF(9, 6, 4, 4));
    });
    // The os27 contacts list's back arrow, shown as a template in the bar's tint.
    draw(QStringLiteral("contacts_back_os27"), 12, 20, [](QPainter& p) {
        QPen pen(Qt::black, 2.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        // The same three points as the card's os27 back mark, in black instead of white.
        p.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(2, 10), QPointF(10, 18)}));
    });
    // The width is 1040 pixels at 3x and the height 3, in white at an alpha of 46 out of 255.
    draw(QStringLiteral("contact_card_divider_os27"), 1040.0 / 3, 1, [](QPainter& p) { p.fillRect(QRectF(0, 0, 1040.0 / 3, 1), QColor(255, 255, 255, 46)); });
    // The result of finish becomes the exit code, so this has to follow the last draw.
    return picture_drawing::finish();
}
