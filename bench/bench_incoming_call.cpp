// The incoming call's costly moments at 1179 × 2556 on an island phone:
// - a frame of the slide-to-answer drag over the blurred wallpaper with the moving highlight (target 4 ms);
// - a frame of the os27 glass dial's 0.6 s spring, the glass lensing what lies under it (target 4 ms);
// - the set-up of the cached screen for a locked call, the island's unlock frames included (target 10 ms).
// Counter target_ratio = time / target.
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/scenes/calls/incoming/ringing_call_test_stage.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace velkaro;
using velkaro::testing::RingingCallStage;

namespace {

// Frames of 1/120 s each, changed by step before each is drawn; only the drawing is timed.
void timeFrames(benchmark::State& state, RingingCallStage& call, const std::function<void(int)>& step) {
    double total = 0;
    int frames = 0;
    const QImage* frame = nullptr;
    bench::FrameTimes times;
    for (auto _ : state) {
        step(frames++);
        call.scene->clock.advance(1.0 / 120);
        const double seconds = times.time([&] {
            frame = &call.host->renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
    times.report(state);
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}

void BM_SlideToAnswerDragFrame(benchmark::State& state) {
    RingingCallStage call(Appearance::os16, true);
    auto& screen = *call.screen;
    const auto dial = screen.ringing().slideDialConstraint();
    screen.ringing().track.beginPan(dial->constant(), screen.ringing().slideToAnswerView->frame().size);
    timeFrames(state, call, [&](int frame) {
        // The finger moves on every frame, as a pan's change does, and the highlight runs.
        dial->setConstant(screen.ringing().track.positionFor((frame % 40) * 5.0));
        screen.view()->layoutIfNeeded();
    });
}
BENCHMARK(BM_SlideToAnswerDragFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GlassDialSpringFrame(benchmark::State& state) {
    RingingCallStage call(Appearance::os27, true);
    auto& screen = *call.screen;
    timeFrames(state, call, [&screen](int frame) {
        // Grow and shrink in turn, a spring of 72 frames at 120 Hz each.
        if (frame % 72 == 0) screen.ringing().setSlideDialDragging(frame % 144 == 0, true);
    });
}
BENCHMARK(BM_GlassDialSpringFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SetUpCachedScreen(benchmark::State& state) {
    RingingCallStage call(Appearance::os18, true);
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
