/*
 * Supplies the stopwatch page's button colours and tab items. None of it depends on the cue or the
 * look, so forLook returns a default value whatever it is passed.
 */
#include "Velkaro/scenes/system/stopwatch_look.h"

namespace velkaro {

namespace {

// The title takes the full tint over a faint fill of the same tint; under the finger the title
// fades to 0.75 and the fill from 0.18 to 0.15.
StopwatchButtonColors tinted(const ui::Color& tint) {
    return {.title = tint, .highlightedTitle = tint.withAlpha(0.75), .background = tint.withAlpha(0.18),
            .highlightedBackground = tint.withAlpha(0.15)};
}

}  // namespace

StopwatchButtonColors StopwatchLook::whiteButton() {
    return {.title = ui::Color::whiteColor(), .highlightedTitle = ui::Color::white(1, 0.75), .background = ui::Color::white(0.2),
            .highlightedBackground = ui::Color::white(0.15)};
}

StopwatchButtonColors StopwatchLook::stopButton() { return tinted(red); }

StopwatchButtonColors StopwatchLook::startButton() { return tinted(green); }

const std::vector<StopwatchLook::Tab>& StopwatchLook::tabs() {
    // Built on the first call and shared afterwards. The order matters, since selectedTab picks
    // the stopwatch by its position, 2.
    static const std::vector<Tab> items{{QStringLiteral("World Clock"), QStringLiteral("globe")},
                                        {QStringLiteral("Alarms"), QStringLiteral("alarm.fill")},
                                        {QStringLiteral("Stopwatch"), QStringLiteral("stopwatch.fill")},
                                        {QStringLiteral("Timers"), QStringLiteral("timer")}};
    return items;
}

StopwatchLook StopwatchLook::forLook(Appearance, const ScreenMetrics&, const StopwatchCue::Settings&) { return {}; }

}  // namespace velkaro
