/*
 * Turns an appearance and a few device facts into the settings the photo viewer is built from.
 * forDevice reads those facts from the running device, and forLook uses only its arguments, so the
 * same input gives the same look.
 */
#include "Velkaro/scenes/messages/input/messages_image_viewer_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/values/device.h"

namespace velkaro {

MessagesImageViewerLook::Metrics MessagesImageViewerLook::Metrics::forDevice() {
    const DeviceFamily family;
    const ui::Device& device = ui::Device::current();
    return {.pad = device.idiom() == ui::UserInterfaceIdiom::Pad,
            .dynamicIsland = family.hasDynamicIsland(),
            .iphoneX = family.isIphoneX(),
            .glassSystem = device.isSystemVersionAtLeast(26)};
}

MessagesImageViewerLook MessagesImageViewerLook::forLook(Appearance look, const Metrics& metrics) {
    using enum Appearance;
    MessagesImageViewerLook out;
    out.topBar = byLook<TopBar>(look, {{os9, TopBar::toolbar}, {os26, TopBar::navigationBar}});
    // A row holds from its look until the next row's, so os17 takes the os16 row and gets
    // doneTitle.
    out.closeItem = byLook<CloseItem>(look, {{os9, CloseItem::closeTitle}, {os16, CloseItem::doneTitle}, {os26, CloseItem::cross}});
    const bool phoneOfTheNewestLooks = byLook<bool>(look, {{os9, false}, {os27, !metrics.pad}});
    out.closeOnLeft = phoneOfTheNewestLooks;
    out.separator = phoneOfTheNewestLooks;
    out.title = byLook<Title>(look, {{os9, Title::pageCount}, {os16, Title::photoWithChevron}});
    out.barsFadeInOnOpening = byLook<bool>(look, {{os9, true}, {os18, false}});
    out.glassBottomBar = byLook<bool>(look, {{os9, false}, {os26, metrics.glassSystem}});
    // The island is tested first, so a device with both flags gets 92, not 84.
    out.topToolbarHeight = metrics.dynamicIsland ? 92 : metrics.iphoneX ? 84 : 64;
    const bool navigationBar = out.topBar == TopBar::navigationBar;
    // The centred title needs both the island and the navigation bar; a toolbar keeps it above the
    // bottom edge.
    out.titlePlacement = metrics.dynamicIsland && navigationBar ? TitlePlacement::barCentre : TitlePlacement::aboveBarBottom;
    out.titleBottomInset = metrics.dynamicIsland ? 8 : 12;
    return out;
}

}  // namespace velkaro
