/*
 * Feeds blocks of interleaved float samples to a handler from a microphone, a decoded file or a
 * generator. The microphone pushes samples whenever its stream has bytes, converting them through
 * normalizedSample when the device doesn't record floats. The file and generated inputs are paced
 * by a repeating timer on the shared clock, whose callback fills one block from position_ and
 * hands it on. Their start() calls stop() first, so a restart leaves one timer running, and each
 * destructor stops its input because the callbacks capture this.
 */
#include "platform/media/audio_input.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSource>
#include <QMediaDevices>
#include <QUrl>

#include <cmath>
#include <cstring>
#include <numbers>

namespace media {

// The wider formats are copied out with memcpy because a raw byte pointer need not be aligned for
// them. Dividing by the magnitude of the lowest value maps that value to exactly -1 and the
// highest to just about 1.
float normalizedSample(const char* data, const QAudioFormat& format) {
    switch (format.sampleFormat()) {
    // Unsigned samples rest at 128, so 192 gives (192 - 128) / 128 = 0.5. The cast keeps bytes
    // above 127 from reading as negative where char is signed.
    case QAudioFormat::UInt8: return (static_cast<unsigned char>(*data) - 128) / 128.0f;
    case QAudioFormat::Int16: {
        qint16 value;
        std::memcpy(&value, data, sizeof value);
        return value / 32768.0f;
    }
    case QAudioFormat::Int32: {
        qint32 value;
        std::memcpy(&value, data, sizeof value);
        // Divided as a double, since a float can't hold every 32-bit integer; rounding happens
        // once, at the end.
        return static_cast<float>(value / 2147483648.0);
    }
    case QAudioFormat::Float: {
        float value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    default: return 0;
    }
}

DeviceAudioInput::DeviceAudioInput(QAudioDevice device)
    : device_(device.isNull() ? QMediaDevices::defaultAudioInput() : std::move(device)) {}

DeviceAudioInput::~DeviceAudioInput() { stop(); }

QAudioFormat DeviceAudioInput::format() const {
    if (device_.isNull()) return {};
    QAudioFormat format = device_.preferredFormat();
    // Only the sample type changes. Channel count and rate stay the device's own, so they also
    // hold when start() falls back to the preferred format.
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

std::expected<void, QString> DeviceAudioInput::start(SampleHandler handler) {
    if (device_.isNull()) return std::unexpected(QStringLiteral("No audio input device."));
    const QAudioFormat wanted = format();
    // Not every device records floats; the device's own format is converted here instead.
    const QAudioFormat recorded = device_.isFormatSupported(wanted) ? wanted : device_.preferredFormat();
    source_ = std::make_unique<QAudioSource>(device_, recorded);
    QIODevice* stream = source_->start();
    if (!stream) {
        source_.reset();
        return std::unexpected(QStringLiteral("The audio input device could not be started."));
    }
    // The stream is also the connection's context, so the lambda is disconnected when the stream
    // is destroyed. The recorded format is captured by value because the bytes must be read as
    // they were recorded.
    QObject::connect(stream, &QIODevice::readyRead, stream, [stream, recorded, handler = std::move(handler)] {
        const QByteArray bytes = stream->readAll();
        const int bytesPerSample = recorded.bytesPerSample();
        const int channels = recorded.channelCount();
        if (bytesPerSample <= 0 || channels <= 0) return;
        // With 16-bit stereo a frame is 4 bytes, so 400 bytes give 100 frames and 200 floats.
        const std::size_t frames = bytes.size() / (bytesPerSample * channels);
        std::vector<float> samples(frames * channels);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = normalizedSample(bytes.constData() + i * bytesPerSample, recorded);
        if (frames) handler(samples.data(), frames);
    });
    return {};
}

void DeviceAudioInput::stop() {
    if (!source_) return;
    source_->stop();
    source_.reset();
}

FileAudioInput::FileAudioInput(QString path) : path_(std::move(path)) {}

FileAudioInput::~FileAudioInput() { stop(); }

QAudioFormat standInFormat() {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(standInSampleRate);
    return format;
}

QAudioFormat FileAudioInput::format() const { return standInFormat(); }

std::expected<void, QString> FileAudioInput::start(SampleHandler handler) {
    stop();
    handler_ = std::move(handler);
    // The decoder and its samples outlive stop(), so a later start() decodes nothing again and
    // goes on from position_.
    if (!decoder_) {
        // Decoding runs alongside; blocks go out as soon as there are samples for them.
        decoder_ = std::make_unique<QAudioDecoder>();
        decoder_->setAudioFormat(format());
        decoder_->setSource(QUrl::fromLocalFile(path_));
        QAudioDecoder* decoder = decoder_.get();
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this, decoder] {
            const QAudioBuffer buffer = decoder->read();
            const float* data = buffer.constData<float>();
            if (data && buffer.format().sampleFormat() == QAudioFormat::Float)
                samples_.insert(samples_.end(), data, data + buffer.frameCount() * buffer.format().channelCount());
        });
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this] { decoded_ = true; });
        // An error ends decoding too, after start() has already returned success. What was decoded
        // before it still plays.
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                         [this](QAudioDecoder::Error) { decoded_ = true; });
        decoder_->start();
    }
    // A block lasts 1024 / 44100 s, about 23 ms, which is both the first delay and the repeat
    // interval.
    timer_ = foundation::Clock::shared().schedule(
        double(blockFrames) / sampleRate, [this] { deliverBlock(); }, double(blockFrames) / sampleRate);
    return {};
}

