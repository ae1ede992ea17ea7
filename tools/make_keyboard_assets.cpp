// Draws the keyboard's and emoji page's pictures (category bar, delete and ABC keys, the genmoji and
// search pictures, the dictation hover and the phone and number pads) as PNGs at the phone's 3× scale:
//   make_keyboard_assets <repo>/Velkaro/resources/keyboard
#include "Velkaro/keyboard/shapes.h"

#include "picture_drawing.h"
#include "platform/foundation/display.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using picture_drawing::draw;
using Icon = std::function<void(QPainter&, const QColor&)>;

// The width is in the painter's own units, so it scales with the painter: 1.8 in a 24-unit icon
// box comes out as 1.65 points when the icon is drawn 22 points wide.
QPen line(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Pixel sizes are whole numbers in Qt, so a fractional size is rounded to the nearest one. If
// Inter is not installed, Qt substitutes another family and the widths of the labels change.
QFont font(double pixels, QFont::Weight weight = QFont::Normal) {
    QFont chosen(QStringLiteral("Inter"));
    chosen.setPixelSize(static_cast<int>(std::lround(pixels)));
    chosen.setWeight(weight);
    return chosen;
}

// The category icons, each drawn into a 24 × 24 box.
void clockIcon(QPainter& p, const QColor& c) {
    // No brush is set here, so the circle stays an outline only if the painter arrives without
    // one.
    p.setPen(line(c, 1.8));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.drawLine(QPointF(12, 6.5), QPointF(12, 12));
    p.drawLine(QPointF(12, 12), QPointF(16, 14.5));
}

void smileyIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(7.6, 7.6, 2.4, 3.4));
    p.drawEllipse(QRectF(14, 7.6, 2.4, 3.4));
    // Qt fills an open path as if it were closed, so with the eyes' brush still set the smile
    // would become a solid segment.
    p.setBrush(Qt::NoBrush);
    p.setPen(line(c, 1.8));
    QPainterPath smile;
    smile.moveTo(7, 14);
    smile.cubicTo(9, 18.5, 15, 18.5, 17, 14);
    p.drawPath(smile);
}

void animalIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    p.drawEllipse(QRectF(4, 6, 16, 15));
    p.drawEllipse(QRectF(2.5, 2.5, 6, 6));
    p.drawEllipse(QRectF(15.5, 2.5, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(8.4, 11, 2.2, 2.2));
    p.drawEllipse(QRectF(13.4, 11, 2.2, 2.2));
    p.drawEllipse(QRectF(10.3, 14.5, 3.4, 2.4));
}

void foodIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath apple;
    // The outline runs from the notch down the left side and up the right, mirrored about x = 12.
    // To keep the apple even, a change to one side needs its twin: 3.5 on the left goes with 20.5
    // on the right.
    apple.moveTo(12, 8);
    apple.cubicTo(6, 4.5, 2.5, 9, 3.5, 14);
    apple.cubicTo(4.5, 19.5, 8.5, 23, 12, 21);
    apple.cubicTo(15.5, 23, 19.5, 19.5, 20.5, 14);
    apple.cubicTo(21.5, 9, 18, 4.5, 12, 8);
    p.drawPath(apple);
    p.drawLine(QPointF(12, 8), QPointF(13, 3));
}

void activityIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QPainterPath seams;
    seams.moveTo(4, 7);
    seams.cubicTo(10, 9, 12, 15, 10, 21.5);
    // The second moveTo starts a separate stroke, so no line joins the two seams. This seam is the
    // first turned half a circle about (12, 12): (4, 7) becomes (20, 17).
    seams.moveTo(20, 17);
    seams.cubicTo(14, 15, 12, 9, 14, 2.5);
    p.drawPath(seams);
}

void travelIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath car;
    car.moveTo(3, 17);
    car.lineTo(3, 12.5);
    car.lineTo(5.5, 6.5);
    car.lineTo(18.5, 6.5);
    car.lineTo(21, 12.5);
    car.lineTo(21, 17);
    car.closeSubpath();
    p.drawPath(car);
    p.drawLine(QPointF(3.5, 12.5), QPointF(20.5, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(5, 16, 4.5, 4.5));
    p.drawEllipse(QRectF(14.5, 16, 4.5, 4.5));
}

void objectIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath bulb;
    bulb.moveTo(9, 16.5);
    bulb.cubicTo(9, 13.5, 5, 12, 5, 8.5);
    bulb.cubicTo(5, 4.5, 8.5, 2, 12, 2);
    bulb.cubicTo(15.5, 2, 19, 4.5, 19, 8.5);
    bulb.cubicTo(19, 12, 15, 13.5, 15, 16.5);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.drawLine(QPointF(9.5, 19.5), QPointF(14.5, 19.5));
    p.drawLine(QPointF(10.5, 22), QPointF(13.5, 22));
}

void symbolIcon(QPainter& p, const QColor& c) {
    // Text takes its colour from the pen, so a plain pen is enough here and the brush plays no
    // part.
    p.setPen(c);
    p.setFont(font(11, QFont::DemiBold));
    p.drawText(QRectF(0, 0, 24, 12), Qt::AlignCenter, QStringLiteral("&%"));
    p.drawText(QRectF(0, 11, 24, 12), Qt::AlignCenter, QStringLiteral("♪#"));
}

void flagIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    p.drawLine(QPointF(5, 3), QPointF(5, 22));
    QPainterPath flag;
    flag.moveTo(5, 4);
    flag.cubicTo(9, 2, 12, 6, 19, 4);
    flag.lineTo(19, 14);
    // The path stays open because both its ends lie on the pole at x = 5, which serves as the
    // fourth side.
    flag.cubicTo(12, 16, 9, 12, 5, 14);
    p.drawPath(flag);
}

void heartIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath heart;
    heart.moveTo(12, 21);
    heart.cubicTo(3, 15, 1, 10, 3.5, 6);
    heart.cubicTo(6, 2.5, 10.5, 3.5, 12, 7);
    heart.cubicTo(13.5, 3.5, 18, 2.5, 20.5, 6);
    heart.cubicTo(23, 10, 21, 15, 12, 21);
    p.drawPath(heart);
}

void stickerIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath sticker;
    sticker.moveTo(22, 13);
    sticker.lineTo(22, 6);
    sticker.quadTo(22, 2, 18, 2);
    sticker.lineTo(6, 2);
    sticker.quadTo(2, 2, 2, 6);
    sticker.lineTo(2, 18);
    sticker.quadTo(2, 22, 6, 22);
    sticker.lineTo(13, 22);
    // Closing the path draws the straight diagonal from (13, 22) to (22, 13). The peel then joins
    // the same two points with a curve bent towards (13, 13), and the two lines together make the
    // folded corner.
    sticker.closeSubpath();
    p.drawPath(sticker);
    QPainterPath peel;
    peel.moveTo(13, 22);
    peel.quadTo(13, 13, 22, 13);
    p.drawPath(peel);
}

