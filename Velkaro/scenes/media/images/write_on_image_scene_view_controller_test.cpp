#include "Velkaro/scenes/media/images/write_on_image_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/draw_view.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/imaging/colour_levels.h"
#include "platform/imaging/round_pen_fill.h"
#include "platform/ui/layers/make.h"
#include "testsupport/test_images.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velkaro {
namespace {

using namespace velkaro::testing;

const QColor paper(250, 250, 250), ink(220, 20, 20);

class WriteOnImageTest : public ::testing::Test {
protected:
    void SetUp() override { WriteOnImageSceneViewController::registerScreen(); }

    // The authoring side's defaults: a double tap ends the step, a two-finger double tap erases.
    std::shared_ptr<Cue> writeOnCue(const QString& label) {
        return pictures.cue("WriteOnImage", label,
                            {setting("Background Image", imageFile(pictures.write("paper.png", 50, 100, paper))),
                             setting("Brush Color", colorValue(ink.redF(), ink.greenF(), ink.blueF())),
                             setting("Brush Size", number(10, 100)), setting("Number of taps to advance", number(2)),
                             setting("Number of fingers to tap to advance", number(1)), setting("Number of taps to erase", number(2)),
                             setting("Number of fingers to erase", number(2))});
    }
    static bool inked(ScreenStage& stage, double x, double y, const QColor& color = ink) { return near(colorAt(stage.render(), x, y), color, 40); }
    // The point of the drawing at (x, y) of a full-screen page, where the screen shows it now.
    static ui::Point shownAt(ScreenStage& stage, double x, double y) {
        const ui::Size page = stage.shown<WriteOnImageSceneViewController>()->drawView->frame().size, full = stage.window()->bounds().size;
        return {x * page.width / full.width, y * page.height / full.height};
    }

