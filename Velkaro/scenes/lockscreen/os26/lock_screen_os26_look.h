#pragma once

#include "Velkaro/cues/lock_screen_settings.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <optional>

namespace velkaro {

// What the os26 lock screen draws by look and device: it serves os26 and every later look.
struct LockScreenOS26Look {
    struct Metrics {
        bool hasDynamicIsland = false, isNewIPad = false, isIPad = false, isIphoneX = false, isIphoneSE1 = false;
        bool isIphone16Pro = false, isPhone = false;
        // A phone of 1170 × 2532 pixels, whose lock screen is measured on its own.
        bool is1170Phone = false;
        // The system draws glass: the circles and keys take it.
        bool runsGlassSystem = false;
        // The fake home bar's share of the screen's width.
        double fakeHomeBarWidth = 0.35;
        // Pixels a point: the glass clock draws at the screen's own.
        double scale = 3;

        static Metrics forDevice(const ui::Device& device);
    };

    // A faint veil over the wallpaper that takes the swipe.
    ui::Color swipeViewColor = ui::Color::white(1, 0.03);
    LockShortcutsLook shortcuts;
    // Clear glass capsules with a drawn edge where the system draws glass.
    bool glassShortcuts = false;
    QString shortcutEdgeImageName;
    // The clock's digit pictures and their height against the font's cap height.
    QString timeDigitPrefix;
    double timeDigitHeight = 1;
    // The clock's height follows the digit pictures rather than the plain 80 points.
    bool clockHeightFromDigits = false;
    ui::FontWeight dateWeight = ui::FontWeight::Medium;
    double dateAlpha = 0.8;
    // The space after the date when it stands above the clock; none keeps the stack's or the 1170 phone's.
    std::optional<double> afterDateSpacing;
    // The clock's top on the 1170 phone, and the shift of the notched phones' top elsewhere.
    double phone1170TopSpace = 219;
    double notchTopSpaceShift = 0;
    // The rounded clock's size against the phone's; the 1170 phone and the new iPad's own layout have theirs.
    double clockScale = 1;
    // The mouse look's system faces for the clock and the date.
    bool mouseFonts = false;

    static LockScreenOS26Look forLook(Appearance look, const Metrics& metrics, const LockScreenSettings& settings);
};

}  // namespace velkaro
