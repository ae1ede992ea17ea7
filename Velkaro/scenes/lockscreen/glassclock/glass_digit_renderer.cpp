/*
 * Draws the clock digits as lit glass over the wallpaper. The outline becomes a mask, which is
 * widened and rounded; distances measured from it give the bevel, the edge directions and the
 * bands along the edge. The wallpaper is drawn with padding around the canvas and blurred lightly
 * and heavily for the glass to sample. A last loop combines all this into premultiplied pixels, a
 * halo outside the shape and glass inside. Rows or columns are shared out over threads, and every
 * split ends before the next step reads its result.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_renderer.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include <sched.h>

namespace velkaro {

namespace {

// A canvas or padded wallpaper beyond this is no clock any more; refusing it keeps a wild scale from
// exhausting memory.
constexpr qint64 maxWorkingPixels = 24'000'000;

// Eases between 0 and 1 with a level start and end, for v from 0 to 1: 0.25 gives 0.0625 * 2.5 =
// 0.15625, and 0.5 stays 0.5.
double smooth(double v) { return v * v * (3 - 2 * v); }

// The processor cores this process may run on, looked up once: the thread count of every split below.
int activeCores() {
    static const int cores = [] {
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return cores;
}

// body over [0, count) in one contiguous chunk per core, all at once; returns when every chunk is done.
void forChunks(int count, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    // Rounded up so that no item is left over: 10 items on 4 cores give steps of 3, with 0-3 run
    // by the caller and 3-6, 6-9 and 9-10 by workers.
    const int step = std::max(1, (count + activeCores() - 1) / activeCores());
    // The jthreads join when this vector is destroyed at the end of the function. That is what
    // makes the call wait, and why body may refer to the caller's local variables.
    std::vector<std::jthread> workers;
    for (int begin = step; begin < count; begin += step) workers.emplace_back(body, begin, std::min(count, begin + step));
    body(0, std::min(count, step));
}

// One running-sum box pass of width 2r + 1 along every row, then down every column, of `channels`
// interleaved floats a pixel, borders clamped.
void boxPass(std::vector<float>& field, std::vector<float>& scratch, int width, int height, int channels, int radius) {
    const int stride = width * channels;
    const double inverse = 1.0 / (2 * radius + 1);
    // Rows go from field to scratch, and the column pass goes back from scratch to field. The
    // second pass may start only when the first has finished, as it reads rows from every chunk.
    forChunks(height, [&](int begin, int end) {
        std::vector<double> sums(channels);  // float sums drift over a long row
        for (int y = begin; y < end; ++y) {
            const float* in = field.data() + static_cast<qint64>(y) * stride;
            float* out = scratch.data() + static_cast<qint64>(y) * stride;
            std::fill(sums.begin(), sums.end(), 0.0);
            for (int i = -radius; i <= radius; ++i) {
                const float* pixel = in + std::clamp(i, 0, width - 1) * channels;
                for (int c = 0; c < channels; ++c) sums[c] += pixel[c];
            }
            for (int x = 0; x < width; ++x) {
                const float* entering = in + std::min(x + radius + 1, width - 1) * channels;
                const float* leaving = in + std::max(x - radius, 0) * channels;
                for (int c = 0; c < channels; ++c) {
                    out[x * channels + c] = static_cast<float>(sums[c] * inverse);
                    // Slides the window by one pixel instead of adding it up again. With radius 1
                    // the row 0, 3, 6 starts at 0 + 0 + 3 = 3 and gives 1; adding 6 and taking 0
                    // away gives 9 / 3 = 3, then 15 / 3 = 5.
                    sums[c] += double(entering[c]) - double(leaving[c]);
                }
            }
        }
    });
    // Split by single floats, not pixels, because every float column is independent. Each chunk
    // walks down whole rows with a running sum per column, which reads memory in order.
    forChunks(stride, [&](int begin, int end) {
        std::vector<double> sums(end - begin, 0.0);
        double* running = sums.data();
        auto row = [&](int y) { return scratch.data() + static_cast<qint64>(std::clamp(y, 0, height - 1)) * stride; };
        for (int i = -radius; i <= radius; ++i) {
            const float* in = row(i) + begin;
            for (int j = 0; j < end - begin; ++j) running[j] += in[j];
        }
        for (int y = 0; y < height; ++y) {
            float* out = field.data() + static_cast<qint64>(y) * stride + begin;
            const float* entering = row(y + radius + 1) + begin;
            const float* leaving = row(y - radius) + begin;
            for (int j = 0; j < end - begin; ++j) {
                out[j] = static_cast<float>(running[j] * inverse);
                running[j] += double(entering[j]) - double(leaving[j]);
            }
        }
    });
}

// Two box passes weight the neighbours like a tent and reach 2 * radius pixels. A radius of 0
// leaves the field unchanged.
void boxBlur(std::vector<float>& field, int width, int height, int channels, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    std::vector<float> scratch(field.size());
    boxPass(field, scratch, width, height, channels, radius);
    boxPass(field, scratch, width, height, channels, radius);
}

// A true result means the field is already blurred in place; false leaves the work to the box
// passes.
void blurGray(std::vector<float>& field, int width, int height, int radius) {
    if (gaussianBlurGray(field, width, height, radius)) return;
    boxBlur(field, width, height, 1, radius);
}

void blurWallpaper(std::vector<float>& rgb, int width, int height, int radius) {
    if (gaussianBlurRGBA(rgb, width, height, radius)) return;
    boxBlur(rgb, width, height, 3, radius);
}

// Squared distance transform of one line by the lower envelope of parabolas.
void distanceTransformLine(const double* f, int n, double* d, int* v, double* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    auto meeting = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p); };
    for (int q = 1; q < n; ++q) {
        double s = meeting(q, v[k]);
        // The new parabola hides the last one if it meets it before that one begins. z[0] is minus
        // infinity, so a finite s ends the loop before k drops below 0.
        while (s <= z[k]) {
            --k;
            s = meeting(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double offset = q - v[k];
        d[q] = offset * offset + f[v[k]];
    }
}

// Gives each pixel of 128 or more its distance to the nearest pixel below 128, and the others 0.
// Columns are done first and rows then work on those squares, which makes the result exact in two
// dimensions; the root is taken last.
std::vector<float> exactDistanceField(std::span<const std::uint8_t> mask, int width, int height) {
    // More than any squared distance within the picture, yet finite as the line transform needs. A
    // 3 by 4 mask with nothing outside the shape reads sqrt(9 + 16) = 5 everywhere.
    const double far = double(width) * width + double(height) * height;
    std::vector<double> squared(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) squared[i] = mask[i] >= 128 ? far : 0.0;
    forChunks(width, [&](int begin, int end) {
        std::vector<double> f(height), d(height), z(height + 1);
        std::vector<int> v(height);
        for (int x = begin; x < end; ++x) {
            for (int y = 0; y < height; ++y) f[y] = squared[static_cast<qint64>(y) * width + x];
            distanceTransformLine(f.data(), height, d.data(), v.data(), z.data());
            for (int y = 0; y < height; ++y) squared[static_cast<qint64>(y) * width + x] = d[y];
        }
    });
    std::vector<float> distance(mask.size());
    forChunks(height, [&](int begin, int end) {
        std::vector<double> d(width), z(width + 1);
        std::vector<int> v(width);
        for (int y = begin; y < end; ++y) {
            const double* line = squared.data() + static_cast<qint64>(y) * width;
            distanceTransformLine(line, width, d.data(), v.data(), z.data());
            for (int x = 0; x < width; ++x) distance[static_cast<qint64>(y) * width + x] = static_cast<float>(std::sqrt(d[x]));
        }
    });
    return distance;
}

// Swaps inside and outside exactly at the threshold of 128: 128 becomes 127 and 127 becomes 128,
// so no pixel is on both sides or on neither.
std::vector<std::uint8_t> inverted(std::span<const std::uint8_t> mask) {
    std::vector<std::uint8_t> result(mask.size());
    std::transform(mask.begin(), mask.end(), result.begin(), [](std::uint8_t b) { return std::uint8_t(255 - b); });
    return result;
}

// The outline filled white into a grey bitmap of the canvas, y downwards.
std::vector<std::uint8_t> shapeMask(const QPainterPath& outline, const QRectF& canvasRect, double scale, int width, int height) {
    QImage bitmap(width, height, QImage::Format_Grayscale8);
    if (bitmap.isNull()) return {};
    bitmap.fill(0);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-canvasRect.topLeft());
        QPainterPath path = outline;
        // With winding fill, glyphs that overlap through tight tracking stay solid where they
        // cross.
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, Qt::white);
    }
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height);
    // Copied line by line, because a QImage pads its lines to four bytes: a width of 5 takes 8
    // bytes a line there but 5 in the mask.
    for (int y = 0; y < height; ++y) std::copy_n(bitmap.constScanLine(y), width, mask.data() + static_cast<qint64>(y) * width);
    return mask;
}

// What the screen shows at every pixel of the padded rectangle, as premultiplied red, green, blue floats 0-255.
std::vector<float> wallpaperPixels(const QImage& wallpaper, const QRectF& wallpaperRect, const QRectF& padded, double scale,
                                   int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull()) return {};
    bitmap.fill(Qt::transparent);
    if (!wallpaper.isNull()) {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        painter.translate(-padded.topLeft());
        painter.drawImage(wallpaperRect, wallpaper, QRectF(wallpaper.rect()));
    }
    // Alpha is dropped here, so places the wallpaper does not reach read as black.
    std::vector<float> rgb(static_cast<std::size_t>(width) * height * 3);
    forChunks(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const std::uint8_t* in = bitmap.constScanLine(y);
            float* out = rgb.data() + static_cast<qint64>(y) * width * 3;
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) out[x * 3 + c] = in[x * 4 + c];
        }
    });
    return rgb;
}

// A field read with its neighbours clamped at the canvas border.
struct Field {
    const std::vector<float>& values;
    int width;
    int height;
    float operator()(int x, int y) const {
        return values[static_cast<qint64>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
};

struct Direction {
    double x = 0;
    double y = 0;
};

Direction normalizedGradient(const Field& field, int x, int y) {
    const double gx = field(x + 1, y) - field(x - 1, y);
    const double gy = field(x, y + 1) - field(x, y - 1);
    // The floor keeps flat places from dividing by zero; their direction comes out as 0, 0.
    const double length = std::max(0.0001, std::sqrt(gx * gx + gy * gy));
    return {gx / length, gy / length};
}

// Bilinear red, green and blue, x and y clamped to the picture; inline for the shading loop.
inline std::array<float, 3> bilinearRGB(const float* rgb, int width, int height, double x, double y) {
    x = std::clamp(x, 0.0, double(width - 1));
    y = std::clamp(y, 0.0, double(height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    // On the last column or row the neighbour is the pixel itself, so nothing beyond the picture
    // is read.
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = static_cast<float>(x - x0);
    const float fy = static_cast<float>(y - y0);
    const float* p00 = rgb + (static_cast<qint64>(y0) * width + x0) * 3;
    const float* p10 = rgb + (static_cast<qint64>(y0) * width + x1) * 3;
    const float* p01 = rgb + (static_cast<qint64>(y1) * width + x0) * 3;
    const float* p11 = rgb + (static_cast<qint64>(y1) * width + x1) * 3;
    std::array<float, 3> result{};
    for (int c = 0; c < 3; ++c) {
        const float top = p00[c] + (p10[c] - p00[c]) * fx;
        const float bottom = p01[c] + (p11[c] - p01[c]) * fx;
        result[c] = top + (bottom - top) * fy;
    }
    return result;
}

}  // namespace

std::optional<std::vector<float>> jumpFloodDistanceField(std::span<const std::uint8_t>, int, int) { return std::nullopt; }
bool gaussianBlurRGBA(std::span<float>, int, int, int) { return false; }
bool gaussianBlurGray(std::span<float>, int, int, int) { return false; }

std::vector<float> glyphDistanceField(std::span<const std::uint8_t> mask, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (auto flooded = jumpFloodDistanceField(mask, width, height)) return std::move(*flooded);
    return exactDistanceField(mask, width, height);
}

void boxBlurGray(std::span<float> field, int width, int height, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    if (gaussianBlurGray(field, width, height, radius)) return;
    // boxBlur works on vectors, so the span is copied in and the result copied back.
    std::vector<float> values(field.begin(), field.end());
    boxBlur(values, width, height, 1, radius);
    std::copy(values.begin(), values.end(), field.begin());
}

std::vector<std::uint8_t> roundMaskCorners(std::span<const std::uint8_t> mask, int width, int height, double radius) {
    std::vector<std::uint8_t> result(mask.begin(), mask.end());
    if (radius < 0.5) return result;
    std::vector<float> blurred(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) blurred[i] = mask[i] / 255.0f;
    blurGray(blurred, width, height, std::max(1, static_cast<int>(std::lround(radius))));
    const double steepness = std::max(1.0, radius);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const double v = std::clamp((blurred[i] - 0.5) * steepness + 0.5, 0.0, 1.0);
        // The minimum lets the rounding take coverage away but never add it, so gaps between
        // strokes do not fill in.
        result[i] = static_cast<std::uint8_t>(std::min(mask[i] / 255.0, smooth(v)) * 255);
    }
    return result;
}

std::array<float, 3> sampleRGB(std::span<const float> rgb, int width, int height, double x, double y) {
    return bilinearRGB(rgb.data(), width, height, x, y);
}

// Returns a null image when the canvas rounds to nothing, is too large or gets no bitmap. The
// style's lengths are in points and are multiplied by scale; from there on the work is in pixels.
QImage renderGlassDigits(const QPainterPath& outline, const QImage& wallpaper, const QRectF& wallpaperRect,
                         const QRectF& canvasRect, double scale, const GlassDigitStyle& style) {
    const double s = scale;
    const int W = static_cast<int>(std::lround(canvasRect.width() * s));
    const int H = static_cast<int>(std::lround(canvasRect.height() * s));
    // Also stops a scale of 0 before anything is divided by it below.
    if (W < 1 || H < 1) return {};
    const int rHeavy = std::max(1, static_cast<int>(std::lround(0.6 * style.heavyBlurRadius * s)));
    const int rLight = std::max(1, static_cast<int>(std::lround(style.lightBlurRadius * s)));
    // Two box passes of radius r read 2r pixels away, so with this border the blur under the
    // canvas edge still sees wallpaper instead of repeated border pixels. The other 8 leave room
    // for shifted samples, which are clamped beyond that.
    const int pad = 2 * std::max(rHeavy, rLight) + 8;
    const int Wp = W + 2 * pad;
    const int Hp = H + 2 * pad;
    if (qint64(W) * H > maxWorkingPixels || qint64(Wp) * Hp > maxWorkingPixels) return {};
    const QRectF padded = canvasRect.adjusted(-pad / s, -pad / s, pad / s, pad / s);

    std::vector<std::uint8_t> shape = shapeMask(outline, canvasRect, s, W, H);
    const std::vector<float> sharp = wallpaperPixels(wallpaper, wallpaperRect, padded, s, Wp, Hp);
    if (shape.empty() || sharp.empty()) return {};
    std::vector<float> light = sharp;
    blurWallpaper(light, Wp, Hp, rLight);
    std::vector<float> heavy = sharp;
    blurWallpaper(heavy, Wp, Hp, rHeavy);

    if (style.dilation > 0) {
        // Measured on the inverted mask, so a pixel outside the shape holds its distance to the
        // shape and one inside holds 0. A dilation of 1.5 at scale 2 adds the pixels up to 3 away.
        const std::vector<float> outside = glyphDistanceField(inverted(shape), W, H);
        for (std::size_t i = 0; i < shape.size(); ++i)
            if (outside[i] <= style.dilation * s) shape[i] = 255;
    }
    // Comes after the widening, which leaves only hard 255 edges along the new border; the
    // rounding gives them soft values again.
    shape = roundMaskCorners(shape, W, H, style.cornerRadius * s);

    // Both fields are taken from the final shape, so bevel and halo meet at its real edge.
    const std::vector<float> dIn = glyphDistanceField(shape, W, H);
    const std::vector<float> dOut = glyphDistanceField(inverted(shape), W, H);

    const double bw = std::max(1.0, style.bevelWidth * s);
    std::vector<float> height(dIn.size());
    for (std::size_t i = 0; i < dIn.size(); ++i) {
        const double u = 1 - std::min(1.0, dIn[i] / bw);
        // A quarter circle as the bevel's profile: 0 at the edge, about 0.866 halfway in, and a
        // level 1 from bw inwards.
        height[i] = static_cast<float>(std::sqrt(1 - u * u));
    }
    blurGray(height, W, H, std::max(1, static_cast<int>(std::lround(0.22 * bw))));

    // Two smoothed copies of the distance, used for directions only. Smoothing calms the ridge in
    // the middle of a stroke, where the direction flips. At scale 3 the radii are 6 and 4, at
    // scale 1 they are 2 and 3.
    std::vector<float> d2 = dIn;
    blurGray(d2, W, H, std::max(2, static_cast<int>(std::lround(2 * s))));
    std::vector<float> d3 = dIn;
    blurGray(d3, W, H, std::max(3, static_cast<int>(std::lround(1.4 * s))));

    std::vector<float> edgeX(dIn.size(), 0.0f), edgeY(dIn.size(), 0.0f);
    forChunks(H, [&](int begin, int end) {
        // The outermost rows and columns keep 0, as the differences here read one pixel to each
        // side without clamping.
        for (int y = std::max(1, begin); y < std::min(H - 1, end); ++y) {
            for (int x = 1; x < W - 1; ++x) {
                const qint64 i = qint64(y) * W + x;
                const double gx = d3[i + 1] - d3[i - 1];
                const double gy = d3[i + W] - d3[i - W];
                const double length = std::max(0.0001, std::sqrt(gx * gx + gy * gy));
                edgeX[i] = static_cast<float>(gx / length);
                edgeY[i] = static_cast<float>(gy / length);
            }
        }
    });
    const int edgeRadius = std::max(2, static_cast<int>(std::lround(1.6 * s)));
    // Averaging unit directions shortens them where they disagree: along a straight edge the
    // length stays near 1, and around a tight bend it drops. The shading loop uses that length as
    // its coherence.
    blurGray(edgeX, W, H, edgeRadius);
    blurGray(edgeY, W, H, edgeRadius);

    std::vector<float> coverage(shape.size());
    for (std::size_t i = 0; i < shape.size(); ++i) coverage[i] = shape[i] >= 128 ? 1.0f : 0.0f;
    blurGray(coverage, W, H, std::max(2, static_cast<int>(std::lround(10 * s))));
    // Rounding in the running sums could leave a trace above 1.
    for (float& c : coverage) c = std::min(c, 1.0f);

    QImage image(W, H, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);

    const QRectF box = outline.boundingRect();
    const double boxTop = (box.top() - canvasRect.top()) * s;
    const double boxHeight = box.height() * s;
    const Field heightAt{height, W, H};
    const Field d2At{d2, W, H};
    const Field d3At{d3, W, H};
    const double haloReach = std::max(1.0, style.haloWidth * s);
    const double k = style.normalStrength * bw;
    const double e = style.refractionOffset * s;
    const double reach = style.edgeLightReach * s;
    const double rim = std::max(1.0, style.rimWidth * s);
    const double shadeBand = std::max(1.0, style.shadeWidth * s);
    const double streakBand = std::max(1.0, style.streakWidth * s);
    const double sigma = style.highlightSide;
    const double cosAngle = std::cos(style.streakAngle);
    const double sinAngle = std::sin(style.streakAngle);

    // Chunks write separate rows of the image and otherwise only read, so they need no lock.
    forChunks(H, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            std::uint8_t* out = image.scanLine(y);
            for (int x = 0; x < W; ++x) {
                const qint64 i = qint64(y) * W + x;
                const double a = shape[i] / 255.0;
                const double px = x + pad;
                const double py = y + pad;
                std::uint8_t* pixel = out + x * 4;
                // The smallest mask value above 0 is 1 / 255, about 0.0039, so this branch takes
                // exactly the pixels with no coverage.
                if (a <= 0.003) {
                    const double f = std::min(1.0, style.haloGain * (1 - std::min(1.0, dOut[i] / haloReach)));
                    const double halo = style.haloStrength * f * f;
                    if (halo <= 0.004) continue;
                    const auto B = bilinearRGB(sharp.data(), Wp, Hp, px, py);
                    double alpha = 0;
                    std::array<double, 3> C{};
                    for (int c = 0; c < 3; ++c) {
                        C[c] = B[c] * (1 - halo);
                        // Finds the least alpha that turns the wallpaper B into C. For B = 200 and
                        // a halo of 0.25, C is 150 and alpha 50 / 200 = 0.25; the colour left to
                        // add is 150 - 200 * 0.75 = 0, so the halo is plain black at that alpha.
                        const double ak = C[c] >= B[c] ? (C[c] - B[c]) / std::max(1.0, 255.0 - B[c])
                                                        : (B[c] - C[c]) / std::max(1.0, double(B[c]));
                        alpha = std::max(alpha, ak);
                    }
                    alpha = std::min(1.0, std::max(0.0, alpha));
                    if (alpha <= 0.004) alpha = 0.004;
                    for (int c = 0; c < 3; ++c)
                        pixel[c] = static_cast<std::uint8_t>(std::min(255 * alpha, std::max(0.0, C[c] - B[c] * (1 - alpha))));
                    pixel[3] = static_cast<std::uint8_t>(255 * alpha);
                    continue;
                }

                const double hx = 0.5 * (heightAt(x + 1, y) - heightAt(x - 1, y)) * k;
                const double hy = 0.5 * (heightAt(x, y + 1) - heightAt(x, y - 1)) * k;
                const double L = std::sqrt(hx * hx + hy * hy + 1);
                // The height rises inwards, so the minus sign tilts the normal out towards the
                // nearest edge. On the level middle it is 0 and the wallpaper is read straight
                // from behind.
                const double nx = -hx / L;
                const double ny = -hy / L;

                const auto R = bilinearRGB(heavy.data(), Wp, Hp, px + e * nx, py + e * ny);
                // A mix of 0 gives the full tint everywhere; a mix of 1 makes the tint follow the
                // blurred coverage.
                const double m = 1 - style.coverageMix + style.coverageMix * coverage[i];
                std::array<double, 3> colour{};
                for (int c = 0; c < 3; ++c) colour[c] = style.gain[c] * R[c] + style.tintAmount * m * style.tint[c];

                const double inward = 1 - std::min(1.0, dIn[i] / bw);
                const double w = style.edgeLightStrength * std::pow(inward, style.edgeLightExponent);
                if (w > 0.002) {
                    std::array<float, 3> kept{};
                    double keptBrightness = -1;
                    // Looks outwards along the normal in six steps and keeps the brightest sample
                    // whole. An average of the six would dull a small bright spot and mix its
                    // colour.
                    for (double t : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5}) {
                        const auto sample = bilinearRGB(light.data(), Wp, Hp, px + nx * reach * t, py + ny * reach * t);
                        const double brightness = double(sample[0]) + sample[1] + sample[2];
                        if (brightness > keptBrightness) {
                            kept = sample;
                            keptBrightness = brightness;
                        }
                    }
                    for (int c = 0; c < 3; ++c) colour[c] = colour[c] * (1 - w) + std::min(255.0, style.edgeLightGain * kept[c]) * w;
                }

                const double kb = std::max(0.0, 1 - dIn[i] / bw);
                const Direction edge = normalizedGradient(d3At, x, y);
                const Direction fine = normalizedGradient(d2At, x, y);
                // The distance grows inwards, so edge.x is positive on a stroke's left side. The
                // sign of sigma thus decides which side is shaded and which is lit.
                const double shaded = std::max(0.0, sigma * edge.x);
                const double lit = std::max(0.0, -sigma * edge.x);
                // edge.y is positive along top edges, as y runs downwards; the absolute value
                // takes in the bottom edges too.
                const double vert = style.bothHorizontalEdges ? std::abs(edge.y) : std::max(0.0, edge.y);
                const double coherence = std::sqrt(double(edgeX[i]) * edgeX[i] + double(edgeY[i]) * edgeY[i]);

                const double g = std::min(1.0, 1.6 * smooth(std::max(0.0, 1 - dIn[i] / rim)));
                const double h = kb * (style.sideHighlight * lit + style.topEdgeHighlight * vert * std::pow(coherence, style.coherenceExponent))
                                 + style.sideGloss * g * fine.x * fine.x;
                // The outline's box was measured before the widening, so the clamp holds the end
                // values on the rows added above and below it.
                const double ramp = style.rampTop + (style.rampBottom - style.rampTop) * std::clamp((y - boxTop) / std::max(1.0, boxHeight), 0.0, 1.0);
                const double highlight = 255 * h + ramp;

                const double sx = style.sideShade * kb * shaded;
                const double sy = (style.topEdgeShade * std::max(0.0, fine.y) + style.bottomEdgeShade * std::max(0.0, -fine.y))
                                  * smooth(std::max(0.0, 1 - dIn[i] / shadeBand));
                const double sd = style.edgeDarkening * smooth(1 - std::min(1.0, dIn[i] / rim)) * std::max(0.0, sigma * fine.x);

                const double q = cosAngle * ny - sinAngle * nx;
                const double streak = style.streakStrength * std::pow(std::abs(q), style.streakExponent)
                                      * (q < 0 ? 1 - style.streakAsymmetry : 1 + style.streakAsymmetry);
                // The widened margin is taken off first, so the streak is at full strength across
                // it and fades only further in. With a margin of 2 pixels and a band of 4, a depth
                // of 4 gives 0.5, squared to 0.25.
                const double band = 1 - std::min(1.0, std::max(0.0, dIn[i] - style.dilation * s) / streakBand);
                const double st = std::min(1.0, streak * band * band);

                for (int c = 0; c < 3; ++c) {
                    const double weight = style.shadeWeights[c];
                    // The shades are factors, so together they cannot push a channel below 0 on
                    // their own: 200 with factors 0.5 and 0.8 gives 80. The streak comes
                    // afterwards and is not shaded; at 0.5 it lifts 80 halfway to white, to 167.5.
                    double channel = (colour[c] + highlight) * (1 - weight * sd) * (1 - weight * sy) * (1 - weight * sx);
                    channel = std::clamp(channel + st * (255 - channel), 0.0, 255.0);
                    // Clamped to 255 before the multiplication, so a colour never exceeds its
                    // alpha, as the premultiplied format requires.
                    pixel[c] = static_cast<std::uint8_t>(channel * a);
                }
                pixel[3] = static_cast<std::uint8_t>(255 * a);
            }
        }
    });
    // Makes the picture count in points again: 300 pixels at scale 3 are drawn 100 points wide.
    image.setDevicePixelRatio(s);
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return image;
}

}  // namespace velkaro
