/*
 * Gathers interleaved input into one queue per channel and gives the callback blocks of tapFrames
 * frames. start() sizes the queues from the input's format before the input can call tap(), which
 * splits the samples, hands on the full blocks and keeps the rest for its next call. stop() drops
 * that rest, so a new start begins with empty queues.
 */
#include "Velkaro/uikit/audio_recorder.h"

#include <QTextStream>

namespace velkaro {

const std::shared_ptr<AudioRecorder>& AudioRecorder::shared() {
    static const auto recorder = std::make_shared<AudioRecorder>(std::make_shared<media::DeviceAudioInput>());
    return recorder;
}

AudioRecorder::AudioRecorder(std::shared_ptr<media::AudioInput> input) : input_(std::move(input)) {}

bool AudioRecorder::hasInput() const {
    const QAudioFormat format = input_->format();
    return format.channelCount() >= 1 && format.sampleRate() > 0;
}

void AudioRecorder::setMicCallback(MicCallback callback) {
    std::lock_guard lock(callbackMutex_);
    micCallback_ = std::move(callback);
}

void AudioRecorder::start() {
    if (isRunning_ || !hasInput()) return;
    if (!isPrepared_) {
        channels_ = input_->format().channelCount();
        pending_.assign(channels_, {});
        isPrepared_ = true;
    }
    auto started = input_->start([this](const float* interleaved, std::size_t frames) { tap(interleaved, frames); });
    if (!started) {
        QTextStream(stdout) << "AudioRecorder: " << started.error() << Qt::endl;
        return;
    }
    isRunning_ = true;
}

void AudioRecorder::stop() {
    if (!isRunning_) return;
    input_->stop();
    for (auto& channel : pending_) channel.clear();
    isRunning_ = false;
}

void AudioRecorder::tap(const float* interleaved, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels_; ++channel) pending_[channel].push_back(interleaved[frame * channels_ + channel]);
    std::vector<const float*> channels(channels_);
    std::size_t offset = 0;
    // Held while the callback runs, so setMicCallback waits for the blocks being delivered and
    // must not be called from inside the callback.
    std::lock_guard lock(callbackMutex_);
    // The channels fill evenly, so the first stands for all. With 1500 frames waiting, one block
    // goes out and 476 stay; 600 more make 1076, and 52 stay.
    for (; pending_.front().size() - offset >= tapFrames; offset += tapFrames) {
        if (!micCallback_) continue;  // taken from the microphone and dropped
        for (int channel = 0; channel < channels_; ++channel) channels[channel] = pending_[channel].data() + offset;
        micCallback_(channels.data(), tapFrames);
    }
    for (auto& channel : pending_) channel.erase(channel.begin(), channel.begin() + offset);
}

}  // namespace velkaro
