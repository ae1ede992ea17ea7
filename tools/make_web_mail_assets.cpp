// Draws the web page and mail screens' pictures, one per name they ask for, at 3×: the classic browser's
// lock, toolbar and address icons (blue toolbar, grey address icons) and the newest browser's pill icons
// (black, shown tinted) into web/resources; the mail message's and inbox's icons into mail/resources.
//
//   make_web_mail_assets <repo>/Velkaro/scenes/media

#include "tools/picture_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

#include <cstdio>

namespace {

using picture_drawing::draw;

const QColor blue(0, 122, 255);
const QColor grey(142, 142, 147);
const QColor black(0, 0, 0);

// Round caps and joins reach half the width beyond the points, so shapes need that much room at
// the picture's edge: the arrow in share starts at y 2 with width 1.8 and reaches up to 1.1.
QPen line(const QColor& colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The coordinates are in the units of the size given to draw, here 14 by 14, not in pixels of the
// finished picture.
void lock(const QString& name, const QColor& colour) {
    draw(name, 14, 14, [&](QPainter& p) {
        p.setPen(line(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // This is the upper half of a box from y 1 to 9, so it ends at y 5, where the two straight
        // sides take over down to the body at 6.5.
        p.drawArc(QRectF(3.5, 1, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(3.5, 5), QPointF(3.5, 6.5));
        p.drawLine(QPointF(10.5, 5), QPointF(10.5, 6.5));
        // Without a pen the body keeps its exact 10 by 7; an outline would widen it by half a
        // stroke all round.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2, 6.5, 10, 7), 1.5, 1.5);
    });
}

void chevron(const QString& name, bool back, const QColor& colour) {
    draw(name, 22, 28, [&](QPainter& p) {
        p.setPen(line(colour, 2.6));
        // The two directions mirror each other about x 11, the middle of the width of 22: tip 6
        // becomes 16 and end 15 becomes 7. Keep the pairs adding up to 22 when moving one.
        const double tip = back ? 6 : 16, end = back ? 15 : 7;
        p.drawPolyline(QPolygonF({QPointF(end, 4), QPointF(tip, 14), QPointF(end, 24)}));
    });
}

void share(const QString& name) {
    draw(name, 22, 30, [&](QPainter& p) {
        p.setPen(line(blue, 1.8));
        // An open line, not a polygon: the top edge is left out between x 7 and 15 so that the
        // arrow's shaft at x 11 passes through the gap.
        p.drawPolyline(QPolygonF({QPointF(7, 11), QPointF(3, 11), QPointF(3, 28), QPointF(19, 28), QPointF(19, 11), QPointF(15, 11)}));
        p.drawLine(QPointF(11, 2), QPointF(11, 19));
        p.drawPolyline(QPolygonF({QPointF(6.5, 6.5), QPointF(11, 2), QPointF(15.5, 6.5)}));
    });
}

void book(const QString& name) {
    draw(name, 28, 24, [&](QPainter& p) {
        p.setPen(line(blue, 1.8));
        // The left page; the right one below mirrors it about the spine at x 14 (8 to 20, 2 to
        // 26), and both end on the spine's two points.
        p.drawPolyline(QPolygonF({QPointF(14, 5), QPointF(8, 2.5), QPointF(2, 4), QPointF(2, 21), QPointF(8, 19.5), QPointF(14, 22)}));
        p.drawPolyline(QPolygonF({QPointF(14, 5), QPointF(20, 2.5), QPointF(26, 4), QPointF(26, 21), QPointF(20, 19.5), QPointF(14, 22)}));
        p.drawLine(QPointF(14, 5), QPointF(14, 22));
    });
}

void tabs(const QString& name, const QColor& colour, double corner) {
    draw(name, 26, 26, [&](QPainter& p) {
        p.setPen(line(colour, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 2, 16, 16), corner, corner);
        // Only the part of the rear square that shows is drawn. It stops 3 units short of the
        // front square, at x 5 beside its left edge 8 and at y 21 below its bottom edge 18, so
        // nothing has to be covered up. The corner parameter does not touch this line.
        p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(2, 8), QPointF(2, 24), QPointF(18, 24), QPointF(18, 21)}));
    });
}

void reload(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(colour, 1.8));
        p.setBrush(Qt::NoBrush);
        // From 100 degrees counter-clockwise over 290 to 390, which is 30 degrees, leaving a gap
        // of 70 degrees at the upper right.
        p.drawArc(QRectF(3, 3, 14, 14), 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The arrowhead's base stands at the arc's start, about (8.8, 3.1), and it points right
        // into the gap. Changing the start angle means moving these points too.
        p.drawPolygon(QPolygonF({QPointF(9, 0.5), QPointF(13, 3.5), QPointF(9, 6.5)}));
    });
}

