/*
 * Checks makeTextImage from its result: for a given text, the size, scale and pixel colours of the
 * picture, and for an empty text, that no picture comes back. The expected size is measured
 * separately in points and converted to device pixels, rounding up so a fractional edge still gets
 * a whole pixel.
 */
#include "Velkaro/uikit/text_image.h"

#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

TEST(TextImageTest, TheTextIsDrawnInItsColourOnAClearPictureOfItsOwnSize) {
    const ui::Font font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
    const auto image = makeTextImage(font, ui::Color(1, 0, 0), QStringLiteral("Missed"));
    ASSERT_TRUE(image);
    const ui::Size text = ui::TextMeasurement(ui::AttributedString(QStringLiteral("Missed"), {.font = font}), {.numberOfLines = 1}).size();
    const double scale = ui::Device::current().scale();
    EXPECT_EQ(image->scale(), scale);
    EXPECT_EQ(image->pixels().width(), static_cast<int>(std::ceil(text.width * scale)));
    EXPECT_EQ(image->pixels().height(), static_cast<int>(std::ceil(text.height * scale)));
    const QImage pixels = image->pixels();
    // Partly transparent pixels, such as smoothed glyph edges, fall into none of the three
    // counters, so smoothing cannot make the test fail.
    int red = 0, clear = 0, other = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor colour = pixels.pixelColor(x, y);
            if (colour.alpha() == 0) ++clear;
            else if (colour.alpha() == 255 && colour.red() == 255 && colour.green() == 0 && colour.blue() == 0) ++red;
            else if (colour.alpha() == 255) ++other;
        }
    EXPECT_GT(red, 0);
    // More clear than red pixels rules out a filled background behind the letters.
    EXPECT_GT(clear, red);
    EXPECT_EQ(other, 0);
}

TEST(TextImageTest, AnEmptyTextGivesNoPicture) {
    EXPECT_FALSE(makeTextImage(ui::Font::systemFont(14), ui::Color::black(), QString()));
}

}  // namespace
}  // namespace velkaro
