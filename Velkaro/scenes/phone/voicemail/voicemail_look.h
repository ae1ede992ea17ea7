#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// What the running system draws for the voicemail screens.
struct VoicemailMetrics {
    // From the system 26 on the os26 player has its call button in the bar and its capsule buttons.
    bool systemDrawsGlass = false;
    // A phone without the notch keeps a strip for the status bar above the app.
    bool statusStripAboveApp = false;

    static VoicemailMetrics forDevice(const ui::Device& device);
};

// The voicemail screen in a look.
struct VoicemailLook {
    using Metrics = VoicemailMetrics;

    // How a message opens: in place in its row up to os16, on the one-row player in os17 and os18,
    // on the os26 player from os26 on.
    enum class Opening { inPlace, player, player26 };
    Opening opening = Opening::inPlace;
    // From os26 on a closed row shows the caller's picture and the transcript's start.
    bool closedRowsShowPhoto = false;
    // Before os26 the tab bar is drawn on white.
    bool whiteTabBar = true;

    static VoicemailLook forLook(Appearance look, const VoicemailMetrics& metrics, const VoicemailCue::Settings& settings);
};

// What the voicemail list and the players it opens draw with: the screen's look as it is now, the
// look's rows, the running system and the player's calibration colour.
struct VoicemailListLook {
    const ScreenLookSource* looks = nullptr;
    VoicemailLook look;
    VoicemailMetrics metrics;
    ui::Color calibrationColor;
};

}  // namespace velkaro
