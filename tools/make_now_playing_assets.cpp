// Draws the now-playing lock screens' pictures (transport buttons, volume ends, output marks, slider thumbs and
// the open padlock) as PNGs at the phone's 3× scale; the clock digits and shortcut icons are the lock screens'
// shared ones:
//   make_now_playing_assets <repo>/Velkaro/scenes/lockscreen/nowplaying/resources
#include "picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

using picture_drawing::draw;

// Shapes are laid out in small point-sized canvases: main passes draw a name, a width, a height
// and a lambda that paints with QPainter. The helper functions take a side length and place their
// main points as fractions of it, so one shape can serve several sizes, as skip does at 24 and 30.
// Helpers set the pen and brush they need and leave them changed, so a lambda that mixes its own
// strokes with a helper must order them with care. main opens the output first, draws the pictures
// one after another and ends with the result of finish.
const QColor white(255, 255, 255);

// A right-pointing triangle with rounded tips, its left edge at x, centred on cy.
QPainterPath triangle(double x, double cy, double width, double height) {
    QPainterPath path;
    // The corners of the path are sharp; their rounding comes from the round-joined stroke that
    // fill puts around it. The play button passes x 7.2, cy 12, width 11.04 and height 12.96,
    // which gives corners at (7.2, 5.52) and (7.2, 18.48) and the tip at (18.24, 12).
    path.moveTo(x, cy - height / 2);
    path.lineTo(x + width, cy);
    path.lineTo(x, cy + height / 2);
    path.closeSubpath();
    return path;
}

