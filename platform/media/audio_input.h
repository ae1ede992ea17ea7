#pragma once

#include "platform/foundation/clock.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <vector>

class QAudioDecoder;
class QAudioSource;
class QIODevice;

namespace media {

// Interleaved 32-bit float samples in the input's format.
using SampleHandler = std::function<void(const float* interleaved, std::size_t frames)>;

// Where recorded sound comes from: a microphone, or a stand-in that plays a file's samples as if
// they were heard (a machine without an input device, headless runs).
class AudioInput {
public:
    virtual ~AudioInput() = default;
    // Channel count and sample rate; a format without channels or rate means no input.
    virtual QAudioFormat format() const = 0;
    // Samples go to handler until stop(); delivered on the main thread.
    virtual std::expected<void, QString> start(SampleHandler handler) = 0;
    virtual void stop() = 0;
};

// The machine's default microphone through QtMultimedia; no device gives an empty format.
class DeviceAudioInput : public AudioInput {
public:
    explicit DeviceAudioInput(QAudioDevice device = {});
    ~DeviceAudioInput() override;

    QAudioFormat format() const override;
    std::expected<void, QString> start(SampleHandler handler) override;
    void stop() override;

private:
    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
};

// The stand-in inputs' sound: mono float at 44,100 Hz, delivered in blocks at the pace of foundation::Clock.
inline constexpr int standInSampleRate = 44100;
inline constexpr std::size_t standInBlockFrames = 1024;
QAudioFormat standInFormat();

// A sound file decoded by QtMultimedia to mono float at 44,100 Hz and delivered at the pace of
// foundation::Clock in blocks of `blockFrames`, from the start again after its end.
class FileAudioInput : public AudioInput {
public:
    static constexpr int sampleRate = standInSampleRate;
    static constexpr std::size_t blockFrames = standInBlockFrames;

    explicit FileAudioInput(QString path);
    ~FileAudioInput() override;

    QAudioFormat format() const override;
    std::expected<void, QString> start(SampleHandler handler) override;
    void stop() override;
    // True once the whole file has been decoded (or decoding failed).
    bool isDecoded() const { return decoded_; }
    std::size_t decodedFrames() const { return samples_.size(); }

private:
    void deliverBlock();

    QString path_;
    std::unique_ptr<QAudioDecoder> decoder_;
    std::vector<float> samples_;
    bool decoded_ = false;
    std::size_t position_ = 0;
    SampleHandler handler_;
    foundation::TimerPtr timer_;
};

// What a machine without a microphone hears: silence, or a steady sine tone (to check a recording's
// sound end to end), in the stand-in format.
class GeneratedAudioInput : public AudioInput {
public:
    enum class Sound { silence, tone };
    static constexpr double toneFrequency = 441;
    static constexpr float toneAmplitude = 0.5f;

    explicit GeneratedAudioInput(Sound sound) : sound_(sound) {}
    ~GeneratedAudioInput() override;

    QAudioFormat format() const override { return standInFormat(); }
    std::expected<void, QString> start(SampleHandler handler) override;
    void stop() override;

private:
    void deliverBlock();

    Sound sound_;
    std::size_t position_ = 0;
    SampleHandler handler_;
    foundation::TimerPtr timer_;
};

// What recordings hear: the default microphone, or silence on a machine without one.
std::shared_ptr<AudioInput> recordingAudioInput();

// A sample of a raw buffer in `format`, from -1 to 1.
float normalizedSample(const char* data, const QAudioFormat& format);

}  // namespace media
