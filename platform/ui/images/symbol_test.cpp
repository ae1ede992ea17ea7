/*
 * Checks symbol lookup, sizing and stroke weight against the real drawings in the resources. Sizes
 * are compared as ratios or by order rather than as fixed numbers, so the tests do not depend on
 * the metrics of the system font. Weight is judged by counting inked pixels.
 */
#include "platform/ui/images/symbol.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ui {
namespace {

// Counts pixels more than about half opaque, which leaves out the faint fringe of smoothed edges.
int inkPixels(const Image& image) {
    const QImage pixels = image.pixels();
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) count += qAlpha(pixels.pixel(x, y)) > 128;
    return count;
}

TEST(Symbol, KnownNamesAndAliasesExist) {
    for (const char* name : {"xmark", "chevron.backward", "chevron.left", "info.circle", "ellipsis", "star.fill",
                             "microphone", "person.crop.circle.fill", "square.and.arrow.up", "line.3.horizontal.decrease",
                             "folder", "arrowshape.turn.up.left", "square.and.pencil"})
        EXPECT_TRUE(Symbol::exists(name)) << name;
    // The last name would lead back to an existing drawing if followed as a path, so it shows that
    // the slash itself is refused.
    for (const char* name : {"", "no.such.symbol", "../symbols/xmark"}) {
        EXPECT_FALSE(Symbol::exists(name)) << name;
        EXPECT_TRUE(Symbol::image(name).isNull()) << name;
    }
    EXPECT_TRUE(Symbol::names().contains("xmark"));
    // An alias is listed under its own name, beside the names of the files.
    EXPECT_TRUE(Symbol::names().contains("chevron.backward"));
}

TEST(Symbol, ImagesAreTemplatesSizedByPointSizeAndScale) {
    const Image regular = Symbol::image("xmark", {.pointSize = 17}, 3);
    ASSERT_FALSE(regular.isNull());
    EXPECT_TRUE(regular.isSymbol());
    EXPECT_TRUE(regular.isTemplate());
    EXPECT_EQ(regular.assetName(), "xmark");
    EXPECT_EQ(regular.scale(), 3);
    const Image bigger = Symbol::image("xmark", {.pointSize = 34}, 3);
    EXPECT_NEAR(bigger.size().height / regular.size().height, 2.0, 0.05);
    const Image large = Symbol::image("xmark", {.pointSize = 17, .scale = SymbolScale::Large}, 3);
    const Image small = Symbol::image("xmark", {.pointSize = 17, .scale = SymbolScale::Small}, 3);
    EXPECT_GT(large.size().height, regular.size().height);
    EXPECT_LT(small.size().height, regular.size().height);
}

// Point size and scale stay the same throughout, so a difference in ink comes from the stroke
// width alone.
TEST(Symbol, HeavierWeightsDrawThickerStrokes) {
    const int thin = inkPixels(Symbol::image("xmark", {.pointSize = 30, .weight = FontWeight::Thin}));
    const int regular = inkPixels(Symbol::image("xmark", {.pointSize = 30}));
    const int bold = inkPixels(Symbol::image("xmark", {.pointSize = 30, .weight = FontWeight::Bold}));
    EXPECT_LT(thin, regular);
    EXPECT_LT(regular, bold);
}

}  // namespace
}  // namespace ui
