#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// What the glass cards of the newest looks draw with.
struct NotificationOS26CardLook {
    // The card's distance from the row's sides, where the swipe rests.
    double rest = 8;
    double iconSide = 44;
    double frontGroupInset = 20, rearGroupInset = 30;
    // The mouse look keeps the title's own face and sizes it only; the others set the semibold system font.
    bool titleKeepsItsFace = false;
    // The platform's glass on a system of version 26 and later, a light blur before.
    bool glass = true;
    ui::Color textColor = ui::Color::whiteColor();
    ui::Color timeColor = ui::Color::white(1, 0.75);

    static NotificationOS26CardLook forLook(Appearance look, bool runsGlassSystem);
};

// The OS26 notification screen's numbers by look and device.
struct NotificationScreenOS26Look {
    struct Metrics {
        // Phones without a home button keep a smaller band above the bottom buttons.
        bool isIphoneX = false;
        // The "NotificationScreenOS26" key gets the glass screen only on a system of version 26 or later.
        bool runsGlassSystem = true;
        static Metrics forDevice(const ui::Device& device);
    };

    NotificationOS26CardLook card;
    // Looks after os26 raise the cards' resting band a little.
    double extraBottomInset = 0;
    // The band at the bottom of the screen in which no card rests, 400 pt of it below the screen.
    double restingBand = 0;

    static NotificationScreenOS26Look forLook(Appearance look, const Metrics& metrics);
};

}  // namespace velkaro
