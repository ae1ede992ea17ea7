/*
 * Derives a card's measurements from the device: its shape sets the two offsets, and the running
 * system decides the glass. The look itself is empty, whatever it is asked for.
 */
#include "Velkaro/scenes/phone/card/contact_card_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

ContactCardMetrics ContactCardMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.buttonTopInset = family.isIphoneLegacy() ? 20.0 : 0.0,
            .compactHeaderOffset = family.isIphoneX() ? -200.0 : -220.0,
            .systemDrawsGlass = device.isSystemVersionAtLeast(26)};
}

ContactCardLook ContactCardLook::forLook(Appearance, const ContactCardMetrics&, const ContactCardCue::Settings&) { return {}; }

}  // namespace velkaro
