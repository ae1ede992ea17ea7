#include "platform/ui/rendering/renderer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/replicator_layer.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/rendering/render_paint.h"
#include "platform/ui/rendering/render_tree.h"
#include "testsupport/test_images.h"

#include <QPainter>

#include <algorithm>

#include <functional>
#include <numbers>

#include <gtest/gtest.h>

namespace ui {
namespace {

class RendererTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();

    void SetUp() override {
        root->setFrame({0, 0, 100, 100});
        root->setBackgroundColor(Color::whiteColor());
    }
    QImage render(double scale = 1) { return Renderer(scale).render(*root, {100, 100}); }
    static std::shared_ptr<Layer> square(Rect frame, Color color) {
        auto layer = ui::make<Layer>();
        layer->setFrame(frame);
        layer->setBackgroundColor(color);
        return layer;
    }
};

QColor px(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(RendererTest, RoundedClippedSquare) {
    auto clipper = square({20, 20, 60, 60}, Color(1, 0, 0));
    clipper->setCornerRadius(20);
    clipper->setCornerCurve(CornerCurve::Continuous);
    clipper->setMasksToBounds(true);
    clipper->addSublayer(square({-10, -10, 80, 80}, Color(1, 0, 0)));  // spills out, clipped
    root->addSublayer(clipper);
    QImage image = render(2);
    EXPECT_EQ(px(image, 2 * 21, 2 * 21), QColor(Qt::white));  // the corner is cut
    EXPECT_EQ(px(image, 100, 100), QColor(Qt::red));
    EXPECT_EQ(px(image, 2 * 15, 100), QColor(Qt::white));  // the sublayer's spill
}

TEST(ShapePaintTest, EachLayerFillsAndClipsToItsOwnShape) {
    // Shapes one after another that share all but one value, and more of them than a thread keeps,
    // some of them again: each paints as its own path does.
    struct Shape {
        Rect bounds;
        double radius;
        CornerCurve curve;
        unsigned corners;
    };
    const Shape shapes[] = {
        {{2, 3, 40, 40}, 20, CornerCurve::Circular, AllCorners},
        {{2, 3, 40, 40}, 12, CornerCurve::Circular, AllCorners},
        {{2, 3, 40, 40}, 12, CornerCurve::Continuous, AllCorners},
        {{2, 3, 40, 40}, 12, CornerCurve::Continuous, MinXMinYCorner | MaxXMaxYCorner},
        {{5, 3, 40, 40}, 12, CornerCurve::Continuous, MinXMinYCorner | MaxXMaxYCorner},
        {{5, 3, 30, 44}, 12, CornerCurve::Continuous, MinXMinYCorner | MaxXMaxYCorner},
        {{2, 3, 40, 40}, 20, CornerCurve::Circular, AllCorners},
        {{2, 3, 40, 40}, 12, CornerCurve::Circular, AllCorners},
    };
    const QTransform device = QTransform::fromScale(1.5, 1.5).translate(0.3, 0.7);
    const auto painted = [&](const std::function<void(QPainter&)>& paint) {
        QImage image = transparentImage(QSize(80, 80));
        QPainter painter(&image);
        painter.setRenderHints(renderHints);
        painter.setTransform(device);
        paint(painter);
        return image;
    };
    for (const Shape& shape : shapes) {
        auto layer = ui::make<Layer>();
        layer->setBounds(shape.bounds);
        layer->setCornerRadius(shape.radius);
        layer->setCornerCurve(shape.curve);
        layer->setMaskedCorners(shape.corners);
        const QPainterPath path = roundedRectPath(shape.bounds, shape.radius, shape.curve, shape.corners);
        const QRectF spill(-5, -5, 60, 60);
        EXPECT_EQ(painted([&](QPainter& p) { fillShape(p, *layer, Qt::red); }), painted([&](QPainter& p) { p.fillPath(path, Qt::red); }))
            << shape.radius << " " << shape.bounds.x() << " " << shape.bounds.width();
        EXPECT_EQ(painted([&](QPainter& p) {
                      clipToShape(p, *layer);
                      p.fillRect(spill, Qt::blue);
                  }),
                  painted([&](QPainter& p) {
                      p.setClipPath(path, Qt::IntersectClip);
                      p.fillRect(spill, Qt::blue);
                  }))
            << shape.radius << " " << shape.bounds.x() << " " << shape.bounds.width();
    }
}

TEST_F(RendererTest, BorderSitsInsideTheEdge) {
    auto framed = square({10, 10, 80, 80}, Color::clear());
    framed->setBorderWidth(4);
    framed->setBorderColor(Color(0, 0, 1));
    root->addSublayer(framed);
    QImage image = render();
    EXPECT_EQ(px(image, 11, 50), QColor(Qt::blue));
    EXPECT_EQ(px(image, 8, 50), QColor(Qt::white));
    EXPECT_EQ(px(image, 50, 50), QColor(Qt::white));
}

TEST_F(RendererTest, GradientEndsAndWidenedLocations) {
    auto gradient = ui::make<GradientLayer>();
    gradient->setFrame({0, 0, 100, 100});
    gradient->setColors({Color(1, 0, 0), Color(0, 0, 1)});
    root->addSublayer(gradient);
    QImage image = render();
    EXPECT_GT(px(image, 50, 1).red(), 240);
    EXPECT_GT(px(image, 50, 98).blue(), 240);
    // Locations beyond 0...1: the colours reach past the bounds, so the middle is blended already.
    Transaction::begin();
    Transaction::setDisableActions(true);
    gradient->setLocations({-1, 2});
    Transaction::commit();
    QImage widened = render();
    EXPECT_NEAR(px(widened, 50, 1).red(), 170, 4);
    EXPECT_NEAR(px(widened, 50, 50).red(), px(widened, 50, 50).blue(), 4);
}

TEST_F(RendererTest, ShadowFallsBelowTheLayer) {
    auto card = square({30, 20, 40, 40}, Color(0, 1, 0));
    card->setShadowOpacity(1);
    card->setShadowOffset({0, 10});
    card->setShadowRadius(2);
    root->addSublayer(card);
    QImage image = render();
    EXPECT_LT(px(image, 50, 65).lightness(), 120);  // under the card
    EXPECT_EQ(px(image, 50, 15), QColor(Qt::white));  // nothing above
    EXPECT_EQ(px(image, 50, 40), QColor(Qt::green));
    // With an explicit path the shadow follows the path, also without content.
    auto ghost = ui::make<Layer>();
    ghost->setFrame({0, 80, 20, 20});
    QPainterPath path;
    path.addRect(0, 0, 20, 20);
    ghost->setShadowPath(path);
    ghost->setShadowOpacity(1);
    ghost->setShadowOffset({0, 0});
    ghost->setShadowRadius(0);
    root->addSublayer(ghost);
    EXPECT_EQ(px(render(), 10, 90), QColor(Qt::black));
}

// A wide shadow is blurred reduced: at full opacity it stays within 6 levels of 255 of the exact
// blur of its shape, so at its usual opacity (0.1 to 0.5) within three, which does not show.
TEST(ShadowImage, AWideShadowStaysCloseToTheExactBlurOfItsShape) {
    auto card = ui::make<Layer>();
    card->setShadowOpacity(1);
    card->setShadowRadius(20);
    for (const QSize size : {QSize(300, 120), QSize(301, 97)}) {
        QImage shape = transparentImage(size);
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 36, 36);
        painter.end();
        const ShadowGeometry g = shadowGeometry(*card, QTransform::fromScale(3, 3));
        QImage padded = transparentImage(size + QSize(2 * g.pad, 2 * g.pad));
        QPainter(&padded).drawImage(g.pad, g.pad, shape);
        const QImage exact = imaging::gaussianBlur(padded, g.sigma);
        const QImage shadow = shadowImage(shape, *card, g);
        ASSERT_EQ(shadow.size(), exact.size());
        int largest = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x) largest = std::max(largest, std::abs(qAlpha(shadow.pixel(x, y)) - qAlpha(exact.pixel(x, y))));
        EXPECT_LE(largest, 6) << size.width() << "x" << size.height();
    }
}

