#include "platform/ui/images/row_bands.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Every row is painted by one band, which sees it at its own row less the band's top; a picture shared
// with another is detached first, so the other keeps its pixels.
TEST(RowBandsTest, EveryRowIsPaintedOnceByTheBandThatHoldsIt) {
    for (const int rowsPerBand : {1, 7, 64, 300}) {
        SCOPED_TRACE(rowsPerBand);
        QImage pixels(5, 100, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        const QImage before = pixels;
        std::atomic<int> bands = 0;
        ui::paintInRowBands(pixels, rowsPerBand, [&](QImage& band, int top) {
            ++bands;
            EXPECT_EQ(top % rowsPerBand, 0);
            EXPECT_EQ(band.height(), std::min(rowsPerBand, 100 - top));
            for (int row = 0; row < band.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(band.scanLine(row));
                for (int x = 0; x < band.width(); ++x) line[x] += QRgb(1000 + top + row);
            }
        });
        EXPECT_EQ(bands.load(), (100 + rowsPerBand - 1) / rowsPerBand);
        const auto at = [](const QImage& image, int row) { return reinterpret_cast<const QRgb*>(image.constScanLine(row))[2]; };
        for (int row = 0; row < 100; ++row) EXPECT_EQ(at(pixels, row), QRgb(1000 + row)) << row;
        EXPECT_EQ(at(before, 50), 0u);
    }
    QImage none;
    ui::paintInRowBands(none, 8, [](QImage&, int) { ADD_FAILURE() << "no band in an empty picture"; });
}

}  // namespace