void mic(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The radius is half the width of 6, which makes both ends half circles.
        p.drawRoundedRect(QRectF(7, 1, 6, 11), 3, 3);
        p.setPen(line(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        // The lower half of the box, whose lowest point is (10, 15), where the stem begins.
        p.drawArc(QRectF(4, 4, 12, 11), 180 * 16, 180 * 16);
        p.drawLine(QPointF(10, 15), QPointF(10, 19));
    });
}

void magnifier(const QString& name, double side, const QColor& colour) {
    draw(name, side, side, [&](QPainter& p) {
        // The stroke grows with the side but never falls below 1.2: a side of 10 would give 1.1
        // and is raised, while 19 gives 2.09.
        const double r = side * 0.3, w = std::max(1.2, side * 0.11);
        p.setPen(line(colour, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(side * 0.42, side * 0.42), r, r);
        // The handle starts just outside the lens: at 45 degrees the rim lies at 0.42 + 0.3 ×
        // 0.707, about 0.63 of the side.
        p.drawLine(QPointF(side * 0.64, side * 0.64), QPointF(side * 0.9, side * 0.9));
    });
}

// Lines of text, as a page reads: the reader icon.
void reader(const QString& name, const QColor& colour) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(colour, 1.7));
        for (const double y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(3, y), QPointF(17, y));
        // The last line stops at 11 instead of 17, like the end of a paragraph.
        p.drawLine(QPointF(3, 16), QPointF(11, 16));
    });
}

// The page menu of the later browsers: a page in a rounded frame with its lines in the upper part;
// the newest draws a rounder, lighter frame with two lines of different lengths.
void pageMenu(const QString& name, const QColor& colour, bool newest) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(colour, newest ? 1.4 : 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 3, 15, 14), newest ? 4.5 : 3, newest ? 4.5 : 3);
        // In the newest form this line ends at 11, shorter than the one below it; in the older
        // form both end at 14 and a third, shorter line follows.
        p.drawLine(QPointF(6, 7.5), QPointF(newest ? 11 : 14, 7.5));
        p.drawLine(QPointF(6, 11), QPointF(newest ? 14 : 14, 11));
        if (!newest) p.drawLine(QPointF(6, 14), QPointF(10, 14));
    });
}

// A small and a large A: the text-size icon.
void letters(const QString& name, const QColor& colour) {
    draw(name, 22, 20, [&](QPainter& p) {
        p.setPen(colour);
        // No family is named, so the application's default font decides the shape of the letters,
        // which can differ from one machine to another.
        QFont font;
        font.setBold(true);
        // A pixel size counts in the painter's units, so the letter keeps its proportion to the 22
        // by 20 picture whatever the screen's resolution.
        font.setPixelSize(9);
        p.setFont(font);
        p.drawText(QRectF(0, 6, 9, 12), Qt::AlignCenter, QStringLiteral("A"));
        font.setPixelSize(15);
        // The painter holds its own copy of the font, so the new size counts only after it is set
        // again.
        p.setFont(font);
        p.drawText(QRectF(8, 1, 14, 18), Qt::AlignCenter, QStringLiteral("A"));
    });
}

