/*
 * Fills the name area's style from tables keyed by look, and one field from the device. Where a
 * table's first entry is later than the look asked for, the value is false or none, so a screen
 * keeps what it has.
 */
#include "Velkaro/scenes/calls/common/call_scene_look.h"

namespace velkaro {

namespace {

using enum Appearance;
using ui::FontWeight;

}  // namespace

CallSceneLook CallSceneLook::forLook(Appearance look, const ScreenMetrics& metrics) {
    CallSceneLook style;
    style.nameBelowType = byLook<bool>(look, {{os17, true}});
    style.sliderInset = byLook<std::optional<double>>(look, {{os17, sliderInsetFromOS17}});
    style.pictureInset = byLook<std::optional<double>>(look, {{os16, pictureInsetFromOS16}});
    style.postersShowLarge = byLook<bool>(look, {{os17, true}});
    // The two weights part between os14 and os16: a name without a style is semibold there, while
    // one styled "Regular" stays regular until os17.
    style.defaultNameWeight = byLook<FontWeight>(look, {{os9, FontWeight::Regular}, {os14, FontWeight::Semibold}});
    style.regularNameWeight = byLook<FontWeight>(look, {{os9, FontWeight::Regular}, {os17, FontWeight::Semibold}});
    style.nameSizeExtra = byLook<double>(look, {{os9, 0}, {os16, 1}});
    style.sourceSizeExtra = byLook<double>(look, {{os9, 0}, {os16, 4}});
    style.sourceWeight = byLook<FontWeight>(look, {{os9, FontWeight::Regular}, {os17, FontWeight::Semibold}});
    style.bubbleOnLeft = byLook<bool>(look, {{os14, true}});
    style.typeFade = byLook<CallerTypeFade>(
        look, {{os9, CallerTypeFade::kept}, {os15, CallerTypeFade::halfUnlessPoster}, {os26, CallerTypeFade::opaque}});
    style.boldNameUnlessStyled = byLook<bool>(look, {{os27, true}});
    style.strongWallpaperBlur = byLook<bool>(look, {{os27, true}});
    // The device alone decides this, whatever the look.
    style.staysPortrait = metrics.idiom != ui::UserInterfaceIdiom::Pad;
    return style;
}

}  // namespace velkaro
