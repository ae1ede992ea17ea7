#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

namespace velkaro {

// The classic cells' numbers by look: the platter's and the stacked cards' corners, the cards' step, and
// the count badge's visibility, count and drawing.
struct NotificationClassicCellLook {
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
