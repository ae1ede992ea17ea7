// The video calls at 1179 × 2556 on an island phone over the pattern camera, on system 26: a frame of the
// camera picture's 0.7 s move into its corner, a calibrated 1080p picture placed into it every frame (target
// 6 ms), FaceTime under glass (os26 look) and Signal; an os27 FaceTime frame at rest with the picture
// running (4 ms); the set-up of the cached FaceTime screen (10 ms). Counter target_ratio = time / target.
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/camera/render_view.h"
#include "Velkaro/cues/call_cues.h"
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

// A call in progress over the live pattern camera, on an island phone with system 26; the camera's own
// frames stopped, so each benchmark hands over the pictures it times.
template <class Screen>
struct CallOverCamera {
    explicit CallOverCamera(Appearance look)
        : phone(ui::Device::profileFor(QStringLiteral("iPhone16,1"))),
          camera((ui::Device::current().setSystemVersion(QVersionNumber(26)),
                  MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), {}, documents.path()))) {
        MessagesCameraController::setShared(camera);
        Screen::registerScreen();
        call = std::make_unique<bench::ScreenBench<Screen>>(
            makeCue(Screen::sceneKey, QStringLiteral("call"),
                    {setting(QStringLiteral("Where to Start"), choice(QStringLiteral("In progress"))),
                     setting(QStringLiteral("Show Live Camera"), toggle(true))}),
            look);
        if (call->screen) camera->stop(true);
    }
    ~CallOverCamera() {
        call.reset();
        MessagesCameraController::setShared(nullptr);
    }
    // Shows the next of two calibrated 1080p pictures and moves the clock one frame on.
    void nextPicture() {
        camera->captureManager()->renderView()->showFrame(frames[++index % 2]);
        call->scene->clock.advance(frameTime);
    }

    ui::ScopedDevice phone;
    QTemporaryDir documents;
    std::shared_ptr<MessagesCameraController> camera;
    std::unique_ptr<bench::ScreenBench<Screen>> call;
    const imaging::ColorMatrixFilter filter{imaging::RgbaColor{0.9f, 0.8f, 1.0f, 1.0f}};
    const QImage frames[2] = {filter.apply(media::PatternCameraSystem::frame(1920, 1080, 1, 0.25)),
                              filter.apply(media::PatternCameraSystem::frame(1920, 1080, 2, 0.5))};
    int index = 0;
};

template <class Screen>
void timeCornerMove(benchmark::State& state, Appearance look) {
    CallOverCamera<Screen> over(look);
    auto& call = *over.call;
    if (!call.screen) return state.SkipWithError("the call's screen is not shown");
    const auto picture = call.screen->cameraPicture();
    const int moveFrames = int(Screen::cornerMoveDuration / frameTime);
    call.measure(state, target, [&] {
        if (over.index % moveFrames == 0) {
            // Back to the full screen, then the move into the corner again.
            picture->setFrame(call.screen->view()->bounds());
            call.screen->beginCallInProgress(true);
        }
        over.nextPicture();
    });
    state.counters["frame_pixels"] = double(call.host->renderFrame().width()) * call.host->renderFrame().height();
}

void BM_FaceTimeGlassCornerMoveFrame(benchmark::State& state) { timeCornerMove<FaceTimeSceneViewController>(state, Appearance::os26); }
BENCHMARK(BM_FaceTimeGlassCornerMoveFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignalCornerMoveFrame(benchmark::State& state) { timeCornerMove<SignalSceneViewController>(state, Appearance::os17); }
BENCHMARK(BM_SignalCornerMoveFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The os27 call at rest, its corner move long over, the camera picture running.
void BM_FaceTimeOS27FrameAtRest(benchmark::State& state) {
    CallOverCamera<FaceTimeSceneViewController> over(Appearance::os27);
    auto& call = *over.call;
    if (!call.screen) return state.SkipWithError("the call's screen is not shown");
    for (int frame = 0; frame < 120; ++frame) over.nextPicture();
    call.host->renderFrame();
    call.measure(state, 0.004, [&] { over.nextPicture(); });
}
BENCHMARK(BM_FaceTimeOS27FrameAtRest)->UseManualTime()->Unit(benchmark::kMillisecond);

// The cached screen set up again for the same cue, as the root does for the next FaceTime cue.
void BM_FaceTimeSetUpCachedScreen(benchmark::State& state) {
    CallOverCamera<FaceTimeSceneViewController> over(Appearance::os26);
    auto& call = *over.call;
    if (!call.screen) return state.SkipWithError("the call's screen is not shown");
    const auto cue = call.scene->player->currentCue;
    const SettingsByName settings = CallGroup::mergedSettings(*cue).value_or(cue->settingsByName());
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call.screen->endScene(true);
        call.screen->setupSceneWithCompletion(settings, cue, {});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.010;
}
BENCHMARK(BM_FaceTimeSetUpCachedScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
