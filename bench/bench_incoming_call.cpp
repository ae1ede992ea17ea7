// The incoming call's costly moments at 1179 × 2556 on an island phone:
// - a frame of the slide-to-answer drag over the blurred wallpaper with the moving highlight (target 4 ms);
// - a frame of the os27 glass dial's 0.6 s spring, the glass lensing what lies under it (target 4 ms);
// - the set-up of the cached screen for a locked call, the island's unlock frames included (target 10 ms).
// Counter target_ratio = time / target.
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "bench/bench_main.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;
using velkaro::testing::setting;
using velkaro::testing::toggle;

namespace {

QImage busyWallpaper(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int y = 0; y < height; y += 30) {
        for (int x = 0; x < width; x += 30) painter.fillRect(x, y, 30, 30, QColor::fromHsv((2 * x + y) % 360, 150, 210));
    }
    painter.end();
    return image;
}

// A locked incoming call shown in a window of the phone, its screen up and ringing.
struct RingingCall {
    explicit RingingCall(Appearance look) : device(*ui::Device::preset(QStringLiteral("iPhone16,1"))) {
        ui::Device::current().setSystemVersion(QVersionNumber(26));
        IncomingCallSceneViewController::registerScreen();
        scene = std::make_unique<velkaro::testing::PreparedScene>(
            CueList{cues.make(QStringLiteral("Incoming"), QStringLiteral("call"), {setting(QStringLiteral("Was locked"), toggle(true))})},
            look);
        window = scene->showInWindow();
        scene->start();
        scene->pump(1);
        screen = std::dynamic_pointer_cast<IncomingCallSceneViewController>(scene->root->currentViewController());
        const ui::Size size = ui::Device::current().screenSize();
        screen->setBackgroundImage(busyWallpaper(int(size.width * 3), int(size.height * 3)));
        screen->setBackgroundBlurred(true);
        host = std::make_unique<ui::OffscreenHost>(window);
        host->renderFrame();
    }
    ui::ScopedDevice device;
    velkaro::testing::CallTestCues cues;
    std::unique_ptr<velkaro::testing::PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<IncomingCallSceneViewController> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

void reportFrames(benchmark::State& state, double total, double target, const QImage& frame) {
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
    state.counters["width_px"] = frame.width();
    state.counters["height_px"] = frame.height();
}

void BM_SlideToAnswerDragFrame(benchmark::State& state) {
    RingingCall call(Appearance::os16);
    auto& screen = *call.screen;
    const auto dial = screen.slideDialConstraint();
    screen.track.beginPan(dial->constant(), screen.slideToAnswerView->frame().size);
    double total = 0;
    int step = 0;
    const QImage* frame = nullptr;
    for (auto _ : state) {
        // The finger moves on every frame, as a pan's change does, and the highlight runs.
        dial->setConstant(screen.track.positionFor((step++ % 40) * 5.0));
        screen.view()->layoutIfNeeded();
        call.scene->clock.advance(1.0 / 120);
        const auto start = std::chrono::steady_clock::now();
        frame = &call.host->renderFrame();
        benchmark::DoNotOptimize(frame->constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    reportFrames(state, total, 0.004, *frame);
}
BENCHMARK(BM_SlideToAnswerDragFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GlassDialSpringFrame(benchmark::State& state) {
    RingingCall call(Appearance::os27);
    auto& screen = *call.screen;
    double total = 0;
    int step = 0;
    const QImage* frame = nullptr;
    for (auto _ : state) {
        // Grow and shrink in turn, a spring of 72 frames at 120 Hz each.
        if (step % 72 == 0) screen.setSlideDialDragging(step % 144 == 0, true);
        ++step;
        call.scene->clock.advance(1.0 / 120);
        const auto start = std::chrono::steady_clock::now();
        frame = &call.host->renderFrame();
        benchmark::DoNotOptimize(frame->constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    reportFrames(state, total, 0.004, *frame);
}
BENCHMARK(BM_GlassDialSpringFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SetUpCachedScreen(benchmark::State& state) {
    RingingCall call(Appearance::os18);
    auto& screen = *call.screen;
    const auto cue = call.scene->player->currentCue;
    const SettingsByName settings = *CallGroup::mergedSettings(*cue);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.endScene(true);
        screen.setupScene(settings, cue);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.010;
    state.counters["island_frames"] = double(call.scene->root->dynamicIslandImageView()->animationImages().size());
}
BENCHMARK(BM_SetUpCachedScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