// The classic list icon of a search field: three bullets and lines.
void list(const QString& name) {
    draw(name, 16, 14, [&](QPainter& p) {
        for (const double y : {2.0, 7.0, 12.0}) {
            // Pen and brush are switched in every round, because the bullet is filled without an
            // outline and the line after it needs the pen.
            p.setPen(Qt::NoPen);
            p.setBrush(grey);
            p.drawEllipse(QPointF(2, y), 1.3, 1.3);
            p.setPen(line(grey, 1.4));
            p.drawLine(QPointF(5.5, y), QPointF(15, y));
        }
    });
}

// The mail screens' pictures.

const QColor mailBlue(0, 122, 255);
const QColor lightGrey(199, 199, 204);

// A paper clip, drawn upright.
void paperClip(const QString& name, const QColor& colour) {
    draw(name, 10, 16, [&](QPainter& p) {
        p.setPen(line(colour, 1.3));
        p.setBrush(Qt::NoBrush);
        // One continuous wire. arcTo joins the current point to the arc's start with a straight
        // line, so each start must match the point before it: the first arc begins at (7, 12) and
        // the second at (2, 3.5). The sweeps of -180 run clockwise, first round the bottom to (2,
        // 12), then over the top to (8.5, 3.5).
        QPainterPath clip;
        clip.moveTo(7, 5);
        clip.lineTo(7, 12);
        clip.arcTo(QRectF(2, 9.5, 5, 5), 0, -180);
        clip.lineTo(2, 3.5);
        clip.arcTo(QRectF(2, 1, 6.5, 5), 180, -180);
        clip.lineTo(8.5, 11);
        p.drawPath(clip);
    });
}

// A small chevron pointing right, after the recipient's name.
void nameArrow(const QString& name) {
    draw(name, 7, 12, [&](QPainter& p) {
        p.setPen(line(grey, 1.5));
        p.drawPolyline(QPolygonF({QPointF(2, 2), QPointF(5.5, 6), QPointF(2, 10)}));
    });
}

// This and the folder, replyArrow and compose helpers draw on the caller's painter instead of
// opening a picture, so one shape can serve several names, sizes and colours. The size passed in
// must be the one given to draw, since all points are fractions of it.
void trashCan(QPainter& p, double s, const QColor& colour) {
    p.setPen(line(colour, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.12, s * 0.22), QPointF(s * 0.88, s * 0.22));
    p.drawPolyline(QPolygonF({QPointF(s * 0.38, s * 0.22), QPointF(s * 0.38, s * 0.1), QPointF(s * 0.62, s * 0.1), QPointF(s * 0.62, s * 0.22)}));
    // The body narrows from 0.6 of the side at the lid to 0.48 at the bottom. Its top stays open,
    // as the lid's line closes it.
    p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.22), QPointF(s * 0.26, s * 0.92), QPointF(s * 0.74, s * 0.92), QPointF(s * 0.8, s * 0.22)}));
}

void folder(QPainter& p, double w, double h, const QColor& colour) {
    // The stroke follows the height alone: 1.92 at 28 by 24, 1.44 at 22 by 18.
    p.setPen(line(colour, h * 0.08));
    p.setBrush(Qt::NoBrush);
    // A polygon closes itself, which supplies the left edge. The step from 0.15 down to 0.28 forms
    // the tab.
    p.drawPolygon(QPolygonF({QPointF(w * 0.06, h * 0.15), QPointF(w * 0.38, h * 0.15), QPointF(w * 0.48, h * 0.28), QPointF(w * 0.94, h * 0.28),
                             QPointF(w * 0.94, h * 0.88), QPointF(w * 0.06, h * 0.88)}));
    p.drawLine(QPointF(w * 0.06, h * 0.4), QPointF(w * 0.94, h * 0.4));
}

