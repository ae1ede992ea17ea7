// A frame of the imitated status bar over a solid colour on a Dynamic Island phone at 1179 × 2556
// pixels, on one core, against the 1 ms target (counter target_ratio = frame time / 1 ms). The preview keeps
// its frame between pictures, so a frame after a change repaints only what changed. The second
// case changes the clock text before each frame, as the player does once a minute.
#include "Velkaro/chrome/status_bar_preview.h"
#include "platform/foundation/clock.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>


using namespace velkaro;

namespace {

constexpr double targetSeconds = 0.001;

template <typename BeforeFrame>
void measureFrames(benchmark::State& state, Appearance look, BeforeFrame beforeFrame) {
    foundation::ScopedVirtualClock clock;
    StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color(0.11, 0.2, 0.36));
    StatusBarValues values;
    values.look = look;
    preview.apply(values);
    const QSize size = preview.render().size();  // first frame: layout, pictures and font caches
    double total = 0;
    bench::FrameTimes times;
    int index = 0;
    for (auto _ : state) {
        beforeFrame(preview, index++);
        const double seconds = times.time([&] {
            {
                // Let go before the next frame, as a screen showing it would: a frame still held is copied first.
                const QImage frame = preview.render();
                benchmark::DoNotOptimize(frame.constBits());
            }
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / targetSeconds;
    times.report(state);
    state.counters["width_px"] = size.width();
    state.counters["height_px"] = size.height();
}

void BM_StatusBarFrame(benchmark::State& state) {
    measureFrames(state, static_cast<Appearance>(state.range(0)), [](StatusBarPreview&, int) {});
}
BENCHMARK(BM_StatusBarFrame)
    ->Arg(static_cast<int>(Appearance::os16))
    ->Arg(static_cast<int>(Appearance::os27))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same screen with the bar hidden: what the solid colour alone costs at this size.
void BM_SolidColourFrameWithoutBar(benchmark::State& state) {
    measureFrames(state, Appearance::os27, [](StatusBarPreview& preview, int) {
        preview.bar()->setHidden(true);
        preview.cutout()->setHidden(true);
    });
}
BENCHMARK(BM_SolidColourFrameWithoutBar)->UseManualTime()->Unit(benchmark::kMillisecond);

// Only the bar's own band, as a compositor that keeps the rest of the screen paints it after a change.
void BM_StatusBarBandOnly(benchmark::State& state) {
    foundation::ScopedVirtualClock clock;
    StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color(0.11, 0.2, 0.36));
    StatusBarValues values;
    values.look = Appearance::os27;
    preview.apply(values);
    QImage band = preview.bar()->snapshot(3);
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            band = preview.bar()->snapshot(3);
            benchmark::DoNotOptimize(band.constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / targetSeconds;
    times.report(state);
    state.counters["width_px"] = band.width();
    state.counters["height_px"] = band.height();
}
BENCHMARK(BM_StatusBarBandOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StatusBarFrameAfterTimeChange(benchmark::State& state) {
    measureFrames(state, Appearance::os27, [](StatusBarPreview& preview, int index) {
        preview.bar()->timeLabel->setText(QStringLiteral("9:%1").arg(index % 60, 2, 10, QLatin1Char('0')));
        preview.bar()->updateLockIcon();
    });
}
BENCHMARK(BM_StatusBarFrameAfterTimeChange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 1); }
