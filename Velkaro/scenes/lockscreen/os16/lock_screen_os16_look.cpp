/*
 * Turns a look and a device into the plain values the lock screen lays itself out from.
 * Metrics::forDevice asks the device once; forLook then picks a row per value by look and mixes in
 * the metrics for the clock's size and the glass circles. Neither keeps any state, so one set of
 * metrics can serve several looks.
 */
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_look.h"

#include "Velkaro/cues/device_family.h"

#include <algorithm>

namespace velkaro {

namespace {

// The three values change together at os18, so they share one row and cannot drift apart.
struct Keypad {
    bool underPadlock = false;
    double bottom = 0, cornerBottom = 0;
};

}  // namespace

LockScreenOS16Look::Metrics LockScreenOS16Look::Metrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    Metrics metrics;
    metrics.hasDynamicIsland = family.hasDynamicIsland();
    metrics.isNewIPad = family.isNewIPad();
    metrics.isIPad = family.isIPad();
    metrics.isIphoneX = family.isIphoneX();
    metrics.isIphoneSE1 = family.isIphoneSE1();
    metrics.isIphone16Pro = family.isIphone16Pro();
    metrics.islandTop = family.isIphoneAir() ? 18 : family.isIphone16Pro() ? 12 : 9;
    metrics.clockScale = family.isIPad() ? 1.6 : 1.0;
    metrics.systemDrawsGlass = device.isSystemVersionAtLeast(26);
    return metrics;
}

LockScreenOS16Look LockScreenOS16Look::forLook(Appearance look, const Metrics& metrics, const LockScreenSettings&) {
    LockScreenOS16Look shown;
    // The newest looks keep the os26 shortcuts here; their own screen has the later ones.
    shown.shortcuts = LockShortcutsLook::forLook(std::min(look, Appearance::os26, [](Appearance a, Appearance b) {
        // Compares places in the looks' order: os27 and mouse come down to os26, while os17 stays
        // os17.
        return appearanceOrder(a) < appearanceOrder(b);
    }));
    shown.hidesHint = byLook<bool>(look, {{Appearance::os16, false}, {Appearance::os26, true}});
    shown.swipePadlockFrames = byLook<bool>(look, {{Appearance::os16, false}, {Appearance::os17, true}});
    // A look without a row keeps the last one before it, so os18 also gets 240.
    shown.newIPadTopSpace = byLook<double>(look, {{Appearance::os16, 270}, {Appearance::os17, 240}});
    const Keypad keypad = byLook<Keypad>(look, {{Appearance::os16, {.underPadlock = true, .bottom = 120, .cornerBottom = 20}},
                                                {Appearance::os18, {.underPadlock = false, .bottom = 160, .cornerBottom = 32}}});
    shown.keypadUnderPadlock = keypad.underPadlock;
    shown.keypadBottom = keypad.bottom;
    shown.keypadCornerBottom = keypad.cornerBottom;
    // Set before the clock's scale, which reads it.
    shown.digitClock = byLook<bool>(look, {{Appearance::os16, false}, {Appearance::os26, true}});
    // The 16 Pro's clock grows with the digit pictures.
    shown.clockScale = shown.digitClock && metrics.isIphone16Pro ? 1.25 : metrics.clockScale;
    shown.mouseFonts = look == Appearance::mouse;
    // Both must hold: os18 on a glass system still gets the blur.
    shown.glassCircles = metrics.systemDrawsGlass && byLook<bool>(look, {{Appearance::os16, false}, {Appearance::os26, true}});
    return shown;
}

}  // namespace velkaro
