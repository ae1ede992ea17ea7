/*
 * Turns a look or a device into the plain values the now-playing screens are drawn from. Each
 * table lists the looks at which a value changes, and a row holds until the next one, so os18
 * takes os10's clock weight. Putting the pictures on the skip buttons goes through the same
 * tables, except for podcasts.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/controls/button.h"
#include "Velkaro/cues/device_family.h"
#include "platform/ui/values/device.h"

namespace velkaro {

NowPlayingLook NowPlayingLook::forLook(Appearance look) {
    NowPlayingLook rows;
    rows.os26Screen = byLook<bool>(look, {{Appearance::os9, false}, {Appearance::os26, true}});
    rows.clockWeight = byLook<ui::FontWeight>(look, {{Appearance::os9, ui::FontWeight::UltraLight}, {Appearance::os10, ui::FontWeight::Thin}});
    rows.dateSize = byLook<double>(look, {{Appearance::os9, 18}, {Appearance::os10, 24}});
    rows.backwardPicture = byLook<QString>(
        look, {{Appearance::os9, QStringLiteral("audio_player_backward")}, {Appearance::os26, QStringLiteral("ios26_lockscreenaudio_previous")}});
    rows.forwardPicture = byLook<QString>(
        look, {{Appearance::os9, QStringLiteral("audio_player_forward")}, {Appearance::os26, QStringLiteral("ios26_lockscreenaudio_next")}});
    return rows;
}

NowPlayingDevice NowPlayingDevice::forDevice(const ui::Device& device) {
    return {.runsGlassSystem = device.isSystemVersionAtLeast(26), .notchedPhone = DeviceFamily(device.profile()).isIphoneX()};
}

void showTransportPictures(const ScreenLook& look, ui::Button& backward, ui::Button& forward, bool podcast) {
    const NowPlayingLook rows = NowPlayingLook::forLook(look.look());
    // The podcast choice comes before the look's row, so at os26 a podcast still gets the podcast
    // pictures and not the os26 ones.
    backward.setImage(look.picture(podcast ? NowPlayingLook::podcastBackwardPicture : rows.backwardPicture), ui::ControlStateNormal);
    forward.setImage(look.picture(podcast ? NowPlayingLook::podcastForwardPicture : rows.forwardPicture), ui::ControlStateNormal);
}

}  // namespace velkaro
