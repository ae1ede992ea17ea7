// The OS16 lock screen on a Dynamic Island phone at 1179 × 2556 pixels, on one core (counter
// target_ratio = time / target):
// - a whole frame (wallpaper, clock, date, two blurred circles, status bar), target 4 ms;
// - the frames of the keypad's entrance, 60 a second over its 0.2 s, target 4 ms each;
// - a frame in which only the hint line moves, which damage tracking keeps small, target 1 ms;
// - the set-up of a home-button screen with all its frame lists, target 50 ms, with the counter
//   distinct_hint_images (the 303 entries of the press-home hint hold 43 pictures).
#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/rendering/frame_renderer.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>


using namespace velkaro;
using namespace velkaro::testing;

namespace {

QImage wallpaper(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(40, 70, 130));
    gradient.setColorAt(1, QColor(150, 60, 110));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The lock screen shown by a prepared scene, with the chrome's status bar, in a window of the phone.
struct LockStage {
    explicit LockStage(const QString& device, QStringList settings = {})
        : scoped(ui::Device::profileFor(device)) {
        const auto bar = preview.bar();
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        scene = std::make_unique<testing::PreparedScene>(
            CueList{makeCue(QStringLiteral("LockScreen"), QStringLiteral("A"), settings), makeCue(QStringLiteral("Instructions"))},
            Appearance::os16);
        StatusBarHost::setMaker({});
        window = scene->showInWindow();
        scene->start();
        scene->pump(1);
        screen = std::dynamic_pointer_cast<LockScreenOS16SceneViewController>(scene->root->currentViewController());
        if (screen) screen->bgImageView->setImage(ui::Image(wallpaper(QSize(1179, 2556)), 3));
        host = std::make_unique<ui::OffscreenHost>(window);
        host->render();
    }

    ui::ScopedDevice scoped;
    StatusBarPreview preview{sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black()};
    std::unique_ptr<testing::PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<LockScreenOS16SceneViewController> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

QStringList still() { return {setting("Disable Unlock", toggle(true)), setting("Swipe to Unlock", toggle(false))}; }

// Times frame() in each iteration; untimed() runs first, outside the time.
template <typename Frame, typename Untimed = void (*)()>
void measure(benchmark::State& state, double target, Frame frame, Untimed untimed = [] {}) {
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        untimed();
        const double seconds = times.time([&] {
            frame();
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
    times.report(state);
}

void BM_LockScreenWholeFrame(benchmark::State& state) {
    LockStage stage(QStringLiteral("iPhone16,1"), still());
    if (!stage.screen) return state.SkipWithError("no lock screen");
    stage.host->renderer().setThreads(0);
    int index = 0;
    measure(
        state, 0.004, [&] { benchmark::DoNotOptimize(stage.host->renderFrame().constBits()); },
        // A change under everything: the whole screen is painted again.
        [&] { stage.window->setBackgroundColor(++index % 2 ? ui::Color::white(0.99) : ui::Color::whiteColor()); });
}
BENCHMARK(BM_LockScreenWholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LockScreenKeypadEntrance(benchmark::State& state) {
    LockStage stage(QStringLiteral("iPhone16,1"), still());
    if (!stage.screen) return state.SkipWithError("no lock screen");
    stage.host->renderer().setThreads(0);
    int frameIndex = 0;
    measure(
        state, 0.004,
        [&] {
            stage.scene->clock.advance(1.0 / 60);
            benchmark::DoNotOptimize(stage.host->renderFrame().constBits());
        },
        // A fresh entrance every twelve frames (its 0.2 s), its start left out of the time.
        [&] {
            if (frameIndex++ % 12 == 0) stage.screen->showPasscodeKeypad(1234);
        });
}
BENCHMARK(BM_LockScreenKeypadEntrance)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LockScreenOnlyTheHintMoves(benchmark::State& state) {
    LockStage stage(QStringLiteral("iPhone16,1"), still());
    if (!stage.screen) return state.SkipWithError("no lock screen");
    // Into the part of the 8 s loop where the hint rises and fades in.
    stage.scene->clock.advance(4.2);
    stage.host->render();
    bench::FrameTimes times;
    for (auto _ : state) {
        stage.scene->clock.advance(1.0 / 60);
        times.time([&] { benchmark::DoNotOptimize(stage.host->render().constBits()); });
    }
    state.counters["target_ratio"] = benchmark::Counter(double(state.iterations()) * 0.001, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    times.report(state);
}
BENCHMARK(BM_LockScreenOnlyTheHintMoves)->Unit(benchmark::kMillisecond);

void BM_HomeButtonSetUpWithAllFrameLists(benchmark::State& state) {
    LockStage stage(QStringLiteral("iPhone12,8"), still());
    if (!stage.screen) return state.SkipWithError("no lock screen");
    const auto cue = makeCue(QStringLiteral("LockScreen"), QStringLiteral("A"), still());
    measure(state, 0.05, [&] { stage.screen->setupScene(cue->settingsByName(), cue); });
    state.counters["distinct_hint_images"] = LockFrames::distinctImages(stage.screen->pressHomeToUnlockImages);
    state.counters["hint_entries"] = double(stage.screen->pressHomeToUnlockImages.size());
}
BENCHMARK(BM_HomeButtonSetUpWithAllFrameLists)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    LockScreenOS16SceneViewController::registerScreen();
    return bench::runInApplication<QGuiApplication>(argc, argv, 1);
}
