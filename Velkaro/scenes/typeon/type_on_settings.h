/*
 * Carries a cue's layout values from the settings reader to the page. An empty optional means the
 * cue did not set the value, which differs from false or 0.
 */
#pragma once

#include "Velkaro/cues/type_on_cue.h"
#include "Velkaro/scenes/typeon/type_on_page_layout.h"

#include <optional>

namespace velkaro {

// What the page layout reads of a cue.
struct TypeOnLayoutSettings {
    TextFramePlacing placing = TextFramePlacing::absolute;
    ui::Rect textFrame;
    // With reference placing, a width of 0 gives the text no frame.
    ui::Size referenceResolution;
    bool autoAdvance = false;
    std::optional<bool> disableScroll;
    bool showKeyboardAtStart = false;
    std::optional<bool> useSpaceKeyForPeriod;
    std::optional<bool> usePassword;
    std::optional<qint64> typeAmount;
    std::optional<bool> overlayLastPhoto;
    bool photoFrameInPercent = false;
    ui::Rect photoFrame;
    std::optional<double> photoCornerRadius;
};

TypeOnLayoutSettings readTypeOnLayoutSettings(const TypeOnCue::Settings& settings);

}  // namespace velkaro
