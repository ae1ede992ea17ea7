#include "platform/imaging/gaussian_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

TEST(GaussianBlur, APictureCutItsReachBelowSomeRowsBlursThemAsTheWholeDoes) {
    const QImage source = testPattern();
    const int wanted = source.height() / 3;
    for (double sigma : {0.54, 2.9, 3.0, 7.5}) {
        SCOPED_TRACE(sigma);
        const int reach = gaussianBlurReach(sigma);
        EXPECT_GE(reach, int(std::ceil(sigma)));
        const QImage whole = gaussianBlur(source, sigma);
        const QImage cut = gaussianBlur(source.copy(0, 0, source.width(), wanted + reach), sigma);
        EXPECT_EQ(cut.copy(0, 0, source.width(), wanted), whole.copy(0, 0, source.width(), wanted));
    }
    EXPECT_EQ(gaussianBlurReach(0), 0);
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
