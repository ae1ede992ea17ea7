/*
 * Works out the look of the os9 to os15 style notification lists and the mouse one from an
 * Appearance and the device's metrics. forDevice gathers the metrics, forLook turns them into a
 * set of values, and forClassicLook takes that result and overrides part of it. headerHeight and
 * reuseIdentifier then read the finished values, so they depend on which of the two built the
 * object.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_look.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os10_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {

using Look = NotificationScreenOS13Look;

Look::Metrics Look::Metrics::forDevice() {
    const DeviceFamily device;
    Metrics metrics{.isIphoneX = device.isIphoneX(), .isNewIPad = device.isNewIPad()};
    if (device.hasDynamicIsland()) {
        // The padlock's top at the safe area's, under the island.
        const ui::Device& current = ui::Device::current();
        const double height = current.screenSize().height;
        // The maximum means an island can only push the clock's limit down the screen, never raise
        // it above the default.
        metrics.clockTopMinimum = std::max(metrics.clockTopMinimum, current.safeAreaInsets().top + padlockHeight - padlockRise(height));
    }
    return metrics;
}

Look Look::forLook(Appearance look, const Metrics& metrics) {
    Look shown;
    shown.rows = byLook<Rows>(look, {{Appearance::os9, Rows::basic}, {Appearance::os10, Rows::os10}, {Appearance::os11, Rows::os11},
                                     {Appearance::os15, Rows::os15}, {Appearance::mouse, Rows::mouse}});
    shown.title = byLook<Title>(look, {{Appearance::os9, Title::senderOnly}, {Appearance::os10, Title::appNameOverSender},
                                       {Appearance::os15, Title::senderOverSender}});
    // This flag also settles the list's bottom: os9 reserves 90 points of space with no inset, the
    // other looks use a 50 point inset with no space.
    shown.plainBars = look == Appearance::os9;
    shown.listBottomSpace = shown.plainBars ? 90 : 0;
    shown.listBottomInset = shown.plainBars ? 0 : 50;
    // Titles are semibold on os9 and again from os15, but not on os10 to os14.
    shown.titleSemibold = look == Appearance::os9 || lookAtLeast(look, Appearance::os15);
    shown.senderSemibold = look != Appearance::os9;
    shown.keepsOwnFaces = look == Appearance::mouse;
    shown.showsTitleStrip = look == Appearance::os10;
    shown.attachmentCornerRadius = byLook<double>(look, {{Appearance::os9, 2}, {Appearance::os15, 6}});
    shown.fadesButtonsUnderList = lookAtLeast(look, Appearance::os15);
    shown.fadesHintUnderList = look != Appearance::os9;
    shown.clockTopMinimum = metrics.clockTopMinimum;
    // The iPad test comes first and its fixed height overrules any share. The other branch gives a
    // fifth of the view plus 40, so 202.4 points for a height of 812.
    if (metrics.isNewIPad) shown.headerFixed = 270;
    else if (metrics.isIphoneX) shown.headerShare = 0.2, shown.headerExtra = 40;
    return shown;
}

Look Look::forClassicLook(Appearance look, const Metrics& metrics) {
    Look shown = forLook(look, metrics);
    // The os15 rows and titles fall back to the os11 and os10 forms, so reuseIdentifier does not
    // return an os15 cell for a classic look.
    if (shown.rows == Rows::os15) shown.rows = Rows::os11;
    if (shown.title == Title::senderOverSender) shown.title = Title::appNameOverSender;
    shown.titleSemibold = look == Appearance::os9;
    shown.titleLight = look != Appearance::os9;
    shown.senderSemibold = true;
    shown.attachmentCornerRadius = 2;
    shown.fadesButtonsUnderList = false;
    shown.showsSlideText = look == Appearance::os9;
    shown.headerLineFollowsList = look == Appearance::os9;
    shown.clockAboveRoom = true;
    // Sets the share for every device, but a fixed iPad height still wins in headerHeight and the
    // extra 40 points stay where forLook set them.
    shown.headerShare = 0.2;
    return shown;
}

QString Look::classicIconPicture(Appearance look, std::optional<NotificationIconType> iconType) {
    if (look == Appearance::mouse) return QStringLiteral("mouse_icon_notif_messages");
    // A record without an icon type gets the phone picture, like any type other than message.
    return iconType == NotificationIconType::message ? QStringLiteral("Messages") : QStringLiteral("Phone");
}

double Look::headerHeight(double viewHeight, bool removeSpaceOverBlank) const {
    // A negative value stands for no fixed height, so 0 would count as a real one.
    if (headerFixed >= 0) return headerFixed;
    // Only headers without extra height collapse to 20 over a blank; one with the extra 40 keeps
    // its full height even when removal is asked for.
    if (headerExtra == 0 && removeSpaceOverBlank) return 20;
    return viewHeight * headerShare + headerExtra;
}

QString Look::reuseIdentifier(bool hasSender, bool dark) const {
    using Cell = NotificationScreenSceneCell;
    using OS10 = NotificationScreenSceneOS10Cell;
    using OS11 = NotificationScreenSceneOS11Cell;
    // Not every row kind uses both arguments: basic ignores them, mouse and os10 look only at the
    // sender, os15 only at dark, and os11 has a cell for each of the four pairs.
    switch (rows) {
    case Rows::mouse: return hasSender ? Cell::basicMouseOSWithSenderCell : Cell::basicMouseOSCell;
    case Rows::basic: return Cell::basicCell;
    case Rows::os10: return hasSender ? OS10::withSenderIdentifier : OS10::reuseIdentifier;
    case Rows::os15:
        if (dark) return Cell::basicOS15DarkCell;
        return Cell::basicOS15Cell;
    case Rows::os11:
        if (dark) return hasSender ? OS11::basicOS11DarkWithSenderCell : OS11::basicOS11DarkCell;
        return hasSender ? OS11::basicOS11WithSenderCell : OS11::basicOS11Cell;
    }
    // Reached only if rows holds a value that no case handles.
    return Cell::basicCell;
}

}  // namespace velkaro
