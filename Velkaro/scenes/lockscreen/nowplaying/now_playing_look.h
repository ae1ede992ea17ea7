#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/font.h"

#include <QString>

namespace ui {
class Button;
}

namespace velkaro {

class ScreenLook;

// What the now-playing lock screens draw differently by look: the classic screen's clock, the os26
// screen's glass, and the pictures of the skip buttons both show.
struct NowPlayingLook {
    // The os26 screen from os26 on; every earlier look has the classic one.
    bool os26Screen = false;
    ui::FontWeight clockWeight = ui::FontWeight::Thin;
    double dateSize = 24;
    // The skip buttons' pictures for music; a podcast skips by time on every look.
    QString backwardPicture, forwardPicture;

    static inline const QString podcastBackwardPicture = QStringLiteral("audio_player_backward_podcast");
    static inline const QString podcastForwardPicture = QStringLiteral("audio_player_forward_podcast");

    static NowPlayingLook forLook(Appearance look);
    static NowPlayingLook forLook(Appearance look, const ScreenMetrics&, const AudioPlayerLockScreenCue::Settings&) { return forLook(look); }
};

// The system the player runs on: the glass of the os26 look needs os26 itself.
struct NowPlayingDevice {
    bool runsGlassSystem = false;
    // A notched phone shows the short bar under the status bar's right icons.
    bool notchedPhone = false;
    static NowPlayingDevice forDevice(const ui::Device& device);
};

// The skip buttons' pictures of the look, for music or for a podcast.
void showTransportPictures(const ScreenLook& look, ui::Button& backward, ui::Button& forward, bool podcast);

}  // namespace velkaro
