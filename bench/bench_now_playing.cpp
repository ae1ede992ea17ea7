// A frame of the now-playing lock screens (before os26 and the glass one from os26 on) at 1179 x 2556 while the
// title scrolls and the time slider moves, against the 4 ms target (counter target_ratio = frame time / 4 ms).
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>


using namespace velkaro;
using namespace velkaro::testing;

namespace {

// Both benchmarks run this one template with their own screen class and appearance. It builds the
// screen once in a plain root view, fills it from a cue, then on each pass steps the virtual clock
// and the playback position before timing a single render. Only the render counts: the steps run
// outside the timed lambda.
template <class Screen>
void nowPlayingFrameWhileScrollingAndPlaying(benchmark::State& state, Appearance look) {
    // Declared first, so it is destroyed last, after the views and the host built below.
    foundation::ScopedVirtualClock clock;
    // The profile has to be in place before screenSize() is read, since the root and the screen
    // take their frames from it.
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    registerNowPlayingScreens();
    ScenePlayer::sharedPlayer()->setAppearance(look);
    const ui::Size screenSize = ui::Device::current().screenSize();
    const auto root = ui::make<ui::View>();
    root->setFrame({{0, 0}, screenSize});
    root->setBackgroundColor(ui::Color(0.2, 0.3, 0.6));
    const auto screen = ui::make<Screen>();
    screen->view()->setFrame(root->bounds());
    root->addSubview(screen->view());
    const auto cue = makeCue("AudioPlayerLockScreen", "A",
                             {setting("Song Name", text("Evening Tide, a song whose title runs on and on")),
                              setting("Album Name", text("Harbour Lights")), setting("Duration in seconds", text("200"))});
    screen->setupScene(cue->settingsByName(), cue);
    const ui::OffscreenHost host(root);
    // Drawn once before the loop, so the cost of the first drawing stays out of the timings and
    // frame already points at an image.
    const QImage* frame = &host.renderFrame();
    double total = 0;
    double position = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        clock.advance(1.0 / 60);
        // Half a second per 1/60 s step is 30 times the clock's pace, so each frame gets a new
        // position.
        screen->playback.updatePlaybackTime(position += 0.5);
        const double seconds = times.time([&] {
            frame = &host.renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    // Mean seconds over the target: 0.4 s across 200 passes is 0.002 s each, a ratio of 0.5.
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
    times.report(state);
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}
void BM_NowPlayingFrameBeforeOs26(benchmark::State& state) {
    nowPlayingFrameWhileScrollingAndPlaying<AudioPlayerLockScreenSceneViewController>(state, Appearance::os16);
}
// Manual time makes the library use the seconds given to SetIterationTime rather than the whole
// loop body.
BENCHMARK(BM_NowPlayingFrameBeforeOs26)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NowPlayingFrameOs26Glass(benchmark::State& state) {
    nowPlayingFrameWhileScrollingAndPlaying<AudioPlayerLockScreenOS26SceneViewController>(state, Appearance::os26);
}
BENCHMARK(BM_NowPlayingFrameOs26Glass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 4); }
