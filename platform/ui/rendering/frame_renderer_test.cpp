#include "platform/ui/rendering/frame_renderer.h"

#include "platform/foundation/clock.h"
#include "platform/imaging/image_ops.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/text_layer.h"
#include "platform/ui/layers/transaction.h"

#include <QPainter>
#include <QRegion>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <functional>
#include <numbers>

#include <sched.h>

namespace ui {
namespace {

// QRegion::contains tells only an overlap.
bool covers(const QRegion& region, const QRect& rect) { return (QRegion(rect) - region).isEmpty(); }

constexpr double scale = 2;
const Size screen{200, 300};

// Paints a layer's own content and counts how often it is asked to.
class CountingDrawing : public LayerDelegate {
public:
    int draws = 0;
    std::shared_ptr<Animation> actionForLayer(Layer&, const QString&, const AnimatableValue&) override { return nullptr; }
    void drawLayer(const Layer&, QPainter& painter) override {
        ++draws;
        painter.fillRect(QRectF(2, 2, 20, 10), Qt::red);
    }
};

// Shows the average colour of what lies beneath all over its area: any change beneath shows everywhere.
class AverageBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        QImage out = beneath.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return out.scaled(beneath.size());
    }
};

// Answers what lies beneath box-averaged by 8, as live blurs do: reduced, or (for comparison)
// already stretched back to full size.
class ReducedBackdrop : public BackdropEffect {
public:
    explicit ReducedBackdrop(bool stretchedBack) : stretchedBack_(stretchedBack) {}
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        QImage reduced = imaging::boxDownscaled(beneath, 8);
        return stretchedBack_ ? imaging::bilinearStretched(reduced, beneath.size()) : reduced;
    }

private:
    bool stretchedBack_;
};

// Shows what lies beneath as it is, and counts how often it is asked to.
class CountingBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        ++filtered;
        return beneath.copy();
    }
    mutable std::atomic<int> filtered = 0;
};

// Answers what lies beneath at half its opacity: the frame beneath shows through.
class HalfClearBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        QImage out(beneath.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setOpacity(0.5);
        painter.drawImage(0, 0, beneath);
        return out;
    }
};

// The largest difference of any channel of two pixels.
int shadeDifference(QRgb a, QRgb b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return largest;
}

// The largest difference of any channel of any pixel of two pictures of one size.
int largestShadeDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* x = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int i = 0; i < a.width(); ++i) largest = std::max(largest, shadeDifference(x[i], z[i]));
    }
    return largest;
}

// How many pixels of two pictures of one size differ by more than `shades` in some channel.
qint64 pixelsApart(const QImage& a, const QImage& b, int shades) {
    if (a.size() != b.size()) return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* x = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int i = 0; i < a.width(); ++i) apart += shadeDifference(x[i], z[i]) > shades;
    }
    return apart;
}

class FrameRendererTest : public ::testing::Test {
protected:
    FrameRendererTest() {
        Transaction::begin();
        Transaction::setDisableActions(true);
        root->setFrame(Rect(Point{}, screen));
        root->setBackgroundColor(Color::whiteColor());
    }
    ~FrameRendererTest() override { Transaction::commit(); }

