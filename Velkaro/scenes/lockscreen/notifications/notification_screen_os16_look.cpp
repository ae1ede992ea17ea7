/*
 * Turns a look and a device flag into the plain values the notification screen reads; the look
 * decides all of them except the bottom band, which follows the phone alone.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

NotificationScreenOS16Look::Metrics NotificationScreenOS16Look::Metrics::forDevice() { return {.isIphoneX = DeviceFamily().isIphoneX()}; }

NotificationScreenOS16Look NotificationScreenOS16Look::forLook(Appearance look, const Metrics& metrics) {
    NotificationScreenOS16Look shown;
    shown.bottomBand = metrics.isIphoneX ? 80 : 120;
    shown.springArrival = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os26, true}});
    // The os15 entry also covers later looks: os18 gets 6.
    shown.attachmentCornerRadius = byLook<double>(look, {{Appearance::os9, 2}, {Appearance::os15, 6}});
    shown.mouseCells = look == Appearance::mouse;
    return shown;
}

}  // namespace velkaro
