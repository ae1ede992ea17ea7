/*
 * Settles by device what the running system draws, and by look alone how a message opens, how
 * closed rows appear and whether the tab bar is white.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

using enum Appearance;

}  // namespace

VoicemailMetrics VoicemailMetrics::forDevice(const ui::Device& device) {
    return {.systemDrawsGlass = device.isSystemVersionAtLeast(26), .statusStripAboveApp = !DeviceFamily(device.profile()).isIphoneX()};
}

VoicemailLook VoicemailLook::forLook(Appearance look, const VoicemailMetrics&, const VoicemailCue::Settings&) {
    using enum Opening;
    VoicemailLook style;
    // An entry holds from its look until the next entry, so os16 still gets inPlace and os18 still
    // gets player.
    style.opening = byLook<Opening>(look, {{os9, inPlace}, {os17, player}, {os26, player26}});
    style.closedRowsShowPhoto = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.whiteTabBar = byLook<bool>(look, {{os9, true}, {os26, false}});
    return style;
}

}  // namespace velkaro
