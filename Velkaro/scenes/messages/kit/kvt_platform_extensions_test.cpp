/*
 * Runs the picture, colour and text helpers on tiny inputs built in code, so that each expected
 * size, channel or answer can be worked out by hand. The cropping tests look mainly at sizes, the
 * inverting and masking tests at single pixels.
 */
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A picture at scale 1 whose rows start with the given numbers of clear columns, opaque after that.
ui::Image rowsStartingClear(int width, std::initializer_list<int> clearColumns) {
    QImage pixels(width, int(clearColumns.size()), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    int y = 0;
    for (int clear : clearColumns) {
        // A count equal to the width would leave the row fully clear, as the loop then paints
        // nothing.
        for (int x = clear; x < width; ++x) pixels.setPixelColor(x, y, Qt::red);
        ++y;
    }
    return ui::Image(pixels, 1);
}

TEST(KvtPlatformExtensionsTest, CropLeftInsetTable) {
    struct Case {
        const char* name;
        ui::Image image;
        ui::Size expected;
    };
    QImage clear(6, 4, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    // The crop is decided by the row with the fewest clear columns: 3, 5 and 4 leave 10 - 3 = 7.
    // The 2 pixel picture at scale 3 is two thirds of a point wide, which is cut to 0.
    const Case cases[] = {
        {"no clear column keeps its size", rowsStartingClear(10, {0, 0, 0}), {10, 3}},
        {"rows starting 3, 5 and 4 clear lose 3", rowsStartingClear(10, {3, 5, 4}), {7, 3}},
        {"a fully clear picture gives an empty one", ui::Image(clear, 1), {0, 0}},
        {"a picture under a point wide gives an empty one", ui::Image(QImage(2, 2, QImage::Format_ARGB32), 3), {0, 0}},
        {"no picture", ui::Image(), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Image cropped = cropLeftInset(c.image);
        EXPECT_EQ(cropped.size(), c.expected);
        // Empty results have no pixel to read, so the scale and corner checks are left to the
        // others.
        if (c.expected.width > 0) {
            EXPECT_EQ(cropped.scale(), 1);
            EXPECT_EQ(cropped.pixels().pixelColor(0, 0).alpha(), 255) << "the kept columns start at the left edge";
        }
    }
}

TEST(KvtPlatformExtensionsTest, CropTopInsetDropsClearRows) {
    QImage pixels(4, 6, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    // One opaque column is enough: its first opaque pixel is at row 2, so 6 - 2 = 4 rows stay
    // although the other columns are clear throughout. The width stays 4, as only the top is
    // cropped.
    for (int y = 2; y < 6; ++y) pixels.setPixelColor(1, y, Qt::blue);
    EXPECT_EQ(cropTopInset(ui::Image(pixels, 1)).size(), ui::Size(4, 4));
}

TEST(KvtPlatformExtensionsTest, NegativeAlphaInvertsTransparencyAndColour) {
    QImage pixels(3, 1, QImage::Format_ARGB32_Premultiplied);
    // Three pixels cover the three paths: nothing to recover a colour from, fully opaque, and
    // partly transparent.
    pixels.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    pixels.setPixelColor(1, 0, QColor(255, 0, 0, 255));
    pixels.setPixelColor(2, 0, QColor(255, 255, 255, 51));  // premultiplied 51, straight 255
    // Converted to a known byte order, so that offsets 0 to 3 below are red, green, blue and
    // alpha.
    const QImage result = negativeAlphaImage(ui::Image(pixels, 1)).pixels().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const auto at = [&](int x) { return result.constScanLine(0) + 4 * x; };
    EXPECT_EQ((std::array<int, 4>{at(0)[0], at(0)[1], at(0)[2], at(0)[3]}), (std::array<int, 4>{255, 255, 255, 255}));
    // Only alpha is checked here, because premultiplying by 0 wipes out the inverted colour.
    EXPECT_EQ(at(1)[3], 0);
    // 255 - 51 = 204.
    EXPECT_EQ(at(2)[3], 204);
    EXPECT_EQ(at(2)[0], 0) << "straight white inverts to black";
}

TEST(KvtPlatformExtensionsTest, MaskedWithColourKeepsTheSilhouetteUpright) {
    QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    // A single pixel in one corner makes a flip in either direction visible.
    pixels.setPixelColor(0, 0, Qt::black);  // top-left only
    const ui::Image masked = kvt_imageMaskedWithColor(ui::Image(pixels, 2), ui::Color(0, 1, 0, 1));
    EXPECT_EQ(masked.scale(), 2);
    EXPECT_EQ(masked.pixels().pixelColor(0, 0), QColor(0, 255, 0));
    // The bottom-left corner would be green if the picture had been turned upside down.
    EXPECT_EQ(masked.pixels().pixelColor(0, 3).alpha(), 0);
    // Column 0 of a 4 pixel row lands in column 3 after mirroring.
    EXPECT_EQ(kvt_horizontallyFlippedImage(masked).pixels().pixelColor(3, 0), QColor(0, 255, 0));
}

TEST(KvtPlatformExtensionsTest, DarkeningTable) {
    struct Case {
        ui::Color color;
        double amount;
        ui::Color expected;
    };
    // The second colour has a red of 0.1, less than the 0.3 taken off, and so must stop at 0.
    const Case cases[] = {
        {ui::Color::white(1, 0.5), 0.2, ui::Color(0.8, 0.8, 0.8, 0.5)},
        {ui::Color(0.1, 0.5, 0.9, 1), 0.3, ui::Color(0, 0.2, 0.6, 1)},
    };
    for (const auto& c : cases) {
        const ui::Color darker = kvt_colorByDarkeningColorWithValue(c.color, c.amount);
        // Subtracting decimal fractions leaves rounding errors in the components, so they get a
        // tolerance; alpha is passed through and can be compared exactly.
        EXPECT_NEAR(darker.red(), c.expected.red(), 1e-9);
        EXPECT_NEAR(darker.green(), c.expected.green(), 1e-9);
        EXPECT_NEAR(darker.blue(), c.expected.blue(), 1e-9);
        EXPECT_EQ(darker.alpha(), c.expected.alpha());
    }
}

TEST(KvtPlatformExtensionsTest, EmojiOnlyTable) {
    struct Case {
        QString text;
        bool emojiOnly;
    };
    // The variation selector and the zero-width joiner inside emoji sequences count as emoji,
    // while a letter or even a trailing space makes the answer false.
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("\u2764\uFE0F"), true},
        {QString::fromUcs4(U"\U0001F600\U0001F44D"), true},
        {QString::fromUcs4(U"\U0001F469\u200D\U0001F4BB"), true},
        {QString::fromUcs4(U"a\U0001F600"), false},
        {QString::fromUcs4(U"\U0001F600 "), false},
        {QStringLiteral("\u00A9"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(containsOnlyEmoji3(c.text), c.emojiOnly) << c.text.toStdString();
}

TEST(KvtPlatformExtensionsTest, TrimKeepsInnerSpaces) {
    EXPECT_EQ(kvt_stringByTrimingWhitespace(QStringLiteral(" see you soon\n")), QStringLiteral("see you soon"));
}

}  // namespace
}  // namespace velkaro
