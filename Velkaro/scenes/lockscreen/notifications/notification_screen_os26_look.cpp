/*
 * Turns a look and two facts about the device into the numbers the OS26 notification screen draws
 * with. forDevice reads the facts; NotificationScreenOS26Look::forLook fills the card's part first
 * and then adds up the resting band. Nothing is kept between calls.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

constexpr int glassSystem = 26;
constexpr double belowScreen = 400, aboveButtons = 40;

}  // namespace

NotificationOS26CardLook NotificationOS26CardLook::forLook(Appearance look, bool runsGlassSystem) {
    NotificationOS26CardLook card;
    // An entry holds from its look up to the next one listed: os26 takes the os9 value 8, and
    // mouse, without an entry here, takes os27's 14.
    card.rest = byLook<double>(look, {{Appearance::os9, 8}, {Appearance::os27, 14}});
    card.iconSide = byLook<double>(look, {{Appearance::os9, 44}, {Appearance::os27, 38}});
    card.frontGroupInset = byLook<double>(look, {{Appearance::os9, 20}, {Appearance::os27, 26}});
    card.rearGroupInset = byLook<double>(look, {{Appearance::os9, 30}, {Appearance::os27, 36}});
    card.titleKeepsItsFace = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::mouse, true}, {Appearance::quillon1, false}});
    card.glass = runsGlassSystem;
    if (!runsGlassSystem) {
        card.textColor = ui::Color::black();
        card.timeColor = ui::Color::white(1.0 / 3);
    }
    return card;
}

NotificationScreenOS26Look::Metrics NotificationScreenOS26Look::Metrics::forDevice(const ui::Device& device) {
    return {.isIphoneX = DeviceFamily(device.profile()).isIphoneX(), .runsGlassSystem = device.isSystemVersionAtLeast(glassSystem)};
}

NotificationScreenOS26Look NotificationScreenOS26Look::forLook(Appearance look, const Metrics& metrics) {
    NotificationScreenOS26Look shown;
    shown.card = NotificationOS26CardLook::forLook(look, metrics.runsGlassSystem);
    shown.extraBottomInset = byLook<double>(look, {{Appearance::os9, 0}, {Appearance::os27, 8}});
    // os26 on an iPhone X gives 0 + 80 + 40 + 400 = 520.
    shown.restingBand = shown.extraBottomInset + (metrics.isIphoneX ? 80 : 120) + aboveButtons + belowScreen;
    return shown;
}



}  // namespace velkaro
