#include "platform/ui/images/image.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace ui {
namespace {

// A 6x6-pixel picture at scale 2 (3x3 points): a 1-point red frame around a blue 1-point middle.
Image framedPicture() {
    QImage pixels(6, 6, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(qRgb(255, 0, 0));
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) pixels.setPixel(x, y, qRgb(0, 0, 255));
    return Image(pixels, 2);
}

QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(Image, CapInsetsKeepTheCornersAndStretchTheMiddle) {
    const Image picture = framedPicture().resizable({1, 1, 1, 1}, ImageResizingMode::Stretch);
    QImage target = canvas(20, 10);
    {
        QPainter painter(&target);
        picture.draw(painter, Rect(0, 0, 20, 10));
    }
    // One point of frame on every side, the blue middle stretched over the rest.
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(10, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(19, 5), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 5), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(10, 5), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(18, 8), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(10, 9), qRgb(255, 0, 0));
}

TEST(Image, TiledMiddleRepeatsAtItsNaturalSize) {
    // A 2-point-wide picture at scale 1: a black then a white column, no caps.
    QImage pixels(2, 1, QImage::Format_ARGB32_Premultiplied);
    pixels.setPixel(0, 0, qRgb(0, 0, 0));
    pixels.setPixel(1, 0, qRgb(255, 255, 255));
    const Image stripes = Image(pixels).resizable({}, ImageResizingMode::Tile);
    QImage target = canvas(6, 1);
    {
        QPainter painter(&target);
        stripes.draw(painter, Rect(0, 0, 6, 1));
    }
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.pixel(x, 0), x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << x;
}

TEST(Image, CapsThatMeetStretchThePixelWhereTheyMeet) {
    // Caps of half the picture each leave no middle; both modes still fill the whole rect.
    for (const auto mode : {ImageResizingMode::Tile, ImageResizingMode::Stretch}) {
        const Image picture = framedPicture().resizable({1.5, 1.5, 1.5, 1.5}, mode);
        QImage target = canvas(20, 10);
        {
            QPainter painter(&target);
            picture.draw(painter, Rect(0, 0, 20, 10));
        }
        EXPECT_EQ(qAlpha(target.pixel(10, 5)), 255);
        EXPECT_EQ(target.pixel(10, 0), qRgb(255, 0, 0)) << "the top edge keeps its frame colour across the middle";
        EXPECT_EQ(target.pixel(0, 5), qRgb(255, 0, 0));
    }
}

TEST(Image, ANarrowTiledMiddleBetweenCapsRepeatsPixelForPixelAtThreeTimes) {
    // At scale 3: a red 1-point cap, a middle of 2/3 point (a black and a white pixel), a blue 1-point cap.
    QImage pixels(8, 1, QImage::Format_ARGB32_Premultiplied);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const QRgb row[] = {red, red, red, black, white, blue, blue, blue};
    for (int x = 0; x < 8; ++x) pixels.setPixel(x, 0, row[x]);
    const double cap = 1;
    const Image plate = Image(pixels, 3).resizable({0, cap, 0, cap}, ImageResizingMode::Tile);
    // Placed on any whole pixel, by the rectangle or by the painter, the middle starts with its first pixel.
    struct Case {
        double left;       // points
        double translate;  // points, on the painter
    };
    for (const Case& c : {Case{0, 0}, Case{1.0 / 3, 0}, Case{2.0 / 3, 0}, Case{0, 1.0 / 3}, Case{1.0 / 3, 2.0 / 3}}) {
        SCOPED_TRACE(testing::Message() << c.left << " + " << c.translate);
        const int shift = int(std::lround((c.left + c.translate) * 3));
        QImage target = canvas(15 + shift, 1);
        {
            QPainter painter(&target);
            painter.scale(3, 3);
            painter.translate(c.translate, 0);
            plate.draw(painter, Rect(c.left, 0, 5, 1.0 / 3));
        }
        for (int x = 0; x < 15; ++x) {
            const QRgb expected = x < 3 ? red : x >= 12 ? blue : (x - 3) % 2 ? white : black;
            EXPECT_EQ(target.pixel(x + shift, 0), expected) << x;
        }
    }
}

// The filtered tiled fill of one cell, as drawn before any shortcut: the reference for the cells below.
void filteredCell(QPainter& painter, const QImage& source, const QRect& from, const QRectF& to, double scale) {
    QBrush texture(source.copy(from));
    texture.setTransform(QTransform::fromTranslate(to.left(), to.top()).scale(1 / scale, 1 / scale));
    painter.fillRect(to, texture);
}

