#pragma once

// A cue's screen shown by a prepared scene on a phone of 1179 × 2556 pixels, and its frames timed
// against a target (counter target_ratio = time / target), with the frame counters of bench_frame_times.h.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "bench/bench_frame_times.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

inline QImage wallpaper(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 70, 130));
    gradient.setColorAt(1, QColor(200, 110, 60));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The scene of the cues given, its first cue shown and drawn once; screen is the first cue's when it is one.
template <class Screen>
struct ScreenBench {
    ScreenBench(velkaro::CueList cues, velkaro::Appearance look) : scoped(ui::Device::profileFor(QStringLiteral("iPhone16,1"))) {
        scene = std::make_unique<velkaro::testing::PreparedScene>(std::move(cues), look);
        scene->root->setLockImage(wallpaper(QSize(1179, 2556)));
        window = scene->showInWindow();
        scene->start();
        scene->pump(1);
        screen = shown();
        host = std::make_unique<ui::OffscreenHost>(window);
        host->render();
    }
    // One cue's screen, an instructions screen after it.
    ScreenBench(std::shared_ptr<velkaro::Cue> cue, velkaro::Appearance look)
        : ScreenBench(velkaro::CueList{std::move(cue), velkaro::testing::makeCue(QStringLiteral("Instructions"))}, look) {}

    std::shared_ptr<Screen> shown() const { return std::dynamic_pointer_cast<Screen>(scene->root->currentViewController()); }

    // Each iteration runs change untimed, then times the frame drawn after it.
    template <typename Change>
    void measure(benchmark::State& state, double target, Change change) {
        FrameTimes times;
        for (auto _ : state) {
            change();
            state.SetIterationTime(times.time([&] { benchmark::DoNotOptimize(host->renderFrame().constBits()); }));
        }
        if (state.iterations() > 0) state.counters["target_ratio"] = times.meanSeconds() / target;
        times.report(state);
    }

    ui::ScopedDevice scoped;
    std::unique_ptr<velkaro::testing::PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<Screen> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

}  // namespace bench