// An arrow bending back to the left; twice for reply-all, mirrored for forward.
void replyArrow(QPainter& p, double w, double h, const QColor& colour, bool mirrored, double shift = 0) {
    // The mirroring must not outlast this call: the caller's painter comes back with its own
    // transform, pen and brush.
    p.save();
    if (mirrored) {
        // Move first, then flip: x becomes w - x, so the tip at 0.18 w lands at 0.82 w. In the
        // other order the arrow would fall outside the picture, to the left.
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    p.setPen(line(colour, h * 0.09));
    p.setBrush(Qt::NoBrush);
    QPainterPath tail;
    // The shift moves the head and the start of the tail, while the tail's end stays at 0.9 w, so
    // two shifted arrows run together at the lower right.
    tail.moveTo(w * (0.25 + shift), h * 0.42);
    tail.cubicTo(w * 0.7, h * 0.42, w * 0.9, h * 0.55, w * 0.9, h * 0.88);
    p.drawPath(tail);
    p.drawPolyline(QPolygonF({QPointF(w * (0.45 + shift), h * 0.15), QPointF(w * (0.18 + shift), h * 0.42), QPointF(w * (0.45 + shift), h * 0.69)}));
    p.restore();
}

void compose(QPainter& p, double s, const QColor& colour) {
    p.setPen(line(colour, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The frame is left open at the upper right, between the middle of the top edge and the middle
    // of the right edge, so that the pencil can cross there.
    p.drawPolyline(QPolygonF({QPointF(s * 0.5, s * 0.14), QPointF(s * 0.1, s * 0.14), QPointF(s * 0.1, s * 0.9), QPointF(s * 0.86, s * 0.9),
                              QPointF(s * 0.86, s * 0.5)}));
    p.drawLine(QPointF(s * 0.4, s * 0.6), QPointF(s * 0.86, s * 0.12));
}

void envelopeBadge(const QString& name) {
    draw(name, 100, 24, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 240));
        // A radius of 12 is half the height, so the ends are full half circles.
        p.drawRoundedRect(QRectF(0, 0, 100, 24), 12, 12);
        p.setPen(line(black, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(9, 7, 13, 10));
        // The flap runs from the envelope's upper corners to a point below its middle, x 9 + 13 /
        // 2 = 15.5.
        p.drawPolyline(QPolygonF({QPointF(9, 7), QPointF(15.5, 12.5), QPointF(22, 7)}));
        QFont font;
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(black);
        // The text starts at 26, clear of the envelope that ends at 22. The words are part of the
        // picture, so another count would need another picture.
        p.drawText(QRectF(26, 0, 72, 24), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("1 Message"));
    });
}

// Sparkles over lines: the summary button.
void summarize(const QString& name, double corner) {
    // The corner radius is the one thing that differs between the two looks' buttons: 8 gives
    // rounded corners, 12 a full pill.
    draw(name, 100, 24, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 240));
        p.drawRoundedRect(QRectF(0, 0, 100, 24), corner, corner);
        QPainterPath star;
        star.moveTo(14, 5);
        // Each of the four curves uses the centre (14, 12) as its control point, which pulls the
        // sides inward and leaves four sharp points 7 units out.
        star.quadTo(14, 12, 21, 12);
        star.quadTo(14, 12, 14, 19);
        star.quadTo(14, 12, 7, 12);
        star.quadTo(14, 12, 14, 5);
        // The pen is still off from the button's background, so the star is filled without an
        // outline; the text needs the pen set again below.
        p.setBrush(black);
        p.drawPath(star);
        QFont font;
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(black);
        p.drawText(QRectF(26, 0, 72, 24), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Summarize"));
    });
}

void fullscreenArrows(const QString& name) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(black, 1.7));
        p.drawLine(QPointF(3, 17), QPointF(8, 12));
        p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(3, 17), QPointF(8, 17)}));
        // The second arrow is the first turned half round about the centre (10, 10): (3, 17)
        // becomes (17, 3) and (8, 12) becomes (12, 8).
        p.drawLine(QPointF(17, 3), QPointF(12, 8));
        p.drawPolyline(QPolygonF({QPointF(12, 3), QPointF(17, 3), QPointF(17, 8)}));
    });
}

void archiveBox(const QString& name) {
    draw(name, 20, 20, [&](QPainter& p) {
        p.setPen(line(black, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 3, 16, 4));
        // The box hangs from the lid's lower edge at y 7 and is inset 1.5 on both sides; its top
        // is open because the lid already draws that edge.
        p.drawPolyline(QPolygonF({QPointF(3.5, 7), QPointF(3.5, 17), QPointF(16.5, 17), QPointF(16.5, 7)}));
        p.drawLine(QPointF(8, 10.5), QPointF(12, 10.5));
    });
}

