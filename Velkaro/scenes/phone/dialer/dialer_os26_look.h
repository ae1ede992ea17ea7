#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/phone/dialer/dialer_look.h"
#include "Velkaro/scenes/phone/dialer/dialer_pad_button.h"
#include "platform/ui/values/font.h"

namespace velkaro {

// The newer keypad's sizes, drawn for a screen 413 points wide; a screen of another width scales them all.
struct DialerOS26Layout {
    static constexpr double referenceWidth = 413;

    double numberTop = 24, numberInset = 48, numberHeight = 48;
    double addContactTop = 0, addContactTrailing = 20, addContactWidth = 26.3333333, addContactHeight = 22.3333333;
    double addButtonLeading = 20, addButtonSize = 18, addNumberTop = 8;
    double keypadWidth = 293, keypadTop = 104, key = DialerPadButton::referenceKeySize, keySpacing = 20;
    double callTop = 20, deleteWidth = 33, deleteHeight = 24, tabTop = 64;
    double numberFontSize = 40, addNumberFontSize = 20;

    // Every size for a screen `width` points wide.
    DialerOS26Layout scaledTo(double width) const;
};

// What the newer keypad draws a step with. It serves os26 and every later look alike: the page is white
// in dark mode too.
struct DialerOS26Look {
    static constexpr double defaultNumberFontSize = defaultDialedNumberFontSize;

    DialerOS26Layout layout;
    // "Font Size" and "Bold Font"; the layout scales the size with the width again, keeping the weight.
    ui::Font numberFont;

    static DialerOS26Look forLook(Appearance look, const ScreenMetrics& metrics, const DialerCue::Settings& settings);
};

}  // namespace velkaro
