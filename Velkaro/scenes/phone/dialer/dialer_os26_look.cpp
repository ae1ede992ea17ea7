/*
 * Scales the newer keypad's sizes to a screen width and builds its look from the cue's settings.
 * The look carries the sizes unscaled; whoever lays out the screen calls scaledTo with the current
 * width.
 */
#include "Velkaro/scenes/phone/dialer/dialer_os26_look.h"

namespace velkaro {

DialerOS26Layout DialerOS26Layout::scaledTo(double width) const {
    const double f = width / referenceWidth;
    DialerOS26Layout scaled;
    // A size added to the struct must be listed here too, or it keeps its reference value at every
    // width.
    for (double DialerOS26Layout::*size :
         {&DialerOS26Layout::numberTop, &DialerOS26Layout::numberInset, &DialerOS26Layout::numberHeight,
          &DialerOS26Layout::addContactTop, &DialerOS26Layout::addContactTrailing, &DialerOS26Layout::addContactWidth,
          &DialerOS26Layout::addContactHeight, &DialerOS26Layout::addButtonLeading, &DialerOS26Layout::addButtonSize,
          &DialerOS26Layout::addNumberTop, &DialerOS26Layout::keypadWidth, &DialerOS26Layout::keypadTop,
          &DialerOS26Layout::key, &DialerOS26Layout::keySpacing, &DialerOS26Layout::callTop,
          &DialerOS26Layout::deleteWidth, &DialerOS26Layout::deleteHeight, &DialerOS26Layout::tabTop,
          &DialerOS26Layout::numberFontSize, &DialerOS26Layout::addNumberFontSize}) {
        // Reads from this layout and writes to the copy, so the original can be scaled again:
        // width 826 gives a factor of 2 and turns numberTop 24 into 48.
        scaled.*size = this->*size * f;
    }
    return scaled;
}

DialerOS26Look DialerOS26Look::forLook(Appearance, const ScreenMetrics&, const DialerCue::Settings& settings) {
    DialerOS26Look look;
    look.numberFont = dialedNumberFont(settings);
    return look;
}

}  // namespace velkaro
