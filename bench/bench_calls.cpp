// The call-in-progress screen's costly moments:
// - a frame at 1179 × 2556 on the os27 blurred wallpaper while the call time counts, against the 4 ms
//   target (counter target_ratio = frame time / 4 ms);
// - the os27 wallpaper blur (sigma 247.87) at 1170 × 2532 on 8 cores (target 60 ms).
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "bench/bench_main.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;

namespace {

// A wallpaper with detail everywhere, so the blur has something to blur.
QImage busyWallpaper(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int y = 0; y < height; y += 24) {
        for (int x = 0; x < width; x += 24) painter.fillRect(x, y, 24, 24, QColor::fromHsv((x + 3 * y) % 360, 160, 220));
    }
    painter.end();
    return image;
}

void BM_CallInProgressFrameOs27(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    CallInProgressSceneViewController::registerScreen();
    testing::CallTestCues calls;
    testing::PreparedScene scene({calls.make("Progress", "call", {testing::setting("Is incoming call", testing::toggle(true)),
                                                                 testing::setting("Caller name", testing::text("Anna Maria"))})},
                                 Appearance::os27);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<CallInProgressSceneViewController>(scene.root->currentViewController());
    if (!screen) {
        state.SkipWithError("no call screen");
        return;
    }
    const ui::Size size = ui::Device::current().screenSize();
    const double scale = ui::Device::current().scale();
    screen->setBackgroundImage(busyWallpaper(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)));
    const ui::OffscreenHost host(window);
    const QImage* frame = &host.renderFrame();
    const double targetSeconds = 0.004;
    double total = 0;
    for (auto _ : state) {
        // A second of the call: the time line changes.
        scene.pump(1);
        const auto start = std::chrono::steady_clock::now();
        frame = &host.renderFrame();
        benchmark::DoNotOptimize(frame->constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / targetSeconds;
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}
BENCHMARK(BM_CallInProgressFrameOs27)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Os27WallpaperBlur(benchmark::State& state) {
    const QImage wallpaper = busyWallpaper(1170, 2532);
    for (auto _ : state) benchmark::DoNotOptimize(gaussianBlurredPixels(wallpaper, CallSceneViewController::os27WallpaperBlurSigma));
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.06, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Os27WallpaperBlur)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 8); }