    void render() { renderer.render(*root, screen, scale, Color::black()); }
    QImage fresh() {
        FrameRenderer once(0);
        once.render(*root, screen, scale, Color::black());
        return once.frame().copy();
    }
    // How often a frame of the kept renderer runs a backdrop's filter; that frame is checked against a fresh one's.
    int filtersOfFrame(const CountingBackdrop& counting) {
        const int before = counting.filtered;
        render();
        const int filters = counting.filtered - before;
        EXPECT_EQ(renderer.frame(), fresh());
        return filters;
    }
    QRegion damage() const {
        QRegion all;
        for (const QRect& r : renderer.damage()) all |= r;
        return all;
    }
    // The whole tiles of rows that a repaint of these pixels paints.
    static QRect tilesAround(const QRect& pixels) {
        const int top = pixels.top() / FrameRenderer::tileRows * FrameRenderer::tileRows;
        const int bottom = std::min(int(screen.height * scale), (pixels.bottom() / FrameRenderer::tileRows + 1) * FrameRenderer::tileRows) - 1;
        return QRect(0, top, int(screen.width * scale), bottom - top + 1);
    }
    // A layer's frame in pixels, with the pixel of antialiasing around it.
    static QRect pixelsOf(const Layer& layer) {
        Rect f = layer.frame();
        return QRectF(f.x() * scale, f.y() * scale, f.width() * scale, f.height() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    std::shared_ptr<Layer> addBox(const Rect& frame, const Color& color) {
        auto box = ui::make<Layer>();
        box->setFrame(frame);
        box->setBackgroundColor(color);
        root->addSublayer(box);
        return box;
    }
    // A sublayer of the root whose backdrop is effect.
    std::shared_ptr<Layer> addBackdrop(const Rect& frame, std::shared_ptr<BackdropEffect> effect) {
        auto layer = ui::make<Layer>();
        layer->setFrame(frame);
        layer->setBackdropEffect(std::move(effect));
        root->addSublayer(layer);
        return layer;
    }
    // A sublayer of parent that drawing draws.
    static std::shared_ptr<Layer> addDrawn(Layer& parent, const Rect& frame, LayerDelegate& drawing) {
        auto layer = ui::make<Layer>();
        layer->setFrame(frame);
        layer->setDelegate(&drawing);
        layer->setNeedsDisplay();
        parent.addSublayer(layer);
        return layer;
    }
    std::shared_ptr<TextLayer> addText(const QString& text, const Rect& frame) {
        auto layer = ui::make<TextLayer>();
        layer->setFrame(frame);
        layer->setString(text);
        layer->setFontSize(15);
        layer->setForegroundColor(Color::black());
        root->addSublayer(layer);
        return layer;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();
    FrameRenderer renderer{3};
};

TEST_F(FrameRendererTest, AFrameWithNothingChangedPaintsNothing) {
    addText("Still", Rect(10, 10, 100, 20));
    render();
    EXPECT_EQ(damage(), QRegion(0, 0, 400, 600));
    render();
    EXPECT_TRUE(renderer.damage().empty());
    clock.advance(1);
    render();
    EXPECT_TRUE(renderer.damage().empty()) << "time alone changes nothing";
}

TEST_F(FrameRendererTest, AnEndedTransitionLeavesNothingToRepaint) {
    auto box = addBox(Rect(20, 20, 80, 60), Color(0, 0, 1));
    auto transition = std::make_shared<Transition>();
    transition->duration = 0.29;  // ends between two frames
    QImage earlier(160, 120, QImage::Format_ARGB32_Premultiplied);
    earlier.fill(Qt::red);
    transition->snapshot = earlier;
    box->addAnimation(transition);
    // Frames at 60 a second through the transition and a while past its end.
    auto tick = [&] {
        clock.advance(1.0 / 60);
        render();
    };
    render();
    for (int frame = 0; frame < 9; ++frame) tick();
    // Midway every pixel of the layer shows the same mix of both looks.
    const QImage midway = renderer.frame().copy(QRect(40, 40, 160, 120));
    const QRgb mixed = midway.pixel(80, 60);
    EXPECT_GT(qRed(mixed), 0);
    EXPECT_GT(qBlue(mixed), 0);
    for (int y = 0; y < midway.height(); ++y)
        for (int x = 0; x < midway.width(); ++x) ASSERT_EQ(midway.pixel(x, y), mixed) << x << "," << y;
    for (int frame = 9; frame < 30; ++frame) tick();
    ASSERT_FALSE(box->hasAnimations());
    EXPECT_EQ(renderer.frame(), fresh()) << "the end shows the layer as it is, not the transition's last frame";
    for (int frame = 0; frame < 120; ++frame) {
        tick();
        ASSERT_TRUE(renderer.damage().empty()) << "frame " << frame << " after the end";
    }
}

// The incoming look of a fade is painted once while it stands still, and again when it changes.
TEST_F(FrameRendererTest, AFadeRepaintsItsIncomingLookOnlyWhenItChanges) {
    auto box = addBox(Rect(20, 20, 80, 60), Color(0, 0, 1));
    CountingDrawing drawing;
    auto inside = addDrawn(*box, Rect(0, 0, 40, 30), drawing);
    auto transition = std::make_shared<Transition>();
    transition->duration = 1;
    QImage earlier(160, 120, QImage::Format_ARGB32_Premultiplied);
    earlier.fill(Qt::white);
    transition->snapshot = earlier;
    box->addAnimation(transition);
    render();
    const int first = drawing.draws;
    EXPECT_GE(first, 1);
    for (int frame = 0; frame < 5; ++frame) {
        clock.advance(0.1);
        render();
    }
    EXPECT_EQ(drawing.draws, first) << "a still incoming look is painted again";
    const QRgb before = renderer.frame().pixel(140, 100);

    // Halfway, the incoming look turns green: the fade shows it at once.
    box->setBackgroundColor(Color(0, 1, 0));
    render();
    const QRgb after = renderer.frame().pixel(140, 100);
    EXPECT_GT(qGreen(after), qGreen(before));
    EXPECT_LT(qBlue(after), qBlue(before));
    inside->setNeedsDisplay();
    render();
    EXPECT_GT(drawing.draws, first);
}

// A fade over what lies beneath gives the bytes of the two looks mixed and then laid over it as Qt
// lays a picture over, whether it is mixed in place or in a picture of its own.
TEST_F(FrameRendererTest, AFadeOfATranslucentLookLiesOverWhatIsBeneath) {
    const auto expected = [](QRgb outgoing, QRgb incoming, double progress) {
        const auto b = quint32(std::lround(progress * 256)), a = 256 - b;
        const quint32 redBlue = (((outgoing & 0xff00ff) * a + (incoming & 0xff00ff) * b) >> 8) & 0xff00ff;
        const quint32 alphaGreen = (((outgoing >> 8) & 0xff00ff) * a + ((incoming >> 8) & 0xff00ff) * b) & 0xff00ff00;
        QImage mix(1, 1, QImage::Format_ARGB32_Premultiplied);
        mix.setPixel(0, 0, alphaGreen | redBlue);
        QImage beneath(1, 1, QImage::Format_ARGB32_Premultiplied);
        beneath.fill(Qt::white);
        QPainter(&beneath).drawImage(0, 0, mix);
        return beneath.pixel(0, 0);
    };
    // On whole pixels, and across a half pixel, where the mix is a picture of its own.
    for (const double x : {20.0, 20.25}) {
        SCOPED_TRACE(x);
        const Color translucent(0, 0, 1, 0.5);
        auto box = addBox(Rect(x, 20, 80, 60), translucent);
        auto transition = std::make_shared<Transition>();
        transition->duration = 1;
        QImage earlier(160, 120, QImage::Format_ARGB32_Premultiplied);
        earlier.fill(QColor(200, 40, 0));
        transition->snapshot = earlier;
        box->addAnimation(transition);
        render();
        clock.advance(0.4);
        render();
        const auto look = box->presentationLayer(clock.clock().now());
        ASSERT_TRUE(look->transitionFrame());
        const double progress = look->transitionFrame()->progress;
        EXPECT_GT(progress, 0.1);
        EXPECT_LT(progress, 0.9);
        const QRgb incoming = qPremultiply(translucent.toQt().rgba());
        EXPECT_EQ(renderer.frame().pixel(100, 80), expected(earlier.pixel(0, 0), incoming, progress));
        box->removeFromSuperlayer();
        clock.advance(1);
    }
}

TEST_F(FrameRendererTest, ChangedTextRepaintsOnlyItsLayer) {
    auto clockText = addText("9:41", Rect(20, 40, 60, 22));
    auto otherText = addText("Other", Rect(20, 100, 60, 22));
    render();
    clockText->setString(QString("9:42"));
    render();
    ASSERT_FALSE(damage().isEmpty());
    // Damage runs in whole rows: it holds the changed text and stays clear of the other.
    EXPECT_TRUE(covers(damage(), pixelsOf(*clockText)));
    EXPECT_FALSE(damage().intersects(pixelsOf(*otherText)));
    EXPECT_EQ(renderer.frame(), fresh());
}

TEST_F(FrameRendererTest, MovedAndRemovedLayersRepaintWhereTheyWereAndAre) {
    auto box = addBox(Rect(10, 10, 40, 40), Color(1, 0, 0));
    auto gone = addBox(Rect(100, 200, 30, 30), Color(0, 0, 1));
    render();
    QRect before = pixelsOf(*box);
    box->setFrame(Rect(60.5, 20, 40, 40));
    gone->removeFromSuperlayer();
    render();
    EXPECT_TRUE(covers(damage(), before));
    EXPECT_TRUE(covers(damage(), pixelsOf(*box)));
    EXPECT_TRUE(covers(damage(), QRect(200, 400, 60, 60)));
    EXPECT_EQ(renderer.frame(), fresh());
}

TEST_F(FrameRendererTest, BackdropsRepaintWhollyOnlyWhenWhatLiesBeneathChanges) {
    auto under = addBox(Rect(0, 60, 50, 50), Color(1, 0, 0));
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(Rect(0, 50, 200, 80));
    backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
    root->addSublayer(backdrop);
    auto above = addText("over", Rect(10, 70, 40, 20));
    render();
    under->setBackgroundColor(Color(0, 1, 0));
    render();
    EXPECT_TRUE(covers(damage(), pixelsOf(*backdrop).adjusted(1, 1, -1, -1)));
    EXPECT_EQ(renderer.frame(), fresh());

    above->setString(QString("over it"));
    render();
    EXPECT_TRUE(covers(damage(), pixelsOf(*above)));
    EXPECT_FALSE(covers(damage(), pixelsOf(*backdrop))) << "the kept backdrop serves";
    EXPECT_EQ(renderer.frame(), fresh());
}

TEST_F(FrameRendererTest, ALayerGoneAwayShowsAgainOnlyInTheBackdropsThatLayOverIt) {
    auto under = addBox(Rect(0, 60, 50, 50), Color(1, 0, 0));
    auto blur = std::make_shared<CountingBackdrop>();
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(Rect(0, 50, 200, 80));
    backdrop->setBackdropEffect(blur);
    root->addSublayer(backdrop);
    auto holder = ui::make<Layer>();
    holder->setFrame(Rect(0, 70, 200, 50));
    root->addSublayer(holder);
    auto popup = ui::make<Layer>();
    popup->setFrame(Rect(20, 10, 40, 30));
    popup->setBackgroundColor(Color(0, 0, 1));
    holder->addSublayer(popup);
    render();
    const int filtered = blur->filtered;

    popup->removeFromSuperlayer();
    render();
    EXPECT_EQ(blur->filtered, filtered) << "the popup lay over the backdrop, which never read it";
    const QRect rows = damage().boundingRect();
    EXPECT_GE(rows.top(), tilesAround(pixelsOf(*holder)).top());
    EXPECT_LE(rows.bottom(), tilesAround(pixelsOf(*holder)).bottom());
    EXPECT_EQ(renderer.frame(), fresh());

    under->removeFromSuperlayer();
    render();
    EXPECT_GT(blur->filtered, filtered) << "what lay beneath the backdrop went away";
    EXPECT_EQ(renderer.frame(), fresh());

    // A root replaced takes all of the old one's pixels along.
    auto other = ui::make<Layer>();
    other->setFrame(Rect(Point{}, screen));
    root = other;
    render();
    EXPECT_EQ(renderer.frame(), fresh());
}

TEST_F(FrameRendererTest, SublayersThatComeOrGoRepaintOnlyWhereTheyLie) {
    struct Scene {
        std::shared_ptr<Layer> holder, shelf, glass;
        // In the holder: the first two overlap, the last lies beneath the glass.
        std::vector<std::shared_ptr<Layer>> boxes;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool staysInTopRows;  // the damage stays in the tiles of the boxes at the top
        bool glassReadsAgain;
    };
    const auto box = [](const Rect& frame) {
        auto layer = ui::make<Layer>();
        layer->setFrame(frame);
        layer->setBackgroundColor(Color(0.3, 0.2 + frame.x() / 400, 0.8));
        return layer;
    };
    const std::vector<Case> cases = {
        {"a box goes away", [](Scene& s) { s.boxes[1]->removeFromSuperlayer(); }, true, false},
        {"a box comes", [&](Scene& s) { s.holder->addSublayer(box(Rect(150, 20, 30, 30))); }, true, false},
        {"a box comes between two", [&](Scene& s) { s.holder->insertSublayer(box(Rect(45, 25, 30, 30)), 1); }, true, false},
        // Painted in another order, the holder is painted again whole.
        {"two boxes swap their order", [](Scene& s) { s.holder->insertSublayer(s.boxes[1], 0); }, false, true},
        {"a box moves to another holder", [](Scene& s) { s.shelf->addSublayer(s.boxes[1]); }, true, false},
        {"a box beneath the glass goes away", [](Scene& s) { s.boxes.back()->removeFromSuperlayer(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root = ui::make<Layer>();
        root->setFrame(Rect(Point{}, screen));
        root->setBackgroundColor(Color::whiteColor());
        Scene scene;
        for (auto* layer : {&scene.holder, &scene.shelf}) {
            *layer = ui::make<Layer>();
            (*layer)->setFrame(root->bounds());
            root->addSublayer(*layer);
        }
        for (const Rect& frame : {Rect(10, 20, 40, 30), Rect(40, 20, 40, 30), Rect(110, 20, 40, 30), Rect(20, 210, 50, 30)}) {
            scene.boxes.push_back(box(frame));
            scene.holder->addSublayer(scene.boxes.back());
        }
        const auto counting = std::make_shared<CountingBackdrop>();
        scene.glass = addBackdrop(Rect(0, 200, 200, 60), counting);
        renderer.invalidate();
        render();
        const int filtered = counting->filtered;
        c.change(scene);
        render();
        EXPECT_EQ(counting->filtered > filtered, c.glassReadsAgain);
        EXPECT_EQ(renderer.frame(), fresh());
        const QRect rows = damage().boundingRect();
        const QRect topRows = tilesAround(QRect(0, 38, 400, 75));
        EXPECT_EQ(rows.top() >= topRows.top() && rows.bottom() <= topRows.bottom(), c.staysInTopRows) << rows.top() << ".." << rows.bottom();
    }
}

TEST_F(FrameRendererTest, AMovingShadowedGroupWithABackdropPaintsWhatAFullRepaintPaints) {
    // Stripes beneath, so the backdrop's answer differs with every position.
    for (int i = 0; i < 10; ++i) addBox(Rect(0, i * 30, 200, 15), Color(i / 10.0, 0.3, 1 - i / 10.0));
    auto card = ui::make<Layer>();
    card->setFrame(Rect(20, 40, 160, 60));
    card->setShadowOpacity(0.5);
    card->setShadowRadius(6);
    card->setShadowOffset(Size(0, 3));
    root->addSublayer(card);
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(0, 0, 160, 60));
    glass->setBackdropEffect(std::make_shared<AverageBackdrop>());
    card->addSublayer(glass);
    auto badge = ui::make<Layer>();
    badge->setFrame(Rect(10, 10, 20, 20));
    badge->setBackgroundColor(Color(1, 1, 0));
    card->addSublayer(badge);
    render();
    // Whole points and half points (a pixel at this scale), partly off the top and the side, a fade
    // and a change of shape the shadow must follow, then a fill beneath the backdrop, each mid-move.
    const Rect small{10, 10, 20, 20}, out{-10, 50, 20, 20};
    const Color none = Color::clear(), fill(0, 0, 1, 0.5);
    const struct {
        Point at;
        double opacity, shadowOpacity;
        Rect badge;
        Color background;
    } steps[] = {
        {{20, 43}, 1, 0.5, small, none},    {{20, 50.5}, 1, 0.5, small, none},  {{20, 51}, 1, 0.5, small, none},
        {{20, 120}, 1, 0.5, small, none},   {{20, -20}, 1, 0.5, small, none},   {{20, -35.5}, 1, 0.5, small, none},
        {{-90, 10}, 1, 0.5, small, none},   {{20, -20}, 0.6, 0.5, small, none}, {{20, -10}, 0.6, 0.5, small, none},
        {{20, 0}, 1, 0.8, small, none},     {{20, 10}, 1, 0.8, out, none},      {{20, 130}, 1, 0.8, out, none},
        {{20, 270}, 1, 0.8, out, none},     {{20, 100}, 1, 0.8, out, fill},     {{20, 80.5}, 1, 0.8, out, fill},
        // A drag stepping between sub-pixel placements: back at one seen lately with the same shape
        // and shadow, with another shape, and with another shadow opacity.
        {{20, 60.1}, 1, 0.8, small, none},  {{20, 60.3}, 1, 0.8, small, none},  {{20, 61.1}, 1, 0.8, out, none},
        {{20, 61.3}, 1, 0.8, small, none},  {{20, 62.1}, 1, 0.5, small, none},  {{20, 62.3}, 1, 0.8, small, none},
        {{20, 63.1}, 1, 0.8, out, none},
    };
    for (const auto& step : steps) {
        card->setFrame(Rect(step.at, Size(160, 60)));
        card->setOpacity(step.opacity);
        card->setShadowOpacity(step.shadowOpacity);
        card->setBackgroundColor(step.background);
        badge->setFrame(step.badge);
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << "at " << step.at.x << ", " << step.at.y << " opacity " << step.opacity;
    }
}

// A small marker steps down past a shape that stays still, so each frame repaints a few rows cutting
// through the shape's antialiased rims: painted over the last frame, every one shows what a fresh frame shows.
TEST_F(FrameRendererTest, RowsRepaintedAcrossAStillShapesRimsPaintWhatAFreshFramePaints) {
    // A ring drawn in a picture of its own and shown smaller than drawn.
    QImage ring(240, 240, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        QPainter painter(&ring);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, 160), 5));
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawEllipse(QRectF(3, 3, 234, 234));
    }
    struct Case {
        const char* shape;
        std::function<void(Layer&)> look;
    };
    const Case cases[] = {
        {"a rounded translucent plate",
         [](Layer& shape) {
             shape.setBackgroundColor(Color(0.2, 0.4, 0.9, 0.55));
             shape.setCornerRadius(13.3);
         }},
        {"an antialiased circle with a rim",
         [](Layer& shape) {
             shape.setBackgroundColor(Color(1, 1, 1, 0.3));
             shape.setCornerRadius(shape.bounds().width() / 2);
             shape.setBorderWidth(1.3);
             shape.setBorderColor(Color(1, 1, 1, 0.6));
         }},
        {"a ring in a picture shown smaller", [&ring](Layer& shape) { shape.setContents(ring); }},
        {"a shadow",
         [](Layer& shape) {
             shape.setBackgroundColor(Color(0.9, 0.9, 0.2));
             shape.setCornerRadius(9.7);
             shape.setShadowOpacity(0.6);
             shape.setShadowRadius(5.5);
             shape.setShadowOffset(Size(0, 2.3));
         }},
        {"a blur answered reduced",
         [](Layer& shape) {
             shape.setCornerRadius(11.1);
             shape.setMasksToBounds(true);
             shape.setBackdropEffect(std::make_shared<ReducedBackdrop>(false));
         }},
        {"a round blur",
         [](Layer& shape) {
             shape.setCornerRadius(shape.bounds().width() / 2);
             shape.setMasksToBounds(true);
             shape.setBackdropEffect(std::make_shared<ReducedBackdrop>(true));
         }},
        {"a translucent group of a round blur and a rim",
         [](Layer& shape) {
             shape.setOpacity(0.7);
             auto glass = ui::make<Layer>();
             glass->setFrame(shape.bounds());
             glass->setCornerRadius(shape.bounds().width() / 2);
             glass->setMasksToBounds(true);
             glass->setBackdropEffect(std::make_shared<ReducedBackdrop>(false));
             shape.addSublayer(glass);
             auto rim = ui::make<Layer>();
             rim->setFrame(shape.bounds());
             rim->setCornerRadius(shape.bounds().width() / 2);
             rim->setBorderWidth(1);
             rim->setBorderColor(Color(1, 1, 1, 0.5));
             shape.addSublayer(rim);
         }},
        {"a round clip over a sublayer",
         [](Layer& shape) {
             shape.setCornerRadius(shape.bounds().width() / 2);
             shape.setMasksToBounds(true);
             auto inside = ui::make<Layer>();
             inside->setFrame(Rect(-5, -5, 100, 100));
             inside->setBackgroundColor(Color(1, 1, 1, 0.4));
             shape.addSublayer(inside);
         }},
    };
    // A phone's screen at three pixels a point; stripes beneath, so a blur's answer differs with every row.
    const Size phone{393, 852};
    constexpr double phoneScale = 3;
    const auto renderAtPhoneScale = [&](FrameRenderer& into) { into.render(*root, phone, phoneScale, Color::black()); };
    root->setFrame(Rect(Point{}, phone));
    for (int i = 0; i < 56; ++i) addBox(Rect(0, i * 15, 393, 7), Color(i / 56.0, 0.5, 1 - i / 56.0));
    for (const Case& c : cases) {
        auto shape = ui::make<Layer>();
        shape->setFrame(Rect(40.35, 301.7, 77.45, 77.45));
        c.look(*shape);
        root->addSublayer(shape);
        const auto removeShape = qScopeGuard([&] { shape->removeFromSuperlayer(); });
        // A tall strip beside the shape, so each step repaints many rows in bands.
        auto marker = addBox(Rect(2, 200, 4, 100), Color(1, 0, 0));
        const auto removeMarker = qScopeGuard([&] { marker->removeFromSuperlayer(); });
        renderer.invalidate();
        renderAtPhoneScale(renderer);
        int differing = 0;
        for (int row = 280 * 3; row < 400 * 3; row += 2) {
            marker->setFrame(Rect(2, row / phoneScale - 100, 4, 100));
            renderAtPhoneScale(renderer);
            FrameRenderer fresh(0);
            renderAtPhoneScale(fresh);
            if (renderer.frame() != fresh.frame()) ++differing;
        }
        EXPECT_EQ(differing, 0) << c.shape << ": frames unlike a fresh one";
    }
}

TEST_F(FrameRendererTest, ABackdropInsideAShadowedGroupShowsTheFrameBeneathIt) {
    addBox(Rect(0, 0, 200, 150), Color(1, 0, 0));
    const auto place = [&](const std::shared_ptr<Layer>& holder, double x) {
        holder->setFrame(Rect(x, 120, 80, 60));
        auto glass = ui::make<Layer>();
        glass->setFrame(Rect(0, 0, 80, 60));
        glass->setBackdropEffect(std::make_shared<AverageBackdrop>());
        holder->addSublayer(glass);
        root->addSublayer(holder);
    };
    auto plain = ui::make<Layer>();
    place(plain, 10);
    auto shadowed = ui::make<Layer>();
    shadowed->setShadowOpacity(0.5);
    shadowed->setShadowRadius(6);
    place(shadowed, 110);
    render();
    // Half over the red box, half over white: both show the same pink.
    const QRgb pink = renderer.frame().pixel(100, 300);
    EXPECT_NE(pink, QColor(Qt::red).rgb());
    EXPECT_NE(pink, QColor(Qt::white).rgb());
    EXPECT_EQ(renderer.frame().pixel(300, 300), pink) << "the shadowed group's backdrop sees the frame beneath it";
    shadowed->setFrame(Rect(110, 20, 80, 60));
    render();
    EXPECT_EQ(renderer.frame(), fresh());
    EXPECT_EQ(renderer.frame().pixel(300, 100), QColor(Qt::red).rgb()) << "moved over the red box alone";
}

// A line of text; widened, also a clear fill over all its bounds and more, which its drawing then holds.
class TextDrawing : public LayerDelegate {
public:
    QFont font;
    QString text;
    bool widened = false;
    std::shared_ptr<Animation> actionForLayer(Layer&, const QString&, const AnimatableValue&) override { return nullptr; }
    void drawLayer(const Layer& layer, QPainter& painter) override {
        if (widened) painter.fillRect(layer.bounds().toQt().adjusted(-20, -20, 20, 20), Qt::transparent);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(12, 70), text);
    }
};

TEST_F(FrameRendererTest, ADrawingOfTextShowsAllOfEveryGlyph) {
    const auto font = [](const QString& family, double size, bool italic) {
        QFont made(family);
        made.setPointSizeF(size);
        made.setItalic(italic);
        return made;
    };
    const struct {
        const char* name;
        QFont font;
        QString text;
    } cases[] = {
        {"italic overhangs", font(QStringLiteral("Inter"), 30, true), QStringLiteral("fjWgy/")},
        {"accents above the capitals", font(QStringLiteral("Inter"), 26, false), QStringLiteral("\u00c5\u015a\u01fa\u1e4c\u0227")},
        {"large digits", font(QStringLiteral("Inter"), 64, false), QStringLiteral("0:12,34")},
        {"colour emoji", font(QStringLiteral("Noto Color Emoji"), 28, false), QStringLiteral("\U0001F642\U0001F44D")},
    };
    TextDrawing drawing;
    addDrawn(*root, Rect(10, 20, 180, 110), drawing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawing.font = c.font;
        drawing.text = c.text;
        drawing.widened = false;
        root->sublayers().back()->setNeedsDisplay();
        const QImage cut = fresh();
        drawing.widened = true;
        root->sublayers().back()->setNeedsDisplay();
        EXPECT_TRUE(cut == fresh());
    }
    root->sublayers().back()->setDelegate(nullptr);
}

TEST_F(FrameRendererTest, DrawingIsKeptUntilItIsStale) {
    CountingDrawing drawing;
    auto layer = addBox(Rect(10, 10, 50, 30), Color::clear());
    layer->setDelegate(&drawing);
    render();
    render();
    EXPECT_EQ(drawing.draws, 2) << "once to find where it draws, once to draw";
    layer->setFrame(Rect(30, 40, 50, 30));  // whole pixels: the same pixels move
    render();
    EXPECT_EQ(drawing.draws, 2);
    layer->setNeedsDisplay();
    render();
    EXPECT_EQ(drawing.draws, 4);
    layer->setFrame(Rect(30, 40, 60, 30));  // new bounds: drawn again
    render();
    EXPECT_EQ(drawing.draws, 6);
    EXPECT_EQ(renderer.frame(), fresh());
    layer->setDelegate(nullptr);
}

TEST_F(FrameRendererTest, ADrawingIsKeptAtTheSubPixelPlacementsItHadLately) {
    CountingDrawing drawing;
    auto layer = addBox(Rect(30, 10, 50, 30), Color::clear());
    layer->setDelegate(&drawing);
    render();
    render();
    // Eighths of a point at two pixels a point: a quarter and three quarters of a pixel, back at
    // each and at the whole-pixel start a few pixels along, then a half, which leaves the start
    // out of the few kept. Last, a place that misses the whole point by a rounding error.
    const struct {
        double x;
        int draws;  // by this frame
    } steps[] = {{30.125, 1}, {30.375, 1}, {31.125, 0}, {31.375, 0}, {32, 0}, {30.25, 1}, {33, 1}, {(0.1 + 0.2) * 110, 0}};
    for (const auto& step : steps) {
        layer->setPosition(Point{step.x + 25, 25});
        const int before = drawing.draws;
        render();
        EXPECT_EQ(drawing.draws - before, step.draws) << step.x;
    }
    EXPECT_EQ(renderer.frame(), fresh());
    // New contents: no placement of the old ones serves.
    layer->setNeedsDisplay();
    render();
    layer->setFrame(Rect(31.375, 10, 50, 30));
    const int before = drawing.draws;
    render();
    EXPECT_GT(drawing.draws, before);
    EXPECT_EQ(renderer.frame(), fresh());
    layer->setDelegate(nullptr);
}

// Draws one of a few pictures, each in a colour of its own, and names the one it draws.
class NamedPictures : public LayerDelegate {
public:
    int shown = 0;
    int draws = 0;
    std::shared_ptr<Animation> actionForLayer(Layer&, const QString&, const AnimatableValue&) override { return nullptr; }
    void drawLayer(const Layer&, QPainter& painter) override {
        ++draws;
        static const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        painter.fillRect(QRectF(2.1, 2, 20, 10), colours[shown]);
    }
    std::uint64_t drawnPicture(const Layer&) const override { return std::uint64_t(shown) + 1; }
};

TEST_F(FrameRendererTest, APictureShownLatelyIsShownAgainWhileItsLookAndPlaceStay) {
    NamedPictures pictures;
    auto layer = addBox(Rect(10, 10, 50, 30), Color::clear());
    layer->setDelegate(&pictures);
    render();
    const auto show = [&](int picture) {
        pictures.shown = picture;
        layer->setNeedsDisplay();
    };
    const struct {
        const char* step;
        std::function<void()> change;
        bool draws;
    } steps[] = {
        {"the second", [&] { show(1); }, true},
        {"the first again", [&] { show(0); }, false},
        {"the second again", [&] { show(1); }, false},
        {"a third", [&] { show(2); }, true},
        {"the first, behind two others", [&] { show(0); }, false},
        // A quarter pixel along: the drawing's pixels lie where they lay, its edges a shade apart.
        {"the second, moved a quarter pixel", [&] { show(1), layer->setPosition(layer->position() + Point{0.125, 0}); }, true},
        {"the first, moved back", [&] { show(0), layer->setPosition(layer->position() - Point{0.125, 0}); }, false},
        {"the first, at a new scale", [&] { show(0), layer->setTransform(Transform3D::scale(1.5, 1.5)); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        const int before = pictures.draws;
        render();
        EXPECT_EQ(pictures.draws > before, step.draws) << step.step;
        EXPECT_EQ(renderer.frame(), fresh()) << step.step;
    }
    layer->setDelegate(nullptr);
}

// The mean difference of the channels of two pictures of one size over rect, in shades.
double meanShadeDifference(const QImage& a, const QImage& b, const QRect& rect) {
    if (a.size() != b.size()) return 256;
    const QRect area = rect & a.rect();
    if (area.isEmpty()) return 0;
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* x = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int i = area.left(); i <= area.right(); ++i)
            for (const int shift : {0, 8, 16, 24}) sum += std::abs(int((x[i] >> shift) & 0xff) - int((z[i] >> shift) & 0xff));
    }
    return double(sum) / (4.0 * double(area.width()) * double(area.height()));
}

// A label and a card's path shadow, each scaled a little more at every display frame.
struct ScaledLook {
    const char* name;
    const char* testName;
    std::function<std::shared_ptr<Layer>(Layer& root)> make;
    std::function<void(Layer&)> change;  // a change of the look itself
};

const ScaledLook scaledLooks[] = {
    {"label", "Label",
     [](Layer& root) {
         auto label = ui::make<TextLayer>();
         label->setFrame(Rect(40, 60, 120, 40));
         label->setString(QStringLiteral("Messages"));
         label->setFontSize(22);
         label->setForegroundColor(Color::black());
         root.addSublayer(label);
         return std::shared_ptr<Layer>(label);
     },
     [](Layer& layer) { static_cast<TextLayer&>(layer).setString(QStringLiteral("Photos")); }},
    {"path shadow", "PathShadow",
     [](Layer& root) {
         auto card = ui::make<Layer>();
         card->setFrame(Rect(50, 70, 100, 140));
         card->setShadowColor(Color::black());
         card->setShadowOpacity(0.5);
         card->setShadowRadius(12);
         card->setShadowOffset({0, 0});
         card->setShadowPath(roundedRectPath({0, 0, 100, 140}, 14, CornerCurve::Continuous));
         root.addSublayer(card);
         return card;
     },
     [](Layer& layer) { layer.setShadowColor(Color(0.6, 0, 0, 1)); }},
    // Inside a translucent group, whose kept picture would hold the scaled shadow on.
    {"path shadow in a group", "PathShadowInAGroup",
     [](Layer& root) {
         auto group = ui::make<Layer>();
         group->setFrame(Rect(Point{}, screen));
         group->setOpacity(0.8);
         root.addSublayer(group);
         auto card = ui::make<Layer>();
         card->setFrame(Rect(50, 70, 100, 140));
         card->setBackgroundColor(Color(0.2, 0.4, 0.9, 1));
         card->setShadowColor(Color::black());
         card->setShadowOpacity(0.5);
         card->setShadowRadius(12);
         card->setShadowOffset({0, 0});
         card->setShadowPath(roundedRectPath({0, 0, 100, 140}, 14, CornerCurve::Continuous));
         group->addSublayer(card);
         return card;
     },
     [](Layer& layer) { layer.setShadowColor(Color(0.6, 0, 0, 1)); }},
};

void PrintTo(const ScaledLook& look, std::ostream* out) { *out << look.name; }

class ScaledStandInTest : public FrameRendererTest, public ::testing::WithParamInterface<ScaledLook> {
protected:
    void scaleTo(Layer& layer, double factor) { layer.setTransform(Transform3D::scale(factor, factor)); }
    void nextDisplayFrame() {
        clock.advance(1.0 / 60);
        render();
    }
};

TEST_P(ScaledStandInTest, WhileScalingTheKeptPixelsShowScaledAndOnceStillItIsDrawnAfresh) {
    const auto layer = GetParam().make(*root);
    nextDisplayFrame();
    const QRect area = pixelsOf(*layer).adjusted(-40, -40, 40, 40);
    for (const double factor : {1.05, 1.1, 1.14}) {
        scaleTo(*layer, factor);
        nextDisplayFrame();
        const QImage exact = fresh();
        EXPECT_NE(renderer.frame(), exact) << factor << ": the kept pixels, scaled, show while it scales";
        EXPECT_LT(meanShadeDifference(renderer.frame(), exact, area), 2.0) << factor;
    }
    nextDisplayFrame();
    EXPECT_EQ(renderer.frame(), fresh()) << "held still, it is drawn afresh";
    // Scaled back towards where it was made, and past the reach of what the kept pixels stand in for.
    for (const double factor : {1.05, 1.4}) {
        scaleTo(*layer, factor);
        nextDisplayFrame();
    }
    EXPECT_EQ(renderer.frame(), fresh()) << "scaled too far from the kept pixels, it is drawn afresh";
}

TEST_P(ScaledStandInTest, ALookChangedWhileScalingAndFramesTakenApartAreDrawnAfresh) {
    const auto layer = GetParam().make(*root);
    nextDisplayFrame();
    scaleTo(*layer, 1.1);
    GetParam().change(*layer);
    nextDisplayFrame();
    EXPECT_EQ(renderer.frame(), fresh()) << "a changed look is never stood in for by the old one";
    for (const double apart : {1.0, 0.0}) {
        scaleTo(*layer, layer->transform().m11 * 1.1);
        clock.advance(apart);
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << apart << " s after the frame before";
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ScaledStandInTest, ::testing::ValuesIn(scaledLooks),
                         [](const auto& info) { return std::string(info.param.testName); });

TEST_F(FrameRendererTest, LayersTurnedPastARightAngleShowNoBack) {
    const struct {
        double degrees;
        bool shown;
    } cases[] = {{0, true}, {60, true}, {89, true}, {120, false}, {180, false}, {-135, false}};
    for (const auto& c : cases) {
        auto card = addBox(Rect(50, 50, 100, 100), Color(1, 0, 0));
        card->setTransform(Transform3D::rotation(c.degrees * std::numbers::pi / 180, 0, 1, 0));
        render();
        EXPECT_EQ(renderer.frame().pixelColor(200, 200) == QColor(Qt::red), c.shown) << c.degrees;
        card->removeFromSuperlayer();
    }
}

TEST_F(FrameRendererTest, BandsOnWorkersPaintWhatOneThreadPaints) {
    for (int i = 0; i < 12; ++i) {
        auto box = addBox(Rect(5 + i * 13.3, 7 + i * 21.7, 60, 35), Color(0.1 * (i % 10), 0.5, 1 - 0.07 * i, 0.7));
        box->setCornerRadius(9);
        box->setBorderWidth(1.5);
        box->setBorderColor(Color(0, 0, 0, 0.5));
        if (i % 3 == 0) box->setOpacity(0.6);
        if (i % 4 == 1) {
            box->setShadowOpacity(0.4);
            box->setShadowRadius(6);
        }
    }
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(Rect(0, 120, 200, 70));
    backdrop->setCornerRadius(35);
    backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
    root->addSublayer(backdrop);
    addText("Over the backdrop", Rect(10, 140, 180, 24));
    render();
    EXPECT_EQ(renderer.frame(), fresh());
}

// Holds the painting threads that wake for a frame's work until it opens: those held are late workers.
class WorkerGate {
public:
    explicit WorkerGate(int passing) : passing_(passing) {}
    void arrive() {
        std::unique_lock lock(mutex_);
        if (passing_ > 0) {
            --passing_;
            return;
        }
        opened_.wait(lock, [&] { return open_; });
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    int passing_;
    bool open_ = false;
};

TEST_F(FrameRendererTest, FramesFinishWhileWorkersAreHeldAndPaintWhatOneThreadPaints) {
    std::vector<std::shared_ptr<Layer>> boxes;
    for (int i = 0; i < 12; ++i) {
        auto box = addBox(Rect(5 + i * 13.3, 7 + i * 21.7, 60, 35), Color(0.1 * (i % 10), 0.5, 1 - 0.07 * i, 0.7));
        box->setCornerRadius(9);
        if (i % 3 == 0) box->setOpacity(0.6);
        if (i % 4 == 1) {
            box->setShadowOpacity(0.4);
            box->setShadowRadius(6);
        }
        boxes.push_back(box);
    }
    addBackdrop(Rect(0, 120, 200, 70), std::make_shared<AverageBackdrop>())->setCornerRadius(35);
    addText("Over the backdrop", Rect(10, 140, 180, 24));
    // Every worker held; all but one let through.
    for (const int passing : {0, 2}) {
        WorkerGate gate(passing);
        FrameRenderer held(3);
        held.setWorkerStartHook([&gate] { gate.arrive(); });
        const auto release = qScopeGuard([&gate] { gate.open(); });
        for (int frame = 0; frame < 4; ++frame) {
            // A change beneath the backdrop, then one over the whole screen.
            boxes[std::size_t(frame)]->setPosition({40 + frame * 9.5, 160.0 - frame * 3});
            if (frame == 3) root->setBackgroundColor(Color(0.9, 0.95, 1, 1));
            held.render(*root, screen, scale, Color::black());
            EXPECT_EQ(held.frame(), fresh()) << passing << " workers let through, frame " << frame;
        }
    }
}

TEST(FrameRendererThreads, OnOneAllowedCoreAFrameIsPaintedOnTheCallingThreadAlone) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    const auto restore = qScopeGuard([&before] { sched_setaffinity(0, sizeof(before), &before); });
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(FrameRenderer().threads(), 0);
}

TEST_F(FrameRendererTest, AFadingListPaintedInStripsOnWorkersPaintsWhatOneThreadPaints) {
    // A screen-high group under a fade mask, as a list that fades out under a header.
    auto list = ui::make<Layer>();
    list->setFrame(Rect(Point{}, screen));
    auto fade = ui::make<GradientLayer>();
    fade->setFrame(list->bounds());
    fade->setColors({Color(0, 0, 0, 0.1), Color(0, 0, 0, 0.6), Color::black()});
    fade->setLocations({0, 0.3, 0.5});
    list->setMask(fade);
    root->addSublayer(list);
    std::vector<std::shared_ptr<Layer>> rows;
    for (int i = 0; i < 9; ++i) {
        auto row = ui::make<Layer>();
        row->setFrame(Rect(10, 5 + i * 33.3, 180, 28));
        row->setBackgroundColor(Color(0.1 * i, 0.4, 0.9 - 0.1 * i, 0.8));
        row->setCornerRadius(8);
        list->addSublayer(row);
        rows.push_back(row);
    }
    for (const double scrolled : {0.0, 7.5, 31.0}) {
        for (int i = 0; i < 9; ++i) rows[std::size_t(i)]->setPosition({100, 19 + i * 33.3 - scrolled});
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << "scrolled by " << scrolled;
    }
    // The mask kept from the frames before serves only while it looks the same.
    fade->setLocations({0, 0.6, 0.9});
    render();
    EXPECT_EQ(renderer.frame(), fresh()) << "a fade that moved";
    rows.front()->setPosition({100, 40});
    fade->setFrame(Rect(0, 20, 200, 280));
    render();
    EXPECT_EQ(renderer.frame(), fresh()) << "a fade that moved down with the rows";
}

TEST_F(FrameRendererTest, PathShadowsMadeAheadOnWorkersPaintWhatOneThreadPaints) {
    // Cards casting wide path shadows, on the frame and inside a screen-high translucent group painted in strips.
    auto group = ui::make<Layer>();
    group->setFrame(Rect(Point{}, screen));
    group->setOpacity(0.9);
    root->addSublayer(group);
    std::vector<std::shared_ptr<Layer>> cards;
    for (int i = 0; i < 4; ++i) {
        auto card = ui::make<Layer>();
        card->setFrame(Rect(20 + i * 30.5, 30 + i * 55.25, 90, 120));
        card->setBackgroundColor(Color(0.2 * i, 0.5, 0.9, 1));
        card->setCornerRadius(14);
        card->setShadowOpacity(0.5);
        card->setShadowRadius(16);
        card->setShadowOffset({0, 4});
        card->setShadowPath(roundedRectPath({0, 0, 90, 120}, 14, CornerCurve::Continuous));
        (i % 2 ? *group : *root).addSublayer(card);
        cards.push_back(card);
    }
    for (const double moved : {0.0, 3.5, 40.25}) {
        for (int i = 0; i < 4; ++i) cards[std::size_t(i)]->setPosition({65 + i * 30.5 + moved, 90 + i * 55.25 - moved / 2});
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << "moved by " << moved;
    }
}

// Box-averages what lies beneath by 4 and tells whether it was handed a way to split its rows.
class SplitNotingBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter& split) const override {
        ++(split ? split_ : whole_);
        return imaging::boxDownscaled(beneath, 4, split);
    }
    mutable std::atomic<int> split_ = 0, whole_ = 0;
};

