#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// Where a contact card's pieces stand on the device, and what the running system draws.
struct ContactCardMetrics {
    // The back and edit buttons sit this far below the safe area: 20 on the phones of the oldest shape.
    double buttonTopInset = 0;
    // The classic card's compact header shows once the card scrolls above this offset.
    double compactHeaderOffset = -220;
    // From the system 26 on the newer cards' glass and their table's own top fade.
    bool systemDrawsGlass = false;

    static ContactCardMetrics forDevice(const ui::Device& device);
};

// The contact card in a look. Each card class serves one look range, which the cue's scene key picks,
// and draws the same in all of it: the look holds nothing of its own.
struct ContactCardLook {
    using Metrics = ContactCardMetrics;

    static ContactCardLook forLook(Appearance look, const ContactCardMetrics& metrics, const ContactCardCue::Settings& settings);
};

// What a card shows a step with: the cue's settings, the screen's look, the device and whether the
// player hides the screens' texts.
struct ContactCardStep {
    const ContactCardCue::Settings& settings;
    const ScreenLook& screenLook;
    const ContactCardMetrics& metrics;
    bool hidesTexts = false;
};

}  // namespace velkaro
