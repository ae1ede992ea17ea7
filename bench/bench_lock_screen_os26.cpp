// The os26 lock screen on a Dynamic Island phone at 1179 × 2556 pixels, on one core (counter
// target_ratio = time / target):
// - a whole frame with the glass clock cached (wallpaper, glass digits, date, two glass circles, status bar),
//   target 4 ms;
// - the glass clock's picture alone painted again, target 2 ms;
// - frames of Face ID playing in the island, 60 a second, target 4 ms each;
// - frames of the keypad's keys springing out of its "5", 60 a second, target 4 ms each.
#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/rendering/frame_renderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>

#include <benchmark/benchmark.h>


using namespace velkaro;
using namespace velkaro::testing;

namespace {

QImage wallpaper(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 70, 130));
    gradient.setColorAt(1, QColor(200, 110, 60));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The lock screen shown by a prepared scene on the chrome's status bar, its glass clock drawn.
struct LockStage {
    explicit LockStage(QStringList settings, const QString& model = QStringLiteral("iPhone16,1"),
                       const QString& barSample = QStringLiteral("island"))
        : scoped(ui::Device::profileFor(model)), preview{sampleStatusBarDevice(barSample), ui::Color::black()} {
        const auto bar = preview.bar();
        StatusBarHost::setMaker([bar] { return std::make_shared<testing::PreviewBarHost>(bar); });
        scene = std::make_unique<testing::PreparedScene>(
            CueList{makeCue(QStringLiteral("LockScreen"), QStringLiteral("A"), settings), makeCue(QStringLiteral("Instructions"))},
            Appearance::os26);
        StatusBarHost::setMaker({});
        scene->root->setLockImage(wallpaper(QSize(1179, 2556)));
        window = scene->showInWindow();
        scene->start();
        screen = std::dynamic_pointer_cast<LockScreenOS26SceneViewController>(scene->root->currentViewController());
        // The glass renders on its worker in real time.
        QElapsedTimer waited;
        waited.start();
        while (screen && screen->glassClock()->view()->image().isNull() && waited.elapsed() < 10000) {
            scene->pump(0.01);
            QThread::msleep(2);
        }
        scene->pump(1);
        host = std::make_unique<ui::OffscreenHost>(window);
        host->renderer().setThreads(0);
        host->render();
    }
    bool ready() const { return screen && !screen->glassClock()->view()->image().isNull(); }

    ui::ScopedDevice scoped;
    StatusBarPreview preview;
    std::unique_ptr<testing::PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<LockScreenOS26SceneViewController> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

QStringList still() { return {setting("Disable Unlock", toggle(true))}; }

void reportRatio(benchmark::State& state, double total, double target) {
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
}

template <typename Change>
void measureFrames(benchmark::State& state, LockStage& stage, double target, Change change) {
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        change();
        const double seconds = times.time([&] {
            const QImage& frame = stage.host->renderFrame();
            benchmark::DoNotOptimize(frame.constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    reportRatio(state, total, target);
    times.report(state);
}

void BM_LockScreenOS26WholeFrame(benchmark::State& state) {
    LockStage stage(still());
    if (!stage.ready()) return state.SkipWithError("no glass clock");
    int index = 0;
    // A change under everything: the whole screen is painted again.
    measureFrames(state, stage, 0.004, [&] { stage.window->setBackgroundColor(++index % 2 ? ui::Color::white(0.99) : ui::Color::whiteColor()); });
}
BENCHMARK(BM_LockScreenOS26WholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LockScreenOS26GlassDigits(benchmark::State& state) {
    LockStage stage(still());
    if (!stage.ready()) return state.SkipWithError("no glass clock");
    const auto& glass = stage.screen->glassClock()->view();
    int index = 0;
    measureFrames(state, stage, 0.002, [&] { glass->setAlpha(++index % 2 ? 0.999 : 1.0); });
}
BENCHMARK(BM_LockScreenOS26GlassDigits)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LockScreenOS26FaceIDInTheIsland(benchmark::State& state) {
    const QStringList settings =
        QStringList{setting("Use Passcode", toggle(true)), setting("Use FaceID", toggle(true)), setting("Failed Unlock", toggle(true))} + still();
    LockStage stage(settings);
    if (!stage.ready()) return state.SkipWithError("no glass clock");
    const auto cue = makeCue(QStringLiteral("LockScreen"), QStringLiteral("A"), settings);
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        // 208 frames; the keypad comes halfway and is left to the keypad benchmark. Each run starts on a
        // fresh set-up, which drops the keypad the run before scheduled.
        if (frame++ % 90 == 0) {
            stage.screen->setupScene(cue->settingsByName(), cue);
            stage.screen->playFaceIDAnimation();
        }
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_LockScreenOS26FaceIDInTheIsland)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LockScreenOS26KeysSpringOutOfFive(benchmark::State& state) {
    LockStage stage(QStringList{setting("Use Passcode", toggle(true))} + still());
    if (!stage.ready()) return state.SkipWithError("no glass clock");
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        if (frame++ % 30 == 0) stage.screen->layoutPasscodeKeypad(true);
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_LockScreenOS26KeysSpringOutOfFive)->UseManualTime()->Unit(benchmark::kMillisecond);

// Writes frames 5, 10 and 15 of the keys' spring on a phone of each kind into dir, to compare renderers.
int writeSpringFrames(const QString& dir) {
    const std::pair<QString, QString> phones[] = {{QStringLiteral("iPhone16,1"), QStringLiteral("island")},
                                                  {QStringLiteral("iPhone14,2"), QStringLiteral("notched")},
                                                  {QStringLiteral("iPhone12,8"), QStringLiteral("home-button")}};
    for (const auto& [model, bar] : phones) {
        LockStage stage(QStringList{setting("Use Passcode", toggle(true))} + still(), model, bar);
        if (!stage.ready()) return 1;
        stage.screen->layoutPasscodeKeypad(true);
        for (int frame = 1; frame <= 15; ++frame) {
            stage.scene->clock.advance(1.0 / 60);
            const QImage& image = stage.host->renderFrame();
            if (frame % 5 == 0 && !image.save(QStringLiteral("%1/%2-%3.png").arg(dir, model).arg(frame))) return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    installChromeOverlays();
    LockScreenOS26SceneViewController::registerScreen();
    // VELKARO_SPRING_FRAMES=dir writes the spring's frames there instead of timing.
    if (const QString dir = qEnvironmentVariable("VELKARO_SPRING_FRAMES"); !dir.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return writeSpringFrames(dir);
    }
    return bench::runInApplication<QGuiApplication>(argc, argv, 1);
}