void starIcon(QPainter& p, const QColor& c) {
    p.setPen(line(c, 1.8));
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting at the
    // top because y grows downwards. Point 0 lands at (12, 2.3) and point 1 at about (14.6, 9.2).
    // The centre is at 12.8 because the lower tips reach only about 8.5 below it, against 10.5
    // above.
    for (int point = 0; point < 10; ++point) {
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const double radius = point % 2 == 0 ? 10.5 : 4.5;
        const QPointF at(12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle));
        if (point == 0) star.moveTo(at);
        else star.lineTo(at);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// The order of the bar: recents and the categories, then (from os26 on) stickers and favourites.
const std::vector<Icon>& categoryIcons() {
    // The position in this list becomes the number in the picture's name, and a smaller set takes
    // the list's first entries: 9 ends at the flag, 11 adds the sticker and heart, 12 the star. An
    // entry put in the middle would renumber those after it.
    static const std::vector<Icon> icons{clockIcon, smileyIcon,  animalIcon, foodIcon,    activityIcon, travelIcon,
                                         objectIcon, symbolIcon, flagIcon,   stickerIcon, heartIcon,    starIcon};
    return icons;
}

// The count must not exceed the twelve icons, since the lookup by index is unchecked.
void drawCategories(const QString& suffix, int count, double side, const QColor& color) {
    for (int index = 0; index < count; ++index) {
        // An index of 3 with the suffix "_os26" gives "Emoji_Category3_os26"; an empty suffix
        // leaves just the number at the end.
        draw(QStringLiteral("Emoji_Category%1%2").arg(index).arg(suffix), side, side, [&](QPainter& p) {
            p.scale(side / 24, side / 24);
            categoryIcons()[static_cast<size_t>(index)](p, color);
        });
    }
}

// The delete key's outline with its cross, 26 × 19 from the painter's origin.
void deleteGlyph(QPainter& p, const QColor& color) {
    p.save();
    // From here on the units are those of a 46 × 34 design, so the shift by 1 is little more than
    // half a point and the 2.8 pen draws about 1.6 points wide. Scaling before translating is what
    // makes the shift count in design units.
    p.scale(26.0 / 46, 19.0 / 34);
    p.translate(1, 1);
    p.setPen(line(color, 2.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(velkaro::backspaceOutlineDesign());
    p.drawLine(QPointF(21, 10), QPointF(33, 22));
    p.drawLine(QPointF(21, 22), QPointF(33, 10));
    p.restore();
}

void drawDelete(const QString& name, const QColor& color) {
    draw(name, 27, 20, [&](QPainter& p) {
        // Centres the 26 × 19 glyph in the 27 × 20 picture, with half a point to spare on each
        // side.
        p.translate(0.5, 0.5);
        deleteGlyph(p, color);
    });
}

void magnifier(QPainter& p, const QColor& color, QPointF at) {
    p.setPen(line(color, 1.8));
    // The search field's capsule leaves its fill as the brush, which would otherwise tint the
    // inside of the glass.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(at.x(), at.y(), 12, 12));
    // The circle's edge on the diagonal is about 10.2 from its corner, so a handle starting at
    // 10.5 touches the ring without running into the glass.
    p.drawLine(at + QPointF(10.5, 10.5), at + QPointF(15, 15));
}

void capsule(QPainter& p, const QRectF& box, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // A radius of half the height makes the ends half circles, and a square box becomes a full
    // circle, as for the 30 × 30 genmoji buttons.
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void drawSearchField(const QString& name, double width, double height, const QColor& fill, const QColor& ink) {
    draw(name, width, height, [&](QPainter& p) {
        capsule(p, QRectF(0, 0, width, height), fill);
        // Glass and handle together are 15 high, so this centres them: 7.5 from the top in a field
        // 30 high, 12.5 in one 40 high. They end at x = 27, which leaves 7 points before the text
        // at 34.
        magnifier(p, ink, QPointF(12, (height - 15) / 2));
        p.setPen(ink);
        p.setFont(font(17));
        p.drawText(QRectF(34, 0, width - 40, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Search Emoji"));
    });
}

// A face with a sparkle: the button that makes a new emoji.
void genmojiFace(QPainter& p, const QColor& ink, QPointF centre) {
    p.save();
    // Puts the middle of the 24 × 24 icon box on the given centre. The restore at the end undoes
    // the shift, so callers can go on drawing in the picture's own coordinates.
    p.translate(centre - QPointF(12, 12));
    smileyIcon(p, ink);
    // The smiley ends with an outline pen and no brush; the sparkle needs the opposite, a fill
    // without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath sparkle;
    sparkle.moveTo(21, 0);
    sparkle.quadTo(21.6, 2.4, 24, 3);
    sparkle.quadTo(21.6, 3.6, 21, 6);
    sparkle.quadTo(20.4, 3.6, 18, 3);
    sparkle.quadTo(20.4, 2.4, 21, 0);
    p.drawPath(sparkle);
    p.restore();
}

void drawGenmoji(const QString& name, double width, double height, const QColor& fill, const QColor& ink) {
    draw(name, width, height, [&](QPainter& p) {
        capsule(p, QRectF(0, 0, width, height), fill);
        // The shape decides whether there is room for the label: 107 × 40 is wider than 60 and
        // gets the word beside the face, while 30 × 30 falls short of 45 and gets the face alone,
        // centred.
        if (width > height * 1.5) {
            genmojiFace(p, ink, QPointF(24, height / 2));
            // The face restores the painter to the state the capsule left, which has no pen, and
            // text drawn without a pen would not show.
            p.setPen(ink);
            p.setFont(font(15, QFont::Medium));
            p.drawText(QRectF(40, 0, width - 46, height), Qt::AlignCenter, QStringLiteral("Genmoji"));
        } else {
            genmojiFace(p, ink, QPointF(width / 2, height / 2));
        }
    });
}

// The dictation key's hover: a white plate with the microphone, tinted by the player.
void drawMicHover() {
    draw(QStringLiteral("keyboard_mic_hover_os17"), 44, 44, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(QRectF(0, 0, 44, 44));
        const QColor ink(60, 60, 67);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(18, 9, 8, 15), 4, 4);
        // Without this the cup under the microphone would be filled as well as outlined.
        p.setBrush(Qt::NoBrush);
        p.setPen(line(ink, 1.8));
        QPainterPath cup;
        cup.moveTo(14.5, 19);
        cup.cubicTo(14.5, 30, 29.5, 30, 29.5, 19);
        p.drawPath(cup);
        // The cup's curve bottoms out at y = 27.25, so with the width of the strokes the stem
        // meets it without a gap.
        p.drawLine(QPointF(22, 28), QPointF(22, 33));
        p.drawLine(QPointF(18, 34), QPointF(26, 34));
    });
}

// The phone and number pads: three columns of four rows over the keyboard's grey, with the delete key
// bare at the lower right.
constexpr double padWidth = 375;
// Four rows of 46 with three gaps of 6 and the 6 above them take 208, which leaves 8 below the
// last row. A change to the key height or gap has to fit in this.
constexpr double padHeight = 216;

void drawPad(const QString& name, bool phone) {
    // Indexed by key, not by digit: entry 0 belongs to the 1 key, which has no letters. There are
    // entries for the first nine keys only.
    static const char* letters[] = {"", "A B C", "D E F", "G H I", "J K L", "M N O", "P Q R S", "T U V", "W X Y Z"};
    draw(name, padWidth, padHeight, [phone](QPainter& p) {
        p.fillRect(QRectF(0, 0, padWidth, padHeight), QColor(209, 211, 217));
        const double gap = 6;
        const double top = 6;
        // Four gaps are two at the edges and two between the columns, so each key is (375 - 24) /
        // 3 = 117 wide.
        const double keyWidth = (padWidth - 4 * gap) / 3;
        const double keyHeight = 46;
        const QColor ink(0, 0, 0);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF key(gap + column * (keyWidth + gap), top + row * (keyHeight + gap), keyWidth, keyHeight);
                // Keys count from the top left, row by row: 0 to 8 are the digits 1 to 9, 9 is the
                // lower left, 10 the zero and 11 the delete key.
                const int index = row * 3 + column;
                if (index == 11) {
                    p.save();
                    // Half of the glyph's 26 × 19, so that it is centred where the key's plate
                    // would be.
                    p.translate(key.center() - QPointF(13, 9.5));
                    deleteGlyph(p, ink);
                    p.restore();
                    continue;
                }
                // The number pad has no key at the lower left, so the grey background shows
                // through there.
                if (index == 9 && !phone) continue;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(137, 138, 141));
                // The same shape one point lower, drawn first, leaves a thin darker edge showing
                // under the white key.
                p.drawRoundedRect(key.translated(0, 1), 5, 5);
                p.setBrush(Qt::white);
                p.drawRoundedRect(key, 5, 5);
                p.setPen(ink);
                const QString digit = index < 9 ? QString::number(index + 1) : index == 10 ? QStringLiteral("0") : QString();
                if (index == 9) {
                    p.setFont(font(20));
                    p.drawText(key, Qt::AlignCenter, QStringLiteral("+ * #"));
                    continue;
                }
                const bool withLetters = phone && index < 9 && index > 0;
                // In the phone pad, taking 12 off the bottom of the text box lifts the centred
                // digit by 6 points, which makes room for the small line beneath it; the number
                // pad lifts it by only 1.
                p.setFont(font(25));
                // On the phone pad every digit sits at the height of those with letters under them.
                p.drawText(phone ? key.adjusted(0, 0, 0, -12) : key.adjusted(0, 0, 0, -2), Qt::AlignCenter, digit);
                if (withLetters || (phone && index == 10)) {
                    QFont small = font(10, QFont::DemiBold);
                    p.setFont(small);
                    // The zero's "+" is chosen before the letters are looked up, since index 10
                    // lies beyond the end of that table.
                    p.drawText(key.adjusted(0, 28, 0, -2), Qt::AlignCenter, index == 10 ? QStringLiteral("+") : letters[index]);
                }
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    // This has to come before the application object, because Qt picks its display platform while
    // constructing it. The application in turn must exist before any text is drawn.
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    // A result other than zero ends the program with that exit code before anything is drawn.
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_keyboard_assets <repo>/Velkaro/resources/keyboard")) return refused;
    const QColor lightGrey(142, 142, 147);
    const QColor darkGrey(152, 152, 158);
    drawCategories(QString(), 9, 24, lightGrey);
    // Eleven icons stop at the heart, so the star appears only in the twelve of the os27 set.
    drawCategories(QStringLiteral("_os26"), 11, 24, lightGrey);
    drawCategories(QStringLiteral("_os26_dark"), 11, 24, darkGrey);
    drawCategories(QStringLiteral("_os27"), 12, 22, QColor(110, 110, 115));

    // These three calls draw the same picture under three names; a change to one look's key can be
    // made in its own call.
    drawDelete(QStringLiteral("Emoji_Delete"), QColor(60, 60, 67));
    drawDelete(QStringLiteral("Emoji_Delete_os26"), QColor(60, 60, 67));
    drawDelete(QStringLiteral("Emoji_Delete_os27"), QColor(60, 60, 67));
    drawDelete(QStringLiteral("keyboard_emoji_delete_dark"), QColor(235, 235, 245));
    draw(QStringLiteral("Emoji_NormalKey"), 36, 24, [&](QPainter& p) {
        p.setPen(lightGrey);
        p.setFont(font(15, QFont::DemiBold));
        p.drawText(QRectF(0, 0, 36, 24), Qt::AlignCenter, QStringLiteral("ABC"));
    });

    // The fill is see-through, about 12% opaque here and 24% in the dark version, so whatever lies
    // behind the button shows through.
    drawGenmoji(QStringLiteral("button_messages_genmoji_os26"), 30, 30, QColor(118, 118, 128, 31), QColor(60, 60, 67));
    drawGenmoji(QStringLiteral("button_messages_genmoji_dark_os26"), 30, 30, QColor(118, 118, 128, 61), QColor(235, 235, 245));
    drawGenmoji(QStringLiteral("messages_emoji_genmoji_os27"), 107, 40, QColor(118, 118, 128, 31), QColor(60, 60, 67));
    drawSearchField(QStringLiteral("button_messages_emoji_search_os26"), 315, 30, QColor(118, 118, 128, 31),
                    QColor(60, 60, 67, 153));
    drawSearchField(QStringLiteral("button_messages_emoji_search_dark_os26"), 315, 30, QColor(118, 118, 128, 61),
                    QColor(235, 235, 245, 153));
    drawSearchField(QStringLiteral("messages_emoji_field_os27"), 268, 40, QColor(118, 118, 128, 31), QColor(60, 60, 67, 153));

    drawMicHover();
    drawPad(QStringLiteral("keyboard_image_phone"), true);
    drawPad(QStringLiteral("keyboard_image_num"), false);
    // The result of finish becomes the exit code, so it has to come after the last picture.
    return picture_drawing::finish();
}
