#include "Velkaro/uikit/audio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace velkaro {

const std::shared_ptr<AudioPlayer>& AudioPlayer::shared() {
    static const auto player = std::make_shared<AudioPlayer>();
    return player;
}

AudioPlayer::AudioPlayer()
    : player_(std::make_unique<QMediaPlayer>()),
      output_(std::make_unique<QAudioOutput>()),
      source_(std::make_unique<media::MediaSourceGate>(*player_, [this] {
          if (isPlaying_) player_->play();
      })) {
    // Linux has no shared audio session to put into play-and-record; the output simply mixes.
    player_->setAudioOutput(output_.get());
    output_->setVolume(volume_);
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(), [this](QMediaPlayer::MediaStatus status) {
        // The last sound's statuses, while the next waits, are no longer ours.
        if (status == QMediaPlayer::EndOfMedia && !sourceWaits()) handleItemEnd();
    });
    QObject::connect(player_.get(), &QMediaPlayer::durationChanged, player_.get(), [this](qint64 milliseconds) {
        if (durationChangeCallback && ownerAlive() && !sourceWaits()) durationChangeCallback(milliseconds / 1000.0);
    });
    timeTimer_ = foundation::Clock::shared().schedule(
        timeCallbackInterval,
        [this] {
            if (timeChangeCallback && ownerAlive()) timeChangeCallback(currentTime());
        },
        timeCallbackInterval);
}

AudioPlayer::~AudioPlayer() {
    timeTimer_->invalidate();
    player_->disconnect();
}

void AudioPlayer::setVolume(float volume) {
    volume_ = volume;
    output_->setVolume(volume);
}

bool AudioPlayer::isClaimedBy(const std::weak_ptr<const void>& owner) const {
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

double AudioPlayer::duration() const { return sourceWaits() ? 0 : player_->duration() / 1000.0; }

double AudioPlayer::currentTime() const { return sourceWaits() ? 0 : player_->position() / 1000.0; }

void AudioPlayer::seek(double seconds) {
    if (!sourceWaits()) player_->setPosition(static_cast<qint64>(seconds * 1000));
}

void AudioPlayer::setIsPlaying(bool playing) {
    isPlaying_ = playing;
    if (playStatusChangeCallback && ownerAlive()) playStatusChangeCallback(playing);
}

void AudioPlayer::setItem(const QUrl& url) {
    item_ = url;
    source_->setSource(url);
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
    if (!sourceWaits()) player_->play();
}

void AudioPlayer::pause() {
    setIsPlaying(false);
    if (!sourceWaits()) player_->pause();
}

void AudioPlayer::stop() {
    setIsPlaying(false);
    if (!sourceWaits()) player_->pause();
    setItem({});
}

void AudioPlayer::handleItemEnd() {
    if (enableRepeat) {
        player_->setPosition(0);
        player_->play();
    } else {
        pause();
    }
    if (didEndCallback && ownerAlive()) didEndCallback();
}

}  // namespace velkaro
