/*
 * Makes test sounds and reads sound files back for comparison. Samples from tone can go through
 * wavBytes into a file, and decodedSound turns a file into floats at the same 44,100 Hz rate,
 * running the main loop until the decoder reports its end or an error.
 */
#pragma once

#include "platform/media/wav_bytes.h"
#include "testsupport/main_loop.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QByteArray>
#include <QUrl>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

namespace media::testing {

// 16-bit PCM WAV bytes of the given samples (-1 to 1), mono.
inline QByteArray wavBytes(const std::vector<float>& samples, int sampleRate) {
    QByteArray data(qsizetype(samples.size() * 2), 0);
    // Rounds to the nearest step, so 0.5 becomes 16384 and -1 becomes -32767. Samples outside -1
    // to 1 would not fit 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(static_cast<qint16>(std::lround(samples[i] * 32767)), data.data() + 2 * i);
    return monoWavBytes(data, sampleRate, 16);
}

// A sine tone of `seconds` at 44,100 Hz, so a decoder need not resample it.
inline std::vector<float> tone(double seconds, double frequency = 441, float amplitude = 0.5f) {
    // A fraction of a sample is dropped. The default 441 Hz gives exactly 100 samples a period.
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / 44100));
    return samples;
}

// A file's sound decoded to mono floats at 44,100 Hz; empty without sound.
inline std::vector<float> decodedSound(const QString& path) {
    QAudioFormat format;
    // The buffer handler reads its data as floats, so it depends on this format.
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(44100);
    QAudioDecoder decoder;
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(path));
    std::vector<float> samples;
    bool done = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &decoder, [&] {
        const QAudioBuffer buffer = decoder.read();
        if (const float* data = buffer.constData<float>()) samples.insert(samples.end(), data, data + buffer.sampleCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &decoder, [&] { done = true; });
    // An error must end the wait too; samples decoded before it are still returned.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &decoder, [&](QAudioDecoder::Error) { done = true; });
    decoder.start();
    testsupport::runMainLoopUntil([&] { return done; });
    return samples;
}

}  // namespace media::testing
