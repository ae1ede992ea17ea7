/*
 * Draws the keyboard's pictures with QPainter and finds them by name. A table built on first use
 * maps each name to a size, a colour and a drawing function; drawnKeyboardGlyph runs that function
 * into an image at the screen's scale, and keyboardImage offers it as the fallback of the asset
 * lookup. Most drawings use design coordinates of their own, which fitDesign maps to points. They
 * leave the painter transformed, so one painter serves one glyph.
 */
#include "Velkaro/keyboard/keyboard_glyphs.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/keyboard/emoji/keyboard_pictures.h"
#include "Velkaro/keyboard/keyboard_environment.h"
#include "Velkaro/keyboard/shapes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace velkaro {

namespace {

using Draw = std::function<void(QPainter&, const QColor&)>;

// The drawing function works in points within size, from a top-left origin, and receives color as
// its argument. A new glyph's size must match the box its function draws into.
struct Glyph {
    ui::Size size;
    QColor color;
    Draw draw;
};

const QColor ink(Qt::black);
const QColor barLight(80, 80, 86);
const QColor barDark(235, 235, 240);

// Round caps reach half the pen width beyond a line's ends, so lines near an edge need that much
// room.
QPen pen(const QColor& color, double width) {
    QPen line(color, width);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    return line;
}

// A design drawn into a box of the glyph's size, scaled to fit and centred.
void fitDesign(QPainter& painter, double designWidth, double designHeight, double boxWidth, double boxHeight) {
    // The smaller ratio wins, so the design keeps its proportions: 28 by 26 in a 26 by 24 box
    // gives 0.929 and 0.923, and 0.923 is used.
    const double f = std::min(boxWidth / designWidth, boxHeight / designHeight);
    // The shift comes before the scale because it is measured in box units. In the same example
    // the width becomes 25.85, leaving about 0.08 on either side.
    painter.translate((boxWidth - designWidth * f) / 2, (boxHeight - designHeight * f) / 2);
    painter.scale(f, f);
}

Draw deleteKey(bool filled) {
    return [filled](QPainter& painter, const QColor& color) {
        fitDesign(painter, 46, 34, 23, 17);
        painter.translate(1, 1);
        const QPainterPath outline = backspaceOutlineDesign();
        if (filled) {
            painter.fillPath(outline, color);
            // From here on strokes erase to full transparency, whatever the pen's colour, so the
            // cross is cut out of the filled body and stays open when the key tints the picture.
            // The mode is not reset, so the cross has to be drawn last.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
        } else {
            painter.setPen(pen(color, 2.6));
            painter.drawPath(outline);
        }
        painter.setPen(pen(color, 2.6));
        painter.drawLine(QPointF(21, 10), QPointF(33, 22));
        painter.drawLine(QPointF(21, 22), QPointF(33, 10));
    };
}

Draw shiftKey(bool filled, bool lock) {
    return [filled, lock](QPainter& painter, const QColor& color) {
        fitDesign(painter, 40, 40, 20, 20);
        painter.translate(1, 1);
        const QPainterPath arrow = shiftArrowDesign();
        if (filled) {
            painter.fillPath(arrow, color);
        } else {
            painter.setPen(pen(color, 2.4));
            painter.drawPath(arrow);
        }
        // The lock bar lands at x 5.5 to 14.5 and y 17.75 to 19.5 of the 20 point picture, once
        // the shift by 1 and the factor 0.5 are applied.
        if (lock) painter.fillRect(QRectF(10, 34.5, 18, 3.5), color);
    };
}

void returnArrow(QPainter& painter, const QColor& color) {
    // Both ratios are 5/6, so the design fills its box and the pen of 2 becomes about 1.67 points.
    fitDesign(painter, 24, 18, 20, 15);
    painter.setPen(pen(color, 2));
    QPainterPath path;
    path.moveTo(21, 2);
    path.lineTo(21, 10);
    // Rounds the corner between the downstroke and the long line, with the control point at the
    // square corner.
    path.quadTo(21, 12, 19, 12);
    path.lineTo(4, 12);
    painter.drawPath(path);
    QPainterPath head;
    head.moveTo(8.5, 7.5);
    // The head's tip is the point where the long line ends, so the two strokes meet there.
    head.lineTo(4, 12);
    head.lineTo(8.5, 16.5);
    painter.drawPath(head);
}

void microphone(QPainter& painter, const QColor& color) {
    fitDesign(painter, 16, 24, 12, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(4.5, 0.5, 7, 13), 3.5, 3.5);
    // The body's brush must go before the cup is drawn, or the open curve would be filled as well.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(color, 1.6));
    QPainterPath cup;
    cup.moveTo(1.5, 9);
    // The curve's lowest point is y 16.5 (a quarter of 9 plus three quarters of 19), so the stem
    // starting at y 17 touches it within the stroke's width.
    cup.cubicTo(1.5, 19, 14.5, 19, 14.5, 9);
    painter.drawPath(cup);
    painter.drawLine(QPointF(8, 17), QPointF(8, 22));
    painter.drawLine(QPointF(4.5, 22.5), QPointF(11.5, 22.5));
}

void face(QPainter& painter, const QColor& color) {
    fitDesign(painter, 24, 24, 22, 22);
    painter.setPen(pen(color, 1.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The eyes mirror each other about x 12, the middle of the design: 7.3 to 9.9 and 14.1 to
    // 16.7.
    painter.drawEllipse(QRectF(7.3, 7.5, 2.6, 3.6));
    painter.drawEllipse(QRectF(14.1, 7.5, 2.6, 3.6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(color, 1.7));
    QPainterPath smile;
    smile.moveTo(6.5, 14);
    smile.cubicTo(8.5, 19.5, 15.5, 19.5, 17.5, 14);
    painter.drawPath(smile);
}

void globe(QPainter& painter, const QColor& color) {
    fitDesign(painter, 42, 42, 24, 24);
    // Centres the 40 unit circle in the 42 unit design.
    painter.translate(1, 1);
    painter.setPen(pen(color, 2.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(0, 0, 40, 40));
    painter.drawLine(QPointF(20, 0), QPointF(20, 40));
    painter.drawLine(QPointF(0.5, 20), QPointF(39.5, 20));
    painter.drawEllipse(QRectF(10, 0, 20, 40));
    // At 11 units from the centre the circle of radius 20 is about 16.7 wide to each side. The
    // line reaches 15 plus a cap of 1.3, so it ends inside the outline.
    painter.drawLine(QPointF(5, 9), QPointF(35, 9));
    painter.drawLine(QPointF(5, 31), QPointF(35, 31));
}

void gear(QPainter& painter, const QColor& color) {
    fitDesign(painter, 24, 24, 22, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.translate(12, 12);
    // Eight turns of 45 degrees make a full circle, so the ring is drawn with the axes back where
    // they began.
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.drawRect(QRectF(-2, -11.5, 4, 5));
        painter.rotate(45);
    }
    // A path's default odd-even rule leaves the inner circle open as the gear's hole. The teeth
    // start at radius 6.5, inside the ring's outer 8 but clear of the hole's 3.5, so they join the
    // ring without filling the hole.
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 8, 8);
    ring.addEllipse(QPointF(0, 0), 3.5, 3.5);
    painter.drawPath(ring);
}

void hideKeyboard(QPainter& painter, const QColor& color) {
    fitDesign(painter, 28, 26, 26, 24);
    painter.setPen(pen(color, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, 26, 16), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The key dots run from x 3.8 to 24.5 (3.8 + 5 * 3.7 + 2.2), inside the case that spans 1 to
    // 27. The second row ends at y 9.5, above the space bar at 11.2.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column) painter.drawRect(QRectF(3.8 + column * 3.7, 4 + row * 3.5, 2.2, 2));
    painter.drawRect(QRectF(8, 11.2, 12, 2));
    painter.setPen(pen(color, 1.6));
    painter.drawLine(QPointF(10, 20.5), QPointF(14, 24));
    painter.drawLine(QPointF(14, 24), QPointF(18, 20.5));
}

void abcText(QPainter& painter, const QColor& color) {
    QFont font = QFont(QStringLiteral("Inter"));
    // A pixel size here counts in points, because the image's scale is applied by the painter. The
    // text box is fixed at 30 by 30, so it is centred in a glyph of that size.
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, QStringLiteral("ABC"));
}

// Enlarges a finished drawing to a bigger box. The scale multiplies with the drawing's own
// fitDesign: the face goes from 24 to 22 and then by 30/22, which makes 1.25 in all. Width and
// height need the same ratio, or the picture is stretched. The drawing is captured by value, so
// the result can outlive this call.
Draw scaledTo(double width, double height, double boxWidth, double boxHeight, Draw draw) {
    return [=](QPainter& painter, const QColor& color) {
        painter.scale(boxWidth / width, boxHeight / height);
        draw(painter, color);
    };
}

const QHash<QString, Glyph>& glyphs() {
    // Filled once by the lambda and constant afterwards. If a name were inserted twice, the later
    // entry would replace the earlier one.
    static const QHash<QString, Glyph> table = [] {
        QHash<QString, Glyph> drawn;
        const auto key = [&](const QString& name, ui::Size size, Draw draw) { drawn.insert(name, {size, ink, std::move(draw)}); };
        const auto bar = [&](const QString& name, ui::Size size, bool dark, Draw draw) {
            drawn.insert(name, {size, dark ? barDark : barLight, std::move(draw)});
        };
        for (const char* name : {"keyboard_delete", "keyboard_delete_os26", "keyboard_delete_os27", "keyboard_delete_dark"})
            key(QString::fromLatin1(name), {23, 17}, deleteKey(false));
        for (const char* name : {"keyboard_delete_pressed_os27", "keyboard_delete_dar_selected_os26k"})
            key(QString::fromLatin1(name), {23, 17}, deleteKey(true));
        for (const char* name : {"keyboard_shift", "keyboard_shift_dark", "keyboard_shift_os16", "keyboard_shift_dark_os16",
                                 "keyboard_shift_os27"})
            key(QString::fromLatin1(name), {20, 20}, shiftKey(false, false));
        for (const char* name : {"keyboard_shift_on", "keyboard_shift_on_os16", "keyboard_shift_on_dark_os16", "keyboard_shift_on_os27"})
            key(QString::fromLatin1(name), {20, 20}, shiftKey(true, false));
        key(QStringLiteral("keyboard_shift_lock_os27"), {20, 20}, shiftKey(true, true));
        for (const char* name : {"keyboard_return", "keyboard_return_dark", "keyboard_return_os27"})
            key(QString::fromLatin1(name), {20, 15}, returnArrow);
        for (const char* name : {"keyboard_mic", "keyboard_mic_dark"}) key(QString::fromLatin1(name), {12, 18}, microphone);
        key(QStringLiteral("keyboard_face_dark"), {22, 22}, face);
        key(QStringLiteral("gear"), {22, 22}, gear);
        key(QStringLiteral("icon_ipad_keyboard_hide"), {26, 24}, hideKeyboard);
        key(QStringLiteral("icon_messages_keyboard"), {28, 26}, hideKeyboard);

        const auto barFace = scaledTo(22, 22, 30, 30, face);
        // The first entry is spelled std::pair to fix the list's element type, which the bare
        // braces after it cannot do.
        for (const auto& [name, dark] : {std::pair{"keyboard_emoji_iPhoneX", false}, {"keyboard_emoji_iPhoneX_dark", true},
                                         {"keyboard_emoji_iPhoneX_dark_os16", true}})
            bar(QString::fromLatin1(name), {30, 30}, dark, barFace);
        const auto barMic = scaledTo(12, 18, 16, 24, microphone);
        for (const auto& [name, dark] : {std::pair{"keyboard_mic_iPhoneX", false}, {"keyboard_mic_os13", false},
                                         {"keyboard_mic_os16", false}, {"keyboard_mic_on_os17", false},
                                         {"keyboard_mic_iPhoneX_dark", true}, {"keyboard_mic_iPhoneX_dark_os16", true},
                                         {"keyboard_mic_iPhoneX_dark_fill_os16", true}})
            bar(QString::fromLatin1(name), {16, 24}, dark, barMic);
        const auto barGlobe = scaledTo(24, 24, 28, 28, globe);
        bar(QStringLiteral("keyboard_international"), {28, 28}, false, barGlobe);
        bar(QStringLiteral("keyboard_international_dark_os16"), {28, 28}, true, barGlobe);
        bar(QStringLiteral("keyboard_abc"), {30, 30}, false, abcText);
        bar(QStringLiteral("keyboard_abc_dark_os16"), {30, 30}, true, abcText);
        return drawn;
    }();
    return table;
}

}  // namespace

ui::Image drawnKeyboardGlyph(const QString& name) {
    const auto found = glyphs().find(name);
    if (found == glyphs().end()) return {};
    // The reference stays valid because the static table is not changed after it is built.
    const Glyph& glyph = *found;
    return ui::Image::drawn(glyph.size, KeyboardEnvironment::screenScale(), false, [&](QPainter& painter) {
               painter.setRenderHint(QPainter::Antialiasing);
               glyph.draw(painter, glyph.color);
           }).withAssetName(name);
}

ui::Image keyboardImage(const QString& name) {
    // Runs before the lookup on each call, so the pictures it adds are there to be found.
    KeyboardPictures::addToCatalog();
    return PlayerAssets::asset(name, drawnKeyboardGlyph);
}

}  // namespace velkaro
