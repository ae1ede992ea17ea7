/*
 * Works out the classic keypad's font, call key width and grid from the cue's settings, the device
 * and the page width. Each function is a pure calculation that keeps no state.
 */
#include "Velkaro/scenes/phone/dialer/dialer_look.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using enum Appearance;

constexpr double shortScreenHeight = 480;
constexpr double shortScreenCallWidth = 64;

}  // namespace

ui::Font dialedNumberFont(const DialerCue::Settings& settings) {
    return ui::Font::systemFont(settings.fontSize ? settings.fontSize.number() : defaultDialedNumberFontSize,
                                settings.boldFont.on() ? ui::FontWeight::Bold : ui::FontWeight::Regular);
}

DialerMetrics DialerMetrics::forDevice(const ui::Device& device) {
    // The height is compared exactly: 480 gives 64, and another height gives 0.
    return {.callButtonWidth = device.screenSize().height == shortScreenHeight ? shortScreenCallWidth : 0};
}

DialerGrid DialerGrid::forWidth(double width) {
    // Both gaps derive from the rounded, capped key: width 375 gives key 75, column gap 28 (27.75
    // rounded) and row gap 15.
    const double key = std::min(78.0, std::round(width * 0.2));
    return {key, std::round(key * 0.37), std::round(key * 0.2), 56};
}

DialerLook DialerLook::forLook(Appearance look, const DialerMetrics&, const DialerCue::Settings& settings) {
    DialerLook style;
    style.showsAddContact = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.numberFont = dialedNumberFont(settings);
    return style;
}

}  // namespace velkaro