TEST_F(FrameRendererTest, SeveralBackdropsAreMadeAtOnceAThreadEachAndPaintWhatOneThreadPaints) {
    // Stripes beneath, so each answer differs with where it reads, and cards of glass moving over them, as a list scrolls.
    for (int i = 0; i < 10; ++i) addBox(Rect(0, i * 30.0, 200, 15), Color(0.1 * i, 0.3, 0.8, 1));
    const auto effect = std::make_shared<SplitNotingBackdrop>();
    std::vector<std::shared_ptr<Layer>> cards;
    for (int i = 0; i < 4; ++i) {
        cards.push_back(addBackdrop(Rect(10, 10 + i * 70.0, 180, 60), effect));
        cards.back()->setCornerRadius(i % 2 ? 12 : 0);
    }
    for (const double moved : {0.0, 7.5, 15.25}) {
        for (int i = 0; i < 4; ++i) cards[std::size_t(i)]->setPosition({100, 40 + i * 70.0 + moved});
        effect->split_ = effect->whole_ = 0;
        render();
        EXPECT_EQ(effect->whole_.load(), 4) << "moved by " << moved;
        EXPECT_EQ(effect->split_.load(), 0) << "moved by " << moved;
        EXPECT_EQ(renderer.frame(), fresh()) << "moved by " << moved;
    }
    // One reading a large share of the pixels read, as a full-screen blur, hands its rows to the workers, as
    // one alone does.
    const auto under = addBackdrop(Rect(0, 0, 200, 300), effect);
    under->removeFromSuperlayer();
    root->insertSublayer(under, 10);
    const auto counted = [&](int split, int whole) {
        effect->split_ = effect->whole_ = 0;
        render();
        EXPECT_EQ(effect->split_.load(), split);
        EXPECT_EQ(effect->whole_.load(), whole);
        EXPECT_EQ(renderer.frame(), fresh());
    };
    counted(1, 4);
    for (int i = 1; i < 4; ++i) cards[std::size_t(i)]->removeFromSuperlayer();
    cards[0]->setPosition({100, 90});
    counted(2, 0);
}