void FileAudioInput::deliverBlock() {
    if (!handler_) return;
    // Until a full block is decoded (or the file ends short of one) the microphone stays quiet.
    if (!decoded_ && samples_.size() < position_ + blockFrames) return;
    // Reached with no samples when decoding failed or the file held none; the loop below would
    // otherwise read from an empty vector.
    if (samples_.empty()) return;
    std::vector<float> block(blockFrames);
    for (float& sample : block) {
        // Wraps only once decoding has ended, as the check above holds back short blocks until
        // then. With 1536 samples the second block takes the last 512 and then the first 512.
        if (position_ >= samples_.size()) position_ = 0;
        sample = samples_[position_++];
    }
    handler_(block.data(), blockFrames);
}

void FileAudioInput::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    // With the handler cleared, deliverBlock() returns at its first check.
    handler_ = nullptr;
}

GeneratedAudioInput::~GeneratedAudioInput() { stop(); }

std::expected<void, QString> GeneratedAudioInput::start(SampleHandler handler) {
    stop();
    handler_ = std::move(handler);
    constexpr double blockSeconds = double(standInBlockFrames) / standInSampleRate;
    timer_ = foundation::Clock::shared().schedule(blockSeconds, [this] { deliverBlock(); }, blockSeconds);
    return {};
}

void GeneratedAudioInput::deliverBlock() {
    if (!handler_) return;
    std::vector<float> block(standInBlockFrames, 0.0f);
    if (sound_ == Sound::tone) {
        for (float& sample : block) {
            // At 441 Hz a period is 44100 / 441 = 100 samples, so sample 25 is the peak of 0.5 and
            // sample 50 is back near 0.
            sample = toneAmplitude * float(std::sin(2 * std::numbers::pi * toneFrequency * double(position_) / standInSampleRate));
            // Whole periods fit a second exactly, so the phase restarts there without a step.
            position_ = (position_ + 1) % std::size_t(standInSampleRate);
        }
    }
    handler_(block.data(), block.size());
}

void GeneratedAudioInput::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    handler_ = nullptr;
}

// Without a microphone a recording still gets blocks of zeros at the clock's pace, where a device
// input would fail to start.
std::shared_ptr<AudioInput> recordingAudioInput() {
    auto microphone = std::make_shared<DeviceAudioInput>();
    if (microphone->format().channelCount() > 0) return microphone;
    return std::make_shared<GeneratedAudioInput>(GeneratedAudioInput::Sound::silence);
}

}  // namespace media
