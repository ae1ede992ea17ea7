#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/nowplaying/capsule_track_slider.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_playback.h"
#include "Velkaro/uikit/marquee_label.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"

#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The lock screen of os26 and later with a glass now-playing panel above the flashlight and camera buttons:
// artwork, title and album, a thin time slider between the elapsed and remaining time, favourite, backward,
// play, forward and the audio output. A short bar sits in the status bar under its right-hand icons.
class AudioPlayerLockScreenOS26SceneViewController : public SceneScreen<AudioPlayerLockScreenCue::Settings, NowPlayingLook> {
public:
    static inline const QString& sceneKey = scene_keys::audioPlayerLockScreen;

    std::shared_ptr<ui::Label> timeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Label> dateLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::VisualEffectView> leftGlassView = ui::make<ui::VisualEffectView>();
    std::shared_ptr<ui::VisualEffectView> rightGlassView = ui::make<ui::VisualEffectView>();
    std::shared_ptr<ui::ImageView> lightImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::ImageView> cameraImageView = ui::make<ui::ImageView>();
    std::shared_ptr<ui::View> topRightSlideView = ui::make<ui::View>();
    std::shared_ptr<ui::VisualEffectView> panelGlassView = ui::make<ui::VisualEffectView>();
    std::shared_ptr<ui::ImageView> songImageView = ui::make<ui::ImageView>();
    std::shared_ptr<MarqueeLabel> songLabel = ui::make<MarqueeLabel>();
    std::shared_ptr<MarqueeLabel> albumLabel = ui::make<MarqueeLabel>();
    std::shared_ptr<CapsuleTrackSlider> timeSlider = ui::make<CapsuleTrackSlider>();
    std::shared_ptr<ui::Label> currentTimeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Label> restTimeLabel = ui::make<ui::Label>();
    std::shared_ptr<ui::Button> favoriteButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> backwardButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> playButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> forwardButton = ui::make<ui::Button>();
    std::shared_ptr<ui::Button> audioOutputButton = ui::make<ui::Button>();
    ui::Color albumColor{142 / 255.0, 142 / 255.0, 147 / 255.0, 1};
    ui::Color timeTextColor{154 / 255.0, 153 / 255.0, 159 / 255.0, 1};
    NowPlayingPlayback playback;

    AudioPlayerLockScreenOS26SceneViewController();

    // Puts the short bar into the status bar under its signal and battery icons.
    void layoutTopRightSlideView();
    // Glass on a system of version 26 or later, else dark blur.
    void styleGlassViews();

    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void didPressBackward(ui::Control&) { playback.didPressBackward(); }
    void didPressForward(ui::Control&) { playback.didPressForward(); }
    void didPressPlay(ui::Control&) { playback.didPressPlay(); }
    void didChangeSeek(ui::Control&) { playback.didChangeSeek(); }

    // The picture "Audio Output" names: AirPods of a kind, else AirPlay.
    static QString audioOutputPictureName(std::optional<AudioPlayerLockScreenCue::AudioOutput> output);

protected:
    void play(const Step& step) override;

private:
    void buildPanel();
    // Backward and forward jump 15 and 30 seconds in a podcast, and show it.
    void showTransportImages(bool podcast);
    // A sound of ten minutes or more counts down through times wider than "00:00".
    void fitTimeLabelsToDuration();

    std::vector<ui::LayoutConstraintPtr> timeLabelWidths_;
};

}  // namespace velkaro