void selectCircle(const QString& name) {
    draw(name, 26, 26, [&](QPainter& p) {
        p.setPen(line(mailBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        // moreCircle and filterLines use this same ring, so a change to its size or stroke belongs
        // in all three. With half the stroke it reaches 11.3 from the centre, leaving 1.7 to the
        // edge.
        p.drawEllipse(QPointF(13, 13), 10.5, 10.5);
        p.drawPolyline(QPolygonF({QPointF(8.5, 13.5), QPointF(11.5, 16.5), QPointF(17.5, 9.5)}));
    });
}

void moreCircle(const QString& name) {
    draw(name, 26, 26, [&](QPainter& p) {
        p.setPen(line(mailBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 10.5, 10.5);
        p.setPen(Qt::NoPen);
        p.setBrush(mailBlue);
        // Three dots 5 units apart, the middle one on the ring's centre.
        for (const double x : {8.0, 13.0, 18.0}) p.drawEllipse(QPointF(x, 13), 1.5, 1.5);
    });
}

// The classic inbox's bottom bar: the filter lines at the left, the compose pencil at the right.
void filterLines(const QString& name) {
    draw(name, 26, 26, [&](QPainter& p) {
        p.setPen(line(mailBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 10.5, 10.5);
        // The three lines are 11, 7 and 3 units long, each centred on x 13.
        p.drawLine(QPointF(7.5, 9.5), QPointF(18.5, 9.5));
        p.drawLine(QPointF(9.5, 13), QPointF(16.5, 13));
        p.drawLine(QPointF(11.5, 16.5), QPointF(14.5, 16.5));
    });
}

// Draws into whatever folder the shared output names at that moment, so writeInto must have
// switched to the mail part first.
void drawMailPictures() {
    nameArrow(QStringLiteral("icon_email_name_arrow"));
    paperClip(QStringLiteral("icon_email_attachment"), grey);
    // The size appears twice, once for the picture and once for the shape; both must change
    // together or the icon is cropped or leaves a margin.
    draw(QStringLiteral("icon_email_bottom_trash"), 26, 26, [](QPainter& p) { trashCan(p, 26, mailBlue); });
    draw(QStringLiteral("icon_email_bottom_folder"), 28, 24, [](QPainter& p) { folder(p, 28, 24, mailBlue); });
    draw(QStringLiteral("icon_email_bottom_reply"), 28, 24, [](QPainter& p) { replyArrow(p, 28, 24, mailBlue, false); });
    draw(QStringLiteral("icon_email_bottom_compose"), 26, 26, [](QPainter& p) { compose(p, 26, mailBlue); });
    envelopeBadge(QStringLiteral("icon_email_1message_os26"));
    summarize(QStringLiteral("icon_email_summarize_os26"), 8);
    summarize(QStringLiteral("icon_email_summarize_os27"), 12);
    draw(QStringLiteral("ipados26_mail_reply_blue"), 26, 23, [](QPainter& p) { replyArrow(p, 26, 23, mailBlue, false); });
    magnifier(QStringLiteral("ipados26_mail_search_icon"), 19, black);
    mic(QStringLiteral("ipados26_mail_dictation_icon"), black);
    fullscreenArrows(QStringLiteral("ipados26_mail_fullscreen_arrows"));
    draw(QStringLiteral("ipados26_mail_compose_icon"), 20, 20, [](QPainter& p) { compose(p, 20, black); });
    draw(QStringLiteral("ipados26_mail_reply_icon"), 20, 18, [](QPainter& p) { replyArrow(p, 20, 18, black, false); });
    // Reply-all is two arrows in one picture: the shifts put the tips at 0.28 and 0.06 of the
    // width, that is 6.72 and 1.44 of 24, and the tails share their end.
    draw(QStringLiteral("ipados26_mail_replyall_icon"), 24, 18, [](QPainter& p) {
        replyArrow(p, 24, 18, black, false, 0.1);
        replyArrow(p, 24, 18, black, false, -0.12);
    });
    draw(QStringLiteral("ipados26_mail_forward_icon"), 20, 18, [](QPainter& p) { replyArrow(p, 20, 18, black, true); });
    archiveBox(QStringLiteral("ipados26_mail_archive_icon"));
    draw(QStringLiteral("ipados26_mail_folder_icon"), 22, 18, [](QPainter& p) { folder(p, 22, 18, black); });
    selectCircle(QStringLiteral("button_email_list_select"));
    moreCircle(QStringLiteral("button_email_list_more"));
    filterLines(QStringLiteral("email_bottom_left"));
    draw(QStringLiteral("email_bottom_right"), 26, 26, [](QPainter& p) { compose(p, 26, mailBlue); });
}

// Points the pictures that follow into a folder of the media family; false when it cannot be made.
bool writeInto(const QDir& media, const QString& part) {
    // Changes the output that the drawing helpers share, so it holds for every later picture until
    // the next call.
    picture_drawing::output.folder = media.filePath(part + QStringLiteral("/resources"));
    if (QDir().mkpath(picture_drawing::output.folder)) return true;
    std::fprintf(stderr, "cannot make %s\n", qPrintable(picture_drawing::output.folder));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The gui application rather than the core one, because the pictures with letters need Qt's
    // fonts.
    QGuiApplication app(argc, argv);
    // A non-zero result ends the program as its exit code; zero means the output folder is set and
    // can be read below.
    if (const int code = picture_drawing::openOutput(argc, argv, "make_web_mail_assets MEDIA_FOLDER")) return code;
    // The media folder is kept before writeInto overwrites output.folder; otherwise the mail part
    // would be resolved below web/resources.
    const QDir media(picture_drawing::output.folder);
    if (!writeInto(media, QStringLiteral("web"))) return 1;
    lock(QStringLiteral("icon_lock_web"), grey);
    lock(QStringLiteral("icon_web_lock_os16"), black);
    chevron(QStringLiteral("WebViewBackwardButton_on"), true, blue);
    chevron(QStringLiteral("WebViewForwardButton"), false, grey);
    share(QStringLiteral("WebViewExport"));
    book(QStringLiteral("WebViewBookmark"));
    // The tab pictures differ by look in the front square's corner radius: 1, 3 and, further down,
    // 4.
    tabs(QStringLiteral("WebViewTabButton_os13"), blue, 1);
    tabs(QStringLiteral("WebViewTabButton_os14"), blue, 3);
    reload(QStringLiteral("icon_web_reload_os13"), grey);
    reload(QStringLiteral("icon_web_reload_os16"), black);
    mic(QStringLiteral("icon_web_mic_os18"), black);
    list(QStringLiteral("icon_search_list"));
    reader(QStringLiteral("icon_web_reader_os16"), black);
    pageMenu(QStringLiteral("icon_web_reader_os18"), black, false);
    letters(QStringLiteral("icon_web_text_os16"), black);
    letters(QStringLiteral("icon_search_text"), grey);
    // The same drawing as icon_web_reader_os16 under a second name, so a change to reader alters
    // both.
    reader(QStringLiteral("button_scroll_web_search_left_os26"), black);
    pageMenu(QStringLiteral("icon_web_reader_os27"), black, true);
    mic(QStringLiteral("icon_web_mic_os27"), black);
    tabs(QStringLiteral("icon_web_tabs_os27"), black, 4);
    // A side of 13.33 comes to about 40 pixels at 3×.
    magnifier(QStringLiteral("icon_web_search_os27"), 13.33, black);
    magnifier(QStringLiteral("icon_web_search_small_os27"), 10, black);
    // From here on pictures go to the mail folder, so all web pictures must be drawn above. If the
    // folder cannot be made, the run ends with the web ones already drawn.
    if (!writeInto(media, QStringLiteral("mail"))) return 1;
    drawMailPictures();
    return picture_drawing::finish();
}
