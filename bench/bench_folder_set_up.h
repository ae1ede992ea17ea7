#pragma once

// A screen set up again and again for a cue whose files lie in a folder of the benchmark's own.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace bench {

// The mean seconds the shown screen's set-up and layout take for the cue, the clock moved a tenth of a
// second between set-ups; the cue's file settings point into `folder`. Below zero (the run skipped with
// `missing`) when the scene shows no such screen or `ready` refuses it.
template <typename Screen>
double meanSetUpSeconds(benchmark::State& state, const std::shared_ptr<velkaro::Cue>& cue, const QString& folder,
                        const std::function<bool(const Screen&)>& ready, const char* missing) {
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<velkaro::FileSetting>(entry->settingType)) file->path = QDir(folder).filePath(file->fileName);
    }
    velkaro::testing::PreparedScene scene({cue});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<Screen>(scene.root->currentViewController());
    if (!screen || !ready(*screen)) {
        state.SkipWithError(missing);
        return -1;
    }
    const velkaro::SettingsByName settings = velkaro::settingsByName(cue->settings);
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
    return total / static_cast<double>(state.iterations());
}

}  // namespace bench
