/*
 * Plays a now-playing cue in one of two ways, chosen at set-up: through the audio player when the
 * sound path names a file, otherwise by a repeating timer that imitates playback over a given
 * duration. Both report through the same update of slider and time labels, and both finish by
 * calling the step's end function. The time slider holds a fraction from 0 to 1 and is also the
 * store of the position, which is read back from it times the duration. Set-up has to come before
 * the button handlers, as it picks the way and binds the callbacks to the step.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_playback.h"

#include "Velkaro/uikit/audio_player.h"
#include "platform/media/sound_length.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>

#include <cmath>

namespace velkaro {

namespace {

const QString remainingPrefix = QStringLiteral("-");
// Beyond this a count of whole seconds no longer fits 64 bits.
constexpr double largestFormattedSeconds = 9.0e18;

// The sound's length from its file's header, mapped rather than read so that a long file costs nothing.
std::optional<double> headerLength(const QString& path) {
    QFile file(path);
    // An empty file has nothing to map, so it counts as having no known length.
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return std::nullopt;
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) return std::nullopt;
    // The byte array only refers to the mapped memory, so the file may be unmapped only after the
    // length has been worked out.
    const auto length = media::soundLengthSeconds(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()));
    file.unmap(const_cast<uchar*>(mapped));
    return length;
}

}  // namespace

QString formatPlaybackTime(double x) {
    // This test has to precede the cast below, because converting a double that is not finite or
    // does not fit to an integer is undefined.
    if (!std::isfinite(x) || x + 0.5 >= largestFormattedSeconds) return QStringLiteral("0:00");
    // A position a little past the end would otherwise read as a negative time.
    const qint64 s = std::max<qint64>(0, static_cast<qint64>(x + 0.5));
    if (s < 3600) return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    // 3725 s gives 1 hour, 62 - 60 = 2 minutes and 5 seconds: "1:02:05".
    const qint64 hours = s / 3600;
    return QString::asprintf("%lld:%02lld:%02lld", hours, s / 60 - 60 * hours, s % 60);
}

double playbackTimeLabelWidth(const ui::Font& font, double duration) {
    QString longest = remainingPrefix + formatPlaybackTime(duration);
    // Every digit as a zero: the width then holds whatever time the sound counts down through.
    for (QChar& character : longest) {
        if (character.isDigit()) character = u'0';
    }
    const QFontMetricsF metrics(font.qFont(), ui::textLayoutDevice());
    return std::ceil(std::max(metrics.horizontalAdvance(QStringLiteral("00:00")), metrics.horizontalAdvance(longest)));
}

std::optional<double> durationInSeconds(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const double seconds = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
    return seconds;
}

NowPlayingPlayback::NowPlayingPlayback(NowPlayingControls controls, std::shared_ptr<AudioPlayer> audio)
    : controls_(std::move(controls)), audio_(std::move(audio)) {}

// Readies one step and may be called again on the same object for the next. The duration carries
// over: if the text is absent or not a duration, the previous one stays unless a sound replaces
// it.
void NowPlayingPlayback::setUp(const Setup& setup, const foundation::LifetimeToken& step, const std::weak_ptr<const void>& owner,
                               std::function<void()> endStep) {
    step_ = step;
    // Once the step is over the bound function does nothing, so a late end from the timer or the
    // player is harmless to the next step.
    endStep_ = foundation::bound(step, std::move(endStep));
    bool loaded = false;
    if (setup.soundPath && !setup.soundPath->isEmpty() && QFileInfo(*setup.soundPath).isFile()) {
        audio_->claim(owner);
        audio_->loadURL(QUrl::fromLocalFile(*setup.soundPath));
        loaded = true;
    }
    if (setup.durationText)
        if (const auto seconds = durationInSeconds(*setup.durationText)) audioDuration_ = *seconds;
    useAudioFile_ = loaded;
    if (loaded) {
        // The sound's own length replaces one given as text: with a 1.3 s file and "500" the
        // duration is 1.3.
        audioDuration_ = audio_->duration();
        // The player learns the length only once it has read the file; the file's header tells it now.
        if (audioDuration_ <= 0)
            if (const auto length = headerLength(*setup.soundPath)) audioDuration_ = *length;
        audio_->timeChangeCallback = foundation::bound(step, [this](double seconds) { updatePlaybackTime(seconds); });
        audio_->playStatusChangeCallback = foundation::bound(step, [this](bool playing) { controls_.playButton->setSelected(playing); });
        // Captures a copy of the end function, already bound to this step, so a later set-up does
        // not change what this callback ends.
        audio_->didEndCallback = [end = endStep_] { end(); };
        // The file's length arrives once it is read.
        audio_->durationChangeCallback = foundation::bound(step, [this](double seconds) {
            audioDuration_ = seconds;
            showTotal();
        });
    }
    if (controls_.volumeSlider) controls_.volumeSlider->setValue(loaded ? audio_->volume() : 1.0);
    showTotal();
}

void NowPlayingPlayback::showTotal() {
    controls_.restTimeLabel->setText(remainingPrefix + formatPlaybackTime(audioDuration_));
    podcastMode_ = audioDuration_ > podcastThreshold;
    if (podcastModeChanged) podcastModeChanged(podcastMode_);
}

void NowPlayingPlayback::didPressPlay() {
    if (useAudioFile_) {
        if (audio_->isPlaying())
            audio_->pause();
        else
            audio_->play();
        return;
    }
    if (fakeTimer_) {
        stopFakeTimer();
        controls_.playButton->setSelected(false);
        return;
    }
    startTimerDate_ = foundation::Clock::shared().now();
    startTimerTime_ = position();
    // The interval is both the first delay and the repeat, so the first tick comes 0.1 s after the
    // press.
    fakeTimer_ = foundation::Clock::shared().schedule(fakeTimerInterval, [this] { fakeTimerCall(); }, step_, fakeTimerInterval);
    controls_.playButton->setSelected(true);
}

void NowPlayingPlayback::stopFakeTimer() {
    // The field is emptied before the timer is invalidated, which makes a second call do nothing
    // and has the imitation count as stopped at once.
    if (const auto timer = std::exchange(fakeTimer_, nullptr)) timer->invalidate();
}

void NowPlayingPlayback::fakeTimerCall() {
    // The position comes from the clock and not from adding 0.1 per tick, so late ticks do not add
    // up to an error.
    const double t = startTimerTime_ + foundation::Clock::shared().now() - startTimerDate_;
    updatePlaybackTime(t);
    if (t < audioDuration_) return;
    // The timer stops before the step is ended, so no further tick can end it a second time.
    stopFakeTimer();
    controls_.playButton->setSelected(false);
    if (endStep_) endStep_();
}

void NowPlayingPlayback::seekSound(double seconds) { audio_->seek(seconds); }

void NowPlayingPlayback::restartImitationAt(double seconds) {
    // Start time and start position move together, so a running timer carries on from the new
    // position at its next tick.
    startTimerDate_ = foundation::Clock::shared().now();
    startTimerTime_ = seconds;
    updatePlaybackTime(startTimerTime_);
}

void NowPlayingPlayback::didChangeSeek() {
    if (useAudioFile_)
        seekSound(position());
    else
        restartImitationAt(position());
}

void NowPlayingPlayback::didPressBackward() {
    // In a 600 s podcast, 100 s goes back to 85, while 10 s would give -5 and stops at 0.
    const double target = podcastMode_ ? std::max(0.0, position() - podcastBackwardJump) : 0.0;
    if (useAudioFile_) return seekSound(target);
    restartImitationAt(target);
}

void NowPlayingPlayback::didPressForward() {
    const double target = podcastMode_ ? std::min(audioDuration_, position() + podcastForwardJump) : audioDuration_;
    if (useAudioFile_) return seekSound(target);
    restartImitationAt(target);
}

void NowPlayingPlayback::didChangeVolume() {
    if (useAudioFile_ && controls_.volumeSlider) audio_->setVolume(static_cast<float>(controls_.volumeSlider->value()));
}

void NowPlayingPlayback::updatePlaybackTime(double t) {
    // A zero duration stands the slider at its start rather than dividing by it.
    controls_.timeSlider->setValue(audioDuration_ > 0 ? t / audioDuration_ : 0.0);
    controls_.currentTimeLabel->setText(formatPlaybackTime(t));
    controls_.restTimeLabel->setText(remainingPrefix + formatPlaybackTime(audioDuration_ - t));
}

}  // namespace velkaro