// A wide path shadow is filled reduced, without its full-size shape: it stays within two levels of the
// shadow of that shape, at full opacity, moved by a fraction of a pixel or not.
TEST(ShadowImage, APathShadowFilledReducedMatchesTheShadowOfItsFullSizeShape) {
    auto card = ui::make<Layer>();
    card->setShadowOpacity(1);
    card->setShadowRadius(20);
    const QPainterPath path = roundedRectPath({0, 0, 310, 650}, 36, CornerCurve::Continuous);
    for (const QTransform& device : {QTransform::fromScale(3, 3), QTransform(2.4, 0, 0, 2.4, 41.37, 18.6)}) {
        const QRect box = alignedBounds(device, path.boundingRect());
        QImage shape = transparentImage(box.size());
        QPainter painter(&shape);
        painter.setRenderHints(renderHints);
        painter.setTransform(device * QTransform::fromTranslate(-box.x(), -box.y()));
        painter.fillPath(path, Qt::black);
        painter.end();
        const ShadowGeometry g = shadowGeometry(*card, device);
        const QImage full = shadowImage(shape, *card, g);
        const QImage reduced = pathShadowImage(path, device, box, *card, g);
        ASSERT_EQ(reduced.size(), full.size());
        int largest = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) largest = std::max(largest, std::abs(qAlpha(reduced.pixel(x, y)) - qAlpha(full.pixel(x, y))));
        EXPECT_LE(largest, 2) << device.m11();
    }
}