void fill(QPainter& painter, const QPainterPath& path) {
    // The stroke has the fill's colour, so it widens the shape by 0.6 on each side and rounds its
    // corners. Its width does not scale with the icon, so small icons look rounder than large
    // ones. The white pen and brush stay set for whatever is drawn next.
    painter.setPen(QPen(white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(white);
    painter.drawPath(path);
}

// Two triangles pointing the given way, as the skip buttons show them.
void skip(QPainter& painter, double side, bool forward) {
    // Mirrors the canvas, sending x to side - x: with side 24, 3.36 lands on 20.64. The
    // translation has to come before the scale; in the other order x would go to -(x + side),
    // outside the picture.
    if (!forward) {
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    // At side 24 the triangles are 8.64 wide and 12 high. The first runs from 3.36 to 12 and the
    // second from 12 to 20.64, so the margins are equal and the mirrored button fills the same
    // span.
    const double h = side * 0.5, w = side * 0.36;
    fill(painter, triangle(side * 0.14, side / 2, w, h).united(triangle(side * 0.14 + w, side / 2, w, h)));
}

// A circular arrow around the number of seconds the podcast buttons jump.
void jump(QPainter& painter, double side, bool forward, const QString& seconds) {
    // The mirror covers only the ring and its arrowhead; it is undone below before the number is
    // drawn.
    if (!forward) {
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    const QRectF ring(side * 0.16, side * 0.16, side * 0.68, side * 0.68);
    painter.setPen(QPen(white, side * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 100° and sweeping 290° ends at 30°, which leaves a 70° gap at the upper right.
    painter.drawArc(ring, 100 * 16, 290 * 16);
    // The arrowhead's left edge sits at the top of the ring, at (12, 3.84) for side 24, and points
    // into the gap.
    fill(painter, triangle(side * 0.5, side * 0.16, side * 0.16, side * 0.2));
    // Mirroring a second time cancels the first, since side - (side - x) is x again. Without it
    // the digits of the backward button would come out reversed.
    if (!forward) {
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    QFont font;
    // The cast drops the fraction: side 24 gives 7.2, so the digits are 7 pixels high in the
    // canvas's units.
    font.setPixelSize(static_cast<int>(side * 0.3));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(white);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, seconds);
}

// Draws the loudspeaker body, symmetric about the middle height, and then as many sound waves as
// asked; with 0 the loop does not run and the body stands alone.
void speaker(QPainter& painter, double side, int waves) {
    QPainterPath body;
    body.moveTo(side * 0.1, side * 0.38);
    body.lineTo(side * 0.28, side * 0.38);
    body.lineTo(side * 0.5, side * 0.18);
    body.lineTo(side * 0.5, side * 0.82);
    body.lineTo(side * 0.28, side * 0.62);
    body.lineTo(side * 0.1, side * 0.62);
    body.closeSubpath();
    fill(painter, body);
    painter.setPen(QPen(white, side * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= waves; ++i) {
        // The waves share a centre inside the body at 0.42 of the side, and their radii grow by
        // 0.14 of it. At side 18 they are 4.68 and 7.2, and the arcs from -40° to 40° show only to
        // the right of the body.
        const double r = side * (0.12 + 0.14 * i);
        painter.drawArc(QRectF(side * 0.42 - r, side / 2 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

void thumb(QPainter& painter, double side) {
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    // The half-unit inset keeps the faint outline inside the picture: the 0.5 wide pen reaches
    // 0.25 beyond the ellipse and so stops 0.25 short of the edge.
    painter.setBrush(white);
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
}

// A pair of earbuds; the Pro ones with shorter stems, the Max a headphone band.
void earbuds(QPainter& painter, double side, int kind) {
    painter.setPen(QPen(white, side * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Kind 2 is the headphones, drawn apart and left with an early return. The band is the upper
    // half of an ellipse ending at 0.47 of the side, just below the tops of the ear cups at 0.45,
    // so the parts join.
    if (kind == 2) {
        painter.drawArc(QRectF(side * 0.18, side * 0.12, side * 0.64, side * 0.7), 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawRoundedRect(QRectF(side * 0.1, side * 0.45, side * 0.2, side * 0.36), 3, 3);
        painter.drawRoundedRect(QRectF(side * 0.7, side * 0.45, side * 0.2, side * 0.36), 3, 3);
        return;
    }
    // Stems start at 0.4 of the side, inside the bud, and end at 0.62 for kind 1 or 0.8 otherwise:
    // 13.64 or 17.6 at side 22.
    const double stem = kind == 1 ? 0.22 : 0.4;
    for (const double x : {0.28, 0.72}) {
        // The pen must be switched off again on the second pass, because the stem of the first bud
        // leaves a thick one set that would swell the next bud.
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawEllipse(QPointF(side * x, side * 0.32), side * 0.14, side * 0.16);
        painter.setPen(QPen(white, side * 0.09, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(side * x, side * 0.4), QPointF(side * x, side * (0.4 + stem)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts are used, and jump draws text.
    QGuiApplication app(argc, argv);
    // A code other than 0 ends the program here with that code, before anything is drawn.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_now_playing_assets OUTDIR")) return code;
    // The sizes are constexpr, so the lambdas can read their values without capturing them.
    constexpr double button = 24;
    draw(QStringLiteral("audio_player_play"), button, button,
         [](QPainter& p) { fill(p, triangle(button * 0.3, button / 2, button * 0.46, button * 0.54)); });
    draw(QStringLiteral("audio_player_pause"), button, button, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        // The bars run from 6.24 to 10.08 and from 13.92 to 17.76, mirrored about the centre at
        // 12, with a gap as wide as one bar.
        p.drawRoundedRect(QRectF(button * 0.26, button * 0.22, button * 0.16, button * 0.56), 2, 2);
        p.drawRoundedRect(QRectF(button * 0.58, button * 0.22, button * 0.16, button * 0.56), 2, 2);
    });
    draw(QStringLiteral("audio_player_forward"), button, button, [](QPainter& p) { skip(p, button, true); });
    draw(QStringLiteral("audio_player_backward"), button, button, [](QPainter& p) { skip(p, button, false); });
    draw(QStringLiteral("audio_player_forward_podcast"), button, button, [](QPainter& p) { jump(p, button, true, QStringLiteral("30")); });
    draw(QStringLiteral("audio_player_backward_podcast"), button, button,
         [](QPainter& p) { jump(p, button, false, QStringLiteral("15")); });

    constexpr double icon = 18;
    draw(QStringLiteral("audio_player_volume_low"), icon, icon, [](QPainter& p) { speaker(p, icon, 0); });
    draw(QStringLiteral("audio_player_volume_high"), icon, icon, [](QPainter& p) { speaker(p, icon, 2); });
    draw(QStringLiteral("audio_player_location"), icon, icon, [](QPainter& p) {
        // The output mark: a screen over a triangle.
        p.setPen(QPen(white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The screen's outline is drawn before the triangle because fill replaces the thin pen and
        // the empty brush set above.
        p.drawRoundedRect(QRectF(icon * 0.14, icon * 0.14, icon * 0.72, icon * 0.5), 1.5, 1.5);
        fill(p, triangle(icon * 0.5, icon * 0.78, 0.01, 0.01).united([] {
            QPainterPath base;
            base.moveTo(icon * 0.3, icon * 0.88);
            base.lineTo(icon * 0.5, icon * 0.62);
            base.lineTo(icon * 0.7, icon * 0.88);
            base.closeSubpath();
            return base;
        }()));
    });

    draw(QStringLiteral("thumb_mini"), 8, 8, [](QPainter& p) { thumb(p, 8); });
    draw(QStringLiteral("thumb_mid"), 24, 24, [](QPainter& p) { thumb(p, 24); });
    draw(QStringLiteral("thumb_large"), 30, 30, [](QPainter& p) { thumb(p, 30); });

    draw(QStringLiteral("lock_unlock_iphonex"), 24, 30, [](QPainter& p) {
        // An open padlock: the shackle swung up to the right.
        p.setPen(QPen(white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        // The left leg starts one unit inside the body, whose top is at 13, so no gap shows. The
        // negative sweep carries the arc clockwise over the top from (13, 7) to (22, 7), and the
        // right leg stops at y 10, above the body and beyond its right edge at 20.
        shackle.moveTo(13, 14);
        shackle.lineTo(13, 8);
        shackle.arcTo(QRectF(13, 2, 9, 10), 180, -180);
        shackle.lineTo(22, 10);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(2, 13, 18, 15), 3, 3);
    });
    constexpr double glassIcon = 34;
    draw(QStringLiteral("ios26_lockscreenaudio_play"), glassIcon, glassIcon,
         [](QPainter& p) { fill(p, triangle(glassIcon * 0.26, glassIcon / 2, glassIcon * 0.54, glassIcon * 0.62)); });
    draw(QStringLiteral("ios26_lockscreenaudio_pause"), glassIcon, glassIcon, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(glassIcon * 0.24, glassIcon * 0.18, glassIcon * 0.18, glassIcon * 0.64), 2.5, 2.5);
        p.drawRoundedRect(QRectF(glassIcon * 0.58, glassIcon * 0.18, glassIcon * 0.18, glassIcon * 0.64), 2.5, 2.5);
    });
    constexpr double skipIcon = 30;
    draw(QStringLiteral("ios26_lockscreenaudio_next"), skipIcon, skipIcon, [](QPainter& p) { skip(p, skipIcon, true); });
    draw(QStringLiteral("ios26_lockscreenaudio_previous"), skipIcon, skipIcon, [](QPainter& p) { skip(p, skipIcon, false); });
    constexpr double smallIcon = 22;
    draw(QStringLiteral("ios26_lockscreenaudio_favorite"), smallIcon, smallIcon, [](QPainter& p) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36° apart, start straight up, since y grows downwards. Even points lie
            // at radius 9.9 and odd ones at 4.4, so the outline goes from tip to notch and back;
            // the first point is (11, 1.1) and opens the path.
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2 ? 0.2 : 0.45) * smallIcon;
            const QPointF point(smallIcon / 2 + r * std::cos(angle), smallIcon / 2 + r * std::sin(angle));
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star);
    });
    draw(QStringLiteral("ios26_lockscreenaudio_airplay"), smallIcon, smallIcon, [](QPainter& p) {
        p.setPen(QPen(white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The negative span runs clockwise from 200° over the top to -20°, leaving the lowest 140°
        // open for the triangle.
        p.drawArc(QRectF(smallIcon * 0.16, smallIcon * 0.1, smallIcon * 0.68, smallIcon * 0.68), 200 * 16, -220 * 16);
        QPainterPath base;
        base.moveTo(smallIcon * 0.3, smallIcon * 0.9);
        base.lineTo(smallIcon * 0.5, smallIcon * 0.62);
        base.lineTo(smallIcon * 0.7, smallIcon * 0.9);
        base.closeSubpath();
        fill(p, base);
    });
    // The last argument picks the shape in earbuds: 0 for long stems, 1 for short ones, 2 for the
    // headphones.
    draw(QStringLiteral("ios26_lockscreenaudio_airpods"), smallIcon, smallIcon, [](QPainter& p) { earbuds(p, smallIcon, 0); });
    draw(QStringLiteral("ios26_lockscreenaudio_airpodspro"), smallIcon, smallIcon, [](QPainter& p) { earbuds(p, smallIcon, 1); });
    draw(QStringLiteral("ios26_lockscreenaudio_airpodsmax"), smallIcon, smallIcon, [](QPainter& p) { earbuds(p, smallIcon, 2); });
    return picture_drawing::finish();
}
