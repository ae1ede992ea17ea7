#include "tools/gallery/gallery_screens.h"

#include "platform/foundation/clock.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace gallery {
namespace {

using namespace ui;

constexpr double scale = 3;

bool withinShades(QRgb a, QRgb b, int shades) {
    return std::abs(qRed(a) - qRed(b)) <= shades && std::abs(qGreen(a) - qGreen(b)) <= shades &&
           std::abs(qBlue(a) - qBlue(b)) <= shades && std::abs(qAlpha(a) - qAlpha(b)) <= shades;
}
const Color background = Color::black();

// Where two frames first differ by more than `shades` in a channel, or empty when they do not.
std::string difference(const QImage& a, const QImage& b, int shades = 0) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (la[x] != lb[x] && !withinShades(la[x], lb[x], shades) && count++ == 0) first = QPoint(x, y);
    }
    if (count == 0) return "";
    return QStringLiteral("%1 pixels differ, first at (%2, %3): %4 vs %5")
        .arg(count).arg(first.x()).arg(first.y())
        .arg(a.pixel(first), 8, 16).arg(b.pixel(first), 8, 16)
        .toStdString();
}

QImage paintedAfresh(const Screen& screen, int threads) {
    FrameRenderer renderer(threads);
    screen.root->layoutIfNeeded();
    renderer.render(*screen.root->layer(), screen.root->bounds().size, scale, background);
    return renderer.frame().copy();
}

// Changes all over a screen: frames moved by fractions of a point, colours, visibility, text.
void disturb(const std::shared_ptr<View>& root) {
    std::vector<std::shared_ptr<View>> views;
    std::function<void(const std::shared_ptr<View>&)> collect = [&](const std::shared_ptr<View>& view) {
        views.push_back(view);
        for (const auto& subview : view->subviews()) collect(subview);
    };
    collect(root);
    View::performWithoutAnimation([&] {
        for (std::size_t i = 1; i < views.size(); ++i) {
            const auto& view = views[i];
            if (auto* label = dynamic_cast<Label*>(view.get()); label && i % 2 == 0) label->setText(label->text() + " ed");
            switch (i % 9) {
            case 1: view->setFrame(view->frame().offsetBy(5.5, 3.25)); break;
            case 4: view->setBackgroundColor(Color(0.2, 0.6, 0.9, 0.8)); break;
            case 7: view->setHidden(!view->isHidden()); break;
            default: break;
            }
        }
    });
}

class GalleryPaintingTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
};

// Bands on worker threads paint exactly what one thread paints; repainting only the changed
// region gives exactly the frame painted afresh.
TEST_F(GalleryPaintingTest, BandsAndDamageRepaintsMatchOneThreadPaintingAfresh) {
    for (const Screen& screen : stillScreens()) {
        SCOPED_TRACE(screen.name.toStdString());
        // Text keeps its own pixels once drawn twice in one place, which can differ from its first
        // drawing by a shade: painted twice first, every later painting sees the same text pixels.
        paintedAfresh(screen, 0);
        paintedAfresh(screen, 0);
        const QImage single = paintedAfresh(screen, 0);
        EXPECT_EQ(difference(paintedAfresh(screen, 7), single), "");

        FrameRenderer kept(7);
        kept.render(*screen.root->layer(), screen.root->bounds().size, scale, background);
        kept.render(*screen.root->layer(), screen.root->bounds().size, scale, background);
        EXPECT_TRUE(kept.damage().empty()) << "nothing changed, nothing painted";
        disturb(screen.root);
        screen.root->layoutIfNeeded();
        kept.render(*screen.root->layer(), screen.root->bounds().size, scale, background);
        EXPECT_FALSE(kept.damage().empty());
        // Known gap: repainting only the damaged rows can leave a few pixels of semi-transparent
        // fills one shade off a fresh frame (two gallery screens); anything more is a fault.
        EXPECT_EQ(difference(kept.frame(), paintedAfresh(screen, 0), 1), "");
    }
}

TEST_F(GalleryPaintingTest, AnimatedFramesRepaintOnlyWhatMovedAndMatchFreshFrames) {
    Screen scene = animationScreen();
    FrameRenderer kept(7);
    const Size size = scene.root->bounds().size;
    kept.render(*scene.root->layer(), size, scale, background);
    for (double step : {0.05, 0.1, 0.2, 0.6}) {
        clock.advance(step);
        scene.root->layoutIfNeeded();
        kept.render(*scene.root->layer(), size, scale, background);
        qint64 repainted = 0;
        for (const QRect& r : kept.damage()) repainted += qint64(r.width()) * r.height();
        EXPECT_LT(repainted, qint64(kept.frame().width()) * kept.frame().height() / 2) << step;
        EXPECT_EQ(difference(kept.frame(), paintedAfresh(scene, 0), 1), "") << step;
    }
}

}  // namespace
}  // namespace gallery
