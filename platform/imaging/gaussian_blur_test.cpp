#include "platform/imaging/gaussian_blur.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <random>
#include <vector>

namespace imaging {
namespace {

// Direct two-dimensional convolution with the sampled kernel (radius 3 sigma), edges clamped:
// slow and plain, so the fast paths have something trustworthy to match.
QImage directConvolution(const QImage& source, double sigma) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights;
    double total = 0;
    for (int k = -radius; k <= radius; ++k) total += weights.emplace_back(std::exp(-k * k / (2 * sigma * sigma)));
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            double sum[4] = {};
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const QRgb p = image.pixel(std::clamp(x + dx, 0, image.width() - 1), std::clamp(y + dy, 0, image.height() - 1));
                    const double w = weights[dx + radius] * weights[dy + radius] / (total * total);
                    sum[0] += w * qRed(p), sum[1] += w * qGreen(p), sum[2] += w * qBlue(p), sum[3] += w * qAlpha(p);
                }
            }
            auto c = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
            result.setPixel(x, y, qRgba(c(sum[0]), c(sum[1]), c(sum[2]), c(sum[3])));
        }
    }
    return result;
}

// A picture with hard edges and transparency: the worst case for an approximation.
QImage testPattern() {
    QImage image(48, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x < 16) image.setPixel(x, y, qRgba(255, 0, 0, 255));
            else if ((x / 4 + y / 4) % 2 == 0) image.setPixel(x, y, qRgba(0, 128, 255, 255));
            else if (y > 30) image.setPixel(x, y, qRgba(0, 0, 0, 128));
        }
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

struct BlurCase {
    double sigma;
    int tolerance;  // in 8-bit steps
};

class BlurAgainstReference : public ::testing::TestWithParam<BlurCase> {};

TEST_P(BlurAgainstReference, MatchesDirectConvolution) {
    const QImage source = testPattern();
    const QImage blurred = gaussianBlur(source, GetParam().sigma);
    ASSERT_EQ(blurred.size(), source.size());
    EXPECT_LE(largestDifference(blurred, directConvolution(source, GetParam().sigma)), GetParam().tolerance);
}

TEST(GaussianBlur, PicturesOfAnyWidthMatchDirectConvolution) {
    // Rows of a width the blur's blocks of channels do not divide, down to a single pixel, and
    // pictures shorter and narrower than the kernel.
    for (const QSize size : {QSize(1, 9), QSize(3, 2), QSize(5, 17), QSize(37, 6)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QImage source = testPattern().copy(QRect(QPoint(14, 25), size));
        EXPECT_LE(largestDifference(gaussianBlur(source, 1.5), directConvolution(source, 1.5)), 1);
    }
}

// The small-kernel blur's own arithmetic written out plainly: the sampled kernel rounded to
// 1/16384ths (the centre taking what rounding left over), along the rows into 8 bits of fraction,
// rounded, then down the columns back to bytes, rounded, each colour held to its alpha.
QImage fixedPointConvolution(const QImage& image, double sigma) {
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> kernel(2 * radius + 1);
    double total = 0;
    for (int k = -radius; k <= radius; ++k) total += kernel[k + radius] = float(std::exp(-k * k / (2 * sigma * sigma)));
    std::vector<quint32> weights;
    quint32 sum = 0;
    for (float& w : kernel) sum += weights.emplace_back(quint32(std::lround(float(w / total) * (1 << 14))));
    weights[radius] += (1u << 14) - sum;
    const int width = image.width(), height = image.height();
    const auto channel = [](QRgb p, int c) { return quint32((p >> (8 * c)) & 0xff); };
    std::vector<quint32> along(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) {
                quint32 total = 0;
                for (int k = -radius; k <= radius; ++k) total += weights[k + radius] * channel(image.pixel(std::clamp(x + k, 0, width - 1), y), c);
                along[(std::size_t(y) * width + x) * 4 + c] = (total + 32) >> 6;
            }
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            quint32 out[4];
            for (int c = 0; c < 4; ++c) {
                quint32 total = 0;
                for (int k = -radius; k <= radius; ++k) total += weights[k + radius] * along[(std::size_t(std::clamp(y + k, 0, height - 1)) * width + x) * 4 + c];
                out[c] = (total + (1u << 21)) >> 22;
            }
            for (int c = 0; c < 3; ++c) out[c] = std::min(out[c], out[3]);
            result.setPixel(x, y, out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
        }
    return result;
}

// Random premultiplied pixels, a few with colours above their alpha, which the blur holds down.
QImage randomPicture(QSize size, std::mt19937& random) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::uniform_int_distribution<int> byte(0, 255), odd(0, 9);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int a = byte(random);
            const auto colour = [&] { return odd(random) == 0 ? byte(random) : byte(random) * a / 255; };
            image.setPixel(x, y, qRgba(colour(), colour(), colour(), a));
        }
    return image;
}

TEST(GaussianBlur, SmallKernelsGiveExactlyTheBytesOfTheirFixedPointArithmetic) {
    // Widths whose rows end inside a block of channels, down to a single pixel, and the width of a phone's band.
    std::mt19937 random(29);
    const QSize sizes[] = {{1, 1}, {1, 7}, {2, 3}, {3, 1}, {4, 4}, {5, 9}, {7, 2}, {17, 5}, {33, 3}, {1179, 6}};
    for (const double sigma : {0.36, 0.54, 1.2, 2.99}) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << "sigma " << sigma << ", " << size.width() << " x " << size.height());
            const QImage source = randomPicture(size, random);
            EXPECT_EQ(gaussianBlur(source, sigma), fixedPointConvolution(source, sigma));
        }
    }
}

