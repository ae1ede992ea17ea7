/*
 * Works out a notification card's values from the look and the mode. A byLook entry holds from its
 * look until the next one listed, so os14 still uses the os9 layout.
 */
#include "Velkaro/chrome/notification_card_style.h"

namespace velkaro {

using enum Appearance;

NotificationCardStyle NotificationCardStyle::forLook(Appearance look, bool darkMode) {
    using enum Layout;
    NotificationCardStyle style;
    style.layout = byLook<Layout>(look, {{os9, titleRow}, {os15, iconBeside}});
    const bool beside = style.layout == iconBeside;
    style.cornerRadius = beside ? 24 : 12;
    // These tables start at os15, so the beside check keeps earlier looks away from them.
    style.textInset = beside ? byLook<double>(look, {{os15, 6}, {os26, 12}}) : 0;
    style.iconCornerRadius = beside ? byLook<double>(look, {{os15, 20}, {os16, 4}}) : 0;
    style.plate = lookAtLeast(look, os27) && !darkMode;
    // An exact match, not a minimum: later title-row looks such as os14 have no band.
    style.titleBand = look == os9;
    if (lookAtLeast(look, os26)) style.glassCornerRadius = byLook<double>(look, {{os26, 20}, {os27, 24}});
    style.veil = darkMode ? ui::Color::clear() : ui::Color::white(1, 0.5);
    style.timeColor = !beside   ? ui::Color::white(2.0 / 3)
                      : darkMode ? ui::Color::white(160 / 255.0, 0.8)
                                 : ui::Color::white(1.0 / 3);
    return style;
}

}  // namespace velkaro
