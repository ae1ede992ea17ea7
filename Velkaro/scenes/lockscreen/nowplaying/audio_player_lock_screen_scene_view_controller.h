#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_playback.h"
#include "Velkaro/uikit/marquee_label.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The lock screen of the looks before os26 with a now-playing panel under the date: artwork, title and album,
// the output "iPhone", a time slider with elapsed and remaining time, backward, play and forward, and a volume
// slider. The playback is the shared now-playing one.
class AudioPlayerLockScreenSceneViewController : public SceneScreen<AudioPlayerLockScreenCue::Settings, NowPlayingLook> {
public:
    static inline const QString& sceneKey = scene_keys::audioPlayerLockScreen;

    std::shared_ptr<ui::ImageView> lockImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::Label> timeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Label> dateLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::ImageView> cameraImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::ImageView> lightImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::VisualEffectView> visualEffectView;
    std::shared_ptr<ui::VisualEffectView> vibrancyRootView;
    std::shared_ptr<MarqueeLabel> songLabel = ui::make<MarqueeLabel>();
    std::shared_ptr<MarqueeLabel> albumLabel = ui::make<MarqueeLabel>();
    std::shared_ptr<ui::ImageView> songImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::Slider> timeSlider = ui::make<ui::Slider>();
    std::shared_ptr<ui::ImageView> locationImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::Label> currentTimeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Label> restTimeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Button> backwardButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> playButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> forwardButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Slider> volumeSlider = ui::make<ui::Slider>();
    std::shared_ptr<ui::ImageView> lowVolumeImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::ImageView> highVolumeImageView = ui::make<ui::ImageView>();
    // The short bar at the top right of Face ID phones; none elsewhere.
    std::shared_ptr<ui::View> topRightBar;
    NowPlayingPlayback playback;

    AudioPlayerLockScreenSceneViewController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void didPressBackward(ui::Control&) { playback.didPressBackward(); }
    void didPressForward(ui::Control&) { playback.didPressForward(); }
    void didPressPlay(ui::Control&) { playback.didPressPlay(); }
    void didChangeSeek(ui::Control&) { playback.didChangeSeek(); }
    void didChangeVolume(ui::Control&) { playback.didChangeVolume(); }

protected:
    void play(const Step& step) override;

private:
    void buildPanel();
    // Backward and forward jump 15 and 30 seconds in a podcast, and show it.
    void showTransportImages(bool podcast);
};

}  // namespace velkaro