TEST_F(RendererTest, StretchedMaskWithALineCentreCoversTheMiddle) {
    // A bubble-like mask whose centre has no width or height: the meeting line stretches over the middle.
    QImage pill(30, 30, QImage::Format_ARGB32_Premultiplied);
    pill.fill(Qt::transparent);
    {
        QPainter painter(&pill);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0, 0, 30, 30));
    }
    auto masked = square({0, 0, 100, 60}, Color(1, 0, 0));
    auto mask = ui::make<Layer>();
    mask->setFrame({0, 0, 100, 60});
    mask->setContents(pill);
    mask->setContentsScale(1);
    mask->setContentsCenter({0.5, 0.5, 0, 0});
    masked->setMask(mask);
    root->addSublayer(masked);
    QImage image = render();
    EXPECT_EQ(px(image, 50, 30), QColor(Qt::red));
    EXPECT_EQ(px(image, 50, 2), QColor(Qt::red)) << "the top edge runs on across the middle";
    EXPECT_EQ(px(image, 1, 1), QColor(Qt::white)) << "the corners stay round";
}

TEST_F(RendererTest, MaskShapeAndOpacity) {
    auto masked = square({0, 0, 100, 100}, Color(1, 0, 0));
    auto mask = ui::make<ShapeLayer>();
    QPainterPath left;
    left.addRect(0, 0, 50, 100);
    mask->setPath(left);
    masked->setMask(mask);
    root->addSublayer(masked);
    auto faded = square({60, 60, 20, 20}, Color(0, 0, 0));
    faded->setOpacity(0.5);
    root->addSublayer(faded);
    QImage image = render();
    EXPECT_EQ(px(image, 25, 50), QColor(Qt::red));
    EXPECT_EQ(px(image, 75, 20), QColor(Qt::white));
    EXPECT_NEAR(px(image, 70, 70).red(), 128, 2);

    auto stroke = ui::make<ShapeLayer>();
    QPainterPath line;
    line.moveTo(0, 5);
    line.lineTo(100, 5);
    stroke->setPath(line);
    stroke->setStrokeColor(Color(0, 0, 1));
    stroke->setLineWidth(4);
    stroke->setStrokeEnd(0.5);
    root->addSublayer(stroke);
    QImage stroked = render();
    EXPECT_EQ(px(stroked, 40, 5), QColor(Qt::blue));
    EXPECT_EQ(px(stroked, 60, 5), QColor(Qt::white));
}

TEST_F(RendererTest, ContentsGravityAndStretchableCentre) {
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter(&picture).fillRect(2, 2, 6, 6, Qt::red);
    auto stretched = ui::make<Layer>();
    stretched->setFrame({0, 0, 100, 50});
    stretched->setContents(picture);
    stretched->setContentsCenter({0.4, 0.4, 0.2, 0.2});
    auto centred = ui::make<Layer>();
    centred->setFrame({0, 60, 100, 40});
    centred->setContents(picture);
    centred->setContentsGravity(ContentsGravity::Center);
    root->addSublayer(stretched);
    root->addSublayer(centred);
    QImage image = render();
    EXPECT_EQ(px(image, 1, 25), QColor(Qt::black));   // edge kept at 2 px
    EXPECT_EQ(px(image, 3, 25), QColor(Qt::red));
    EXPECT_EQ(px(image, 50, 25), QColor(Qt::red));
    EXPECT_EQ(px(image, 50, 80), QColor(Qt::red));    // natural size in the middle
    EXPECT_EQ(px(image, 50, 65), QColor(Qt::white));
    EXPECT_EQ(px(image, 10, 80), QColor(Qt::white));
}