    MediaTestPictures pictures;
};

TEST_F(WriteOnImageTest, AFingerDrawsItsStrokeInTheBrushColourAndWidthOnAFreshPage) {
    forEachArrival([&](const QString& label) { return writeOnCue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       EXPECT_FALSE(inked(stage, 175, 300));
                       stage.fingers().pan({100, 300}, {250, 300}, 0.3);
                       stage.pump(0.5);
                       EXPECT_TRUE(inked(stage, 175, 300));
                       EXPECT_TRUE(inked(stage, 175, 304));
                       EXPECT_FALSE(inked(stage, 175, 310));
                       EXPECT_FALSE(inked(stage, 175, 200));
                   });
}

TEST_F(WriteOnImageTest, TwoFingersDrawNothingAndATwoFingerDoubleTapErases) {
    ScreenStage stage({writeOnCue("one"), makeCue("Instructions", "after")});
    stage.start();
    stage.fingers().pan({100, 400}, {250, 400}, 0.3, 10, 2);
    stage.pump(0.5);
    EXPECT_FALSE(inked(stage, 175, 400));
    stage.fingers().pan({100, 300}, {250, 300}, 0.3);
    stage.pump(0.5);
    ASSERT_TRUE(inked(stage, 175, 300));
    stage.fingers().tap({200, 600}, 2, 2);
    stage.pump(0.5);
    EXPECT_FALSE(inked(stage, 175, 300));
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
    stage.fingers().tap({200, 600}, 2, 1);
    stage.pump(0.5);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

TEST_F(WriteOnImageTest, TheFinishedStrokesShowUnderTheOneInProgressAndAfterIt) {
    ScreenStage stage({writeOnCue("one")});
    stage.start();
    stage.fingers().pan({100, 300}, {250, 300}, 0.3);
    stage.pump(0.5);
    const int finger = stage.fingers().down({100, 400});
    for (int step = 1; step <= 10; ++step) {
        stage.fingers().wait(0.03);
        stage.fingers().move(finger, {100 + 15.0 * step, 400});
    }
    EXPECT_TRUE(inked(stage, 175, 300));
    EXPECT_TRUE(inked(stage, 175, 400));
    EXPECT_FALSE(inked(stage, 175, 350));
    stage.fingers().up(finger, {250, 400});
    stage.pump(0.5);
    EXPECT_TRUE(inked(stage, 175, 300));
    EXPECT_TRUE(inked(stage, 175, 400));
    // Erased while a finger is down, nothing of either stays.
    const int again = stage.fingers().down({100, 500});
    stage.fingers().wait(0.03);
    stage.fingers().move(again, {250, 500});
    ASSERT_TRUE(inked(stage, 175, 500));
    stage.shown<WriteOnImageSceneViewController>()->drawView->clear();
    EXPECT_FALSE(inked(stage, 175, 300));
    EXPECT_FALSE(inked(stage, 175, 500));
    stage.fingers().up(again, {250, 500});
}

// A finished stroke is drawn again in the brush and at the size of the next redraw.
TEST_F(WriteOnImageTest, AFinishedStrokeFollowsTheBrushAndTheSize) {
    const QColor blue(20, 40, 230);
    struct Case {
        const char* name;
        std::function<void(WriteOnImageSceneViewController&)> change;
        QColor color;
        double halfWidth;  // of the stroke as shown, in points
    };
    const Case cases[] = {
        {"brush colour", [&](WriteOnImageSceneViewController& screen) { screen.drawView->brushColor = ui::Color::fromQt(blue); }, blue, 5},
        {"brush size", [](WriteOnImageSceneViewController& screen) { screen.drawView->brushSize = 24; }, ink, 12},
        {"size", [](WriteOnImageSceneViewController& screen) {
             const ui::Rect page = screen.scrollWrapView->frame();
             screen.scrollWrapView->setFrame({page.origin, {page.width() / 2, page.height() / 2}});
         }, ink, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({writeOnCue("one")});
        stage.start();
        stage.fingers().pan({120, 420}, {270, 420}, 0.3);
        stage.pump(0.5);
        ASSERT_TRUE(inked(stage, 195, 420));
        const auto screen = stage.shown<WriteOnImageSceneViewController>();
        c.change(*screen);
        stage.window()->layoutIfNeeded();
        // The next stroke, far from the first, redraws the drawing.
        stage.fingers().pan({100, 700}, {250, 700}, 0.3);
        stage.pump(0.5);
        const ui::Point middle = shownAt(stage, 195, 420);
        EXPECT_TRUE(inked(stage, middle.x, middle.y, c.color));
        EXPECT_TRUE(inked(stage, middle.x, middle.y + c.halfWidth - 2, c.color));
        EXPECT_FALSE(inked(stage, middle.x, middle.y + c.halfWidth + 3, c.color));
        if (std::abs(middle.y - 420) > 20) {
            EXPECT_FALSE(inked(stage, 195, 420, c.color));
        }
    }
}

// A brush changed with no stroke drawn after: the strokes as they stand are drawn again in it, as wide as it is.
TEST_F(WriteOnImageTest, AChangedBrushAloneRedrawsTheFinishedStrokes) {
    const QColor blue(20, 40, 230);
    ScreenStage stage({writeOnCue("one")});
    stage.start();
    stage.fingers().pan({120, 420}, {270, 420}, 0.3);
    stage.pump(0.5);
    const auto screen = stage.shown<WriteOnImageSceneViewController>();
    screen->drawView->brushSize = 24;
    stage.pump(0.1);
    EXPECT_TRUE(inked(stage, 195, 430));
    EXPECT_FALSE(inked(stage, 195, 435));
    screen->drawView->brushColor = ui::Color::fromQt(blue);
    stage.pump(0.1);
    EXPECT_TRUE(inked(stage, 195, 430, blue));
}

// The finished strokes' pixels are kept between frames: moved by whole points or by part of a pixel,
// or made smaller, the drawing shows them as a drawing made afresh where it lies now.
TEST_F(WriteOnImageTest, KeptStrokesShowAsFreshOnesWhereverTheDrawingMoves) {
    const struct {
        const char* name;
        ui::Point moved;
        double scale;
    } cases[] = {
        {"whole points", {0, 40}, 1},
        {"part of a pixel", {0.3, 40.2}, 1},
        {"a tenth of a point across", {0.1, 0}, 1},
        {"smaller", {0, 0}, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({writeOnCue("one")});
        stage.start();
        stage.fingers().pan({100, 300}, {250, 300}, 0.3);
        stage.pump(0.5);
        ASSERT_TRUE(inked(stage, 175, 300));
        const auto screen = stage.shown<WriteOnImageSceneViewController>();
        const ui::Rect page = screen->scrollWrapView->frame();
        screen->scrollWrapView->setFrame({{page.x() + c.moved.x, page.y() + c.moved.y}, {page.width() * c.scale, page.height() * c.scale}});
        stage.window()->layoutIfNeeded();
        const QImage kept = stage.render().copy();
        // A brush changed and changed back draws the strokes anew.
        const ui::Color brush = screen->drawView->brushColor;
        screen->drawView->brushColor = ui::Color::fromQt(QColor(20, 40, 230));
        stage.render();
        screen->drawView->brushColor = brush;
        EXPECT_TRUE(kept == stage.render());
        const ui::Point middle = shownAt(stage, 175, 300);
        EXPECT_TRUE(inked(stage, middle.x + c.moved.x, middle.y + c.moved.y));
    }
}

// The view's finished strokes as it draws them straight onto a painter, without its kept pixels: a
// clipped painter is drawn on directly.
QImage paintedDirectly(DrawView& view, const QTransform& device, const QRect& area) {
    QImage painted(area.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(painted.rect());
    painter.setTransform(device);
    view.draw(painter, view.bounds());
    painter.end();
    return painted;
}

// The kept pixels are painted in bands of rows side by side: strokes crossing many bands or ending by a band's edge, at sub-pixel places
// and in a see-through brush, come out as the same strokes filled in one piece, and as the painter's own strokes but on their rims.
TEST(DrawViewTest, StrokesKeptInBandsAreTheStrokesPaintedInOnePiece) {
    const auto view = ui::make<DrawView>();
    const ui::Size size{393, 852};
    view->setFrame({{0, 0}, size});
    view->brushSize = 7;
    const QColor color(30, 90, 200, 160);
    view->brushColor = ui::Color::fromQt(color);
    for (int stroke = 0; stroke < 60; ++stroke) {
        auto draw = std::make_shared<DrawView::Draw>();
        ui::Point last{0.013 * stroke, 0};
        for (int line = 1; line <= 40; ++line) {
            const ui::Point next{0.013 * stroke + 0.2 * std::sin(line * 0.37 + stroke), line / 40.0};
            draw->lines.push_back({last, next});
            last = next;
        }
        view->draws.push_back(std::move(draw));
    }
    // Short strokes a few pixels apart down the page, so that some end just short of a band's edge.
    for (int stroke = 0; stroke < 400; ++stroke) {
        auto draw = std::make_shared<DrawView::Draw>();
        const double y = stroke / 400.0 + 0.0007;
        draw->lines.push_back({{0.8, y}, {0.85, y + 0.0004}});
        draw->lines.push_back({{0.85, y + 0.0004}, {0.9, y}});
        view->draws.push_back(std::move(draw));
    }
    const QTransform device = QTransform::fromScale(3, 3) * QTransform::fromTranslate(0.4, 0.7);
    const QRect area(0, 0, 1179, 2557);
    const QImage banded = view->keptDrawing(*view->layer(), device, area);
    ASSERT_EQ(banded.size(), area.size());

    QImage whole(area.size(), imaging::levelsFormat);
    imaging::setLevelsColour(whole, color.rgba());
    whole.fill(0u);
    {
        imaging::RoundPenFill fill(whole, 0);
        for (const auto& draw : view->draws) {
            std::vector<QLineF> segments;
            for (const DrawView::Line& line : draw->lines) {
                segments.emplace_back(device.map(QPointF(line.startPoint.x * size.width, line.startPoint.y * size.height)),
                                      device.map(QPointF(line.endPoint.x * size.width, line.endPoint.y * size.height)));
            }
            fill.fill(segments, 7 * device.m11(), color.alpha());
        }
    }
    EXPECT_TRUE(banded == whole);
    EXPECT_NE(banded.pixel(600, 1278), 0u) << "ink across the middle";

    // The painter's own strokes differ on the rims alone, by what the filler's own tests allow.
    const QImage painted = paintedDirectly(*view, device, area);
    const QImage shown = banded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_LE(testsupport::largestChannelDifference(shown, painted), 64);
    EXPECT_LE(testsupport::meanDifferenceWhereDifferent(shown, painted), 12);
}

// A pen under a pixel wide is a hairline of the painter's own kind: its kept pixels are the painter's
// strokes in one piece.
TEST(DrawViewTest, KeptHairlinesAreThePaintersOwn) {
    const auto view = ui::make<DrawView>();
    view->setFrame({{0, 0}, {100, 80}});
    view->brushSize = 0.3;
    const QColor color(200, 30, 60);
    view->brushColor = ui::Color::fromQt(color);
    QImage painted(300, 240, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromScale(3, 3));
    painter.setPen(QPen(color, 0.3, Qt::SolidLine, Qt::RoundCap));
    for (int stroke = 0; stroke < 5; ++stroke) {
        auto draw = std::make_shared<DrawView::Draw>();
        const QPointF points[] = {{10, 8 + 12.0 * stroke}, {50, 16 + 12.0 * stroke}, {90, 9.6 + 12.0 * stroke}};
        QPainterPath path;
        for (int line = 0; line < 2; ++line) {
            draw->lines.push_back({{points[line].x() / 100, points[line].y() / 80}, {points[line + 1].x() / 100, points[line + 1].y() / 80}});
            path.moveTo(points[line]);
            path.lineTo(points[line + 1]);
        }
        painter.drawPath(path);
        view->draws.push_back(std::move(draw));
    }
    painter.end();
    const QImage kept = view->keptDrawing(*view->layer(), QTransform::fromScale(3, 3), painted.rect());
    EXPECT_TRUE(kept == painted) << testsupport::largestChannelDifference(kept, painted);
    EXPECT_NE(painted.pixel(90, 36), 0u) << "ink on the first stroke";
}

}  // namespace
}  // namespace velkaro
