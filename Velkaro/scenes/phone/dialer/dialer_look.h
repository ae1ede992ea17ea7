#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"

namespace velkaro {

inline constexpr double defaultDialedNumberFontSize = 40;

// The dialed number's font of both keypads: "Font Size" (40 when missing) and "Bold Font".
ui::Font dialedNumberFont(const DialerCue::Settings& settings);

// Where the classic keypad's pieces stand on the device.
struct DialerMetrics {
    // The call key's width; narrower on a screen 480 pt high, else 0 for the key's own size.
    double callButtonWidth = 0;

    static DialerMetrics forDevice(const ui::Device& device);
};

// The classic keypad's grid on a page `width` points wide: keys of side `key` in three columns, the
// call key under them and the tab bar along the bottom.
struct DialerGrid {
    double key, columnGap, rowGap, numberHeight;

    static DialerGrid forWidth(double width);
};

// What the classic keypad draws a step with, for the looks before os26.
struct DialerLook {
    using Metrics = DialerMetrics;

    // From os18 on the add-contact picture shows with the delete key, before it the add-number label.
    bool showsAddContact = false;
    ui::Font numberFont;

    static DialerLook forLook(Appearance look, const DialerMetrics& metrics, const DialerCue::Settings& settings);
};

}  // namespace velkaro