TEST_F(FrameRendererTest, AFadingScreenWithBackdropsInFadingGroupsInsidePaintsWhatOneThreadPaints) {
    // Stripes beneath, so a backdrop's answer differs with what it reads.
    for (int i = 0; i < 10; ++i) addBox(Rect(0, i * 30.0, 200, 15), Color(0.1 * i, 0.3, 0.8, 1));
    // A fading screen over them: a box of its own, then a fading bar holding a backdrop with text over it,
    // as a home screen's dock comes in.
    auto screenGroup = ui::make<Layer>();
    screenGroup->setFrame(Rect(Point{}, screen));
    screenGroup->setOpacity(0.9);
    root->addSublayer(screenGroup);
    auto box = ui::make<Layer>();
    box->setFrame(Rect(20, 180, 80, 60));
    box->setBackgroundColor(Color(1, 0.5, 0, 1));
    screenGroup->addSublayer(box);
    auto bar = ui::make<Layer>();
    bar->setFrame(Rect(10, 200, 180, 80));
    bar->setOpacity(0.8);
    screenGroup->addSublayer(bar);
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(bar->bounds());
    backdrop->setCornerRadius(20);
    backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
    bar->addSublayer(backdrop);
    auto text = ui::make<TextLayer>();
    text->setFrame(Rect(10, 25, 160, 24));
    text->setString(QStringLiteral("Over the backdrop"));
    text->setFontSize(15);
    text->setForegroundColor(Color::black());
    bar->addSublayer(text);
    struct Case {
        const char* name;
        Color barFill;  // painted in the bar's buffer beneath its backdrop, which reads it
        double barTop;
        double shadow;  // the bar's buffer then reaches past the screen's edge, and its backdrop reads there too
    };
    const Case cases[] = {
        {"nothing in the bar beneath its backdrop", Color::clear(), 200, 0},
        {"the bar's fill beneath its backdrop", Color(0, 0.8, 0.2, 1), 200, 0},
        {"a shadowed bar partly below the screen", Color::clear(), 260, 0.5},
    };
    for (const Case& c : cases) {
        bar->setBackgroundColor(c.barFill);
        bar->setPosition({100, c.barTop + 40});
        bar->setShadowOpacity(c.shadow);
        bar->setShadowRadius(4);
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << c.name;
    }
}

TEST_F(FrameRendererTest, LayersPaintedAfterEachBackdropShowWhereverTheyLie) {
    // Three backdrops make four phases: the box's border goes over its sublayers, after the
    // backdrop among them, and the text after the last backdrop lies far from it.
    auto box = addBox(Rect(10, 20, 120, 90), Color(0.2, 0.6, 0.3));
    box->setBorderWidth(3);
    box->setBorderColor(Color(0.9, 0.1, 0.1));
    const auto addBackdrop = [](Layer& parent, const Rect& frame) {
        auto backdrop = ui::make<Layer>();
        backdrop->setFrame(frame);
        backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
        parent.addSublayer(backdrop);
    };
    addBackdrop(*box, Rect(10, 10, 60, 40));
    addBackdrop(*root, Rect(0, 150, 200, 30));
    addBox(Rect(5, 200, 60, 60), Color(0.1, 0.2, 0.9));
    addBackdrop(*root, Rect(100, 230, 90, 50));
    addText("Far below", Rect(10, 270, 120, 24));
    // Painted all at once, every layer in one pass.
    const auto inOnePass = [&] { return Renderer::snapshot(*root, scale).convertToFormat(renderer.frame().format()); };
    render();
    EXPECT_LE(largestShadeDifference(renderer.frame(), inOnePass()), 1);
    box->setBorderColor(Color(0.1, 0.1, 0.9));
    render();
    EXPECT_LE(largestShadeDifference(renderer.frame(), inOnePass()), 1);
}

TEST_F(FrameRendererTest, BackdropsThatReadNothingPaintedSinceTheirPhaseBeganShareIt) {
    // Plates down a list, each with a label on it, as a card's sections: the second and third plates
    // read only what lies beneath the list, the fourth lies under the third's label.
    addBox(Rect(0, 0, 200, 300), Color(0.3, 0.5, 0.8));
    for (int i = 0; i < 12; ++i) addBox(Rect(0, i * 25, 200, 12), Color(0.9, 0.8 - 0.05 * i, 0.2));
    const auto addPlate = [&](const Rect& frame, const QString& label) {
        auto plate = ui::make<Layer>();
        plate->setFrame(frame);
        plate->setBackdropEffect(std::make_shared<AverageBackdrop>());
        root->addSublayer(plate);
        addText(label, Rect(frame.x() + 8, frame.y() + 6, 150, 20));
    };
    addPlate(Rect(10, 10, 180, 50), QStringLiteral("First"));
    addPlate(Rect(10, 70, 180, 50), QStringLiteral("Second"));
    addPlate(Rect(10, 130, 180, 50), QStringLiteral("Third"));
    addPlate(Rect(10, 140, 180, 50), QStringLiteral("Fourth, over the third"));
    const RenderTree tree = captureRenderTree(*root, foundation::Clock::shared().now(), Transform3D::scale(scale, scale), QRect(0, 0, 400, 600), nullptr);
    EXPECT_EQ(tree.phaseCount, 3) << "the ground, the first three plates, the fourth";
    render();
    const QImage inOnePass = Renderer::snapshot(*root, scale).convertToFormat(renderer.frame().format());
    EXPECT_LE(largestShadeDifference(renderer.frame(), inOnePass), 1);
}

TEST_F(FrameRendererTest, AReducedBackdropPaintsWhatItsAnswerStretchedToFullSizePaints) {
    // Stripes beneath, so every band's rows of the stretch differ.
    for (int i = 0; i < 15; ++i) addBox(Rect(0, i * 20, 200, 10), Color(0.06 * i, 0.3, 1 - 0.05 * i));
    const struct {
        const char* name;
        Rect frame;
        double cornerRadius;
        bool insideGroup;
    } cases[] = {
        {"on whole pixels", Rect(10, 40, 180, 200), 0, false},
        {"rounded", Rect(10, 40, 180, 200), 30, false},
        {"on half pixels", Rect(10.25, 40.25, 150.5, 170.5), 0, false},
        {"past the frame's edge", Rect(-20, 250, 180, 100), 0, false},
        {"inside a shadowed group", Rect(20, 60, 160, 180), 0, true},
        // As a glass key: a round backdrop in a group clipped to the same circle.
        {"round inside a round clipping group", Rect(30.5, 50, 140, 140), 70, true},
    };
    for (const auto& c : cases) {
        const auto frameWith = [&](bool stretchedBack, int threads) {
            auto glass = ui::make<Layer>();
            glass->setFrame(c.insideGroup ? Rect(Point{}, c.frame.size) : c.frame);
            glass->setCornerRadius(c.cornerRadius);
            glass->setBackdropEffect(std::make_shared<ReducedBackdrop>(stretchedBack));
            auto holder = c.insideGroup ? ui::make<Layer>() : glass;
            if (c.insideGroup) {
                holder->setFrame(c.frame);
                holder->setShadowOpacity(0.5);
                holder->setShadowRadius(6);
                holder->setCornerRadius(c.cornerRadius);
                holder->setMasksToBounds(c.cornerRadius > 0);
                holder->addSublayer(glass);
            }
            root->addSublayer(holder);
            FrameRenderer banded(threads);
            banded.render(*root, screen, scale, Color::black());
            holder->removeFromSuperlayer();
            return banded.frame().copy();
        };
        for (int threads : {0, 3}) EXPECT_EQ(frameWith(false, threads), frameWith(true, threads)) << c.name << ", threads " << threads;
    }
}

