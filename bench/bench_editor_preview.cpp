// The live preview: from a press of play on a scene of about 10 MB to the first frame of a fresh player
// child in the preview (target 1 s), and the longest the editor's main thread stood still meanwhile
// (counter longest_stall_ms, target 50 ms: the export's packing, Base64 and the pipe write run off it).

#include "Orbisk/app/application_shell.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/inline_player_view.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/preview_pane.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting.h"
#include "bench/bench_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace orbisk;

// Noise does not compress: a 1,800-pixel square picture makes a scene file of about 10 MB.
QString writeNoisePicture(const QString& path) {
    QImage picture(1800, 1800, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = random->generate() | 0xff000000u;
    }
    picture.save(path, "PNG", 0);
    return path;
}

struct PreviewTiming {
    double secondsToFrame = -1;
    double longestStallSeconds = 0;
};

// Presses play and turns the main loop until the preview shows a frame, measuring the gaps between the
// ticks of a 5 ms timer on the main thread.
PreviewTiming pressPlayAndWait(editor::PreviewViewController& preview) {
    PreviewTiming timing;
    QEventLoop loop;
    QElapsedTimer sincePress;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        timing.longestStallSeconds = std::max(timing.longestStallSeconds, double(sinceTick.nsecsElapsed()) / 1e9);
        sinceTick.restart();
        if (auto* player = preview.player(); player && player->hasFrame()) {
            timing.secondsToFrame = double(sincePress.nsecsElapsed()) / 1e9;
            loop.quit();
        } else if (sincePress.elapsed() > 60000) {
            loop.quit();
        }
    });
    ticks.start();
    sincePress.start();
    sinceTick.start();
    QTimer::singleShot(0, &preview, [&] { preview.playButton()->click(); });
    loop.exec();
    return timing;
}

void BM_PlayPressToFirstPreviewFrame(benchmark::State& state) {
    QTemporaryDir work;
    qputenv("VELKARO_PATH", VELKARO_PROGRAM);
    registerAllCueClasses();
    auto shell = ApplicationShell::make();
    auto window = shell->createNewFile();
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("FullscreenImage"));
    for (const auto& setting : cue->settings()) {
        if (auto image = std::dynamic_pointer_cast<ImageFileSetting>(setting->settingType())) {
            image->setAuthoringPath(QUrl::fromLocalFile(writeNoisePicture(work.filePath("noise.png"))));
            break;
        }
    }
    window->cueList()->insertCue(cue, 0, false);
    window->resize(1200, 800);
    window->show();
    QCoreApplication::processEvents();
    auto* preview = window->preview();

    double longestStall = 0;
    for (auto _ : state) {
        const PreviewTiming timing = pressPlayAndWait(*preview);
        if (timing.secondsToFrame < 0) {
            state.SkipWithError("no frame from the player child");
            break;
        }
        state.SetIterationTime(timing.secondsToFrame);
        longestStall = std::max(longestStall, timing.longestStallSeconds);
        state.PauseTiming();
        if (auto* player = preview->player()) player->terminate();
        QEventLoop settle;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &settle, [&] {
            if (preview->isIdle()) settle.quit();
        });
        poll.start(10);
        settle.exec();
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = longestStall * 1000;
    QFile scene(*editor::PreviewViewController::temporarySceneFile(std::nullopt));
    state.counters["scene_mb"] = double(scene.size()) / 1e6;
    window->mainUndoManager().removeAllActions();
}
BENCHMARK(BM_PlayPressToFirstPreviewFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QApplication>(argc, argv); }
