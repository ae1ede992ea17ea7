/*
 * Picks the input bar's geometry for a look from a table, each entry holding until the next one's
 * look, then enlarges the sub icon's box to 40 by 40 where the icon sits in a round container. The
 * container depends on the running device as well as the look, so one look can give different
 * boxes on two phones.
 */
#include "Velkaro/scenes/messages/input/messages_input_bar_style.h"

#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/values/device.h"

namespace velkaro {

bool MessagesInputBarStyle::subIconInContainer(Appearance look) {
    if (!lookAtLeast(look, Appearance::os26) || look == Appearance::mouse) return false;
    const bool os27Phone = lookAtLeast(look, Appearance::os27) && ui::Device::current().idiom() != ui::UserInterfaceIdiom::Pad;
    return ui::GlassEffect::isSupported() || os27Phone;
}

MessagesInputBarStyle MessagesInputBarStyle::forLook(Appearance look) {
    using enum Appearance;
    using Geometry = MessagesInputBar::Geometry;
    // The oldest looks' picture is a camera-and-apps pair, wider than tall.
    const Geometry plain;
    const Geometry cameraAndApps{.subIconSize = {84, 26}};
    const Geometry disc{.subIconSize = {33, 33}};
    const Geometry glass{.subIconSize = {32, 32}, .subIconGap = 12, .fieldRightMargin = 20};
    const Geometry mouseRow{.subIconSize = {28, 28}};
    MessagesInputBarStyle style;
    style.geometry = byLook<Geometry>(look, {{os9, plain}, {os11, cameraAndApps}, {os17, disc}, {os26, glass}, {mouse, mouseRow}, {quillon1, glass}});
    // Only the box is replaced: an os26 look with glass keeps its gap of 12 and its right margin
    // of 20.
    if (subIconInContainer(look)) style.geometry.subIconSize = {40, 40};
    return style;
}

}  // namespace velkaro