TEST_F(FrameRendererTest, LayersUnderOpaquePixelsPaintedLaterAreNotPaintedAtAll) {
    QImage opaquePicture(400, 600, QImage::Format_ARGB32_Premultiplied);
    opaquePicture.fill(QColor(0, 0, 255));
    QImage clearSpot = opaquePicture.copy();
    clearSpot.setPixel(200, 300, 0);
    const struct {
        const char* name;
        Color color;
        QImage picture;
        double cornerRadius, groupOpacity, turn;
        Rect frame;
        bool beneathPainted;
    } cases[] = {
        {"an opaque colour over the frame", Color(0, 0, 1), {}, 0, 1, 0, Rect(Point{}, screen), false},
        {"an opaque colour reaching past the frame", Color(0, 0, 1), {}, 0, 1, 0, Rect(-20, -20, 240, 340), false},
        {"an opaque picture over the frame", Color::clear(), opaquePicture, 0, 1, 0, Rect(Point{}, screen), false},
        {"a colour a shade short of opaque", Color(0, 0, 1, 0.99), {}, 0, 1, 0, Rect(Point{}, screen), true},
        {"a picture with one clear pixel", Color::clear(), clearSpot, 0, 1, 0, Rect(Point{}, screen), true},
        {"rounded corners", Color(0, 0, 1), {}, 10, 1, 0, Rect(Point{}, screen), true},
        {"inside a faded group", Color(0, 0, 1), {}, 0, 0.5, 0, Rect(Point{}, screen), true},
        {"turned a little", Color(0, 0, 1), {}, 0, 1, 0.01, Rect(-20, -20, 240, 340), true},
        {"half a point short of the bottom", Color(0, 0, 1), {}, 0, 1, 0, Rect(0, 0, 200, 299.5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& sublayer : std::vector(root->sublayers())) sublayer->removeFromSuperlayer();
        const auto counting = std::make_shared<CountingBackdrop>();
        addBackdrop(Rect(Point{}, screen), counting);
        auto group = ui::make<Layer>();
        group->setFrame(Rect(Point{}, screen));
        group->setOpacity(c.groupOpacity);
        root->addSublayer(group);
        auto cover = ui::make<Layer>();
        cover->setFrame(c.frame);
        cover->setBackgroundColor(c.color);
        cover->setCornerRadius(c.cornerRadius);
        if (!c.picture.isNull()) {
            cover->setContents(c.picture);
            cover->setContentsScale(scale);
        }
        if (c.turn != 0) cover->setAffineTransform(AffineTransform::rotation(c.turn));
        group->addSublayer(cover);
        renderer.invalidate();
        render();
        EXPECT_EQ(counting->filtered > 0, c.beneathPainted);
        // Where the cover is opaque its colour shows, whatever lay beneath.
        if (!c.beneathPainted) { EXPECT_EQ(renderer.frame().pixel(100, 100), qRgb(0, 0, 255)); }
    }
}

// A backdrop whose opaque answer is kept hides what lies beneath it, as an opaque fill does: a backdrop
// down there is then not painted and loses what it kept, so it is read afresh once it shows again.
TEST_F(FrameRendererTest, AKeptOpaqueBackdropAnswerHidesWhatLiesBeneathIt) {
    const struct {
        const char* name;
        std::shared_ptr<BackdropEffect> effect;
        double cornerRadius;
        bool hides;
    } cases[] = {
        {"an opaque answer", std::make_shared<AverageBackdrop>(), 0, true},
        {"an answer the frame shows through", std::make_shared<HalfClearBackdrop>(), 0, false},
        {"rounded corners", std::make_shared<AverageBackdrop>(), 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& sublayer : std::vector(root->sublayers())) sublayer->removeFromSuperlayer();
        root->setBackgroundColor(Color::whiteColor());
        auto ground = addBox(Rect(Point{}, screen), Color(1, 0, 0));
        const auto counting = std::make_shared<CountingBackdrop>();
        addBackdrop(Rect(Point{}, screen), counting);
        auto glass = addBackdrop(Rect(Point{}, screen), c.effect);
        glass->setCornerRadius(c.cornerRadius);
        auto badge = addBox(Rect(20, 20, 40, 40), Color(0, 0, 1));
        renderer.invalidate();
        ASSERT_EQ(filtersOfFrame(*counting), 1);
        // Only what lies above the glass changes: its answer is kept, and nothing beneath the lower backdrop changed.
        for (const Color& color : {Color(0, 1, 0), Color(0, 1, 1), Color(1, 1, 0)}) {
            badge->setBackgroundColor(color);
            EXPECT_EQ(filtersOfFrame(*counting), 0);
        }
        // What lies beneath both changes: both read it again, painted afresh.
        ground->setBackgroundColor(Color(1, 0.5, 0));
        EXPECT_EQ(filtersOfFrame(*counting), 1);
        badge->setBackgroundColor(Color(0, 0, 1));
        EXPECT_EQ(filtersOfFrame(*counting), 0);
        // The glass moves off the frame: the lower backdrop shows again, read afresh where it lay hidden.
        glass->setPosition(Point{100, 600});
        EXPECT_EQ(filtersOfFrame(*counting), c.hides ? 1 : 0);
    }
}

TEST_F(FrameRendererTest, ABackdropBetweenKeepsTheLayersItReadsPaintedUnderTheCover) {
    // The red band lies wholly under the cover, yet the backdrop above it reads it into its own upper
    // half, which the cover leaves showing.
    addBox(Rect(0, 155, 200, 90), Color(1, 0, 0));
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(Rect(0, 100, 200, 100));
    backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
    root->addSublayer(backdrop);
    addBox(Rect(0, 150, 200, 150), Color(0, 0, 1));
    render();
    const QRgb shown = renderer.frame().pixel(200, 250);
    EXPECT_EQ(qRed(shown), 255);
    EXPECT_GT(qGreen(shown), 100) << "white and red averaged";
    EXPECT_LT(qGreen(shown), 155);
}

TEST_F(FrameRendererTest, ABackdropHiddenWhileWhatLayBeneathChangedShowsTheChangeOnceUncovered) {
    auto under = addBox(Rect(Point{}, screen), Color(1, 0, 0));
    auto backdrop = ui::make<Layer>();
    backdrop->setFrame(Rect(0, 0, 200, 100));
    backdrop->setBackdropEffect(std::make_shared<AverageBackdrop>());
    root->addSublayer(backdrop);
    auto cover = addBox(Rect(0, 0, 200, 150), Color(0, 0, 1));
    cover->setPosition(Point{100, 400});  // below the frame: the backdrop shows
    render();
    EXPECT_EQ(renderer.frame().pixel(100, 100), qRgb(255, 0, 0));
    cover->setPosition(Point{100, 75});
    render();
    under->setBackgroundColor(Color(0, 1, 0));
    render();
    // Moved off again: nothing beneath the backdrop changed in this frame, but it did while hidden.
    cover->setPosition(Point{100, 400});
    render();
    EXPECT_EQ(renderer.frame().pixel(100, 100), qRgb(0, 255, 0));
    EXPECT_EQ(renderer.frame(), fresh());
}

TEST_F(FrameRendererTest, AFadingGroupWithABackdropIsPaintedOnceAndBlendedAtEachOpacity) {
    addBox(Rect(0, 0, 200, 150), Color(1, 0, 0));
    auto group = ui::make<Layer>();
    group->setFrame(Rect(0, 50, 200, 200));
    group->setOpacity(0.3);
    root->addSublayer(group);
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(0, 0, 200, 200));
    const auto counting = std::make_shared<CountingBackdrop>();
    glass->setBackdropEffect(counting);
    group->addSublayer(glass);
    auto badge = ui::make<Layer>();
    badge->setFrame(Rect(20, 20, 40, 40));
    badge->setBackgroundColor(Color(0, 0, 1));
    group->addSublayer(badge);
    ASSERT_EQ(filtersOfFrame(*counting), 1);
    // Only the group's opacity moves: the same buffer blends at each one.
    for (const double opacity : {0.4, 0.55, 0.8}) {
        SCOPED_TRACE(opacity);
        group->setOpacity(opacity);
        EXPECT_EQ(filtersOfFrame(*counting), 0);
    }
    // Something in the group above the backdrop: the buffer is made again.
    badge->setBackgroundColor(Color(0, 1, 0));
    filtersOfFrame(*counting);
    // A fill of the group's own lies beneath its backdrop: that is read again.
    group->setBackgroundColor(Color(1, 1, 0));
    group->setOpacity(0.5);
    EXPECT_EQ(filtersOfFrame(*counting), 1);
}

// A layer that paints nothing, moving or resizing beneath a backdrop, leaves what the backdrop read as it was.
TEST_F(FrameRendererTest, ALayerThatPaintsNothingMovesBeneathABackdropUnread) {
    addBox(Rect(0, 0, 200, 150), Color(1, 0, 0));
    auto empty = ui::make<Layer>();
    empty->setFrame(Rect(10, 10, 50, 50));
    root->addSublayer(empty);
    const auto counting = std::make_shared<CountingBackdrop>();
    addBackdrop(Rect(0, 0, 200, 200), counting);
    ASSERT_EQ(filtersOfFrame(*counting), 1);
    empty->setFrame(Rect(30, 40, 80, 60));
    EXPECT_EQ(filtersOfFrame(*counting), 0);
    // Once it paints, its move shows in the backdrop.
    empty->setBackgroundColor(Color(0, 0, 1));
    EXPECT_EQ(filtersOfFrame(*counting), 1);
    empty->setFrame(Rect(50, 20, 60, 60));
    EXPECT_EQ(filtersOfFrame(*counting), 1);
}

// A screen-high page that paints nothing itself, holding a clipping box with a picture in its middle rows, as a
// pager's page slides: each case moves or resizes the page's parts and is checked against a fresh frame.
struct SlidingPageCase {
    const char* name;
    std::function<void(Layer& page, Layer& clip)> change;
    bool onlyPictureRows;  // the change repaints only the rows the picture lies in
    friend void PrintTo(const SlidingPageCase& c, std::ostream* out) { *out << c.name; }
};

class SlidingPageTest : public FrameRendererTest, public ::testing::WithParamInterface<SlidingPageCase> {};

TEST_P(SlidingPageTest, RepaintsWhereItsSublayersLieAndPaintsWhatAFreshFramePaints) {
    addText("Photo 15", Rect(10, 10, 100, 20));
    auto page = ui::make<Layer>();
    page->setFrame(Rect(0, 0, 200, 300));
    root->addSublayer(page);
    auto clip = ui::make<Layer>();
    clip->setFrame(Rect(0, 0, 200, 300));
    clip->setMasksToBounds(true);
    clip->setCornerRadius(12);
    page->addSublayer(clip);
    auto picture = ui::make<GradientLayer>();
    picture->setFrame(Rect(-10, 100, 220, 100));
    picture->setColors({Color(0.8, 0.2, 0.1), Color(0.1, 0.3, 0.9)});
    clip->addSublayer(picture);
    // A button's glass over the page, above the picture's rows.
    const auto counting = std::make_shared<CountingBackdrop>();
    addBackdrop(Rect(140, 5, 40, 40), counting);
    ASSERT_EQ(filtersOfFrame(*counting), 1);
    GetParam().change(*page, *clip);
    const int filters = filtersOfFrame(*counting);
    if (!GetParam().onlyPictureRows) return;
    EXPECT_EQ(filters, 0) << "nothing changed beneath the glass";
    EXPECT_TRUE((damage() - QRegion(tilesAround(QRect(0, 199, 400, 202)))).isEmpty()) << "only the picture's rows";
}

INSTANTIATE_TEST_SUITE_P(Moves, SlidingPageTest,
                         ::testing::Values(
                             SlidingPageCase{"PageSlides", [](Layer& page, Layer&) { page.setPosition({70.5, 150}); }, true},
                             SlidingPageCase{"ClipSlidesOverThePicture", [](Layer&, Layer& clip) {
                                                 clip.setPosition({130, 150});
                                                 clip.setBounds(Rect(30, 0, 200, 300));
                                             }, true},
                             SlidingPageCase{"ClipNarrowsByAFraction", [](Layer&, Layer& clip) { clip.setFrame(Rect(0, 0, 150.25, 300)); },
                                             true},
                             // Within the last pixel: only the clip's own edge shows the change.
                             SlidingPageCase{"ClipEdgeMovesWithinAPixel", [](Layer&, Layer& clip) { clip.setFrame(Rect(0, 0, 199.8, 300)); },
                                             true},
                             SlidingPageCase{"PageTurnsAndClipMoves", [](Layer& page, Layer& clip) {
                                                 page.setTransform(Transform3D::rotation(0.1, 0, 0, 1));
                                                 clip.setPosition({90, 140});
                                             }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A backdrop within a group reads the frame beneath the group under the group's own fill. Where that fill is
// opaque, what moves beneath the group reaches the backdrop only past the fill's whole pixels and through its
// rounded corners: there it is read again, elsewhere the backdrop's answer is kept.
TEST_F(FrameRendererTest, WhatMovesBeneathAnOpaqueGroupReachesItsBackdropsOnlyThroughTheRoundedCorners) {
    auto below = addBox(Rect(60, 10, 40, 20), Color(1, 0, 0));
    auto group = ui::make<Layer>();
    group->setFrame(Rect(0, 100, 200, 150));
    group->setBackgroundColor(Color(0.8, 0.8, 0.85));
    group->setCornerRadius(12);
    group->setMaskedCorners(MinXMinYCorner | MaxXMinYCorner);
    group->setOpacity(0.9);
    root->addSublayer(group);
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(0, 0, 200, 150));
    const auto counting = std::make_shared<CountingBackdrop>();
    glass->setBackdropEffect(counting);
    group->addSublayer(glass);
    ASSERT_EQ(filtersOfFrame(*counting), 1);
    struct Step {
        Rect frame;
        int filters;
    };
    const Step steps[] = {
        {Rect(80, 160, 40, 20), 0},  // under the middle of the fill
        {Rect(80, 200, 40, 20), 0},
        {Rect(2, 102, 10, 10), 1},   // into the rounded top left corner
        {Rect(80, 160, 40, 20), 1},  // out of it
        {Rect(4, 235, 10, 10), 0},   // the square bottom left corner
        {Rect(185, 103, 10, 10), 1}, // the rounded top right corner
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.frame.x() << ", " << step.frame.y());
        below->setFrame(step.frame);
        EXPECT_EQ(filtersOfFrame(*counting), step.filters);
    }
    // A fill that lets the frame show through hides nothing.
    group->setBackgroundColor(Color(0.8, 0.8, 0.85, 0.9));
    filtersOfFrame(*counting);
    below->setFrame(Rect(80, 160, 40, 20));
    EXPECT_EQ(filtersOfFrame(*counting), 1);
}

// A faded group made again at each frame paints into the buffer it had: what it held before is cleared.
TEST_F(FrameRendererTest, AFadedGroupMadeAgainAtEachFrameShowsOnlyItsNewLook) {
    addBox(Rect(0, 0, 200, 150), Color(1, 0, 0));
    auto group = ui::make<Layer>();
    group->setFrame(Rect(0, 50, 200, 200));
    group->setOpacity(0.6);
    root->addSublayer(group);
    auto badge = ui::make<Layer>();
    badge->setFrame(Rect(10, 10, 40, 40));
    badge->setBackgroundColor(Color(0, 0, 1));
    group->addSublayer(badge);
    auto corner = ui::make<Layer>();
    corner->setFrame(Rect(150, 150, 40, 40));
    corner->setBackgroundColor(Color(0, 1, 0, 0.5));
    group->addSublayer(corner);
    render();
    for (const double x : {60.0, 110.0, 20.0}) {
        SCOPED_TRACE(x);
        badge->setPosition(Point{x, 80});
        corner->setBackgroundColor(corner->backgroundColor() == Color(0, 1, 0, 0.5) ? Color(1, 1, 0, 0.3) : Color(0, 1, 0, 0.5));
        render();
        EXPECT_EQ(renderer.frame(), fresh());
    }
}

// A reduced backdrop kept while only what lies above it changes is stretched once and then copied: each
// later frame still paints what a fresh frame paints.
TEST_F(FrameRendererTest, AKeptReducedBackdropPaintsWhatAFreshFramePaints) {
    for (int i = 0; i < 15; ++i) addBox(Rect(0, i * 20, 200, 10), Color(0.06 * i, 0.3, 1 - 0.05 * i));
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(10.25, 40, 180, 200));
    glass->setBackdropEffect(std::make_shared<ReducedBackdrop>(false));
    root->addSublayer(glass);
    auto above = addText("one", Rect(20, 100, 120, 22));
    render();
    for (const char* text : {"two", "three", "four"}) {
        SCOPED_TRACE(text);
        above->setString(QString::fromLatin1(text));
        render();
        EXPECT_EQ(renderer.frame(), fresh());
    }
}

