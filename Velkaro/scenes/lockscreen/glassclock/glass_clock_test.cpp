/*
 * Checks the glass clock by what its update reports, the frames it hands to the placing callback
 * and the number of renders it asks for. Most tests use a counting renderer in place of real
 * drawing, so they can also make a render fail. A render's answer arrives only once the queues
 * have been turned, which lets a test act while a render is in flight. The layout tests at the end
 * check font size, tracking and the wallpaper's rectangle without a clock.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"

#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_layout.h"
#include "platform/foundation/main_loop_pump.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velkaro {
namespace {

// Two calls with one colour give equal pixels in two separate images, which the test for a new
// wallpaper of the same colour needs.
QImage solidWallpaper(QColor color) {
    QImage image(130, 280, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A scene that can be drawn, from which the tests change one part at a time. The label's centre,
// 40 + 155 = 195, is also the view's centre.
GlassClock::Scene lockScene() {
    return {.look = Appearance::os26,
            .shortTime = QStringLiteral("9:41"),
            .labelRect = QRectF(40, 120, 310, 90),
            .labelFont = ui::Font::systemFont(96, ui::FontWeight::Semibold),
            .wallpaper = solidWallpaper(QColor(30, 60, 200)),
            .viewBounds = QRectF(0, 0, 390, 844),
            .scale = 1};
}

// Counts renders and answers each with a canvas-sized picture (or nothing when told).
struct CountingRenderer {
    // The renderer is copied into the clock, so the count and the switch are shared: the test
    // reads and sets the same values the copy uses. They are atomic because renders run on a
    // worker.
    std::shared_ptr<std::atomic<int>> renders = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> fails = std::make_shared<std::atomic<bool>>(false);
    GlassClock::Renderer renderer() const {
        return [renders = renders, fails = fails](const QPainterPath&, const QImage&, const QRectF&, const QRectF& canvas, double scale,
                                                  const GlassDigitStyle&) {
            ++*renders;
            if (*fails) return QImage();
            // The picture is sized in pixels and then given the scale as its pixel ratio, so in
            // points it is as large as the canvas.
            QImage image((canvas.size() * scale).toSize(), QImage::Format_RGBA8888_Premultiplied);
            image.fill(Qt::white);
            image.setDevicePixelRatio(scale);
            return image;
        };
    }
};

// Held by shared pointer, as the clock's callback writes to it and may outlive the test's own use
// of it.
struct Placed {
    std::vector<QRectF> frames;
};

std::shared_ptr<GlassClock> makeClock(const CountingRenderer& counting, const std::shared_ptr<Placed>& placed) {
    return std::make_shared<GlassClock>([placed](const QRectF& frame) { placed->frames.push_back(frame); }, counting.renderer());
}

// Updates and waits for the completion.
bool updated(GlassClock& clock, const GlassClock::Scene& scene) {
    std::optional<bool> result;
    clock.update(scene, [&](bool shown) { result = shown; });
    // The completion may already have run inside update, or it may need the worker and the main
    // queue; turning the queues until idle covers both cases.
    foundation::turnUntilQueuesIdle();
    EXPECT_TRUE(result.has_value());
    // A completion that never came has already failed the test above and then counts as not shown.
    return result.value_or(false);
}

TEST(GlassClockTest, AnUnchangedClockIsNotDrawnAgainAndIsPlacedAgainAtOnce) {
    CountingRenderer counting;
    auto placed = std::make_shared<Placed>();
    auto clock = makeClock(counting, placed);
    const auto scene = lockScene();
    ASSERT_TRUE(updated(*clock, scene));
    ASSERT_EQ(placed->frames.size(), 1u);
    std::optional<bool> again;
    clock->update(scene, [&](bool shown) { again = shown; });
    EXPECT_EQ(again, std::optional(true));  // at once, not on the worker
    // One render but two frames: the second update places the kept picture again without drawing
    // it.
    EXPECT_EQ(*counting.renders, 1);
    EXPECT_EQ(placed->frames.size(), 2u);
}

// An update while the same clock is still being drawn waits for that render and learns its outcome, so a
// set-up never takes a clock in flight for one on show.
TEST(GlassClockTest, AnUpdateForTheClockInFlightWaitsForItsRender) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "render fails" : "render shows");
        CountingRenderer counting;
        *counting.fails = fails;
        auto placed = std::make_shared<Placed>();
        auto clock = makeClock(counting, placed);
        const auto scene = lockScene();
        std::optional<bool> first, second;
        clock->update(scene, [&](bool shown) { first = shown; });
        clock->update(scene, [&](bool shown) { second = shown; });
        EXPECT_FALSE(second.has_value());
        foundation::turnUntilQueuesIdle();
        ASSERT_TRUE(first.has_value() && second.has_value());
        EXPECT_EQ(first, std::optional(!fails));
        EXPECT_EQ(second, std::optional(!fails));
        // Both completions wait on one render, so a failure reaches both of them and does not
        // start a second attempt.
        EXPECT_EQ(*counting.renders, 1);
        // A failed render places nothing; a good one is placed once, although two updates waited
        // for it.
        EXPECT_EQ(placed->frames.size(), fails ? 0u : 1u);
    }
}

TEST(GlassClockTest, ANewWallpaperViewSizeTimeOrLabelPlaceDrawsAgain) {
    struct Change {
        const char* name;
        std::function<void(GlassClock::Scene&)> apply;
    } changes[] = {
        {"a new wallpaper of the same colour", [](auto& s) { s.wallpaper = solidWallpaper(QColor(30, 60, 200)); }},
        {"the view rotated", [](auto& s) { s.viewBounds = QRectF(0, 0, 844, 390); }},
        {"another minute", [](auto& s) { s.shortTime = QStringLiteral("9:42"); }},
        {"the label moved", [](auto& s) { s.labelRect.translate(0, 10); }},
        {"a larger font", [](auto& s) { s.labelFont = s.labelFont.withSize(100); }},
    };
    for (const auto& change : changes) {
        // A new clock and counter for each change, so the expected 2 is the first drawing plus the
        // one the change caused.
        CountingRenderer counting;
        auto clock = makeClock(counting, std::make_shared<Placed>());
        auto scene = lockScene();
        ASSERT_TRUE(updated(*clock, scene));
        change.apply(scene);
        EXPECT_TRUE(updated(*clock, scene)) << change.name;
        EXPECT_EQ(*counting.renders, 2) << change.name;
    }
}

TEST(GlassClockTest, ASupersededRenderIsDroppedWhenItComesBack) {
    CountingRenderer counting;
    auto placed = std::make_shared<Placed>();
    auto clock = makeClock(counting, placed);
    auto first = lockScene();
    auto second = lockScene();
    second.shortTime = QStringLiteral("10:08");
    std::vector<bool> results;
    clock->update(first, [&](bool shown) { results.push_back(shown); });
    clock->update(second, [&](bool shown) { results.push_back(shown); });
    foundation::turnUntilQueuesIdle();
    ASSERT_TRUE(results.size() == 2);
    // The older update hears true as well: its own picture is dropped, but a newer one is on show
    // by the time both have been answered.
    EXPECT_EQ(results, (std::vector{true, true}));
    // Both scenes are rendered; the older result is thrown away after the work, not before it.
    EXPECT_EQ(*counting.renders, 2);
    ASSERT_EQ(placed->frames.size(), 1u);  // only the newer picture is shown

    // A second clock that is only given the 10:08 scene supplies the expected frame. Equal frames
    // show that the one picture placed above was not the 9:41 one.
    auto alone = std::make_shared<Placed>();
    ASSERT_TRUE(updated(*makeClock(counting, alone), second));
    EXPECT_EQ(placed->frames, alone->frames);
    EXPECT_NEAR(clock->view()->image().size().width, placed->frames.front().width(), 1);
}

TEST(GlassClockTest, WhatCannotBeDrawnReportsFailureAndAFailedRenderIsTriedAgain) {
    CountingRenderer counting;
    auto clock = makeClock(counting, std::make_shared<Placed>());
    struct Case {
        const char* name;
        std::function<void(GlassClock::Scene&)> apply;
    } cases[] = {
        {"an older look", [](auto& s) { s.look = Appearance::os18; }},
        {"no wallpaper", [](auto& s) { s.wallpaper = QImage(); }},
        {"a one-point label", [](auto& s) { s.labelRect.setHeight(1); }},
        {"no glyphs", [](auto& s) { s.shortTime = QStringLiteral("  "); }},
    };
    for (const auto& c : cases) {
        auto scene = lockScene();
        c.apply(scene);
        EXPECT_FALSE(updated(*clock, scene)) << c.name;
    }
    // All four cases are turned down before the renderer is called, and the view is never shown
    // for them.
    EXPECT_EQ(*counting.renders, 0);
    EXPECT_TRUE(clock->view()->isHidden());

    *counting.fails = true;
    EXPECT_FALSE(updated(*clock, lockScene()));
    // With the key empty the failed scene does not count as drawn, so the same scene is rendered
    // again below instead of being answered from memory.
    EXPECT_TRUE(clock->key().isEmpty());
    *counting.fails = false;
    EXPECT_TRUE(updated(*clock, lockScene()));
    // One failed render and one good one.
    EXPECT_EQ(*counting.renders, 2);
}

TEST(GlassClockTest, AClockReleasedWhileItRendersReportsFailure) {
    CountingRenderer counting;
    auto clock = makeClock(counting, std::make_shared<Placed>());
    std::optional<bool> result;
    clock->update(lockScene(), [&](bool shown) { result = shown; });
    // Drops the test's only reference while the render is in flight. The completion must still be
    // called, with false, or whoever waits for it would hear nothing.
    clock.reset();
    foundation::turnUntilQueuesIdle();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST(GlassClockTest, RealDigitsComeBackAsAPictureOfTheCanvas) {
    auto placed = std::make_shared<Placed>();
    // Given no renderer, the clock uses its own default one, so this test covers real drawing.
    auto clock = std::make_shared<GlassClock>([placed](const QRectF& frame) { placed->frames.push_back(frame); });
    auto scene = lockScene();
    scene.look = Appearance::os27;
    ASSERT_TRUE(updated(*clock, scene));
    ASSERT_EQ(placed->frames.size(), 1u);
    const QRectF canvas = placed->frames.front();
    // The outline is centred on the view, so the canvas around it must be too, give or take half a
    // point.
    EXPECT_NEAR(canvas.center().x(), scene.viewBounds.center().x(), 0.5);
    const ui::Image image = clock->view()->image();
    EXPECT_NEAR(image.size().width, canvas.width(), 1);
    EXPECT_NEAR(image.size().height, canvas.height(), 1);
}

// A time far longer than the screen is cut to the digits that fit before the digits are drawn, so the
// render's canvas stays about the screen's width however long the text.
TEST(GlassClockTest, ATimeLongerThanTheScreenIsCutToWhatFitsItsWidth) {
    for (const Appearance look : {Appearance::os26, Appearance::os27}) {
        // Four digits fit the width and must stay whole; 100 and 10000 must both be cut.
        for (const qsizetype digits : {4, 100, 10000}) {
            SCOPED_TRACE(digits);
            CountingRenderer counting;
            QRectF canvas;
            // Notes the canvas rectangle the clock asks for, then passes the call on to the
            // counting renderer.
            const GlassClock::Renderer recording = [&canvas, inner = counting.renderer()](const QPainterPath& outline, const QImage& wallpaper,
                                                                                       const QRectF& wallpaperRect, const QRectF& c,
                                                                                       double scale, const GlassDigitStyle& style) {
                canvas = c;
                return inner(outline, wallpaper, wallpaperRect, c, scale, style);
            };
            const auto clock = std::make_shared<GlassClock>([](const QRectF&) {}, recording);
            GlassClock::Scene scene = lockScene();
            scene.look = look;
            scene.shortTime = QString(digits, u'8');
            ::testing::internal::CaptureStderr();
            EXPECT_TRUE(updated(*clock, scene));
            const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
            // The view is 390 points wide, so the canvas may reach 390 + 32 = 422 points, plus a
            // trace for rounding.
            EXPECT_LE(canvas.width(), scene.viewBounds.width() + 2 * 16 + 1e-6);
            const bool cut = digits > 4;
            // A cut is reported as a single line on stderr, and an uncut time writes nothing
            // there.
            EXPECT_EQ(said.count(u'\n'), cut ? 1 : 0) << said.toStdString();
            if (cut) {
                EXPECT_TRUE(said.contains(QStringLiteral("of %1 characters").arg(digits))) << said.toStdString();
            }
        }
    }
}

TEST(GlassClockLayoutTest, OnlyTheLaterLooksSetOnesTighter) {
    const double h = 80;
    for (const Appearance look : {Appearance::os26, Appearance::os27, Appearance::quillon1}) {
        const ui::Font font = glassClockFont(look, h);
        const double tracked = glassClockGlyphs(QStringLiteral("11"), font, look, h).boundingRect().width();
        const double plain = glassClockGlyphs(QStringLiteral("11"), font, look, h, true).boundingRect().width();
        // Two digits have one gap between them, so the difference in width is one tracking step.
        // With h = 80 that is about -1.87 for os26 and -5.35 for the later looks, where the step
        // after a 1 is tighter.
        const double tracking = look == Appearance::os26 ? -2.11 * h / 90.2 : -0.0519 * h - 0.015 * h;
        EXPECT_NEAR(tracked - plain, tracking, 0.01) << appearanceRawValue(look);
    }
}

TEST(GlassClockLayoutTest, TheLaterLooksFontMakesTheDigitOneExactlyTheDigitHeight) {
    const ui::Font font = glassClockFontOS27(70);
    // Measured in plain mode, the same way the font was sized.
    EXPECT_NEAR(glassClockGlyphs(QStringLiteral("1"), font, Appearance::os27, 70, true).boundingRect().height(), 70, 0.2);
}

TEST(GlassClockLayoutTest, TheWallpaperFillsTheViewCentred) {
    // The view is taller than it is wide, so its height decides: k = 844 / 1000, and the square
    // picture is 844 points each way.
    const QRectF rect = glassClockWallpaperRect(QSize(1000, 1000), QRectF(0, 0, 390, 844));
    EXPECT_DOUBLE_EQ(rect.height(), 844);
    EXPECT_DOUBLE_EQ(rect.width(), 844);
    EXPECT_DOUBLE_EQ(rect.center().x(), 195);
    // An empty picture gives a null rectangle and is never divided by.
    EXPECT_TRUE(glassClockWallpaperRect(QSize(), QRectF(0, 0, 390, 844)).isNull());
}

}  // namespace
}  // namespace velkaro
