#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <optional>

namespace velkaro {

// One look of a round stopwatch button: its colours at rest and under the finger.
struct StopwatchButtonColors {
    ui::Color title;
    std::optional<ui::Color> highlightedTitle;
    ui::Color background;
    std::optional<ui::Color> highlightedBackground;
};

// The clock app's stopwatch page draws in its dark style in every look, on every phone.
struct StopwatchLook {
    // The dark style's system colours.
    static inline const ui::Color red{1, 69 / 255.0, 58 / 255.0};
    static inline const ui::Color green{48 / 255.0, 209 / 255.0, 88 / 255.0};
    static inline const ui::Color orange{1, 159 / 255.0, 10 / 255.0};

    static inline const QString lapTitle = QStringLiteral("Lap");
    static inline const QString resetTitle = QStringLiteral("Reset");
    static inline const QString stopTitle = QStringLiteral("Stop");
    static inline const QString startTitle = QStringLiteral("Start");
    static inline const QString lapRowPrefix = QStringLiteral("Lap ");

    // The left button, the stop and the start button.
    static StopwatchButtonColors whiteButton();
    static StopwatchButtonColors stopButton();
    static StopwatchButtonColors startButton();
    static constexpr double disabledAlpha = 0.35;

    static ui::Font timeFont() { return ui::Font::monospacedDigitSystemFont(84, ui::FontWeight::Thin); }
    static constexpr double timeMinimumScale = 0.5;
    static ui::Font buttonFont() { return ui::Font::systemFont(18); }
    static ui::Font lapNameFont() { return ui::Font::systemFont(18); }
    static ui::Font lapTimeFont() { return ui::Font::monospacedDigitSystemFont(18); }

    static constexpr double buttonSize = 80, buttonCornerRadius = 40, buttonInset = 16;
    static constexpr double timeInset = 24, timeAboveButtons = 92;
    static constexpr double separatorHeight = 0.5, separatorBelowButtons = 20;
    static constexpr double lapsBelowButtons = 20, lapsAboveTabBar = 8, lapRowHeight = 44, lapInset = 16, lapGap = 12;
    static inline const ui::Color pageDot = ui::Color::white(0.45);
    static inline const ui::Color lapSeparator = ui::Color::white(0.18);
    static inline const ui::Color separator = ui::Color::white(0.2);
    static inline const ui::Color unselectedTab = ui::Color::white(0.75);

    // The tab bar's items: titles and our own pictures; the stopwatch's is selected.
    struct Tab {
        QString title;
        QString picture;
    };
    static const std::vector<Tab>& tabs();
    static constexpr int selectedTab = 2;

    static StopwatchLook forLook(Appearance look, const ScreenMetrics& metrics, const StopwatchCue::Settings& settings);
};

}  // namespace velkaro