// While an animation moves and scales a group alone, the group is painted once where it comes to rest and
// that picture is placed: nothing in it is drawn again, and every frame shows what a fresh renderer shows
// but for a shade.
TEST_F(FrameRendererTest, AGroupThatAnAnimationOnlyMovesAndScalesIsPaintedOnceAndPlaced) {
    addBox(Rect(0, 0, 200, 120), Color(1, 0, 0));
    auto card = addBox(Rect(40, 160, 120, 80), Color(0, 0, 1));
    CountingDrawing drawing;
    auto badge = addDrawn(*card, Rect(10, 10, 60, 30), drawing);
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(60, 40, 50, 30));
    const auto counting = std::make_shared<CountingBackdrop>();
    glass->setBackdropEffect(counting);
    card->addSublayer(glass);
    render();
    const QImage atRest = renderer.frame().copy();
    const auto animate = [&](const QString& keyPath, const AnimatableValue& from, const AnimatableValue& to) {
        auto animation = std::make_shared<BasicAnimation>(keyPath);
        animation->fromValue = from;
        animation->toValue = to;
        animation->duration = 1;
        card->addAnimation(animation, keyPath);
    };
    animate(QStringLiteral("transform.scale"), 0.4, 1.1);
    animate(QStringLiteral("position.y"), 60.0, 200.0);
    animate(QStringLiteral("opacity"), 0.3, 1.0);
    render();
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        clock.advance(0.1);
        const int draws = drawing.draws, filters = counting->filtered;
        render();
        EXPECT_EQ(drawing.draws, draws) << "the badge is drawn again at another scale";
        EXPECT_EQ(counting->filtered, filters) << "the backdrop is filtered again at another place";
        // A scaled picture's samples may differ by a shade with the rows a repaint starts at.
        EXPECT_LE(largestShadeDifference(renderer.frame(), fresh()), 2);
        EXPECT_NE(renderer.frame(), atRest);
    }
    clock.advance(1);
    render();
    ASSERT_FALSE(card->hasAnimations());
    EXPECT_EQ(renderer.frame(), atRest) << "at rest the group is painted as before";
    badge->setDelegate(nullptr);
}

// A group zoomed in from four times its size, as the home screen's icons come in, is painted once where it
// comes to rest and magnified on the way: its drawing is not drawn again at each scale, only its edges
// come out softer than a fresh paint's, and at rest it is as before.
TEST_F(FrameRendererTest, AGroupZoomedInFromFarLargerIsPaintedOnceAtRestAndMagnified) {
    auto card = addBox(Rect(40, 160, 120, 80), Color(0, 0, 1));
    CountingDrawing drawing;
    auto badge = addDrawn(*card, Rect(10, 10, 60, 30), drawing);
    render();
    const QImage atRest = renderer.frame().copy();
    for (const auto& [keyPath, from, to] : {std::tuple{"transform.scale", 4.0, 1.0}, std::tuple{"opacity", 0.6, 1.0}}) {
        auto animation = std::make_shared<BasicAnimation>(QString::fromLatin1(keyPath));
        animation->fromValue = from;
        animation->toValue = to;
        animation->duration = 1;
        card->addAnimation(animation, QString::fromLatin1(keyPath));
    }
    render();
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        clock.advance(0.1);
        const int draws = drawing.draws;
        render();
        EXPECT_EQ(drawing.draws, draws) << "the badge is drawn again at another scale";
        const QImage painted = fresh();
        EXPECT_LT(pixelsApart(renderer.frame(), painted, 2), qint64(painted.width()) * painted.height() / 50)
            << "more than the edges differ from a fresh paint";
    }
    clock.advance(1);
    render();
    ASSERT_FALSE(card->hasAnimations());
    EXPECT_EQ(renderer.frame(), atRest) << "at rest the group is painted as before";
    badge->setDelegate(nullptr);
}

// A placed group holding a backdrop reads what lies beneath its resting place. Made again while it shows
// elsewhere, it reads that place painted afresh, not what the last frame left there above it.
TEST_F(FrameRendererTest, APlacedGroupMadeAgainAwayFromItsRestSeesWhatLiesBeneathItThere) {
    auto beneath = addBox(Rect(0, 200, 200, 60), Color(1, 0, 0));
    auto card = ui::make<Layer>();
    card->setFrame(Rect(20, 200, 160, 60));
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(0, 0, 160, 60));
    glass->setBackdropEffect(std::make_shared<AverageBackdrop>());
    card->addSublayer(glass);
    auto badge = ui::make<Layer>();
    badge->setFrame(Rect(10, 10, 20, 20));
    badge->setBackgroundColor(Color(1, 1, 0));
    card->addSublayer(badge);
    root->addSublayer(card);
    addBox(Rect(0, 190, 200, 80), Color(0, 0, 1));  // over the resting place
    auto slide = std::make_shared<BasicAnimation>(QStringLiteral("position.y"));
    slide->fromValue = 60.0;
    slide->duration = 10;
    card->addAnimation(slide);
    render();
    clock.advance(0.1);
    render();
    const QRgb red = renderer.frame().pixel(200, 120);
    EXPECT_GT(qRed(red), 200) << "the glass shows the red beneath its resting place";
    EXPECT_LT(qBlue(red), 50);
    // Made again: its glass changes, then what lies beneath its resting place does.
    glass->setCornerRadius(12);
    clock.advance(0.1);
    render();
    EXPECT_LE(largestShadeDifference(renderer.frame(), fresh()), 2);
    beneath->setBackgroundColor(Color(0, 1, 0));
    clock.advance(0.1);
    render();
    EXPECT_LE(largestShadeDifference(renderer.frame(), fresh()), 2);
    EXPECT_GT(qGreen(renderer.frame().pixel(200, 120)), 200) << "the change beneath shows";
}

// A large translucent group is painted strip by strip on the workers; made again, it paints only the strips where
// something within changed over what it kept, and shows what a fresh frame shows after every kind of change.
TEST_F(FrameRendererTest, AGroupMadeAgainStripByStripShowsEveryChangeWithin) {
    auto group = ui::make<Layer>();
    group->setFrame(Rect(Point{}, screen));
    group->setOpacity(0.7);
    root->addSublayer(group);
    auto card = ui::make<Layer>();
    card->setFrame(Rect(20, 20, 160, 260));
    card->setBackgroundColor(Color(0.9, 0.9, 0.2, 1));
    card->setCornerRadius(12);
    card->setMasksToBounds(true);
    group->addSublayer(card);
    auto top = ui::make<Layer>(), bottom = ui::make<Layer>();
    top->setFrame(Rect(10, 10, 60, 30));
    top->setBackgroundColor(Color(0, 0, 1));
    bottom->setFrame(Rect(30, 200, 80, 40));
    bottom->setBackgroundColor(Color(0, 0.6, 0));
    card->addSublayer(top);
    card->addSublayer(bottom);
    auto label = addText(QStringLiteral("Notes"), Rect(40, 100, 100, 30));
    label->removeFromSuperlayer();
    card->addSublayer(label);
    auto dot = ui::make<Layer>();
    dot->setFrame(Rect(5, 5, 10, 10));
    dot->setBackgroundColor(Color(1, 0, 1));
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a colour within", [&] { top->setBackgroundColor(Color(1, 0.5, 0)); }},
        {"a layer within moved", [&] { bottom->setFrame(Rect(34.5, 180, 80, 40)); }},
        {"the text within", [&] { label->setString(QStringLiteral("Photos")); }},
        {"a layer come within", [&] { bottom->addSublayer(dot); }},
        {"a layer gone from within", [&] { dot->removeFromSuperlayer(); }},
        {"the look holding them", [&] { card->setBackgroundColor(Color(0.2, 0.8, 0.9, 1)); }},
        {"the group's own fade", [&] { group->setOpacity(0.5); }},
        {"a colour within again", [&] { top->setBackgroundColor(Color(0.3, 0, 0.3)); }},
    };
    render();
    for (const auto& c : changes) {
        c.make();
        clock.advance(1.0 / 60);
        render();
        EXPECT_EQ(renderer.frame(), fresh()) << c.change;
    }
}

// A translucent card that only moves and scales between display frames, as a scroll or a zoom takes it: its
// picture of the last frame is placed anew, and painted again only where it rests or when what it holds changes.
class MovingGroupTest : public FrameRendererTest {
protected:
    MovingGroupTest() {
        addBox(Rect(0, 0, 200, 120), Color(1, 0, 0));
        card->setFrame(Rect(40, 100, 100, 140));
        card->setBackgroundColor(Color(0.9, 0.9, 0.2, 1));
        card->setOpacity(0.8);
        root->addSublayer(card);
        tile->setFrame(Rect(20, 60, 50, 50));
        tile->setBackgroundColor(Color(0, 0, 1));
        card->addSublayer(tile);
        badge = addDrawn(*card, Rect(10, 10, 60, 30), drawing);
        render();
    }
    ~MovingGroupTest() override { badge->setDelegate(nullptr); }

    void place(double x, double factor) {
        card->setTransform(Transform3D::scale(factor, factor).concatenating(Transform3D::translation(x, 0)));
    }
    void nextDisplayFrame() {
        clock.advance(1.0 / 60);
        render();
    }
    // A layer's middle pixel where the card lies now, inside its flat colour.
    QPoint middleOf(const Layer& layer) const {
        const Point at = Layer::convertPoint({layer.bounds().width() / 2, layer.bounds().height() / 2}, &layer, root.get());
        return QPointF(at.x * scale, at.y * scale).toPoint();
    }
    QPoint tileMiddle() const { return middleOf(*tile); }

    std::shared_ptr<Layer> card = ui::make<Layer>(), tile = ui::make<Layer>(), badge;
    CountingDrawing drawing;
};

TEST_F(MovingGroupTest, AMovingGroupIsPaintedOnceAndOnceStillItIsPaintedWhereItLies) {
    const QRect area = pixelsOf(*card).adjusted(-60, -60, 60, 60);
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        place(frame * 3.3, 1 - frame * 0.02);
        const int draws = drawing.draws;
        nextDisplayFrame();
        EXPECT_EQ(drawing.draws, draws) << "the badge is drawn again at another scale";
        const QImage exact = fresh();
        // Only the picture's resampled edges round apart from a fresh paint.
        EXPECT_LT(meanShadeDifference(renderer.frame(), exact, area), 2.0);
        EXPECT_EQ(renderer.frame().pixel(tileMiddle()), exact.pixel(tileMiddle()));
    }
    nextDisplayFrame();
    EXPECT_EQ(renderer.frame(), fresh()) << "held still, it is painted where it lies";
    place(30, 0.8);
    clock.advance(1);
    render();
    EXPECT_EQ(renderer.frame(), fresh()) << "a frame taken apart from the one before is painted afresh";
}

TEST_F(MovingGroupTest, AGroupWhoseContentChangesWhileItMovesShowsTheNewContent) {
    const Color looks[] = {Color(0, 1, 0), Color(1, 0, 1), Color(0, 0, 0)};
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        place(frame * 4.6, 1 + frame * 0.03);
        tile->setBackgroundColor(looks[frame - 1]);
        nextDisplayFrame();
        EXPECT_EQ(renderer.frame().pixel(tileMiddle()), fresh().pixel(tileMiddle()));
    }
    // A layer come into the group shows too.
    auto dot = ui::make<Layer>();
    dot->setFrame(Rect(70, 10, 20, 20));
    dot->setBackgroundColor(Color(0, 1, 1));
    card->addSublayer(dot);
    place(20, 1.1);
    nextDisplayFrame();
    const QPoint middle = middleOf(*dot);
    EXPECT_EQ(renderer.frame().pixel(middle), fresh().pixel(middle));
    EXPECT_NE(renderer.frame().pixel(middle), renderer.frame().pixel(middle + QPoint(0, 40))) << "only the card's own colour shows there";
}

TEST_F(MovingGroupTest, AGroupSlidingInFromBeyondTheFrameShowsAllOfItself) {
    // Most of the card lies beyond the left edge, and comes in a few pixels a frame.
    place(-130, 1);
    nextDisplayFrame();
    nextDisplayFrame();
    const QRect edge(0, 0, 60, int(screen.height * scale));
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        place(-130 + frame * 9.7, 1);
        nextDisplayFrame();
        EXPECT_LT(meanShadeDifference(renderer.frame(), fresh(), edge), 2.0) << "a part the last frame cut off";
    }
    EXPECT_EQ(renderer.frame().pixel(tileMiddle()), fresh().pixel(tileMiddle()));
}


// A scroll view's fill stays where it is while its bounds move the content: only the content repaints,
// unless the scrolled layer's own pixels change with it.
TEST_F(FrameRendererTest, AScrolledLayerRepaintsItsOwnPixelsOnlyWhenTheyChange) {
    struct Case {
        const char* name;
        std::function<void(Layer&)> change;
        bool ownPixelsChange;
    };
    CountingDrawing drawing;
    const std::vector<Case> cases = {
        {"bounds moved by whole points", [](Layer& l) { l.setBounds(Rect(0, 30, 160, 200)); }, false},
        {"bounds moved by a third of a point", [](Layer& l) { l.setBounds(Rect(0, 10.0 / 3, 160, 200)); }, false},
        {"bounds moved and taller", [](Layer& l) { l.setBounds(Rect(0, 30, 160, 220)); }, true},
        {"bounds moved and another fill", [](Layer& l) {
             l.setBounds(Rect(0, 30, 160, 200));
             l.setBackgroundColor(Color(0, 1, 0));
         }, true},
        {"bounds moved with its own drawing", [this, &drawing](Layer& l) {
             l.setDelegate(&drawing);
             l.setNeedsDisplay();
             render();
             l.setBounds(Rect(0, 30, 160, 200));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scrolled = addBox(Rect(20, 20, 160, 200), Color(0, 0, 1));
        scrolled->setCornerRadius(12);
        scrolled->setBorderWidth(2);
        scrolled->setBorderColor(Color(1, 1, 0));
        scrolled->setMasksToBounds(true);
        auto row = ui::make<Layer>();
        row->setFrame(Rect(10, 60, 100, 20));
        row->setBackgroundColor(Color(1, 0, 0));
        scrolled->addSublayer(row);
        render();
        c.change(*scrolled);
        render();
        const QRect own = pixelsOf(*scrolled);
        const QRect rowBefore = tilesAround(QRect(own.left(), own.top() + int(scale * 60) - 4, own.width(), int(scale * 20) + 8));
        const double rowTop = scale * (scrolled->frame().minY() + row->frame().minY() - scrolled->bounds().minY());
        const QRect rowNow = tilesAround(QRect(own.left(), int(std::floor(rowTop)) - 2, own.width(), int(scale * 20) + 4));
        const QRegion damaged = damage() & own;
        if (c.ownPixelsChange) {
            EXPECT_TRUE((QRegion(own.adjusted(0, 1, 0, -1)) - damaged).isEmpty());
        } else {
            EXPECT_FALSE(damaged.isEmpty());
            EXPECT_TRUE((damaged - rowBefore - rowNow).isEmpty());
        }
        EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);
        scrolled->removeFromSuperlayer();
    }
}

// A layer of its own kind with the same picture: the renderer draws it onto a cleared canvas as it draws
// any layer's content, never taking it for a plain picture.
class PictureOfItsOwnKind : public Layer {};

// A frame of a camera: a transparent left quarter, then pixels of every opacity that change with the frame.
QImage cameraFrame(int frame) {
    QImage picture(64, 36, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = x < 16 ? 0 : (x * 7 + y * 13 + frame * 29) % 256;
            picture.setPixel(x, y, qRgba(alpha * x / 64, alpha * y / 36, alpha * ((x + frame) % 5) / 4, alpha));
        }
    }
    return picture;
}

