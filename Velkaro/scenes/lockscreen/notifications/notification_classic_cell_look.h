#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

namespace velkaro {

// The classic cells' numbers by look: how a row sets out its texts, the platter's and the stacked cards'
// corners, the cards' step, and the count badge's visibility, count and drawing.
struct NotificationClassicCellLook {
    // The texts beside the icon, or under a header row of a small icon, the app name and the time (os10 to
    // os14).
    enum class RowLayout { besideIcon, underHeader };
    RowLayout rowLayout = RowLayout::besideIcon;
    double iconSide = 38;
    // os9's rows lie on the wallpaper itself, white, with no platter.
    bool platter = true;
    // The time of the title-row looks over a light platter.
    ui::Color lightTimeColor = ui::Color(0, 0, 0, 0.45);
    double hintFontSize = 17;
    double platterRadius = 10;
    double cardRadius = 22;
    // How far the second card reaches below the first.
    double secondCardStep = 6;
    bool showsBadge = false;
    // The newest looks count the front notification too.
    int badgeExtra = 0;
    bool badgeShadow = false;
    bool badgeBorder = true;
    ui::Color badgeText = ui::Color(0.27, 0.24, 0.22, 1);
    ui::Color badgeBackground = ui::Color(0.61, 0.58, 0.58, 1);

    static NotificationClassicCellLook forLook(Appearance look);
};

}  // namespace velkaro
