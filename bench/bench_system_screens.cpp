// The system screens at 1179 × 2556 pixels on every core (counter target_ratio = time / target):
// - a frame of the running stopwatch, only its digits painted again, target 2 ms;
// - a frame of the power-off slide (blurred wallpaper, black cover, shimmer), target 4 ms, and its first
//   frame, which pictures the track once;
// - a frame of the newest look's power knob dragged as glass, its labels gleaming, target 4 ms;
// - a frame of the OS26 alarm (its icon at 60 frames a second, the image clock, the knob sliding, the
//   dimming), target 4 ms;
// - a frame of the smart-home panel while a ring is dragged, target 2 ms.
#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os26_view_controller.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_screens.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/system/power_off_os27_scene_view_controller.h"
#include "Velkaro/scenes/system/power_off_scene_view_controller.h"
#include "Velkaro/scenes/system/smart_home_lightning_scene_view_controller.h"
#include "Velkaro/scenes/system/stopwatch_scene_view_controller.h"
#include "Velkaro/scenes/system/system_screens.h"
#include "bench/bench_main.h"
#include "bench/bench_screen_stage.h"
#include "platform/ui/rendering/frame_renderer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

using bench::ScreenBench;

void BM_StopwatchRunning(benchmark::State& state) {
    ScreenBench<StopwatchSceneViewController> bench(makeCue(QStringLiteral("Stopwatch"), QStringLiteral("A")), Appearance::os26);
    if (!bench.screen) return state.SkipWithError("no stopwatch");
    bench.screen->handleEnterKey();
    bench.measure(state, 0.002, [&] { bench.scene->clock.advance(1.0 / 60); });
}
BENCHMARK(BM_StopwatchRunning)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PowerOffSlide(benchmark::State& state) {
    ScreenBench<PowerOffSceneViewController> bench(makeCue(QStringLiteral("PowerOff"), QStringLiteral("A")), Appearance::os18);
    if (!bench.screen) return state.SkipWithError("no power-off screen");
    int frame = 0;
    bench.measure(state, 0.004, [&] {
        bench.screen->slidePowerKnob(3 + 200 * double(frame++ % 60) / 60);
        bench.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_PowerOffSlide)->UseManualTime()->Unit(benchmark::kMillisecond);

// The slide's first frame, which makes the track's picture once: a frame of its own once a pan begins.
void BM_PowerOffSlideFirstFrame(benchmark::State& state) {
    ScreenBench<PowerOffSceneViewController> bench(makeCue(QStringLiteral("PowerOff"), QStringLiteral("A")), Appearance::os18);
    if (!bench.screen) return state.SkipWithError("no power-off screen");
    bench::FrameTimes times;
    for (auto _ : state) {
        bench.screen->powerTrackPicture->setImage({});
        bench.screen->powerTrackClip->setHidden(true);
        bench.scene->clock.advance(1.0 / 60);
        state.SetIterationTime(times.time([&] {
            bench.screen->slidePowerKnob(10);
            benchmark::DoNotOptimize(bench.host->renderFrame().constBits());
        }));
    }
    times.report(state);
}
BENCHMARK(BM_PowerOffSlideFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Glass needs a running system of 26 or later.
void BM_PowerOffGlassKnobSliding(benchmark::State& state) {
    ui::ScopedDevice device(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    ScreenBench<PowerOffSceneOS27ViewController> bench(makeCue(QStringLiteral("PowerOff"), QStringLiteral("A")), Appearance::os27);
    if (!bench.screen) return state.SkipWithError("no power-off screen of the newest look");
    auto& slider = bench.screen->powerSlider;
    slider.isGlass = true;
    bench.screen->activateGlass(slider);
    if (slider.glassView->isHidden()) return state.SkipWithError("the power knob did not turn to glass");
    int frame = 0;
    bench.measure(state, 0.004, [&] {
        bench.screen->setSliderProgress(slider, double(frame++ % 60) / 60);
        bench.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_PowerOffGlassKnobSliding)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AlarmOS26Sliding(benchmark::State& state) {
    ScreenBench<AlarmSceneOS26ViewController> bench(makeCue(QStringLiteral("Alarm"), QStringLiteral("A")), Appearance::os26);
    if (!bench.screen) return state.SkipWithError("no OS26 alarm");
    int frame = 0;
    bench.measure(state, 0.004, [&] {
        const double progress = double(frame++ % 60) / 60;
        bench.screen->stopDragLeadingConstraint->setConstant(progress * bench.screen->maximumTravel());
        bench.screen->updateStopDragDimming(progress);
        bench.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_AlarmOS26Sliding)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SmartHomeRingDragged(benchmark::State& state) {
    ScreenBench<SmartHomeLightningSceneViewController> bench(
        makeCue(QStringLiteral("Special"), QStringLiteral("A"), {setting("Type", choice(QString(scene_keys::smartHomeLightControl)))}),
        Appearance::os26);
    if (!bench.screen) return state.SkipWithError("no smart-home panel");
    int frame = 0;
    bench.measure(state, 0.002, [&] { bench.screen->setLevel(1, frame++ % 101); });
}
BENCHMARK(BM_SmartHomeRingDragged)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    installChromeOverlays();
    LockScreenOS26SceneViewController::registerScreen();
    registerAlarmScreens();
    registerSystemScreens();
    return bench::runInApplication<QGuiApplication>(argc, argv);
}
