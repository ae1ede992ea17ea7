// The call-in-progress screen's costly moments:
// - a frame at 1179 × 2556 on the os27 blurred wallpaper while the call time counts, against the 4 ms
//   target (counter target_ratio = frame time / 4 ms);
// - the os27 wallpaper blur (sigma 247.87) at 1170 × 2532 on 8 cores (target 60 ms);
// - a frame of the audio menu's morph, the menu growing out of the audio button (target 4 ms);
// - the more menu's rim at 3× for its seven rows (target 20 ms) and its backdrop blur (sigma 220) at
//   1170 × 2532 on 8 cores (target 60 ms);
// - the cached call set up again for its cue (target 10 ms).
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_more_menu_view.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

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

// A call on the os27 look over a busy wallpaper, shown in a window on an island phone.
class Os27Call {
public:
    // Files the extra settings name are looked for in folder.
    explicit Os27Call(const QString& folder = {}, const QStringList& extra = {}) : calls_(folder) {
        ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        CallInProgressSceneViewController::registerScreen();
        QStringList group{testing::setting("Is incoming call", testing::toggle(true)), testing::setting("Caller name", testing::text("Anna Maria"))};
        group << extra;
        scene_ = std::make_unique<testing::PreparedScene>(CueList{calls_.make("Progress", "call", group)}, Appearance::os27);
        window_ = scene_->showInWindow();
        scene_->start();
        scene_->pump(1);
        screen_ = std::dynamic_pointer_cast<CallInProgressSceneViewController>(scene_->root->currentViewController());
        if (!screen_) return;
        const ui::Size size = ui::Device::current().screenSize();
        const double scale = ui::Device::current().scale();
        screen_->setBackgroundImage(busyWallpaper(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)));
        host_ = std::make_unique<ui::OffscreenHost>(window_);
        host_->renderFrame();
    }

    const std::shared_ptr<CallInProgressSceneViewController>& screen() const { return screen_; }
    testing::PreparedScene& scene() { return *scene_; }
    // Renders one frame, counted in times, and gives its time in seconds.
    double timedFrame(const QImage*& frame) {
        return times.time([&] {
            frame = &host_->renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
    }
    void untimedFrame(const QImage*& frame) { frame = &host_->renderFrame(); }
    bench::FrameTimes times;

private:
    testing::CallTestCues calls_;
    std::unique_ptr<testing::PreparedScene> scene_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<CallInProgressSceneViewController> screen_;
    std::unique_ptr<ui::OffscreenHost> host_;
};

void reportFrames(benchmark::State& state, double total, double targetSeconds, const QImage& frame) {
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / targetSeconds;
    state.counters["width_px"] = frame.width();
    state.counters["height_px"] = frame.height();
}

void BM_CallInProgressFrameOs27(benchmark::State& state) {
    Os27Call call;
    if (!call.screen()) {
        state.SkipWithError("no call screen");
        return;
    }
    const QImage* frame = nullptr;
    double total = 0;
    for (auto _ : state) {
        // A second of the call: the time line changes.
        call.scene().pump(1);
        const double seconds = call.timedFrame(frame);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    reportFrames(state, total, 0.004, *frame);
    call.times.report(state);
}
BENCHMARK(BM_CallInProgressFrameOs27)->UseManualTime()->Unit(benchmark::kMillisecond);

// The audio menu opens and every frame of its growth is drawn at 120 Hz; each frame counts on its own.
// The cached os27 call set up again for its cue, as the same screen following itself is (target 10 ms).
void BM_CallInProgressSetUpCachedScreen(benchmark::State& state) {
    Os27Call call;
    if (!call.screen()) {
        state.SkipWithError("no call screen");
        return;
    }
    auto& screen = *call.screen();
    const auto cue = call.scene().player->currentCue;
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
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.010;
}
BENCHMARK(BM_CallInProgressSetUpCachedScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AudioMenuMorphFrame(benchmark::State& state) {
    QTemporaryDir folder;
    QFile routes(QDir(folder.path()).filePath("routes.txt"));
    if (!folder.isValid() || !routes.open(QIODevice::WriteOnly) || routes.write("iPhone\nCar Kit\nSpeaker\n") <= 0) {
        state.SkipWithError("cannot write the route list");
        return;
    }
    routes.close();
    Os27Call call(folder.path(), {testing::setting("Audio Output List", R"({"TypeID": "TextFileSetting", "FileName": "routes.txt"})")});
    const auto& screen = call.screen();
    if (!screen || !screen->useOutputList) {
        state.SkipWithError("no call screen with a route list");
        return;
    }
    constexpr double frameInterval = 1.0 / 120;
    const QImage* frame = nullptr;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        screen->didTapVolume(*screen->speakerButton());
        double seconds = 0;
        int count = 0;
        for (double passed = 0; passed < CallAudioMenuMorph::openDuration; passed += frameInterval, ++count) {
            call.scene().pump(frameInterval);
            seconds += call.timedFrame(frame);
        }
        state.SetIterationTime(seconds / count);
        total += seconds;
        frames += count;
        screen->os27Menus.routeMenu->hideImmediately();
        call.scene().pump(0.5);
        call.untimedFrame(frame);
    }
    if (frames > 0) state.counters["target_ratio"] = total / frames / 0.004;
    call.times.report(state);
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}
BENCHMARK(BM_AudioMenuMorphFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A rim the cache has not seen: each run asks for a sheet a hair taller.
void BM_MoreMenuRim(benchmark::State& state) {
    double height = 515.98;
    for (auto _ : state) {
        height += 0.001;
        benchmark::DoNotOptimize(CallMoreMenuView::rimImage(377, height, CallMoreMenuView::cornerRadius, 3).pixels().constBits());
    }
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.02, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoreMenuRim)->Unit(benchmark::kMillisecond);

void BM_MoreMenuBackdropBlur(benchmark::State& state) {
    const QImage wallpaper = busyWallpaper(1170, 2532);
    for (auto _ : state) benchmark::DoNotOptimize(gaussianBlurredPixels(wallpaper, CallMoreMenuView::backdropBlurSigma));
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.06, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoreMenuBackdropBlur)->Unit(benchmark::kMillisecond);

void BM_Os27WallpaperBlur(benchmark::State& state) {
    const QImage wallpaper = busyWallpaper(1170, 2532);
    for (auto _ : state) benchmark::DoNotOptimize(gaussianBlurredPixels(wallpaper, CallSceneViewController::os27WallpaperBlurSigma));
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.06, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Os27WallpaperBlur)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 8); }
