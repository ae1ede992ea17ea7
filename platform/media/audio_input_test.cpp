/*
 * Runs the file and generated inputs on a virtual clock, so the number of blocks delivered follows
 * from how far the clock is advanced and not from the machine's speed. Decoding is separate: it
 * needs the main loop, which is run until isDecoded() before the clock moves. The device input is
 * tested only where no microphone exists, and sample conversion is tested on raw bytes.
 */
#include "platform/media/audio_input.h"
#include "platform/media/test_audio_fixture.h"

#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QMediaDevices>

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(FileAudioInputTest, DeliversTheFilesSamplesInBlocksAtTheClocksPaceAndLoops) {
    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    // 1.5 blocks, so the second block wraps round to the start.
    const std::vector<float> samples = testing::tone(1536.0 / 44100);
    FileAudioInput input(folder.write("tone.wav", testing::wavBytes(samples, 44100)));
    EXPECT_EQ(input.format().channelCount(), 1);
    EXPECT_EQ(input.format().sampleRate(), 44100);

    std::vector<float> heard;
    ASSERT_TRUE(input.start([&](const float* block, std::size_t frames) { heard.insert(heard.end(), block, block + frames); }));
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return input.isDecoded(); }));
    // An exact count matters here: the wrap position checked below depends on it.
    ASSERT_EQ(input.decodedFrames(), samples.size());
    EXPECT_TRUE(heard.empty());  // nothing before the clock moves

    // Two block lengths plus a microsecond, so rounding can't leave the second block just short of
    // due.
    clock.advance(2 * 1024.0 / 44100 + 1e-6);
    ASSERT_EQ(heard.size(), 2048u);
    // The modulo repeats the file as the input does: heard[1536] must match samples[0]. The
    // tolerance leaves room for the conversion through the file's sample format.
    for (std::size_t i = 0; i < heard.size(); i += 97)
        EXPECT_NEAR(heard[i], samples[i % samples.size()], 1e-3) << i;

    input.stop();
    clock.advance(1);
    EXPECT_EQ(heard.size(), 2048u);
}

TEST(FileAudioInputTest, AnUnreadableFileStaysQuiet) {
    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    FileAudioInput input(folder.write("noise.wav", "not a sound file"));
    int blocks = 0;
    ASSERT_TRUE(input.start([&](const float*, std::size_t) { ++blocks; }));
    // Failed decoding also sets isDecoded(), so this wait ends.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return input.isDecoded(); }));
    // A second would hold 43 blocks if any were delivered.
    clock.advance(1);
    EXPECT_EQ(blocks, 0);
}

TEST(GeneratedAudioInputTest, DeliversSilenceOrAToneInBlocksAtTheClocksPace) {
    foundation::ScopedVirtualClock clock;
    for (const auto sound : {GeneratedAudioInput::Sound::silence, GeneratedAudioInput::Sound::tone}) {
        GeneratedAudioInput input(sound);
        EXPECT_EQ(input.format(), standInFormat());
        std::vector<float> heard;
        ASSERT_TRUE(input.start([&](const float* block, std::size_t frames) { heard.insert(heard.end(), block, block + frames); }));
        clock.advance(3 * 1024.0 / 44100 + 1e-6);
        ASSERT_EQ(heard.size(), 3 * 1024u);
        // The tone is made a millisecond, about 44 samples, longer than needed, so rounding its
        // length can't leave expected shorter than heard.
        const std::vector<float> expected =
            sound == GeneratedAudioInput::Sound::tone ? testing::tone(heard.size() / 44100.0 + 0.001) : std::vector<float>(heard.size(), 0.0f);
        for (std::size_t i = 0; i < heard.size(); i += 61) EXPECT_NEAR(heard[i], expected[i], 1e-4) << i;
        input.stop();
        clock.advance(1);
        EXPECT_EQ(heard.size(), 3 * 1024u) << "nothing after the stop";
    }
}

TEST(DeviceAudioInputTest, WithoutADeviceThereIsNoFormatAndStartFails) {
    // With a microphone present, the default device would be picked up and start() could succeed.
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this machine has a microphone";
    DeviceAudioInput input;
    EXPECT_EQ(input.format().channelCount(), 0);
    EXPECT_FALSE(input.start([](const float*, std::size_t) {}));
}

TEST(NormalizedSampleTest, ReadsEachSampleFormatIntoMinusOneToOne) {
    struct Case {
        QAudioFormat::SampleFormat format;
        QByteArray bytes;
        float expected;
    };
    const float half = 0.5f;
    // The multi-byte cases are little-endian: 00c0 is -16384, and -16384 / 32768 = -0.5; 00000040
    // is 1073741824, half of 2147483648.
    const Case cases[] = {
        {QAudioFormat::UInt8, QByteArray(1, char(192)), 0.5f},
        {QAudioFormat::Int16, QByteArray::fromHex("00c0"), -0.5f},
        {QAudioFormat::Int32, QByteArray::fromHex("00000040"), 0.5f},
        {QAudioFormat::Float, QByteArray(reinterpret_cast<const char*>(&half), 4), 0.5f},
    };
    for (const auto& c : cases) {
        QAudioFormat format;
        format.setSampleFormat(c.format);
        EXPECT_FLOAT_EQ(normalizedSample(c.bytes.constData(), format), c.expected) << c.format;
    }
}

}  // namespace
}  // namespace media