// A live picture far larger than the clip that shows part of it, as a camera's fill does: placed as it is.
TEST_F(RendererTest, StretchedContentsLargerThanTheirClipShowOnlyTheirMiddle) {
    // Four columns of 30 pixels, so smoothing blends only at their edges.
    QImage picture(120, 10, QImage::Format_RGB32);
    const QColor columns[] = {Qt::green, Qt::red, Qt::blue, Qt::green};
    for (int column = 0; column < 4; ++column) QPainter(&picture).fillRect(column * 30, 0, 30, 10, columns[column]);
    auto clip = ui::make<Layer>();
    clip->setFrame({0, 0, 60, 50});
    clip->setMasksToBounds(true);
    auto live = ui::make<Layer>();
    // Over twice the frame, its columns 90 points wide; the clip shows the second one's end and the third's start.
    live->setFrame({-150, 0, 360, 60});
    live->setContents(picture);
    clip->addSublayer(live);
    root->addSublayer(clip);
    // A picture of three pixels per point fills its bounds the same way.
    for (const double pictureRatio : {1.0, 3.0}) {
        picture.setDevicePixelRatio(pictureRatio);
        live->setContents(picture);
        for (const double scale : {1.0, 3.0}) {
            SCOPED_TRACE(QStringLiteral("screen %1, picture %2").arg(scale).arg(pictureRatio).toStdString());
            const QImage image = render(scale);
            const auto at = [&](int x, int y) { return px(image, int(x * scale), int(y * scale)); };
            EXPECT_EQ(at(10, 25), QColor(Qt::red));
            EXPECT_EQ(at(50, 25), QColor(Qt::blue));
            EXPECT_EQ(at(80, 25), QColor(Qt::white)) << "nothing past the clip";
            EXPECT_EQ(at(30, 75), QColor(Qt::white));
        }
    }
}

