/*
 * Draws the round picture with a contact's initials and picks the assets and fonts that suit the
 * look. Both public drawing functions go through one shared routine and differ in how they use
 * their scale: one makes a larger picture at one pixel a point, the other keeps the size and
 * raises the pixel density. Initials that cannot be used lead to the unknown-contact picture. The
 * installer at the end hands the first of these to the picture drawer.
 */
#include "Velkaro/uikit/contact_initials_image.h"

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/uikit/kit_assets.h"

#include "platform/ui/text/text_measurement.h"
#include "platform/foundation/weak_pointer.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace velkaro {

namespace {

enum class LookGroup { Classic, Middle, Newest };

LookGroup groupOf(Appearance look) {
    return byLook<LookGroup>(look, {{Appearance::os9, LookGroup::Classic}, {Appearance::os15, LookGroup::Middle}, {Appearance::os26, LookGroup::Newest}});
}

ui::Font namedOrSystem(std::initializer_list<QString> names, double size) {
    // Tried in the order given, the first available font winning. The system font closes the list,
    // so a missing family cannot leave the caller without one.
    for (const QString& name : names)
        if (auto font = ui::Font::named(name, size)) return *font;
    return ui::Font::systemFont(size);
}

}  // namespace

QString firstWord(const QString& name) {
    // "Anna Maria" gives "Anna". A name without a space, the empty one included, comes back whole.
    const QStringList pieces = name.split(u' ');
    return pieces.size() < 2 ? name : pieces.front();
}

QString unknownContactImageName(const KitLook& look) {
    switch (groupOf(look.look())) {
    case LookGroup::Classic: return contact_picture::unknown;
    case LookGroup::Middle: return contact_picture::unknownOS15;
    case LookGroup::Newest: return look.dark() ? contact_picture::unknownDarkOS26 : contact_picture::unknownOS26;
    }
    // Every group returns above; this covers a value outside the enumeration.
    return contact_picture::unknown;
}

QString initialsBackgroundName(const KitLook& look) {
    if (groupOf(look.look()) != LookGroup::Newest) return contact_picture::initialsBackground;
    return contact_picture::initialsBackground + (look.dark() ? "_dark" : "") + "_os26";
}

ui::Font initialsFont(const KitLook& look, int letters, double scale) {
    // A single letter is drawn a little larger: at scale 2 it gets 38 and a pair 36. The newest
    // looks use 18 times the scale for both.
    const double size = (letters == 1 ? 19 : 18) * scale;
    switch (groupOf(look.look())) {
    case LookGroup::Classic: return namedOrSystem({contact_picture::roundedFamily}, size);
    case LookGroup::Middle: return namedOrSystem({contact_picture::compactRoundedMedium, contact_picture::roundedFamily}, size);
    case LookGroup::Newest: return ui::Font::boldSystemFont(18 * scale);
    }
    return ui::Font::systemFont(size);
}

namespace {

// The initials' disc `side` points across at `pixelScale` pixels a point; the unknown contact without letters.
ui::Image drawInitials(const std::optional<QString>& backgroundImageName, const std::optional<ui::Font>& font, const QString& initials,
                       double side, double fontScale, double pixelScale, const KitLook& look) {
    static const QRegularExpression letters(QStringLiteral("[a-zA-Z]+"));
    // Takes the first run of unaccented Latin letters, not the whole text: "A1B" gives "A". "ABC"
    // is too long and "12" has no letters, so both end in the unknown-contact picture, returned as
    // stored, without the requested size.
    const QString match = letters.match(initials).captured(0);
    if (match.isEmpty() || match.size() > 2) return ui::Image(KitAssets::image(unknownContactImageName(look)));

    const ui::Font drawnFont = font.value_or(initialsFont(look, static_cast<int>(match.size()), fontScale));
    // Emptied only after the check above, so hiding texts still gives the plain disc and not the
    // unknown contact.
    const QString text = look.hidesTexts() ? QString() : match;
    const QImage background = KitAssets::image(backgroundImageName.value_or(initialsBackgroundName(look)));
    return ui::Image::drawn({side, side}, pixelScale, false, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        const QRectF disc(0, 0, side, side);
        QPainterPath circle;
        circle.addEllipse(disc);
        // Must come before the background, which is drawn over the full square and is cut to the
        // circle by this.
        painter.setClipPath(circle);
        if (!background.isNull()) painter.drawImage(disc, background);
        if (text.isEmpty()) return;
        ui::TextLayoutOptions options;
        options.defaultFont = drawnFont;
        options.defaultColor = ui::Color::whiteColor();
        const ui::TextMeasurement layout(ui::AttributedString(text), options);
        const ui::Size size = layout.size();
        // Centres the measured text: 24 x 20 in a side of 40 starts at (8, 10).
        layout.draw(painter, {(side - size.width) / 2, (side - size.height) / 2});
    });
}

// NaN fails the comparison and infinity the second test, so both callers fall back to 1.
bool usableScale(double scale) { return scale > 0 && std::isfinite(scale); }

}  // namespace

ui::Image makeContactInitialsImage(const std::optional<QString>& backgroundImageName, const std::optional<ui::Font>& font,
                                   const QString& initials, double scale, const KitLook& look) {
    if (!usableScale(scale)) scale = 1;
    // One pixel a point here, so the side is cut to whole pixels, and the font grows by the same
    // scale to keep its proportion.
    return drawInitials(backgroundImageName, font, initials, std::trunc(contact_picture::diameter * scale), scale, 1, look);
}

ui::Image makeScreenContactInitialsImage(const QString& initials, double screenScale, const KitLook& look) {
    return drawInitials(std::nullopt, std::nullopt, initials, contact_picture::diameter, 1, usableScale(screenScale) ? screenScale : 1, look);
}

void installContactPictureDrawer(std::weak_ptr<const CuePlayer> player) {
    // The weak pointer keeps the installed drawer from prolonging the player's life. The player is
    // asked at every drawing, so a change in hiding texts applies to the next picture.
    ContactPictureDrawer::install([player = std::move(player)](const QString& initials, Appearance look, bool dark,
                                                                const std::optional<QString>& background) {
        const bool hidesTexts = foundation::liveAnd(player, [](const CuePlayer& owner) { return owner.hidesTexts(); });
        const KitLook pictureLook{look, dark, hidesTexts, {}};
        return makeContactInitialsImage(background, std::nullopt, initials, 1.0, pictureLook);
    });
}

}  // namespace velkaro
