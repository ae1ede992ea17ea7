#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

#include <optional>

namespace velkaro {

// What the looks of a notification card differ in as values; the card view draws it.
struct NotificationCardStyle {
    // A title row (icon, app name, time) over the sender and message, or, from os15, the icon beside
    // the text with the time and attachment at the side.
    enum class Layout { titleRow, iconBeside };

    Layout layout = Layout::titleRow;
    double cornerRadius = 12;
    // Above and below the text, in the icon-beside layout.
    double textInset = 0;
    double iconCornerRadius = 0;
    // The drawn plate around the light card.
    bool plate = false;
    // The light band behind the title row.
    bool titleBand = false;
    // The glass capsule's corner radius, on a system that draws glass.
    std::optional<double> glassCornerRadius;
    // Over the blur, under the text.
    ui::Color veil;
    ui::Color timeColor;

    static NotificationCardStyle forLook(Appearance look, bool darkMode);
};

}  // namespace velkaro