// A picture scaled a little inside a clip that shows a small part of it, as a wallpaper inside a card that
// grows: each frame shows, where the clip lets it, what the picture shows unclipped, and lays the picture on
// from its own pixels rather than from a canvas of its whole scaled size made for every new scale.
TEST_F(RendererTest, AScaledPictureMostlyClippedAwayShowsWhatItShowsUnclipped) {
    QImage picture(90, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(40 + x * 2, 220 - y * 2, (x * y) % 256));
    auto card = ui::make<Layer>();
    card->setFrame({20, 30, 40, 20});
    card->setMasksToBounds(true);
    auto inside = ui::make<Layer>();
    inside->setContents(picture);
    card->addSublayer(inside);
    root->addSublayer(card);
    auto unclipped = ui::make<Layer>();
    unclipped->setContents(picture);
    FrameRenderer frames(0);
    RenderMemory memory;
    for (const double grown : {1.0, 1.02, 1.05, 1.08}) {
        SCOPED_TRACE(grown);
        const Rect placed(-20, -30, 100 * grown, 100 * grown);
        Transaction::begin();
        Transaction::setDisableActions(true);
        inside->setFrame(placed);
        card->removeFromSuperlayer();
        unclipped->setFrame({placed.x() + 20, placed.y() + 30, placed.width(), placed.height()});
        Transaction::commit();
        root->addSublayer(unclipped);
        const QImage whole = render(2);
        unclipped->removeFromSuperlayer();
        root->addSublayer(card);
        const QImage shown = render(2);
        int most = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool inCard = QRect(40, 60, 80, 40).contains(x, y);
                const QColor a = shown.pixelColor(x, y), b = inCard ? whole.pixelColor(x, y) : QColor(Qt::white);
                most = std::max({most, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        EXPECT_LE(most, 2);
        frames.render(*root, {100, 100}, 2, Color::clear());
        EXPECT_EQ(frames.frame(), shown) << "a frame after others shows what a fresh one does";
        const RenderTree tree = captureRenderTree(*root, foundation::Clock::shared().now(), Transform3D::scale(2, 2), QRect(0, 0, 200, 200), &memory);
        const auto drawn = std::find_if(tree.nodes.begin(), tree.nodes.end(), [&](const RenderNode* node) { return node->key == inside->identifier(); });
        ASSERT_NE(drawn, tree.nodes.end());
        EXPECT_EQ((*drawn)->drawing.cacheKey(), picture.cacheKey()) << "laid on from the picture itself";
    }
}

TEST_F(RendererTest, APictureInASquareClipAtPartsOfAPixelFillsTheClipAsThePainterDoes) {
    // An opaque pattern over all of a clip whose edges fall between pixels: every row and column the
    // painter's clip takes is filled, none more.
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(40 + x * 3, 200 - y * 4, (x * y) % 256));
    const struct {
        Rect clip;
        double scale;
    } cases[] = {{{10.3, 20.5, 50.4, 30.5}, 1}, {{7.6, 11.49, 40.2, 27.7}, 1}, {{10.3, 20.5, 30.4, 20.5}, 1.37}};
    std::shared_ptr<Layer> shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip.x() << ", " << c.clip.y() << " at " << c.scale);
        auto clip = ui::make<Layer>();
        clip->setFrame(c.clip);
        clip->setMasksToBounds(true);
        auto content = ui::make<Layer>();
        content->setFrame({-2, -2, 60, 40});
        content->setContents(picture);
        clip->addSublayer(content);
        if (shown) shown->removeFromSuperlayer();
        root->addSublayer(shown = clip);
        QImage expected(QSize(100, 100) * c.scale, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.scale(c.scale, c.scale);
            painter.translate(c.clip.x(), c.clip.y());
            painter.setClipRect(QRectF(0, 0, c.clip.width(), c.clip.height()));
            painter.drawImage(QRectF(-2, -2, 60, 40), picture);
        }
        const QImage image = render(c.scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_LE(testsupport::largestChannelDifference(image, expected), 2);
    }
}

TEST_F(RendererTest, PaintsThePresentationAndReplicas) {
    auto moving = square({0, 0, 10, 10}, Color(0, 0, 0));
    root->addSublayer(moving);
    auto slide = std::make_shared<BasicAnimation>("position.x");
    slide->fromValue = 5.0;
    slide->toValue = 95.0;
    slide->duration = 1;
    moving->addAnimation(slide, "slide");
    clock.advance(0.5);
    QImage image = render();
    EXPECT_EQ(px(image, 50, 5), QColor(Qt::black));
    EXPECT_EQ(px(image, 5, 5), QColor(Qt::white));

    auto replicator = ui::make<ReplicatorLayer>();
    replicator->setFrame({0, 50, 100, 50});
    replicator->setInstanceCount(3);
    replicator->setInstanceTransform(Transform3D::translation(30, 0));
    replicator->addSublayer(square({0, 0, 10, 10}, Color(0, 0, 1)));
    root->addSublayer(replicator);
    QImage replicas = render();
    for (int x : {5, 35, 65}) EXPECT_EQ(px(replicas, x, 55), QColor(Qt::blue)) << x;
    EXPECT_EQ(px(replicas, 95, 55), QColor(Qt::white));
}

class InvertingBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        QImage inverted = beneath;
        inverted.invertPixels();
        return inverted;
    }
};

