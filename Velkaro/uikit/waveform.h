#pragma once

#include "platform/ui/images/image.h"

#include <QString>

#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QAudioDecoder;

namespace velkaro {

class AudioRecorder;

// The loudness of a sound over time: the peak of every bucket of samples, 0 to 1. Fed from the
// recorder's tap (any thread) or from a decoded file.
class WaveformLevels {
public:
    explicit WaveformLevels(std::size_t samplesPerBucket = 441) : samplesPerBucket_(std::max<std::size_t>(1, samplesPerBucket)) {}
    void append(const float* samples, std::size_t count);
    // The buckets merged into `bars` bars (each the peak of its share); fewer buckets than bars give
    // one bar per bucket. At most `limit` buckets are kept: a long recording keeps its newest part.
    std::vector<float> bars(std::size_t bars) const;
    std::size_t bucketCount() const;
    static constexpr std::size_t limit = 1 << 16;

private:
    mutable std::mutex mutex_;
    std::size_t samplesPerBucket_;
    std::vector<float> buckets_;
    float currentPeak_ = 0;
    std::size_t inCurrent_ = 0;
};

// Listens to the recorder's first channel while it lives; the recorder keeps no link to it after.
std::shared_ptr<WaveformLevels> recordWaveform(AudioRecorder& recorder);

// Decodes a sound file with QtMultimedia on the main event loop (never blocking it) and hands its
// levels to `done`, or why it could not. Dropping the loader stops decoding without a call.
class WaveformFileLoader {
public:
    using Completion = std::function<void(std::expected<std::shared_ptr<WaveformLevels>, QString>)>;
    WaveformFileLoader(const QString& path, Completion done);
    ~WaveformFileLoader();

private:
    std::unique_ptr<QAudioDecoder> decoder_;
    std::shared_ptr<WaveformLevels> levels_ = std::make_shared<WaveformLevels>();
    Completion done_;
};

struct WaveformStyle {
    double barWidth = 2;
    double gap = 2;
    double minimumBarHeight = 2;
    double scale = 2;
};

// The stencil picture of a waveform: one rounded bar per level, centred vertically, as many bars as
// fit the width. Nothing to draw (no width, no height) gives an empty image.
ui::Image waveformImage(const WaveformLevels& levels, double width, double height, const WaveformStyle& style = {});

}  // namespace velkaro
