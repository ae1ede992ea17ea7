/*
 * Renders the shadow layer through the real renderer, or straight into a picture, and compares
 * each pixel with a reference worked out at full size. A Stage puts one layer under a root, and
 * expectedShadow() places the same path with the same offset and scale, so the two pictures line
 * up. The cases cover still paths at three scales, a path half way through an animation, a picture
 * in another format, and layers that should paint nothing.
 */
#include "Velkaro/scenes/calls/progress/call_audio_menu_shadow_layer.h"

#include "Velkaro/scenes/calls/progress/call_audio_menu_morph.h"
#include "platform/foundation/clock.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/renderer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace velkaro {
namespace {

// The layer's sigma is half this radius times the scale: 6 pixels at 1x, 12 at 2x and 18 at 3x.
// The layer then shrinks by 3, 6 and 9, so each scale takes the reduced route that the tolerance
// below allows for.
constexpr double radius = 12, opacity = 0.12;
const ui::Size canvas{340, 260};
const ui::Point at{20.33, 40.5};
// The shadow is at most 31 of 255 dark: blurred reduced, it may stray a few steps.
constexpr int strayed = 3;

// The shadow worked out the plain way, at full size: the path filled in the shadow's colour, blurred at
// sigma half the radius, and cleared beneath the path.
QImage expectedShadow(const QPainterPath& path, double scale) {
    QImage image((QSizeF(canvas.width, canvas.height) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Qt applies the left factor first: a point is moved by `at` in points and then scaled, so the
    // panel's origin lands at (60.99, 121.5) at 3x.
    const QTransform place = QTransform::fromTranslate(at.x, at.y) * QTransform::fromScale(scale, scale);
    {
        // This painter must end before the blur, because the picture it paints on is replaced
        // there; hence the block.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(place);
        painter.fillPath(path, QColor::fromRgbF(0, 0, 0, opacity));
    }
    image = imaging::gaussianBlur(image, radius * scale / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(path, Qt::black);
    return image;
}

// The layer has the resting panel's size and takes paths in panel coordinates, as morphPath()
// gives them without an offset. The path's own action is disabled, so a still case shows the path
// it was given.
struct Stage {
    std::shared_ptr<ui::Layer> root = ui::make<ui::Layer>();
    std::shared_ptr<CallAudioMenuShadowLayer> shadow = ui::make<CallAudioMenuShadowLayer>();
    explicit Stage(const QPainterPath& path) {
        root->setFrame({0, 0, canvas.width, canvas.height});
        shadow->setFrame({at.x, at.y, 250, 146});
        shadow->setActionDisabled(QStringLiteral("path"), true);
        shadow->setFillColor(ui::Color(0, 0, 0, opacity));
        shadow->setBlurRadius(radius);
        shadow->setPath(path);
        root->addSublayer(shadow);
    }
};

// Largest difference of any channel.
int largestDifference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    // A size mismatch is reported above without stopping the test, so the loops keep to the area
    // both pictures share.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((a.pixel(x, y) >> shift) & 0xff) - int((b.pixel(x, y) >> shift) & 0xff)));
    return largest;
}

const ui::Rect panel{0, 0, 250, 146}, button{0, 66, 80, 80};

TEST(CallAudioMenuShadowLayerTest, PaintsWhatABlurOfThePathClearedBeneathItGives) {
    const CallAudioMenuMorph morph(panel, button);
    const struct {
        const char* name;
        QPainterPath path;
        double scale;
    } cases[] = {
        {"the resting panel at 3x", morph.morphPath(CallAudioMenuMorph::restKey), 3},
        {"the panel apart from the button's disc at 2x", morph.morphPath(CallAudioMenuMorph::closeKeys[2]), 2},
        {"the button's disc alone at 1x", morph.morphPath(CallAudioMenuMorph::openKeys.front()), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Stage stage(c.path);
        const QImage painted = ui::Renderer(c.scale, 0).render(*stage.root, canvas);
        const QImage expected = expectedShadow(c.path, c.scale);
        EXPECT_LE(largestDifference(painted, expected), strayed);
        // Nothing beneath the path, and a shadow all round it.
        const QPointF middle = (QTransform::fromTranslate(at.x, at.y) * QTransform::fromScale(c.scale, c.scale)).map(c.path.boundingRect().center());
        // The box's centre has to lie inside the path for this to hold, which limits the paths
        // that can be added to the cases.
        EXPECT_EQ(qAlpha(painted.pixel(middle.toPoint())), 0);
        const QRectF edge = QTransform::fromScale(c.scale, c.scale).mapRect(c.path.boundingRect().translated(at.x, at.y));
        // At a straight edge the blur leaves about half of 31, some 15, and a little less two
        // pixels further out, so 8 tells a real shadow from rounding.
        EXPECT_GT(qAlpha(painted.pixel(QPoint(int(edge.center().x()), int(edge.top()) - 2))), 8);
    }
}

TEST(CallAudioMenuShadowLayerTest, AnAnimatedPathCastsTheShadowOfItsPresentation) {
    const CallAudioMenuMorph morph(panel, button);
    const QPainterPath from = morph.morphPath(CallAudioMenuMorph::openKeys[1]), to = morph.morphPath(CallAudioMenuMorph::restKey);
    foundation::ScopedVirtualClock clock;
    const double start = foundation::Clock::shared().now();
    const Stage stage(to);
    auto animation = std::make_shared<ui::BasicAnimation>(QStringLiteral("path"));
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = 1;
    animation->beginTime = start;
    stage.shadow->addAnimation(animation, QStringLiteral("morph"));
    // Half way along a linear blend, every point lies half way between its two keys.
    QPainterPath halfWay = to;
    for (int i = 0; i < halfWay.elementCount(); ++i) {
        // Both keys give paths of the same elements, so they can be paired by index; starting from
        // a copy of `to` keeps the element types and the fill rule.
        const auto a = from.elementAt(i), b = to.elementAt(i);
        halfWay.setElementPositionAt(i, (a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    const QImage painted = ui::Renderer(3, start + 0.5).render(*stage.root, canvas);
    EXPECT_LE(largestDifference(painted, expectedShadow(halfWay, 3)), strayed);
    // Without this check, a renderer that ignored the animation and drew the layer's own path
    // could go unnoticed if the two shapes were close.
    EXPECT_GT(largestDifference(painted, expectedShadow(to, 3)), 8);
}

TEST(CallAudioMenuShadowLayerTest, APictureOfAnotherFormatGetsTheSameShadowDrawnApartAndLaidOn) {
    const QPainterPath path = CallAudioMenuMorph(panel, button).morphPath(CallAudioMenuMorph::closeKeys[1]);
    const Stage stage(path);
    // Plain ARGB32 is not the premultiplied format the layer paints into directly, so this takes
    // the branch with a picture of its own.
    QImage straight((QSizeF(canvas.width, canvas.height) * 2).toSize(), QImage::Format_ARGB32);
    straight.fill(Qt::transparent);
    {
        QPainter painter(&straight);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform::fromTranslate(at.x, at.y) * QTransform::fromScale(2, 2));
        stage.shadow->drawInContext(painter);
    }
    // Converted first, so that both sides hold premultiplied channels when they are compared.
    EXPECT_LE(largestDifference(straight.convertToFormat(QImage::Format_ARGB32_Premultiplied), expectedShadow(path, 2)), strayed);
}

TEST(CallAudioMenuShadowLayerTest, NoColourOrNoPathCastsNothing) {
    const CallAudioMenuMorph morph(panel, button);
    Stage clear(morph.morphPath(CallAudioMenuMorph::restKey));
    clear.shadow->setFillColor(ui::Color::clear());
    Stage empty{QPainterPath()};
    for (const Stage* stage : {&clear, &empty}) {
        const QImage painted = ui::Renderer(2, 0).render(*stage->root, canvas);
        QImage none(painted.size(), painted.format());
        none.fill(Qt::transparent);
        EXPECT_EQ(largestDifference(painted, none), 0);
    }
}

}  // namespace
}  // namespace velkaro