// Sampled kernel below 3 (in fixed point: within a step), three boxes above: the boxes stay within
// a few steps of the true curve.
INSTANTIATE_TEST_SUITE_P(Sigmas, BlurAgainstReference,
                         ::testing::Values(BlurCase{0.8, 1}, BlurCase{1.5, 1}, BlurCase{2.5, 1}, BlurCase{3, 6}, BlurCase{6, 6},
                                           BlurCase{15, 6}));

TEST(GaussianBlur, ClampedEdgesKeepAUniformPictureUniform) {
    QImage flat(30, 20, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgba(40, 80, 120, 255));
    flat.setDevicePixelRatio(3);
    for (double sigma : {1.0, 20.0, 250.0}) {
        const QImage blurred = gaussianBlur(flat, sigma);
        EXPECT_EQ(largestDifference(blurred, flat), 0) << sigma;
        EXPECT_EQ(blurred.devicePixelRatio(), 3);
    }
}

TEST(GaussianBlur, NothingToDoCases) {
    EXPECT_TRUE(gaussianBlur(QImage(), 5).isNull());
    const QImage source = testPattern();
    EXPECT_EQ(gaussianBlur(source, 0), source);
    EXPECT_EQ(gaussianBlur(source, std::nan("")), source);
}

TEST(GaussianBlur, APictureCutItsReachBeyondSomeRowsBlursThemAsTheWholeDoes) {
    const QImage source = testPattern();
    const int wanted = source.height() / 3;
    for (double sigma : {0.54, 2.9, 3.0, 7.5}) {
        SCOPED_TRACE(sigma);
        const int reach = gaussianBlurReach(sigma);
        EXPECT_GE(reach, int(std::ceil(sigma)));
        const QImage whole = gaussianBlur(source, sigma);
        const QImage cut = gaussianBlur(source.copy(0, 0, source.width(), wanted + reach), sigma);
        EXPECT_EQ(cut.copy(0, 0, source.width(), wanted), whole.copy(0, 0, source.width(), wanted));
        // A band of a taller picture, cut its reach above and below some rows in its middle.
        QImage tall(40, 6 * reach + 30, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < tall.height(); ++y)
            for (int x = 0; x < tall.width(); ++x) tall.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (y * 29) % 256, (x * y) % 256, 255));
        const int first = 2 * reach, rows = tall.height() - 4 * reach;
        const QImage band = gaussianBlur(tall.copy(0, first - reach, tall.width(), rows + 2 * reach), sigma);
        EXPECT_EQ(band.copy(0, reach, tall.width(), rows), gaussianBlur(tall, sigma).copy(0, first, tall.width(), rows));
    }
    EXPECT_EQ(gaussianBlurReach(0), 0);
}

// Large enough to be split over Qt's pool; blurred with its pool helpers held as they start, all of them or
// all but two: each blur finishes while helpers are held (it would hang if it waited for them) and gives
// the bytes of a blur on the calling thread alone.
TEST(GaussianBlur, ABlurSplitOverHelpersThatStartLateGivesTheBytesOfOneThread) {
    std::mt19937 random(7);
    const QImage source = randomPicture(QSize(331, 397), random);
    const RowSplitter callingThread = [](int count, const std::function<void(int, int)>& body) { body(0, count); };
    for (const double sigma : {2.0, 30.0}) {
        const QImage alone = gaussianBlur(source, sigma, callingThread);
        for (const int passing : {0, 2}) {
            std::atomic<int> letThrough = passing;
            std::latch open(1);
            setRowHelperStartHook([&] {
                if (letThrough.fetch_sub(1) <= 0) open.wait();
            });
            const QImage split = gaussianBlur(source, sigma);
            open.count_down();
            QThreadPool::globalInstance()->waitForDone();
            setRowHelperStartHook({});
            EXPECT_EQ(split, alone) << "sigma " << sigma << ", " << passing << " helpers let through";
        }
    }
}

TEST(FastBlur, StaysCloseToTheExactBlurOnSmoothContent) {
    const QImage source = testPattern().scaled(192, 144);
    const QImage exact = gaussianBlur(source, 24);
    const QImage fast = fastBlur(source, 24);
    ASSERT_EQ(fast.size(), source.size());
    EXPECT_LE(largestDifference(fast, exact), 12);
}

TEST(ReducedBlur, StaysCloseToTheExactBlurAndKeepsSizeRatioAndEdges) {
    QImage source = testPattern().scaled(384, 288);
    source.setDevicePixelRatio(3);
    const QImage exact = gaussianBlur(source, 40);
    const QImage reduced = reducedBlur(source, 40);
    ASSERT_EQ(reduced.size(), source.size());
    EXPECT_EQ(reduced.devicePixelRatio(), 3);
    EXPECT_LE(largestDifference(reduced, exact), 6);
    // Too little to reduce: the exact blur itself.
    EXPECT_EQ(reducedBlur(source, 10), gaussianBlur(source, 10));
    EXPECT_TRUE(reducedBlur(QImage(), 40).isNull());
}

}  // namespace
}  // namespace imaging
