#pragma once

#include "Velkaro/engine/microphone_recorder.h"
#include "platform/media/audio_input.h"

#include <QAudioFormat>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velkaro {

// Keeps the microphone running while a scene wants it and hands its samples, per channel in
// blocks of 1,024 frames, to an optional callback.
class AudioRecorder : public MicrophoneRecorder {
public:
    static constexpr std::uint32_t tapFrames = 1024;
    using MicCallback = std::function<void(const float* const* channels, std::uint32_t frames)>;

    // Listens to the machine's default microphone.
    static const std::shared_ptr<AudioRecorder>& shared();
    explicit AudioRecorder(std::shared_ptr<media::AudioInput> input);

    bool isPrepared() const { return isPrepared_; }
    bool isRunning() const override { return isRunning_; }
    // Kept for callers; the recorder does not apply it.
    float volume = 1.0f;

    QAudioFormat micFormat() const { return input_->format(); }
    bool hasInput() const;
    void setMicCallback(MicCallback callback);

    // Nothing when already running or without an input; a failing start is printed, not reported.
    void start() override;
    void stop() override;

private:
    void tap(const float* interleaved, std::size_t frames);

    std::shared_ptr<media::AudioInput> input_;
    bool isPrepared_ = false;
    bool isRunning_ = false;
    int channels_ = 0;
    // Deinterleaved samples waiting for a full block.
    std::vector<std::vector<float>> pending_;
    std::mutex callbackMutex_;
    MicCallback micCallback_;
};

}  // namespace velkaro