// Bubble-like pictures whose caps meet (the middle is the one or two pixels where they do, repeated), and ones with a
// wider middle alike along one axis, drawn at fractional places and scales: every pixel is the filtered fill's.
TEST(Image, AMiddleRepeatingAlongOneAxisFillsAsTheFilteredFillAtFractionalPlaces) {
    // A see-through border and a gradient down the columns and across the rows, so that rows and columns differ
    // and every filtering weight shows.
    const auto picture = [](int size) {
        QImage pixels(size, size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = (x == 0 || y == 0 || x == size - 1 || y == size - 1) ? 90 : 255;
                pixels.setPixel(x, y, qPremultiply(qRgba(30 * x + 20, 30 * y + 10, 220 - 25 * x - 3 * y, alpha)));
            }
        return pixels;
    };
    struct Case {
        int size;              // pixels across and down
        double scale;          // the picture's
        double capX, capY;     // pixels
        double translateX, translateY, zoom;
        Rect rect;
    };
    const Case cases[] = {
        {7, 3, 3.5, 3.5, 0.37, 0.61, 3, {1.1, 1.3, 40.3, 15.7}},   // caps meet both ways: one pixel in the middle
        {7, 3, 3.5, 3.5, 0.5, 0.25, 3, {0.2, 0.7, 22.9, 3.1}},     // a middle shorter than the caps' height
        {7, 3, 3.5, 3.5, 0.13, 0.87, 3.07, {0, 0, 30.4, 9.9}},     // under a fractional scale
        {7, 3, 3.5, 1, 0.71, 0.29, 2.93, {2.3, 0.4, 18.8, 12.6}},  // a middle five pixels tall, one wide
        {7, 3, 1, 3.5, 0.44, 0.06, 3, {0.5, 0.5, 12.1, 25.3}},     // one tall, five wide
        {8, 1, 4, 4, 0.31, 0.77, 1, {3.4, 2.2, 120.6, 40.3}},      // two unlike pixels where caps meet, one for one
        {8, 1, 4, 4, 0.5, 0.5, 1, {1.5, 1.25, 61.5, 9.5}},         // the same half a pixel off, and short
        {8, 1, 4, 4, 0.31, 0.77, 1.5, {3.4, 2.2, 60.6, 30.3}},     // two unlike pixels, scaled: no repeat to use
        {8, 1, 4, 4, 0, 0, 1, {3.4, 2.2, 120.6, 40.3}},            // placed by the rectangle alone, on no transform
        {8, 1, 4, 4, 0, 0, 1, {0.6, 1.5, 90.7, 20.5}},
        {8, 1, 4, 4, 0, 0, 1, {3.4, 2.2, 120.2, 40.4}},           // corners and sizes round apart
        {8, 1, 4, 4, -0.3, 0.4, 1, {-30.6, -9.2, 300.2, 140.4}},  // reaching past every edge of the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " pixels, caps " << c.capX << " x " << c.capY << " at " << c.zoom);
        const QImage pixels = picture(c.size);
        const Image plate = Image(pixels, c.scale).resizable({c.capY / c.scale, c.capX / c.scale, c.capY / c.scale, c.capX / c.scale},
                                                             ImageResizingMode::Tile);
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage target = canvas(200, 90);
            target.fill(qRgba(10, 40, 20, 120));  // a see-through ground: the cells blend over it
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(c.translateX, c.translateY);
            painter.scale(c.zoom, c.zoom);
            draw(painter);
            painter.end();
            return target;
        };
        const QImage drawn = paint([&](QPainter& painter) { plate.draw(painter, c.rect); });
        // The same nine cells, each by the filtered fill.
        const QImage expected = paint([&](QPainter& painter) {
            // Along an axis: the lead cap, the middle (the pixel where caps meet, when they do) and the trail cap,
            // each from its pixels to its points.
            const auto spans = [&](double capPx, double lead, double length) {
                struct Cut {
                    double from, fromLength, to, toLength;
                };
                const bool meet = 2 * capPx >= c.size;
                const double cap = capPx / c.scale;
                return std::array<Cut, 3>{{{0, capPx, lead, cap},
                                           {meet ? capPx - 0.5 : capPx, meet ? 1 : c.size - 2 * capPx, lead + cap, length - 2 * cap},
                                           {c.size - capPx, capPx, lead + length - cap, cap}}};
            };
            const auto columns = spans(c.capX, c.rect.x(), c.rect.width());
            const auto rows = spans(c.capY, c.rect.y(), c.rect.height());
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) {
                    const QRectF from(columns[column].from, rows[row].from, columns[column].fromLength, rows[row].fromLength);
                    const QRectF to(columns[column].to, rows[row].to, columns[column].toLength, rows[row].toLength);
                    if (row == 1 || column == 1) filteredCell(painter, pixels, from.toAlignedRect(), to, c.scale);
                    else painter.drawImage(to, pixels, from);
                }
        });
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A see-through plate drawn in nine cells under a fractional scale (a banner mid-spring): neighbouring
// cells meet on the same device pixel, so no column or row is covered twice and shows as a seam.
TEST(Image, CellsOfASeeThroughPictureMeetWithoutSeamsUnderAnyScale) {
    QImage pixels(12, 12, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(qRgba(60, 60, 60, 60));
    for (const auto mode : {ImageResizingMode::Tile, ImageResizingMode::Stretch}) {
        const Image plate = Image(pixels, 3).resizable({1.5, 1.5, 1.5, 1.5}, mode);
        for (const double zoom : {3.0, 3.07, 2.93}) {
            QImage target = canvas(140, 60);
            {
                QPainter painter(&target);
                painter.setRenderHint(QPainter::Antialiasing);  // as the views draw
                painter.translate(0.37, 0.61);
                painter.scale(zoom, zoom);
                plate.draw(painter, Rect(1.1, 1.3, 40.3, 15.7));
            }
            const QRgb inside = target.pixel(60, 25);
            for (int x = 8; x < 118; ++x) EXPECT_EQ(target.pixel(x, 25), inside) << "column " << x << " at " << zoom;
            for (int y = 8; y < 46; ++y) EXPECT_EQ(target.pixel(60, y), inside) << "row " << y << " at " << zoom;
        }
    }
}

TEST(Image, APlainImageScalesToTheRect) {
    // The same two columns, never made resizable: drawn at three times its width it scales.
    QImage pixels(2, 1, QImage::Format_ARGB32_Premultiplied);
    pixels.setPixel(0, 0, qRgb(0, 0, 0));
    pixels.setPixel(1, 0, qRgb(255, 255, 255));
    QImage target = canvas(6, 1);
    {
        QPainter painter(&target);
        Image(pixels).draw(painter, Rect(0, 0, 6, 1));
    }
    // Tiled, pixel 1 would be white and pixel 4 black; scaled (smoothly) it is the other way round.
    EXPECT_LT(qRed(target.pixel(1, 0)), 8);
    EXPECT_GT(qRed(target.pixel(4, 0)), 247);
}

TEST(Image, SizeFollowsScaleAndOrientation) {
    const Image wide(QImage(300, 150, QImage::Format_RGB32), 3);
    EXPECT_EQ(wide.size(), (Size{100, 50}));
    EXPECT_EQ(wide.withOrientation(ImageOrientation::Right).size(), (Size{50, 100}));
    EXPECT_EQ(wide.withOrientation(ImageOrientation::Right).uprightPixels().size(), QSize(150, 300));
    EXPECT_EQ(wide.withScale(1).size(), (Size{300, 150}));
    EXPECT_TRUE(Image().isNull());
    EXPECT_EQ(Image().size(), (Size{0, 0}));
    EXPECT_TRUE(Image::fromData("garbage").isNull());
}

// A picture a cache keeps is shared by the images made from it at any scale, not copied per image;
// drawing into one of them leaves the cache's pixels as they were.
TEST(Image, ImagesOfAPictureHeldElsewhereShareItsPixelsAtTheirOwnScale) {
    QImage kept(40, 20, QImage::Format_RGB32);
    kept.fill(Qt::red);
    const Image image(kept, 3);
    const Image rescaled = image.withScale(2);
    EXPECT_EQ(image.pixels().constBits(), kept.constBits());
    EXPECT_EQ(rescaled.pixels().constBits(), kept.constBits());
    EXPECT_EQ(image.pixels().devicePixelRatio(), 3);
    EXPECT_EQ(rescaled.pixels().devicePixelRatio(), 2);
    EXPECT_EQ(kept.devicePixelRatio(), 1);
    EXPECT_EQ(image.size(), (Size{40 / 3.0, 20 / 3.0}));
    EXPECT_EQ(image.pixels().pixel(5, 5), QColor(Qt::red).rgb());

    QImage drawnOver = image.pixels();
    drawnOver.fill(Qt::blue);
    EXPECT_EQ(kept.pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixels().pixel(5, 5), QColor(Qt::red).rgb());

    const QImage indexed = kept.convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(Image(indexed, 2).pixels().pixel(5, 5), QColor(Qt::red).rgb());

    // A new picture of the same pixels: another identity, nothing copied, and it outlives the first.
    std::optional<Image> first(Image(kept, 3).resizable({1, 2, 3, 4}).withAssetName(QStringLiteral("red")));
    const Image anew = first->asNewPicture();
    EXPECT_NE(anew.pixels().cacheKey(), first->pixels().cacheKey());
    EXPECT_EQ(anew.pixels().constBits(), kept.constBits());
    EXPECT_TRUE(anew.drawsLike(*first));
    EXPECT_EQ(anew.assetName(), "red");
    EXPECT_EQ(anew.capInsets(), (EdgeInsets{1, 2, 3, 4}));
    first.reset();
    kept = QImage();
    EXPECT_EQ(anew.pixels().pixel(39, 19), QColor(Qt::red).rgb());
    EXPECT_EQ(anew.pixels().devicePixelRatio(), 3);
}

TEST(Image, AReferenceMatchesEqualImagesOnlyWhileTheImageItNamesIsHeld) {
    const Image::Reference none{Image()};
    EXPECT_TRUE(none.isSameAs(Image()));
    auto image = std::make_optional(framedPicture());
    const Image::Reference named(*image);
    EXPECT_FALSE(none.isSameAs(*image));
    EXPECT_TRUE(named.isSameAs(*image));
    EXPECT_TRUE(named.isSameAs(Image(image->pixels(), 2)));
    EXPECT_FALSE(named.isSameAs(image->withScale(3)));
    EXPECT_FALSE(named.isSameAs(Image()));
    const QImage pixels = image->pixels();
    image.reset();
    EXPECT_FALSE(named.isSameAs(Image(pixels, 2)));
}

TEST(Image, DrawsLikeAnotherOfTheSamePixelsAndPropertiesStoredApart) {
    const Image picture = framedPicture();
    EXPECT_FALSE(picture == framedPicture());
    EXPECT_TRUE(picture.drawsLike(framedPicture()));
    EXPECT_TRUE(picture.drawsLike(framedPicture().withAssetName(QStringLiteral("frame"))));
    QImage changed = picture.pixels();
    changed.setPixel(0, 0, qRgb(0, 255, 0));
    const Image differing[] = {Image(changed, 2), framedPicture().withScale(3), framedPicture().withOrientation(ImageOrientation::Left),
                               framedPicture().resizable({1, 1, 1, 1}), framedPicture().withRenderingMode(ImageRenderingMode::AlwaysTemplate),
                               Image()};
    for (const Image& other : differing) EXPECT_FALSE(picture.drawsLike(other)) << other.scale();
    EXPECT_TRUE(Image().drawsLike(Image()));
}

TEST(Image, UpMirroredFlipsLeftAndRight) {
    QImage pixels(2, 1, QImage::Format_ARGB32_Premultiplied);
    pixels.setPixel(0, 0, qRgb(255, 0, 0));
    pixels.setPixel(1, 0, qRgb(0, 255, 0));
    const QImage upright = Image(pixels).withOrientation(ImageOrientation::UpMirrored).uprightPixels();
    EXPECT_EQ(upright.pixel(0, 0), qRgb(0, 255, 0));
}

TEST(Image, DrawnImagesAreInPointsAtTheirScale) {
    const Image drawn = Image::drawn({10, 5}, 3, false, [](QPainter& painter) {
        painter.fillRect(QRectF(5, 0, 5, 5), Qt::green);
    });
    EXPECT_EQ(drawn.size(), (Size{10, 5}));
    EXPECT_EQ(drawn.pixels().size(), QSize(30, 15));
    EXPECT_EQ(qAlpha(drawn.pixels().pixel(14, 7)), 0);
    EXPECT_EQ(drawn.pixels().pixel(15, 7), qRgb(0, 255, 0));
}

TEST(Image, TemplatesTakeTheTintAndPropertiesSurviveChanges) {
    QImage shape(2, 2, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    shape.setPixel(0, 0, qRgb(0, 0, 0));
    const Image symbol = Image(shape).markedAsSymbol().withAssetName("star.fill");
    EXPECT_TRUE(symbol.isTemplate());
    EXPECT_FALSE(symbol.withRenderingMode(ImageRenderingMode::AlwaysOriginal).isTemplate());
    QImage target = canvas(2, 2);
    {
        QPainter painter(&target);
        symbol.draw(painter, Rect(0, 0, 2, 2), Color(1, 0, 0));
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(target.pixel(1, 1)), 0);
    const Image tinted = symbol.withTintColor(Color(0, 0, 1));
    EXPECT_FALSE(tinted.isTemplate());
    EXPECT_EQ(tinted.pixels().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(tinted.withScale(2).resizable({1, 1, 1, 1}).assetName(), "star.fill");
    EXPECT_EQ(symbol, symbol.withAssetName("star.fill"));
    EXPECT_FALSE(symbol == tinted);
}

TEST(Image, AnimatedImagesKeepFramesAndDuration) {
    const Image a(QImage(4, 4, QImage::Format_RGB32), 2), b(QImage(4, 4, QImage::Format_RGB32), 2);
    const Image animation = Image::animated({a, b}, 0.5);
    EXPECT_EQ(animation.frames().size(), 2u);
    EXPECT_DOUBLE_EQ(animation.duration(), 0.5);
    EXPECT_EQ(animation.size(), (Size{2, 2}));
    EXPECT_TRUE(Image::animated({}, 1).isNull());
}

}  // namespace
}  // namespace ui
