#pragma once

#include "Velkaro/cues/player_look.h"

namespace velkaro {

// The OS16 notification screen's numbers by look and device: it serves os16 to os18, and the newest looks
// on a system older than 26.
struct NotificationScreenOS16Look {
    struct Metrics {
        bool isIphoneX = false;
        static Metrics forDevice();
    };

    // The list's inset under its rows, on the display below the list.
    double bottomBand = 120;
    // The newest looks reveal a card with springs and fade the dimming over the wallpaper in.
    bool springArrival = false;
    double attachmentCornerRadius = 6;
    // The mouse look's rows, without and with a sender line.
    bool mouseCells = false;

    static NotificationScreenOS16Look forLook(Appearance look, const Metrics& metrics);
};

}  // namespace velkaro
