/*
 * Resolves font names through a table of cases, then checks the system font's optical size switch,
 * its nine weights, its metrics and the family list. Each lookup case is one parameterised test
 * that follows a name to a Font and on to the face Qt picks for it. The Qt font queries need a
 * QGuiApplication and the bundled faces loaded before these tests run.
 */
#include "platform/ui/values/font.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace ui {
namespace {

// One name and what it should resolve to. When found is false the remaining fields are never read,
// so they hold fillers.
struct LookupCase {
    const char* name;
    bool found;
    const char* family;
    const char* face;
    FontWeight weight;
    bool italic;
};

class FontLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FontLookup, ResolvesNamesToBundledFaces) {
    const LookupCase& c = GetParam();
    const auto font = Font::named(c.name, 15);
    // Must be an ASSERT: a mismatch has to end the test here, because the lines below dereference
    // the optional.
    ASSERT_EQ(font.has_value(), c.found);
    if (!c.found) return;
    EXPECT_EQ(font->familyName(), c.family);
    EXPECT_EQ(font->faceFamily(), c.face);
    EXPECT_EQ(font->weight(), c.weight);
    EXPECT_EQ(font->isItalic(), c.italic);
    // The name is kept as asked for, so "HelveticaNeue" does not become "HelveticaNeue-Regular".
    EXPECT_EQ(font->fontName(), c.name);
    EXPECT_DOUBLE_EQ(font->pointSize(), 15);
    // The face really exists: Qt matches it rather than a substitute.
    EXPECT_EQ(QFontInfo(font->qFont()).family(), c.face);
}

// "SF Compact Display Semi Bold" has a two-word weight to split from a three-word family.
// "HelveticaNeue-Wobbly" has a known family but no such weight, and must fail as a whole instead
// of falling back to the regular face. Cases are labelled by index because test names may not hold
// the spaces and hyphens found in font names.
INSTANTIATE_TEST_SUITE_P(
    Names, FontLookup,
    ::testing::Values(LookupCase{"HelveticaNeue-Light", true, "Helvetica Neue", "Inter", FontWeight::Light, false},
                      LookupCase{"HelveticaNeue-UltraLight", true, "Helvetica Neue", "Inter", FontWeight::UltraLight, false},
                      LookupCase{"HelveticaNeue", true, "Helvetica Neue", "Inter", FontWeight::Regular, false},
                      LookupCase{"SFProRounded-Bold", true, "SF Pro Rounded", "Inter", FontWeight::Bold, false},
                      LookupCase{"SF Pro Rounded Medium", true, "SF Pro Rounded", "Inter", FontWeight::Medium, false},
                      LookupCase{"SF Pro Display", true, "SF Pro Display", "Inter Display", FontWeight::Regular, false},
                      LookupCase{"SFProDisplay-SemiboldItalic", true, "SF Pro Display", "Inter Display", FontWeight::Semibold, true},
                      LookupCase{"SF Compact Display Semi Bold", true, "SF Compact Display", "Inter Display", FontWeight::Semibold, false},
                      LookupCase{"AppleSDGothicNeo-Bold", true, "Apple SD Gothic Neo", "Inter", FontWeight::Bold, false},
                      LookupCase{"Inter-Black", true, "Inter", "Inter", FontWeight::Black, false},
                      LookupCase{"Menlo-Regular", true, "Menlo", "DejaVu Sans Mono", FontWeight::Regular, false},
                      LookupCase{"HelveticaNeue-Wobbly", false, "", "", FontWeight::Regular, false},
                      LookupCase{"NoSuchFamily-Bold", false, "", "", FontWeight::Regular, false},
                      LookupCase{"", false, "", "", FontWeight::Regular, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Font, SystemFontSwitchesToTheDisplayCutAtTwentyPoints) {
    const Font text = Font::systemFont(17, FontWeight::Semibold);
    EXPECT_EQ(text.faceFamily(), "Inter");
    EXPECT_EQ(text.fontName(), "Inter-Semibold");
    // Going from 17 to 34 crosses the switch at 20, so the face and the name must be worked out
    // again while the weight carries over.
    const Font display = text.withSize(34);
    EXPECT_EQ(display.faceFamily(), "Inter Display");
    EXPECT_EQ(display.fontName(), "InterDisplay-Semibold");
    EXPECT_EQ(display.weight(), FontWeight::Semibold);
    EXPECT_EQ(Font(), Font::systemFont(17));
    // Qt rejects point sizes of zero or less, so a negative request must still end up positive.
    EXPECT_GT(Font::systemFont(10).withSize(-4).pointSize(), 0);
}

TEST(Font, WeightsPickDistinctFaces) {
    const FontWeight weights[] = {FontWeight::UltraLight, FontWeight::Thin,  FontWeight::Light,
                                  FontWeight::Regular,    FontWeight::Medium, FontWeight::Semibold,
                                  FontWeight::Bold,       FontWeight::Heavy, FontWeight::Black};
    QStringList styles;
    for (FontWeight weight : weights) styles.append(QFontInfo(Font::systemFont(15, weight).qFont()).styleName());
    // Two weights that fell back to one face would share a style name and leave fewer than nine
    // entries.
    styles.removeDuplicates();
    EXPECT_EQ(styles.size(), 9) << styles.join(", ").toStdString();
}

TEST(Font, MetricsScaleWithSizeInPoints) {
    // Both sizes stay below 20, so both use the same cut and the cap heights differ by size alone:
    // 19 / 10 = 1.9.
    const Font small = Font::systemFont(10), large = Font::systemFont(19);
    EXPECT_GT(small.ascender(), 8);
    EXPECT_LT(small.ascender(), 11);
    EXPECT_LT(small.descender(), 0);
    EXPECT_NEAR(large.capHeight() / small.capHeight(), 1.9, 0.05);
    // The descender is negative, so subtracting it adds its depth: 9 - (-2) + 0 gives 11.
    EXPECT_NEAR(small.lineHeight(), small.ascender() - small.descender() + small.leading(), 1e-9);
    EXPECT_GT(small.xHeight(), 0);
}

TEST(Font, FamiliesListAliasesAndInstalledFaces) {
    const QStringList families = Font::familyNames();
    EXPECT_TRUE(families.contains("SF Pro Text"));
    EXPECT_TRUE(families.contains("Inter"));
    EXPECT_TRUE(families.contains("Noto Color Emoji"));
    // Family lookup ignores case and spaces.
    EXPECT_TRUE(Font::familyExists("sfprodisplay"));
    EXPECT_FALSE(Font::familyExists("Comic Nothing"));
    EXPECT_TRUE(Font::monospacedDigitSystemFont(12).hasMonospacedDigits());
    EXPECT_EQ(Font::monospacedSystemFont(12).faceFamily(), "DejaVu Sans Mono");
}

}  // namespace
}  // namespace ui
