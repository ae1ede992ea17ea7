/*
 * Fills in the classic cells' numbers for one look, starting from the struct's defaults. In the
 * byLook tables an entry holds from its look until the next one listed: os13, for instance, gets
 * the header row, a 20 pt icon and a platter radius of 10, while os16 gets texts beside a 38 pt
 * icon and a radius of 24.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_classic_cell_look.h"

namespace velkaro {

NotificationClassicCellLook NotificationClassicCellLook::forLook(Appearance look) {
    NotificationClassicCellLook shown;
    using Layout = RowLayout;
    shown.rowLayout = byLook<Layout>(look, {{Appearance::os9, Layout::besideIcon}, {Appearance::os10, Layout::underHeader},
                                            {Appearance::os15, Layout::besideIcon}});
    shown.iconSide = byLook<double>(look, {{Appearance::os9, 20}, {Appearance::os15, 38}});
    shown.platter = look != Appearance::os9;
    shown.hintFontSize = byLook<double>(look, {{Appearance::os9, 14}, {Appearance::os15, 17}});
    shown.platterRadius = byLook<double>(look, {{Appearance::os9, 10}, {Appearance::os15, 16}, {Appearance::os16, 24}});
    shown.cardRadius = byLook<double>(look, {{Appearance::os9, 22}, {Appearance::os15, 28}, {Appearance::os16, 36}});
    shown.secondCardStep = byLook<double>(look, {{Appearance::os9, 6}, {Appearance::os26, 10}});
    shown.showsBadge = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os18, true}});
    // One flag from os26 on drives the badge's count, shadow, border and colours, so these change
    // together.
    const bool newest = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os26, true}});
    shown.badgeExtra = newest ? 1 : 0;
    shown.badgeShadow = newest;
    // Earlier looks keep the border and both colours from the struct's defaults.
    if (newest) {
        shown.badgeBorder = false;
        shown.badgeText = ui::Color(0.27, 0.27, 0.27, 1);
        shown.badgeBackground = ui::Color::whiteColor();
    }
    return shown;
}

}  // namespace velkaro
