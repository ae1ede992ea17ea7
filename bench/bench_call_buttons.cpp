// The six call-button picture pairs a call-in-progress cue draws ahead of time, at the phone's 3×
// scale (target 15 ms for all six), and the recolourings one pair is made of.
#include "Velkaro/uikit/call_scene_button_cache.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "bench/bench_main.h"

#include "platform/ui/values/device.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Six icons of the sizes the grid's buttons get, each a filled shape with a hole.
std::vector<ui::Image> gridIcons() {
    std::vector<ui::Image> icons;
    for (double side : {20.0, 30.0, 44.0, 60.0, 80.0, 117.0}) {
        icons.push_back(ui::Image::drawn({side, side}, 3, false, [side](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRectF(0, 0, side, side));
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.drawEllipse(QRectF(side / 3, side / 3, side / 3, side / 3));
        }));
    }
    return icons;
}

void BM_SixButtonCaches(benchmark::State& state) {
    const auto icons = gridIcons();
    for (auto _ : state) {
        for (const auto& icon : icons)
            benchmark::DoNotOptimize(velkaro::makeCallSceneButtonCache(icon, std::nullopt, false, {}, false, {}));
    }
    state.counters["scale"] = ui::Device::current().scale();
}
BENCHMARK(BM_SixButtonCaches)->Unit(benchmark::kMillisecond);

void BM_CanvasRecolourings(benchmark::State& state) {
    const ui::Image canvas = velkaro::callButtonCanvas(gridIcons().front(), 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(velkaro::dimmedImage(velkaro::invertedWhiteMaskImage(canvas), 0.7));
        benchmark::DoNotOptimize(velkaro::whiteSilhouetteImage(canvas));
        benchmark::DoNotOptimize(velkaro::tintedImage(canvas, ui::Color::black()));
    }
}
BENCHMARK(BM_CanvasRecolourings)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
