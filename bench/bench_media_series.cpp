// The media screens' costly moments, at 1179 x 2556:
// - a scrolling video series of 20 two-second clips set up for its cue and laid out, the main thread
//   blocked against the 16 ms target (counter target_ratio = time / 16 ms); the clips are opened and
//   their first and last pictures taken while the scene is prepared.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/series/scrolling_video_series_scene_view_controller.h"
#include "bench/bench_folder_set_up.h"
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
    const double seconds = bench::meanSetUpSeconds<ScrollingVideoSeriesSceneViewController>(
        state, cue, folder.path(), [](const ScrollingVideoSeriesSceneViewController& screen) { return screen.videos.size() == seriesVideos; }, "no video series");
    if (seconds >= 0) state.counters["target_ratio"] = seconds / setUpTarget;
}
BENCHMARK(BM_VideoSeriesSetUpWithTwentyVideos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
