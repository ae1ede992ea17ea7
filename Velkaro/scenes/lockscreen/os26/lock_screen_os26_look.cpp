/*
 * Turns a look and a device into the plain values the os26 lock screen draws with.
 * Metrics::forDevice gathers the device's facts once, and forLook joins them to rows keyed by
 * look. A row names the looks where a value changes, and a look without a row of its own, such as
 * mouse, takes the os27 value. Nothing is kept between calls, so a new look or device needs a new
 * result.
 */
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_look.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"

#include <algorithm>

namespace velkaro {

namespace {

// The os27 digit pictures stand this much taller than the font's cap height.
constexpr double os27DigitHeight = 1.1609666154016094;

struct Digits {
    QString prefix;
    double height = 1;
};

}  // namespace

LockScreenOS26Look::Metrics LockScreenOS26Look::Metrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    Metrics metrics;
    metrics.hasDynamicIsland = family.hasDynamicIsland();
    metrics.isNewIPad = family.isNewIPad();
    metrics.isIPad = family.isIPad();
    metrics.isIphoneX = family.isIphoneX();
    metrics.isIphoneSE1 = family.isIphoneSE1();
    metrics.isIphone16Pro = family.isIphone16Pro();
    metrics.isPhone = device.idiom() == ui::UserInterfaceIdiom::Phone;
    const ui::Size pixels = device.nativeSize();
    // The shorter side is compared with 1170 and the longer with 2532, so a size given as 2532 ×
    // 1170 matches too.
    metrics.is1170Phone = metrics.isPhone && std::min(pixels.width, pixels.height) == 1170 && std::max(pixels.width, pixels.height) == 2532;
    metrics.runsGlassSystem = device.isSystemVersionAtLeast(26);
    metrics.fakeHomeBarWidth = metrics.isNewIPad ? 0.3 : 0.35;
    metrics.scale = device.scale();
    return metrics;
}

LockScreenOS26Look LockScreenOS26Look::forLook(Appearance look, const Metrics& metrics, const LockScreenSettings&) {
    LockScreenOS26Look shown;
    shown.swipeViewColor = byLook<ui::Color>(look, {{Appearance::os26, ui::Color::white(1, 0.03)}, {Appearance::os27, ui::Color::clear()}});
    shown.shortcuts = LockShortcutsLook::forLook(look);
    // Both must hold: os27 on a system before 26 gives false.
    shown.glassShortcuts = metrics.runsGlassSystem && byLook<bool>(look, {{Appearance::os26, false}, {Appearance::os27, true}});
    shown.shortcutEdgeImageName = byLook<QString>(look, {{Appearance::os26, QString()}, {Appearance::os27, QStringLiteral("lock_shortcut_edge_os27")}});
    // Prefix and height share a row, so a picture set can't meet another set's height.
    const Digits digits = byLook<Digits>(look, {{Appearance::os26, {LockScreenAssets::clockDigitPrefix, 1.0}},
                                                {Appearance::os27, {QStringLiteral("lock_time_digit_os27_"), os27DigitHeight}}});
    shown.timeDigitPrefix = digits.prefix;
    shown.timeDigitHeight = digits.height;
    shown.clockHeightFromDigits = byLook<bool>(look, {{Appearance::os26, false}, {Appearance::os27, true}});
    shown.dateWeight = byLook<ui::FontWeight>(look, {{Appearance::os26, ui::FontWeight::Medium}, {Appearance::os27, ui::FontWeight::Semibold}});
    shown.dateAlpha = byLook<double>(look, {{Appearance::os26, 0.8}, {Appearance::os27, 1.0}});
    // Unset leaves the choice to the screen, which knows its layout.
    shown.afterDateSpacing = byLook<std::optional<double>>(look, {{Appearance::os26, std::nullopt}, {Appearance::os27, 5.4}});
    shown.phone1170TopSpace = byLook<double>(look, {{Appearance::os26, 219}, {Appearance::os27, 222.77}});
    shown.notchTopSpaceShift = byLook<double>(look, {{Appearance::os26, 0}, {Appearance::os27, -5.35}});
    // The 16 Pro is asked first, then any iPad.
    shown.clockScale = metrics.isIphone16Pro ? 1.25 : metrics.isIPad ? 1.6 : 1.0;
    // An exact match, not a row: a row would carry on to quillon1.
    shown.mouseFonts = look == Appearance::mouse;
    return shown;
}

}  // namespace velkaro
