// The blurred wallpaper copy the root screen makes: a sigma-64 Gaussian blur of a 1170 x 2532
// picture, on 8 cores (target 50 ms); and the small blur of a scrolled band's new rows.
#include "Velkaro/uikit/image_helpers.h"
#include "bench/bench_main.h"
#include "platform/imaging/gaussian_blur.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

ui::Image wallpaper() {
    return ui::Image::drawn({390, 844}, 3, true, [](QPainter& painter) {
        QLinearGradient gradient(0, 0, 390, 844);
        gradient.setColorAt(0, QColor(30, 60, 200));
        gradient.setColorAt(0.5, QColor(240, 120, 40));
        gradient.setColorAt(1, QColor(20, 160, 90));
        painter.fillRect(QRectF(0, 0, 390, 844), gradient);
        painter.setPen(Qt::white);
        for (int i = 0; i < 40; ++i) painter.drawEllipse(QPointF(i * 37 % 390, i * 91 % 844), 20.0 + i, 12.0 + i);
    });
}

void BM_WallpaperBlurSigma64(benchmark::State& state) {
    const ui::Image source = wallpaper();
    for (auto _ : state) benchmark::DoNotOptimize(velkaro::gaussianBlurred(source, 64));
    state.counters["pixels"] = source.pixels().width() * source.pixels().height();
}
BENCHMARK(BM_WallpaperBlurSigma64)->Unit(benchmark::kMillisecond);

// The rows a scroll brings into the os27 header band, blurred on one thread as the band's chunks do:
// 1179 x 24 pixels at sigma 0.54.
void BM_SmallKernelBlurOfABandsNewRows(benchmark::State& state) {
    const QImage rows = wallpaper().pixels().copy(0, 1200, 1179, 24);
    const imaging::RowSplitter here = [](int count, const std::function<void(int, int)>& body) { body(0, count); };
    for (auto _ : state) benchmark::DoNotOptimize(imaging::gaussianBlur(rows, 0.54, here));
    state.counters["ns_per_pixel"] = benchmark::Counter(double(rows.width()) * rows.height(),
                                                        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SmallKernelBlurOfABandsNewRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 8); }