TEST_F(RendererTest, DepthOrderBlendModesBackdropsAndBlur) {
    auto front = square({0, 0, 20, 20}, Color(1, 0, 0));
    front->setZPosition(1);
    root->addSublayer(front);
    root->addSublayer(square({10, 0, 20, 20}, Color(0, 0, 1)));
    auto base = square({40, 0, 20, 20}, Color(0, 0, 1));
    auto multiplied = square({40, 0, 20, 20}, Color(1, 0, 0));
    multiplied->setCompositingFilter("multiplyBlendMode");
    root->addSublayer(base);
    root->addSublayer(multiplied);
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame({70, 0, 20, 20});
    backdrop->setBackdropEffect(std::make_shared<InvertingBackdrop>());
    root->addSublayer(backdrop);
    auto blurred = square({40, 60, 20, 20}, Color(0, 0, 0));
    blurred->setGaussianBlurRadius(4);
    root->addSublayer(blurred);
    QImage image = render();
    EXPECT_EQ(px(image, 15, 10), QColor(Qt::red));  // higher zPosition on top despite the order
    EXPECT_EQ(px(image, 50, 10), QColor(Qt::black));  // red times blue
    EXPECT_EQ(px(image, 80, 10), QColor(Qt::black));  // white beneath, inverted
    EXPECT_GT(px(image, 38, 70).lightness(), 20);  // the blur spreads past the edge...
    EXPECT_LT(px(image, 38, 70).lightness(), 250);
    EXPECT_LT(px(image, 50, 70).lightness(), 60);  // ...and keeps the middle dark
}

// Keeps where the renderer said the picture it got lies within the layer.
class PlaceRecordingBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override { return beneath; }
    QImage filterPart(const QImage& beneath, const QRect& whole, double, const imaging::RowSplitter&) const override {
        got = beneath.size();
        layer = whole;
        return beneath;
    }
    mutable QSize got;
    mutable QRect layer;
};

TEST_F(RendererTest, ABackdropCutByTheFrameOrAClipIsToldWhereItsPictureLiesWithinTheLayer) {
    struct Case {
        const char* name;
        Rect holder;  // the band's superlayer
        bool clips;
        double opacity;
        Rect band;    // in the holder
        QSize got;    // the bounds at 2x and a pixel around them, cut by the frame or the clip and its own pixel
        QRect layer;  // device pixels at 2x, from the picture's top left
    };
    const Case cases[] = {
        {"all of it shows", {0, 0, 100, 100}, false, 1, {10, 20, 50, 30}, {102, 62}, {1, 1, 100, 60}},
        {"its top above the frame", {0, 0, 100, 100}, false, 1, {10, -20, 50, 60}, {102, 81}, {1, -40, 100, 120}},
        {"its bottom and left beyond the frame", {0, 0, 100, 100}, false, 1, {-5, 80, 50, 60}, {91, 41}, {-10, 1, 100, 120}},
        {"inside a clipping holder", {0, 50, 100, 30}, true, 1, {0, -10, 100, 60}, {200, 62}, {0, -19, 200, 120}},
        {"inside a faded group, its top above the frame", {0, 0, 100, 100}, false, 0.5, {10, -20, 50, 60}, {102, 81}, {1, -40, 100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = ui::make<Layer>();
        SetUp();
        auto holder = ui::make<Layer>();
        holder->setFrame(c.holder);
        holder->setMasksToBounds(c.clips);
        holder->setOpacity(c.opacity);
        holder->addSublayer(square({0, 0, 100, 100}, Color(0, 0, 1)));
        auto band = ui::make<Layer>();
        band->setFrame(c.band);
        const auto effect = std::make_shared<PlaceRecordingBackdrop>();
        band->setBackdropEffect(effect);
        holder->addSublayer(band);
        root->addSublayer(holder);
        render(2);
        EXPECT_EQ(effect->got, c.got);
        EXPECT_EQ(effect->layer, c.layer);
    }
}

TEST_F(RendererTest, PerspectiveMakesTheNearEdgeTaller) {
    Transform3D perspective;
    perspective.m34 = -1.0 / 500;
    root->setSublayerTransform(perspective);
    auto card = square({20, 20, 60, 60}, Color(0, 0, 0));
    card->setTransform(Transform3D::rotation(std::numbers::pi / 3, 0, 1, 0));
    root->addSublayer(card);
    QImage image = render();
    auto darkRows = [&](int x) {
        int count = 0;
        for (int y = 0; y < 100; ++y) count += px(image, x, y).lightness() < 128;
        return count;
    };
    EXPECT_GT(darkRows(37), darkRows(63) + 3);
    EXPECT_EQ(darkRows(30), 0);  // foreshortened: narrower than the 60 points it has
}

TEST_F(RendererTest, SnapshotLeavesOutPositionAndScalesFreely) {
    auto badge = square({50, 50, 40, 20}, Color(0, 1, 0));
    badge->setOpacity(0.5);
    root->addSublayer(badge);
    QImage snapshot = Renderer::snapshot(*badge, 0.5);
    EXPECT_EQ(snapshot.size(), QSize(20, 10));
    EXPECT_EQ(snapshot.pixelColor(10, 5), QColor(Qt::green));
    EXPECT_EQ(Renderer(0.2).render(*root, {100, 100}).size(), QSize(20, 20));
}

// The largest difference of any channel between two pictures of the same size.
int largestDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32), b = second.convertToFormat(QImage::Format_ARGB32);
    int worst = a.size() == b.size() ? 0 : 255;
    for (int y = 0; worst < 255 && y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb l = a.pixel(x, y), r = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)), std::abs(qBlue(l) - qBlue(r)),
                              std::abs(qAlpha(l) - qAlpha(r))});
        }
    return worst;
}

