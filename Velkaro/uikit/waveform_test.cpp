#include "Velkaro/uikit/audio_recorder.h"
#include "Velkaro/uikit/wave_image_view.h"
#include "Velkaro/uikit/waveform.h"

#include "platform/foundation/clock.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <functional>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

// One second loud, one second quiet: the waveform must show the step.
std::vector<float> loudThenQuiet() {
    std::vector<float> samples = media::testing::tone(1, 441, 0.8f);
    const std::vector<float> quiet = media::testing::tone(1, 441, 0.1f);
    samples.insert(samples.end(), quiet.begin(), quiet.end());
    return samples;
}

TEST(WaveformTest, AFilesLevelsFollowItsLoudness) {
    testsupport::TempFolder folder;
    const QString path = folder.write("step.wav", media::testing::wavBytes(loudThenQuiet(), 44100));

    // The outer optional says whether the completion has run, the inner expected how it went. It
    // is declared before the loader, which writes to it by reference, and the loader must stay
    // alive during the wait because dropping it cancels the call.
    std::optional<std::expected<std::shared_ptr<WaveformLevels>, QString>> outcome;
    WaveformFileLoader loader(path, [&](auto result) { outcome = std::move(result); });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->has_value()) << outcome->error().toStdString();
    const std::vector<float> bars = (**outcome)->bars(10);
    ASSERT_EQ(bars.size(), 10u);
    // The step lies at half the sound, between bars 4 and 5. Those two are left unchecked, so a
    // slight shift from decoding does not matter.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(bars[i], 0.8, 0.05) << i;
    for (int i = 6; i < 10; ++i) EXPECT_NEAR(bars[i], 0.1, 0.05) << i;

    // The stencil: tall bars on the left, short ones on the right.
    const QImage stencil = waveformImage(***outcome, 40, 20, {.barWidth = 2, .gap = 2, .minimumBarHeight = 2, .scale = 1}).pixels();
    ASSERT_EQ(stencil.size(), QSize(40, 20));
    auto barHeight = [&](int x) {
        int opaque = 0;
        // Only pixels more than half opaque count, which leaves out the faint edges of the rounded
        // bars.
        for (int y = 0; y < 20; ++y) opaque += stencil.pixelColor(x, y).alpha() > 128;
        return opaque;
    };
    // Bar and gap take 4 pixels together, so 40 pixels hold ten bars: x = 1 is in the first, x =
    // 37 in the last (36 and 37). The bounds sit around 0.8 × 20 = 16 and 0.1 × 20 = 2.
    EXPECT_GE(barHeight(1), 15);
    EXPECT_LE(barHeight(37), 3);
    EXPECT_EQ(barHeight(2), 0);  // a gap
    EXPECT_TRUE(waveformImage(***outcome, 0, 20).isNull());
}

TEST(WaveformTest, AMissingFileReportsWhy) {
    std::optional<std::expected<std::shared_ptr<WaveformLevels>, QString>> outcome;
    WaveformFileLoader loader("/nonexistent/none.wav", [&](auto result) { outcome = std::move(result); });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->has_value());
}

// Hands a generated tone to the recorder's tap, as a microphone would.
class ToneInput : public media::AudioInput {
public:
    QAudioFormat format() const override {
        QAudioFormat format;
        format.setChannelCount(1);
        format.setSampleRate(44100);
        format.setSampleFormat(QAudioFormat::Float);
        return format;
    }
    std::expected<void, QString> start(media::SampleHandler handler) override {
        handler_ = std::move(handler);
        return {};
    }
    // Dropping the handler turns any later speak() into a no-op.
    void stop() override { handler_ = nullptr; }
    void speak(const std::vector<float>& samples) {
        if (handler_) handler_(samples.data(), samples.size());
    }

private:
    media::SampleHandler handler_;
};

TEST(WaveformTest, TheRecordersLevelsFeedTheWaveform) {
    auto input = std::make_shared<ToneInput>();
    AudioRecorder recorder(input);
    // The levels must be held here, since the recorder does not keep them, and attached before any
    // samples are spoken.
    auto levels = recordWaveform(recorder);
    recorder.start();
    input->speak(loudThenQuiet());
    recorder.stop();
    // Each second is 44100 samples, or 100 buckets of 441, so the step falls on a bucket edge and
    // each of the two bars covers one loudness.
    const auto bars = levels->bars(2);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0], 0.8, 0.05);
    EXPECT_NEAR(bars[1], 0.1, 0.05);
}

class WaveImageViewTest : public ::testing::Test {
protected:
    // Declared before the view, so the virtual clock is in place when the view is made and is
    // destroyed after it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<WaveImageView> view = ui::make<WaveImageView>();
    int finished = 0;
    void SetUp() override {
        view->setFrame(Rect(0, 0, 50, 20));
        view->didFinishCallback = [this] { ++finished; };
        view->layoutIfNeeded();
    }
    double revealed() const { return view->revealMask()->bounds().size.width; }
};

