// The media screens' costly moments, at 1179 x 2556:
// - a scrolling video series of 20 two-second clips set up for its cue and laid out, the main thread
//   blocked against the 16 ms target (counter target_ratio = time / 16 ms); the clips are opened and
//   their first and last pictures taken while the scene is prepared.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/series/scrolling_video_series_scene_view_controller.h"
#include "bench/bench_main.h"
#include "platform/media/test_video_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;

namespace {

constexpr int seriesVideos = 20;
constexpr double setUpTarget = 0.016;

void BM_VideoSeriesSetUpWithTwentyVideos(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("videos");
    QStringList order;
    for (int index = 0; index < seriesVideos; ++index) {
        const QString name = QStringLiteral("%1.mov").arg(index);
        const media::testing::VideoFixture clip{.size = {320, 180}, .framesPerColour = 10};
        if (!media::testing::makeVideoFixture(QDir(folder.path()).filePath("videos/" + name), clip)) {
            state.SkipWithError("the clips cannot be made here");
            return;
        }
        order << QStringLiteral("\"%1\"").arg(name);
    }
    ScrollingVideoSeriesSceneViewController::registerScreen();
    auto cue = testing::makeCue(
        "ScrollingVideoSeries", "series",
        {testing::setting("Contents", QStringLiteral(R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "videos", "Order": [%1]})")
                                          .arg(order.join(u',')))});
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
    }
    testing::PreparedScene scene({cue});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<ScrollingVideoSeriesSceneViewController>(scene.root->currentViewController());
    if (!screen || screen->videos.size() != seriesVideos) {
        state.SkipWithError("no video series");
        return;
    }
    const SettingsByName settings = settingsByName(cue->settings);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen->setupScene(settings, cue);
        window->layoutIfNeeded();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        scene.pump(0.1);
        state.ResumeTiming();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / setUpTarget;
}
BENCHMARK(BM_VideoSeriesSetUpWithTwentyVideos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
