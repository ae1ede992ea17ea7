/*
 * Keeps the sound, volume, playing flag and callbacks on the caller's side and hands the work on
 * the sound itself to player_, whose run() steps act on the ThreadSidePlayer. Playing, pausing and
 * seeking update the caller's side first, then run a step that leaves the backend alone while a
 * source still waits; playGivenSound catches up on playing once that source is given. Statuses,
 * durations and timer ticks come back through handlers set in the constructor and reach a callback
 * only while its owner lives.
 */
#include "Velkaro/uikit/audio_player.h"

namespace velkaro {

namespace {

using media::ThreadSidePlayer;

// A play() made while the source waited did not reach side.player, so the flag last stored by
// setIsPlaying decides here: playURL followed by pause leaves the sound silent.
void playGivenSound(ThreadSidePlayer& side) {
    if (side.playsWhenGiven) side.player.play();
}

}  // namespace

const std::shared_ptr<AudioPlayer>& AudioPlayer::shared() {
    static const auto player = std::make_shared<AudioPlayer>();
    return player;
}

AudioPlayer::AudioPlayer() : player_({.pictures = false, .whenGiven = playGivenSound, .tellsWithinCalls = true}) {
    // Linux has no shared audio session to put into play-and-record; the output simply mixes.
    player_.setVolume(volume_);
    // The last sound's statuses, while the next waits, are no longer ours: the player tells none.
    player_.statusHandler = [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) handleItemEnd();
    };
    player_.durationHandler = [this](qint64 milliseconds) {
        if (durationChangeCallback && ownerAlive()) durationChangeCallback(milliseconds / 1000.0);
    };
    timeTimer_ = foundation::Clock::shared().schedule(
        timeCallbackInterval,
        [this] {
            if (timeChangeCallback && ownerAlive()) timeChangeCallback(currentTime());
        },
        timeCallbackInterval);
}

AudioPlayer::~AudioPlayer() {
    // The timer and both handlers capture this, so they are cut off before the members go.
    timeTimer_->invalidate();
    player_.statusHandler = nullptr;
    player_.durationHandler = nullptr;
}

void AudioPlayer::setVolume(float volume) {
    volume_ = volume;
    player_.setVolume(volume);
}

bool AudioPlayer::isClaimedBy(const std::weak_ptr<const void>& owner) const {
    // Neither ordering before the other means the same control block, which still holds after the
    // owner has expired. hasOwner_ keeps an empty owner from matching an unclaimed player.
    return hasOwner_ && !owner_.owner_before(owner) && !owner.owner_before(owner_);
}

void AudioPlayer::claim(const std::weak_ptr<const void>& owner) {
    if (isClaimedBy(owner)) return;
    timeChangeCallback = nullptr;
    playStatusChangeCallback = nullptr;
    didEndCallback = nullptr;
    durationChangeCallback = nullptr;
    owner_ = owner;
    hasOwner_ = true;
}

bool AudioPlayer::ownerAlive() const { return !hasOwner_ || !owner_.expired(); }

double AudioPlayer::duration() const { return player_.state().duration / 1000.0; }

double AudioPlayer::currentTime() const { return player_.state().position / 1000.0; }

void AudioPlayer::seek(double seconds) {
    // Truncates to whole milliseconds: 1.2345 s becomes 1234.
    const auto milliseconds = static_cast<qint64>(seconds * 1000);
    player_.expectedState().position = milliseconds;
    player_.run([milliseconds](ThreadSidePlayer& side) {
        if (!side.sourceWaits()) side.player.setPosition(milliseconds);
    });
}

void AudioPlayer::setIsPlaying(bool playing) {
    isPlaying_ = playing;
    player_.run([playing](ThreadSidePlayer& side) { side.playsWhenGiven = playing; });
    if (playStatusChangeCallback && ownerAlive()) playStatusChangeCallback(playing);
}

void AudioPlayer::setItem(const QUrl& url) {
    item_ = url;
    player_.load(url);
}

void AudioPlayer::loadURL(const QUrl& url) {
    setItem(url);
    setIsPlaying(false);
}

void AudioPlayer::playURL(const QUrl& url) {
    if (!url.isLocalFile() || url.toLocalFile().isEmpty()) return;
    setItem(url);
    play();
}

void AudioPlayer::play() {
    setIsPlaying(true);
    player_.run([](ThreadSidePlayer& side) {
        if (!side.sourceWaits()) side.player.play();
    });
}

void AudioPlayer::pause() {
    setIsPlaying(false);
    player_.run([](ThreadSidePlayer& side) {
        if (!side.sourceWaits()) side.player.pause();
    });
}

void AudioPlayer::stop() {
    // Reported before setItem clears item_, so the status callback still finds the stopped sound
    // in playerItem().
    setIsPlaying(false);
    player_.run([](ThreadSidePlayer& side) {
        if (!side.sourceWaits()) side.player.pause();
    });
    setItem({});
}

void AudioPlayer::handleItemEnd() {
    if (enableRepeat) {
        player_.expectedState().position = 0;
        player_.run([](ThreadSidePlayer& side) {
            side.player.setPosition(0);
            side.player.play();
        });
    } else {
        // Comes before didEndCallback, so a sound started from that callback is not paused
        // afterwards.
        pause();
    }
    if (didEndCallback && ownerAlive()) didEndCallback();
}

}  // namespace velkaro
