/*
 * Plays scrolling picture cues on a test stage, moves fingers over them, and judges the outcome by
 * sampled pixels, the current cue's label or the screen's own views. The fixture writes one
 * picture with a red upper and a blue lower half before each test, so a sampled colour tells which
 * part of it is in view. Each test adds the settings it is about to a cue for that picture. Where
 * a step is expected to end, a plain cue labelled "after" follows it, and reaching that label is
 * the proof.
 */
#include "Velkaro/scenes/media/images/scrolling_image_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "platform/ui/scrolling/scroll_indicators.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Neither colour is near black, which the tests expect wherever the picture does not reach.
const QColor top(230, 20, 20), bottom(20, 40, 220);

class ScrollingImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScrollingImageSceneViewController::registerScreen();
        // Six times as tall as wide: red above, blue below.
        QImage tall(100, 600, QImage::Format_ARGB32);
        // The whole picture is filled red first, then rows 300 to 599 are painted over in blue.
        tall.fill(top);
        QPainter(&tall).fillRect(0, 300, 100, 300, bottom);
        tall.save(pictures.folder() + QStringLiteral("/tall.png"));
    }

    // The settings come in by value, so putting the picture in front of them leaves the caller's
    // list alone.
    std::shared_ptr<Cue> scrollingCue(const QString& label, QStringList settings = {}) {
        settings.prepend(setting("Scrolling Image", imageFile("tall.png")));
        return pictures.cue("ScrollingImage", label, settings);
    }

    MediaTestPictures pictures;
};

TEST_F(ScrollingImageTest, TheTallPictureFillsTheWidthAndStartsAtItsTopOrAtItsScrollOffset) {
    // Offset 0 must show the red end and offset 100 the blue end.
    for (const int offset : {0, 100}) {
        SCOPED_TRACE(offset);
        forEachArrival([&](const QString& label) { return scrollingCue(label, {setting("Scroll Offset", number(offset, 100))}); },
                       [&](ScreenStage& stage, Arrival) {
                           const auto screen = stage.shown<ScrollingImageSceneViewController>();
                           ASSERT_TRUE(screen);
                           const ui::Size size = stage.window()->bounds().size;
                           // The 100 by 600 picture keeps its shape: a window 400 wide makes it
                           // 2400 high, 1200 for each colour. Both samples below can share one
                           // colour only while the window is lower than one such half.
                           EXPECT_EQ(screen->contentImageView->frame().size, (ui::Size{size.width, size.width * 6}));
                           const QImage rendered = stage.render();
                           const QColor shown = offset == 0 ? top : bottom;
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, 4), shown));
                           EXPECT_TRUE(near(colorAt(rendered, size.width / 2, size.height - 4), shown));
                       });
    }
}

// The top inset is the cue's at every set-up of the same screen: it does not pile up.
TEST_F(ScrollingImageTest, TheContentInsetTopStaysTheCuesAcrossSetUpsOfTheSameScreen) {
    // Holding the screens keeps them alive until the end, so equal pointers really mean the same
    // screen and not a new one at a reused address.
    std::vector<std::shared_ptr<ScrollingImageSceneViewController>> screens;
    forEachArrival([&](const QString& label) { return scrollingCue(label, {setting("Content Inset Top", number(40, 100)),
                                                                          setting("Scroll Offset", number(0, 100))}); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<ScrollingImageSceneViewController>();
                       ASSERT_TRUE(screen);
                       screens.push_back(screen);
                       const ui::Size size = stage.window()->bounds().size;
                       const QImage rendered = stage.render();
                       // The samples lie 2 points either side of the 40 point inset. Were the
                       // inset added again at a second set-up, the picture would start at 80 and
                       // the sample at 42 would be black.
                       EXPECT_TRUE(near(colorAt(rendered, size.width / 2, 38), Qt::black));
                       EXPECT_TRUE(near(colorAt(rendered, size.width / 2, 42), top));
                   });
    ASSERT_EQ(screens.size(), 3u);
    // The last arrival has to reuse a screen from an earlier one, or the test would never have set
    // up the same screen twice.
    EXPECT_TRUE(screens[0] == screens[2] || screens[1] == screens[2]);
}