// A layer that only fades the one picture within it is painted straight with its opacity, without a buffer of
// its own; layers of several paints fade as one. Frames and snapshots show what the same layers show when
// rasterising sends them through a buffer.
TEST_F(RendererTest, FadedLayersShowWhatTheyShowThroughABuffer) {
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 6, y * 8, 90));
    const auto pictureLayer = [&](Rect frame) {
        auto layer = ui::make<Layer>();
        layer->setFrame(frame);
        layer->setContents(picture);
        return layer;
    };
    const auto fadedGroup = [](double opacity) {
        auto layer = ui::make<Layer>();
        layer->setFrame({0, 0, 100, 100});
        layer->setOpacity(opacity);
        return layer;
    };
    // Each builds its layers under root and gives those that fade.
    using Build = std::function<std::vector<std::shared_ptr<Layer>>()>;
    const std::pair<const char*, Build> builds[] = {
        {"one picture", [&] {
             auto faded = pictureLayer({10, 10, 40, 30});
             faded->setOpacity(0.5);
             root->addSublayer(faded);
             return std::vector{faded};
         }},
        {"a fill under a picture of its own", [&] {
             auto faded = pictureLayer({10, 10, 40, 30});
             faded->setBackgroundColor(Color(1, 0, 0));
             faded->setOpacity(0.5);
             root->addSublayer(faded);
             return std::vector{faded};
         }},
        {"two overlapping squares", [&] {
             auto faded = fadedGroup(0.5);
             faded->addSublayer(square({10, 10, 40, 40}, Color(1, 0, 0)));
             faded->addSublayer(square({30, 30, 40, 40}, Color(0, 0, 1)));
             root->addSublayer(faded);
             return std::vector{faded};
         }},
        {"a faded picture within a faded layer", [&] {
             auto outer = fadedGroup(0.6);
             auto inner = pictureLayer({20, 20, 40, 30});
             inner->setOpacity(0.5);
             outer->addSublayer(inner);
             root->addSublayer(outer);
             return std::vector{outer, inner};
         }},
    };
    for (const auto& [name, build] : builds) {
        SCOPED_TRACE(name);
        for (const auto& layer : std::vector<std::shared_ptr<Layer>>(root->sublayers())) layer->removeFromSuperlayer();
        const auto faded = build();
        const QImage frame = render(), snapshot = Renderer::snapshot(*root, 1);
        for (const auto& layer : faded) layer->setShouldRasterize(true);
        EXPECT_LE(largestDifference(frame, render()), 1);
        EXPECT_LE(largestDifference(snapshot, Renderer::snapshot(*root, 1)), 1);
    }
}

// A blur that filters a still picture whole at half size, counting how often, and cuts each layer's answer out of it.
class HalvedWholeBlur : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter& split) const override { return imaging::gaussianBlur(beneath, 3, split); }
    std::uint64_t wholeStamp(double) const override { return 7; }
    QImage filterWhole(const QImage& picture, double, const imaging::RowSplitter& split) const override {
        return imaging::gaussianBlur(imaging::boxDownscaled(picture, 2, split), 1.5, split);
    }
    QImage cutFromWhole(const QImage& answer, const QRect& picture, const QRect& area, const QRect&, double) const override {
        const QRectF read(QPointF(area.topLeft() - picture.topLeft()) / 2, QSizeF(area.size()) / 2);
        return imaging::bilinearStretched(answer, read, (area.size() + QSize(1, 1)) / 2);
    }
};

