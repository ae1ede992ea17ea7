// The video calls at 1179 × 2556 on an island phone over the pattern camera: a frame of the camera
// picture's 0.7 s move into its corner, a calibrated 1080p picture placed into it every frame (target
// 6 ms): FaceTime under glass (os26 look on system 26) and Signal. Counter target_ratio = time / target.
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/camera/render_view.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "Velkaro/scenes/calls/signal/signal_scene_view_controller.h"
#include "bench/bench_main.h"
#include "bench/bench_screen_stage.h"
#include "platform/imaging/color_calibration.h"
#include "platform/media/pattern_camera.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace velkaro;
using namespace velkaro::testing;

constexpr double frameTime = 1.0 / 60;
constexpr double target = 0.006;

template <class Screen>
void timeCornerMove(benchmark::State& state, Appearance look) {
    ui::ScopedDevice phone(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    QTemporaryDir documents;
    MessagesCameraController::setShared(
        MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), [] { return nullptr; }, documents.path()));
    Screen::registerScreen();
    {
        bench::ScreenBench<Screen> call(
            makeCue(Screen::sceneKey, QStringLiteral("call"),
                    {setting(QStringLiteral("Where to Start"), choice(QStringLiteral("In progress"))),
                     setting(QStringLiteral("Show Live Camera"), toggle(true))}),
            look);
        if (!call.screen) {
            state.SkipWithError("the call's screen is not shown");
            return;
        }
        const auto front = MessagesCameraController::shared();
        // The chain's own frames stop; the benchmark hands over calibrated 1080p pictures itself.
        front->stop(true);
        const imaging::ColorMatrixFilter filter(imaging::RgbaColor{0.9f, 0.8f, 1.0f, 1.0f});
        const QImage frames[] = {filter.apply(media::PatternCameraSystem::frame(1920, 1080, 1, 0.25)),
                                 filter.apply(media::PatternCameraSystem::frame(1920, 1080, 2, 0.5))};
        const auto picture = call.screen->cameraPicture();
        const int moveFrames = int(Screen::cornerMoveDuration / frameTime);
        int index = 0;
        call.measure(state, target, [&] {
            if (index % moveFrames == 0) {
                // Back to the full screen, then the move into the corner again.
                picture->setFrame(call.screen->view()->bounds());
                call.screen->beginCallInProgress(true);
            }
            front->captureManager()->renderView()->showFrame(frames[++index % 2]);
            call.scene->clock.advance(frameTime);
        });
        state.counters["frame_pixels"] = double(call.host->renderFrame().width()) * call.host->renderFrame().height();
    }
    MessagesCameraController::setShared(nullptr);
}

void BM_FaceTimeGlassCornerMoveFrame(benchmark::State& state) { timeCornerMove<FaceTimeSceneViewController>(state, Appearance::os26); }
BENCHMARK(BM_FaceTimeGlassCornerMoveFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignalCornerMoveFrame(benchmark::State& state) { timeCornerMove<SignalSceneViewController>(state, Appearance::os17); }
BENCHMARK(BM_SignalCornerMoveFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
