/*
 * Chooses the pair of fonts for clock and date, trying a named family first and falling back to
 * the system font of the same size and weight.
 */
#include "Velkaro/scenes/lockscreen/common/lock_clock_fonts.h"

#include <QString>

namespace velkaro {

namespace {

const QString display = QStringLiteral("SF Pro Display");
const QString rounded = QStringLiteral("SF Pro Rounded");

ui::Font familyFont(const QString& family, double size, ui::FontWeight weight) {
    const auto font = ui::Font::named(family, size);
    return font ? font->withWeight(weight) : ui::Font::systemFont(size, weight);
}

}  // namespace

// The small phone's branches ignore both scale and dateWeight, and the system font's branches
// ignore scale. Only the last line scales the clock: 94 at a scale of 0.5 gives 47 points.
LockClockFonts LockClockFonts::forClock(bool systemFont, bool smallPhone, double scale, ui::FontWeight dateWeight) {
    if (systemFont && smallPhone) return {familyFont(display, 72, ui::FontWeight::Light), familyFont(display, 23, ui::FontWeight::Medium)};
    if (systemFont) return {familyFont(display, 94, ui::FontWeight::Light), ui::Font::systemFont(23, dateWeight)};
    if (smallPhone) return {familyFont(rounded, 72, ui::FontWeight::Regular), ui::Font::systemFont(24, ui::FontWeight::Medium)};
    return {familyFont(rounded, 94 * scale, ui::FontWeight::Medium), ui::Font::systemFont(23, dateWeight)};
}

LockClockFonts LockClockFonts::mouse() { return {ui::Font::systemFont(100, ui::FontWeight::Light), ui::Font::systemFont(24)}; }

}  // namespace velkaro