// Glass cards sliding over a still wallpaper, and the wallpaper changing under them once: each frame of one
// renderer shows what a fresh renderer shows, and the wallpaper is filtered once for each look it has.
TEST_F(RendererTest, GlassCardsMovingOverAStillPictureShowAFreshFrameAndFilterItOncePerLook) {
    const auto pattern = [](int shift) {
        QImage picture(200, 200, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb((x * 7 + shift) % 256, (y * 5) % 256, ((x ^ y) * 3 + shift) % 256));
        return picture;
    };
    auto wallpaper = ui::make<Layer>();
    wallpaper->setFrame({0, 0, 100, 100});
    wallpaper->setContents(pattern(0));
    root->addSublayer(wallpaper);
    const auto blur = std::make_shared<HalvedWholeBlur>();
    std::vector<std::shared_ptr<Layer>> cards;
    for (int i = 0; i < 3; ++i) {
        auto card = ui::make<Layer>();
        card->setBackdropEffect(blur);
        card->setCornerRadius(i == 1 ? 6 : 0);
        root->addSublayer(card);
        cards.push_back(card);
    }
    FrameRenderer frames(2);
    int shownLook = 0;
    struct Step {
        double offset;  // the cards' move down, in points
        int wallpaperLook;
    };
    for (const Step step : {Step{0, 0}, Step{3, 0}, Step{7.5, 0}, Step{12.25, 0}, Step{12.25, 1}, Step{20, 1}}) {
        SCOPED_TRACE(step.offset);
        Transaction::begin();
        Transaction::setDisableActions(true);
        for (int i = 0; i < 3; ++i) cards[std::size_t(i)]->setFrame({5.0 + 30 * i, 4 + step.offset + 10 * i, 28, 30});
        if (step.wallpaperLook != shownLook) wallpaper->setContents(pattern(40 * step.wallpaperLook));
        shownLook = step.wallpaperLook;
        Transaction::commit();
        frames.render(*root, {100, 100}, 2, Color::clear());
        EXPECT_EQ(frames.frame(), render(2));
    }
    EXPECT_EQ(frames.stillPicturesFiltered(), 2);
}

// A picture fading frame by frame in one renderer shows at each step what a fresh renderer shows.
TEST_F(RendererTest, AFadingPictureRepaintsEachStepAsAFreshFrame) {
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(30, 160, 220));
    auto faded = ui::make<Layer>();
    faded->setFrame({10, 10, 40, 30});
    faded->setContents(picture);
    root->addSublayer(faded);
    FrameRenderer renderer(0);
    for (const double opacity : {1.0, 0.7, 0.3, 0.3, 0.0, 0.9}) {
        SCOPED_TRACE(opacity);
        faded->setOpacity(opacity);
        renderer.render(*root, {100, 100}, 1, Color::clear());
        EXPECT_LE(largestDifference(renderer.frame(), render()), 1);
    }
}

// A full-size colour multiplied over the screen, as a display correction lays it: the picture is the screen
// beneath with each channel scaled by the colour, the same as blending it, and white changes nothing.
TEST_F(RendererTest, MultipliedOpaqueColourScalesEveryChannelBeneath) {
    root->addSublayer(square({10, 10, 30, 60}, Color(0.2, 0.7, 1)));
    auto faded = square({50, 20, 40, 40}, Color(1, 0.5, 0));
    faded->setOpacity(0.5);
    root->addSublayer(faded);
    const QImage beneath = render(2);
    auto correction = square({0, 0, 100, 100}, Color::whiteColor());
    correction->setCompositingFilter("multiplyBlendMode");
    root->addSublayer(correction);
    // Something inside that draws nothing keeps the colour a plain rectangle.
    correction->addSublayer(ui::make<Layer>());
    EXPECT_EQ(render(2), beneath);

    for (const Color& color : {Color(0.9, 0.8, 0.6), Color(0, 1, 0.25)}) {
        Transaction::begin();
        Transaction::setDisableActions(true);
        correction->setBackgroundColor(color);
        Transaction::commit();
        QImage expected = beneath.copy();
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(expected.rect(), color.toQt());
        painter.end();
        EXPECT_EQ(render(2), expected);
    }
}

}  // namespace
}  // namespace ui
