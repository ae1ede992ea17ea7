// The camera chain's costs: a 1920 × 1080 pattern frame calibrated (target 4 ms), a frame of the camera app
// screen at 1179 × 2556 with a new calibrated picture in it (target 4 ms), a photo framed four thirds high and
// made a JPEG at quality 0.9 from a 1179 × 2556 preview snapshot (target 50 ms), and 1080p at 30 frames per
// second encoded into a movie (real_time_ratio = encoding time / movie time, below 1 keeps up). Counters
// target_ratio = time / target.
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/shared_screen_state.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "platform/imaging/color_calibration.h"
#include "platform/media/movie_writer.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const imaging::RgbaColor calibration{0.9f, 0.8f, 1.0f, 1.0f};

// The mean wall time of an iteration over its target.
void targetRatio(benchmark::State& state, std::chrono::steady_clock::time_point start, double targetSeconds) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0) state.counters["target_ratio"] = seconds / double(state.iterations()) / targetSeconds;
}

void BM_CalibrateFrame1080p(benchmark::State& state) {
    const QImage frame = media::PatternCameraSystem::frame(1920, 1080, 1, 0.25);
    const imaging::ColorMatrixFilter filter(calibration);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QImage shown = filter.apply(frame);
        benchmark::DoNotOptimize(shown.constBits());
    }
    targetRatio(state, start, 0.004);
}
BENCHMARK(BM_CalibrateFrame1080p)->Unit(benchmark::kMillisecond);

// The camera app screen (os18 and os26 looks) on an island phone over the pattern camera, its picture replaced each frame as
// the chain replaces it.
void BM_CameraScreenFrame(benchmark::State& state) {
    ui::ScopedDevice scoped(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    QTemporaryDir documents;
    const auto player = std::make_shared<velkaro::ScenePlayer>();
    player->setAppearance(velkaro::Appearance(state.range(0)));
    const velkaro::MessagesCameraController::Scene scene{[player] { return player->isPreparing; },
                                                         [player] { return velkaro::SharedScreenState(player); }};
    const auto front = velkaro::MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), scene, documents.path());
    velkaro::MessagesCameraController::setShared(front);
    {
        auto screen = ui::make<velkaro::MessagesCameraViewController>(velkaro::CameraScreenContext::following(player));
        auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
        screen->showAsRoot(window);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        screen->startPreview(true);
        screen->buildInterface();
        // The chain's own frames stop; the benchmark hands over its own.
        front->stop(true);
        const imaging::ColorMatrixFilter filter(calibration);
        const QImage frames[] = {filter.apply(media::PatternCameraSystem::frame(1920, 1080, 1, 0.25)),
                                 filter.apply(media::PatternCameraSystem::frame(1920, 1080, 2, 0.5))};
        const auto& view = front->captureManager()->renderView();
        ui::OffscreenHost host(window);
        view->showFrame(frames[0]);
        QCoreApplication::processEvents();
        host.renderFrame();
        int index = 0;
        double total = 0;
        bench::FrameTimes times;
        for (auto _ : state) {
            const double seconds = times.time([&] {
                view->showFrame(frames[++index % 2]);
                const QImage& frame = host.renderFrame();
                benchmark::DoNotOptimize(frame.constBits());
            });
            total += seconds;
            state.SetIterationTime(seconds);
        }
        if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
        times.report(state);
        state.counters["frame_pixels"] = double(host.renderFrame().width()) * host.renderFrame().height();
    }
    velkaro::MessagesCameraController::setShared(nullptr);
}
BENCHMARK(BM_CameraScreenFrame)
    ->ArgName("look")
    ->Arg(int(velkaro::Appearance::os18))
    ->Arg(int(velkaro::Appearance::os26))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PhotoFromSnapshot(benchmark::State& state) {
    const QImage snapshot = media::PatternCameraSystem::frame(1179, 2556, 1, 0.25);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QImage framed = snapshot.scaled(velkaro::photoFrameSize(snapshot.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        framed.save(&buffer, "JPG", 90);
        benchmark::DoNotOptimize(jpeg.constData());
    }
    targetRatio(state, start, 0.050);
}
BENCHMARK(BM_PhotoFromSnapshot)->Unit(benchmark::kMillisecond);

// Ten seconds of 1080p at 30 frames per second, each frame handed over as the chain hands it.
void BM_Record1080pAt30(benchmark::State& state) {
    constexpr int rate = 30;
    constexpr int frames = rate * 10;
    std::vector<QImage> pattern;
    for (int index = 0; index < rate; ++index) pattern.push_back(media::PatternCameraSystem::frame(1920, 1080, index, index / double(rate)));
    QTemporaryDir folder;
    double ratio = 0;
    for (auto _ : state) {
        auto writer = media::MovieWriter::create({QDir(folder.path()).filePath("bench.mov"), {1920, 1080}, rate});
        if (!writer) {
            state.SkipWithError(writer.error().toStdString().c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int index = 0; index < frames; ++index) (*writer)->appendFrame(pattern[index % rate], index / double(rate));
        std::atomic<bool> done = false;
        (*writer)->finish([&done](std::expected<void, QString>) { done = true; });
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ratio = seconds / (frames / double(rate));
        state.counters["frames_written"] = (*writer)->framesWritten();
        state.SetIterationTime(seconds);
    }
    state.counters["real_time_ratio"] = ratio;
}
BENCHMARK(BM_Record1080pAt30)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
