/*
 * Moves one message's time from one of two sources: reports of the shared audio player when there
 * is a file, a repeating timer when there is none. setPlaying is the gate for both: it ignores a
 * repeated value, flips the flag, starts or pauses the source and then notifies. Ticks, reports
 * and seeks go through setCurrentTime, which notifies too. Callbacks hold the playback weakly, so
 * a pending one doesn't keep it alive.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_playback.h"

#include "Velkaro/uikit/audio_player.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"

#include <QUrl>

#include <cmath>

namespace velkaro {

namespace {

std::int64_t wholeSeconds(double seconds) { return static_cast<std::int64_t>(std::trunc(seconds)); }

QUrl soundUrl(const QString& file) { return QUrl::fromLocalFile(file); }

}  // namespace

std::shared_ptr<VoicemailPlayback> VoicemailPlayback::create() {
    return std::shared_ptr<VoicemailPlayback>(new VoicemailPlayback());
}

VoicemailPlayback::~VoicemailPlayback() {
    if (timer_) timer_->invalidate();
}

void VoicemailPlayback::notify() const {
    if (changed) changed();
}

void VoicemailPlayback::load(std::optional<QString> file) {
    // Runs while file_ still names the old sound, so pause can recognise that sound on the shared
    // player.
    reset();
    file_ = std::move(file);
    const auto& sounds = AudioPlayer::shared();
    if (file_) {
        sounds->loadURL(soundUrl(*file_));
    } else {
        sounds->stop();
    }
}

// Compares by URL, so two playbacks of the same file both count as owners.
bool VoicemailPlayback::ownsSharedSound() const {
    return file_ && AudioPlayer::shared()->playerItem() == soundUrl(*file_);
}

void VoicemailPlayback::setCurrentTime(double seconds) {
    currentTime_ = seconds;
    notify();
}

void VoicemailPlayback::setDuration(std::int64_t seconds) {
    duration_ = std::max<std::int64_t>(seconds, 0);
    notify();
}

void VoicemailPlayback::setPlaying(bool playing) {
    if (playing == isPlaying_) return;
    isPlaying_ = playing;
    playing ? start() : pause();
    notify();
}

void VoicemailPlayback::start() {
    const auto& sounds = AudioPlayer::shared();
    if (!file_) {
        // For a stated 5 seconds, 5.95 gives 6.05, cut to 6, and starts over; 5.5 carries on.
        if (wholeSeconds(currentTime_ + tickInterval) > duration_) currentTime_ = 0;
        const std::weak_ptr<VoicemailPlayback> weak = weak_from_this();
        timer_ = foundation::Clock::shared().schedule(
            tickInterval, foundation::guard(weak, [](VoicemailPlayback& playback) { playback.tick(); }), tickInterval);
        return;
    }
    if (!ownsSharedSound()) sounds->loadURL(soundUrl(*file_));
    // A sound rewinds earlier than a simulated run: at a stated 5 seconds, 4.95 already gives 5
    // and seeks back.
    if (wholeSeconds(currentTime_ + tickInterval) >= duration_) sounds->seek(0);
    sounds->claim(weak_from_this());
    const std::weak_ptr<VoicemailPlayback> weak = weak_from_this();
    // Reports reach the views on the main queue, and none once the playback is gone.
    sounds->timeChangeCallback = [weak](double seconds) {
        foundation::DispatchQueue::main().async(
            foundation::guard(weak, [seconds](VoicemailPlayback& playback) { playback.handleReportedTime(seconds); }));
    };
    sounds->didEndCallback = [weak] {
        foundation::DispatchQueue::main().async(foundation::guard(weak, [](VoicemailPlayback& playback) { playback.handleEnd(); }));
    };
    sounds->setIsPlaying(true);
    sounds->play();
}

void VoicemailPlayback::pause() {
    if (timer_) {
        timer_->invalidate();
        timer_ = nullptr;
    }
    if (ownsSharedSound()) AudioPlayer::shared()->pause();
}

void VoicemailPlayback::tick() {
    const double next = currentTime_ + tickInterval;
    if (wholeSeconds(next) > duration_) {
        setPlaying(false);
        return;
    }
    setCurrentTime(next);
}

void VoicemailPlayback::handleReportedTime(double seconds) {
    // A report queued before a pause can arrive after it, and is dropped here.
    if (isSeeking || !isPlaying_) return;
    setCurrentTime(seconds);
}

void VoicemailPlayback::handleEnd() {
    if (isSeeking) return;
    setPlaying(false);
    setCurrentTime(0);
    if (ownsSharedSound()) AudioPlayer::shared()->seek(0);
}

void VoicemailPlayback::seekTo(float value, float maximum) {
    // With 150 seconds the slider ends at 150.9, so 75.45 is half and lands on 75 seconds.
    const float fraction = maximum > 0 ? value / maximum : 0.0f;
    setCurrentTime(static_cast<double>(fraction) * static_cast<double>(duration_));
    if (ownsSharedSound()) AudioPlayer::shared()->seek(currentTime_);
}

void VoicemailPlayback::reset() {
    setPlaying(false);
    setCurrentTime(0);
}

}  // namespace velkaro