// A picture drawn anew each frame onto a canvas of its own, mirrored as a front camera is, upright, or
// turned: every frame paints what the same picture painted the ordinary way paints, and where the picture
// is transparent what lies beneath shows.
TEST_F(FrameRendererTest, APictureDrawnAnewEachFramePaintsWhatAClearedCanvasPaints) {
    struct Case {
        const char* name;
        Rect frame;
        Transform3D transform;
    };
    const Case cases[] = {
        {"mirrored", Rect(20.3, 30.6, 150.2, 84.5), Transform3D::scale(-1, 1)},
        {"upright", Rect(20.3, 30.6, 150.2, 84.5), Transform3D::identity()},
        {"small, between pixels", Rect(13.7, 200.25, 61.3, 40.9), Transform3D::identity()},
        {"mirrored, small", Rect(13.7, 200.25, 61.3, 40.9), Transform3D::scale(-0.9, 1.1)},
        {"turned", Rect(40.5, 120.25, 100.3, 60.7), Transform3D::rotation(0.3, 0, 0, 1)},
    };
    addBox(Rect(0, 0, 200, 300), Color(0, 0, 1, 1));
    auto clip = ui::make<Layer>();
    clip->setFrame(Rect(5, 10, 190, 280));
    clip->setCornerRadius(24);
    clip->setMasksToBounds(true);
    root->addSublayer(clip);
    const auto place = [&](Layer& layer, const Case& c, int frame) {
        layer.setFrame(c.frame);
        layer.setTransform(c.transform);
        layer.setContents(cameraFrame(frame));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto live = ui::make<Layer>();
        clip->addSublayer(live);
        for (int frame = 0; frame < 3; ++frame) {
            place(*live, c, frame);
            render();
            const QImage shown = renderer.frame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const Point transparentPart = Layer::convertPoint({live->bounds().width() / 16, live->bounds().height() / 2}, live.get(), root.get());
            EXPECT_EQ(shown.pixelColor(int(transparentPart.x * scale), int(transparentPart.y * scale)), QColor(Qt::blue)) << "frame " << frame;
            auto twin = ui::make<PictureOfItsOwnKind>();
            place(*twin, c, frame);
            clip->replaceSublayer(live, twin);
            const QImage expected = fresh().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            clip->replaceSublayer(twin, live);
            EXPECT_EQ(shown, expected) << "frame " << frame;
        }
        live->removeFromSuperlayer();
    }
}

// The white screen at the test's scale, as one painter paints it.
QImage blankScreen() {
    QImage screenPixels(400, 600, QImage::Format_ARGB32_Premultiplied);
    screenPixels.fill(Qt::white);
    return screenPixels;
}
// Sets a painter of blankScreen() to paint in the bounds of a layer of the root under its shape's clip.
void underShapeClip(QPainter& painter, const Layer& shape) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(shape.frame().x(), shape.frame().y());
    painter.setClipPath(layerShapePath(shape));
}

// Boxes under a rounded layer that clips them, painted by one painter under the layer's shape: what
// bands between the corners paint without that clip must match it.
TEST_F(FrameRendererTest, BandsBetweenTheCornersOfAClippingShapePaintWhatTheShapeClipPaints) {
    struct Case {
        Rect frame;
        double radius;
        CornerCurve curve;
    };
    const Case cases[] = {
        {Rect(Point{}, screen), 40, CornerCurve::Circular},
        {Rect(Point{}, screen), 40, CornerCurve::Continuous},
        {Rect(-0.25, 0.5, 200.5, 299.25), 55, CornerCurve::Continuous},
        {Rect(10.25, 0, 179.5, 300), 30, CornerCurve::Circular},
        {Rect(0, 0, 200, 300), 100, CornerCurve::Continuous},
    };
    const Rect boxes[] = {Rect(-10.25, -8.5, 80.75, 90.125), Rect(150.5, 250.25, 70, 70), Rect(-5.125, 120.375, 220.5, 30.75),
                          Rect(40.625, 60.5, 110.25, 170.875)};
    for (const Case& c : cases) {
        auto shape = ui::make<Layer>();
        shape->setFrame(c.frame);
        shape->setCornerRadius(c.radius);
        shape->setCornerCurve(c.curve);
        shape->setMasksToBounds(true);
        root->addSublayer(shape);
        const auto removeShape = qScopeGuard([&] { shape->removeFromSuperlayer(); });
        QImage expected = blankScreen();
        QPainter painter(&expected);
        underShapeClip(painter, *shape);
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            auto box = ui::make<Layer>();
            box->setFrame(boxes[i]);
            const Color color(0.2 * double(i), 0.9 - 0.2 * double(i), 0.5, 1);
            box->setBackgroundColor(color);
            box->setCornerRadius(i % 2 ? 12 : 0);
            box->setOpacity(i == 3 ? 0.625 : 1);
            shape->addSublayer(box);
            painter.save();
            painter.translate(boxes[i].x(), boxes[i].y());
            painter.setOpacity(box->opacity());
            if (i % 2) painter.fillPath(layerShapePath(*box), color.toQt());
            else painter.fillRect(QRectF(QPointF(), boxes[i].size.toQt()), color.toQt());
            painter.restore();
        }
        painter.end();
        renderer.invalidate();
        render();
        EXPECT_EQ(renderer.frame(), expected) << c.frame.x() << " " << c.radius;
    }
}

// A card of the glass kind: a rounded plate that clips, over it layers of its very shape (a translucent fill, a
// picture that clips itself) and a box well inside, beside a layer that paints nothing. Those are painted without the plate's clip, their own
// shape cutting them alike, and the card comes out as one painter paints it under the shape's clip, band by
// band and in one pass alike: cut twice, its edges would come out thinner by tens of shades.
TEST_F(FrameRendererTest, LayersOfAClippingShapesOwnShapePaintWhatTheShapeClipPaints) {
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qPremultiply(qRgba(4 * x, 200 - 5 * y, 90, 90 + 2 * x)));
    for (const Rect& frame : {Rect(10, 40, 180, 120), Rect(10.25, 40.5, 179.5, 120.25)}) {
        SCOPED_TRACE(frame.x());
        auto shape = ui::make<Layer>();
        shape->setFrame(frame);
        shape->setCornerRadius(30);
        shape->setCornerCurve(CornerCurve::Continuous);
        shape->setMasksToBounds(true);
        root->addSublayer(shape);
        const auto removeShape = qScopeGuard([&] { shape->removeFromSuperlayer(); });
        const Rect own(Point{}, frame.size);
        const auto sameShape = [&] {
            auto layer = ui::make<Layer>();
            layer->setFrame(own);
            layer->setCornerRadius(30);
            layer->setCornerCurve(CornerCurve::Continuous);
            shape->addSublayer(layer);
            return layer;
        };
        const Color tint(0.9, 0.3, 0.6, 0.55);
        sameShape()->setBackgroundColor(tint);
        const auto framed = sameShape();
        framed->setContents(picture);
        framed->setMasksToBounds(true);
        // The box stands in a layer of content beside one that paints nothing across the rounded top.
        auto content = ui::make<Layer>();
        content->setFrame(own);
        auto spacer = ui::make<Layer>();
        spacer->setFrame(Rect(0, 0, frame.width(), 50));
        content->addSublayer(spacer);
        auto inside = ui::make<Layer>();
        inside->setFrame(Rect(40, 30, 100, 50));
        inside->setBackgroundColor(Color(0.1, 0.2, 0.8, 1));
        content->addSublayer(inside);
        shape->addSublayer(content);

        QImage expected = blankScreen();
        {
            QPainter painter(&expected);
            underShapeClip(painter, *shape);
            painter.fillRect(own.toQt(), tint.toQt());
            painter.drawImage(own.toQt(), picture);
            painter.fillRect(QRectF(40, 30, 100, 50), Color(0.1, 0.2, 0.8, 1).toQt());
        }
        renderer.invalidate();
        render();
        // At a part of a pixel, the picture's own smoothed edge meets the shape's on the two side columns.
        const bool whole = frame.x() == std::floor(frame.x());
        EXPECT_LE(pixelsApart(renderer.frame(), expected, 2), whole ? 0 : 2 * 241);
        EXPECT_LE(largestShadeDifference(renderer.frame(), expected), whole ? 1 : 24);
        EXPECT_EQ(renderer.frame(), fresh());
    }
}

// A tall rounded plate with some of its corners rounded, upright or scaled about its centre, over boxes it
// clips: every band, through the corners as between them, paints what the whole shape painted in one pass paints.
TEST_F(FrameRendererTest, BandsOfARoundedPlatePaintWhatTheWholeShapePaintsInOnePass) {
    struct Case {
        const char* name;
        Rect frame;
        double radius;
        CornerCurve curve;
        unsigned corners;
        double scaleX, scaleY;
    };
    const Case cases[] = {
        {"all corners", Rect(0, 0, 200, 300), 40, CornerCurve::Continuous, AllCorners, 1, 1},
        {"top corners", Rect(10.25, 20.5, 179.5, 250.75), 30, CornerCurve::Circular, MinXMinYCorner | MaxXMinYCorner, 1, 1},
        {"bottom corners", Rect(5.5, 3.25, 190, 290.5), 45, CornerCurve::Continuous, MinXMaxYCorner | MaxXMaxYCorner, 1, 1},
        {"one corner", Rect(20.125, 40.375, 150.5, 230.25), 28, CornerCurve::Continuous, MaxXMaxYCorner, 1, 1},
        {"diagonal corners", Rect(8.75, 6.5, 182.5, 287.25), 35, CornerCurve::Continuous, MinXMinYCorner | MaxXMaxYCorner, 1, 1},
        {"short", Rect(30.5, 100.25, 140, 70.5), 20, CornerCurve::Continuous, AllCorners, 1, 1},
        {"scaled", Rect(12.5, 14.25, 175, 270.5), 32, CornerCurve::Continuous, AllCorners, 0.9375, 1.0625},
    };
    const Rect boxes[] = {Rect(-10.25, 40.5, 80.75, 90.125), Rect(120.5, 200.25, 70, 90), Rect(-5.125, 120.375, 220.5, 30.75)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plate = ui::make<Layer>();
        plate->setBounds(Rect(Point{}, c.frame.size));
        plate->setPosition(Point{c.frame.midX(), c.frame.midY()});
        plate->setTransform(Transform3D::scale(c.scaleX, c.scaleY, 1));
        plate->setCornerRadius(c.radius);
        plate->setCornerCurve(c.curve);
        plate->setMaskedCorners(c.corners);
        plate->setBackgroundColor(Color(0.95, 0.75, 0.3));
        plate->setMasksToBounds(true);
        root->addSublayer(plate);
        const auto removePlate = qScopeGuard([&] { plate->removeFromSuperlayer(); });
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            auto box = ui::make<Layer>();
            box->setFrame(boxes[i]);
            box->setBackgroundColor(Color(0.3 * double(i), 0.9 - 0.3 * double(i), 0.5, 1));
            plate->addSublayer(box);
        }
        renderer.invalidate();
        render();
        const QImage inOnePass = Renderer::snapshot(*root, scale).convertToFormat(renderer.frame().format());
        EXPECT_EQ(largestShadeDifference(renderer.frame(), inOnePass), 0);
    }
}

// A list of labelled rows in a clipping layer under a header that covers its top.
class ScrolledListTest : public FrameRendererTest {
protected:
    ScrolledListTest() { build(); }
    // A new list and header on the root, and a renderer that keeps nothing from before.
    void build() {
        for (const auto& layer : std::vector(root->sublayers())) layer->removeFromSuperlayer();
        list = ui::make<Layer>();
        header = ui::make<Layer>();
        rows.clear();
        renderer.invalidate();
        list->setFrame(Rect(0, 40, 200, 260));
        list->setMasksToBounds(true);
        list->setBackgroundColor(Color(0.9, 0.9, 0.95));
        root->addSublayer(list);
        for (int i = 0; i < 30; ++i) {
            auto row = ui::make<Layer>();
            row->setFrame(Rect(8, 4 + i * 30, 184, 26));
            row->setBackgroundColor(Color::hsb(i / 30.0, 0.5, 0.9));
            row->setCornerRadius(6);
            auto label = ui::make<TextLayer>();
            label->setFrame(Rect(6, 4, 170, 18));
            label->setString(QStringLiteral("Row %1, a little text").arg(i));
            label->setFontSize(13);
            label->setForegroundColor(Color::black());
            row->addSublayer(label);
            list->addSublayer(row);
            rows.push_back(row);
        }
        header->setFrame(Rect(0, 0, 200, 60));
        header->setBackgroundColor(Color(0.2, 0.3, 0.8, 0.6));
        root->addSublayer(header);
    }
    void scrollTo(double y) { list->setBounds(Rect(0, y, 200, 260)); }
    // The rows in one container, the list's only sublayer, as a frame before any move.
    void moveRowsIntoAContainer() {
        auto container = ui::make<Layer>();
        container->setFrame(Rect(0, 0, 200, 1000));
        for (const auto& row : rows) container->addSublayer(row);
        list->addSublayer(container);
        render();
    }
    // Frame rows (whole width) from one point to another down the screen.
    static QRect rowsBetween(double top, double bottom) {
        return QRect(0, int(std::floor(top * scale)), int(screen.width * scale), int(std::ceil((bottom - top) * scale)));
    }
    QRegion repainted() const {
        QRegion all;
        for (const QRect& r : renderer.repainted()) all |= r;
        return all;
    }
    // Whether the last frame took pixels along from the one before instead of painting them.
    bool carried() const { return !(damage() - repainted()).isEmpty(); }

