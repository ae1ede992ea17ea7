// The chrome's two costly moments:
// - a frame of a notification banner moving over a busy screen at 1179 × 2556, its live backdrop blur
//   included, against the 4 ms target (counter target_ratio = frame time / 4 ms);
// - the 98 island call-banner frames loaded by name and colour-calibrated as a scene is prepared,
//   against the 100 ms target.
#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/scene_player_notification_overlay_view.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>


using namespace velkaro;

namespace {

// A screen with detail everywhere, so the blur has something to blur.
QImage busyScreen(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int y = 0; y < height; y += 24) {
        for (int x = 0; x < width; x += 24) painter.fillRect(x, y, 24, 24, QColor::fromHsv((x + 3 * y) % 360, 160, 220));
    }
    painter.end();
    return image;
}

void BM_BannerBackdropBlurWhileMoving(benchmark::State& state) {
    foundation::ScopedVirtualClock clock;
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(static_cast<Appearance>(state.range(0)));
    const ui::Size screen = ui::Device::current().screenSize();
    const auto root = ui::make<ui::View>();
    root->setFrame({{0, 0}, screen});
    const auto background = ui::make<ui::ImageView>();
    background->setFrame(root->bounds());
    background->setImage(ui::Image(busyScreen(static_cast<int>(screen.width), static_cast<int>(screen.height))));
    root->addSubview(background);
    const auto banner = ui::make<ScenePlayerNotificationOverlayView>(player);
    root->addSubview(banner);
    static_cast<NotificationOverlay&>(*banner).show({});
    clock.advance(1.5);
    banner->handlePan(ui::GestureRecognizerState::Began, 0, 0);
    const ui::OffscreenHost host(root);
    const QImage* frame = &host.renderFrame();
    const double targetSeconds = 0.004;
    double total = 0;
    double painted = 0;
    int step = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        // The performer drags the banner: a new position every frame.
        banner->handlePan(ui::GestureRecognizerState::Changed, (step++ % 60) * 2.0 - 60, 0);
        const double seconds = times.time([&] {
            frame = &host.renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
        for (const QRect& rect : host.damage()) painted += double(rect.width()) * rect.height();
    }
    if (state.iterations() > 0) {
        state.counters["target_ratio"] = total / double(state.iterations()) / targetSeconds;
        // Share of the screen painted again per frame: a moving banner should repaint about its own rows.
        state.counters["painted_share"] = painted / double(state.iterations()) / (double(frame->width()) * frame->height());
    }
    times.report(state);
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}
BENCHMARK(BM_BannerBackdropBlurWhileMoving)
    ->Arg(static_cast<int>(Appearance::os16))
    ->Arg(static_cast<int>(Appearance::os26))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What a scene's preparation does once for a pop-up cue on an island phone: decode each frame from the
// program's resources (as the first lookup of a name does) and pass it through the calibration colour matrix
// (calibrated:0 decodes only).
void BM_CalibrateIslandCallFrames(benchmark::State& state) {
    const ui::Color calibration(1, 0.9, 0.8);
    int frames = 0;
    for (auto _ : state) {
        frames = 0;
        for (const QString prefix : {"incoming_popup_island_start_os17_", "incoming_popup_island_stop_os17_"}) {
            for (int i = 0; i < IncomingCallPopupCue::islandFrameCount; ++i) {
                const QString name = IncomingCallPopupCue::islandFrameName(prefix, false, i);
                const QImage frame(ChromeAssets::folder + u'/' + name + QStringLiteral("@3x.png"));
                const QImage calibrated = state.range(0) ? ScenePlayer::colorMatrixImage(frame, calibration) : frame;
                benchmark::DoNotOptimize(calibrated.constBits());
                frames += calibrated.isNull() ? 0 : 1;
            }
        }
    }
    state.counters["frames"] = frames;
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.1, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalibrateIslandCallFrames)->ArgName("calibrated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
