/*
 * Works out how the call controls look and draws the icons that have to be composed. The forLook
 * functions fill plain values from byLook tables, in which an entry holds from its look until the
 * next entry's. The screens read those values and do the placing themselves. The icon functions
 * return new images and leave the ones they are given unchanged.
 */
#include "Velkaro/scenes/calls/common/call_controls_style.h"

#include "Velkaro/model/language.h"

#include <QPainter>

#include <algorithm>

namespace velkaro {

CallGridRoles CallGridRoles::forLook(Appearance look) {
    using P = GridPosition;
    // The places follow the field order: mute, keypad, speaker, addCall, faceTime, contacts. From
    // os17 on contacts still names the bottom centre, the end button's place, so endInGrid tells a
    // screen which of the two stands there.
    static const CallGridRoles beforeOS17{P::topLeft, P::topCenter, P::topRight, P::bottomLeft, P::bottomCenter, P::bottomRight, false};
    static const CallGridRoles fromOS17{P::topRight, P::bottomRight, P::topLeft, P::bottomLeft, P::topCenter, P::bottomCenter, true};
    return outletForAppearance(look, beforeOS17, fromOS17);
}

CallControlsStyle CallControlsStyle::forLook(Appearance look, const Language& language, bool largePhone) {
    CallControlsStyle style;
    // Each branch leaves one optional caption empty: contacts from os17 on, end before it.
    if (lookAtLeast(look, Appearance::os17)) {
        style.mute = language.muteTitle();
        style.keypad = language.keypadTitle();
        style.speaker = language.speakerTitle();
        style.addCall = lookAtLeast(look, Appearance::os26) ? language.moreTitle() : language.addTitle();
        style.end = language.endTitle();
        style.hideKeypad = language.hideKeypad();
    } else {
        style.mute = language.mute();
        style.keypad = language.keypad();
        style.speaker = language.speaker();
        style.addCall = language.addCall();
        style.contacts = language.contacts();
        style.hideKeypad = lookAtLeast(look, Appearance::os16) ? language.hide() : language.back();
    }
    style.faceTime = language.faceTime();
    style.gridButtonSide = byLook<double>(look, {{Appearance::os9, 74}, {Appearance::os16, 86}, {Appearance::os17, 80}, {Appearance::os27, 84}});
    style.gridButtonHeight = style.gridButtonSide;
    // This has to follow the general sizes, as it overwrites them: 100 by 104 instead of a square.
    if (look == Appearance::mouse) {
        style.ownGridIcons = CallGridIcons{QStringLiteral("mouse_icon_call_volume"), QStringLiteral("mouse_icon_call_keypad"),
                                           QStringLiteral("mouse_icon_call_mute"),   QStringLiteral("mouse_icon_call_add"),
                                           QStringLiteral("mouse_icon_call_video"),  QStringLiteral("mouse_icon_call_contacts")};
        style.gridButtonSide = 100;
        style.gridButtonHeight = 104;
    }
    style.buttonSetCenterY = byLook<double>(look, {{Appearance::os9, 0}, {Appearance::os16, -10}});
    style.buttonSetHeight = byLook<double>(look, {{Appearance::os9, 240}, {Appearance::os27, 266.66}});
    // The phone's size counts from os16 until os27 only; before and after that both kinds share
    // one width.
    style.callButtonWidth =
        byLook<double>(look, {{Appearance::os9, 74}, {Appearance::os16, largePhone ? 86.0 : 77.0}, {Appearance::os27, 84}});
    style.callButtonBottomSpace = byLook<double>(look, {{Appearance::os9, 70}, {Appearance::os16, 90}, {Appearance::os17, 50}, {Appearance::os27, 46.67}});
    style.keypadButtonSide = byLook<double>(look, {{Appearance::os9, 74}, {Appearance::os16, 86}, {Appearance::os17, 80}});
    style.nameStackTop = byLook<double>(look, {{Appearance::os9, 65}, {Appearance::os27, 54.33}});
    style.buttonFontExtra = lookAtLeast(look, Appearance::os16) ? 2 : 0;
    style.endButtonImage = byLook<std::optional<QString>>(
        look, {{Appearance::os9, std::nullopt}, {Appearance::os15, QStringLiteral("button_call_hang_os15")},
               {Appearance::os17, QStringLiteral("button_call_hang2_os15")}});
    return style;
}

// At os27 a width of 393 gives 126.75 - 98.25 = 28.5. A width of zero, as before layout, takes the
// plain 20, where the formula would give 126.75.
double callButtonSetSideMargin(Appearance look, double width) {
    if (!lookAtLeast(look, Appearance::os27) || width <= 0) return 20;
    return -0.25 * width + 126.75;
}

// Two digits are the least, not the most: 125 gives "02:05" and 6000 gives "100:00".
QString callTimeText(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A 30 by 20 icon with margin 5 lands on a 40 by 40 canvas at (5, 10), its proportions kept.
ui::Image paddedCallIcon(const ui::Image& icon, double margin) {
    if (icon.isNull()) return icon;
    const ui::Size size = icon.size();
    const double side = std::max(size.width, size.height);
    return ui::Image::drawn({side + 2 * margin, side + 2 * margin}, icon.scale(), false, [&](QPainter& painter) {
        const QRectF box(margin + (side - size.width) / 2, margin + (side - size.height) / 2, size.width, size.height);
        painter.drawImage(box, icon.uprightPixels());
    });
}

// The glyph takes 40% of the plate's width and keeps its proportions: on an 80 by 80 plate a 20 by
// 10 glyph is drawn 32 by 16 at (24, 32). With either picture missing the glyph comes back as it
// was given.
ui::Image callIconOnOwnPlate(const ui::Image& plate, const ui::Image& glyph) {
    // As wide as the look's own glyphs on their discs.
    constexpr double glyphShareOfPlate = 0.4;
    if (plate.isNull() || glyph.isNull()) return glyph;
    const QImage platePixels = plate.uprightPixels();
    // The disc's colour just inside its top edge, clear of the glyph in the middle.
    const QColor disc = platePixels.pixelColor(platePixels.width() / 2, platePixels.height() / 10);
    const ui::Size side = plate.size(), shape = glyph.size();
    return ui::Image::drawn(side, plate.scale(), false, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(0, 0, side.width, side.height));
        // A glyph without width gets height 0 rather than a division by zero.
        const double width = side.width * glyphShareOfPlate, height = shape.width > 0 ? width * shape.height / shape.width : 0;
        painter.drawImage(QRectF((side.width - width) / 2, (side.height - height) / 2, width, height), glyph.uprightPixels());
    });
}

}  // namespace velkaro
