// The two-calls screen at 1179 × 2556 on an island phone in the os27 look:
// - a frame while both call clocks run, the running call's time ticking each second (target 4 ms,
//   counter target_ratio = frame time / 4 ms);
// - the cached screen set up again for its cue, as the same screen following itself is (target 8 ms).
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/multiple/multiple_call_in_progress_scene_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace velkaro;

namespace {

// Two calls on the os27 look, the held one on hold, shown in a window on an island phone.
class TwoCalls {
public:
    TwoCalls() {
        ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        MultipleCallInProgressSceneViewController::registerScreen();
        const auto cue = calls_.makeTwoCalls(QStringLiteral("calls"),
                                             {testing::setting("Is incoming call", testing::toggle(true)),
                                              testing::setting("Caller name", testing::text("Anna Maria"))},
                                             {testing::setting("Caller name", testing::text("Ben"))});
        scene_ = std::make_unique<testing::PreparedScene>(CueList{cue}, Appearance::os27);
        window_ = scene_->showInWindow();
        scene_->start();
        scene_->pump(1.5);
        screen_ = std::dynamic_pointer_cast<MultipleCallInProgressSceneViewController>(scene_->root->currentViewController());
        if (!screen_) return;
        host_ = std::make_unique<ui::OffscreenHost>(window_);
        host_->renderFrame();
    }

    const std::shared_ptr<MultipleCallInProgressSceneViewController>& screen() const { return screen_; }
    testing::PreparedScene& scene() { return *scene_; }
    ui::OffscreenHost& host() { return *host_; }

private:
    testing::CallTestCues calls_;
    std::unique_ptr<testing::PreparedScene> scene_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<MultipleCallInProgressSceneViewController> screen_;
    std::unique_ptr<ui::OffscreenHost> host_;
};

// A frame of 120 Hz with the clocks running: every 120th frame the call time moves on a second.
void BM_TwoCallsFrameWithClocksRunning(benchmark::State& state) {
    TwoCalls calls;
    if (!calls.screen()) {
        state.SkipWithError("no two-calls screen");
        return;
    }
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            calls.scene().pump(bench::displayFrameSeconds);
            benchmark::DoNotOptimize(calls.host().renderFrame().constBits());
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
}
BENCHMARK(BM_TwoCallsFrameWithClocksRunning)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TwoCallsSetUpCachedScreen(benchmark::State& state) {
    TwoCalls calls;
    if (!calls.screen()) {
        state.SkipWithError("no two-calls screen");
        return;
    }
    auto& screen = *calls.screen();
    const auto cue = calls.scene().player->currentCue;
    const SettingsByName settings = *CallGroup::mergedSettings(*cue);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.endScene(true);
        screen.setupSceneWithCompletion(settings, cue, {});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.008;
}
BENCHMARK(BM_TwoCallsSetUpCachedScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