TEST_F(WaveImageViewTest, ProgressIsLimitedAndSnapped) {
    view->setProgress(-0.5);
    EXPECT_EQ(revealed(), 0);
    view->setProgress(2);
    EXPECT_EQ(revealed(), 50);
    view->snapStep = 4;
    view->setProgress(0.5);
    // Half of 50 is 25, which snaps to 24, a multiple of 4.
    EXPECT_EQ(revealed(), 24);
    // Setting the progress by hand does not report an end, even when it reaches the full width.
    EXPECT_EQ(finished, 0);
}

TEST_F(WaveImageViewTest, APauseDelaysTheEndAndAZeroDurationEndsAtOnce) {
    view->animateWithDuration(10);
    clock.advance(2);
    view->pause();
    clock.advance(1);
    view->pause();  // keeps the first pause time
    clock.advance(2);
    EXPECT_TRUE(view->isPaused());
    view->resume();
    // The pause ran from second 2 to second 5, moving the end from 10 to 13. The clock now reads
    // 12.5, so progress is (12.5 - 3) / 10 = 0.95. Had the second pause() replaced the first time,
    // only 2 seconds would be taken off and the reveal would be over.
    clock.advance(7.5);
    EXPECT_EQ(finished, 0);
    EXPECT_NEAR(view->progress(), 0.95, 0.01);
    clock.advance(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(revealed(), 50);

    view->animateWithDuration(0);
    clock.advance(0.02);
    EXPECT_EQ(finished, 2);
    // A colour change during a reveal keeps it running.
    view->animateWithDuration(1);
    clock.advance(0.5);
    view->setFillColor(ui::Color(1, 0, 0));
    EXPECT_TRUE(view->isAnimating());
    view->setProgress(0.2);
    EXPECT_FALSE(view->isAnimating());
    // The reveal cut short by setProgress does not count as finished.
    EXPECT_EQ(finished, 2);
}

// Masked layers that still grew from their old frames would show nothing of the stencil in a frame taken
// right after layout, as for a voice row laid out before it is in a window.
TEST_F(WaveImageViewTest, EveryMaskedLayerTakesTheViewsSizeAndColoursAtOnce) {
    view->setImage(ui::Image::drawn({146, 35}, 1, false, [](QPainter&) {}));
    // The first frame equals the one from SetUp; the second is a real resize, where a size
    // animation could start.
    for (const Rect frame : {Rect(0, 0, 50, 20), Rect(0, 0, 146, 35)}) {
        view->setFrame(frame);
        view->layoutIfNeeded();
        int masked = 0;
        // A std::function, because the lambda has to call itself by name to walk the layer tree.
        const std::function<void(const ui::Layer&)> check = [&](const ui::Layer& layer) {
            if (layer.mask()) {
                ++masked;
                EXPECT_FALSE(layer.hasAnimations());
                EXPECT_EQ(layer.presentationLayer(clock.clock().now())->bounds().size, frame.size);
            }
            for (const auto& sublayer : layer.sublayers()) check(*sublayer);
        };
        check(*view->layer());
        // Without this count the checks above would also pass if the walk met no masked layer.
        EXPECT_EQ(masked, 3);
        // The walk follows sublayers and not the masks themselves, so the base mask's own size is
        // checked apart.
        EXPECT_EQ(view->baseMask()->presentationLayer(clock.clock().now())->bounds().size, frame.size);
    }
    // Colours too: a frame right after the change shows the new ones, not the default blue.
    const ui::Color grey{60 / 255.0, 60 / 255.0, 67 / 255.0, 0.215};
    view->setBaseColor(grey);
    view->setFillColor(grey);
    const std::function<void(const ui::Layer&)> colours = [&](const ui::Layer& layer) {
        // Only masked layers without sublayers are checked for the colour. Base and fill get the
        // same grey, so one comparison serves both.
        if (layer.mask() && layer.sublayers().empty()) {
            EXPECT_FALSE(layer.hasAnimations());
            EXPECT_EQ(layer.presentationLayer(clock.clock().now())->backgroundColor(), grey);
        }
        for (const auto& sublayer : layer.sublayers()) colours(*sublayer);
    };
    colours(*view->layer());
}

TEST_F(WaveImageViewTest, WithoutAnImageTheMasksAreEmpty) {
    EXPECT_TRUE(view->baseMask()->contents().isNull());
    view->setImage(ui::Image::drawn({50, 20}, 1, false, [](QPainter&) {}));
    EXPECT_FALSE(view->baseMask()->contents().isNull());
    // A null image has to clear the mask set before it, not leave the old stencil showing.
    view->setImage(ui::Image());
    EXPECT_TRUE(view->baseMask()->contents().isNull());
}

}  // namespace
}  // namespace velkaro
