/*
 * Checks text layers by drawing them: red text on a white root of 200 by 100 points is rendered at
 * scale 2, and the tests look at the pixels of the image. Line counts, sizes and truncation come
 * from the layer's layout, which is in points, so its values are doubled before they meet pixels.
 * Time moves by hand on a virtual clock, so a layer can be seen before an animation moves and
 * after it ends.
 */
#include "platform/ui/layers/text_layer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/rendering/renderer.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class TextLayerTest : public ::testing::Test {
protected:
    // Declared first so that it is in place before the layers are made and goes away after them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();
    std::shared_ptr<TextLayer> text = ui::make<TextLayer>();

    void SetUp() override {
        root->setFrame({0, 0, 200, 100});
        root->setBackgroundColor(Color::whiteColor());
        text->setFrame({0, 0, 200, 100});
        text->setFontSize(20);
        text->setForegroundColor(Color(1, 0, 0));
        // Same scale as the renderer's in render(), so one layer pixel falls on one image pixel.
        text->setContentsScale(2);
        root->addSublayer(text);
    }
    QImage render() const { return Renderer(2).render(*root, {200, 100}); }
};

// The box of every pixel that is not the white background, in image pixels.
QRect inkBounds(const QImage& image) {
    // A null rectangle, which a union ignores: without ink the result stays empty, and the first
    // inked pixel sets it outright.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(TextLayerTest, DrawsPlainTextInTheForegroundColourFromTheTop) {
    text->setString(QStringLiteral("Hello"));
    const QImage image = render();
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.top(), 2 * 20);
    EXPECT_LE(ink.bottom(), 2 * text->layout().size().height);
    bool red = false;
    for (int y = ink.top(); y <= ink.bottom() && !red; ++y)
        for (int x = ink.left(); x <= ink.right() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(TextLayerTest, AlignsWithinTheBoundsWidth) {
    struct Case {
        TextAlignment alignment;
        bool wrapped;
    };
    for (const Case& c : {Case{TextAlignment::Left, false}, Case{TextAlignment::Center, false},
                          Case{TextAlignment::Right, false}, Case{TextAlignment::Center, true},
                          Case{TextAlignment::Right, true}}) {
        text->setString(QStringLiteral("Mid"));
        text->setAlignmentMode(c.alignment);
        text->setWrapped(c.wrapped);
        const QRect ink = inkBounds(render());
        // right() is the last column inside the box: ink over columns 180 to 219 leaves 180 on the
        // left and 400 - 1 - 219 = 180 on the right.
        const int leftRoom = ink.left(), rightRoom = 400 - 1 - ink.right();
        SCOPED_TRACE(::testing::Message() << int(c.alignment) << " wrapped " << c.wrapped);
        if (c.alignment == TextAlignment::Left) {
            EXPECT_LT(leftRoom, 10);
            EXPECT_GT(rightRoom, 200);
        } else if (c.alignment == TextAlignment::Center) {
            EXPECT_NEAR(leftRoom, rightRoom, 8);
        } else {
            EXPECT_LT(rightRoom, 10);
            EXPECT_GT(leftRoom, 200);
        }
    }
}

TEST_F(TextLayerTest, WrapsAndTruncatesToTheBounds) {
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    text->setString(words);
    text->setFrame({0, 0, 100, 100});
    EXPECT_EQ(text->layout().lineCount(), 1);
    EXPECT_GT(text->layout().size().width, 100);

    text->setWrapped(true);
    const TextMeasurement wrapped = text->layout();
    ASSERT_GT(wrapped.size().height, 100);  // more lines than the height holds, all kept
    EXPECT_FALSE(wrapped.isTruncated());
    EXPECT_LE(wrapped.size().width, 100);

    text->setTruncationMode(TextLayerTruncation::End);
    const TextMeasurement cut = text->layout();
    EXPECT_TRUE(cut.isTruncated());
    EXPECT_LT(cut.lineCount(), wrapped.lineCount());
    EXPECT_LE(cut.size().height, 100);

    // Truncation is still on: with wrapping the cut fell on the height, now the single line is cut
    // to the width.
    text->setWrapped(false);
    const TextMeasurement oneLine = text->layout();
    EXPECT_EQ(oneLine.lineCount(), 1);
    EXPECT_TRUE(oneLine.isTruncated());
    EXPECT_LE(oneLine.size().width, 100);

    text->setString(QStringLiteral("one"));
    EXPECT_FALSE(text->layout().isTruncated());
}

TEST_F(TextLayerTest, AttributedRunsKeepTheirColourAndTheRestTakesTheLayers) {
    AttributedString string(QStringLiteral("BBBB"), {.foregroundColor = Color(0, 0, 1)});
    // This run is given no colour, so it falls back to the layer's red from SetUp.
    string.append(QStringLiteral("RRRR"));
    text->setString(string);
    const QImage image = render();
    // Character 4 is the first R; its left edge in points, doubled, is the pixel column where blue
    // must end and red begin.
    const double split = 2 * text->layout().characterRect(4).x();
    int blue = 0, red = 0, misplaced = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 for a pixel on the wrong side; blended edge pixels match
            // neither colour and are not counted.
            if (c == QColor(Qt::blue)) ++blue, misplaced += x > split;
            if (c == QColor(Qt::red)) ++red, misplaced += x < split;
        }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
    EXPECT_EQ(misplaced, 0);
}

TEST_F(TextLayerTest, ColourAndSizeAnimateAndBadSizesAreRefused) {
    text->setForegroundColor(Color(0, 0, 1));
    auto present = std::static_pointer_cast<TextLayer>(text->presentationLayer());
    EXPECT_EQ(text->foregroundColor(), Color(0, 0, 1));
    // The clock has not moved since the change, so the presentation is still at the starting red
    // while the model already holds blue.
    EXPECT_EQ(present->foregroundColor(), Color(1, 0, 0));
    EXPECT_EQ(present->string(), text->string());
    clock.advance(1);
    EXPECT_EQ(std::static_pointer_cast<TextLayer>(text->presentationLayer())->foregroundColor(), Color(0, 0, 1));

    EXPECT_TRUE(text->setValue(QStringLiteral("fontSize"), 12.0));
    EXPECT_EQ(text->fontSize(), 12);
    // NaN is turned down and the previous 12 stays, whereas the negative size below is taken as 0.
    EXPECT_FALSE(text->setValue(QStringLiteral("fontSize"), std::nan("")));
    EXPECT_EQ(text->fontSize(), 12);
    text->setFontSize(-3);
    EXPECT_EQ(text->fontSize(), 0);
    // Lets the size change run out, so that the render sees size 0 and not one on the way to it.
    clock.advance(1);
    text->setString(QStringLiteral("gone"));
    EXPECT_TRUE(inkBounds(render()).isEmpty());
}

TEST_F(TextLayerTest, RasterisesAtItsContentsScale) {
    text->setString(QStringLiteral("Sharp"));
    // Solid glyph cores survive a raster at the render scale; a coarser one blurs them into edges.
    auto solidPixels = [](const QImage& image) {
        int solid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) solid += image.pixelColor(x, y) == QColor(Qt::red);
        return solid;
    };
    const int sharp = solidPixels(render());
    text->setContentsScale(1);
    const int soft = solidPixels(render());
    // At scale 1 a layer pixel covers 2 by 2 image pixels. With 100 solid pixels there, the sharp
    // raster needs at least 201.
    EXPECT_GT(sharp, 2 * soft);
}

}  // namespace
}  // namespace ui
