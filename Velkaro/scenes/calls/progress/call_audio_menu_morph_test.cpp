#include "Velkaro/scenes/calls/progress/call_audio_menu_morph.h"

#include "platform/ui/layers/animatable_value.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A panel of three rows (146 points) over a round 80-point button at its lower-left corner.
const ui::Rect panel(20, 500, 250, 146);
const ui::Rect button(20, 566, 80, 80);

void expectRect(const ui::Rect& actual, const ui::Rect& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// Whether a point is painted when the path is filled with its own rule.
bool filled(const QPainterPath& path, QPointF point) {
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillPath(path, Qt::black);
    painter.end();
    return qAlpha(image.pixel(point.toPoint())) > 128;
}

TEST(CallAudioMenuMorphTest, RectanglesRunFromTheButtonToThePanelAndBack) {
    const CallAudioMenuMorph morph(panel, button);
    const ui::Rect buttonInPanel(0, 66, 80, 80);
    struct Case {
        const char* name;
        CollapseKey key;
        ui::Rect expected;
    };
    const Case cases[] = {
        {"rest", CallAudioMenuMorph::restKey, {0, 0, 250, 146}},
        {"first opening", CallAudioMenuMorph::openKeys.front(), buttonInPanel},
        {"last opening", CallAudioMenuMorph::openKeys.back(), {0, 0, 250, 146}},
        {"last closing", CallAudioMenuMorph::closeKeys.back(), buttonInPanel},
        // Negative blends overshoot the panel's size.
        {"fifth opening", CallAudioMenuMorph::openKeys[4], {0.33, -66 * 0.024 - 2, 250 + 170 * 0.032, 146 + 66 * 0.024}},
        {"second closing", CallAudioMenuMorph::closeKeys[1], {4, 66 * 0.112 - 33.3, 250 - 170 * 0.215, 146 - 66 * 0.112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(morph.morphRect(c.key), c.expected);
    }
}

TEST(CallAudioMenuMorphTest, TheFirstOpeningKeyIsTheButtonsCircleAndTheRestKeyAPanel) {
    const CallAudioMenuMorph morph(panel, button);
    const QPainterPath disc = morph.morphPath(CallAudioMenuMorph::openKeys.front(), {48, 48});
    // The circle of the button, in the shape view: centre (88, 154), radius 40.
    EXPECT_TRUE(filled(disc, {88, 154}));
    EXPECT_TRUE(filled(disc, {88, 154 - 38}));
    EXPECT_FALSE(filled(disc, {48 + 3, 114 + 3}));  // the square's corner lies outside the circle
    const QPainterPath rest = morph.morphPath(CallAudioMenuMorph::restKey);
    EXPECT_EQ(rest.boundingRect(), QRectF(0, 0, 250, 146));
    // Corner radius 32: a point 5 points in from the corner is outside, one 12 in along both is inside.
    EXPECT_FALSE(filled(rest, {3, 3}));
    EXPECT_TRUE(filled(rest, {12, 12}));
}

TEST(CallAudioMenuMorphTest, TheDiscAddsToTheOutlineUnderTheNonZeroRule) {
    // Half the disc (1/2 of the button) overlapping a key whose rectangle is the panel: the overlap stays filled.
    const CallAudioMenuMorph morph(panel, button);
    const CollapseKey key{0, 0, 0, 0, 0, 32, 1};
    const QPainterPath path = morph.morphPath(key);
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    EXPECT_TRUE(filled(path, {40, 106}));  // inside both rectangle and disc
}

TEST(CallAudioMenuMorphTest, TheCornerRadiusIsCappedByHalfTheShorterSide) {
    // No rows: a panel 20 points high gets radius 10, not 32.
    const CallAudioMenuMorph flat({0, 0, 250, 20}, {0, -60, 80, 80});
    const QPainterPath path = flat.morphPath(CallAudioMenuMorph::restKey);
    EXPECT_TRUE(filled(path, {5, 10}));    // radius 32 would cut this away
    EXPECT_FALSE(filled(path, {1, 1}));
}

TEST(CallAudioMenuMorphTest, AButtonOfZeroWidthAddsNoDisc) {
    const CallAudioMenuMorph withButton(panel, button);
    const CallAudioMenuMorph without(panel, {20, 566, 0, 80});
    EXPECT_GT(withButton.morphPath(CallAudioMenuMorph::restKey).elementCount(),
              without.morphPath(CallAudioMenuMorph::restKey).elementCount());
    // Every key of a list gives a path of the same elements, so the outline blends instead of jumping.
    for (const auto* keys : {&CallAudioMenuMorph::openKeys, &CallAudioMenuMorph::closeKeys}) {
        for (const CollapseKey& key : *keys) {
            EXPECT_EQ(withButton.morphPath(key).elementCount(), withButton.morphPath(keys->front()).elementCount());
        }
    }
    EXPECT_FALSE(without.canRun());
    EXPECT_FALSE(CallAudioMenuMorph({}, button).canRun());
}

TEST(CallAudioMenuMorphTest, RowsAreSqueezedIntoTheOutline) {
    const CallAudioMenuMorph morph(panel, button);
    EXPECT_TRUE(morph.rowTransform(CallAudioMenuMorph::restKey).isIdentity());
    // The rows' layer is centred on (125, 73); the first key maps the panel's corners onto the button's.
    const ui::Transform3D squeeze = morph.rowTransform(CallAudioMenuMorph::openKeys.front());
    const auto mapped = [&](ui::Point p) { return squeeze.apply(ui::Point{p.x - 125, p.y - 73}) + ui::Point{125, 73}; };
    EXPECT_NEAR(mapped({0, 0}).x, 0, 1e-9);
    EXPECT_NEAR(mapped({0, 0}).y, 66, 1e-9);
    EXPECT_NEAR(mapped({250, 146}).x, 80, 1e-9);
    EXPECT_NEAR(mapped({250, 146}).y, 146, 1e-9);
    EXPECT_TRUE(CallAudioMenuMorph({0, 0, 0, 0}, button).rowTransform(CallAudioMenuMorph::openKeys.front()).isIdentity());
}

TEST(CallAudioMenuMorphTest, TheReachHoldsEveryOutlineOfBothMorphsAndNoMore) {
    const CallAudioMenuMorph morph(panel, button);
    const ui::Rect reach = morph.reach();
    // Left edge 0 (no key drifts left), top 25.9 above the panel (the second closing key), right 255.77
    // (the fifth opening key's overshoot), bottom the panel's: rounded out, and a point to spare.
    EXPECT_EQ(reach, ui::Rect(-1, -27, 258, 174));
    const QRectF inside = reach.toQt();
    // The renderer blends neighbouring keys' paths point by point: outlines between keys stay inside too.
    for (const auto* keys : {&CallAudioMenuMorph::openKeys, &CallAudioMenuMorph::closeKeys}) {
        for (std::size_t i = 0; i + 1 < keys->size(); ++i) {
            for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const auto blended = ui::interpolate(morph.morphPath((*keys)[i]), morph.morphPath((*keys)[i + 1]), t);
                const QRectF outline = std::get<QPainterPath>(blended).controlPointRect();
                EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(outline)) << i << " at " << t;
            }
        }
    }
}

TEST(CallAudioMenuMorphTest, TheWhiteFlashMapsTheDarkestLevelToOneHalf) {
    const auto opacities = CallAudioMenuMorph::whiteFlashOpacities();
    const double expected[] = {1, 0.6613, 0.5, 0.6129, 0.8387, 1};
    for (std::size_t i = 0; i < opacities.size(); ++i) EXPECT_NEAR(opacities[i], expected[i], 5e-5) << i;
    std::array<std::pair<double, double>, 6> flat{};
    for (auto& [time, level] : flat) level = 1;
    for (const double opacity : CallAudioMenuMorph::whiteFlashOpacities(flat)) EXPECT_EQ(opacity, 1);
}

}  // namespace
}  // namespace velkaro
