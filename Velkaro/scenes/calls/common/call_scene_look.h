#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/font.h"

#include <optional>

namespace velkaro {

// How the caller-type label fades while a call screen shows.
enum class CallerTypeFade { kept, halfUnlessPoster, opaque };

// What the call screens' shared name area draws differently by look and device.
struct CallSceneLook {
    // The upper label shows the call type and the lower one the name.
    bool nameBelowType = false;
    // The incoming-call slider's leading space; none keeps the screen's own.
    std::optional<double> sliderInset;
    // The side insets of the pictures beside the names; none keeps the built ones.
    std::optional<double> pictureInset;
    // A contact poster gets the large name and type and the lower name stack.
    bool postersShowLarge = false;
    // The name weight when the cue asks for none (a screen may keep it regular).
    ui::FontWeight defaultNameWeight = ui::FontWeight::Regular;
    // What a "Regular" "Name Font Style" draws.
    ui::FontWeight regularNameWeight = ui::FontWeight::Regular;
    // Added to "Name Font Size" and "Source Font Size".
    double nameSizeExtra = 0;
    double sourceSizeExtra = 0;
    ui::FontWeight sourceWeight = ui::FontWeight::Regular;
    // A bubble picture stands left of the names rather than right of them.
    bool bubbleOnLeft = false;
    CallerTypeFade typeFade = CallerTypeFade::kept;
    // The name is bold unless "Name Font Style" asks for another weight.
    bool boldNameUnlessStyled = false;
    // A blurred wallpaper is blurred again, much more strongly.
    bool strongWallpaperBlur = false;
    // The screen stays upright while shown; a pad turns it.
    bool staysPortrait = true;

    static constexpr double sliderInsetFromOS17 = 20;
    static constexpr double pictureInsetFromOS16 = 38;

    static CallSceneLook forLook(Appearance look, const ScreenMetrics& metrics);
};

}  // namespace velkaro