    std::shared_ptr<Layer> list, header, bar;
    std::vector<std::shared_ptr<Layer>> rows;
};

TEST_F(ScrolledListTest, AShiftedFramePaintsWhatAFreshFramePaints) {
    struct Case {
        const char* name;
        std::function<void(int frame)> step;
        bool carried;
    };
    const std::vector<Case> cases = {
        {"scrolled down by whole pixels", [this](int frame) { scrollTo(7.5 * frame); }, true},
        {"scrolled back up", [this](int frame) { scrollTo(100 - 11 * frame); }, true},
        {"scrolled by half a pixel", [this](int frame) { scrollTo(0.25 * frame); }, false},
        {"scrolled by more rows than a worker's share, down, up and down", [this](int frame) {
             scrollTo(frame == 2 ? 10.0 : 60.0 * frame);
         }, true},
        {"a row changing while it scrolls", [this](int frame) {
             scrollTo(5.0 * frame);
             rows[3]->setBackgroundColor(Color::hsb(0.1 * frame, 1, 1));
             rows[5]->setFrame(Rect(8 + frame, 4 + 5 * 30, 184, 26));
         }, true},
        {"rows coming and going while it scrolls", [this](int frame) {
             scrollTo(6.0 * frame);
             rows[frame]->removeFromSuperlayer();
             auto extra = ui::make<Layer>();
             extra->setFrame(Rect(20, 100 + 20 * frame, 60, 60));
             extra->setBackgroundColor(Color(0, 0.6, 0));
             list->addSublayer(extra);
         }, true},
        {"a layer over the list coming and another going while it scrolls", [this](int frame) {
             scrollTo(5.0 * frame);
             for (const auto& layer : std::vector(root->sublayers()))
                 if (layer != list && layer != header) layer->removeFromSuperlayer();
             auto badge = ui::make<Layer>();
             badge->setFrame(Rect(150, 200 + 10 * frame, 30, 30));
             badge->setBackgroundColor(Color(1, 0.2, 0.2));
             root->addSublayer(badge);
         }, false},
        {"a clear list over the root's fill", [this](int frame) {
             if (frame == 1) {
                 list->setBackgroundColor(Color::clear());
                 render();
             }
             scrollTo(4.5 * frame);
         }, true},
        {"a clear list over a gradient", [this](int frame) {
             if (frame == 1) {
                 auto gradient = ui::make<GradientLayer>();
                 gradient->setFrame(Rect(0, 0, 200, 300));
                 gradient->setColors({Color(1, 0.8, 0.2), Color(0.2, 0.4, 1)});
                 root->insertSublayer(gradient, 0);
                 list->setBackgroundColor(Color::clear());
                 render();
             }
             scrollTo(8.0 * frame);
         }, false},
        {"a list filling a frame only partly on whole pixels", [this](int frame) {
             list->setFrame(Rect(0, 40.25, 200, 260));
             scrollTo(5.0 * frame);
         }, false},
        {"a container that only moves inside its clip", [this](int frame) {
             if (frame == 1) moveRowsIntoAContainer();
             list->sublayers().front()->setPosition(Point{100, 500 - 9.0 * frame});
         }, true},
        {"a container that moves sideways", [this](int frame) {
             if (frame == 1) moveRowsIntoAContainer();
             list->sublayers().front()->setPosition(Point{100 - 3.0 * frame, 500});
         }, false},
        {"a scroll bar that stays put", [this](int frame) {
             if (frame == 1) {
                 bar = ui::make<Layer>();
                 bar->setBackgroundColor(Color(0, 0, 0, 0.5));
                 list->addSublayer(bar);
             }
             scrollTo(10.0 * frame);
             bar->setFrame(Rect(194, 10.0 * frame + 20 + frame, 4, 40));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        render();
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(frame);
            c.step(frame);
            render();
            EXPECT_EQ(carried(), c.carried);
            EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);
        }
    }
}

TEST_F(ScrolledListTest, AShiftPaintsOnlyTheNewRowsAndWhatLiesOverTheList) {
    render();
    scrollTo(10);
    render();
    ASSERT_TRUE(carried());
    // The header and its pixel of antialiasing; the 20 pixels the list scrolled into view at its bottom.
    const QRegion expected = QRegion(tilesAround(rowsBetween(0, 60.5))) | tilesAround(rowsBetween(290, 300));
    EXPECT_TRUE((repainted() - expected).isEmpty());
    EXPECT_TRUE(covers(repainted(), rowsBetween(290, 300)));
    EXPECT_TRUE(covers(repainted(), rowsBetween(40, 60)));
    // The hosts are told the list's pixels moved.
    EXPECT_TRUE(covers(damage(), rowsBetween(40, 300)));
    EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);

    // A row changing besides the move is painted again where it was carried to and where it is.
    rows[6]->setBackgroundColor(Color(1, 0, 0));
    scrollTo(15);
    render();
    ASSERT_TRUE(carried());
    const QRect row6 = rowsBetween(40 + 4 + 6 * 30 - 15, 40 + 30 + 6 * 30 - 15);
    EXPECT_TRUE(covers(repainted(), row6));
    EXPECT_TRUE((repainted() - expected - tilesAround(row6.adjusted(0, -12, 0, 12))).isEmpty());
    EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);

    // Under an opaque bar over the list's bottom nothing is carried or painted: the rows come into view
    // above it, and beside its rounded top corners, which reach 10 points down at most.
    auto bar = addBox(Rect(-10, 240, 220, 70), Color(0.8, 0.8, 0.8));
    bar->setCornerRadius(5);
    bar->setMaskedCorners(MinXMinYCorner | MaxXMinYCorner);
    auto key = ui::make<Layer>();
    key->setFrame(Rect(20, 10, 40, 40));
    key->setBackgroundColor(Color(1, 1, 1, 0.5));
    bar->addSublayer(key);
    render();
    scrollTo(25);
    render();
    ASSERT_TRUE(carried());
    // The corners' rows, also where they were carried to, and the bar's pixel of antialiasing above it.
    EXPECT_TRUE((repainted() - tilesAround(rowsBetween(0, 60.5)) - tilesAround(rowsBetween(219.5, 250))).isEmpty());
    EXPECT_TRUE(covers(repainted(), rowsBetween(240, 250)));
    EXPECT_FALSE(damage().intersects(QRegion(rowsBetween(250, 300)) - tilesAround(rowsBetween(240, 250))));
    EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);
}

// The list and its header inside a screen-sized group, a faded or masked one, whose picture is made apart and laid over
// the root: what scrolls in the list is carried inside the group's picture, each row painted once and then moved.
TEST_F(ScrolledListTest, AListScrolledInsideAGroupIsCarriedInItsPictureAndPaintsWhatAFreshFramePaints) {
    struct Case {
        const char* name;
        std::function<void(Layer& group)> look;
        std::function<void(int frame)> step;
        bool carried;
    };
    const auto fadeMask = [](Layer& group) {
        auto fade = ui::make<GradientLayer>();
        fade->setFrame(group.bounds());
        fade->setColors({Color(0, 0, 0, 0.2), Color::black(), Color::black(), Color(0, 0, 0, 0.4)});
        fade->setLocations({0, 0.1, 0.9, 1});
        group.setMask(fade);
    };
    const auto faded = [](Layer& group) { group.setOpacity(0.7); };
    const std::vector<Case> cases = {
        {"masked, scrolled down by whole pixels", fadeMask, [this](int frame) { scrollTo(7.5 * frame); }, true},
        {"masked, scrolled back up", fadeMask, [this](int frame) { scrollTo(100 - 11 * frame); }, true},
        {"faded, scrolled down by whole pixels", faded, [this](int frame) { scrollTo(6.0 * frame); }, true},
        {"masked, a row changing while it scrolls", fadeMask, [this](int frame) {
             scrollTo(5.0 * frame);
             rows[3]->setBackgroundColor(Color::hsb(0.1 * frame, 1, 1));
             rows[5]->setFrame(Rect(8 + frame, 4 + 5 * 30, 184, 26));
         }, true},
        {"masked, rows coming and going while it scrolls", fadeMask, [this](int frame) {
             scrollTo(6.0 * frame);
             rows[std::size_t(frame)]->removeFromSuperlayer();
             auto extra = ui::make<Layer>();
             extra->setFrame(Rect(20, 100 + 20 * frame, 60, 60));
             extra->setBackgroundColor(Color(0, 0.6, 0));
             list->addSublayer(extra);
         }, true},
        {"masked, the header changing while it scrolls", fadeMask, [this](int frame) {
             scrollTo(4.5 * frame);
             header->setBackgroundColor(Color(0.2, 0.3, 0.2 * frame, 0.6));
         }, true},
        {"masked, a clear list", fadeMask, [this](int frame) {
             if (frame == 1) {
                 list->setBackgroundColor(Color::clear());
                 render();
             }
             scrollTo(8.0 * frame);
         }, true},
        {"masked, the mask moving while it scrolls", fadeMask, [this](int frame) {
             scrollTo(6.0 * frame);
             list->superlayer()->mask()->setFrame(Rect(0, 3.0 * frame, 200, 300));
         }, false},
        {"masked, scrolled by half a pixel", fadeMask, [this](int frame) { scrollTo(0.25 * frame); }, false},
        {"masked, the list sliding sideways", fadeMask, [this](int frame) { list->setFrame(Rect(3.0 * frame, 40, 200, 260)); }, false},
    };
    const int groupRows = int(screen.height * scale);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        auto group = ui::make<Layer>();
        group->setFrame(Rect(Point{}, screen));
        for (const auto& layer : {list, header}) group->addSublayer(layer);
        c.look(*group);
        root->addSublayer(group);
        render();
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(frame);
            c.step(frame);
            const qint64 before = renderer.groupRowsPainted();
            render();
            const qint64 painted = renderer.groupRowsPainted() - before;
            // The rows the scroll brings into view, the header over the list, the mask's fading rows and a change
            // within: far from all.
            if (c.carried) EXPECT_LE(painted, groupRows * 2 / 3);
            else EXPECT_EQ(painted, groupRows);
            EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);
        }
    }
}

// The shape of a conversation under a blurred header band: a full-screen backdrop beneath everything over
// a still picture, the scrolled list, a header backdrop over the list's top, and shadowed glass buttons
// over the header, each holding a backdrop of its own.
class BandOverAListTest : public ScrolledListTest {
protected:
    BandOverAListTest() {
        picture = ui::make<GradientLayer>();
        picture->setFrame(Rect(0, 0, 200, 300));
        picture->setColors({Color(1, 0.8, 0.2), Color(0.2, 0.4, 1)});
        root->insertSublayer(picture, 0);
        beneathAll = ui::make<Layer>();
        beneathAll->setFrame(Rect(0, 0, 200, 300));
        beneathAll->setBackdropEffect(std::make_shared<ReducedBackdrop>(true));
        root->insertSublayer(beneathAll, 1);
        header->setBackdropEffect(std::make_shared<ReducedBackdrop>(true));
        left = addGlass(Rect(10, 10, 40, 40));
        right = addGlass(Rect(150, 10, 40, 40));
        renderer.invalidate();
    }
    std::shared_ptr<Layer> addGlass(const Rect& frame) {
        auto button = ui::make<Layer>();
        button->setFrame(frame);
        button->setShadowOpacity(0.4);
        button->setShadowRadius(4);
        auto glass = ui::make<Layer>();
        glass->setFrame(Rect(Point{}, frame.size));
        glass->setCornerRadius(frame.size.width / 2);
        glass->setMasksToBounds(true);
        glass->setBackdropEffect(std::make_shared<AverageBackdrop>());
        button->addSublayer(glass);
        auto symbol = ui::make<Layer>();
        symbol->setFrame(Rect(12, 12, 16, 16));
        symbol->setBackgroundColor(Color(0.1, 0.1, 0.1));
        button->addSublayer(symbol);
        root->addSublayer(button);
        return button;
    }
    int phases() const {
        return captureRenderTree(*root, foundation::Clock::shared().now(), Transform3D::scale(scale, scale), QRect(0, 0, 400, 600), nullptr)
            .phaseCount;
    }

    std::shared_ptr<GradientLayer> picture;
    std::shared_ptr<Layer> beneathAll, left, right;
};

TEST_F(BandOverAListTest, GlassButtonsReadingApartShareAPhaseAndOneOverAnotherWaits) {
    // The ground, the list over the backdrop beneath all, the header, and both buttons.
    EXPECT_EQ(phases(), 4);
    // A third button over the left one's shadow reads what the left one paints.
    addGlass(Rect(30, 30, 40, 40));
    EXPECT_EQ(phases(), 5);
}

TEST_F(BandOverAListTest, FramesPaintWhatAFreshFramePaintsAndPhasesThatReadNothingGoWithTheOneBefore) {
    struct Case {
        const char* name;
        std::function<void(int frame)> step;
        // Phases painted in the frames after the first: the backdrop beneath all reads nothing when its
        // answer is kept, and goes with the ground.
        int passes;
        std::function<void()> setUp = [] {};
    };
    const std::vector<Case> cases = {
        {"the list scrolls", [this](int frame) { scrollTo(6.0 * frame); }, 3},
        {"the list scrolls and a button moves", [this](int frame) {
             scrollTo(5.0 * frame);
             right->setPosition(Point{170 - 3.0 * frame, 30});
         }, 3},
        {"the list scrolls by half a pixel", [this](int frame) { scrollTo(0.25 * frame); }, 3},
        {"the picture beneath all changes", [this](int frame) {
             scrollTo(4.0 * frame);
             picture->setColors({Color(1, 0.8 - 0.2 * frame, 0.2), Color(0.2, 0.4, 1)});
         }, 4},
        {"a third button over the left one", [this](int frame) { scrollTo(3.0 * frame); }, 4, [this] { addGlass(Rect(30, 30, 40, 40)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& layer : std::vector(root->sublayers()))
            if (layer != picture && layer != beneathAll && layer != list && layer != header && layer != left && layer != right)
                layer->removeFromSuperlayer();
        scrollTo(0);
        right->setPosition(Point{170, 30});
        picture->setColors({Color(1, 0.8, 0.2), Color(0.2, 0.4, 1)});
        c.setUp();
        renderer.invalidate();
        render();
        EXPECT_EQ(renderer.passes(), phases());
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(frame);
            c.step(frame);
            render();
            EXPECT_EQ(renderer.passes(), c.passes);
            EXPECT_EQ(largestShadeDifference(renderer.frame(), fresh()), 0);
        }
    }
}

}  // namespace
}  // namespace ui
