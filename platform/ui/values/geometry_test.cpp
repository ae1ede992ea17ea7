/*
 * Checks rectangles, hashing, pixel snapping, transforms and their decomposition against values
 * worked out by hand, then colours from color.h. Transform results are mostly compared within
 * 1e-9, since sines and divisions round; values that doubles hold exactly are compared with plain
 * equality.
 */
#include "platform/ui/values/geometry.h"

#include "platform/ui/values/color.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ui {
namespace {

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(GeometryTest, RectsAndHashes) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_FALSE(r.contains({40, 20}));  // max edges are outside
    // The overlap runs from (30, 50) to the first rect's far corner (40, 60), hence 10 by 10.
    EXPECT_EQ(r.intersected(Rect(30, 50, 100, 100)), Rect(30, 50, 10, 10));
    EXPECT_TRUE(r.intersected(Rect(100, 100, 1, 1)).isEmpty());
    EXPECT_EQ(r.united(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
    EXPECT_EQ(Rect(10, 10, -4, -6).standardized(), Rect(6, 4, 4, 6));
    // 0.0 == -0.0, so the two points are equal and must share a hash to work as keys.
    EXPECT_EQ(qHash(Point{0.0, 1}), qHash(Point{-0.0, 1}));
    EXPECT_DOUBLE_EQ(snappedToPixels(0.5, 1), 1);
    // Halves round away from zero on both sides; floor(x + 0.5) would give 0 here.
    EXPECT_DOUBLE_EQ(snappedToPixels(-0.5, 1), -1);
}

TEST(GeometryTest, TransformsComposeInTheOrderGiven) {
    // (1, 1) scales to (2, 2) and then moves to (12, 2). In the other order it moves to (11, 1)
    // and then scales to (22, 2).
    auto scaleThenMove = AffineTransform::scale(2, 2).concatenating(AffineTransform::translation(10, 0));
    expectNear(scaleThenMove.apply(Point{1, 1}), {12, 2});
    auto moveThenScale = AffineTransform::translation(10, 0).concatenating(AffineTransform::scale(2, 2));
    expectNear(moveThenScale.apply(Point{1, 1}), {22, 2});
    expectNear(moveThenScale.inverted().apply(Point{22, 2}), {1, 1});
    // A quarter turn is clockwise on screen (y points down).
    expectNear(AffineTransform::rotation(std::numbers::pi / 2).apply(Point{1, 0}), {0, 1});
    EXPECT_EQ(AffineTransform::rotation(std::numbers::pi / 4).apply(Rect(-1, -1, 2, 2)).width(),
              AffineTransform::rotation(std::numbers::pi / 4).apply(Rect(-1, -1, 2, 2)).height());

    Transform3D t = Transform3D::fromAffine(scaleThenMove);
    EXPECT_TRUE(t.isAffine());
    expectNear(t.apply(Point{1, 1}), {12, 2});
    expectNear(t.concatenating(t.inverted()).apply(Point{3, 4}), {3, 4});
}

TEST(GeometryTest, PerspectiveShrinksTheFarSide) {
    Transform3D perspective;
    perspective.m34 = -1.0 / 500;
    // The turn has to come first: it gives points a depth, which m34 then feeds into w. Here m14 =
    // sin(45°) / 500, so w is about 0.86 at x = -100 and 1.14 at x = 100, and y = 100 lands near
    // 116 and 88.
    Transform3D turned = Transform3D::rotation(std::numbers::pi / 4, 0, 1, 0).concatenating(perspective);
    EXPECT_FALSE(turned.isAffine());
    Point nearEdge = turned.apply(Point{-100, 100}), farEdge = turned.apply(Point{100, 100});
    EXPECT_NE(std::abs(nearEdge.y), std::abs(farEdge.y));
}

TEST(GeometryTest, DecomposeRoundTrips) {
    TransformComponents c;
    // scaleX is positive and the angle lies within half a turn, so decompose has just this one
    // answer to return.
    c.translationX = 5, c.translationY = -3, c.scaleX = 2, c.scaleY = 0.5, c.rotationZ = 0.3;
    TransformComponents back = decompose(compose(c));
    EXPECT_NEAR(back.translationX, 5, 1e-9);
    EXPECT_NEAR(back.scaleX, 2, 1e-9);
    EXPECT_NEAR(back.scaleY, 0.5, 1e-9);
    EXPECT_NEAR(back.rotationZ, 0.3, 1e-9);
}

TEST(ColorTest, ComponentsHsbAndDynamicColours) {
    EXPECT_EQ(Color::hsb(0, 1, 1), Color(1, 0, 0));
    // Hue is a fraction of a full turn, so 2/3 is 240 degrees, which is blue.
    EXPECT_EQ(Color::hsb(2.0 / 3, 1, 0.5), Color(0, 0, 0.5));
    EXPECT_EQ(Color::white(0.5, 0.2), Color(0.5, 0.5, 0.5, 0.2));
    // Components outside 0 to 1 are kept, not clamped, so a wide-gamut red survives in sRGB terms.
    Color p3 = Color::displayP3(1, 0, 0);
    EXPECT_GT(p3.red(), 1);  // outside sRGB
    EXPECT_LT(p3.green(), 0);

    Color dynamic = Color::dynamic(Color::whiteColor(), Color::black());
    TraitCollection dark;
    dark.userInterfaceStyle = UserInterfaceStyle::Dark;
    EXPECT_EQ(dynamic.resolved(dark), Color::black());
    EXPECT_EQ(dynamic.resolved(TraitCollection{}), Color::whiteColor());
    // withAlpha must keep the colour dynamic and reach its dark variant as well.
    EXPECT_EQ(dynamic.withAlpha(0.5).resolved(dark), Color(0, 0, 0, 0.5));
    EXPECT_EQ(Color::interpolate(Color(0, 0, 0), Color(1, 1, 1), 0.25), Color(0.25, 0.25, 0.25));

    // Identical: the same under every traits, which equality in light does not tell.
    const Color copy = dynamic;
    const std::optional<Color> none;
    struct Case {
        std::optional<Color> a, b;
        bool identical;
    };
    // No colour matches only no colour; a clear colour is still a colour.
    const Case cases[] = {
        {Color(1, 0, 0), Color(1, 0, 0), true},
        {Color(1, 0, 0), Color(1, 0, 0, 0.5), false},
        {dynamic, copy, true},
        {dynamic, Color::whiteColor(), false},  // equal in light
        {none, none, true},
        {none, Color::clear(), false},
    };
    // Both argument orders are tried, because the relation must be symmetric.
    for (const auto& [a, b, identical] : cases) {
        EXPECT_EQ(Color::identical(a, b), identical);
        EXPECT_EQ(Color::identical(b, a), identical);
    }
}

}  // namespace
}  // namespace ui
