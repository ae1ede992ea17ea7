// A frame of the now-playing lock screen at 1179 x 2556 while its title scrolls and its time slider moves,
// against the 4 ms target (counter target_ratio = frame time / 4 ms).
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

void BM_NowPlayingFrameWhileScrollingAndPlaying(benchmark::State& state) {
    foundation::ScopedVirtualClock clock;
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    registerNowPlayingScreens();
    const ui::Size screenSize = ui::Device::current().screenSize();
    const auto root = ui::make<ui::View>();
    root->setFrame({{0, 0}, screenSize});
    root->setBackgroundColor(ui::Color(0.2, 0.3, 0.6));
    const auto screen = ui::make<AudioPlayerLockScreenSceneViewController>();
    screen->view()->setFrame(root->bounds());
    root->addSubview(screen->view());
    const auto cue = makeCue("AudioPlayerLockScreen", "A",
                             {setting("Song Name", text("Evening Tide, a song whose title runs on and on")),
                              setting("Album Name", text("Harbour Lights")), setting("Duration in seconds", text("200"))});
    screen->setupScene(cue->settingsByName(), cue);
    const ui::OffscreenHost host(root);
    const QImage* frame = &host.renderFrame();
    double total = 0;
    double position = 0;
    for (auto _ : state) {
        clock.advance(1.0 / 60);
        screen->playback.updatePlaybackTime(position += 0.5);
        const auto start = std::chrono::steady_clock::now();
        frame = &host.renderFrame();
        benchmark::DoNotOptimize(frame->constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}
BENCHMARK(BM_NowPlayingFrameWhileScrollingAndPlaying)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 4); }
