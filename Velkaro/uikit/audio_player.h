#pragma once

#include "platform/foundation/clock.h"
#include "platform/media/threaded_media_player.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace velkaro {

// The one sound player the scene screens share: one sound at a time, an optional endless repeat,
// a reported playing flag, a time callback ten times a second and an end callback. Loading returns
// at once; the duration arrives through durationChangeCallback. The sound plays on a thread of its own,
// so a decoder caught taking a sound never holds up the caller; the times are the player's last told.
class AudioPlayer {
public:
    static constexpr double timeCallbackInterval = 0.1;

    static const std::shared_ptr<AudioPlayer>& shared();
    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool enableRepeat = false;
    float volume() const { return volume_; }
    void setVolume(float volume);

    // The screen the callbacks belong to. Claiming for another owner clears the former owner's
    // callbacks, and none runs once its owner is gone.
    void claim(const std::weak_ptr<const void>& owner);
    // True while owner holds the player's last claim.
    bool isClaimedBy(const std::weak_ptr<const void>& owner) const;
    std::function<void(double seconds)> timeChangeCallback;
    std::function<void(bool playing)> playStatusChangeCallback;
    std::function<void()> didEndCallback;
    std::function<void(double seconds)> durationChangeCallback;

    // The current sound; empty when there is none.
    QUrl playerItem() const { return item_; }
    // Seconds; 0 until known.
    double duration() const;
    double currentTime() const;
    void seek(double seconds);

    bool isPlaying() const { return isPlaying_; }
    // Reports every assignment, also of an unchanged value.
    void setIsPlaying(bool playing);

    // Makes the URL the current sound, not playing.
    void loadURL(const QUrl& url);
    // A local file only (anything else leaves everything as it was): makes it current and plays.
    void playURL(const QUrl& url);
    void play();
    void pause();
    // Not playing, and no current sound.
    void stop();
    // The current sound played to its end: repeats, or stops and reports the end once.
    void handleItemEnd();

private:
    bool ownerAlive() const;
    void setItem(const QUrl& url);

    // A new sound reaches the backend only once the last one has loaded; while one waits the playing
    // flag alone says what to do once it is given.
    media::ThreadedMediaPlayer player_;
    QUrl item_;
    float volume_ = 1.0f;
    bool isPlaying_ = false;
    bool hasOwner_ = false;
    std::weak_ptr<const void> owner_;
    foundation::TimerPtr timeTimer_;
};

}  // namespace velkaro
