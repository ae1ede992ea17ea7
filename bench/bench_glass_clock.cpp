// The lock screen's glass clock: "9:41" in glass digits at scale 3 over a 1179 x 2556 wallpaper on 4 cores
// (target 150 ms, counter target_ratio) and the memory a render takes above the wallpaper (target 80 MB,
// memory_mb).
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_layout.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_renderer.h"
#include "bench/bench_main.h"
#include "bench/bench_memory.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Pixels per point: the 393 x 852 point view times 3 is the 1179 x 2556 pixels of the wallpaper.
// Change one and the others must follow.
constexpr double scale = 3;
const QRectF view(0, 0, 393, 852);

// A three-colour gradient under 40 white rings, so colours and edges vary across the picture. The
// modulo scatters the centres: ring 11 lies at x 1221 - 1179 = 42 and y 3003 - 2556 = 447.
QImage wallpaper() {
    QImage image(1179, 2556, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1179, 2556);
    gradient.setColorAt(0, QColor(30, 60, 200));
    gradient.setColorAt(0.5, QColor(240, 120, 40));
    gradient.setColorAt(1, QColor(20, 160, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    for (int i = 0; i < 40; ++i) painter.drawEllipse(QPointF(i * 111 % 1179, i * 273 % 2556), 60.0 + 3 * i, 36.0 + 3 * i);
    return image;
}

void BM_GlassDigitsOfTheTime(benchmark::State& state) {
    const auto look = velkaro::Appearance::os26;
    const QImage picture = wallpaper();
    const QRectF label(20, 110, 353, 100);
    // Sizes follow from the cap height of the 110-point label font. The font and the glyphs must
    // share one digitHeight, while boxHeight only serves to place the outline in the label.
    const auto sizes = velkaro::glassClockSizes(look, ui::Font::systemFont(110, ui::FontWeight::Semibold).capHeight());
    const auto glyphs = velkaro::glassClockGlyphs(QStringLiteral("9:41"), velkaro::glassClockFont(look, sizes.digitHeight), look,
                                                  sizes.digitHeight);
    const QPainterPath outline = velkaro::placedGlassClockOutline(glyphs, view, label, sizes.boxHeight);
    // In points, like the outline: 16 more on each side, which is 48 pixels at this scale.
    const QRectF canvas = outline.boundingRect().adjusted(-16, -16, 16, 16);
    const QRectF wallpaperRect = velkaro::glassClockWallpaperRect(picture.size(), view);
    const auto& style = velkaro::GlassDigitStyle::forLook(look);
    // Measured on a render of its own before the loop, so that the measuring is not in the frame
    // time.
    const double memory = bench::megabytesAboveBaseline(
        [&] { benchmark::DoNotOptimize(velkaro::renderGlassDigits(outline, picture, wallpaperRect, canvas, scale, style)); });
    for (auto _ : state) benchmark::DoNotOptimize(velkaro::renderGlassDigits(outline, picture, wallpaperRect, canvas, scale, style));
    state.counters["memory_mb"] = memory;
    // The canvas is in points, so its area takes the scale twice: 300 x 130 points are 351,000
    // pixels.
    state.counters["canvas_pixels"] = canvas.width() * canvas.height() * scale * scale;
    // An inverted rate is time divided by value: 10 renders in 1.2 s give 1.2 / 1.5 = 0.8 of the
    // target.
    state.counters["target_ratio"] = benchmark::Counter(state.iterations() * 0.150, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Wall time also drives the ratio above; the main thread's processor time would leave out work
// done on other threads.
BENCHMARK(BM_GlassDigitsOfTheTime)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 4); }