TEST_F(ScrollingImageTest, TheTapTypeAndTapActionDecideWhichTapEndsTheStep) {
    struct Case {
        const char* tapType;
        const char* tapAction;
        // These are the taps and fingers the test performs; the cue's own demand is in the tap
        // type.
        int taps, fingers;
        bool ends;
    };
    // The cases pair a matching tap with one that falls short, such as one tap for a double tap,
    // and switch off the type and the action in turn.
    const Case cases[] = {
        {"Single Tap", "Next Cue", 1, 1, true},      {"Double Tap", "Next Cue", 1, 1, false}, {"Double Tap", "Next Cue", 2, 1, true},
        {"Two Finger Tap", "Next Cue", 1, 1, false}, {"Two Finger Tap", "Next Cue", 1, 2, true}, {"Triple Tap", "Next Cue", 3, 1, true},
        {"None", "Next Cue", 1, 1, false},           {"Single Tap", "None", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2, %3 × %4").arg(c.tapType, c.tapAction).arg(c.taps).arg(c.fingers).toStdString());
        ScreenStage stage({scrollingCue("one", {setting("Tap Type", choice(c.tapType)), setting("Tap Action", choice(c.tapAction))}),
                           makeCue("Instructions", "after")});
        stage.start();
        const ui::Rect bounds = stage.window()->bounds();
        stage.fingers().tap({bounds.midX(), bounds.midY()}, c.taps, c.fingers);
        // Time runs on before the cue is read, so a step that ends late is caught in the cases
        // that must stay as well.
        stage.pump(1);
        EXPECT_EQ(stage.current(), c.ends ? QStringLiteral("after") : QStringLiteral("one"));
    }
}

TEST_F(ScrollingImageTest, ADraggedPictureShowsItsScrollBarBelowTheTopInsetUnlessTheCueTurnsItOff) {
    for (const bool bars : {true, false}) {
        SCOPED_TRACE(bars);
        ScreenStage stage({scrollingCue("one", {setting("Use Scroll Bar", toggle(bars)), setting("Content Inset Top", number(40, 100))})});
        stage.start();
        const auto screen = stage.shown<ScrollingImageSceneViewController>();
        ASSERT_TRUE(screen);
        // The bar's inset follows the content inset whether or not the bar is shown.
        EXPECT_EQ(screen->scrollView->scrollIndicatorInsets().top, 40);
        const ui::Rect bounds = stage.window()->bounds();
        // The finger moves up 200 points, more than the 40 point inset, so the picture covers the
        // black gap at the top by the time the column is searched.
        stage.fingers().pan({bounds.midX(), bounds.maxY() - 100}, {bounds.midX(), bounds.maxY() - 300}, 0.3);
        const QImage rendered = stage.render();
        // This is the middle of the bar's thickness, measured in from the right edge past its
        // margin.
        const double column = bounds.maxX() - ui::ScrollIndicators::edgeMargin - ui::ScrollIndicators::thickness / 2;
        int darkened = 0;
        // Starting from the bottom edge lets the first find replace it, whatever its height.
        double firstDark = bounds.maxY();
        for (double y = 0; y < bounds.maxY(); y += 2) {
            const QColor shown = colorAt(rendered, column, y);
            // A pixel that is neither of the picture's colours is taken as the bar lying over it.
            if (near(shown, top) || near(shown, bottom)) continue;
            ++darkened;
            firstDark = std::min(firstDark, y);
        }
        EXPECT_EQ(darkened > 0, bars);
        if (bars) {
            EXPECT_GE(firstDark, 40 + ui::ScrollIndicators::edgeMargin - 1) << "the bar keeps below the inset";
        }
    }
}

TEST_F(ScrollingImageTest, APullPastTheBottomEndsTheStepOnce) {
    // The offset of 100 starts the picture at its end, so the upward drag of 300 points pulls past
    // it. The third cue is there to show a second run of the action: the stage would then stand at
    // "last".
    ScreenStage stage({scrollingCue("one", {setting("Pull Up Action", choice("Next Cue")), setting("Scroll Offset", number(100, 100))}),
                       makeCue("Instructions", "after"), makeCue("Instructions", "last")});
    stage.start();
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().pan({bounds.midX(), bounds.maxY() - 100}, {bounds.midX(), bounds.maxY() - 400}, 0.5);
    stage.pump(2);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

TEST_F(ScrollingImageTest, ARefreshSpinsForItsDelayThenRunsItsAction) {
    ScreenStage stage({scrollingCue("one", {setting("Refresh Action", choice("Next Cue")), setting("Refresh Delay", number(3))}),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<ScrollingImageSceneViewController>();
    ASSERT_TRUE(screen);
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().pan({bounds.midX(), 200}, {bounds.midX(), 500}, 0.5, 10, 1, 0.1);
    // Time run since the pull is 0.5 here, 2.5 at the next look at the cue and 3.5 at the last
    // one, so only the last lies beyond the delay of 3.
    stage.pump(0.5);
    ASSERT_TRUE(screen->refreshControl->isRefreshing());
    // Held down by the spinner's height: the picture starts below it.
    EXPECT_TRUE(near(colorAt(stage.render(), bounds.midX(), PictureRefreshControl::height - 4), Qt::black));
    stage.pump(2);
    EXPECT_EQ(stage.current(), QStringLiteral("one"));
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("after"));
}

}  // namespace
}  // namespace velkaro
