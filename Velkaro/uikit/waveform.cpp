/*
 * Reduces audio to a series of peak levels and draws them as rounded bars. Samples come either
 * live from a recorder or from a decoded file, and both feed the same append method. A mutex
 * guards the levels, so they can be read while another thread appends. Drawing asks for as many
 * bars as fit the width and gets merged peaks back.
 */
#include "Velkaro/uikit/waveform.h"

#include "Velkaro/uikit/audio_recorder.h"
#include "platform/foundation/lifetime.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velkaro {

void WaveformLevels::append(const float* samples, std::size_t count) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i) {
        // Loudness is the distance from zero, so negative samples count like positive ones. A
        // non-finite sample adds no peak but still fills its place in the bucket, which keeps the
        // timing right.
        const float value = std::fabs(samples[i]);
        if (std::isfinite(value)) currentPeak_ = std::max(currentPeak_, std::min(value, 1.0f));
        // A bucket left unfinished carries over to the next call, so the size of the incoming
        // chunks does not affect the result.
        if (++inCurrent_ < samplesPerBucket_) continue;
        // At the limit the older half is dropped in one go, which avoids shifting the whole vector
        // for every new bucket.
        if (buckets_.size() == limit) buckets_.erase(buckets_.begin(), buckets_.begin() + limit / 2);
        buckets_.push_back(currentPeak_);
        currentPeak_ = 0;
        inCurrent_ = 0;
    }
}

std::size_t WaveformLevels::bucketCount() const {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

std::vector<float> WaveformLevels::bars(std::size_t count) const {
    std::lock_guard lock(mutex_);
    if (count == 0 || buckets_.empty()) return {};
    // With too few buckets the result is shorter than count; nothing is stretched or padded.
    if (buckets_.size() <= count) return buckets_;
    std::vector<float> out(count, 0);
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        // Spreads the buckets evenly and keeps each group's peak: 10 buckets into 4 bars form
        // groups of 3, 2, 3 and 2.
        float& bar = out[i * count / buckets_.size()];
        bar = std::max(bar, buckets_[i]);
    }
    return out;
}

std::shared_ptr<WaveformLevels> recordWaveform(AudioRecorder& recorder) {
    auto levels = std::make_shared<WaveformLevels>();
    // The callback holds the levels weakly, so the caller has to keep the returned pointer for
    // recording to have an effect. Only the first channel is used.
    recorder.setMicCallback(
        foundation::guard(std::weak_ptr(levels), [](WaveformLevels& target, const float* const* channels, std::uint32_t frames) {
            if (channels && channels[0]) target.append(channels[0], frames);
        }));
    return levels;
}

WaveformFileLoader::WaveformFileLoader(const QString& path, Completion done) : decoder_(std::make_unique<QAudioDecoder>()), done_(std::move(done)) {
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    format.setSampleRate(44100);
    decoder_->setAudioFormat(format);
    decoder_->setSource(QUrl::fromLocalFile(path));
    QAudioDecoder* decoder = decoder_.get();
    // The handlers are connected before start() so that no signal is missed.
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this, decoder] {
        const QAudioBuffer buffer = decoder->read();
        const float* data = buffer.constData<float>();
        if (data && buffer.format().sampleFormat() == QAudioFormat::Float)
            levels_->append(data, static_cast<std::size_t>(buffer.frameCount() * buffer.format().channelCount()));
    });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this] {
        // Taking the completion out before calling it means that finished and error together
        // report at most once.
        if (auto done = std::exchange(done_, nullptr)) done(levels_);
    });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder, [this, decoder](QAudioDecoder::Error) {
        if (auto done = std::exchange(done_, nullptr)) done(std::unexpected(decoder->errorString()));
    });
    decoder_->start();
}

WaveformFileLoader::~WaveformFileLoader() {
    if (decoder_) {
        // The handlers capture this object, so they are cut off before stop() can trigger one
        // during destruction.
        QObject::disconnect(decoder_.get(), nullptr, nullptr, nullptr);
        decoder_->stop();
    }
}

ui::Image waveformImage(const WaveformLevels& levels, double width, double height, const WaveformStyle& style) {
    const double pitch = style.barWidth + style.gap;
    // Written as negated comparisons so that NaN is rejected too.
    if (!(width > 0) || !(height > 0) || !(pitch > 0) || !std::isfinite(width) || !std::isfinite(height)) return {};
    // The last bar needs no gap after it, hence width + gap: a width of 100 with bars of 3 and
    // gaps of 2 gives floor(102 / 5) = 20 bars.
    const auto bars = levels.bars(static_cast<std::size_t>(std::floor((width + style.gap) / pitch)));
    return ui::Image::drawn({width, height}, style.scale > 0 ? style.scale : 1, false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // The minimum is itself limited to the height, because clamp requires its lower bound
            // not to exceed the upper one.
            const double barHeight = std::clamp(bars[i] * height, std::min(style.minimumBarHeight, height), height);
            // Centred vertically: a level of 0.5 in a height of 20 gives a bar 10 high starting at
            // 5, if the minimum is no larger.
            const QRectF bar(i * pitch, (height - barHeight) / 2, style.barWidth, barHeight);
            painter.drawRoundedRect(bar, style.barWidth / 2, style.barWidth / 2);
        }
    });
}

}  // namespace velkaro
