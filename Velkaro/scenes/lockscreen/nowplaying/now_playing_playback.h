#pragma once

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/values/font.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class AudioPlayer;

// "m:ss", or "h:mm:ss" from an hour on, of x seconds rounded to the nearest second; "0:00" for what is not a
// finite number of seconds that fits the count.
QString formatPlaybackTime(double x);
// The width both time labels of the os26 widget share, rounded up to a whole point: that of "00:00" in the
// font, or of the longest remaining time a sound of that many seconds shows when it is wider.
double playbackTimeLabelWidth(const ui::Font& font, double duration);

// The seconds of a "Duration in seconds" text: a finite, non-negative number in C-locale notation with nothing
// around it; none otherwise.
std::optional<double> durationInSeconds(const QString& text);

// The controls a now-playing widget drives; the volume slider only before os26.
struct NowPlayingControls {
    std::shared_ptr<ui::Slider> timeSlider;
    std::shared_ptr<ui::Label> currentTimeLabel;
    std::shared_ptr<ui::Label> restTimeLabel;
    std::shared_ptr<ui::Button> playButton;
    std::shared_ptr<ui::Slider> volumeSlider;
};

// The playback both now-playing lock screens share: the cue's sound on the shared audio player, or an imitated
// playback over a duration on a 0.1 s timer; either, played to its end, ends the step once. Whatever still
// runs after its step (the sound plays on) ends nothing.
class NowPlayingPlayback {
public:
    static constexpr double podcastThreshold = 300;
    static constexpr double fakeTimerInterval = 0.1;
    static constexpr double podcastBackwardJump = 15;
    static constexpr double podcastForwardJump = 30;

    NowPlayingPlayback(NowPlayingControls controls, std::shared_ptr<AudioPlayer> audio);
    ~NowPlayingPlayback() { stopFakeTimer(); }
    NowPlayingPlayback(const NowPlayingPlayback&) = delete;
    NowPlayingPlayback& operator=(const NowPlayingPlayback&) = delete;

    struct Setup {
        std::optional<QString> soundPath{};   // "Playing Audio"'s file, when the setting names one
        std::optional<QString> durationText{};  // "Duration in seconds"
    };
    // Loads the step's sound (not playing) or readies the imitation; endStep ends the step while `step` lasts,
    // and owner is who the shared player's callbacks belong to.
    void setUp(const Setup& setup, const foundation::LifetimeToken& step, const std::weak_ptr<const void>& owner,
               std::function<void()> endStep);

    void didPressPlay();
    void didPressBackward();
    void didPressForward();
    void didChangeSeek();
    void didChangeVolume();
    void fakeTimerCall();
    void updatePlaybackTime(double t);
    // Stops the imitated playback where it stands.
    void stopFakeTimer();

    // Told the podcast mode each time the total is shown: at set-up, and again when a sound's length arrives.
    std::function<void(bool podcast)> podcastModeChanged;

    bool useAudioFile() const { return useAudioFile_; }
    double audioDuration() const { return audioDuration_; }
    bool podcastMode() const { return podcastMode_; }
    bool isImitating() const { return fakeTimer_ != nullptr; }

private:
    double position() const { return controls_.timeSlider->value() * audioDuration_; }
    void seekSound(double seconds);
    void restartImitationAt(double seconds);
    void showTotal();

    NowPlayingControls controls_;
    std::shared_ptr<AudioPlayer> audio_;
    std::function<void()> endStep_;
    foundation::LifetimeToken step_;
    bool useAudioFile_ = false;
    double audioDuration_ = 0;
    bool podcastMode_ = false;
    foundation::TimerPtr fakeTimer_;
    double startTimerDate_ = foundation::Clock::shared().now();
    double startTimerTime_ = 0;
};

}  // namespace velkaro
