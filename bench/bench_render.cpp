// The catalogue scene (one cue of every catalogue entry) exported and rendered headless by `Velkaro --render`:
// - its export against Info-ZIP's `zip -P` of the same entries (export_ratio, target at most 2);
// - the render's wall time (target 6 s) and peak resident memory (target 250 MB);
// - the memory a further cue of the scene adds, from renders of the catalogue and of the catalogue three times over
//   (mb_per_cue, target 0.5 MB), which also pictures more cues than a fixed 500-step bound would. Cues are those
//   of the scene; steps, the cue runs the render printed, grow faster: the catalogue's GotoStep goes back to an
//   early step once, so each copy replays every cue before it.

#include "Orbisk/app/app_delegate.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/scene.h"
#include "bench/bench_main.h"
#include "scenefile/scene_file_container.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace {

using namespace orbisk;

class IgnoreMissingFiles : public MissingFileQuestion {
public:
    Answer ask(const QString&, const QString&) override { return {}; }
};

class FailOnError : public ErrorReporter {
public:
    void showError(const QString& message) override { qFatal("export failed: %s", qPrintable(message)); }
    void showNotice(const QString&) override {}
};

// The catalogue's cues `copies` times over, each copy at its declared defaults.
std::shared_ptr<Scene> catalogueScene(int copies) {
    auto scene = Scene::make();
    for (int copy = 0; copy < copies; ++copy) {
        for (const auto& entry : CueData::catalog()) {
            entry.cue->setTitle(entry.cue->defaultTitle().toUpper());
            entry.cue->setIcon(entry.icon);
            scene->insertCues(entry.cue);
        }
    }
    return scene;
}

template <typename Work>
double secondsOf(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void exportScene(const Scene& scene, const QString& destination) {
    AppDelegate delegate(std::make_shared<IgnoreMissingFiles>(), std::make_shared<FailOnError>());
    if (!delegate.exportScene(destination, scene, false)) qFatal("export failed");
}

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0;  // on all of the child's threads
    double peakMegabytes = 0;
    int steps = 0;  // lines the render printed for cues run
};

// Runs the program to its end with its output in a file; the child's own peak resident size from wait4.
ChildRun runChild(const std::vector<QByteArray>& arguments, const QString& outputFile) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) qFatal("cannot start %s", argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) qFatal("the render failed");
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakMegabytes = double(usage.ru_maxrss) / 1024;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    QFile output(outputFile);
    if (output.open(QIODevice::ReadOnly))
        for (const QByteArray& line : output.readAll().split('\n')) run.steps += line.size() > 4 && line[3] == ' ' ? 1 : 0;
    return run;
}

ChildRun render(const QString& sceneFile, const QTemporaryDir& work, const QString& name) {
    return runChild({VELKARO_PROGRAM, "--render", sceneFile.toLocal8Bit(), "--out", work.filePath(name).toLocal8Bit()},
                    work.filePath(name + QStringLiteral(".txt")));
}

void BM_CatalogueExportAgainstZip(benchmark::State& state) {
    registerAllCueClasses();
    QTemporaryDir work;
    const auto scene = catalogueScene(1);
    const QString sceneFile = work.filePath(QStringLiteral("catalogue.vkoscene"));
    const QString unpacked = work.filePath(QStringLiteral("unpacked"));
    double ours = 0;
    double zip = 0;
    for (auto _ : state) {
        ours = secondsOf([&] { exportScene(*scene, sceneFile); });
        QDir(unpacked).removeRecursively();
        if (!scenefile::extractSceneFile(sceneFile, unpacked, true, scenefile::archivePassword())) qFatal("cannot unpack");
        QFile::remove(work.filePath(QStringLiteral("theirs.zip")));
        zip = secondsOf([&] {
            QProcess process;
            process.setWorkingDirectory(unpacked);
            process.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-P"),
                                                  scenefile::archivePassword(), work.filePath(QStringLiteral("theirs.zip")),
                                                  QStringLiteral(".")});
            if (!process.waitForFinished(-1) || process.exitCode() != 0) qFatal("zip failed");
        });
    }
    state.counters["export_s"] = ours;
    state.counters["zip_s"] = zip;
    state.counters["export_ratio"] = ours / zip;
}
BENCHMARK(BM_CatalogueExportAgainstZip)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CatalogueRender(benchmark::State& state) {
    registerAllCueClasses();
    QTemporaryDir work;
    const QString once = work.filePath(QStringLiteral("once.vkoscene"));
    const QString thrice = work.filePath(QStringLiteral("thrice.vkoscene"));
    constexpr int copies = 3;
    exportScene(*catalogueScene(1), once);
    exportScene(*catalogueScene(copies), thrice);
    const int cues = int(CueData::catalog().size());
    ChildRun small;
    ChildRun large;
    for (auto _ : state) {
        small = render(once, work, QStringLiteral("once"));
        large = render(thrice, work, QStringLiteral("thrice"));
    }
    state.counters["render_s"] = small.seconds;
    state.counters["peak_mb"] = small.peakMegabytes;
    state.counters["cues"] = cues;
    state.counters["steps"] = small.steps;
    state.counters["steps_thrice"] = large.steps;
    state.counters["render_thrice_s"] = large.seconds;
    state.counters["peak_thrice_mb"] = large.peakMegabytes;
    state.counters["mb_per_cue"] = (large.peakMegabytes - small.peakMegabytes) / ((copies - 1) * cues);
}
BENCHMARK(BM_CatalogueRender)->Iterations(1)->Unit(benchmark::kSecond);

// A scene of ordinary screen cues with no jump, so that every cue is one step and one picture: the cost a
// further cue adds to a render, from scenes of 70 and 350 cues (ms_per_cue and cpu_ms_per_cue, the latter
// on all of the render's threads; mb_per_cue).
std::shared_ptr<Scene> screenCueScene(int count) {
    static const QStringList tags = {"SolidColor", "Sleep", "Progress", "Dialer", "LockScreen", "Stopwatch", "Incoming"};
    auto scene = Scene::make();
    for (int i = 0; i < count; ++i) scene->insertCues(CueData::makeCueForTypeTag(tags[i % tags.size()]));
    return scene;
}

void BM_RenderPerCue(benchmark::State& state) {
    registerAllCueClasses();
    QTemporaryDir work;
    constexpr int fewer = 70;
    constexpr int more = 350;
    const QString small = work.filePath(QStringLiteral("fewer.vkoscene"));
    const QString large = work.filePath(QStringLiteral("more.vkoscene"));
    exportScene(*screenCueScene(fewer), small);
    exportScene(*screenCueScene(more), large);
    ChildRun few;
    ChildRun many;
    for (auto _ : state) {
        few = render(small, work, QStringLiteral("fewer"));
        many = render(large, work, QStringLiteral("more"));
    }
    // A new scene's own cues come first in both.
    if (many.steps - few.steps != more - fewer) qFatal("a cue of the scene was not played once");
    state.counters["render_s"] = many.seconds;
    state.counters["peak_mb"] = many.peakMegabytes;
    state.counters["ms_per_cue"] = 1000 * (many.seconds - few.seconds) / (more - fewer);
    state.counters["cpu_ms_per_cue"] = 1000 * (many.cpuSeconds - few.cpuSeconds) / (more - fewer);
    state.counters["mb_per_cue"] = (many.peakMegabytes - few.peakMegabytes) / (more - fewer);
}
BENCHMARK(BM_RenderPerCue)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
